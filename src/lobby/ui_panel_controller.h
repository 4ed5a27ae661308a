#pragma once
// UIPanelController: opens and closes one panel, which starts hidden.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class UIPanelController : public platform::Component {
public:
    platform::Ref<platform::GameObject> panel;

    UIPanelController();
    /// Hides the panel; without one, logs that it is not assigned.
    void Start() override;
    void OpenPanel();
    void ClosePanel();
};

}  // namespace game
