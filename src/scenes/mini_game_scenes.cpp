#include "scenes/mini_game_scenes.h"

#include <string>

#include "bonus/area_capture_score.h"
#include "bonus/back_to_lobby.h"
#include "bonus/cursor.h"
#include "bonus/ladder_game.h"
#include "bonus/pixel.h"
#include "bonus/qix_game.h"
#include "lobby/button_message.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"
#include "scenes/scene_widgets.h"

namespace scenes {

using namespace platform;

namespace {

// The mini games lay their grids out in units of 1/80 of a world unit (a pixel
// of the 1200 x 800 screen).
constexpr float kGridUnit = 1.0f / 80;

/// Camera, backdrop, title and the way back to the lobby.
void BuildFrame(const std::string& backdrop, const std::string& title) {
    // An orthographic size of 5 shows 10 world units of height, so y runs from -5 to 5; the title
    // at 4.35 with height 1 reaches 4.85 and stays on screen.
    GameObject* main = MakeObject("Main Camera", nullptr, {0, 0, -10});
    auto* camera = main->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.02f, 0.02f, 0.06f, 1};
    main->SetTag("MainCamera");
    MakeSprite("Backdrop", nullptr, {0, 0, 20}, {15, 10, 0}, backdrop);
    MakeSprite("Title", nullptr, {0, 4.35f, 0}, {6, 1, 0}, title);
    GameObject* exit = MakeObject("Back To Lobby", nullptr);
    // The component has to exist before the button, because MakeButton stores it as the target and
    // calls its BACK method by name; renaming that method means changing the string as well.
    auto* back = exit->AddComponent<game::BackToLobby>();
    MakeButton("Back Button", nullptr, {-6.8f, 4.35f, -1}, {1.4f, 0.8f, 0}, "mini/back_button", back, "Back", "BACK");
}

/// A pressable picture that runs `onPress` (no press while not interactable).
Button* MakePressable(const std::string& name, Transform* parent, Vector3 at, Vector3 size, const std::string& picture,
                      const std::string& caption) {
    SpriteRenderer* look = MakeSprite(name, parent, at, size, picture);
    GameObject* go = look->gameObject();
    // The pick area gets the same size as the picture, so a press counts exactly where the picture
    // is drawn.
    go->AddComponent<BoxCollider>()->size = size;
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = look;
    // The caption is a child of the picture, so it moves and hides with it, and its small negative
    // z puts it just in front. Glyphs are 0.45 of the height: a 0.62 high lane button gets text of
    // about 0.28.
    MakeText(name + " Caption", go->transform(), {0, 0, -0.01f}, caption,
             Style(size.y * 0.45f, {size.x, size.y, 0}, Color::white(), true));
    return button;
}

}  // namespace

