#pragma once
// PanelManager: shows and hides one panel; without one, says so in the log.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class PanelManager : public platform::Component {
public:
    platform::Ref<platform::GameObject> panel;

    PanelManager();
    void ShowPanel();
    void HidePanel();

private:
    void Set(bool shown);
};

}  // namespace game
