/*
 * Simulates voices without sound: Play logs the clip and starts a countdown, Update runs it down,
 * and a voice stays in the map just as long as it counts as playing.
 */
#include "platform/audio/audio_backend.h"

namespace platform {

int HeadlessAudio::Play(const std::string& clip, float, bool loop, bool muted) {
    // Bounds the log in long runs: at 10000 entries the oldest 5000 go, so indexes into played()
    // shift.
    if (played_.size() >= 10000) played_.erase(played_.begin(), played_.begin() + 5000);
    played_.push_back({clip, muted});
    auto it = lengths_.find(clip);
    int id = next_++;
    voices_[id] = {it == lengths_.end() ? 1.0f : it->second, loop};
    return id;
}

void HeadlessAudio::Stop(int voice) { voices_.erase(voice); }

void HeadlessAudio::SetMuted(int, bool) {}

bool HeadlessAudio::IsPlaying(int voice) const { return voices_.count(voice) != 0; }

void HeadlessAudio::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // A looping voice skips the subtraction, so only Stop ends it.
        if (!it->second.loop && (it->second.remaining -= dt) <= 0)
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace platform
