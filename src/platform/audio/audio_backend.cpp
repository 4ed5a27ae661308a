#include "platform/audio/audio_backend.h"

#include <algorithm>

namespace platform {

int HeadlessAudio::Play(const std::string& clip, float volume, bool loop, bool muted) {
    if (played_.size() >= 10000) played_.erase(played_.begin(), played_.begin() + 5000);
    // One look-up names the clip for the record and the voice, and gives its length.
    auto named = clips_.try_emplace(clip).first;
    played_.push_back({&named->first, muted, volume});
    int id = next_++;
    voices_.push_back({id, &named->first, named->second.length, loop, volume, muted});
    return id;
}

const HeadlessAudio::Voice* HeadlessAudio::Find(int voice) const {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice, [](const Voice& v, int id) { return v.id < id; });
    return it != voices_.end() && it->id == voice ? &*it : nullptr;
}

void HeadlessAudio::Stop(int voice) {
    if (const Voice* v = Find(voice)) voices_.erase(voices_.begin() + (v - voices_.data()));
}

void HeadlessAudio::SetMuted(int voice, bool muted) {
    if (Voice* v = Find(voice)) v->muted = muted;
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

bool HeadlessAudio::IsPlaying(int voice) const { return Find(voice) != nullptr; }

bool HeadlessAudio::Hearing(const std::string& clip, float& loudness) const {
    // The latest voice of the clip is the last one of its name.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (*it->clip == clip) {
            loudness = it->muted ? 0.0f : it->volume;
            return true;
        }
    return false;
}

void HeadlessAudio::Update(float dt) {
    auto lasts = [dt](Voice& v) { return v.loop || !((v.remaining -= dt) <= 0); };
    auto it = voices_.begin();
    const auto end = voices_.end();
    while (it != end && lasts(*it)) ++it;
    if (it == end) return;
    // The first voice that ended: the ones after it close up, in their order.
    auto out = it;
    for (++it; it != end; ++it)
        if (lasts(*it)) *out++ = *it;
    voices_.erase(out, end);
}

}  // namespace platform
