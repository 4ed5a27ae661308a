/*
 * Drawn symbols and symbols given by index both end in ShowSymbol, which sets index and kind and
 * picks the picture; Settle handles the move to rest.
 */
#include "slots/slot_item.h"

#include "platform/random/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "slots/column_script.h"
#include "slots/slot_manager.h"
#include "slots/symbol_draw.h"

namespace game {

void SlotItem::Start() {
    myTransform = transform();
    if (platform::Transform* parent = transform()->parent())
        myColumnScript = parent->gameObject()->GetComponent<ColumnScript>();
    renderer_ = GetComponent<platform::SpriteRenderer>();
    // Comes after the renderer_ lookup because ShowSymbol writes the picture through it.
    SetNewAnim();
}

void SlotItem::Settle(float seconds) {
    auto& tweens = platform::World::Current().tweens();
    // The elastic default stays in force for later tweens that name no easing.
    tweens.SetDefaultEase(platform::Ease::elastic);
    const float gap = SlotManager::instance->verticalGap;
    platform::Vector3 p = transform()->position();
    // With a gap of 1.5, rows 0, 1 and 2 rest at y 1.7, 0.2 and -1.3.
    p.y = gap + 0.2f - gap * static_cast<float>(indexInColumn);
    tweens.MoveTo(gameObject(), p, seconds);
    // Cleared as the tween starts, not when it ends.
    spin = false;
}

void SlotItem::SetNewAnim() {
    auto& random = platform::World::Current().random();
    ShowSymbol(DrawSymbol(random, luckyItem, luckChance, animationIndex, static_cast<int>(slotItemTextures.size())));
}

void SlotItem::ShowSymbol(int index) {
    animationIndex = index;
    itemType = SlotItemTypeOf(index);
    // Index 11 with 11 pictures still becomes a bonus but keeps the old picture.
    if (index >= 0 && index < static_cast<int>(slotItemTextures.size()))
        renderer_->material.mainTexture = slotItemTextures[static_cast<size_t>(index)];
}

}  // namespace game
