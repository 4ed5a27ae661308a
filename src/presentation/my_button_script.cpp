#include "presentation/my_button_script.h"

#include "lobby/ui_manager_script.h"
#include "platform/scene/game_object.h"
#include "platform/ui/box_collider.h"

namespace game {

MyButtonScript::MyButtonScript() { Expose("ResetMaterial", [this] { ResetMaterial(); }); }

void MyButtonScript::Start() {
    objectRenderer = GetComponent<platform::SpriteRenderer>();
    if (objectRenderer) originalMaterial = objectRenderer->material;
}

void MyButtonScript::OnPointerClick() { Press(); }

void MyButtonScript::Press() {
    // The rewarded-video offer covers the machine: its taps are not for the controls.
    if (UIManagerScript::isVideoPannelShowing) return;
    if (objectRenderer && clickedMaterial) {
        objectRenderer->material = *clickedMaterial;
        Invoke("ResetMaterial", 2.6f);
    }
    if (scriptToCall) scriptToCall->Invoke(methodToInvoke, 0.1f);
}

bool MyButtonScript::IsPressable() const {
    if (!gameObject()->activeInHierarchy()) return false;
    auto* collider = GetComponent<platform::BoxCollider>();
    return collider && collider->enabled();
}

void MyButtonScript::ResetMaterial() {
    if (objectRenderer && originalMaterial) objectRenderer->material = *originalMaterial;
}

}  // namespace game
