/*
 * Reads ads.json and missions.json into one DailyData, checking values as they are taken.
 * DailyData::Load runs the two readers in turn and returns only when both succeed, so a partly
 * filled result never gets out. Default keeps one shared copy for the process.
 */
#include "scenes/daily_data.h"

#include <mutex>

#include "scenes/config_node.h"
#include "scenes/game_data.h"

namespace scenes {
namespace {
constexpr int kMaxReward = 100'000'000;

void ReadAds(DailyData& d, const std::string& dir) {
    ConfigNode root = ConfigNode::Load(dir + "/ads.json");
    auto& a = d.ads;
    a.videoAdUnitId = root["videoAdUnitId"].String();
    a.fillRate = root["fillRate"].Float(0, 1);
    a.loadSeconds = root["loadSeconds"].Float(0, 60);
    a.videoSeconds = root["videoSeconds"].Float(1, 120);
    a.showFailRate = root["showFailRate"].Float(0, 1);
    ConfigNode themes = root["clipThemes"];
    // At least one theme is required because HouseVideoClip draws an index from this list.
    size_t n = themes.ArraySize(1, game::kThemeCount);
    for (size_t i = 0; i < n; ++i) {
        std::string name = themes[i].String();
        auto theme = game::ThemeFromName(name);
        if (!theme) themes[i].Fail("'" + name + "' is not a machine (Casino, Farm, Egypt, Retro, Vegas, Witch or Zombie)");
        a.clipThemes.push_back(*theme);
    }
}

void ReadMissions(DailyData& d, const std::string& dir) {
    ConfigNode root = ConfigNode::Load(dir + "/missions.json");
    d.giftCoins = root["giftCoins"].Int(0, kMaxReward);
    d.challengeCoins = root["challengeCoins"].Int(0, kMaxReward);
    ConfigNode spins = root["spinMissionCoins"];
    // The exact length is checked first, so the loop fills the fixed array without a gap, and a
    // longer list is refused too.
    spins.ArraySize(5, 5);
    for (size_t i = 0; i < 5; ++i) d.spinMissionCoins[i] = spins[i].Int(0, kMaxReward);
    ConfigNode ads = root["adsMissionCoins"];
    ads.ArraySize(3, 3);
    for (size_t i = 0; i < 3; ++i) d.adsMissionCoins[i] = ads[i].Int(0, kMaxReward);
    d.levelUpCoins = root["levelUpCoins"].Int(0, kMaxReward);
    d.shareCoins = root["shareCoins"].Int(0, kMaxReward);
    d.gameLink = root["gameLink"].String();
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    if (d.gameLink.rfind("https://", 0) != 0) root["gameLink"].Fail("must be an https:// address");
    d.returnRewardInterval = root["returnRewardInterval"].Int(60, 7 * 86400);
    d.returnRewardCoins = root["returnRewardCoins"].Int(0, kMaxReward);
}
}  // namespace

DailyData DailyData::Load(const std::string& dir) {
    DailyData d;
    ReadAds(d, dir);
    ReadMissions(d, dir);
    return d;
}

std::shared_ptr<const DailyData> DailyData::Default() {
    static std::mutex mutex;
    static std::shared_ptr<const DailyData> data;
    // Under the lock, two first callers cannot both read the files. When Load throws, data stays
    // null and the next call tries again.
    std::lock_guard lock(mutex);
    if (!data) data = std::make_shared<const DailyData>(Load(GameData::DefaultDir()));
    return data;
}

}  // namespace scenes
