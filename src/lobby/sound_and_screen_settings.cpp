/*
 * Ties the sliders and the full screen switch to the sound and screen settings. User changes go
 * out through the listeners added in Start, while OnEnable and LateUpdate pull the current values
 * in without notifying, so a refresh never writes the settings back.
 */
#include "lobby/sound_and_screen_settings.h"

#include "core/screen_settings.h"
#include "core/sound_settings.h"
#include "platform/scene/world.h"

namespace game {
namespace {
constexpr platform::Color kHeard = platform::Color::white();
constexpr platform::Color kSilenced{0.45f, 0.45f, 0.5f, 1};
}  // namespace

void SoundAndScreenSettings::Start() {
    musicVolume->AddListener([](float v) { SoundSettings::SetVolume(platform::AudioBus::Music, v); });
    effectsVolume->AddListener([](float v) { SoundSettings::SetVolume(platform::AudioBus::Effects, v); });
    fullScreen->AddListener([](bool on) { ScreenSettings::SetFullScreen(on); });
    OnEnable();
}

void SoundAndScreenSettings::OnEnable() {
    const platform::AudioMix& mix = platform::World::Current().audioMix();
    if (musicVolume) musicVolume->SetValueWithoutNotify(mix.volume(platform::AudioBus::Music));
    if (effectsVolume) effectsVolume->SetValueWithoutNotify(mix.volume(platform::AudioBus::Effects));
    if (fullScreen) fullScreen->SetIsOnWithoutNotify(ScreenSettings::FullScreen());
}

void SoundAndScreenSettings::LateUpdate() {
    // Polled each frame, because the window mode can change without this switch being pressed.
    if (fullScreen) fullScreen->SetIsOnWithoutNotify(ScreenSettings::FullScreen());
    const bool muted = platform::World::Current().audioMix().muted();
    // The colour is set both ways, so the fills turn white again on the first frame after
    // unmuting.
    for (const auto& slider : {musicVolume, effectsVolume})
        if (slider && slider->fill) slider->fill->color = muted ? kSilenced : kHeard;
}

}  // namespace game
