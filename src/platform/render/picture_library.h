#pragma once
// PictureLibrary: the game's pictures by name ("casino/symbol3", "hud/spin").
// Widgets name pictures by string; a renderer looks the name up here.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/picture.h"

namespace platform {

class PictureLibrary {
public:
    /// Adds or replaces the picture of a name.
    void Add(const std::string& name, Picture picture) { pictures_[name] = std::move(picture); }
    const Picture* Find(const std::string& name) const {
        auto it = pictures_.find(name);
        return it == pictures_.end() ? nullptr : &it->second;
    }
    bool Has(const std::string& name) const { return pictures_.count(name) != 0; }
    size_t size() const { return pictures_.size(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        out.reserve(pictures_.size());
        for (const auto& [name, picture] : pictures_) out.push_back(name);
        return out;
    }

private:
    std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace platform
