#pragma once
// DailyData: the configuration of the daily rewards, the missions, the return
// reward and the house videos, read from missions.json and ads.json and
// validated like the machines' files (a ConfigError names the file and the
// field).
//
// ads.json: the house video's ad unit, fill rate (0 to 1), load time and
// length in seconds, the chance that a loaded video fails to show, and the
// machines its clips show. missions.json: the coins of the gift, the
// challenge, the five spin missions, the three watch-ads missions, the
// level-up and share missions and the return reward, the store link to share
// (https) and the return reward's interval in seconds.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/themes.h"

namespace scenes {

struct DailyData {
    struct Ads {
        std::string videoAdUnitId;
        float fillRate = 1;
        float loadSeconds = 0;
        float videoSeconds = 15;
        float showFailRate = 0;
        std::vector<game::Themes> clipThemes;
    };
    Ads ads;
    int giftCoins = 0;
    int challengeCoins = 0;
    std::array<int, 5> spinMissionCoins{};
    std::array<int, 3> adsMissionCoins{};
    int levelUpCoins = 0;
    int shareCoins = 0;
    std::string gameLink;
    int returnRewardInterval = 3600;
    int returnRewardCoins = 0;

    static DailyData Load(const std::string& dir);
    /// Read once per process from the game's data folder (GameData::DefaultDir).
    static std::shared_ptr<const DailyData> Default();
};

}  // namespace scenes
