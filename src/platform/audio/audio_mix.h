#pragma once
// AudioMix: the player's loudness of the two kinds of sound, music and
// effects, and a mute over both. A source plays at its own volume times its
// bus's volume; while the mix is muted every source is silent, and taking
// the mute off brings each bus back to its volume.
#include <algorithm>
#include <cstdint>

namespace platform {

enum class AudioBus : uint8_t { Effects, Music };

class AudioMix {
public:
    float volume(AudioBus bus) const { return bus == AudioBus::Music ? music_ : effects_; }
    /// Clamped to 0..1 (1 is the source's own volume).
    void SetVolume(AudioBus bus, float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        (bus == AudioBus::Music ? music_ : effects_) = v;
    }
    bool muted() const { return muted_; }
    void SetMuted(bool m) { muted_ = m; }
    /// What a source of that bus is multiplied by now.
    float Gain(AudioBus bus) const { return muted_ ? 0.0f : volume(bus); }

    bool operator==(const AudioMix&) const = default;

private:
    float music_ = 1, effects_ = 1;
    bool muted_ = false;
};

}  // namespace platform
