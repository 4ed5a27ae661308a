// An open panel on the machine dims what lies behind it, as the lobby's
// dialogs do: the pay table and each of the three win panels.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "support/found.h"
#include "support/offscreen_region.h"
#include "platform/sdl/sdl_offscreen.h"
#include "support/scene_harness.h"
#include "scenes/art/game_art.h"
#include "slots/slot_manager.h"

namespace {

using testing_support::Mean;
using testing_support::SceneHarness;

/// The mean colour of the screen's left and right edges, which no panel covers.
double Brightness(platform::sdl::SdlOffscreen& img, SceneHarness& h) {
    img.Render(h.world);
    const Mean left = testing_support::RegionMean(img, 0, 120, 40, 680);
    const Mean right = testing_support::RegionMean(img, 1160, 120, 1200, 680);
    return left.r + left.g + left.b + right.r + right.g + right.b;
}

TEST(ModalDim, ThePayTableAndTheWinPanelsDimTheMachineBehindThem) {
    SceneHarness h;
    h.LoadGamePlay(game::Themes::Casino);
    platform::sdl::SdlOffscreen img(scenes::GameArt());
    ASSERT_TRUE(img.ok());
    h.Run(1.2);
    const double open = Brightness(img, h);

    ASSERT_TRUE(h.Press("PayTable Button"));
    h.Run(1.2);
    EXPECT_LT(Brightness(img, h), open * 0.6) << "the pay table";
    ASSERT_TRUE(h.Press("PayTable Close Button"));
    h.Run(1.2);
    EXPECT_NEAR(Brightness(img, h), open, open * 0.05) << "closed again";

    game::SlotManager& slots = testing_support::Found(game::SlotManager::instance.get(), "the spin controller");
    for (int win : {500, 2000, 9000}) {
        SCOPED_TRACE(win);
        slots.currentSpinWinningAmount = win;
        slots.startGambling();
        h.Run(0.5);
        EXPECT_LT(Brightness(img, h), open * 0.6);
        for (auto* canvas : {&slots.gamblingCanvas, &slots.wheelCanvas, &slots.tersureCanvas}) (*canvas)->SetActive(false);
    }
}

}  // namespace
#endif
