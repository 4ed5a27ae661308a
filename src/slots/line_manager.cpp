/*
 * Takes the lines in play through a spin and picks its presentation. SetLinesItems hands the lines
 * their symbols, TraceForCombinations scores them, and CheckForSpecialEffect weighs those scores
 * together with SlotManager's currentSpinWinningAmount, which must be final by then. ResetAllLines
 * clears the scores for the next evaluation. Each step asks for the line count afresh, so lowering
 * the selection before the reset leaves the dropped lines with their old scores.
 */
#include "slots/line_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/sound_fx_manager.h"
#include "platform/ui/sprite_renderer.h"
#include "slots/celebration_view.h"
#include "slots/column_manager.h"
#include "slots/column_script.h"
#include "slots/game_operations.h"
#include "slots/line_colors.h"
#include "slots/line_item.h"
#include "slots/pay_table.h"
#include "slots/rank.h"
#include "slots/slot_manager.h"
#include "slots/spin_view.h"

namespace game {

void LineManager::Awake() { instance = this; }

void LineManager::Start() {
    const auto& colors = LineColors::instance->lineColors;
    // Tints every line, not just those in play, so a later selection needs no colouring. at()
    // throws if a line with sprites has no colour at its position.
    for (size_t i = 0; i < lineItemScripts.size(); ++i) {
        platform::GameObject& gfx = *lineItemScripts[i]->lineGfx;
        for (platform::Transform* child : gfx.transform()->children())
            if (auto* sprite = child->gameObject()->GetComponent<platform::SpriteRenderer>())
                sprite->material.SetColor("_TintColor", colors.at(i));
    }
}

int LineManager::ActiveLineCount() const {
    const int selected = SlotManager::instance->noOfLinesSelected;
    // With 25 lines, a selection of 30 gives 25 and a negative one gives 0, so the loops can index
    // without further checks.
    return std::clamp(selected, 0, static_cast<int>(lineItemScripts.size()));
}

void LineManager::SetLinesItems() {
    const int n = ActiveLineCount();
    if (n == 0) return;
    const ColumnManager& columns = *ColumnManager::instance;
    LineItem::Reels reels;
    // Unwraps the refs once for all lines; at() throws when the machine has fewer than five
    // columns.
    for (size_t c = 0; c < reels.size(); ++c) reels[c] = &*columns.columnScripts.at(c);
    for (int i = 0; i < n; ++i) {
        LineItem& line = *lineItemScripts[static_cast<size_t>(i)];
        line.SetCurrentLineItems(reels);
        line.lineNumberIndex = i;
    }
}

void LineManager::TraceForCombinations() {
    const int n = ActiveLineCount();
    if (n == 0) return;
    PayTable& payTable = *PayTable::instance;
    const int32_t bet = SlotManager::instance->betPerLineAmount;
    for (int i = 0; i < n; ++i) lineItemScripts[static_cast<size_t>(i)]->TraceForCombinations(payTable, bet);
}

void LineManager::ResetAllLines() {
    const int n = ActiveLineCount();
    for (int i = 0; i < n; ++i) lineItemScripts[static_cast<size_t>(i)]->Reset();
}

void LineManager::ShowEabledLine(bool enable) {
    const int n = ActiveLineCount();
    for (int i = 0; i < n; ++i) lineItemScripts[static_cast<size_t>(i)]->lineGfx->SetActive(enable);
}

void LineManager::SetControlEnable() { SlotManager::instance->hud->OnSpinComplete(); }

void LineManager::AddRankPoints(float points) { SlotManager::instance->SceneRank().AddRankPoints(points); }

void LineManager::CheckForSpecialEffect() {
    CelebrationView& effects = *SlotManager::instance->effects;
    // The order matters because the tests also act: they add rank points or set the held bonus
    // flag, even when they answer false. The first true answer ends the chain, so later tests add
    // nothing.
    if (CheckForBonusWin()) {
        effects.ShowBonusPopupEffect();
    } else if (CheckForJackPot()) {
        effects.ShowJeckPotEffect();
    } else if (CheckForSuperBigWin()) {
        effects.ShowSuperBigWinEffect();
    } else if (CheckForBigWin()) {
        effects.ShowBigWinEffect();
    } else if (CheckForSpacialWin()) {
        effects.ShowSpacialWinEffect();
    } else if (SlotManager::instance->currentSpinWinningAmount >= 1) {
        _CheckForWin_NX();
    }
}

bool LineManager::CheckForBonusWin() {
    const int n = ActiveLineCount();
    bool hit = false;
    for (int i = 0; i < n && !hit; ++i) hit = lineItemScripts[static_cast<size_t>(i)]->bonusSlotItemCount >= 3;
    if (!hit) return false;
    if (GameOperations::instance->isFreeSpinEnable) {
        // Held: the bonus round is offered when the free spins end.
        SlotManager::instance->bonusinFreeSpin = true;
        return false;
    }
    // Added once, however many lines hit.
    AddRankPoints(500);
    return true;
}

// Makes two separate awards of `points`: one if any line in play has a multiplier within the band,
// however many do, and one if the total win passes. Only the total decides the answer, so a line
// of 260 in a small win earns the jackpot class's points and the chain still moves on.
bool LineManager::CheckForWinClass(int minMultiplier, int maxMultiplier, int factor, int floor, float points) {
    const int n = ActiveLineCount();
    for (int i = 0; i < n; ++i) {
        const int m = lineItemScripts[static_cast<size_t>(i)]->winingMultiplyer;
        if (m >= minMultiplier && m <= maxMultiplier) {
            AddRankPoints(points);
            break;
        }
    }
    const SlotManager& slots = *SlotManager::instance;
    // The factor is applied in 64 bits so that a large bet cannot overflow the test.
    const int64_t win = slots.currentSpinWinningAmount;
    // Both limits must be met, and only the first admits equality. For the jackpot class, a total
    // bet of 1000 needs 20001 coins because the floor outweighs 10 x 1000; a bet of 3000 needs
    // 30000.
    const bool answer = win >= static_cast<int64_t>(factor) * slots.totalBetAmount && win > floor;
    if (answer) AddRankPoints(points);
    return answer;
}

bool LineManager::CheckForJackPot() {
    // The three bands do not overlap, so one line's multiplier can earn line points in only one
    // class.
    return CheckForWinClass(250, std::numeric_limits<int>::max(), 10, 20000, 200);
}

bool LineManager::CheckForSuperBigWin() { return CheckForWinClass(150, 249, 8, 15000, 500); }

bool LineManager::CheckForBigWin() { return CheckForWinClass(50, 149, 6, 10000, 250); }

bool LineManager::CheckForSpacialWin() {
    const int n = ActiveLineCount();
    // Five leading wilds do not count here: a wild line has count 0.
    for (int i = 0; i < n; ++i)
        if (lineItemScripts[static_cast<size_t>(i)]->count == 5) return true;
    return false;
}

void LineManager::_CheckForWin_NX() {
    const SlotManager& slots = *SlotManager::instance;
    const int64_t win = slots.currentSpinWinningAmount;
    const int64_t bet = slots.totalBetAmount;
    CelebrationView& effects = *slots.effects;
    // Tested from the highest step down so that the best match wins: a win of 350 on a bet of 100
    // fails 5x and 4x and shows 3x. Below twice the bet there is only the sound, with no rank
    // points.
    if (win >= 5 * bet) {
        effects.Show_5X_Win();
        AddRankPoints(250);
    } else if (win >= 4 * bet) {
        effects.Show_4X_Win();
        AddRankPoints(250);
    } else if (win >= 3 * bet) {
        effects.Show_3X_Win();
        AddRankPoints(200);
    } else if (win >= 2 * bet) {
        effects.Show_2X_Win();
        AddRankPoints(100);
    } else {
        PlaySound(&SoundFxManager::WinSound);
    }
}

}  // namespace game
