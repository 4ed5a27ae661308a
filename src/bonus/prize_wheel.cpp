/*
 * Fixes the winning slice before the wheel moves, so the animation only presents a result already
 * drawn. StartSpinning raises roundRunning_, draws the index and starts an angle tween; the
 * tween's completion passes that index to FinishSpinning. The RoundEnd coroutine then shows the
 * entry and lowers the flag after its two waits. Disabling the component stops the tween and
 * lowers the flag as well.
 */
#include "bonus/prize_wheel.h"

#include <algorithm>
#include <cmath>

#include "bonus/mini_game_reward.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"

namespace game {

PrizeWheel::PrizeWheel() {
    Expose("StartSpinning", [this] { StartSpinning(); });
}

void PrizeWheel::Awake() {
    rewards.clear();
    for (MiniGame_Reward* r : _Rewards->GetComponentsInChildren<MiniGame_Reward>(true)) rewards.emplace_back(r);
}

void PrizeWheel::OnEnable() { roundRunning_ = false; }

void PrizeWheel::OnDisable() {
    // The panel closed under a turning wheel: no late result for a game already collected.
    if (spinTween_ != 0) platform::World::Current().tweens().Stop(spinTween_);
    spinTween_ = 0;
    roundRunning_ = false;
}

void PrizeWheel::StartSpinning() {
    if (roundRunning_) return;
    roundRunning_ = true;
    _OnStartSpinning.Invoke();
    const int32_t index = DrawSlice();

    auto& world = platform::World::Current();
    auto& random = world.random();
    // The integer range leaves out its upper end, so the added 1 lets the larger turn count come
    // up. Ordering the two limits first accepts them in either order.
    const int32_t turns = random.Range(std::min(_MinTurns, _MaxTurns), std::max(_MinTurns, _MaxTurns) + 1);
    const float seconds = random.Range(std::min(_MinSpinTime, _MaxSpinTime), std::max(_MinSpinTime, _MaxSpinTime));

    // Turn clockwise (decreasing angle) and settle with the drawn slice under the
    // pointer at the top: slice i sits at i x (360 / slices) degrees.
    const float sliceAngle = rewards.empty() ? 0.0f : 360.0f / static_cast<float>(rewards.size());
    const float from = transform()->localEulerAngles().z;
    float rest = std::fmod(from + static_cast<float>(index) * sliceAngle, 360.0f);
    if (rest < 0) rest += 360.0f;
    // The wheel ends at minus index times sliceAngle, whatever angle it started from. With 8
    // slices, index 2, a start of 30 and 3 turns, rest is 120 and the target is 30 - 1200 = -1170,
    // which is -90 plus whole turns.
    const float to = from - (360.0f * static_cast<float>(turns) + rest);

    platform::Ref<platform::Transform> wheel(transform());
    platform::TweenOptions options;
    options.ease = platform::Ease::easeOutQuart;
    platform::Ref<PrizeWheel> self(this);
    options.onComplete = [self, index] {
        if (!self) return;
        // The id is cleared before the listeners run, so one that hides the wheel does not make
        // OnDisable stop a tween that has already completed.
        self->spinTween_ = 0;
        self->FinishSpinning(index);
    };
    spinTween_ = world.tweens().Value(
        gameObject(), "wheelAngle", from, to, seconds,
        [wheel](float angle) {
            platform::Vector3 e = wheel->localEulerAngles();
            e.z = angle;
            wheel->SetLocalEulerAngles(e);
        },
        std::move(options));
}

int32_t PrizeWheel::DrawSlice() {
    auto isSlice = [](const platform::Ref<MiniGame_Reward>& r) {
        return r && r->Probability > 0 && r->gameObject()->activeSelf();
    };
    float total = 0;
    for (const auto& r : rewards)
        if (isSlice(r)) total += r->Probability;
    float x = platform::World::Current().random().Value() * total;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (!isSlice(rewards[i])) continue;
        x -= rewards[i]->Probability;
        // The comparison is strict: with weights 1 and 3, x = 1 drops to 0 at the first slice and
        // falls to the second, leaving the first exactly [0, 1).
        if (x < 0) return static_cast<int32_t>(i);
    }
    return 0;
}

void PrizeWheel::FinishSpinning(int32_t index) {
    _OnFinishSpinning.Invoke(index);
    // A listener may just have hidden the wheel; the round then ends here, without showing the
    // entry.
    if (gameObject()->activeInHierarchy()) StartCoroutine(RoundEnd(index), "RoundEnd");
    else roundRunning_ = false;
}

platform::Routine PrizeWheel::RoundEnd(int32_t index) {
    co_await platform::WaitForSeconds{_TimeCollectReward};
    // An empty wheel also arrives here with index 0, hence the bounds test.
    if (static_cast<size_t>(index) < rewards.size() && rewards[static_cast<size_t>(index)])
        rewards[static_cast<size_t>(index)]->Show(nullptr);
    co_await platform::WaitForSeconds{_TimeNewRound};
    roundRunning_ = false;
}

}  // namespace game
