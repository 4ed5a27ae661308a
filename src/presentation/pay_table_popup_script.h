#pragma once
// PayTablePopupScript: the pay-table viewer, three pages of the theme's pay
// art with next, previous and close controls. At most one is open. The
// blocker behind it takes every press from the moment it opens, while its
// content slides in; once closed, the machine takes presses again at once
// while the content slides away.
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
    /// What slides: the pages and their controls.
    platform::Ref<platform::GameObject> content;
    /// The dimming layer that takes the presses meant for the machine behind.
    platform::Ref<platform::GameObject> blocker;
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
