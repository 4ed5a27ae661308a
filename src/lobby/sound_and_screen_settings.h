#pragma once
// SoundAndScreenSettings: the settings' music and effects volume sliders and
// the full screen switch. The sliders show and set the saved volumes (a drag
// is heard at once); while the mute key holds everything silent their fills
// are greyed. The switch follows the window, so F11 and the switch agree.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace game {

class SoundAndScreenSettings : public platform::Component {
public:
    platform::Ref<platform::Slider> musicVolume, effectsVolume;
    platform::Ref<platform::Toggle> fullScreen;

    void Start() override;
    /// Shows the saved volumes (a reset or another scene may have changed them).
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace game
