#include "platform/audio/audio_backend.h"

#include <algorithm>
#include <bit>

namespace platform {

namespace {
// How many updates ahead a voice is counted down at most: a long clip (or a
// step that does not count it down) is looked at again after that many.
constexpr uint64_t kPlanUpdates = 4096;
}  // namespace

int HeadlessAudio::Play(const std::string& clip, float volume, bool loop, bool muted) {
    if (played_.size() >= 10000) played_.erase(played_.begin(), played_.begin() + 5000);
    played_.push_back({clip, muted, volume});
    auto it = lengths_.find(clip);
    int id = next_++;
    Voice& v = voices_.emplace_back();
    v.id = id;
    v.clip = clip;
    v.remaining = it == lengths_.end() ? 1.0f : it->second;
    v.loop = loop;
    v.muted = muted;
    v.volume = volume;
    v.counted = updates_;
    if (!loop) {
        Plan(v);
        nextLook_ = std::min(nextLook_, v.lookAt);
    }
    return id;
}

void HeadlessAudio::Plan(Voice& v) {
    // Voices of one length count down alike: the last count is kept.
    const uint32_t lengthBits = std::bit_cast<uint32_t>(v.remaining);
    const uint32_t stepBits = std::bit_cast<uint32_t>(step_);
    if (!lastPlan_.known || lastPlan_.lengthBits != lengthBits || lastPlan_.stepBits != stepBits) {
        float r = v.remaining;
        const float step = step_;
        uint64_t n = 0;
        bool ends = false;
        if (step == 0) {
            // Taking away nothing leaves the time as it is (a zero's sign aside).
            ends = r <= 0;
            n = ends ? 1 : kPlanUpdates;
        }
        while (!ends && n < kPlanUpdates) {
            ++n;
            if ((r -= step) <= 0) {
                ends = true;
                break;
            }
        }
        lastPlan_ = {true, ends, lengthBits, stepBits, n, r};
    }
    v.ends = lastPlan_.ends;
    v.lookAt = v.counted + lastPlan_.updates;
    v.aheadRemaining = lastPlan_.remaining;
}

void HeadlessAudio::CatchUp() {
    for (Voice& v : voices_) {
        if (v.loop) continue;
        for (; v.counted < updates_; ++v.counted) v.remaining -= step_;
    }
}

HeadlessAudio::Voice* HeadlessAudio::Find(int voice) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice, [](const Voice& v, int id) { return v.id < id; });
    return it != voices_.end() && it->id == voice ? &*it : nullptr;
}

void HeadlessAudio::Stop(int voice) {
    if (Voice* v = Find(voice)) voices_.erase(voices_.begin() + (v - voices_.data()));
}

void HeadlessAudio::SetMuted(int voice, bool muted) {
    if (Voice* v = Find(voice)) v->muted = muted;
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

bool HeadlessAudio::IsPlaying(int voice) const { return const_cast<HeadlessAudio*>(this)->Find(voice) != nullptr; }

bool HeadlessAudio::Hearing(const std::string& clip, float& loudness) const {
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->clip == clip) {
            loudness = it->muted ? 0.0f : it->volume;
            return true;
        }
    return false;
}

void HeadlessAudio::Update(float dt) {
    // The usual update: the same step, and no voice ends in it.
    if (std::bit_cast<uint32_t>(dt) == std::bit_cast<uint32_t>(step_) && ++updates_ < nextLook_) [[likely]]
        return;
    UpdateVoices(dt);
}

void HeadlessAudio::UpdateVoices(float dt) {
    if (std::bit_cast<uint32_t>(dt) != std::bit_cast<uint32_t>(step_)) {
        // The voices were counted ahead with the old step: bring them to now
        // and count them ahead again with the new one.
        CatchUp();
        step_ = dt;
        nextLook_ = UINT64_MAX;
        for (Voice& v : voices_)
            if (!v.loop) {
                Plan(v);
                nextLook_ = std::min(nextLook_, v.lookAt);
            }
        if (++updates_ < nextLook_) return;
    }
    nextLook_ = UINT64_MAX;
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        if (!v.loop && v.lookAt <= updates_) {
            if (v.ends) {
                voices_.erase(voices_.begin() + static_cast<long>(i));
                continue;
            }
            v.remaining = v.aheadRemaining;
            v.counted = v.lookAt;
            Plan(v);
        }
        if (!v.loop) nextLook_ = std::min(nextLook_, v.lookAt);
        ++i;
    }
}

}  // namespace platform
