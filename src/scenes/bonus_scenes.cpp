/*
 * Assembles the two bonus rounds as scenes of sprites, texts and buttons, and leaves the play to
 * the components it attaches. Both builders start with the cameras and the sound registry, then
 * create a game component and fill its fields with the objects it is to drive. Egypt ends with a
 * gate animation that calls the controller when it has opened; the casino wheel is laid out from
 * the same segment list the game receives. Depth is set by z throughout: a smaller z is nearer to
 * the viewer.
 */
#include "scenes/bonus_scenes.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bonus/cards_animation.h"
#include "bonus/casino_bonus_game.h"
#include "bonus/casino_wheel_prizes.h"
#include "bonus/egipt_bonus_controller.h"
#include "bonus/image_animator.h"
#include "core/format_thousands.h"
#include "lobby/reskin_ui.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "scenes/hud_layout.h"
#include "scenes/machine_displays.h"
#include "scenes/scene_widgets.h"
#include "scenes/sound_registry.h"

namespace scenes {

using namespace platform;

namespace {

// Turns a segment's degrees into radians, so that an arc length is simply radius times angle.
constexpr float kDegToRad = 3.14159265358979f / 180;

void BuildCamera(Color background) {
    GameObject* main = MakeObject("Main Camera", nullptr, {0, 0, -10});
    auto* camera = main->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = background;
    main->SetTag("MainCamera");
    // The rank-up popup places itself at x = 50, as on the machine.
    GameObject* gui = MakeObject("GUI Camera", nullptr, {layout::kPopupX, 0, -10});
    auto* guiCamera = gui->AddComponent<Camera>();
    guiCamera->orthographicSize = 5;
    guiCamera->depth = 1;
    // This camera draws on top of the main one, so clearing would wipe out the picture already
    // drawn.
    guiCamera->clearsBackground = false;
}

/// A sprite that starts fully transparent, for the fades.
SpriteRenderer* Hidden(SpriteRenderer* sprite) {
    // Only the alpha is zero. The tint stays white, so a fade has nothing but the alpha to raise.
    sprite->material.SetColor("_Color", {1, 1, 1, 0});
    return sprite;
}

}  // namespace

// The controller is made early because the later pieces are stored in its fields. From back to
// front the layers are the backdrop at 20, halo 6, friezes 4, shine 3, prize 2, chances and
// buttons 1, gate -2 and top bar -3. Keep that order when moving a piece: the gate must cover the
// round but not the title and coins.
void BuildEgyptBonusScene(const GameData& data) {
    BuildCamera({0.05f, 0.03f, 0.12f, 1});
    BuildSoundRegistry();
    MakeSprite("Backdrop", nullptr, {0, 0, 20}, {15, 10, 0}, "egypt_bonus/backdrop");
    // In front of the gate's lintel.
    GameObject* top = MakeObject("Top Bar", nullptr, {0, 0, -3});
    game::CoinsUpdate* coins = BuildCoinsDisplay(top->transform(), {-5.4f, 4.25f, 0});
    MakeSprite("Title", top->transform(), {0.6f, 4.1f, 0}, {7.5f, 1.25f, 0}, "egypt_bonus/title");

    GameObject* controllerGo = MakeObject("Egipt Bonus Controller", nullptr, {0, 2.45f, 3});
    auto* shine = controllerGo->AddComponent<SpriteRenderer>();
    shine->material.mainTexture = "egypt_bonus/shine_0";
    shine->size = {2.2f, 2.2f, 0};
    auto* glow = controllerGo->AddComponent<game::ImageAnimator>();
    for (int k = 0; k < 6; ++k) glow->frames.push_back("egypt_bonus/shine_" + std::to_string(k));
    glow->delay = 0.08f;
    auto* bonus = controllerGo->AddComponent<game::EgiptBonusController>();
    const auto& tuning = data.egyptBonus;
    // Must be set before the chances text is made further down, which reads it: 3 tries give "You
    // have 3 chances left!".
    bonus->tries = tuning.tries;
    bonus->fadePower = tuning.fadePower;
    bonus->blurFadeDelay = tuning.blurFadeDelay;
    bonus->buttonFadeDelay = tuning.buttonFadeDelay;
    bonus->randomDisplayDelay = tuning.randomDisplayDelay;
    bonus->randomDisplayIncrement = tuning.randomDisplayIncrement;
    bonus->coinsDisplay = coins;
    // The index is the digit itself: numberTextures[7] is "egypt_bonus/digit_7".
    for (int d = 0; d < 10; ++d) bonus->numberTextures[static_cast<size_t>(d)] = "egypt_bonus/digit_" + std::to_string(d);
    // Index 0 is Take and 1 is Risk, here, in the disabled pictures and in the buttons array
    // below.
    bonus->enabledButtonsTextures = {"egypt_bonus/take_on", "egypt_bonus/risk_on"};
    bonus->disabledButtonsTextures = {"egypt_bonus/take_off", "egypt_bonus/risk_off"};

    // The layers that fade in behind and around the prize once the gate is open.
    bonus->blurIterations.emplace_back(
        Hidden(MakeSprite("Halo", nullptr, {0, 0.5f, 6}, {8, 8, 0}, "egypt_bonus/halo"))->gameObject());
    bonus->blurIterations.emplace_back(
        Hidden(MakeSprite("Frieze Top", nullptr, {0, 1.35f, 4}, {11, 1.2f, 0}, "egypt_bonus/frieze"))->gameObject());
    bonus->blurIterations.emplace_back(
        Hidden(MakeSprite("Frieze Bottom", nullptr, {0, -1.35f, 4}, {11, 1.2f, 0}, "egypt_bonus/frieze"))->gameObject());

    // The prize: six digit places on a plate, the units on the right.
    GameObject* prize = MakeObject("Prize", nullptr, {0, 0, 2});
    // Within the prize the plate lies at 0.2, the slots at 0.1 and the digits at 0, so each is
    // drawn over the one before.
    MakeSprite("Prize Plate", prize->transform(), {0, 0, 0.2f}, {8.6f, 2.4f, 0}, "egypt_bonus/plate");
    for (int k = 0; k < 6; ++k) {
        // Places are laid from right to left: k = 0, the units, is at 3.0 and k = 5 at -3.0. The
        // object names count from 1, so "Digit 1" is numbers[0].
        const float x = 3.0f - 1.2f * static_cast<float>(k);
        MakeSprite("Digit Slot " + std::to_string(k + 1), prize->transform(), {x, 0, 0.1f}, {1.05f, 1.75f, 0},
                   "tutorial/strip");
        bonus->numbers[static_cast<size_t>(k)] =
            MakeSprite("Digit " + std::to_string(k + 1), prize->transform(), {x, 0, 0}, {1.0f, 1.4f, 0},
                       "egypt_bonus/digit_0")->gameObject();
    }

    // The colour's alpha is 0, so the text starts invisible like the sprites made through Hidden.
    TextStyle chances = Style(0.36f, {9, 0.6f, 0}, {1, 0.95f, 0.8f, 0}, true);
    bonus->chancesLeftText = MakeText("Chances Left Text", nullptr, {0, -2.25f, 1},
                                      "You have " + std::to_string(bonus->tries) + " chances left!", chances)
                                 ->gameObject();
    const char* names[2] = {"Take Button", "Risk Button"};
    const float xs[2] = {-2.3f, 2.3f};
    for (int i = 0; i < 2; ++i) {
        SpriteRenderer* look = Hidden(MakeSprite(names[i], nullptr, {xs[i], -3.5f, 1}, {3.4f, 1.35f, 0},
                                                 bonus->enabledButtonsTextures[static_cast<size_t>(i)]));
        GameObject* go = look->gameObject();
        // Pressable once faded in.
        auto* pick = go->AddComponent<BoxCollider>();
        pick->size = look->size;
        pick->SetEnabled(false);
        auto* button = go->AddComponent<Button>();
        // The listener keeps a Ref and tests it at the press, so a press does nothing once the
        // controller is gone.
        Ref<game::EgiptBonusController> target(bonus);
        if (i == 0)
            button->AddListener([target] { if (target) target->Take(); });
        else
            button->AddListener([target] { if (target) target->Risk(); });
        bonus->buttons[static_cast<size_t>(i)] = go;
    }

    // The stone gate opens over everything, then hands over to the fades.
    SpriteRenderer* gate = MakeSprite("Gate", nullptr, {0, 0, -2}, {15, 10, 0}, "egypt_bonus/gate_0");
    auto* intro = gate->gameObject()->AddComponent<game::ImageAnimator>();
    // Frames 0 to 7. invokeAtFrame below names the last of them, so a change in the number of
    // frames must change it too.
    for (int k = 0; k < 8; ++k) intro->frames.push_back("egypt_bonus/gate_" + std::to_string(k));
    intro->delay = tuning.introFrameDelay;
    intro->doOnce = true;
    intro->stop = false;
    intro->invokeFunction = true;
    intro->invokeAtFrame = 7;
    intro->scriptToCall = bonus;
    // The method is named as text, so the compiler will not notice if FadeIn is renamed.
    intro->methodToInvoke = {"FadeIn"};
}

// The game component needs the finished wheel and segment list, and the buttons need the game as
// their target, hence the order: wheel, game, buttons, winnings panel.
void BuildCasinoBonusScene(const GameData& data) {
    BuildCamera({0.08f, 0.01f, 0.03f, 1});
    BuildSoundRegistry();
    MakeSprite("Backdrop", nullptr, {0, 0, 20}, {15, 10, 0}, "casino_bonus/backdrop");
    GameObject* top = MakeObject("Top Bar", nullptr, {0, 0, -1});
    game::CoinsUpdate* coins = BuildCoinsDisplay(top->transform(), {-5.4f, 4.25f, 0});
    BuildRankDisplay(data, top->transform(), {5.2f, 4.3f, 0});
    MakeSprite("Title", top->transform(), {0, 4.15f, 0}, {6.5f, 1.1f, 0}, "casino_bonus/title");

    // The wheel: one object per segment, named after its prize and turned to
    // the segment's middle, carrying its label. The pointer stands straight
    // above the centre, so the wheel's angle alone says which segment it shows.
    const Vector3 centre{-2.0f, -0.55f, 2};
    // The radius is 3.4. The pointer's middle is 3.2 above the centre and it is 1.0 tall, so it
    // reaches from 2.7 to 3.7 and overlaps the rim.
    constexpr float kWheelSize = 6.8f;
    SpriteRenderer* disc = MakeSprite("Wheel", nullptr, centre, {kWheelSize, kWheelSize, 0}, "casino_bonus/wheel");
    std::vector<game::CasinoBonusGame::Segment> segments;
    float start = 0;
    for (const auto& segment : data.casinoWheel) {
        // Segments follow one another from angle 0: widths of 30 and 60 degrees have their middles
        // at 15 and 60.
        const float mid = start + segment.degrees / 2;
        GameObject* seg = MakeObject(segment.name, disc->transform());
        seg->transform()->SetLocalEulerAngles({0, 0, mid});
        // Pushed in the order the labels are laid out, so that the angles the game works out from
        // the widths agree with what is seen on the wheel.
        segments.push_back({segment.name, segment.degrees});
        // The label runs along the segment, from the hub outwards.
        const float arc = 1.95f * segment.degrees * kDegToRad;
        const bool jackpot = segment.name == "Jackpot";
        // A prize segment shows its coins as every amount is shown ("1,000").
        const std::optional<int32_t> prize = game::CasinoWheelPrizeOf(segment.name);
        // Three cases: the jackpot has its own caption, a name with a coin prize shows the amount,
        // and any other name is shown as it stands.
        const std::string caption = jackpot ? "JACKPOT" : prize ? game::FormatThousands(*prize) : segment.name;
        // The text's height lies across the segment, so it is held to 85% of the arc at radius
        // 1.95. At 20 degrees the arc is about 0.68 and the full 0.34 fits; at 10 degrees it is
        // about 0.34 and the text shrinks to about 0.29. Being a child of the turned segment
        // object, the label also turns with the wheel.
        TextMesh* label = MakeText("Label", seg->transform(), {0, 1.95f, -0.05f}, caption,
                                   Style(std::min(0.34f, arc * 0.85f), {2.2f, 0.5f, 0},
                                         jackpot ? Color{0.35f, 0.05f, 0.05f, 1} : Color::white(), true));
        label->transform()->SetLocalEulerAngles({0, 0, 90});
        start += segment.degrees;
    }
    MakeSprite("Wheel Hub", nullptr, {centre.x, centre.y, 1.9f}, {1.1f, 1.1f, 0}, "casino_bonus/hub");

    // The fixed pointer over the top of the wheel carries the game.
    SpriteRenderer* pointer = MakeSprite("Wheel Pointer", nullptr, {centre.x, centre.y + 3.2f, 1.5f}, {0.8f, 1.0f, 0},
                                         "panels/wheel_pointer");
    // The component sits on the pointer, which stays still, and reaches the wheel through its
    // transform.
    auto* game = pointer->gameObject()->AddComponent<game::CasinoBonusGame>();
    game->wheel = disc->transform();
    // Leaves the local list empty, so this has to come after the loop that fills it.
    game->segments = std::move(segments);
    game->coinsDisplay = coins;

    // The cards of the decoration are dealt in, one after another.
    GameObject* deck = MakeObject("Cards", nullptr, {4.4f, 1.9f, 1.5f});
    auto* cards = deck->AddComponent<game::CardsAnimation>();
    const char* faces[] = {"cards/spade", "cards/heart", "cards/club", "cards/diamond", "cards/heart"};
    for (int i = 0; i < 5; ++i) {
        SpriteRenderer* card = MakeSprite("Card " + std::to_string(i + 1), deck->transform(),
                                          {-1.2f + 0.6f * static_cast<float>(i), 0.05f * static_cast<float>((i - 2) * (i - 2)), -0.01f * static_cast<float>(i)},
                                          {1.0f, 1.4f, 0}, faces[i]);
        // The cards form a fan: the first is turned 16 degrees at x = -1.2, the middle one is
        // upright, the last is turned -16 at x = 1.2. Each later card is 0.01 nearer, so it
        // overlaps its neighbour.
        card->transform()->SetLocalEulerAngles({0, 0, 16.0f - 8.0f * static_cast<float>(i)});
        card->gameObject()->SetActive(false);
        cards->cards.emplace_back(card->gameObject());
    }

    // SpinTheWheel, like Continue below, is bound by its name as text, so renaming the method
    // means changing the string as well.
    MakeButton("Spin Wheel Button", nullptr, {4.4f, -0.5f, 1}, {3.0f, 1.25f, 0}, "casino_bonus/spin_button", game,
               "SpinTheWheel", "SPIN");
    game->continueButton = MakeButton("Continue Button", nullptr, {4.4f, -2.2f, 1}, {3.6f, 1.25f, 0},
                                      "casino_bonus/continue_button", game, "Continue", "CONTINUE");

    // Centred on the wheel at z = -1, so it covers the wheel, hub and pointer when shown.
    GameObject* panel = MakeObject("Bonus Winnings Panel", nullptr, {centre.x, centre.y, -1});
    MakeSprite("Winnings Backing", panel->transform(), {0, 0, 0.1f}, {6.4f, 2.8f, 0}, "casino_bonus/winnings");
    MakeText("Winnings Caption", panel->transform(), {0, 0.75f, 0}, "YOU WIN", Style(0.4f, {5, 0.6f, 0}, Color::white(), true));
    // The prize is shown by the bonus-winnings panel of the scene's ReskinUI.
    auto* ui = MakeObject("Reskin UI", nullptr)->AddComponent<game::ReskinUI>();
    ui->bonusWinningsPanel = panel;
    ui->bonuswinsText = MakeText("Winnings Text", panel->transform(), {0, -0.25f, 0}, "", Style(0.85f, {5, 1.2f, 0}, kGold, true));
    // Hidden only after its texts are built and handed to the ReskinUI, which keeps references to
    // both the panel and the empty amount text.
    panel->SetActive(false);
}

}  // namespace scenes
