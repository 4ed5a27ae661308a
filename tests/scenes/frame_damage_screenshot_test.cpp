// Frames drawn from what changed since the frame before, with flat colours
// blended by our own code, must show exactly what frames drawn whole by SDL's
// own blends show: the lobby at rest and a machine through a spin, its stop and
// its winning lines, compared pixel for pixel.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include "core/game.h"
#include "platform/input/input_backend.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_offscreen.h"
#include "scenes/art/game_art.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "slots/column_manager.h"

namespace {

using namespace platform;

// Runs `frames` frames, drawing each into one image from its changes and into
// another whole with SDL's blends only, and compares the two every few frames.
void ExpectChangesDrawAsWhole(World& world, int frames) {
    sdl::SdlOffscreen changes(scenes::GameArt()), whole(scenes::GameArt(), 1200, 800, {}, true);
    ASSERT_TRUE(changes.ok() && whole.ok());
    for (int f = 0; f < frames; ++f) {
        world.Frame(world.fixedStep());
        changes.Render(world);
        whole.RedrawWhole();
        whole.Render(world);
        if (f % 7 != 6) continue;
        int differ = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 1200; ++x) {
                const auto a = changes.Pixel(x, y), b = whole.Pixel(x, y);
                differ += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        ASSERT_EQ(differ, 0) << "frame " << f;
    }
}

void Press(World& world, const std::string& name) {
    float x = 0, y = 0;
    ASSERT_TRUE(world.WorldToScreen(world.Find(name)->transform()->position(), x, y));
    auto& input = static_cast<HeadlessInput&>(world.inputBackend());
    input.Push({InputEvent::Type::PointerDown, x, y});
    input.Push({InputEvent::Type::PointerUp, x, y});
}

TEST(FrameDamageScreenshot, AMachineThroughAWinningSpin) {
    World world;
    scenes::ResetGameWorld();
    scenes::RegisterAllScenes(world);
    world.prefs().SetInt("Instruction Shown Game Play", 1);
    world.scenes().LoadScene("Game Play");
    world.RunFor(0.5);
    game::ColumnManager::forcedWindow = game::ColumnManager::Window{{{0, 0, 0, 1, 2}, {0, 0, 0, 3, 4}, {0, 0, 0, 5, 6}}};
    Press(world, "Spin Button");
    ExpectChangesDrawAsWhole(world, 300);
    game::ColumnManager::forcedWindow.reset();
}

TEST(FrameDamageScreenshot, TheLobbyWithItsSettingsOpening) {
    World world;
    scenes::ResetGameWorld();
    scenes::RegisterAllScenes(world);
    world.scenes().LoadScene("Main Menu");
    world.RunFor(0.5);
    Press(world, "Settings Button");
    ExpectChangesDrawAsWhole(world, 60);
}

}  // namespace
#endif
