#pragma once
// MyButtonScript: the press behaviour of a 3D control. A pointer press and
// release on the object's box collider shows the pressed material and calls
// `methodToInvoke` by name on `scriptToCall` 0.1 s later. While one control's
// call is on its way, presses of the other controls of that script are refused.
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/material.h"
#include "platform/ui/sprite_renderer.h"

namespace game {

class MyButtonScript : public platform::Component {
public:
    platform::Ref<platform::Component> scriptToCall;
    std::string methodToInvoke;
    std::optional<platform::Material> clickedMaterial;
    std::optional<platform::Material> originalMaterial;
    platform::Ref<platform::SpriteRenderer> objectRenderer;

    MyButtonScript();

    void Start() override;
    void OnPointerClick() override;
    bool TakesPress() const override;
    /// A press as the pointer makes it (also used by keyboard shortcuts).
    void Press();
    /// True while a pointer press would reach the button and be taken: its collider
    /// is enabled, nothing lies in front of it on screen and no video offer covers the machine.
    bool IsPressable() const;
    void ResetMaterial();
};

}  // namespace game
