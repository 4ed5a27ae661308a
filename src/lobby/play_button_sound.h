#pragma once
// PlayButtonSound: plays its sound from a control.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/audio_source.h"

namespace game {

class PlayButtonSound : public platform::Component {
public:
    platform::Ref<platform::AudioSource> audioSource;

    void PlaySound();
};

}  // namespace game
