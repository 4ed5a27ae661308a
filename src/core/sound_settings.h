#pragma once
// SoundSettings: the player's music and effects volumes and the mute key (N),
// kept in the store and applied to the world's mix when a scene is built, so
// they hold in every scene. Both volumes start at full (the sounds' own
// volumes) and nothing is muted until the player says so. The settings'
// music and sound switches stay what they were: they mute the menu music and
// the scene's effects on their own, under these volumes.
#include "platform/audio/audio_mix.h"
#include "platform/scene/component.h"

namespace game {

class SoundSettings : public platform::Component {
public:
    static constexpr const char* kMusicVolumeKey = "MusicVolume";
    static constexpr const char* kEffectsVolumeKey = "EffectsVolume";
    static constexpr const char* kMutedKey = "AllSoundMuted";

    /// The saved mix (a missing or unreadable volume is full).
    static platform::AudioMix Saved();
    /// Saves a bus's volume (clamped to 0..1) and applies it at once.
    static void SetVolume(platform::AudioBus bus, float volume);
    /// Mutes everything, or brings every volume back; saved.
    static void ToggleMute();

    /// Applies the saved mix.
    void Awake() override;
    /// The mute key, unless the player is typing into a field; it rests
    /// between frames with a key press.
    void Update() override;
};

}  // namespace game
