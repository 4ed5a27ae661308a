#pragma once
// Templates: named builder functions that create a fresh object tree. A
// template value is cheap to copy and may be empty (an unset template field).
#include <functional>
#include <string>

namespace platform {

class GameObject;

struct Template {
    std::string name;
    std::function<GameObject*()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
