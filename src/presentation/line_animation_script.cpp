/*
 * Drives the on-screen showing of a settled spin. ShowLineAnimations first lets a line with enough
 * bonus symbols play them, then, for a nonzero win, collects the paying lines, lays highlight
 * boxes on their matched symbols and starts a routine that switches lines and boxes on and off.
 * rewardedLines is the state the steps share, and each line borrows a box container that
 * keptBoxes_ goes on holding. SlotManager's showingWinningLines stays true until the first full
 * cycle ends or a reset comes. StopAllAnimationAndEffect has to run between two wins, because the
 * routine walks rewardedLines by index and would otherwise run on beside a second one.
 */
#include "presentation/line_animation_script.h"

#include <algorithm>
#include <string>

#include "core/format_thousands.h"
#include "core/sound_fx_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite_renderer.h"
#include "presentation/gui_manager.h"
#include "slots/line_colors.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"

namespace game {

namespace {

void SetLocalZ(platform::GameObject& go, float z) {
    platform::Vector3 p = go.transform()->localPosition();
    p.z = z;
    go.transform()->SetLocalPosition(p);
}

void StopLineSound() {
    if (SoundFxManager::instance && SoundFxManager::instance->singleLineIndicationSound)
        SoundFxManager::instance->singleLineIndicationSound->Stop();
}

}  // namespace

void LineAnimationScript::Awake() { instance = this; }

void LineAnimationScript::Start() {
    bonusItemCount = 0;
    bonusPayLine = 0;
}

void LineAnimationScript::ShowLineAnimations() {
    if (GetNoOfBonusItemOnPayLine() >= 3)
        LineManager::instance->lineItemScripts.at(static_cast<size_t>(bonusPayLine))->ShowBonusItemAnimation();
    // The flag is raised before the routine starts, since the routine itself lowers it after one
    // cycle. A spin that won nothing just shows the total-bet summary.
    if (SlotManager::instance->currentSpinWinningAmount != 0) {
        GetRewardedLineScripts();
        CreateBoxesForLines();
        SlotManager::instance->showingWinningLines = true;
        StartCoroutine(DoOneCompleteAnimation(), "DoOneCompleteAnimation");
    } else {
        GUIManager::instance->ChangeLineInfoToTotalBet();
    }
}

// The first line with three or more bonus symbols is taken: with 3 on index 4 and 5 on index 9 it
// returns 3 and sets bonusPayLine to 4. When no line qualifies the stored count is returned
// unchanged, so it reads 0 only after Start or a reset has cleared it.
int LineAnimationScript::GetNoOfBonusItemOnPayLine() {
    const auto& lines = LineManager::instance->lineItemScripts;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]->bonusSlotItemCount >= 3) {
            bonusItemCount = lines[i]->bonusSlotItemCount;
            bonusPayLine = static_cast<int>(i);
            return bonusItemCount;
        }
    }
    return bonusItemCount;
}

void LineAnimationScript::GetRewardedLineScripts() {
    // Refilled in place: the set changes with every winning spin, its storage need not.
    rewardedLines.clear();
    for (const auto& line : LineManager::instance->lineItemScripts)
        if (line->totalWin > 0) rewardedLines.push_back(line);
}

void LineAnimationScript::CreateBoxesForLines() {
    for (const auto& line : rewardedLines) CreateBoxesOnALine(*line);
}

// Grows the store on demand, and a negative index shares slot 0. Growing may move the entries, so
// a returned reference must not be held across another call.
LineAnimationScript::KeptBoxes& LineAnimationScript::KeptFor(const LineItem& line) {
    const size_t index = static_cast<size_t>(std::max(line.lineNumberIndex, 0));
    if (index >= keptBoxes_.size()) keptBoxes_.resize(index + 1);
    return keptBoxes_[index];
}

// Both vectors grow together, so one index serves a box and its renderer. A box without a renderer
// still gets an empty entry, and a failed instantiation adds to neither.
void LineAnimationScript::AddBox(KeptBoxes& kept, const platform::Vector3& at) {
    platform::GameObject* box = platform::Instantiate(highlightBoxPrefab, at, platform::Vector3::zero());
    if (!box) return;
    kept.boxes.emplace_back(box);
    kept.renderers.emplace_back(box->GetComponentInChildren<platform::SpriteRenderer>(true));
}

