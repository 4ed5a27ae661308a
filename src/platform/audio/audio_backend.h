#pragma once
// Where sounds are played: the sound card, or a recorder for headless runs.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts a clip and returns its voice (0 when nothing plays).
    virtual int Play(const std::string& clip, float volume, bool loop, bool muted) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetMuted(int voice, bool muted) = 0;
    /// A new loudness for a playing voice, 0 to 1 (the player moved a volume).
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void Update(float dt) = 0;
};

/// Headless audio: records every clip it was asked to play; a voice counts as
/// playing for the clip's length (one second unless told otherwise) or until stopped.
class HeadlessAudio : public AudioBackend {
public:
    int Play(const std::string& clip, float volume, bool loop, bool muted) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Update(float dt) override;

    void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    /// Every clip started, in order (muted ones too, flagged), with the loudness it started at.
    struct Played {
        std::string clip;
        bool muted;
        float volume;
    };
    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    /// What a playing voice of the clip sounds like now (loudness 0 while
    /// muted); false when none plays. The latest voice when several do.
    bool Hearing(const std::string& clip, float& loudness) const;

private:
    // A voice that is not looped counts its remaining time down by each
    // update's step and ends at the update that brings it to zero or below.
    // While the step stays the same, that update is worked out ahead, so an
    // update in which no voice ends is one comparison.
    struct Voice {
        int id;
        std::string clip;
        float remaining;     // the time left after update `counted`
        bool loop;
        bool muted;
        bool ends;           // it ends at update `lookAt` (else only looked at again then)
        float volume;
        uint64_t counted;    // the update its remaining time stands at
        uint64_t lookAt;     // the update at which it ends or is counted down again
        float aheadRemaining;  // the time left after update lookAt
    };
    /// Counts a timed voice down, with the current step, from `counted` until it
    /// ends or a bounded number of updates on.
    void Plan(Voice& v);
    /// Brings every timed voice's remaining time up to the updates made so far.
    void CatchUp();
    /// An update with a new step or with a voice to end or count again.
    [[gnu::noinline]] void UpdateVoices(float dt);
    Voice* Find(int voice);
    std::vector<Voice> voices_;  // in the order started (ids rising)
    std::unordered_map<std::string, float> lengths_;
    std::vector<Played> played_;
    int next_ = 1;
    uint64_t updates_ = 0;             // updates made so far
    float step_ = 0;                   // the step of the latest update
    uint64_t nextLook_ = UINT64_MAX;   // no voice ends before this update
    struct CountDown {
        bool known;
        bool ends;
        uint32_t lengthBits, stepBits;  // the time left and the step it was counted from
        uint64_t updates;               // the updates counted
        float remaining;                // the time left after them
    };
    CountDown lastPlan_{};
};

}  // namespace platform
