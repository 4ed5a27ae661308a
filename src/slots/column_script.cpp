#include "slots/column_script.h"

#include "core/sound_fx_manager.h"
#include "platform/random/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "slots/reel_turn.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"

namespace game {
namespace {
// A symbol that scrolls below this height wraps to the top of the stack.
constexpr float kBottomEdge = -3.0f;
}  // namespace

ColumnScript::ColumnScript() { Expose("UpdateSlotItemList", [this] { UpdateSlotItemList(); }); }

void ColumnScript::Start() {
    slotItemList.clear();
    PopulateColumn();
    InvokeRepeating("UpdateSlotItemList", 2.0f, 2.0f);
}

void ColumnScript::PopulateColumn() {
    SlotManager& slots = *SlotManager::instance;
    const platform::Vector3 origin = transform()->position();
    for (int i = 0; i < noOfItemsInAColumn; ++i) {
        const platform::Vector3 at{origin.x, origin.y - slots.verticalGap * static_cast<float>(i), 0};
        platform::GameObject* go = platform::Instantiate(slots.slotItemPrefab, at, {}, transform());
        // An unset template builds nothing; the missing symbol is reported here.
        SlotItem& item = *platform::Ref<SlotItem>(go ? go->GetComponent<SlotItem>() : nullptr);
        item.indexInColumn = i;
        slotItemList.emplace_back(&item);
    }
    // The lucky row is drawn once for the life of the machine scene.
    rareItemChance = platform::World::Current().random().Range(0, static_cast<int>(slotItemList.size()));
}

void ColumnScript::UpdateSlotItemList() { slotItems = slotItemList; }

void ColumnScript::StartSpin() {
    isSpinning = true;
    shouldStopSpinning = false;
    std::vector<StackSymbol> stack;
    for (size_t i = 0; i < slotItemList.size(); ++i) {
        SlotItem& item = *slotItemList[i];
        item.luckyItem = static_cast<int>(i) == rareItemChance;
        if (item.luckyItem) item.luckChance = static_cast<float>(luckyItemPercent);
        item.spin = true;
        stack.push_back({item.animationIndex, item.luckyItem});
    }
    // The whole turn is drawn now: the reel only shows it, however fast.
    const float luckChance = static_cast<float>(luckyItemPercent);
    const int pictures = slotItemList.empty() ? 0 : static_cast<int>(slotItemList.front()->slotItemTextures.size());
    turn_ = DrawReelTurn(platform::World::Current().random(), std::move(stack), luckChance, pictures, wrapsPerSpin);
    wrapsDone_ = 0;
    WakeUpdate();
    if (turn_.empty()) Stop();
}

void ColumnScript::StopSpin() { shouldStopSpinning = true; }

void ColumnScript::FinishTurn() {
    shouldStopSpinning = true;
    while (isSpinning) MoveLastItem();
}

void ColumnScript::Update() {
    if (!isSpinning) {
        SleepUpdate();
        return;
    }
    if (shouldStopSpinning) {
        FinishTurn();
        return;
    }
    const float step = SlotManager::instance->ReelSpeed() * platform::Time::deltaTime();
    const platform::Vector3 down{0, step, 0};
    // The symbols hang from the reel. A reel that is a root, unscaled and
    // unturned (as every machine builds it) is a plain offset: the moves are
    // the same sums as the general ones below, without the walk each time.
    platform::Transform* reel = transform();
    const bool plain = !reel->parent() && reel->localScale() == platform::Vector3::one() &&
                       reel->localEulerAngles().z == 0;
    const platform::Vector3 offset = reel->localPosition();
    for (auto& item : slotItemList) {
        platform::Transform* t = item->transform();
        if (plain && t->parent() == reel)
            t->SetLocalPosition(((t->localPosition() + offset) - down) - offset);
        else
            t->SetPosition(t->position() - down);
    }
    // However long the frame, every symbol that passed the bottom edge wraps.
    while (isSpinning && !slotItemList.empty() && slotItemList.back()->transform()->position().y < kBottomEdge)
        MoveLastItem();
}

void ColumnScript::MoveLastItem() {
    const size_t n = slotItemList.size();
    if (n == 0 || wrapsDone_ >= turn_.size()) return;
    platform::Ref<SlotItem> last = slotItemList[n - 1];
    last->ShowSymbol(turn_[wrapsDone_++]);
    platform::Transform* first = slotItemList[0]->transform();
    last->transform()->SetPosition(first->position() + platform::Vector3{0, SlotManager::instance->verticalGap, 0});
    // Rotate the stack: the last symbol becomes the top one.
    for (size_t i = n - 1; i > 0; --i) slotItemList[i] = slotItemList[i - 1];
    slotItemList[0] = last;
    for (size_t i = 0; i < n; ++i) slotItemList[i]->indexInColumn = static_cast<int>(i);
    if (wrapsDone_ == turn_.size()) Stop();
}

void ColumnScript::Stop() {
    isSpinning = false;
    if (forcedRows_) {
        for (size_t row = 0; row < forcedRows_->size() && row < slotItemList.size(); ++row)
            slotItemList[row]->ShowSymbol((*forcedRows_)[row]);
        forcedRows_.reset();
    }
    // A quick stop eases the symbols in sooner; the rows are the same.
    const float settle = SlotManager::instance->Pace(shouldStopSpinning ? 0.3f : 1.0f);
    for (auto& item : slotItemList) item->Settle(settle);
    PlaySound(&SoundFxManager::columnSpinCompleteSound);
    if (columnIndex == 4) SlotManager::instance->OnSpinComplete();
}

}  // namespace game
