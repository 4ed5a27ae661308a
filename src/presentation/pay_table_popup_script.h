#pragma once
// PayTablePopupScript: the pay-table viewer, three pages of the theme's pay
// art with next, previous and close controls. At most one is open.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class PayTablePopupScript : public platform::Component {
public:
    static inline thread_local platform::Ref<PayTablePopupScript> instance;

    std::vector<platform::Ref<platform::GameObject>> payTableInfo;
    platform::Ref<platform::GameObject> NextUiButtonGo;
    platform::Ref<platform::GameObject> PreviousUiButtonGo;
    int counter = 0;

    PayTablePopupScript();

    void Awake() override;
    void Start() override;
    void NextButtonClicked();
    void PreviousButtonClicked();
    void CloseButtonClicked();

private:
    bool closing_ = false;
};

}  // namespace game
