/*
 * Runs the pay-table viewer through its whole life on a built machine: opening, paging, and
 * closing with a reopen. PayTablePopupScript::instance is the state the tests share with the code:
 * it is set once the HUD button has been pressed and empty again right after a press on close.
 * Each test therefore opens the viewer first and lets a second pass, so the slide-in is over
 * before it pages or closes. Some steps call the handlers directly, to reach cases that a press
 * cannot.
 */
#include "presentation/pay_table_popup_script.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "presentation/gui_manager.h"
#include "support/machine_fixture.h"

namespace presentation_test {
namespace {

using game::PayTablePopupScript;
using platform::GameObject;
using platform::Vector3;

class PayTableViewerTest : public testing_support::MachineTest {
protected:
    void SetUp() override { BuildMachine(); }
    // Tests compare this count with an earlier reading, so sounds played while the viewer was
    // being opened do not matter.
    int Taps() const { return Played(&game::SoundFxManager::buttonTapSound); }
};

TEST_F(PayTableViewerTest, OpensOnceSlidesInAndPagesThroughItsThreePages) {
    PressAndWait("PayTable Button");
    ASSERT_TRUE(PayTablePopupScript::instance);
    PayTablePopupScript& viewer = *PayTablePopupScript::instance;
    RunFor(1.0);
    EXPECT_EQ(viewer.transform()->position(), (Vector3{50, 0, -4}));
    EXPECT_FALSE(viewer.PreviousUiButtonGo->activeSelf());

    // The open viewer covers the HUD, so its button is out of reach; a second
    // request while the viewer is open (as the button would make it) does nothing, silently.
    const int taps = Taps();
    EXPECT_FALSE(harness.Press("PayTable Button"));
    // Calling the handler directly goes past the refused press, so this checks that the handler
    // itself turns down a second viewer.
    hud().OnPayTableButtonClicked();
    RunFor(0.2);
    EXPECT_EQ(world.FindObjectsOfType<PayTablePopupScript>().size(), 1u);
    EXPECT_EQ(Taps(), taps);

    // One press and the state expected after it. The rows build on each other, moving from page 0
    // to 1, 2, 1 and back to 0, so their order matters.
    struct Step {
        const char* control;
        int page;
        bool next, previous;
    };
    const Step steps[] = {
        {"PayTable Next Button", 1, true, true},
        {"PayTable Next Button", 2, false, true},
        {"PayTable Previous Button", 1, true, true},
        {"PayTable Previous Button", 0, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.control) + " to page " + std::to_string(s.page));
        const int before = Taps();
        PressAndWait(s.control);
        EXPECT_EQ(Taps(), before + 1);
        EXPECT_EQ(viewer.counter, s.page);
        // Just one page may show: on page 1, pages 0 and 2 must both be inactive.
        for (int p = 0; p < 3; ++p) EXPECT_EQ(viewer.payTableInfo[static_cast<size_t>(p)]->activeSelf(), p == s.page);
        EXPECT_EQ(viewer.NextUiButtonGo->activeSelf(), s.next);
        EXPECT_EQ(viewer.PreviousUiButtonGo->activeSelf(), s.previous);
    }
}

TEST_F(PayTableViewerTest, NextOnTheLastPageAndPreviousOnTheFirstOnlyClick) {
    PressAndWait("PayTable Button");
    PayTablePopupScript& viewer = *PayTablePopupScript::instance;
    RunFor(1.0);
    const int taps = Taps();
    // The handlers are called directly because the matching button is hidden at each end. Previous
    // leaves the counter at 0, then three calls to next take it through 1 and 2 and leave it at 2.
    viewer.PreviousButtonClicked();
    EXPECT_EQ(viewer.counter, 0);
    EXPECT_FALSE(viewer.PreviousUiButtonGo->activeSelf());
    viewer.NextButtonClicked();
    viewer.NextButtonClicked();
    viewer.NextButtonClicked();
    EXPECT_EQ(viewer.counter, 2);
    EXPECT_TRUE(viewer.payTableInfo[2]->activeSelf());
    EXPECT_FALSE(viewer.NextUiButtonGo->activeSelf());
    // One previous and three next calls make four sounds, including the two calls that changed no
    // page.
    EXPECT_EQ(Taps(), taps + 4);
}

TEST_F(PayTableViewerTest, CloseSlidesItAwayAndANewViewerMayOpenAtOnce) {
    PressAndWait("PayTable Button");
    RunFor(1.0);
    // Both references are taken before closing, because the press empties instance and the leaving
    // viewer could no longer be reached through it.
    platform::Ref<GameObject> first = PayTablePopupScript::instance->gameObject();
    platform::Ref<GameObject> pages = PayTablePopupScript::instance->content;
    PressAndWait("PayTable Close Button");
    EXPECT_FALSE(PayTablePopupScript::instance);
    EXPECT_GT(pages->transform()->position().y, 0.0f);

    // The leaving viewer takes no presses: the button opens a new one at once.
    PressAndWait("PayTable Button");
    RunFor(0.1);
    EXPECT_TRUE(PayTablePopupScript::instance);
    EXPECT_NE(PayTablePopupScript::instance->gameObject(), first.get());
    RunFor(1.0);
    // The reference turns false once the old viewer is destroyed, which leaves the new one as the
    // only viewer in the world.
    EXPECT_FALSE(first);
    EXPECT_EQ(world.FindObjectsOfType<PayTablePopupScript>().size(), 1u);
}

}  // namespace
}  // namespace presentation_test