void BuildLadderScene() {
    BuildFrame("ladder/backdrop", "ladder/title");

    // The panel's parent holds what the game finds by path: "Win/Label",
    // "Buttons/Choice", "Buttons/Take" and "Results".
    GameObject* root = MakeObject("Ladder", nullptr, {-1.4f, -0.35f, 0});
    Transform* r = root->transform();
    MakeSprite("Ladder Board", r, {0, 0, 1}, {9.4f, 7.6f, 0}, "ladder/board");

    GameObject* panel = MakeObject("Ladder Panel", r);
    // The lanes are laid out from -cols/4 lane widths: shifted by a quarter lane
    // width so that the six lanes sit in the middle of the board.
    panel->transform()->SetLocalPosition({30 * kGridUnit, 0, 0});
    panel->transform()->SetLocalScale({kGridUnit, kGridUnit, 1});
    auto* ladder = panel->AddComponent<game::LadderGame>();
    ladder->lineTemplate = {"Ladder Line", [] {
                                GameObject* go = World::Current().CreateGameObject("Line");
                                auto* image = go->AddComponent<Image>();
                                image->color = {1.0f, 0.84f, 0.2f, 1};
                                return go;
                            }};
    SpriteRenderer* cursor = MakeSprite("Ladder Cursor", panel->transform(), {0, 0, -2}, {34, 34, 0}, "ladder/cursor");
    ladder->cursor = cursor->transform();
    ladder->soundSpin = MakeSound("Ladder Walk Sound", r, "sfx/spinSound", true);
    ladder->soundStop = MakeSound("Ladder Stop Sound", r, "sfx/columnSpinCompleteSound");
    ladder->soundCash = MakeSound("Ladder Cash Sound", r, "sfx/WinSound");

    // Lane k is column 2k, at x = 120 (k - 2.75) + 30 panel units.
    auto laneX = [](int k) { return (120.0f * (static_cast<float>(k) - 2.75f) + 30) * kGridUnit; };
    GameObject* buttons = MakeObject("Buttons", r);
    GameObject* choice = MakeObject("Choice", buttons->transform());
    GameObject* results = MakeObject("Results", r);
    for (int k = 0; k < 6; ++k) {
        Button* lane = MakePressable("Lane " + std::to_string(k + 1), choice->transform(), {laneX(k), 3.25f, -0.5f},
                                     {1.2f, 0.62f, 0}, "ladder/lane_button", std::to_string(k + 1));
        auto* message = lane->gameObject()->AddComponent<game::ButtonMessage>();
        message->target = panel;
        message->message = "SetLane";
        message->no = 2 * k;
        Ref<game::ButtonMessage> send(message);
        lane->AddListener([send] { if (send) send->OnClick(); });
        MakeText("Prize " + std::to_string(k + 1), results->transform(), {laneX(k), -3.2f, -0.5f}, "",
                 Style(0.34f, {1.3f, 0.5f, 0}, kGold, true));
    }
    GameObject* take = MakeObject("Take", buttons->transform());
    Button* takeButton = MakePressable("Take Button", take->transform(), {6.1f, -1.2f, -0.5f}, {2.2f, 0.95f, 0},
                                       "ladder/take_button", "AGAIN");
    // Take ends the round: a new ladder is drawn.
    Ref<game::LadderGame> game(ladder);
    takeButton->AddListener([game] { if (game) game->Restart(); });

    GameObject* win = MakeObject("Win", r, {7.5f, 1.4f, -0.5f});
    // A free pick: the lane's prize is named, never paid, so nothing here says "win".
    MakeText("Win Caption", win->transform(), {0, 0.6f, 0}, "FREE PICK", Style(0.4f, {2.6f, 0.6f, 0}, Color::white(), true));
    MakeText("Label", win->transform(), {0, 0, 0}, "0", Style(0.7f, {2.6f, 0.9f, 0}, kGold, true));
    MakeText("Free Pick Note", win->transform(), {0, -0.65f, 0}, "just for fun, no coins",
             Style(0.24f, {2.6f, 0.4f, 0}, Color::white()));
    ladder->hint = MakeText("Hint", r, {7.5f, -2.6f, -0.5f}, "Pick a lane!", Style(0.3f, {3, 0.5f, 0}, Color::white()))->gameObject();

    SpriteRenderer* cover = MakeSprite("Ladder Cover", r, {0, 0, -0.3f}, {7.9f, 5.7f, 0}, "ladder/cover");
    ladder->cover = cover->transform();
}

void BuildAreaCaptureScene() {
    BuildFrame("qix/backdrop", "qix/title");
    GameObject* field = MakeObject("Area Capture Field", nullptr, {0, -0.3f, 0});
    // 100 x 70 dots, 8 units apart, fill 11.9 x 8.3 world units.
    field->transform()->SetLocalScale({0.0145f, 0.0145f, 1});
    auto* game = field->AddComponent<game::QixGame>();
    game->dotTemplate = {"Dot", [] {
                             GameObject* go = World::Current().CreateGameObject("Dot");
                             auto* sprite = go->AddComponent<SpriteRenderer>();
                             // As wide as the dots' spacing: the field reads as solid areas.
                             sprite->size = {0.1f, 0.1f, 0};
                             go->AddComponent<game::Pixel>();
                             return go;
                         }};
    SpriteRenderer* cursor = MakeSprite("Area Capture Cursor", field->transform(), {0, 0, -1}, {16, 16, 0}, "qix/cursor", 1);
    cursor->gameObject()->AddComponent<game::Cursor>();
    MakeText("Hint", nullptr, {0, -4.8f, -0.5f},
             "Arrow keys or the mouse: cut across the field; the smaller side is yours",
             Style(0.26f, {12, 0.4f, 0}, Color::white()));
    // The score and the goal, on the title bar's right.
    auto* score = MakeObject("Area Capture Score", nullptr, {5.6f, 4.35f, -0.5f})->AddComponent<game::AreaCaptureScore>();
    score->field = game;
    score->scoreText = MakeText("Score Text", score->transform(), {0, 0.16f, 0}, "CAPTURED 0%",
                                Fitted(Style(0.3f, {3.0f, 0.42f, 0}, Color::white(), true)));
    score->goalText = MakeText("Goal Text", score->transform(), {0, -0.22f, 0},
                               "GOAL " + std::to_string(score->goalPercent) + "%", Fitted(Style(0.24f, {3.0f, 0.34f, 0}, kGold, true)));
    score->goalSound = MakeSound("Area Capture Goal Sound", score->transform(), "sfx/bigWinSound");
}

}  // namespace scenes
