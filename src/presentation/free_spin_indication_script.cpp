/*
 * Publishes itself through a shared reference, slides to a fixed resting place, and leaves when
 * told to.
 */
#include "presentation/free_spin_indication_script.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace game {

void FreeSpinIndicationScript::Awake() { instance = this; }

void FreeSpinIndicationScript::Start() {
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(platform::Ease::easeOutExpo);
    const platform::Vector3 rest{-0.2f, 2, -2};
    transform()->SetPosition(rest);
    // The rest position is set first; the slide starts 3 units above it, at y = 5, and ends at y =
    // 2.
    tw.MoveFrom(gameObject(), rest + platform::Vector3{0, 3, 0}, 1.0f);
}

void FreeSpinIndicationScript::DestroyFreeSpinIndication() {
    // Zero duration makes this a jump, not a slide.
    platform::World::Current().tweens().MoveTo(gameObject(), transform()->position() + platform::Vector3{0, 3, 0}, 0);
    platform::Destroy(gameObject(), 4.0f);
}

}  // namespace game
