// The daily rewards' configuration: the game's own files load, and a broken
// one is refused with its file and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "scenes/config_error.h"
#include "scenes/daily_data.h"
#include "scenes/game_data.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Loads the daily rewards' settings first as shipped and then from a scratch copy in which one
// field has been spoilt. Each row of the fault table goes through copy, parse, change, write and
// load, and the ConfigError caught at the end must carry the path, the field and a piece of the
// message. The rows share one scratch folder, so none may rely on what the row before left there.
TEST(DailyData, TheGameConfigurationLoads) {
    auto d = scenes::DailyData::Default();
    EXPECT_FALSE(d->ads.videoAdUnitId.empty());
    EXPECT_FALSE(d->ads.clipThemes.empty());
    EXPECT_EQ(d->gameLink.rfind("https://", 0), 0u);
}

TEST(DailyData, EachFaultNamesItsFileAndField) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::path(::testing::TempDir()) / ("slots_daily_" + std::to_string(::getpid()));
    struct Case {
        const char* file;
        std::function<void(json&)> change;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {"ads.json", [](json& d) { d["fillRate"] = 1.5; }, "fillRate", "outside"},
        {"ads.json", [](json& d) { d.erase("videoAdUnitId"); }, "videoAdUnitId", "is missing"},
        {"ads.json", [](json& d) { d["videoSeconds"] = 0; }, "videoSeconds", "outside"},
        {"ads.json", [](json& d) { d["clipThemes"][0] = "Pinball"; }, "clipThemes[0]", "not a machine"},
        {"missions.json", [](json& d) { d["spinMissionCoins"].erase(4); }, "spinMissionCoins", "expected 5"},
        {"missions.json", [](json& d) { d["giftCoins"] = -5; }, "giftCoins", "outside"},
        {"missions.json", [](json& d) { d["gameLink"] = "javascript:alert(1)"; }, "gameLink", "https://"},
        {"missions.json", [](json& d) { d["returnRewardInterval"] = 10; }, "returnRewardInterval", "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        // The folder goes first because fs::copy without an overwrite option fails on files that
        // already exist. Removing a folder that is not there is no error.
        fs::remove_all(dir);
        fs::copy(scenes::GameData::DefaultDir(), dir, fs::copy_options::recursive);
        json doc;
        std::ifstream(dir / c.file) >> doc;
        c.change(doc);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Load reads it.
        std::ofstream(dir / c.file) << doc.dump(2);
        try {
            scenes::DailyData::Load(dir.string());
            // ADD_FAILURE records the failure without leaving the loop, so the remaining rows
            // still run.
            ADD_FAILURE() << "the broken data loaded";
        } catch (const scenes::ConfigError& e) {
            EXPECT_EQ(e.file(), (dir / c.file).string());
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
