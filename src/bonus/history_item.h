#pragma once
// HistoryItem: marks the card images of the card gamble's history strip.
#include "platform/scene/component.h"

namespace game {

class HistoryItem : public platform::Component {};

}  // namespace game
