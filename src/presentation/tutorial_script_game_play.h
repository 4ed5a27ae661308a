#pragma once
// TutorialScriptGamePlay: the first-play tutorial. Steps through its
// instructions on taps (one every 2 s at most), points arrows at the line,
// bet, pay-table and spin controls, and has the player open and close the pay
// table once. Completing it writes "Instruction Shown Game Play" = 1.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class TutorialScriptGamePlay : public platform::Component {
public:
    static inline thread_local platform::Ref<TutorialScriptGamePlay> instance;

    platform::Ref<platform::Text> infoText;
    std::vector<std::string> instructionText;
    std::vector<platform::Ref<platform::GameObject>> arrows;
    platform::Ref<platform::GameObject> lineArrow;
    platform::Ref<platform::GameObject> betAmountArrow;
    platform::Ref<platform::GameObject> payTableArrow;
    platform::Ref<platform::GameObject> spinArrow;
    int instructionIndex = 0;
    bool enableTouch = false;
    platform::Ref<platform::GameObject> payTableGo;
    platform::Ref<platform::GameObject> stripGo;

    TutorialScriptGamePlay();

    void Awake() override;
    void Start() override;
    /// A tap on the tutorial's pick area.
    void OnPointerDown() override;
    /// The tutorial takes a tap (and the keyboard focus) once its pause between steps is over.
    bool TakesPress() const override { return enableTouch; }

    void ResetPayTableButtonPosition();
    void EnableTutorail();
    void EnableTouch();
    void ChangeInstruction();
    void HideAllArrows();

private:
    void SetOwnPickArea(bool enable);
    static void SetLocalZ(platform::GameObject* go, float z);
};

}  // namespace game
