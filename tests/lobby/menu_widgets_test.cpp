// The lobby's small widgets, each on a bare world with only what it needs.
#include <gtest/gtest.h>

#include <cmath>

#include "lobby/breathing_background.h"
#include "lobby/click_blocker.h"
#include "lobby/destroy_on_load.h"
#include "lobby/don_des.h"
#include "lobby/exit.h"
#include "lobby/floating_coin.h"
#include "lobby/flying_coin.h"
#include "lobby/internet.h"
#include "lobby/link_click5.h"
#include "lobby/load_s_cene.h"
#include "lobby/mouse_responses.h"
#include "lobby/next_level.h"
#include "lobby/panel_manager.h"
#include "lobby/tutorial_scroller.h"
#include "lobby/ui_panel_controller.h"
#include "platform/input/input_backend.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/services/network_reachability.h"
#include "platform/services/recording_url_opener.h"
#include "platform/time/frame_time.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/sprite_renderer.h"
#include "scenes/game_world_reset.h"

namespace {

using namespace platform;

// Builds a bare world for every test and drives it a frame at a time. A test adds the component it
// examines, assigns that component's fields, and then runs a frame, after which it reads object
// state, a recorded service or the log. Input goes in as queued events, so a click takes effect in
// the frame that follows it. The world is a member and therefore exists before the constructor
// body resets the game state.
class WidgetTest : public ::testing::Test {
protected:
    World world;
    WidgetTest() { scenes::ResetGameWorld(); }
    // Advances by exactly one fixed step, so what a test observes does not depend on how fast the
    // machine runs.
    void Frame() { world.Frame(world.fixedStep()); }
    // Looks for a fragment in every line the log returns. A match proves the message was written,
    // not when, how often or by which object, so tests that care put the object's name in the
    // fragment.
    bool Logged(const std::string& part) const {
        for (const auto& line : Log::All())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Looks at the origin from z = -10. The tests that click, and the coin that turns at the
    // view's edge, create this camera first, because they depend on where the screen falls in the
    // world.
    Camera* MakeCamera() {
        GameObject* cam = world.CreateGameObject("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->SetTag("MainCamera");
        return cam->AddComponent<Camera>();
    }
    // The cast is unchecked, so the fixture relies on the world running with the headless input
    // backend.
    void Push(InputEvent e) { static_cast<HeadlessInput&>(world.inputBackend()).Push(e); }
    // Queues press and release at the same point before the single frame, so no frame runs between
    // the two.
    void Click(float x, float y) {
        Push({InputEvent::Type::PointerDown, x, y});
        Push({InputEvent::Type::PointerUp, x, y});
        Frame();
    }
};

TEST_F(WidgetTest, TutorialOfThreeImagesStepsWithOnlyTheButtonsThatLeadSomewhere) {
    auto* scroller = world.CreateGameObject("Tutorial")->AddComponent<game::TutorialScroller>();
    for (int i = 0; i < 3; ++i) scroller->tutorialImages.emplace_back(world.CreateGameObject("Image " + std::to_string(i)));
    scroller->nextButton = world.CreateGameObject("Next")->AddComponent<Button>();
    scroller->prevButton = world.CreateGameObject("Prev")->AddComponent<Button>();
    // Images and buttons are assigned before this first frame, so the scroller finds them when it
    // starts.
    Frame();
    // Writes one digit per image in list order, '1' for active, so "010" means that only the
    // second of three shows. Comparing the string also catches two images left on together.
    auto shown = [&] {
        std::string s;
        for (auto& img : scroller->tutorialImages) s += img->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "100");
    EXPECT_TRUE(scroller->nextButton->interactable);
    EXPECT_FALSE(scroller->prevButton->interactable);
    // Two presses go from index 0 through 1 to 2, the last of three images, where the next button
    // must switch itself off.
    scroller->nextButton->Press();
    scroller->nextButton->Press();
    EXPECT_EQ(shown(), "001");
    EXPECT_FALSE(scroller->nextButton->interactable);
    EXPECT_TRUE(scroller->prevButton->interactable);
    scroller->ShowNextImage();  // past the end: nothing moves
    EXPECT_EQ(scroller->currentIndex, 2);
    scroller->prevButton->Press();
    EXPECT_EQ(shown(), "010");
}

TEST_F(WidgetTest, TutorialWithoutImagesSaysSo) {
    // Neither images nor buttons are assigned, so the first frame has to get through with all of
    // these fields unset.
    world.CreateGameObject("Tutorial")->AddComponent<game::TutorialScroller>();
    Frame();
    EXPECT_TRUE(Logged("Tutorial images not assigned."));
}

TEST_F(WidgetTest, ConnectivityNoticeShowsOnlyWithoutANetwork) {
    struct Case {
        Reachability reach;
        bool shown;
    } cases[] = {{Reachability::NotReachable, true},
                 {Reachability::ReachableViaCarrierDataNetwork, false},
                 {Reachability::ReachableViaLocalAreaNetwork, false}};
    for (const Case& c : cases) {
        // The reachability is replaced before the component is created, so its first frame already
        // meets this case's network.
        world.services().Set<NetworkReachability>(std::make_shared<FixedReachability>(c.reach));
        GameObject* notice = world.CreateGameObject("Notice");
        // The notice starts in the opposite state to the expected one. With no network it starts
        // hidden and must appear; with a network it starts visible and must vanish. A component
        // that did nothing would fail every case.
        notice->SetActive(!c.shown);
        world.CreateGameObject("Internet")->AddComponent<game::Internet>()->GO = notice;
        Frame();
        EXPECT_EQ(notice->activeSelf(), c.shown);
    }
}

TEST_F(WidgetTest, PanelOpenersShowHideAndReportAMissingPanel) {
    GameObject* panel = world.CreateGameObject("Panel");
    auto* controller = world.CreateGameObject("Controller")->AddComponent<game::UIPanelController>();
    controller->panel = panel;
    auto* manager = world.CreateGameObject("Manager")->AddComponent<game::PanelManager>();
    manager->panel = panel;
    // This controller gets no panel and reports that during the first frame, whereas the lone
    // manager reports only once it is asked to show something.
    world.CreateGameObject("Lone Controller")->AddComponent<game::UIPanelController>();
    auto* lone = world.CreateGameObject("Lone Manager")->AddComponent<game::PanelManager>();
    Frame();
    EXPECT_FALSE(panel->activeSelf()) << "the controller hides its panel at start";
    EXPECT_TRUE(Logged("'Lone Controller': the panel is not assigned"));
    controller->OpenPanel();
    EXPECT_TRUE(panel->activeSelf());
    manager->HidePanel();
    EXPECT_FALSE(panel->activeSelf());
    manager->ShowPanel();
    EXPECT_TRUE(panel->activeSelf());
    lone->ShowPanel();
    EXPECT_TRUE(Logged("'Lone Manager': the panel is not assigned"));
}

TEST_F(WidgetTest, LinkButtonsOpenTheirAddressesThroughTheUrlOpener) {
    auto* links = world.CreateGameObject("Links")->AddComponent<game::LinkClick5>();
    links->gameLink = "https://a.example.org/1";
    links->game777Link = "https://a.example.org/2";
    links->samLink = "https://a.example.org/3";
    links->webPage = "https://a.example.org/4";
    links->privacyPage = "https://a.example.org/5";
    // The operations are called by their text names, so a renamed method makes CallByName return
    // false and stops the test at that name.
    for (const char* op : {"linkFunc", "link777Func", "linkSam", "WebCas", "WebCasPrivacy", "DeveloperGames"})
        ASSERT_TRUE(links->CallByName(op)) << op;
    auto& opener = static_cast<RecordingUrlOpener&>(world.services().Get<UrlOpener>());
    // Six calls must leave exactly five addresses in call order. The sixth has no address, so it
    // may add only a log line; opening an empty address would break the comparison.
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://a.example.org/1", "https://a.example.org/2",
                                                         "https://a.example.org/3", "https://a.example.org/4",
                                                         "https://a.example.org/5"}));
    EXPECT_TRUE(Logged("no address is set")) << "the developer page was left empty";
}

