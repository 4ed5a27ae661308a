/*
 * Runs a popup as a chain of named, delayed calls: Start queues ShowText, which queues HideText,
 * which queues the destruction. Both calls are exposed in the constructor because Invoke finds
 * them by name.
 */
#include "presentation/nx_win_multi_plyer_script.h"

#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "presentation/popup_tag.h"

namespace game {

using platform::Vector3;

NXWinMultiPlyerScript::NXWinMultiPlyerScript() {
    Expose("ShowText", [this] { ShowText(); });
    Expose("HideText", [this] { HideText(); });
}

void NXWinMultiPlyerScript::Awake() { gameObject()->SetTag(kEffectPopTag); }

void NXWinMultiPlyerScript::Start() {
    transform()->SetPosition({50, 0.5f, -3});
    Invoke("ShowText", 0.1f);
}

void NXWinMultiPlyerScript::ShowText() {
    multiPlyerGo->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.ScaleFrom(gameObject(), Vector3::zero(), 2.0f);
    // Equal to the growth time, so shrinking starts as growing ends.
    Invoke("HideText", 2.0f);
}

void NXWinMultiPlyerScript::HideText() {
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.ScaleTo(gameObject(), Vector3::zero(), 0.5f);
    // Leaves 0.1 s after the 0.5 s shrink.
    platform::Destroy(gameObject(), 0.6f);
}

}  // namespace game
