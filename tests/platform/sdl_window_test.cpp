// The real window under a virtual X display: a click on the spin button's
// place on screen plays a spin, and closing the window saves the balance; a
// window of another shape, and the full screen, show the whole picture
// letterboxed, presses land on what is drawn under them and a press on a bar
// presses nothing. The tests start themselves again inside xvfb-run; that
// child opens the window.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_app.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "scenes/art/game_art.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "scenes/sound/game_sounds.h"
#include "slots/column_manager.h"

namespace {

using namespace platform;

constexpr const char* kChildVariable = "SLOTS_WINDOW_TEST_PREFS";

/// The child's world on the store the parent named, every scene registered.
struct ChildWorld {
    World world;
    explicit ChildWorld(const char* prefs) : world(Options(prefs)) {
        scenes::ResetGameWorld();
        scenes::RegisterAllScenes(world);
    }
    static World::Options Options(const char* prefs) {
        World::Options options;
        options.prefsPath = prefs;
        return options;
    }
};

// Clicks the spin button a moment after the scene is up, then closes the window.
class Player : public Component {
public:
    int frames = 0;
    void Update() override {
        ++frames;
        if (frames == 30) {
            float x = 0, y = 0;
            if (GameObject* spin = World::Current().Find("Spin Button"); spin && World::Current().WorldToScreen(spin->transform()->position(), x, y))
                sdl::QueueClick(x, y);
        }
        if (frames == 30 + 5 * 60) sdl::QueueClose();
    }
};

TEST(SdlWindowChild, PlaysASpinAndCloses) {
    const char* prefs = std::getenv(kChildVariable);
    if (!prefs) GTEST_SKIP() << "runs inside xvfb-run, started by SdlWindowTest.ClickSpinThenCloseSavesTheBalance";
    ASSERT_TRUE(sdl::SdlDisplayAvailable());
    ChildWorld child(prefs);
    World& world = child.world;
    world.prefs().SetInt("Instruction Shown Game Play", 1);
    // A window with no line win, so the whole bet leaves the balance.
    game::ColumnManager::forcedWindow = game::ColumnManager::Window{{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 0}, {1, 2, 3, 4, 5}}};
    world.scenes().LoadScene("Game Play");
    world.CreateGameObject("Player")->AddComponent<Player>();
    EXPECT_EQ(sdl::RunWindowed(world, scenes::GameArt(), scenes::GameSounds()), 0);
}

// The game's window (the only one of the child process).
SDL_Window* GameWindow() {
    for (Uint32 id = 1; id < 100; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// Where a logical screen point of 1200 x 800 is drawn in a window of w x h:
// scaled whole to fit, centred, bars on the two sides that are too long.
struct Fit {
    float scale, offX, offY;
    explicit Fit(int w, int h)
        : scale(std::min(w / 1200.0f, h / 800.0f)), offX((w - 1200 * scale) / 2), offY((h - 800 * scale) / 2) {}
};

// A left click at window pixels, as the mouse makes it.
void ClickAt(SDL_Window* window, float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = static_cast<Sint32>(std::lround(x));
    e.motion.y = static_cast<Sint32>(std::lround(y));
    SDL_PushEvent(&e);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        e = SDL_Event{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(x));
        e.button.y = static_cast<Sint32>(std::lround(y));
        SDL_PushEvent(&e);
    }
}

void KeyF11(SDL_Window* window) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_F11;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
    }
}

// The colour the window shows at a pixel: what its renderer last presented.
SDL_Color PixelAt(SDL_Window* window, int x, int y) {
    SDL_Color c{0, 0, 0, 0};
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    Uint8 rgba[4] = {0, 0, 0, 0};
    const SDL_Rect one{x, y, 1, 1};
    if (renderer && SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) == 0) c = {rgba[0], rgba[1], rgba[2], 255};
    return c;
}
bool Black(SDL_Color c) { return c.r < 8 && c.g < 8 && c.b < 8; }

// Plays the lobby through the window: steps run one after another, each once
// its frame has come, so that the window has drawn what the last one asked for.
class WindowPlayer : public Component {
public:
    std::vector<std::function<void()>> steps;
    int frames = 0;
    void Update() override {
        ++frames;
        const size_t step = static_cast<size_t>(frames / 20);
        if (frames % 20 == 0 && step - 1 < steps.size()) steps[step - 1]();
        if (step > steps.size()) sdl::QueueClose();
    }
};

// Where a named object's centre is drawn in the window now.
bool DrawnAt(SDL_Window* window, const std::string& name, float& x, float& y) {
    GameObject* go = World::Current().Find(name);
    float lx = 0, ly = 0;
    if (!go || !World::Current().WorldToScreen(go->transform()->position(), lx, ly)) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const Fit fit(w, h);
    x = fit.offX + lx * fit.scale;
    y = fit.offY + ly * fit.scale;
    return true;
}

