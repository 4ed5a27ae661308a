/*
 * Builds a sound by adding voices into one sample buffer whose length is fixed at construction.
 * The voice methods mix on top of what is already there and return the object, so calls can be
 * chained, and overlapping voices may push the sum past full scale. Normalized therefore comes
 * last: it scales a copy and leaves the buffer as it was.
 */
#include "scenes/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

Synth::Synth(float seconds) {
    clip_.sampleRate = kRate;
    clip_.samples.assign(static_cast<size_t>(std::max(0.0f, seconds) * kRate), 0.0f);
}

float Synth::Osc(Wave wave, float phase) {
    // Keeping just the fraction lets a phase grow freely or be negative: -0.25 becomes 0.75.
    const float f = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * f);
        case Wave::Square: return f < 0.5f ? 0.6f : -0.6f;
        case Wave::Triangle: return 4 * std::fabs(f - 0.5f) - 1;
        case Wave::Saw: return (2 * f - 1) * 0.7f;
    }
    return 0;
}

Synth& Synth::Tone(float at, float freq, float length, float gain, Wave wave, float decay) {
    // Times become sample indices, 0.5 s being 22050; a negative time has no valid conversion to
    // size_t.
    const size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(length * kRate);
    const float attack = 0.004f;
    for (size_t i = 0; i < n && start + i < clip_.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float env = std::min(1.0f, t / attack) * std::exp(-t / decay);
        env *= std::min(1.0f, (length - t) / 0.01f);  // no click at the end
        clip_.samples[start + i] += gain * env * Osc(wave, freq * t);
    }
    return *this;
}

Synth& Synth::Bell(float at, float freq, float length, float gain) {
    Tone(at, freq, length, gain, Wave::Sine, length * 0.45f);
    Tone(at, freq * 2.76f, length * 0.6f, gain * 0.35f, Wave::Sine, length * 0.2f);
    Tone(at, freq * 5.4f, length * 0.3f, gain * 0.15f, Wave::Sine, length * 0.08f);
    return *this;
}

Synth& Synth::Noise(float at, float length, float gain, float brightness) {
    const size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(length * kRate);
    const float k = std::clamp(brightness, 0.02f, 1.0f);
    float low = 0;
    for (size_t i = 0; i < n && start + i < clip_.samples.size(); ++i) {
        // The multiplication relies on unsigned wrap-around, and the state outlives the call, so a
        // second burst differs from the first while a new Synth repeats the sequence.
        noise_ = noise_ * 1664525u + 1013904223u;
        const float white = static_cast<float>(noise_ >> 8) / 8388608.0f - 1;
        low += (white - low) * k;
        const float t = static_cast<float>(i) / kRate;
        const float env = std::min(1.0f, t / 0.002f) * std::exp(-t / (length * 0.35f));
        clip_.samples[start + i] += gain * env * low;
    }
    return *this;
}

Synth& Synth::Sweep(float at, float from, float to, float length, float gain, Wave wave) {
    const size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(length * kRate);
    float phase = 0;
    for (size_t i = 0; i < n && start + i < clip_.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = from + (to - from) * t / length;
        // Summing f / kRate keeps the pitch right; Osc(f * t) on a 200 to 400 Hz glide would end
        // at 600 Hz.
        phase += f / kRate;
        const float env = std::min({1.0f, t / 0.01f, (length - t) / 0.03f});
        clip_.samples[start + i] += gain * std::max(0.0f, env) * Osc(wave, phase);
    }
    return *this;
}

platform::AudioClip Synth::Normalized(float peakDb) const {
    platform::AudioClip out = clip_;
    const float peak = out.Peak();
    // A silent clip is returned as it is, since there is no peak to divide by.
    if (peak <= 0) return out;
    const float k = std::pow(10.0f, peakDb / 20) / peak;
    for (float& s : out.samples) s *= k;
    return out;
}

}  // namespace scenes
