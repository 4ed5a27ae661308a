#pragma once
// PrizeWheel: the treasure wheel. Its slices are the reward entries under
// _Rewards, in order (inactive ones and those of probability 0 or less are not
// drawn). A spin draws a slice by weight, turns the wheel a random number of
// turns for a random time, settles on the slice and fires
// _OnFinishSpinning(slice index), which the scene binds to the wheel panel.
#include <cstdint>
#include <vector>

#include "core/game_event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"
#include "platform/tween/tween_service.h"

namespace game {

class MiniGame_Reward;

class PrizeWheel : public platform::Component {
public:
    /// Container of the slices' reward entries.
    platform::Ref<platform::GameObject> _Rewards;
    int32_t _MinTurns = 3;
    int32_t _MaxTurns = 5;
    float _MinSpinTime = 3;
    float _MaxSpinTime = 5;
    /// Seconds from settling to showing the slice's entry.
    float _TimeCollectReward = 0;
    /// Seconds from showing the entry to accepting the next spin.
    float _TimeNewRound = 0;
    GameEvent<> _OnStartSpinning;
    GameEvent<int32_t> _OnFinishSpinning;

    /// The slices, in order; collected on creation.
    std::vector<platform::Ref<MiniGame_Reward>> rewards;

    PrizeWheel();

    void Awake() override;
    /// A round cut short by hiding the wheel is over when it comes back.
    void OnEnable() override;
    void OnDisable() override;

    /// The spin control. Ignored while a round runs.
    void StartSpinning();
    /// From the start of a spin until the wheel accepts the next one.
    bool IsRoundRunning() const { return roundRunning_; }

private:
    int32_t DrawSlice();
    void FinishSpinning(int32_t index);
    platform::Routine RoundEnd(int32_t index);

    bool roundRunning_ = false;
    platform::TweenId spinTween_ = 0;
};

}  // namespace game
