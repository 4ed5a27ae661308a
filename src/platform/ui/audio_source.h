#pragma once
// AudioSource: a configured sound (clip and playback settings) that can be
// played, stopped and muted. Playing goes through the world's audio backend.
#include <string>

#include "platform/scene/component.h"

namespace platform {

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    bool mute() const { return mute_; }
    void SetMute(bool m);
    void Play();
    void Stop();
    bool isPlaying() const;
    /// How many times Play was called (headless checks read it).
    int playCount() const { return playCount_; }

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    bool mute_ = false;
    int voice_ = 0;
    int playCount_ = 0;
};

}  // namespace platform
