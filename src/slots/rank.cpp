#include "slots/rank.h"

#include <charconv>
#include <string>

#include "core/sound_fx_manager.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {
namespace {
constexpr const char* kRankPointsKey = "RankPoints";
constexpr const char* kUserRankKey = "UserRank";
constexpr float kFreshPoints = 50;

/// The rank number a text shows; 0 when it holds no number.
int32_t ParseRank(const std::string& text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Show(platform::GameObject& go, bool shown) {
    if (go.activeSelf() != shown) go.SetActive(shown);
}

void ShowPair(const platform::Ref<platform::GameObject>& unlocked, const platform::Ref<platform::GameObject>& locked,
              bool open) {
    Show(*unlocked, open);
    Show(*locked, !open);
}
}  // namespace

void Rank::Awake() {
    auto& prefs = platform::World::Current().prefs();
    if (prefs.GetFloat(kRankPointsKey, 0) == 0) prefs.SetFloat(kRankPointsKey, kFreshPoints);
}

void Rank::Start() {
    auto& prefs = platform::World::Current().prefs();
    rankPoints = prefs.GetFloat(kRankPointsKey, 0);
    userRank = prefs.GetInt(kUserRankKey, 0);
    UpdateNextRankPoints();
    CheckRank();
}

void Rank::Update() {
    // What it shows moves only with the points, the threshold and the rank:
    // until one of them moves there is nothing to do.
    SleepUpdate();
    if (rankBar) rankBar->fillAmount = rankPoints / nextRankPoints;
    const int32_t shown = ParseRank(rankText->text);
    ShowPair(UnlockLevel3, HideLevel3, shown >= kFirstPairLevel);
    ShowPair(UnlockLevel4, HideLevel4, shown >= kSecondPairLevel);
    ShowPair(UnlockLevel5, HideLevel5, true);
}

void Rank::AddRankPoints(float points) {
    rankPoints += points;
    WakeUpdate();
    platform::World::Current().prefs().SetFloat(kRankPointsKey, rankPoints);
    if (rankPoints >= nextRankPoints) RankUp();
}

void Rank::RankUp() {
    PlaySound(&SoundFxManager::MultiplierWinSound);
    if (RankUpPrefab) platform::World::Current().Instantiate(RankUpPrefab);
    userRank = userRank < INT32_MAX ? userRank + 1 : userRank;
    rankPoints = 0;
    auto& prefs = platform::World::Current().prefs();
    prefs.SetInt(kUserRankKey, userRank);
    prefs.SetFloat(kRankPointsKey, rankPoints);
    UpdateNextRankPoints();
    CheckRank();
}

int32_t Rank::TableRank() const {
    // Past the end of the table the rank reads as the table's last rank, so
    // that a machine entered again shows what the session showed when it went
    // past the end: the same number, name and threshold.
    if (!userRanks.empty() && userRank > userRanks.back().rankNumber) return userRanks.back().rankNumber;
    return userRank;
}

const Rank::UserRanks* Rank::MatchingEntry(int32_t r) const {
    const UserRanks* match = nullptr;
    for (size_t i = 0; i + 1 < userRanks.size(); ++i)
        if (userRanks[i].rankNumber <= r && r <= userRanks[i + 1].rankNumber) match = &userRanks[i];
    return match;
}

int32_t Rank::Level() const { return TableRank() < INT32_MAX ? TableRank() + 1 : INT32_MAX; }

int32_t Rank::BonusCoinsOfLevel(int32_t level) const {
    if (level < 1) return 0;
    const UserRanks* entry = MatchingEntry(level - 1);
    return entry ? entry->bonusCoins : 0;
}

void Rank::UpdateNextRankPoints() {
    WakeUpdate();
    if (const UserRanks* entry = MatchingEntry(TableRank())) nextRankPoints = entry->rankPointsRequired;
}

void Rank::CheckRank() {
    // Past the end of the table the number, name and reward stay those of
    // the table's last rank.
    WakeUpdate();
    if (const UserRanks* entry = MatchingEntry(TableRank())) {
        rankName->text = entry->rankName;
        bonusCoinReward = entry->bonusCoins;
        rankText->text = std::to_string(static_cast<int64_t>(TableRank()) + 1);
    }
}

}  // namespace game
