// The real window under a virtual X display: a click on the spin button's
// place on screen plays a spin, and closing the window saves the balance.
// The test starts itself again inside xvfb-run; that child opens the window.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_app.h"
#include "scenes/art/game_art.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "scenes/sound/game_sounds.h"
#include "slots/column_manager.h"

namespace {

using namespace platform;

constexpr const char* kChildVariable = "SLOTS_WINDOW_TEST_PREFS";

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
    World::Options options;
    options.prefsPath = prefs;
    World world(options);
    scenes::ResetGameWorld();
    scenes::RegisterAllScenes(world);
    world.prefs().SetInt("Instruction Shown Game Play", 1);
    // A window with no line win, so the whole bet leaves the balance.
    game::ColumnManager::forcedWindow = game::ColumnManager::Window{{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 0}, {1, 2, 3, 4, 5}}};
    world.scenes().LoadScene("Game Play");
    world.CreateGameObject("Player")->AddComponent<Player>();
    EXPECT_EQ(sdl::RunWindowed(world, scenes::GameArt(), scenes::GameSounds()), 0);
}

TEST(SdlWindowTest, ClickSpinThenCloseSavesTheBalance) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it): the real window is not tested";
    const auto dir = std::filesystem::temp_directory_path() / ("slots_window_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string prefs = (dir / "prefs.sqlite").string();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kChildVariable) + "=" + prefs + " SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' '" +
                                self + "' --gtest_filter=SdlWindowChild.PlaysASpinAndCloses > '" + (dir / "child.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "child.log").string();
    PrefsStore saved(prefs);
    EXPECT_EQ(saved.GetInt("Coins Left", -1), 50000 - 100);  // one spin of 25 lines at 4, no win
    std::filesystem::remove_all(dir);
}

}  // namespace
#endif
