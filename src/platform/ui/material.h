#pragma once
// Material: a picture and named colour properties ("_Color", "_TintColor").
#include <map>
#include <string>

#include "platform/scene/math.h"

namespace platform {

class Material {
public:
    Material() = default;
    explicit Material(std::string picture) : mainTexture(std::move(picture)) {}

    std::string mainTexture;
    bool HasProperty(const std::string& name) const { return colors_.count(name) != 0; }
    Color GetColor(const std::string& name) const {
        auto it = colors_.find(name);
        return it == colors_.end() ? Color::white() : it->second;
    }
    void SetColor(const std::string& name, const Color& c) { colors_[name] = c; }
    /// The "_Color" property, white when unset.
    Color color() const { return GetColor("_Color"); }

private:
    std::map<std::string, Color> colors_;
};

}  // namespace platform
