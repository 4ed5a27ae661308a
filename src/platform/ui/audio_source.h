#pragma once
// AudioSource: a configured sound (clip and playback settings) that can be
// played, stopped and muted. Playing goes through the world's audio backend,
// at the source's volume times the world's mix for its bus (music or
// effects); a change of the mix reaches a sound already playing.
#include <string>

#include "platform/audio/audio_mix.h"
#include "platform/scene/component.h"

namespace platform {

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    AudioBus bus = AudioBus::Effects;

    bool mute() const { return mute_; }
    void SetMute(bool m);
    void Play();
    void Stop();
    bool isPlaying() const;
    /// How many times Play was called (headless checks read it).
    int playCount() const { return playCount_; }
    /// The loudness the backend plays it at: its volume times its bus's gain.
    float loudness() const;
    /// Passes the world's present mix on to the playing voice.
    void ApplyMix();

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    bool mute_ = false;
    int voice_ = 0;
    int playCount_ = 0;
};

}  // namespace platform
