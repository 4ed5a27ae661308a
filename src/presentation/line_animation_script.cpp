#include "presentation/line_animation_script.h"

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
    if (SlotManager::instance->currentSpinWinningAmount != 0) {
        GetRewardedLineScripts();
        CreateBoxesForLines();
        SlotManager::instance->showingWinningLines = true;
        StartCoroutine(DoOneCompleteAnimation(), "DoOneCompleteAnimation");
    } else {
        GUIManager::instance->ChangeLineInfoToTotalBet();
    }
}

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

void LineAnimationScript::CreateBoxesOnALine(LineItem& line) {
    auto& world = platform::World::Current();
    platform::GameObject* container = world.CreateGameObject("Line Boxes");
    container->SetTag("ItemInication");
    line.normalItemBoxContainer = container;
    const platform::Color tint = LineColors::instance->lineColors.at(static_cast<size_t>(line.lineNumberIndex));
    const int matched = line.NoOfItemMatched();
    for (int i = 0; i < matched && i < static_cast<int>(line.lineSlotItems.size()); ++i) {
        platform::Vector3 at = line.lineSlotItems[static_cast<size_t>(i)]->transform()->position();
        platform::GameObject* box = platform::Instantiate(highlightBoxPrefab, at, platform::Vector3::zero());
        if (!box) continue;
        if (auto* renderer = box->GetComponentInChildren<platform::SpriteRenderer>(true))
            renderer->material.SetColor("_TintColor", tint);
        box->transform()->SetParent(container->transform());
    }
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
            SetLocalZ(*line.lineGfx, 2.0f);
            line.ShowSlotItemAnimation();
            for (int i = 0; i < 4; ++i) {
                ShowBoxes(line);
                ShowALine(line);
                PlaySound(&SoundFxManager::singleLineIndicationSound);
                co_await platform::WaitForSeconds{blinkTime};
                HideBoxes(line);
                HideALine(line);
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
    for (const auto& line : rewardedLines)
        if (line && line->normalItemBoxContainer) platform::Destroy(line->normalItemBoxContainer.get());
}

}  // namespace game
