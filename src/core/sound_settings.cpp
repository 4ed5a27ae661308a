/*
 * Keeps the preference store and the world's audio mix in step. A change starts from a copy of the
 * current mix, so the settings it does not touch survive, and is then stored and applied. Awake
 * goes the other way and builds the mix from the store.
 */
#include "core/sound_settings.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/ui/keyboard_focus.h"

namespace game {
namespace {

const char* KeyOf(platform::AudioBus bus) {
    return bus == platform::AudioBus::Music ? SoundSettings::kMusicVolumeKey : SoundSettings::kEffectsVolumeKey;
}

float SavedVolume(const platform::PrefsStore& prefs, platform::AudioBus bus) {
    const float v = prefs.GetFloat(KeyOf(bus), 1);
    // A stored NaN or infinity counts as full volume.
    return std::isfinite(v) ? v : 1;
}

}  // namespace

platform::AudioMix SoundSettings::Saved() {
    const platform::PrefsStore& prefs = platform::World::Current().prefs();
    platform::AudioMix mix;
    for (auto bus : {platform::AudioBus::Music, platform::AudioBus::Effects}) mix.SetVolume(bus, SavedVolume(prefs, bus));
    mix.SetMuted(prefs.GetInt(kMutedKey, 0) == 1);
    return mix;
}

void SoundSettings::SetVolume(platform::AudioBus bus, float volume) {
    platform::World& w = platform::World::Current();
    platform::AudioMix mix = w.audioMix();
    mix.SetVolume(bus, volume);
    // Read back from the mix, so the store holds the value in force, not the raw argument.
    w.prefs().SetFloat(KeyOf(bus), mix.volume(bus));
    w.SetAudioMix(mix);
}

void SoundSettings::ToggleMute() {
    platform::World& w = platform::World::Current();
    platform::AudioMix mix = w.audioMix();
    mix.SetMuted(!mix.muted());
    w.prefs().SetInt(kMutedKey, mix.muted() ? 1 : 0);
    w.SetAudioMix(mix);
}

void SoundSettings::Awake() {
    platform::World& w = platform::World::Current();
    w.SetAudioMix(Saved());
    // Update puts itself to sleep on each run, so without this wake the mute key would go
    // unanswered afterwards.
    w.input().WakeOnKeyDown(this, [this] { WakeUpdate(); });
}

void SoundSettings::Update() {
    // Nothing to answer until the next key press.
    SleepUpdate();
    platform::World& w = platform::World::Current();
    if (w.input().GetKeyDown(platform::KeyCode::N) && !w.focus().Typing()) ToggleMute();
}

}  // namespace game
