/*
 * Builds the autospin dialog and wires it to a single AutoSpin component under the HUD. The
 * builder hands that component the objects it works on: the spin caption, the panel and the
 * setting texts. Presses travel the other way, from the dialog's buttons into its Next, Toggle,
 * Begin and Close methods. The component is made first because the buttons and rows refer to it,
 * and the panel is switched off last, once its contents are in place.
 */
#include "scenes/auto_spin_panel.h"

#include "platform/ui/button.h"
#include "presentation/auto_spin.h"
#include "scenes/hud_layout.h"
#include "scenes/lobby_widgets.h"
#include "scenes/scene_widgets.h"

namespace scenes {

using namespace platform;

namespace {
constexpr Vector3 kCountButton{1.7f, 0.8f, 0};
constexpr Vector3 kUntilStoppedButton{3.2f, 0.8f, 0};
constexpr Vector3 kConditionButton{1.5f, 0.62f, 0};
}  // namespace

GameObject* BuildAutoSpin(Transform* hud, GameObject* spinButton, const std::string& buttonPicture) {
    GameObject* go = MakeObject("Autospin", hud);
    auto* autoSpin = go->AddComponent<game::AutoSpin>();
    // The caption is found by its object name. If the spin control has no such child, spinCaption
    // is left as it was.
    if (Transform* caption = spinButton->transform()->Find("Spin Button Caption"))
        autoSpin->spinCaption = caption->gameObject()->GetComponent<Text>();
    GameObject* button = MakeButton("Autospin Button", hud, {6.3f, 3.3f, 0}, {1.4f, 0.65f, 0}, buttonPicture, autoSpin, "Open",
               "AUTO");

    GameObject* panel = MakeDialog("Autospin Panel", nullptr, -7, "AUTOSPIN", "", {12.4f, 8.0f, 0});
    panel->transform()->SetPosition({layout::kPopupX, 0, -7});
    Transform* t = panel->transform();
    autoSpin->panel = panel;
    // The conditions, one a row: the setting on the left, its change on the right.
    struct Row {
        const char* name;
        // Points at the AutoSpin field itself, so the loop below both makes the text and hands it
        // to the component.
        Ref<Text>* text;
        void (game::AutoSpin::*change)();
    };
    const Row rows[] = {
        {"Loss Limit", &autoSpin->lossText, &game::AutoSpin::NextLossLimit},
        {"Win Limit", &autoSpin->winText, &game::AutoSpin::NextWinLimit},
        {"Feature Stop", &autoSpin->featureText, &game::AutoSpin::ToggleFeatureStop},
        {"Jackpot Stop", &autoSpin->jackpotText, &game::AutoSpin::ToggleJackpotStop},
        {"Low Balance Stop", &autoSpin->lowBalanceText, &game::AutoSpin::ToggleLowBalanceStop},
    };
    float y = 2.5f;
    for (const Row& row : rows) {
        TextStyle style = Style(0.3f, {9.2f, 0.6f, 0}, Color::white());
        style.alignment = TextAlign::Left;
        *row.text = MakeText(std::string(row.name) + " Text", t, {-1.2f, y, -0.1f}, "", style);
        // Copied out of the row so that the callback owns its value; the rows array is gone once
        // this function returns.
        auto change = row.change;
        TapButton(std::string(row.name) + " Button", t, {5.0f, y, -0.1f}, kConditionButton, "lobby/button_blue",
                  "CHANGE", [autoSpin, change] { (autoSpin->*change)(); });
        y -= 0.85f;
    }
    // The counts: each starts the autospin.
    const std::pair<const char*, int> counts[] = {{"10", 10}, {"25", 25}, {"50", 50}, {"100", 100}, {"UNTIL STOPPED", 0}};
    // The row is centred: four buttons of 1.7, one of 3.2 and four gaps of 0.2 make 10.8, so it
    // runs from -5.4 to 5.4.
    float left = -5.4f;  // the row's left edge
    for (const auto& [caption, spins] : counts) {
        const std::string label = caption;
        // A count of 0 stands for no fixed number of spins. It selects the long name and the wide
        // button, and is passed to Begin as it is.
        const std::string name = spins > 0 ? "Autospin " + label : std::string("Autospin Until Stopped");
        const Vector3 size = spins > 0 ? kCountButton : kUntilStoppedButton;
        TapButton(name, t, {left + size.x / 2, -1.9f, -0.1f}, size, "lobby/button_green", label,
                  [autoSpin, spins = spins] { autoSpin->Begin(spins); });
        left += size.x + 0.2f;
    }
    EscapePresses(panel, TapButton("Autospin Close Button", t, {0, -3.1f, -0.1f}, {2.4f, 0.7f, 0}, "lobby/button_blue",
                                   "CLOSE", [autoSpin] { autoSpin->Close(); }));
    panel->SetActive(false);
    return button;
}

}  // namespace scenes
