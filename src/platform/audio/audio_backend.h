#pragma once
// Where sounds are played: the sound card, or a recorder for headless runs.
#include <string>
#include <unordered_map>
#include <utility>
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

    void SetClipLength(const std::string& clip, float seconds) { clips_[clip].length = seconds; }
    /// Every clip started, in order (muted ones too, flagged), with the loudness it started at.
    struct Played {
        const std::string* name;  // kept once for every clip ever played
        bool muted;
        float volume;
        const std::string& clip() const { return *name; }
    };
    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    /// What a playing voice of the clip sounds like now (loudness 0 while
    /// muted); false when none plays. The latest voice when several do.
    bool Hearing(const std::string& clip, float& loudness) const;

private:
    /// A clip's length: one second unless told otherwise.
    struct Clip {
        float length = 1.0f;
    };
    struct Voice {
        int id;
        const std::string* clip;
        float remaining;
        bool loop;
        float volume;
        bool muted;
    };
    const Voice* Find(int voice) const;
    Voice* Find(int voice) { return const_cast<Voice*>(std::as_const(*this).Find(voice)); }
    // The playing voices by rising id (ids only grow, so a new one goes last).
    std::vector<Voice> voices_;
    // Every clip mentioned, made at its first mention; its name stays where it is.
    std::unordered_map<std::string, Clip> clips_;
    std::vector<Played> played_;
    int next_ = 1;
};

}  // namespace platform
