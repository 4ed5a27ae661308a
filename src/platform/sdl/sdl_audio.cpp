/*
 * Turns named clips into numbered voices played on a fixed set of mixer channels. Playing fetches
 * or builds the clip's converted samples, starts them on a free channel and records the voice both
 * by its id and by its channel. The other calls go from voice id to channel through those two
 * records, which must agree, so an id whose channel has passed to a newer voice no longer reaches
 * it. Update drops the voices that have ended.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace platform::sdl {
namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 32;
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(const ClipLibrary& clips) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    // The device runs at exactly this format; SDL converts if the hardware differs.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    auto audio = std::unique_ptr<SdlAudio>(new SdlAudio(clips));
    // Must be sized before any voice is looked up, since lookups index it by channel; 0 marks a
    // channel without a voice, as ids start at 1.
    audio->channelVoice_.assign(kChannels, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Playback stops first because the channels still read the sample buffers released below.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkOf(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second->chunk;
    const AudioClip* clip = clips_.Find(name);
    if (!clip || clip->samples.empty()) {
        if (reported_.insert(name).second) Log::Warning("sound clip '" + name + "' is not in the clip library");
        return nullptr;
    }
    auto c = std::make_unique<Chunk>();
    // Resample (linearly) to the device rate and duplicate into both channels.
    const double step = static_cast<double>(clip->sampleRate) / kRate;
    // A 22050 Hz clip has step 0.5, so 1000 samples become 2000 frames, and frame 3 reads position
    // 1.5, halfway between samples 1 and 2.
    const size_t frames = static_cast<size_t>(clip->samples.size() / step);
    c->pcm.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const double pos = i * step;
        const size_t j = static_cast<size_t>(pos);
        const float f = static_cast<float>(pos - j);
        const float a = clip->samples[std::min(j, clip->samples.size() - 1)];
        // At the last sample there is no next one, so the clamp blends it with itself.
        const float b = clip->samples[std::min(j + 1, clip->samples.size() - 1)];
        const float s = std::clamp(a + (b - a) * f, -1.0f, 1.0f);
        c->pcm[2 * i] = c->pcm[2 * i + 1] = static_cast<int16_t>(std::lround(s * 32767));
    }
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()), static_cast<Uint32>(c->pcm.size() * 2));
    Mix_Chunk* out = c->chunk;
    // Moving the pointer leaves the sample buffer where it is, so the mixer chunk's address into
    // it stays valid.
    chunks_[name] = std::move(c);
    return out;
}

int SdlAudio::ChannelOf(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int ch = it->second.channel;
    // If voice 5 ended on channel 3 and voice 9 now plays there, the entry holds 9 and voice 5
    // yields -1.
    return channelVoice_[static_cast<size_t>(ch)] == voice ? ch : -1;
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop, bool muted) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;
    const int id = next_++;
    channelVoice_[static_cast<size_t>(ch)] = id;
    voices_[id] = {ch, std::clamp(volume, 0.0f, 1.0f), muted};
    // Needs both records above; it also replaces the volume the channel's previous voice left
    // behind.
    Sound(id);
    return id;
}

void SdlAudio::Stop(int voice) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<size_t>(ch)] = 0;
    }
    voices_.erase(voice);
}

void SdlAudio::Sound(int voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    const Voice& v = voices_.at(voice);
    Mix_Volume(ch, v.muted ? 0 : static_cast<int>(std::lround(v.volume * MIX_MAX_VOLUME)));
}

void SdlAudio::SetMuted(int voice, bool muted) {
    if (ChannelOf(voice) < 0) return;
    voices_.at(voice).muted = muted;
    Sound(voice);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (ChannelOf(voice) < 0) return;
    voices_.at(voice).volume = std::clamp(volume, 0.0f, 1.0f);
    Sound(voice);
}

int SdlAudio::channelVolume(int voice) const {
    const int ch = ChannelOf(voice);
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

bool SdlAudio::IsPlaying(int voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudio::Update(float) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        const int ch = it->second.channel;
        // Either the channel now belongs to a newer voice, or its sound has ended.
        if (channelVoice_[static_cast<size_t>(ch)] != it->first || !Mix_Playing(ch))
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace platform::sdl