void LineAnimationScript::CreateBoxesOnALine(LineItem& line) {
    KeptBoxes& kept = KeptFor(line);
    // A line's boxes are built once per scene; a box lost on its own takes the set with it.
    if (!kept.container || std::any_of(kept.boxes.begin(), kept.boxes.end(), [](const auto& b) { return !b; })) {
        if (kept.container) platform::Destroy(kept.container.get());
        platform::GameObject* container = platform::World::Current().CreateGameObject("Line Boxes");
        container->SetTag("ItemInication");
        kept = {container, {}, {}};
    }
    platform::GameObject* container = kept.container.get();
    line.normalItemBoxContainer = container;
    const platform::Color tint = LineColors::instance->lineColors.at(static_cast<size_t>(line.lineNumberIndex));
    const int matched = line.NoOfItemMatched();
    size_t used = 0;
    // Kept boxes are used up before new ones are made. With 2 kept and 4 matched symbols, the
    // first two are moved and the last two built; a later win of 3 on this line then hides the
    // fourth.
    for (int i = 0; i < matched && i < static_cast<int>(line.lineSlotItems.size()); ++i) {
        const platform::Vector3 at = line.lineSlotItems[static_cast<size_t>(i)]->transform()->position();
        const bool made = used == kept.boxes.size();
        if (made) {
            AddBox(kept, at);
            // The size has not grown, so no box was made: this symbol goes without one and used
            // stays in step with the vectors.
            if (used == kept.boxes.size()) continue;
        } else {
            kept.boxes[used]->transform()->SetPosition(at);
            kept.boxes[used]->SetActive(true);
        }
        if (platform::SpriteRenderer* renderer = kept.renderers[used].get()) renderer->material.SetColor("_TintColor", tint);
        if (made) kept.boxes[used]->transform()->SetParent(container->transform());
        ++used;
    }
    // Boxes of a longer win of this line wait hidden.
    for (size_t k = used; k < kept.boxes.size(); ++k) kept.boxes[k]->SetActive(false);
    // The boxes in use stay active themselves, so ShowBoxes and HideBoxes need to switch only this
    // container.
    container->SetActive(false);
}

platform::Routine LineAnimationScript::DoOneCompleteAnimation() {
    // The cycle repeats until the next reset stops this routine.
    while (true) {
        for (int i = 0; i < 3; ++i) {
            ShowAllLines();
            co_await platform::WaitForSeconds{blinkTime};
            HideAllLines();
            co_await platform::WaitForSeconds{blinkTime};
        }
        for (size_t n = 0; n < rewardedLines.size(); ++n) {
            LineItem& line = *rewardedLines[n];
            GUIManager::instance->ShowPerLineWinAmount("Line " + std::to_string(line.lineNumberIndex + 1) + " pays " +
                                                       FormatThousands(line.totalWin));
            for (int i = 0; i < 2; ++i) {
                ShowALine(line);
                co_await platform::WaitForSeconds{blinkTime};
                HideALine(line);
                co_await platform::WaitForSeconds{blinkTime};
            }
            // The line keeps this depth until ShowAllLines sets it back to 0 at the next joint
            // blink.
            SetLocalZ(*line.lineGfx, 2.0f);
            line.ShowSlotItemAnimation();
            for (int i = 0; i < 4; ++i) {
                ShowBoxes(line);
                ShowALine(line);
                PlaySound(&SoundFxManager::singleLineIndicationSound);
                co_await platform::WaitForSeconds{blinkTime};
                HideBoxes(line);
                HideALine(line);
                // Cuts the sound off with the flash, so each of the four flashes starts it afresh.
                StopLineSound();
                co_await platform::WaitForSeconds{blinkTime};
            }
            line.StopSlotitemAnimation();
        }
        // The win's panel waited for this first showing of the lines.
        SlotManager::instance->showingWinningLines = false;
    }
}

void LineAnimationScript::ShowAllLines() {
    GUIManager::instance->ChangeLineInfoToTotalBet();
    for (const auto& line : rewardedLines) {
        SetLocalZ(*line->lineGfx, 0.0f);
        line->lineGfx->SetActive(true);
    }
}

void LineAnimationScript::HideAllLines() {
    for (const auto& line : rewardedLines) line->lineGfx->SetActive(false);
}

void LineAnimationScript::ShowALine(LineItem& line) { line.lineGfx->SetActive(true); }
void LineAnimationScript::HideALine(LineItem& line) { line.lineGfx->SetActive(false); }
void LineAnimationScript::ShowBoxes(LineItem& line) { line.normalItemBoxContainer->SetActive(true); }
void LineAnimationScript::HideBoxes(LineItem& line) { line.normalItemBoxContainer->SetActive(false); }

// The routine is stopped before the boxes are taken off, because ShowBoxes and HideBoxes
// dereference the container that _DestroyAllBoxes sets to null. Clearing the bonus fields keeps
// this spin's count from being returned for the next.
void LineAnimationScript::StopAllAnimationAndEffect() {
    GUIManager::instance->ChangeLineInfoToTotalBet();
    StopAllCoroutines();
    // A stopped showing holds no panel back.
    if (SlotManager* slots = SlotManager::instance.get()) slots->showingWinningLines = false;
    _DestroyAllBoxes();
    bonusItemCount = 0;
    bonusPayLine = 0;
}

void LineAnimationScript::_DestroyAllBoxes() {
    for (const auto& line : rewardedLines) {
        // Lines that are gone or already have no container are skipped, so a repeated reset does
        // nothing here.
        if (!line || !line->normalItemBoxContainer) continue;
        line->normalItemBoxContainer->SetActive(false);
        line->normalItemBoxContainer = nullptr;
    }
}

}  // namespace game
