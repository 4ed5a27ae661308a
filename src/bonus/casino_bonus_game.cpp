/*
 * Runs a prize wheel that can be spun once. The stop is worked out when the spin begins, and
 * Update only animates towards it, so the prize does not depend on the frame rate. Settle then
 * names the segment, and a coroutine pays it a second later and enables the continue button. If
 * the application quits in between, the same precomputed stop is used to pay the prize.
 */
#include "bonus/casino_bonus_game.h"

#include <algorithm>
#include <cmath>

#include "bonus/bonus_prize.h"
#include "bonus/casino_wheel_prizes.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "lobby/reskin_ui.h"
#include "platform/input/input.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/keyboard_focus.h"
#include "slots/rank.h"

namespace game {

namespace {

constexpr float kFullSpeedSeconds = 7;
constexpr float kRankPoints = 100;

}  // namespace

CasinoBonusGame::CasinoBonusGame() {
    Expose("SpinTheWheel", [this] { SpinTheWheel(); });
    Expose("Continue", [this] { Continue(); });
}

void CasinoBonusGame::Awake() {
    // Space spins the wheel wherever the keyboard focus is.
    platform::World::Current().focus().LeaveSpaceTo(this);
    auto& random = platform::World::Current().random();
    // Degrees per second at full speed; randomVal is how much of that is lost per second while
    // slowing. Nothing random is drawn after this, so the two values and the starting angle decide
    // the prize.
    spinRate = static_cast<float>(random.Range(100, 200));
    randomVal = static_cast<float>(random.Range(50, 150));
}

void CasinoBonusGame::SpinTheWheel() {
    if (spinning || spun) return;
    spinning = true;
    spinTime = 0;
    // Angle and rate are kept apart because Update overwrites both the wheel's angle and spinRate
    // during the spin.
    startAngle_ = wheel->localEulerAngles().z;
    startRate_ = spinRate;
    // Full speed for 7 s, then slowing by randomVal degrees a second, every second.
    stopTime_ = kFullSpeedSeconds + static_cast<double>(spinRate) / randomVal;
    // Needs startRate_ and stopTime_ set first, as TurnedAfter reads both.
    stopAngle_ = startAngle_ + TurnedAfter(stopTime_);
    SetContinueEnabled(false);
    PlaySound(&SoundFxManager::spinSound);
    if (auto* rank = platform::World::Current().FindObjectOfType<Rank>()) rank->AddRankPoints(kRankPoints);
}

// Degrees turned after t seconds. With a rate of 150 and a slowing of 100 the stop comes at 8.5 s:
// 1050 at full speed, plus 225, less 112.5, makes 1162.5. Time past the stop is cut off, otherwise
// the formula would turn the wheel backwards.
double CasinoBonusGame::TurnedAfter(double t) const {
    const double rate = startRate_;
    if (t <= kFullSpeedSeconds) return rate * t;
    const double slowing = std::min(t, stopTime_) - kFullSpeedSeconds;
    return rate * kFullSpeedSeconds + rate * slowing - 0.5 * randomVal * slowing * slowing;
}

std::string CasinoBonusGame::SegmentAt(float angle) const {
    if (segments.empty()) return {};
    // The wheel turned by `angle` brings its own angle -angle under the pointer.
    double under = std::fmod(-static_cast<double>(angle), 360.0);
    // fmod keeps the sign of its input: an angle of 90 gives -90, which becomes 270. A value
    // exactly on a border belongs to the segment after it.
    if (under < 0) under += 360;
    double start = 0;
    for (const Segment& segment : segments) {
        start += segment.degrees;
        if (under < start) return segment.name;
    }
    // Past the last border only by rounding: the last segment ends at 360.
    return segments.back().name;
}

std::string CasinoBonusGame::StopSegment() const {
    // The angle the wheel shows at the stop.
    return SegmentAt(static_cast<float>(std::fmod(stopAngle_, 360.0)));
}

void CasinoBonusGame::Update() {
    const float dt = platform::Time::deltaTime();
    if (platform::World::Current().input().GetKeyDown(platform::KeyCode::Space) && !spinning && !spun) SpinTheWheel();
    if (!spinning) return;
    spinTime += dt;
    platform::Vector3 turn = wheel->localEulerAngles();
    // Computed from the total time and not added up per frame, so rounding errors do not build up
    // and a late last frame still lands on the stop angle.
    turn.z = static_cast<float>(std::fmod(startAngle_ + TurnedAfter(spinTime), 360.0));
    wheel->SetLocalEulerAngles(turn);
    if (spinTime > kFullSpeedSeconds)
        spinRate = static_cast<float>(startRate_ - randomVal * (spinTime - kFullSpeedSeconds));
    if (spinTime >= stopTime_ && !spun) Settle();
}

void CasinoBonusGame::Settle() {
    spinning = false;
    spun = true;
    spinRate = 0;
    winnings = StopSegment();
    StopSound(&SoundFxManager::spinSound);
    StartCoroutine(EndBonusGame(), "EndBonusGame");
}

platform::Routine CasinoBonusGame::EndBonusGame() {
    co_await platform::WaitForSeconds{1.0f};
    if (auto* ui = platform::World::Current().FindObjectOfType<ReskinUI>()) ui->BonusRounWin(winnings);
    if (auto coins = CasinoWheelPrizeOf(winnings)) GiveReward(*coins);
    // Nothing is awaited between paying and setting this, so OnApplicationQuit cannot pay the
    // prize again. Continue is enabled even when the segment has no coin prize.
    rewarded = true;
    SetContinueEnabled(true);
}

// Covers a quit during the spin or the one second wait. It asks StopSegment because winnings stays
// unset until the wheel settles.
void CasinoBonusGame::OnApplicationQuit() {
    if (rewarded || !(spinning || spun)) return;
    rewarded = true;
    if (auto coins = CasinoWheelPrizeOf(StopSegment())) GiveReward(*coins);
}

void CasinoBonusGame::GiveReward(int32_t reward) { PayBonusPrize(reward, coinsDisplay.get()); }

void CasinoBonusGame::Continue() {
    Game::currentTheme = Themes::Casino;
    platform::World::Current().scenes().LoadScene("Game Play");
}

void CasinoBonusGame::SetContinueEnabled(bool enabled) {
    if (!continueButton) return;
    if (auto* pick = continueButton->GetComponent<platform::BoxCollider>()) pick->SetEnabled(enabled);
}

}  // namespace game
