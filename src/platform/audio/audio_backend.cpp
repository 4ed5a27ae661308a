#include "platform/audio/audio_backend.h"

namespace platform {

int HeadlessAudio::Play(const std::string& clip, float volume, bool loop, bool muted) {
    if (played_.size() >= 10000) played_.erase(played_.begin(), played_.begin() + 5000);
    played_.push_back({clip, muted, volume});
    auto it = lengths_.find(clip);
    int id = next_++;
    voices_[id] = {clip, it == lengths_.end() ? 1.0f : it->second, loop, volume, muted};
    return id;
}

void HeadlessAudio::Stop(int voice) { voices_.erase(voice); }

void HeadlessAudio::SetMuted(int voice, bool muted) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.muted = muted;
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudio::IsPlaying(int voice) const { return voices_.count(voice) != 0; }

bool HeadlessAudio::Hearing(const std::string& clip, float& loudness) const {
    int latest = 0;
    for (const auto& [id, v] : voices_)
        if (v.clip == clip && id > latest) {
            latest = id;
            loudness = v.muted ? 0.0f : v.volume;
        }
    return latest != 0;
}

void HeadlessAudio::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.loop && (it->second.remaining -= dt) <= 0)
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace platform
