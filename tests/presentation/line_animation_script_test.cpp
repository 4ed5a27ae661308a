/*
 * Checks how winning lines are presented after a spin: the order and timing of the cycle, the
 * boxes around matched symbols, the information text and the sounds. The fixture writes finished
 * results straight into line items, so nothing here depends on how wins are worked out. A test
 * then sets the winning amount, calls ShowLineAnimations and lets frames run, mostly using changes
 * of the information line as its clock. Stopping the cycle and winning again on the same line are
 * covered too, because boxes from an earlier win must not show up in a later one.
 */
#include "presentation/line_animation_script.h"

#include <gtest/gtest.h>

#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "presentation/gui_manager.h"
#include "presentation/slot_item_effects.h"
#include "slots/line_colors.h"
#include "slots/line_item.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/machine_fixture.h"

namespace presentation_test {
namespace {

// The summary for the selection these tests start with: 25 lines at a bet of 4.
constexpr const char* kSummary = "Playing 25 Lines ( Total Bet = 100 )";

using platform::GameObject;

class LineAnimationTest : public testing_support::MachineTest {
protected:
    /// The middle row of the reels, left to right.
    std::vector<game::SlotItem*> symbols;

    void SetUp() override {
        BuildMachine();
        for (int c = 0; c < 5; ++c) symbols.push_back(columns().GetSlotItemAt(c, 1).get());
    }

    /// Gives a line the fixture's symbols (showing `indices`) and a result.
    game::LineItem& Line(int index, const std::array<int, 5>& indices, int count, int wilds, int win) {
        // Lines prepared in the same test share these five symbols, so the last call decides what
        // they show. That does no harm, as the result is taken from the arguments and not read off
        // the symbols.
        game::LineItem& line = this->line(index);
        for (size_t i = 0; i < 5; ++i) {
            symbols[i]->ShowSymbol(indices[i]);
            line.lineSlotItems[i] = symbols[i];
        }
        line.lineNumberIndex = index;
        line.count = count;
        line.WildInSequanceCount = wilds;
        line.totalWin = win;
        line.animationSelection = 0;
        return line;
    }

    /// Runs until the information line changes, returning the time it took.
    double UntilInfoChanges(double limit) {
        const std::string before = hud().perLineWinText->text;
        // Counts frames at 60 to the second: a limit of 2 allows 120 frames, and a change on frame
        // 72 returns 1.2. If the text stays the same throughout, the result is -1, which the
        // timing checks of the callers then reject.
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            Frames(1);
            if (hud().perLineWinText->text != before) return frame / 60.0;
        }
        return -1;
    }
};

TEST_F(LineAnimationTest, TwoWinningLinesArePresentedInOrderInAnEndlessCycle) {
    game::LineItem& third = Line(2, {3, 3, 3, 5, 6}, 3, 0, 40);
    game::LineItem& seventh = Line(6, {9, 9, 4, 5, 6}, 0, 2, 10);
    // The sum of both lines, 40 and 10.
    slots().currentSpinWinningAmount = 50;
    animation().ShowLineAnimations();

    ASSERT_EQ(animation().rewardedLines.size(), 2u);
    // Boxes: hidden containers tagged for the scene, one box per matched symbol
    // (the wild-only line gets its leading wilds), tinted in the line's colour.
    for (auto [line, boxes] : {std::pair{&third, 3}, std::pair{&seventh, 2}}) {
        GameObject& container = *line->normalItemBoxContainer;
        EXPECT_TRUE(container.CompareTag("ItemInication"));
        EXPECT_FALSE(container.activeSelf());
        ASSERT_EQ(container.transform()->childCount(), boxes);
        // The container is still hidden at this point, so the search has to take in inactive
        // objects.
        auto* box = container.transform()->GetChild(0)->gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->material.GetColor("_TintColor"),
                  game::LineColors::instance->lineColors[static_cast<size_t>(line->lineNumberIndex)]);
        EXPECT_EQ(container.transform()->GetChild(0)->position(), symbols[0]->transform()->position());
    }
    EXPECT_EQ(hud().perLineWinText->text, kSummary);

    // All winning lines blink three times (1.2 s), then each line takes 2.4 s.
    const double toThird = UntilInfoChanges(2);
    EXPECT_EQ(hud().perLineWinText->text, "Line 3 pays 40");
    EXPECT_NEAR(toThird, 1.2, 0.1);
    RunFor(1.0);
    EXPECT_TRUE(third.lineGfx->activeSelf() || third.normalItemBoxContainer->activeSelf() ||
                symbols[0]->GetComponent<game::SlotItemEffects>()->isHighlighting);
    // The line's graphic sits at z = 2 during its turn and must be back at 0 when the cycle
    // restarts.
    EXPECT_FLOAT_EQ(third.lineGfx->transform()->localPosition().z, 2.0f);
    EXPECT_TRUE(symbols[2]->GetComponent<game::SlotItemEffects>()->isHighlighting);
    // The run is three symbols long, so the highlight stops after index 2.
    EXPECT_FALSE(symbols[3]->GetComponent<game::SlotItemEffects>()->isHighlighting);

    const double toSeventh = UntilInfoChanges(3);
    EXPECT_EQ(hud().perLineWinText->text, "Line 7 pays 10");
    // One second of this line's turn had already passed before the measurement began, so it is
    // added back.
    EXPECT_NEAR(1.0 + toSeventh, 2.4, 0.15);
    EXPECT_EQ(Played(&game::SoundFxManager::singleLineIndicationSound), 4);

