#pragma once
// Synth: the small synthesiser the game's sounds are made with: tones with
// envelopes, bells, noise bursts and sweeps, mixed into a clip at an offset,
// and a normaliser that sets a clip's peak level.
#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace scenes {

class Synth {
public:
    enum class Wave : uint8_t { Sine, Square, Triangle, Saw };
    static constexpr int kRate = 44100;

    explicit Synth(float seconds);
    /// A tone with a short attack and an exponential decay (`decay` = seconds to fall to about a third).
    Synth& Tone(float at, float freq, float length, float gain, Wave wave = Wave::Sine, float decay = 0.3f);
    /// A bell: a few inharmonic partials that ring out.
    Synth& Bell(float at, float freq, float length, float gain);
    /// A burst of filtered noise (`brightness` 0 dull .. 1 hiss).
    Synth& Noise(float at, float length, float gain, float brightness = 0.5f);
    /// A tone gliding from one pitch to another over its length.
    Synth& Sweep(float at, float from, float to, float length, float gain, Wave wave = Wave::Sine);
    /// Scales the clip so its peak is at `peakDb` dBFS (below 0: it never clips).
    platform::AudioClip Normalized(float peakDb) const;

private:
    static float Osc(Wave wave, float phase);
    platform::AudioClip clip_;
    uint32_t noise_ = 0x12345678u;
};

}  // namespace scenes
