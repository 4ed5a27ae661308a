#pragma once
// ClipLibrary: the game's sound clips by name, as sound sources name them.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

class ClipLibrary {
public:
    /// Adds or replaces the clip of a name.
    void Add(const std::string& name, AudioClip clip) { clips_[name] = std::move(clip); }
    const AudioClip* Find(const std::string& name) const {
        auto it = clips_.find(name);
        return it == clips_.end() ? nullptr : &it->second;
    }
    size_t size() const { return clips_.size(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        out.reserve(clips_.size());
        for (const auto& [name, clip] : clips_) out.push_back(name);
        return out;
    }

private:
    std::unordered_map<std::string, AudioClip> clips_;
};

}  // namespace platform