TEST_F(WidgetTest, ColourToggleTurnsRedThenWhite) {
    MakeCamera();
    GameObject* go = world.CreateGameObject("Gem");
    // The box covers two units around the origin, which is where the screen point (600, 400)
    // lands.
    go->AddComponent<BoxCollider>()->size = {2, 2, 0};
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* responses = go->AddComponent<game::MouseResponses>();
    Click(600, 400);
    EXPECT_TRUE(responses->isRed);
    EXPECT_EQ(sprite->material.color(), (Color{1, 0, 0, 1}));
    Click(600, 400);
    EXPECT_FALSE(responses->isRed);
    EXPECT_EQ(sprite->material.color(), Color::white());
}

TEST_F(WidgetTest, ClickLoggerNamesWhatWasPressed) {
    MakeCamera();
    world.CreateGameObject("Logger")->AddComponent<game::ClickBlocker>();
    GameObject* box = world.CreateGameObject("Crate");
    box->transform()->SetPosition({-4, 0, 0});
    box->AddComponent<BoxCollider>()->size = {2, 2, 0};
    GameObject* button = world.CreateGameObject("Play");
    button->transform()->SetPosition({4, 0, 0});
    button->AddComponent<BoxCollider>()->size = {2, 2, 0};
    // Apart from name and position, the Button component is the one difference between the two
    // objects, and it turns the logged message from a named click into a blocked one.
    button->AddComponent<Button>();
    Frame();
    // One world unit is 80 pixels here, so 600 - 4 * 80 = 280 hits the crate at x = -4, and 600 +
    // 4 * 80 = 920 hits the button at x = 4.
    Click(600 - 4 * 80, 400);
    EXPECT_TRUE(Logged("Clicked on Crate"));
    Click(600 + 4 * 80, 400);
    EXPECT_TRUE(Logged("Pointer over UI element, clicks blocked."));
}