TEST(SdlWindowChild, ResizedAndFullScreenWindowsShowThePictureWhole) {
    const char* prefs = std::getenv(kChildVariable);
    if (!prefs) GTEST_SKIP() << "runs inside xvfb-run, started by SdlWindowTest.ResizedAndFullScreenWindowsShowThePictureWhole";
    ASSERT_TRUE(sdl::SdlDisplayAvailable());
    ChildWorld child(prefs);
    World& world = child.world;
    // Reminders were answered at an earlier start: nothing covers the lobby.
    world.prefs().SetInt("NotificationPermissionAsked", 1);
    world.prefs().SetInt("NotificationPermissionGranted", 1);
    world.scenes().LoadScene("Main Menu");
    auto* player = world.CreateGameObject("Player")->AddComponent<WindowPlayer>();
    world.DontDestroyOnLoad(player->gameObject());
    int presses = 0;
    bool finished = false;
    auto countPresses = [&] {
        presses = 0;
        for (Button* b : World::Current().FindObjectsOfType<Button>(true)) b->AddListener([&presses] { ++presses; });
    };
    auto active = [](const char* name) {
        GameObject* go = World::Current().FindIncludingInactive(name);
        return go && go->activeInHierarchy();
    };
    auto press = [&](const char* name) {
        float x = 0, y = 0;
        ASSERT_TRUE(DrawnAt(GameWindow(), name, x, y)) << name;
        ClickAt(GameWindow(), x, y);
    };
    // At each size: the bars are black, the picture reaches them, the settings
    // button opens the settings where it is drawn, and a press in a bar level
    // with it (where a stretched picture would have it) presses nothing.
    struct Size {
        int w, h;
        float barX, barY;    // a point in a bar, where a stretched picture would show the settings button
        float edgeX, edgeY;  // a point just inside the picture, by that bar
    };
    for (const Size& size : {Size{1600, 800, 1500, 52, 1395, 400}, Size{600, 900, 574, 30, 300, 260}}) {
        const std::string at = std::to_string(size.w) + "x" + std::to_string(size.h);
        player->steps.push_back([=] { SDL_SetWindowSize(GameWindow(), size.w, size.h); });
        player->steps.push_back([=, &presses] {
            SCOPED_TRACE(at);
            int w = 0, h = 0;
            SDL_GetWindowSize(GameWindow(), &w, &h);
            ASSERT_EQ(w, size.w);
            ASSERT_EQ(h, size.h);
            EXPECT_TRUE(Black(PixelAt(GameWindow(), static_cast<int>(size.barX), static_cast<int>(size.barY))));
            EXPECT_FALSE(Black(PixelAt(GameWindow(), static_cast<int>(size.edgeX), static_cast<int>(size.edgeY))));
            countPresses();
            ClickAt(GameWindow(), size.barX, size.barY);
        });
        player->steps.push_back([=, &presses] {
            SCOPED_TRACE(at);
            EXPECT_EQ(presses, 0) << "a press in a bar pressed a control";
            EXPECT_FALSE(active("Settings Panel"));
            press("Settings Button");
        });
        player->steps.push_back([=] {
            SCOPED_TRACE(at);
            EXPECT_TRUE(active("Settings Panel"));
            press("Settings Close Button");
        });
        player->steps.push_back([=] {
            SCOPED_TRACE(at);
            EXPECT_FALSE(active("Settings Panel"));
        });
    }
    // Full screen from the settings' switch: the whole screen, letterboxed; F11 leaves it and the switch follows.
    player->steps.push_back([&] { press("Settings Button"); });
    player->steps.push_back([&] { press("Options Tab"); });
    player->steps.push_back([&] { press("Full Screen Switch"); });
    player->steps.push_back([&] {
        EXPECT_TRUE(SDL_GetWindowFlags(GameWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        int w = 0, h = 0;
        SDL_GetWindowSize(GameWindow(), &w, &h);
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 1024);
        EXPECT_TRUE(World::Current().Find("Full Screen Switch")->GetComponent<Toggle>()->isOn());
        // Presses land where the screen shows the controls: 1280 x 853 with bars of 85 rows.
        press("Profile Tab");
    });
    player->steps.push_back([&] {
        EXPECT_TRUE(active("Profile Page"));
        press("Options Tab");
    });
    player->steps.push_back([&] {
        KeyF11(GameWindow());
    });
    player->steps.push_back([&] {
        EXPECT_FALSE(SDL_GetWindowFlags(GameWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        EXPECT_FALSE(World::Current().Find("Full Screen Switch")->GetComponent<Toggle>()->isOn());
        finished = true;
    });
    EXPECT_EQ(sdl::RunWindowed(world, scenes::GameArt(), scenes::GameSounds()), 0);
    EXPECT_TRUE(finished) << "the window closed before the last step";
}

// Runs a child test of this file inside xvfb-run on a 1280 x 1024 screen; true when it passed.
::testing::AssertionResult RunInVirtualDisplay(const std::string& child, const std::string& prefs, const std::filesystem::path& dir) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string log = (dir / "child.log").string();
    const std::string command = std::string(kChildVariable) + "=" + prefs + " SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' '" +
                                self + "' --gtest_filter=" + child + " > '" + log + "' 2>&1";
    if (std::system(command.c_str()) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "see " << log;
}

class SdlWindowTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("slots_window_" + std::to_string(getpid()));
    std::string prefs = (dir / "prefs.sqlite").string();
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it): the real window is not tested";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(SdlWindowTest, ClickSpinThenCloseSavesTheBalance) {
    ASSERT_TRUE(RunInVirtualDisplay("SdlWindowChild.PlaysASpinAndCloses", prefs, dir));
    PrefsStore saved(prefs);
    EXPECT_EQ(saved.GetInt("Coins Left", -1), 50000 - 100);  // one spin of 25 lines at 4, no win
}

TEST_F(SdlWindowTest, ResizedAndFullScreenWindowsShowThePictureWhole) {
    ASSERT_TRUE(RunInVirtualDisplay("SdlWindowChild.ResizedAndFullScreenWindowsShowThePictureWhole", prefs, dir));
    PrefsStore saved(prefs);
    EXPECT_EQ(saved.GetInt("FullScreen", -1), 0);  // switched on, then off by F11
}

}  // namespace
#endif
