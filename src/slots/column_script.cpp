/*
 * Scrolls one reel's stack of symbols and brings it to rest on symbols drawn when the spin began.
 * StartSpin fills turn_ and wakes Update, which moves the stack down each frame and wraps the last
 * symbol to the top when it passes the bottom edge. Each wrap consumes one entry of turn_, and the
 * last one calls Stop. FinishTurn runs the same wraps in a loop without scrolling, so speed
 * changes the motion but not the result. The scrolling works on cached plain pointers in symbols_,
 * which must keep the same order as slotItemList, and falls back to the handles when they cannot
 * be taken.
 */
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

// InvokeRepeating in Start finds the method by this name, so the two strings must match.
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
        // Rows run downward from the reel's own position: row 0 sits on it and row 3 three gaps
        // below.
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
    std::vector<StackSymbol>& stack = stack_;
    stack.clear();
    for (size_t i = 0; i < slotItemList.size(); ++i) {
        SlotItem& item = *slotItemList[i];
        // The lucky mark belongs to a row, not to an object, so it is set afresh each spin. With 4
        // symbols and 14 wraps the stack ends rotated by 14 mod 4 = 2, and the object from row 0
        // starts the next spin in row 2.
        item.luckyItem = static_cast<int>(i) == rareItemChance;
        if (item.luckyItem) item.luckChance = static_cast<float>(luckyItemPercent);
        item.spin = true;
        stack.push_back({item.animationIndex, item.luckyItem});
    }
    // The whole turn is drawn now: the reel only shows it, however fast.
    const float luckChance = static_cast<float>(luckyItemPercent);
    const int pictures = slotItemList.empty() ? 0 : static_cast<int>(slotItemList.front()->slotItemTextures.size());
    DrawReelTurn(platform::World::Current().random(), stack, luckChance, pictures, wrapsPerSpin, turn_);
    wrapsDone_ = 0;
    // Marks the cached pointers as stale, so the first Held() of this spin takes them again.
    heldReleases_ = ~uint64_t{0};
    WakeUpdate();
    // With no wraps to play, MoveLastItem would return before reaching Stop, and the loop in
    // FinishTurn would never end.
    if (turn_.empty()) Stop();
}

void ColumnScript::StopSpin() { shouldStopSpinning = true; }

void ColumnScript::FinishTurn() {
    // Set before the wraps run, because Stop reads it to choose the shorter settling time.
    shouldStopSpinning = true;
    while (isSpinning) MoveLastItem();
}

inline bool ColumnScript::Held() {
    return (heldReleases_ == platform::HandleTable::Releases() && heldSlots_ == SlotManager::instance &&
            symbols_.size() == slotItemList.size()) ||
           Retake();
}

bool ColumnScript::Retake() {
    symbols_.clear();
    // Stays at this value if a return below is taken, so the next Held() tries again instead of
    // trusting a partial list.
    heldReleases_ = ~uint64_t{0};
    slots_ = SlotManager::instance.get();
    heldSlots_ = SlotManager::instance;
    if (!slots_) return false;
    for (const auto& ref : slotItemList) {
        SlotItem* item = ref.get();
        if (!item) {
            // An empty list is also the sign by which MoveRest knows to read the handles.
            symbols_.clear();
            return false;
        }
        symbols_.push_back({item, item->transform()});
    }
    heldReleases_ = platform::HandleTable::Releases();
    return true;
}

void ColumnScript::Update() {
    if (!isSpinning) {
        // An idle reel costs no frame work; StartSpin wakes it.
        SleepUpdate();
        return;
    }
    if (shouldStopSpinning) {
        FinishTurn();
        return;
    }
    const platform::Transform* reel = transform();
    float bottom = 0;
    if (Held()) {
        const float step = slots_->ReelSpeed() * platform::Time::deltaTime();
        const bool plain = reel->PlainOffset();
        const size_t moved = plain ? MovePlain(reel, step, bottom) : 0;
        // MovePlain stops at the first symbol that is not a direct child of the reel, and MoveRest
        // goes on from that row, so no symbol moves twice in a frame.
        if (moved < symbols_.size()) bottom = MoveRest(moved, plain, step);
    } else {
        const float step = SlotManager::instance->ReelSpeed() * platform::Time::deltaTime();
        if (slotItemList.empty()) return;
        bottom = MoveRest(0, reel->PlainOffset(), step);
    }
    // However long the frame, every symbol that passed the bottom edge wraps.
    if (bottom < kBottomEdge) WrapPassed();
}

