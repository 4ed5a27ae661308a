#pragma once
// FirstSceneLoader: marks the object of the first scene the game opens; it has
// no behaviour of its own.
#include "platform/scene/component.h"

namespace game {

class FirstSceneLoader : public platform::Component {};

}  // namespace game
