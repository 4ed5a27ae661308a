#pragma once
// ImageAnimator: a frame animation on the object's sprite. Each `delay` seconds
// the next picture of `frames` is shown; a one-shot animation stops on its last
// frame. Reaching `invokeAtFrame` can call operations by name on another
// component 0.1 s later (how an intro hands over to what follows it).
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class ImageAnimator : public platform::Component {
public:
    std::vector<std::string> frames;
    float delay = 0.1f;
    bool doOnce = false;
    bool invokeFunction = false;
    int invokeAtFrame = 0;
    platform::Ref<platform::Component> scriptToCall;
    std::vector<std::string> methodToInvoke;
    bool stop = true;
    int index = 0;
    float counter = 0;

    void Update() override;
};

}  // namespace game
