// Every text a player meets on a machine fits its box and the screen, drawn
// offscreen in each state: the HUD, the three pay-table pages, the three win
// panels and every step of the tutorial. The pay table's texts also stay on
// its panel.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/mini_game_reward.h"
#include "bonus/prize_wheel.h"
#include "bonus/wheel_teasure.h"
#include "core/game.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "presentation/pay_table_popup_script.h"
#include "scenes/art/game_art.h"
#include "slots/slot_manager.h"
#include "support/found.h"
#include "support/offscreen_region.h"
#include "support/scene_harness.h"

namespace {

using namespace platform;
using game::Themes;
using testing_support::SceneHarness;

// The separator goes in front of a name once something has been written, so {"A", "B"} gives "A,
// B" and an empty list gives "".
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The parameter is a theme's number, which theme() casts back; the instantiation at the end runs
// both tests for each number from 0 to kThemeCount - 1.
class TextFitTest : public ::testing::TestWithParam<int> {
protected:
    Themes theme() const { return static_cast<Themes>(GetParam()); }
    /// Draws the world and expects every text to fit.
    void ExpectFits(SceneHarness& h, sdl::SdlOffscreen& img, const std::string& state) {
        // The list of overflowing texts is read after the render, so that it speaks of the state
        // just drawn.
        img.Render(h.world);
        EXPECT_TRUE(img.overflowingTexts().empty()) << state << ": " << Join(img.overflowingTexts());
    }
};

TEST_P(TextFitTest, TheHudThePayTablePagesAndThePanelsKeepTheirTextsInside) {
    SceneHarness h;
    h.LoadGamePlay(theme());
    sdl::SdlOffscreen img(scenes::GameArt());
    // With no working offscreen image there is nothing to measure, so the test ends here.
    ASSERT_TRUE(img.ok());
    h.Run(1.2);
    ExpectFits(h, img, "the machine");

    ASSERT_TRUE(h.Press("PayTable Button"));
    h.Run(1.2);
    ASSERT_TRUE(game::PayTablePopupScript::instance);
    GameObject& viewer = *game::PayTablePopupScript::instance->gameObject();
    // The panel is measured once, before any page is turned. Half the size is the reach from the
    // centre to an edge, so centre ± half are the limits that hold for the texts of all three
    // pages.
    const Transform& backing = *viewer.transform()->Find("Backing");
    const Vector3 centre = backing.position();
    const Vector3 half = backing.gameObject()->GetComponent<SpriteRenderer>()->size * 0.5f;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        ExpectFits(h, img, "pay-table page " + std::to_string(page));
        // Every text box of the page lies on the panel.
        for (Text* text : h.Object("Pay Table Page " + std::to_string(page)).GetComponentsInChildren<Text>()) {
            // A text's box is taken as centred on its transform: one 4 units wide at x = 1 reaches
            // from -1 to 3, and both ends must lie within the panel.
            const Vector3 at = text->transform()->position();
            EXPECT_GE(at.x - text->size.x / 2, centre.x - half.x) << text->gameObject()->name();
            EXPECT_LE(at.x + text->size.x / 2, centre.x + half.x) << text->gameObject()->name();
            EXPECT_GE(at.y - text->size.y / 2, centre.y - half.y) << text->gameObject()->name();
            EXPECT_LE(at.y + text->size.y / 2, centre.y + half.y) << text->gameObject()->name();
        }
        // Page 3 is the last, so Next is pressed only twice.
        if (page < 3) {
            ASSERT_TRUE(h.Press("PayTable Next Button"));
            h.Run(0.2);
        }
    }
    ASSERT_TRUE(h.Press("PayTable Close Button"));
    h.Run(1.2);

