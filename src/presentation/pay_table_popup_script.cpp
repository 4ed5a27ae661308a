#include "presentation/pay_table_popup_script.h"

#include "core/sound_fx_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/tween/tween_service.h"
#include "presentation/tutorial_script_game_play.h"

namespace game {

namespace {
constexpr int kLastPage = 2;
const platform::Vector3 kSlide{0, 7, 0};
const platform::Vector3 kShown{50, 0, -4};
}  // namespace

PayTablePopupScript::PayTablePopupScript() {
    Expose("NextButtonClicked", [this] { NextButtonClicked(); });
    Expose("PreviousButtonClicked", [this] { PreviousButtonClicked(); });
    Expose("CloseButtonClicked", [this] { CloseButtonClicked(); });
}

void PayTablePopupScript::Awake() {
    instance = this;
    // In front of the machine from the first frame, so that its blocker covers it at once.
    transform()->SetPosition(kShown);
}

void PayTablePopupScript::Start() {
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(platform::Ease::easeOutExpo);
    tw.MoveFrom(content.get(), kShown + kSlide, 1.0f);
    PreviousUiButtonGo->SetActive(false);
}

void PayTablePopupScript::NextButtonClicked() {
    PlaySound(&SoundFxManager::buttonTapSound);
    // From page 1 this moves to page 2 and the check below then hides the next button. On page 2 a
    // press only makes the tap sound.
    if (counter == 0 || counter == 1) {
        payTableInfo.at(static_cast<size_t>(counter))->SetActive(false);
        ++counter;
        payTableInfo.at(static_cast<size_t>(counter))->SetActive(true);
        PreviousUiButtonGo->SetActive(true);
    }
    if (counter == kLastPage) NextUiButtonGo->SetActive(false);
}

void PayTablePopupScript::PreviousButtonClicked() {
    PlaySound(&SoundFxManager::buttonTapSound);
    if (counter >= 1) {
        payTableInfo.at(static_cast<size_t>(counter))->SetActive(false);
        --counter;
        payTableInfo.at(static_cast<size_t>(counter))->SetActive(true);
        NextUiButtonGo->SetActive(true);
    }
    if (counter == 0) PreviousUiButtonGo->SetActive(false);
}

void PayTablePopupScript::CloseButtonClicked() {
    // The close control stays pressable while the viewer slides away; a second
    // press must not advance the tutorial a second time.
    if (closing_) return;
    closing_ = true;
    if (TutorialScriptGamePlay::instance) TutorialScriptGamePlay::instance->EnableTutorail();
    PlaySound(&SoundFxManager::buttonTapSound);
    instance.reset();
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(platform::Ease::easeOutExpo);
    // Closed: the machine takes presses again at once, also where the
    // pages still pass on their way out.
    if (blocker) blocker->SetActive(false);
    for (platform::BoxCollider* pick : content->GetComponentsInChildren<platform::BoxCollider>()) pick->SetEnabled(false);
    tw.MoveTo(content.get(), content->transform()->position() + kSlide, 1.0f);
    platform::Destroy(gameObject(), 1.0f);
}

}  // namespace game
