#pragma once
// GameIconChanger: shows on the machine the icon chosen in the lobby
// ("SelectedIcon"); an index outside the icons shows none.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class GameIconChanger : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> gameplayIcons;

    void Start() override;
    void UpdateGameplayIcons(int index);
};

}  // namespace game
