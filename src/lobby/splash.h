#pragma once
// Splash: fills the loading bar over `loadTime` seconds, then opens the lobby.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

namespace game {

class Splash : public platform::Component {
public:
    platform::Ref<platform::Image> loadBar;
    float loadTime = 4;
    float timer = 0;

    void Update() override;

private:
    bool loading_ = false;
};

}  // namespace game
