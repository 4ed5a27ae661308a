/*
 * Builds the leaderboard screen with two cameras and wires its widgets into the Leaderboard
 * component. The main camera draws everything except the list's layer; the second draws only that
 * layer, into a viewport that matches the list's frame, which is what cuts off rows scrolled past
 * the edge. No row is created while the scene is built: the component is handed the row template,
 * the parent for the rows, the scroll view and the spacing.
 */
#include "scenes/leaderboard_scene.h"

#include "online/leaderboard.h"
#include "platform/scene/world.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/lobby_widgets.h"

namespace scenes {

using namespace platform;

namespace {

// The list's frame in world units (the screen shows 15 x 10).
constexpr float kListY = -0.55f, kListW = 12, kListH = 7.8f;
// Slightly narrower than the frame: 11.8 of 12 leaves 0.1 free on each side of a centred row.
constexpr float kRowW = 11.8f, kRowH = 0.74f;

Image* MakeImage(const std::string& name, Transform* parent, Vector3 local, Vector3 size, const std::string& sprite,
                 int order) {
    auto* image = MakeObject(name, parent, local)->AddComponent<Image>();
    image->sprite = sprite;
    image->size = size;
    image->sortingOrder = order;
    return image;
}

// Recurses through the whole subtree, but reaches only children that exist at the time of the
// call.
void SetLayer(GameObject* go, int layer) {
    go->SetLayer(layer);
    for (Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

}  // namespace

// Each build yields a row with empty texts and a default flag, to be filled in afterwards. Keep
// the order in which the children are made: a text or image inserted between them shifts the
// position of those after it.
Template LeaderboardRowTemplate() {
    return {"Leaderboard Row", [] {
                GameObject* row = World::Current().CreateGameObject("Leaderboard Row");
                auto* background = row->AddComponent<Image>();
                background->sprite = "online/row";
                background->size = {kRowW, kRowH, 0};
                Transform* t = row->transform();
                TextStyle rank = Style(0.36f, {0.8f, kRowH, 0}, kGold, true);
                rank.alignment = TextAlign::Left;
                MakeText("Rank", t, {-5.6f, 0, -0.01f}, "", rank)->sortingOrder = 2;
                MakeImage("Flag Frame", t, {-3.85f, 0, -0.01f}, {0.86f, 0.6f, 0}, "online/flag_frame", 1);
                MakeImage("Flag", t, {-3.85f, 0, -0.02f}, {0.78f, 0.52f, 0}, "_Flags/default", 2);
                const char* medals[] = {"online/medal_gold", "online/medal_silver", "online/medal_bronze"};
                // The three medals share one spot and nothing here hides any of them, so picking
                // the one for a rank is left to the code that fills the row.
                for (int m = 0; m < 3; ++m)
                    MakeImage("Medal " + std::to_string(m + 1), t, {-4.7f, 0.02f, -0.02f}, {0.66f, 0.66f, 0}, medals[m], 3);
                TextStyle name = Style(0.36f, {5.0f, kRowH, 0});
                name.alignment = TextAlign::Left;
                MakeText("Name", t, {-0.75f, 0, -0.01f}, "", name)->sortingOrder = 2;
                TextStyle score = Style(0.36f, {3.4f, kRowH, 0}, Color::white(), true);
                score.alignment = TextAlign::Right;
                MakeText("Score", t, {4.0f, 0, -0.01f}, "", score)->sortingOrder = 2;
                // Must follow the creation of all children; one added later would stay off the
                // list's layer, and the main camera would draw it unclipped.
                SetLayer(row, kLeaderboardListLayer);
                return row;
            }};
}

void BuildLeaderboardScene() {
    World& w = World::Current();

    GameObject* cam = w.CreateGameObject("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.04f, 0.02f, 0.08f, 1};
    camera->cullingMask = ~(1u << kLeaderboardListLayer);

    // The list's camera shows only the rows, inside the list's frame.
    GameObject* listCam = w.CreateGameObject("List Camera");
    listCam->transform()->SetPosition({0, kListY, -10});
    auto* list = listCam->AddComponent<Camera>();
    // Half the frame's height, 3.9, so 7.8 units fill 0.78 of the screen: the same scale as the
    // main camera's 10 units over its full height.
    list->orthographicSize = kListH / 2;
    list->depth = 1;
    // Clearing would wipe the backdrop and list frame already drawn by the main camera.
    list->clearsBackground = false;
    list->cullingMask = 1u << kLeaderboardListLayer;
    // The frame as fractions of the 15 x 10 screen, measured from the left and bottom edges: x =
    // (7.5 - 6) / 15 = 0.1, width 0.8, y = (5 - 0.55 - 3.9) / 10 = 0.055, height 0.78. These
    // follow the list constants, but 7.5, 5, 15 and 10 must match the main camera's view.
    list->viewX = (7.5f - kListW / 2) / 15;
    list->viewW = kListW / 15;
    list->viewY = (5 + kListY - kListH / 2) / 10;
    list->viewH = kListH / 10;

    MakeSprite("Background", nullptr, {0, 0, 5}, {15, 10, 0}, "online/backdrop");
    MakeText("Title", nullptr, {0, 4.4f, 0}, "LEADERBOARD", Style(0.75f, {8, 1, 0}, kGold, true));
    MakeSprite("List Frame", nullptr, {0, kListY, 2}, {kListW + 0.4f, kListH + 0.3f, 0}, "online/list");

    GameObject* board = w.CreateGameObject("Leaderboard");
    auto* leaderboard = board->AddComponent<game::Leaderboard>();
    leaderboard->messageText = MakeText("Message Text", nullptr, {0, 3.72f, 0}, "", Style(0.34f, {12, 0.5f, 0}));
    leaderboard->playerPositionText =
        MakeText("Player Position Text", nullptr, {5.3f, 4.4f, 0}, "", Style(0.4f, {4, 0.6f, 0}, kGold, true));
    // The handler holds a Ref and tests it first, so a tap does nothing once it no longer refers
    // to a leaderboard.
    TapButton("Back Button", nullptr, {-6.1f, 4.4f, 0}, {2.2f, 0.7f, 0}, "lobby/button_blue", "BACK",
              [board = Ref<game::Leaderboard>(leaderboard)] {
                  if (board) board->GoToMainMenu();
              });

    GameObject* view = MakeObject("Scroll View", nullptr, {0, kListY, 0});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->viewSize = {kListW, kListH, 0};
    // Starts at the frame's top edge, 3.9 above the view's centre, or world y = 3.35.
    GameObject* content = MakeObject("Content", view->transform(), {0, kListH / 2, 0});
    content->SetLayer(kLeaderboardListLayer);
    scroll->content = content->transform();
    leaderboard->rowParent = content->transform();
    leaderboard->scrollRect = scroll;
    leaderboard->rowPrefab = LeaderboardRowTemplate();
    leaderboard->rowSpacing = 0.8f;
}

}  // namespace scenes
