/*
 * Moves an object's local position along the keys of named clips. Starting a clip stores the
 * present position and resets the clock, then each frame adds the frame time, samples the clip
 * and, during a fade, blends from the stored position. The playing clip is a pointer into the clip
 * list, so changes to that list must keep it valid.
 */
#include "platform/ui/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/frame_time.h"

namespace platform {

Vector3 AnimationClip::Sample(float t) const {
    if (keys.empty()) return {};
    if (loop && length() > 0) t = std::fmod(t, length());
    // Times before the first key hold its position, so from here on t lies above a.time. With keys
    // at 1 s and 3 s, t = 1.5 blends a quarter of the way.
    if (t <= keys.front().time) return keys.front().localPosition;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return Vector3::Lerp(a.localPosition, b.localPosition, span > 0 ? (t - a.time) / span : 1.0f);
        }
    }
    return keys.back().localPosition;
}

void Animation::AddClip(AnimationClip clip) {
    for (auto& c : clips_)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
    // Growing the vector can move its elements, so the pointer is looked up again by name.
    // Replacing a clip above keeps its address.
    playing_ = current_.empty() ? nullptr : Find(current_);
}

bool Animation::HasClip(const std::string& name) const { return Find(name) != nullptr; }

const AnimationClip* Animation::Find(const std::string& name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void Animation::Play(const std::string& name) { CrossFade(name, 0); }

void Animation::CrossFade(const std::string& name, float fadeLength) {
    const AnimationClip* clip = Find(name);
    if (!clip) {
        Log::Error("Animation on '" + gameObject()->name() + "' has no clip named '" + name + "'");
        return;
    }
    current_ = name;
    playing_ = clip;
    from_ = transform()->localPosition();
    elapsed_ = 0;
    fade_ = std::max(0.0f, fadeLength);
    Apply();
}

bool Animation::isPlaying() const {
    // A fade longer than the clip keeps it running: a 0.2 s clip with a 0.3 s fade ends at 0.3 s.
    return playing_ && (playing_->loop || elapsed_ < std::max(fade_, playing_->length()));
}

void Animation::Update() {
    if (!isPlaying()) return;
    elapsed_ += Time::deltaTime();
    Apply();
}

void Animation::Apply() {
    Vector3 pose = playing_->Sample(elapsed_);
    if (elapsed_ < fade_) {
        // Smooth in and out, so a page slides rather than snaps.
        const float t = elapsed_ / fade_;
        pose = Vector3::Lerp(from_, pose, t * t * (3 - 2 * t));
    }
    transform()->SetLocalPosition(pose);
}

}  // namespace platform
