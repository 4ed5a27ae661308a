#include "presentation/my_button_script.h"

#include "lobby/ui_manager_script.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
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
    // Another control's press is still on its way to the same script: the
    // first press decides (PAYS or BACK followed at once by SPIN must not
    // open the pay table over turning reels or leave during the spin). The
    // same control pressed again is its own business (a second SPIN stops
    // the reels, + counts twice).
    if (scriptToCall && scriptToCall->IsInvoking() && !scriptToCall->IsInvoking(methodToInvoke)) return;
    if (objectRenderer && clickedMaterial) {
        objectRenderer->material = *clickedMaterial;
        Invoke("ResetMaterial", 2.6f);
    }
    if (scriptToCall) scriptToCall->Invoke(methodToInvoke, 0.1f);
}

bool MyButtonScript::IsPressable() const {
    if (UIManagerScript::isVideoPannelShowing) return false;
    auto* collider = GetComponent<platform::BoxCollider>();
    // As for the pointer: the button must be on screen with nothing in front of it.
    float x = 0, y = 0;
    return collider && platform::World::Current().PressPoint(*collider, x, y);
}

bool MyButtonScript::TakesPress() const { return !UIManagerScript::isVideoPannelShowing; }

void MyButtonScript::ResetMaterial() {
    if (objectRenderer && originalMaterial) objectRenderer->material = *originalMaterial;
}

}  // namespace game