    const double toRestart = UntilInfoChanges(3);
    EXPECT_EQ(hud().perLineWinText->text, kSummary);
    EXPECT_NEAR(toRestart, 2.4, 0.15);
    EXPECT_EQ(Played(&game::SoundFxManager::singleLineIndicationSound), 8);
    EXPECT_FLOAT_EQ(third.lineGfx->transform()->localPosition().z, 0.0f);

    UntilInfoChanges(2);
    EXPECT_EQ(hud().perLineWinText->text, "Line 3 pays 40");
    // The log holds each text once per change, which proves the order and also that no other text
    // flashed up in between.
    EXPECT_EQ(infoLog, (std::vector<std::string>{kSummary, "Line 3 pays 40", "Line 7 pays 10", kSummary,
                                                 "Line 3 pays 40"}));
}

TEST_F(LineAnimationTest, AnyLineOrBetButtonEndsTheCycleAtOnce) {
    for (const char* control : {"BetPlus Button", "LineMinus Button"}) {
        SCOPED_TRACE(control);
        game::LineItem& line = Line(2, {3, 3, 3, 5, 6}, 3, 0, 40);
        slots().currentSpinWinningAmount = 40;
        animation().ShowLineAnimations();
        UntilInfoChanges(2);
        ASSERT_EQ(hud().perLineWinText->text, "Line 3 pays 40");
        PressAndWait(control);
        EXPECT_FALSE(line.normalItemBoxContainer);
        EXPECT_EQ(animation().bonusItemCount, 0);
        const std::string summary = hud().perLineWinText->text;
        EXPECT_EQ(summary.rfind("Playing ", 0), 0u);
        // Longer than the 2.4 s turn of a line, so a cycle that was still running would have
        // changed the text.
        RunFor(4);
        EXPECT_EQ(hud().perLineWinText->text, summary);
        // The press changed the selection; 25 lines at step 3 (a bet of 4) restore the start for
        // the next control.
        slots().noOfLinesSelected = 25;
        SelectBetStep(3);
    }
}

TEST_F(LineAnimationTest, ALineThatWinsAgainShowsItsBoxesOnlyAroundItsNewRun) {
    // A five-symbol win, stopped while its boxes flash.
    game::LineItem& third = Line(2, {3, 3, 3, 3, 3}, 5, 0, 40);
    slots().currentSpinWinningAmount = 40;
    animation().ShowLineAnimations();
    // Keeps its own reference to the container, because the line drops its reference when the
    // animation stops.
    platform::Ref<GameObject> first = third.normalItemBoxContainer;
    // The shared blink of 1.2 s and one turn of 2.4 s make 3.6 s, so a limit of 4 covers the whole
    // first turn.
    ASSERT_TRUE(RunUntil([&] { return first->activeSelf(); }, 4));
    animation().StopAllAnimationAndEffect();
    EXPECT_FALSE(third.normalItemBoxContainer);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeInHierarchy());

    // The same line wins again with three symbols of the top row.
    Line(2, {3, 3, 3, 5, 6}, 3, 0, 40);
    // Moves the line to the top row, so boxes left at the old middle-row places would fail the
    // position check.
    for (int c = 0; c < 5; ++c) third.lineSlotItems[static_cast<size_t>(c)] = columns().GetSlotItemAt(c, 0);
    animation().ShowLineAnimations();
    GameObject& container = *third.normalItemBoxContainer;
    EXPECT_FALSE(container.activeSelf());
    ASSERT_TRUE(RunUntil([&] { return container.activeSelf(); }, 4));
    int shown = 0;
    for (int i = 0; i < container.transform()->childCount(); ++i) {
        GameObject& box = *container.transform()->GetChild(i)->gameObject();
        // Only visible boxes count: the container may hold more children than the new run needs,
        // as long as the extra ones stay hidden.
        if (!box.activeInHierarchy()) continue;
        ++shown;
        EXPECT_EQ(box.transform()->position(), third.lineSlotItems[static_cast<size_t>(i)]->transform()->position()) << i;
        EXPECT_EQ(box.GetComponentInChildren<platform::SpriteRenderer>()->material.GetColor("_TintColor"),
                  game::LineColors::instance->lineColors[2]);
    }
    EXPECT_EQ(shown, 3);
}

TEST_F(LineAnimationTest, ALosingSpinWithThreeBonusSymbolsAnimatesThemOnly) {
    game::LineItem& line = Line(4, {11, 2, 11, 3, 11}, 1, 0, 0);
    line.bonusSlotItemCount = 3;
    slots().currentSpinWinningAmount = 0;
    animation().ShowLineAnimations();

    EXPECT_EQ(animation().bonusItemCount, 3);
    EXPECT_EQ(animation().bonusPayLine, 4);
    // The bonus symbols stand at 0, 2 and 4, so exactly the even positions must be highlighted.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(symbols[i]->GetComponent<game::SlotItemEffects>()->isHighlighting, i % 2 == 0) << i;
    EXPECT_EQ(hud().perLineWinText->text, kSummary);
    EXPECT_TRUE(animation().rewardedLines.empty());
    // Well past the 1.2 s after which a winning line would have put its text up.
    RunFor(3);
    EXPECT_EQ(infoLog.back(), kSummary);
    EXPECT_EQ(Played(&game::SoundFxManager::singleLineIndicationSound), 0);
}

}  // namespace
}  // namespace presentation_test
