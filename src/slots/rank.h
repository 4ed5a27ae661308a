#pragma once
// Rank: the player's rank and experience points. Points come from spins and
// notable wins (AddRankPoints); reaching the current rank's threshold moves the
// rank up by one, starts the points again from zero and shows the rank-up
// popup. The rank is shown as a number, a name and a fill bar, and three pairs
// of objects switch between an unlocked and a locked look by the shown rank.
// Callers find this component by searching the scene for its type.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class Rank : public platform::Component {
public:
    /// One entry of the rank table.
    struct UserRanks {
        std::string rankName;
        int32_t rankNumber = 0;
        float rankPointsRequired = 0;
        int32_t bonusCoins = 0;
    };

    platform::Ref<platform::Image> rankBar;  // may be left unset
    platform::Ref<platform::Text> rankText;  // the shown rank, userRank + 1
    platform::Ref<platform::Text> rankName;
    int32_t userRank = 0;
    float rankPoints = 0;
    float nextRankPoints = 0;
    /// The current entry's bonusCoins, for the rank-up presentation; the rank itself pays nothing.
    int32_t bonusCoinReward = 0;
    platform::Template RankUpPrefab;
    /// The shown levels from which the first and the second unlock pair open
    /// (the third pair is open from the start).
    static constexpr int32_t kFirstPairLevel = 5, kSecondPairLevel = 3;
    platform::Ref<platform::GameObject> UnlockLevel3, HideLevel3;
    platform::Ref<platform::GameObject> UnlockLevel4, HideLevel4;
    platform::Ref<platform::GameObject> UnlockLevel5, HideLevel5;
    /// The rank table, ascending rankNumber (normally equal to the position).
    std::vector<UserRanks> userRanks;

    /// "RankPoints" of 0 or absent becomes 50: every entry into the machine
    /// after a rank-up (or on first launch) starts with 50 points.
    void Awake() override;
    /// Loads rank and points and shows them.
    void Start() override;
    /// Fill bar and the three unlock pairs, from the shown rank; then it rests
    /// until AddRankPoints, RankUp, CheckRank or UpdateNextRankPoints moves
    /// what it shows (a caller that writes the fields directly calls one of them).
    void Update() override;

    /// Adds points; reaching the threshold ranks up once (surplus points are dropped).
    void AddRankPoints(float points);
    void RankUp();
    /// Shows the current entry's name and bonus and the rank number.
    void CheckRank();
    /// Takes the current entry's threshold.
    void UpdateNextRankPoints();
    /// The level the player has reached, as the rank number shows it.
    int32_t Level() const;
    /// The bonus coins of a level (as shown); 0 for a level outside the table.
    int32_t BonusCoinsOfLevel(int32_t level) const;

private:
    /// userRank, read as the table's last rank number when it lies past it.
    int32_t TableRank() const;
    /// The table entry for rank r: the last entry i with a successor such that
    /// rankNumber(i) <= r <= rankNumber(i + 1); null when none matches.
    const UserRanks* MatchingEntry(int32_t r) const;
};

}  // namespace game
