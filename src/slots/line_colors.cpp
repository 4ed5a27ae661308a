/*
 * Publishes the scene's payline colours, which LineManager::Start reads through `instance`.
 */
#include "slots/line_colors.h"

namespace game {

void LineColors::Awake() { instance = this; }

}  // namespace game
