#pragma once
// RankUpPopup: the celebration of a new level. On its first frame, after the
// rank has moved on, it names the level reached and what it opens (a machine,
// new backgrounds and avatars), or else the level bonus that waits in the lobby.
#include <map>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class RankUpPopup : public platform::Component {
public:
    platform::Ref<platform::Text> levelText, unlockText;
    /// What each level opens, in the player's words ("Witch unlocked!").
    std::map<int, std::string> unlocks;

    void Start() override;
};

}  // namespace game