    game::SlotManager& slots = testing_support::Found(game::SlotManager::instance.get(), "the spin controller");
    // The amount is set by hand and startGambling() called directly, so no reels have to land on
    // these wins. Which panel opens is left to the spin controller; the wheel is recognised below
    // by its canvas being active.
    for (int win : {500, 2000, 4999, 9000}) {
        SCOPED_TRACE(win);
        slots.currentSpinWinningAmount = win;
        slots.startGambling();
        h.Run(0.5);
        ExpectFits(h, img, "the panel for a win of " + std::to_string(win));
        if (slots.wheelCanvas->activeSelf()) {
            // Won: the collect states four times the win.
            auto& wheel = *slots.wheelPannel->GetComponent<game::WheelTeasure>();
            // The first slice with a multiplier other than 0 is collected, without waiting for the
            // wheel to stop there: with multipliers 0, 0, 4 that is slice 2. The break keeps it to
            // one collection.
            const auto& slices = wheel._Game->rewards;
            for (size_t i = 0; i < slices.size(); ++i)
                if (slices[i]->multiPlexer != 0) {
                    wheel.CollectReward(static_cast<int32_t>(i));
                    break;
                }
            h.Run(0.6);
            // Makes sure that the wheel counts as won, since otherwise the next check would be
            // drawn from the wrong state.
            ASSERT_TRUE(wheel.hasWon);
            ExpectFits(h, img, "the won wheel for a win of " + std::to_string(win));
        }
        // All three are hidden, whichever one opened, so that the next amount starts from a bare
        // machine and its wheel test is not answered by the panel before.
        for (auto* canvas : {&slots.gamblingCanvas, &slots.wheelCanvas, &slots.tersureCanvas}) (*canvas)->SetActive(false);
    }
}

TEST_P(TextFitTest, EveryStepOfTheTutorialKeepsItsTextsInsideAndItsArrowsClearOfTheirControls) {
    SceneHarness::Options options;
    options.tutorialDone = false;
    SceneHarness h(options);
    h.LoadGamePlay(theme());
    sdl::SdlOffscreen img(scenes::GameArt());
    ASSERT_TRUE(img.ok());
    // World units of the machine: 80 pixels each, the origin at the centre.
    auto region = [&](const Vector3& at, float halfW, float halfH) {
        // World y points up and pixel y down, so the top edge comes from at.y + halfH. A centre of
        // (1, 2) with halves 0.5 and 0.25 gives pixels 640 to 720 across and 220 to 260 down.
        return testing_support::RegionMean(img, static_cast<int>(600 + (at.x - halfW) * 80),
                                           static_cast<int>(400 - (at.y + halfH) * 80),
                                           static_cast<int>(600 + (at.x + halfW) * 80),
                                           static_cast<int>(400 - (at.y - halfH) * 80));
    };
    // Each arrow is drawn (showing it changes the screen where it is) and leaves
    // the number it points at as it was.
    auto expectArrowClear = [&](const char* arrowName, const char* numberName) {
        GameObject& arrow = h.Object(arrowName);
        const Vector3 a = arrow.transform()->position() - Vector3{50, 0, 0};
        img.Render(h.world);
        // Both samples come from the image with the arrow shown. The arrow is then hidden and the
        // world drawn again, as the samples read the image and not the world: the arrow's own
        // place must change by more than 30, the number's by less than 3.
        const auto arrowShown = region(a, 0.3f, 0.3f);
        const auto numberShown = numberName ? region(h.Object(numberName).transform()->position(), 0.6f, 0.3f)
                                            : testing_support::Mean{};
        arrow.SetActive(false);
        img.Render(h.world);
        EXPECT_GT(region(a, 0.3f, 0.3f).Distance(arrowShown), 30) << arrowName << " is not drawn";
        if (numberName) {
            EXPECT_LT(region(h.Object(numberName).transform()->position(), 0.6f, 0.3f).Distance(numberShown), 3)
                << arrowName << " covers " << numberName;
        }
        // The arrow is shown again so that the tutorial goes on from the state it had set up.
        arrow.SetActive(true);
    };
    h.Run(2.1);
    const char* arrows[] = {"Line Arrow", "Bet Arrow", "PayTable Arrow"};
    // Paired by index with the arrows. The pay-table arrow has no number to keep clear of, so for
    // it only the drawing is checked.
    const char* numbers[] = {"Enabled Line Text", "Bet Amount Text", nullptr};
    // The texts are checked before the press and the arrow after it, so arrows[0] belongs to the
    // state that the first press brings. Three presses lead through four states, and the last one
    // is checked after the loop.
    for (int step = 0; step < 3; ++step) {
        ExpectFits(h, img, "tutorial step " + std::to_string(step));
        ASSERT_TRUE(h.Press("Tutorial")) << step;
        h.Run(2.1);
        expectArrowClear(arrows[step], numbers[step]);
    }
    ExpectFits(h, img, "tutorial step 3");
}

// The end of the range is excluded. The theme's name becomes part of the test's name, so it must
// be unique and made of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(AllMachines, TextFitTest, ::testing::Range(0, game::kThemeCount),
                         [](const auto& info) { return std::string(game::ThemeName(static_cast<Themes>(info.param))); });

}  // namespace
#endif