TEST_F(WidgetTest, ExitQuitsWhenTheSceneStartsWithTheBackKeyHeld) {
    InputEvent down{InputEvent::Type::KeyDown};
    down.key = KeyCode::Escape;
    Push(down);
    // This frame takes in the key press before the Exit object exists. No release is pushed, so
    // the component starts with the key already held and must not depend on seeing it go down.
    Frame();
    world.CreateGameObject("Exit")->AddComponent<game::Exit>();
    Frame();
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(WidgetTest, BreathingAndFloatingFollowTheirWaves) {
    GameObject* bg = world.CreateGameObject("Background");
    bg->transform()->SetLocalScale({2, 2, 1});
    auto* breathing = bg->AddComponent<game::BreathingBackground>();
    GameObject* coin = world.CreateGameObject("Coin");
    coin->transform()->SetPosition({1, 2, 3});
    auto* floating = coin->AddComponent<game::FloatingCoin>();
    world.RunFor(1.0);
    // Takes the time the world really reached instead of assuming 1.0, because the waves are
    // compared at that very moment.
    const float t = static_cast<float>(Time::time());
    // The wave multiplies the starting scale of 2 instead of replacing it, so a background of
    // another size would breathe in proportion.
    EXPECT_NEAR(bg->transform()->localScale().x, 2 * (1 + breathing->scaleIntensity * std::sin(t * breathing->speed)), 1e-4);
    const Vector3 p = coin->transform()->position();
    EXPECT_NEAR(p.y, 2 + floating->floatHeight * std::sin(t * floating->floatSpeed), 1e-4);
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.z, 3);
    EXPECT_GT(coin->transform()->localEulerAngles().y, 80);
}

TEST_F(WidgetTest, AFlyingCoinBouncesOffTheRightEdgeAndGoesAfterItsLifetime) {
    MakeCamera();
    GameObject* go = world.CreateGameObject("Coin");
    go->transform()->SetPosition({7.4f, 0, 0});  // the view is 15 wide: past 95 % of it
    auto* coin = go->AddComponent<game::FlyingCoin>();
    // Without sway, only the direction and the edge decide the x position checked below.
    coin->swayAmount = 0;
    Frame();
    // Set after the first frame, so nothing the coin does at its start can overwrite it.
    coin->direction = {1, 0, 0};
    Frame();
    EXPECT_FLOAT_EQ(coin->direction.x, -1);
    // The coin is put back on the limit as well as turned round: 7.5 - 0.75 = 6.75, down from 7.4.
    EXPECT_NEAR(go->transform()->position().x, 7.5f - 0.05f * 15, 1e-4);
    // The reference reads empty once the object is destroyed, where the plain pointer would
    // dangle.
    Ref<GameObject> alive(go);
    // The coin has already lived two frames, so a full lifetime from here surely takes it past its
    // end.
    world.RunFor(coin->lifetime);
    EXPECT_FALSE(alive);
}

TEST_F(WidgetTest, SceneLoadersAndMarkers) {
    std::vector<std::string> built;
    // Each builder records its own copy of the name, so the last entry of the list tells which
    // scene was built most recently.
    for (auto [name, index] : {std::pair{"Zero", 0}, {"One", 1}, {"Two", 2}})
        world.scenes().Register(name, index, [&built, n = std::string(name)] { built.push_back(n); });
    world.scenes().LoadScene("One");
    Frame();
    GameObject* kept = world.CreateGameObject("Kept");
    kept->AddComponent<game::DonDes>();
    Ref<GameObject> gone(world.CreateGameObject("Gone"));
    gone->AddComponent<game::DestroyOnLoad>();
    auto* steps = world.CreateGameObject("Steps")->AddComponent<game::next_level>();
    Frame();
    // No load was requested since this object was made: its component removes it within the first
    // frame.
    EXPECT_FALSE(gone);
    steps->next_levl();
    Frame();
    EXPECT_EQ(built.back(), "Two");
    EXPECT_TRUE(world.Find("Kept")) << "the marked object survives the load";
    auto* loader = world.CreateGameObject("Loader")->AddComponent<game::LoadSCene>();
    // No scene is registered under this name, so the load must fail with a log line and leave
    // "Two" active.
    loader->sceneToLoad = "Ladder Game";
    loader->LoadByName();
    Frame();
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Two");
    EXPECT_TRUE(Logged("Ladder Game"));
    // A fresh component is made after each load, since objects not marked to be kept go with their
    // scene. Stepping back from index 2 builds index 1.
    world.CreateGameObject("Back")->AddComponent<game::next_level>()->back_levl();
    Frame();
    EXPECT_EQ(built.back(), "One");
    world.CreateGameObject("First")->AddComponent<game::next_level>()->scene_name();
    Frame();
    EXPECT_EQ(built.back(), "Zero");
    // From index 0 the step back asks for 0 - 1 = -1, which no scene has, so "Zero" stays active.
    world.CreateGameObject("Before First")->AddComponent<game::next_level>()->back_levl();
    Frame();
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Zero");
    EXPECT_TRUE(Logged("no scene has build index -1"));
}

}  // namespace
