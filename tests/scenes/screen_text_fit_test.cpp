// Every text on every screen a player reaches, in every scene, fits its box
// with a margin and stays on the view: drawn offscreen at each screen of the
// walk through the scenes.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_offscreen.h"
#include "scenes/art/game_art.h"
#include "support/screen_walk.h"

namespace {

using testing_support::ScreenWalk;

class ScreenTextFitTest : public ::testing::TestWithParam<ScreenWalk::Start> {};

TEST_P(ScreenTextFitTest, EveryTextKeepsAMarginInsideItsBox) {
    platform::sdl::SdlOffscreen img(scenes::GameArt());
    ASSERT_TRUE(img.ok());
    ScreenWalk::Walk(GetParam(), [&img](testing_support::SceneHarness& h, const std::string& screen) {
        img.Render(h.world);
        for (const std::string& name : img.overflowingTexts()) ADD_FAILURE() << screen << ": " << name;
    });
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ScreenTextFitTest, ::testing::ValuesIn(ScreenWalk::EveryScene()),
                         [](const auto& info) { return ScreenWalk::TestName(info.param); });

}  // namespace
#endif
