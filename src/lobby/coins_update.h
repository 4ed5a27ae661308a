#pragma once
// CoinsUpdate: a text showing the coin balance. A new total (a jackpot
// confirmed on the machine) becomes the balance at once and is saved, while
// the shown number counts up to it over half a second. Shows the out-of-coins
// panel while the shown value is 0 or less.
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

    /// Loads the balance, shows it and joins the jackpot's coin event.
    void OnEnable() override;
    /// Leaves the event and saves the balance.
    void OnDisable() override;
    void Start() override;

    /// Makes `target` the balance and counts the shown value up to it.
    void CoinsLerb(int32_t target);
    void TweenBet(int32_t val);
    /// Shows `coins` with thousands separators; while the player is logged in
    /// it also submits the shown value as the leaderboard score.
    void OnUpdateBet();
    /// Submits `score` as the player's "CoinsRanking" statistic.
    void SendLeaderboard(int32_t score);
    /// Reloads the active scene.
    void RestartScene();
};

}  // namespace game
