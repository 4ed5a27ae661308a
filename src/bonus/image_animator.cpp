/*
 * Advances a sprite's picture by accumulated frame time, at most one frame per update.
 */
#include "bonus/image_animator.h"

#include "platform/scene/game_object.h"
#include "platform/time/frame_time.h"
#include "platform/ui/sprite_renderer.h"

namespace game {

void ImageAnimator::Update() {
    const int count = static_cast<int>(frames.size());
    if (doOnce && index == count - 1) stop = true;
    if (stop || count == 0) return;
    counter += platform::Time::deltaTime();
    if (counter <= delay) return;
    ++index;
    counter = 0;
    // Tested between the increment and the wrap, so an index counted up from 0 is 1 to count here:
    // frame 0 does not match, while count matches as a loop wraps.
    if (invokeFunction && index == invokeAtFrame && scriptToCall)
        for (const std::string& method : methodToInvoke) scriptToCall->Invoke(method, 0.1f);
    if (index == count) index = 0;
    if (auto* sprite = GetComponent<platform::SpriteRenderer>())
        sprite->material.mainTexture = frames[static_cast<size_t>(index)];
}

}  // namespace game
