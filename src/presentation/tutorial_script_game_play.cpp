/*
 * Walks the player through a list of texts. OnPointerDown and EnableTutorail both raise
 * instructionIndex and then call ChangeInstruction, which shows the matching text and arrow or,
 * past the last text, stores the completion flag and destroys the object. Step 3 switches the
 * tutorial's own taps off, so the walk resumes through EnableTutorail, which also undoes the
 * hiding done by ResetPayTableButtonPosition.
 */
#include "presentation/tutorial_script_game_play.h"

#include "core/sound_fx_manager.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/box_collider.h"

namespace game {

namespace {
constexpr float kTouchPause = 2.0f;
}  // namespace

// Invoke names the method by this string, so the text here and in both Invoke calls has to stay
// the same.
TutorialScriptGamePlay::TutorialScriptGamePlay() { Expose("EnableTouch", [this] { EnableTouch(); }); }

void TutorialScriptGamePlay::Awake() { instance = this; }

void TutorialScriptGamePlay::Start() {
    auto& world = platform::World::Current();
    const platform::Vector3 shown{50, 0, -3};
    transform()->SetPosition(shown);
    world.tweens().SetDefaultEase(platform::Ease::easeOutExpo);
    // The slide starts at (50, -4, -3), four units below the resting position set above.
    world.tweens().MoveFrom(gameObject(), shown + platform::Vector3{0, -4, 0}, 1.0f);
    HideAllArrows();
    instructionIndex = 0;
    // at() throws std::out_of_range on an empty list, so at least one text is required.
    infoText->text = instructionText.at(0);
    Invoke("EnableTouch", kTouchPause);
    payTableGo = world.Find("PayTable Button");
}

void TutorialScriptGamePlay::OnPointerDown() {
    if (!enableTouch) return;
    enableTouch = false;
    ++instructionIndex;
    ChangeInstruction();
    Invoke("EnableTouch", kTouchPause);
}

void TutorialScriptGamePlay::EnableTouch() { enableTouch = true; }

void TutorialScriptGamePlay::ChangeInstruction() {
    auto& world = platform::World::Current();
    // With five texts the indexes run from 0 to 4, and the advance to 5 ends the tutorial.
    if (instructionIndex >= static_cast<int>(instructionText.size())) {
        world.prefs().SetInt("Instruction Shown Game Play", 1);
        platform::Destroy(gameObject());
        return;
    }
    world.tweens().PunchScale(infoText->gameObject(), {0.2f, 0.2f, 0.2f}, 1.0f);
    PlaySound(&SoundFxManager::instructionChageSound);
    infoText->text = instructionText[static_cast<size_t>(instructionIndex)];
    switch (instructionIndex) {
        case 1:
            HideAllArrows();
            lineArrow->SetActive(true);
            break;
        case 2:
            HideAllArrows();
            betAmountArrow->SetActive(true);
            break;
        case 3:
            // The player must now press the pay-table button: it comes forward
            // and taps on the tutorial itself stop counting.
            HideAllArrows();
            // Comes before the pick area goes off, so a missing button throws while the tutorial
            // can still take taps.
            SetLocalZ(payTableGo.get(), -3);
            SetOwnPickArea(false);
            payTableArrow->SetActive(true);
            break;
        case 4:
            HideAllArrows();
            spinArrow->SetActive(true);
            break;
        default:
            break;
    }
}

void TutorialScriptGamePlay::ResetPayTableButtonPosition() {
    HideAllArrows();
    infoText->gameObject()->SetActive(false);
    stripGo->SetActive(false);
    SetLocalZ(payTableGo.get(), 0);
}

// Called at step 3, this moves the index to 4 and so brings up the spin arrow.
void TutorialScriptGamePlay::EnableTutorail() {
    infoText->gameObject()->SetActive(true);
    stripGo->SetActive(true);
    SetOwnPickArea(true);
    ++instructionIndex;
    ChangeInstruction();
}

void TutorialScriptGamePlay::HideAllArrows() {
    for (const auto& arrow : arrows) arrow->SetActive(false);
}

void TutorialScriptGamePlay::SetOwnPickArea(bool enable) {
    if (auto* collider = GetComponent<platform::BoxCollider>()) collider->SetEnabled(enable);
}

void TutorialScriptGamePlay::SetLocalZ(platform::GameObject* go, float z) {
    // A button that Start did not find is reported here, at step 3 or on a reset.
    if (!go) throw platform::MissingReference("the pay-table button \"PayTable Button\" is not in the scene");
    platform::Vector3 p = go->transform()->localPosition();
    p.z = z;
    go->transform()->SetLocalPosition(p);
}

}  // namespace game
