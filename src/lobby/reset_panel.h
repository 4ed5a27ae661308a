#pragma once
// ResetPanel: shows and hides the "delete all progress?" confirmation; its
// yes is the lobby's ResetButtonClicked.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class ResetPanel : public platform::Component {
public:
    platform::Ref<platform::GameObject> ResetPannelGO;

    ResetPanel();
    void ShowReset();
    void NO();
};

}  // namespace game
