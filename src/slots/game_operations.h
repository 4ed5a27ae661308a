#pragma once
// GameOperations: the last step of every spin's settlement. Counts and marks
// the scatters, starts and runs the free-spin series (each free spin is an
// ordinary, charged spin request), holds a bonus round hit during free spins
// until the series ends, and hands the controls back to the player.
#include <array>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/time/routine.h"
#include "platform/ui/text.h"

namespace game {

class SlotItem;

class GameOperations : public platform::Component {
public:
    static inline thread_local platform::Ref<GameOperations> instance;

    /// Scatters found in the window by the last scan.
    int ScatterSlotItemCount = 0;
    /// The cell examined last by the scan.
    platform::Ref<SlotItem> slotItem;
    /// Free spins still to run.
    int noOfFreeSpin = 0;
    /// The scatter mark created last.
    platform::Ref<platform::GameObject> getIndiaction;
    /// Parent of all scatter marks, tagged "ItemInication"; it is what blinks.
    platform::Ref<platform::GameObject> sequareIndication;
    /// The scatters found, in scan order.
    std::array<platform::Ref<SlotItem>, 15> scatterItems{};
    /// The free-spin counter display.
    platform::Template freeSpinIndicationPrefeb;
    platform::Ref<platform::GameObject> freeSpinIndicationClone;
    /// The counter's text: the child "No Of Spin" of the display.
    platform::Ref<platform::TextMesh> noOfSpinRemainingText;
    /// A free-spin series is running.
    bool isFreeSpinEnable = false;
    platform::Template bonusRoundPrefeb;

    GameOperations();
    void Start() override;

    void TraceForScatterItem();
    void TraceForScatter();
    void SetItemIndication(const platform::Vector3& pos);
    void GenerateFreeSpinPopUp();
    void _GetNoOfAutoSpin();
    void _StartAutoSpin();
    void StartAutoSpin();
    void EnableAutoSpin();
    void OnAutoSpinComplete();
    void GetBonusRoundinSpin();
    platform::Routine SquareGfxBlinkingForScatter();
    void PlayScatterItemAnimation();
    void DestroyIndication();
    void SetControlEnable();
    void StartBonusRound();

private:
    /// Hands the controls back now, or after the given delays when a win
    /// popup is on screen or the spin won coins.
    void ScheduleControlEnable(float popupDelay, float winDelay);
};

}  // namespace game
