#pragma once
// Animation: named clips that move an object's local position along keys,
// played or cross-faded by name. A cross-fade blends from the pose the
// object has when it is asked for into the new clip over the fade time, so a
// page switch asked for in the middle of another slides on from where it stands.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

struct AnimationClip {
    struct Key {
        float time = 0;
        Vector3 localPosition;
    };
    std::string name;
    /// Keys in ascending time; the pose holds the last key once the clip has run.
    std::vector<Key> keys;
    bool loop = false;

    float length() const { return keys.empty() ? 0 : keys.back().time; }
    Vector3 Sample(float t) const;
};

class Animation : public Component {
public:
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const;
    /// Starts a clip at once; an unknown name is logged as a configuration error.
    void Play(const std::string& name);
    /// Starts a clip, blending into it from the present pose over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    /// The clip last started ("" before any).
    const std::string& clip() const { return current_; }
    /// True while the clip or its fade still moves the object.
    bool isPlaying() const;

    void Update() override;

private:
    void Apply();
    const AnimationClip* Find(const std::string& name) const;

    std::vector<AnimationClip> clips_;
    std::string current_;
    const AnimationClip* playing_ = nullptr;
    Vector3 from_;
    float elapsed_ = 0;
    float fade_ = 0;
};

}  // namespace platform
