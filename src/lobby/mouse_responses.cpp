/*
 * Flips `isRed` on a pointer release and tints the sprite to match; a release over a button or
 * toggle is ignored, and without a sprite only the flag changes.
 */
#include "lobby/mouse_responses.h"

#include "lobby/pointer_target.h"
#include "platform/scene/game_object.h"
#include "platform/ui/sprite_renderer.h"

namespace game {

void MouseResponses::MouseUp() {
    if (IsPointerOverUiElement()) return;
    isRed = !isRed;
    if (auto* sprite = GetComponent<platform::SpriteRenderer>())
        sprite->material.SetColor("_Color", isRed ? platform::Color{1, 0, 0, 1} : platform::Color::white());
}

}  // namespace game
