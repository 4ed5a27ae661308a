#pragma once
// SdlAudio: plays clips of the clip library through SDL_mixer, one mixer
// channel per voice. A clip is converted to the device's 16-bit stereo once,
// the first time it plays. Muting a voice sets its channel's volume to zero,
// so it keeps its place in time and is heard again when unmuted; a new
// volume reaches a playing voice the same way.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/clip_library.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlAudio : public AudioBackend {
public:
    /// Opens the sound device; null (with a log line) when there is none.
    static std::unique_ptr<SdlAudio> Open(const ClipLibrary& clips);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(const std::string& clip, float volume, bool loop, bool muted) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Update(float dt) override;
    /// The mixer volume of the voice's channel now (0 to 128); -1 when the voice is not playing.
    int channelVolume(int voice) const;

private:
    explicit SdlAudio(const ClipLibrary& clips) : clips_(clips) {}
    struct Chunk {
        std::vector<int16_t> pcm;  // interleaved stereo, owned here because the mixer does not copy it
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel;
        float volume;
        bool muted;
    };
    /// Sets the voice's channel to its volume, or to silence while it is muted.
    void Sound(int voice);
    Mix_Chunk* ChunkOf(const std::string& clip);
    int ChannelOf(int voice) const;

    const ClipLibrary& clips_;
    std::unordered_map<std::string, std::unique_ptr<Chunk>> chunks_;
    std::unordered_map<int, Voice> voices_;
    std::vector<int> channelVoice_;  // voice now on each channel
    std::set<std::string> reported_;
    int next_ = 1;
};

}  // namespace platform::sdl
