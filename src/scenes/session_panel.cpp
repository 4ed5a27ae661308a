/*
 * Sets up the session figures as a component on its own object under the HUD, plus a separate
 * dialog whose text objects are handed to that component to fill. The top-bar button reaches the
 * component by method name, while the close button calls it through a captured pointer.
 */
#include "scenes/session_panel.h"

#include "platform/ui/button.h"
#include "presentation/session_figures.h"
#include "scenes/hud_layout.h"
#include "scenes/lobby_widgets.h"
#include "scenes/scene_widgets.h"

namespace scenes {

using namespace platform;

void BuildSessionFigures(Transform* hud, const std::string& buttonPicture) {
    GameObject* go = MakeObject("Session Figures", hud);
    auto* figures = go->AddComponent<game::SessionFigures>();
    // "Open" is a plain string resolved on the component, so the compiler won't notice if that
    // method is renamed.
    MakeButton("Session Button", hud, {4.75f, 3.3f, 0}, {1.4f, 0.65f, 0}, buttonPicture, figures, "Open",
               "STATS");

    GameObject* panel = MakeDialog("Session Panel", nullptr, -7, "THIS VISIT", "", {13.6f, 9.0f, 0});
    // The dialog has no parent, so this is a world position; it moves the panel to the popup area.
    panel->transform()->SetPosition({layout::kPopupX, 0, -7});
    Transform* t = panel->transform();
    figures->panel = panel;
    TextStyle left = Style(0.34f, {4.6f, 2.4f, 0}, Color::white());
    left.alignment = TextAlign::Left;
    figures->summaryText = MakeText("Session Summary Text", t, {-3.9f, 2.3f, -0.1f}, "", left);
    TextStyle time = left;
    time.size = {4.6f, 0.5f, 0};
    figures->timeText = MakeText("Session Time Text", t, {3.0f, 3.2f, -0.1f}, "", time);
    MakeText("Session Last Caption", t, {-0.4f, 0.8f, -0.1f}, "LAST 20 SPINS (NEWEST FIRST): WINDOW, WINNING LINES, PAY",
             Style(0.26f, {12.4f, 0.4f, 0}, kGold, true));
    TextStyle rows = Style(0.2f, {12.8f, 5.0f, 0}, Color::white());
    rows.alignment = TextAlign::Left;
    figures->lastSpinsText = MakeText("Session Last Spins Text", t, {0, -1.9f, -0.1f}, "", rows);
    EscapePresses(panel, TapButton("Session Close Button", t, {5.2f, 2.2f, -0.1f}, {2.0f, 0.7f, 0}, "lobby/button_blue",
                                   "CLOSE", [figures] { figures->Close(); }));
    // Hidden only after its texts and close button are built and wired.
    panel->SetActive(false);
}

}  // namespace scenes
