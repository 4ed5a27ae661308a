#pragma once
// CoinsUpdate: a text showing the coin balance. When a reward (a jackpot
// confirmed on the machine, the return reward) has been credited, the shown
// number counts up to the new total over half a second, from the balance
// before it. Shows the out-of-coins panel while the shown value is 0 or less.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class CoinsUpdate : public platform::Component {
public:
    /// The value shown, shared by every display; counted under the name "coins".
    static inline thread_local int32_t coins = 0;

    platform::Ref<platform::TextMesh> texMesh;
    /// May be left unset.
    platform::Ref<platform::GameObject> outOfCoinsPanel;

    CoinsUpdate();

    /// Loads the balance, shows it and joins the jackpot's coin event and the wallet.
    void OnEnable() override;
    /// Leaves the event and saves the balance.
    void OnDisable() override;
    void Start() override;

    /// Counts the shown value up to `target`, the balance a reward just made,
    /// from the balance before it.
    void CoinsLerb(int32_t target);
    /// Shows the balance as it is, without a count.
    void ShowBalance();
    void TweenBet(int32_t val);
    /// Shows `coins` with thousands separators; while the player is logged in
    /// it also submits the shown value as the leaderboard score.
    void OnUpdateBet();
    /// Submits `score` as the player's "CoinsRanking" statistic.
    void SendLeaderboard(int32_t score);
    /// Reloads the active scene.
    void RestartScene();

private:
    /// Where the next count-up starts: the balance before the latest change.
    int32_t countFrom_ = 0;
};

}  // namespace game
