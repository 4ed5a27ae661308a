#pragma once
// CasinoBonusGame: the Casino machine's bonus wheel, on the fixed pointer. The
// wheel is divided into segments named after their prizes. One spin per
// visit: the wheel turns at a random speed for 7 s, then slows at a steady
// random rate until it stops. Its course follows from the press, so the stop
// and the segment under the pointer's tip are known from then on; at the stop
// that segment names the prize, which the scene's ReskinUI shows in its
// bonus-winnings panel one second later and which is paid into the balance.
// Closing the game before then pays the same prize. Continue returns to the
// Casino machine; it cannot be pressed from the spin until the prize is paid,
// so a prize is never left behind.
#include <cstdint>
#include <string>
#include <vector>

#include "lobby/coins_update.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/time/routine.h"

namespace game {

class CasinoBonusGame : public platform::Component {
public:
    platform::Ref<platform::Transform> wheel;
    bool spinning = false;
    bool spun = false;
    float spinRate = 0;
    float randomVal = 0;
    float spinTime = 0;
    /// Name of the segment under the pointer at the stop.
    std::string winnings;
    /// One segment of the wheel: its prize name and the degrees it spans,
    /// counter-clockwise from the pointer when the wheel stands at 0.
    struct Segment {
        std::string name;
        float degrees = 0;
    };
    /// The segments in order round the wheel.
    std::vector<Segment> segments;
    /// The continue control, switched off from the spin until the prize is paid.
    platform::Ref<platform::GameObject> continueButton;
    /// The balance shown in the scene, refreshed when a prize is paid (may be left unset).
    platform::Ref<CoinsUpdate> coinsDisplay;
    /// Set once the prize (or the lack of one) has been settled.
    bool rewarded = false;

    CasinoBonusGame();

    /// Draws the wheel's speed and slow-down rate as the scene is built, so
    /// that a spin asked for before the first frame has its course.
    void Awake() override;
    void Update() override;
    /// Closing the game while the wheel turns, or before its prize is paid, pays that prize.
    void OnApplicationQuit() override;

    void SpinTheWheel();
    void Continue();
    void GiveReward(int32_t reward);
    platform::Routine EndBonusGame();

    /// The segment under the pointer's tip with the wheel turned to `angle`
    /// degrees; empty when the wheel has no segments.
    std::string SegmentAt(float angle) const;

private:
    void SetContinueEnabled(bool enabled);
    /// Degrees turned `t` seconds after the press.
    double TurnedAfter(double t) const;
    /// The segment the wheel stops on, known from the press.
    std::string StopSegment() const;
    void Settle();

    // The course fixed at the press: start angle, speed and when it stops.
    float startAngle_ = 0;
    float startRate_ = 0;
    double stopTime_ = 0;
    double stopAngle_ = 0;
};

}  // namespace game
