/*
 * Looks up the renderer before saving, because drawing without one shows nothing.
 */
#include "bonus/pixel.h"

#include "platform/scene/game_object.h"

namespace game {

void Pixel::InitPixel(PIXELSTYLE v) {
    sprite = GetComponent<platform::SpriteRenderer>();
    Save(v);
}

}  // namespace game
