#pragma once
// CasinoBonusGame: the Casino machine's bonus wheel, on the fixed pointer. The
// wheel's segments are trigger shapes named after their prizes. One spin per
// visit: the wheel turns at a random speed for 7 s, then slows at a random
// rate until it stops; the pointer's trigger is then switched on, and the last
// segment it touches before the 1-second wait ends names the prize, which the
// scene's ReskinUI shows in its bonus-winnings panel and which is paid into
// the balance. Continue returns to
// the Casino machine; it cannot be pressed from the spin until the prize is
// paid, so a prize is never left behind.
#include <cstdint>
#include <string>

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
    std::string winnings;
    /// The continue control, switched off from the spin until the prize is paid.
    platform::Ref<platform::GameObject> continueButton;
    /// The balance shown in the scene, refreshed when a prize is paid (may be left unset).
    platform::Ref<CoinsUpdate> coinsDisplay;
    /// Set once the prize (or the lack of one) has been settled.
    bool rewarded = false;

    CasinoBonusGame();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::BoxCollider* other) override;

    void SpinTheWheel();
    void Continue();
    void GiveReward(int32_t reward);
    platform::Routine EndBonusGame();

private:
    void SetContinueEnabled(bool enabled);
};

}  // namespace game