size_t ColumnScript::MovePlain(const platform::Transform* reel, float step, float& bottom) {
    // The general move is ((local + reel) - (0, step, 0)) - reel; taking away
    // a zero changes no number, so x and z skip it.
    const platform::Vector3 o = reel->localPosition();
    const Symbol* const first = symbols_.data();
    const Symbol* const end = first + symbols_.size();
    float y = 0;
    for (const Symbol* s = first; s != end; ++s) {
        platform::Transform* t = s->transform;
        if (t->parent() != reel) return static_cast<size_t>(s - first);
        const platform::Vector3 l = t->localPosition();
        // The order of these sums matters: floats round at every step, so shortening this to l.y -
        // step could give a slightly different height than MoveRest does.
        y = ((l.y + o.y) - step) - o.y;
        t->SetLocalPosition({(l.x + o.x) - o.x, y, (l.z + o.z) - o.z});
    }
    if (first != end) bottom = y + o.y;
    return symbols_.size();
}

float ColumnScript::MoveRest(size_t from, bool plain, float step) {
    const bool held = !symbols_.empty();
    platform::Transform* reel = transform();
    const platform::Vector3 offset = reel->localPosition();
    const platform::Vector3 down{0, step, 0};
    // An empty stack leaves this at 0, which is above the bottom edge, so nothing wraps.
    float bottom = 0;
    for (size_t i = from; i < slotItemList.size(); ++i) {
        platform::Transform* t = held ? symbols_[i].transform : slotItemList[i]->transform();
        if (plain && t->parent() == reel) {
            const platform::Vector3 p = ((t->localPosition() + offset) - down) - offset;
            t->SetLocalPosition(p);
            bottom = p.y + offset.y;
        } else {
            t->SetPosition(t->position() - down);
            bottom = t->position().y;
        }
    }
    return bottom;
}

void ColumnScript::WrapPassed() {
    // Update has already found the last symbol below the edge, so the first wrap needs no test.
    // With a gap of 1.5 and the last symbols at -6.2, -4.7, -3.2 and -1.7, three wrap in this
    // frame, unless the turn ends sooner.
    MoveLastItem();
    while (isSpinning && slotItemList.back()->transform()->position().y < kBottomEdge) MoveLastItem();
}

void ColumnScript::MoveLastItem() {
    const size_t n = slotItemList.size();
    if (n == 0 || wrapsDone_ >= turn_.size()) return;
    // Rotates the stack: the last symbol becomes the top one, one gap above it.
    if (Held()) {
        Symbol* symbols = symbols_.data();
        const Symbol last = symbols[n - 1];
        last.item->ShowSymbol(turn_[wrapsDone_++]);
        // Has to come before the shift below, while symbols[0] is still the old top symbol.
        last.transform->SetPosition(symbols[0].transform->position() + platform::Vector3{0, slots_->verticalGap, 0});
        const platform::Ref<SlotItem> lastRef = slotItemList[n - 1];
        // Runs from the end so that each entry is copied before it is overwritten. Shifting both
        // lists together keeps the cached pointers valid without a Retake at every wrap.
        for (size_t i = n - 1; i > 0; --i) {
            symbols[i] = symbols[i - 1];
            slotItemList[i] = slotItemList[i - 1];
            symbols[i].item->indexInColumn = static_cast<int>(i);
        }
        symbols[0] = last;
        slotItemList[0] = lastRef;
        last.item->indexInColumn = 0;
    } else {
        platform::Ref<SlotItem> last = slotItemList[n - 1];
        // The same rotation through the handles, for when the plain pointers could not be taken.
        last->ShowSymbol(turn_[wrapsDone_++]);
        platform::Transform* first = slotItemList[0]->transform();
        last->transform()->SetPosition(first->position() + platform::Vector3{0, SlotManager::instance->verticalGap, 0});
        for (size_t i = n - 1; i > 0; --i) slotItemList[i] = slotItemList[i - 1];
        slotItemList[0] = last;
        for (size_t i = 0; i < n; ++i) slotItemList[i]->indexInColumn = static_cast<int>(i);
    }
    if (wrapsDone_ == turn_.size()) Stop();
}

void ColumnScript::Stop() {
    isSpinning = false;
    // Forced symbols replace the drawn ones only here, after the turn has played out, and are
    // cleared so that the next spin shows its own draw.
    if (forcedRows_) {
        for (size_t row = 0; row < forcedRows_->size() && row < slotItemList.size(); ++row)
            slotItemList[row]->ShowSymbol((*forcedRows_)[row]);
        forcedRows_.reset();
    }
    // A quick stop eases the symbols in sooner; the rows are the same.
    const float settle = SlotManager::instance->Pace(shouldStopSpinning ? 0.3f : 1.0f);
    for (auto& item : slotItemList) item->Settle(settle);
    PlaySound(&SoundFxManager::columnSpinCompleteSound);
    // One reel reports for the whole machine, so the spin completes once. FinishSpinNow finishes
    // the reels in list order, which puts reel 4 after the others.
    if (columnIndex == 4) SlotManager::instance->OnSpinComplete();
}

}  // namespace game
