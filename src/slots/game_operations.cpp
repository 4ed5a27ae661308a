#include "slots/game_operations.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "slots/celebration_view.h"
#include "slots/column_manager.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "slots/spin_view.h"
#include "slots/win_line_view.h"

namespace game {
namespace {
constexpr int kWindowRows = 3;
constexpr int kReels = 5;
// Fewer scatters than this start no free spins.
constexpr int kScattersForFreeSpins = 4;
// How often a waiting free-spin series looks whether the panel has closed.
constexpr float kPanelWaitSeconds = 0.5f;
// A wait of the settlement as the spin's pace runs it (shorter with turbo).
float Paced(float seconds) { return SlotManager::instance->Pace(seconds); }
}  // namespace

GameOperations::GameOperations() {
    Expose("EnableAutoSpin", [this] { EnableAutoSpin(); });
    Expose("GenerateFreeSpinPopUp", [this] { GenerateFreeSpinPopUp(); });
    Expose("_GetNoOfAutoSpin", [this] { _GetNoOfAutoSpin(); });
    Expose("_StartAutoSpin", [this] { _StartAutoSpin(); });
    Expose("SetControlEnable", [this] { SetControlEnable(); });
}

void GameOperations::Start() { instance = this; }

void GameOperations::TraceForScatterItem() {
    if (isFreeSpinEnable) {
        // Continue the series. No scan during free spins: they cannot retrigger.
        const SlotManager& slots = *SlotManager::instance;
        if (slots.GetPopUpObject())
            Invoke("EnableAutoSpin", Paced(5.0f));
        else if (slots.currentSpinWinningAmount != 0)
            Invoke("EnableAutoSpin", Paced(2.0f));
        else
            EnableAutoSpin();
        return;
    }
    TraceForScatter();
    if (ScatterSlotItemCount >= kScattersForFreeSpins) Invoke("GenerateFreeSpinPopUp", Paced(1.0f));
}

void GameOperations::TraceForScatter() {
    const ColumnManager& columns = *ColumnManager::instance;
    ScatterSlotItemCount = 0;
    for (int row = 0; row < kWindowRows; ++row) {
        for (int reel = 0; reel < kReels; ++reel) {
            SlotItem* cell = &*columns.GetSlotItemAt(reel, row);
            slotItem = cell;
            if (cell->itemType == SlotItemType::Scatter) scatterItems[static_cast<size_t>(ScatterSlotItemCount++)] = cell;
        }
    }
    if (ScatterSlotItemCount >= 3) {
        platform::GameObject* marks = platform::World::Current().CreateGameObject("Scatter Indication");
        marks->SetTag("ItemInication");
        sequareIndication = marks;
        for (int i = 0; i < ScatterSlotItemCount; ++i)
            SetItemIndication(scatterItems[static_cast<size_t>(i)]->transform()->position());
    }
    // Exactly three scatters are marked but start no series; the controls come
    // back as after a spin with fewer scatters, so the player can go on.
    if (ScatterSlotItemCount < kScattersForFreeSpins) ScheduleControlEnable(3.0f, 2.0f);
}

void GameOperations::ScheduleControlEnable(float popupDelay, float winDelay) {
    const SlotManager& slots = *SlotManager::instance;
    if (slots.GetPopUpObject())
        Invoke("SetControlEnable", Paced(popupDelay));
    else if (slots.currentSpinWinningAmount >= 1)
        Invoke("SetControlEnable", Paced(winDelay));
    else
        SetControlEnable();
}

void GameOperations::SetItemIndication(const platform::Vector3& pos) {
    platform::Ref<platform::GameObject> box =
        platform::Instantiate(SlotManager::instance->lineAnimation->HighlightBox(), pos, {});
    getIndiaction = box;
    box->transform()->SetParent(sequareIndication->transform());
}

void GameOperations::GenerateFreeSpinPopUp() {
    // A bonus round armed by the same spin takes precedence.
    if (LineManager::instance->isBonusRoundEnable) return;
    StartCoroutine(SquareGfxBlinkingForScatter(), "SquareGfxBlinkingForScatter");
    isFreeSpinEnable = true;
    const SlotManager& slots = *SlotManager::instance;
    if (slots.GetPopUpObject())
        Invoke("_GetNoOfAutoSpin", Paced(4.0f));
    else if (slots.currentSpinWinningAmount != 0)
        Invoke("_GetNoOfAutoSpin", Paced(2.0f));
    else
        _GetNoOfAutoSpin();
}

void GameOperations::_GetNoOfAutoSpin() {
    StartCoroutine(SquareGfxBlinkingForScatter(), "SquareGfxBlinkingForScatter");
    LineManager::instance->ShowEabledLine(false);
    Invoke("_StartAutoSpin", Paced(3.0f));
    SlotManager::instance->effects->FreeSpinPopUpEffect();
}

void GameOperations::_StartAutoSpin() {
    DestroyIndication();
    StartAutoSpin();
}

void GameOperations::StartAutoSpin() {
    if (ScatterSlotItemCount >= 3) {
        const PayRows& table = PayTable::instance->autoSpinActive;
        const size_t row = ScatterSlotItemCount >= 5 ? 0 : (ScatterSlotItemCount == 4 ? 1 : 2);
        // A negative entry would never count down to zero: it grants nothing.
        noOfFreeSpin = row < table.size() ? std::max(0, PayTable::RowValue(table[row])) : 0;
    }
    ScatterSlotItemCount = 0;
    Invoke("EnableAutoSpin", Paced(2.0f));
    platform::Ref<platform::GameObject> display = platform::Instantiate(freeSpinIndicationPrefeb, {0, 0, 0}, {});
    freeSpinIndicationClone = display;
    platform::Ref<platform::Transform> text = display->transform()->Find("No Of Spin");
    noOfSpinRemainingText = text->gameObject()->GetComponent<platform::TextMesh>();
    noOfSpinRemainingText->text = std::to_string(noOfFreeSpin);
}

void GameOperations::EnableAutoSpin() {
    // The last free spin is not settled yet, or a win panel holds its win: the
    // series waits until the player has collected it, so that the next win
    // does not replace it.
    if (const SlotManager& slots = *SlotManager::instance; slots.IsSettling() || slots.IsPanelOpen()) {
        Invoke("EnableAutoSpin", kPanelWaitSeconds);
        return;
    }
    OnAutoSpinComplete();
    if (noOfFreeSpin != 0) {
        LineManager::instance->ShowEabledLine(false);
        SlotManager::instance->SpinButtonClicked();
        --noOfFreeSpin;
        noOfSpinRemainingText->text = std::to_string(noOfFreeSpin);
        return;
    }
    isFreeSpinEnable = false;
    GetBonusRoundinSpin();
    CancelInvoke("EnableAutoSpin");
}

void GameOperations::OnAutoSpinComplete() {
    if (noOfFreeSpin == 1 && freeSpinIndicationClone)
        SlotManager::instance->effects->DestroyFreeSpinIndication();
}

void GameOperations::GetBonusRoundinSpin() {
    SlotManager& slots = *SlotManager::instance;
    if (slots.bonusinFreeSpin && !LineManager::instance->isBonusRoundEnable) {
        slots.bonusinFreeSpin = false;
        // The popup hands over to the bonus scene; where none takes over, it
        // gives the controls back itself.
        slots.effects->ShowBonusPopupEffect();
        return;
    }
    slots.hud->OnSpinComplete();
}

platform::Routine GameOperations::SquareGfxBlinkingForScatter() {
    PlayScatterItemAnimation();
    for (int i = 0; i < 5; ++i) {
        sequareIndication->SetActive(true);
        co_await platform::WaitForSeconds{0.1f};
        sequareIndication->SetActive(false);
        co_await platform::WaitForSeconds{0.1f};
    }
}

void GameOperations::PlayScatterItemAnimation() {
    // The scatter symbols carry no animation of their own: the blinking marks
    // around them are the whole effect.
}

void GameOperations::DestroyIndication() {
    if (sequareIndication) platform::Destroy(sequareIndication.get());
    sequareIndication.reset();
}

void GameOperations::SetControlEnable() { SlotManager::instance->hud->OnSpinComplete(); }

void GameOperations::StartBonusRound() {
    platform::Log::Info("BONUS!!");
    if (bonusRoundPrefeb) platform::Instantiate(bonusRoundPrefeb, {0, 0, 0}, {});
}

}  // namespace game
