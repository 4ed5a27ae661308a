// The machines' configuration: the game's own files load and keep the rules
// the machines rely on; a broken file is refused with its file and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "scenes/config_error.h"
#include "scenes/game_data.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using scenes::ConfigError;
using scenes::GameData;

TEST(GameData, TheGameConfigurationKeepsTheMachinesRules) {
    auto data = GameData::Default();
    const auto& m = data->machine;
    // The thresholds rise from the card gamble to the wheel to the treasure, and a win of a single
    // coin already reaches the first. Equal neighbours are allowed.
    EXPECT_LE(m.minForGambling, 1.0f);
    EXPECT_LE(m.minForGambling, m.minForWheel);
    EXPECT_LE(m.minForWheel, m.minForTeasure);
    EXPECT_GE(data->userRanks.size(), 50u);
    EXPECT_EQ(data->instructionText.size(), 5u);
    for (int t = 0; t < game::kThemeCount; ++t) {
        auto theme = static_cast<game::Themes>(t);
        // A theme with a bonus round has one symbol more than the others, 12 instead of 11.
        EXPECT_EQ(data->themes[static_cast<size_t>(t)].symbols.size(), GameData::HasBonusRound(theme) ? 12u : 11u)
            << game::ThemeName(theme);
    }
}

/// A copy of the game's data folder with one file changed.
class BrokenData : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side out of each other's folder. Tests
    // within one process share the path, so each must start from a fresh copy.
    fs::path dir = fs::path(::testing::TempDir()) / ("slots_data_" + std::to_string(::getpid()));
    // Also called by the tests between cases: it throws away the edited folder and copies the
    // game's data again, so a case holds only its own change.
    void SetUp() override {
        fs::remove_all(dir);
        fs::copy(GameData::DefaultDir(), dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reads the file into a JSON document, lets the caller change it and writes it back. Such a
    // document cannot hold a repeated key or a number like 1e400, so those faults go in through
    // Replace. The reading stream is a temporary, closed before the file is opened for writing.
    void Edit(const std::string& file, const std::function<void(json&)>& change) {
        json doc;
        std::ifstream(dir / file) >> doc;
        change(doc);
        std::ofstream(dir / file) << doc.dump(2);
    }
    /// Replaces the first `from` of a file's text with `to`.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(dir / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        // When the text is not found the file stays as it was, and the failure names the file and
        // the wanted text. The callers depend on the exact spelling and values in the game's
        // files, such as a blinkTime of 0.2, so a change there must be followed here.
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        text.replace(at, from.size(), to);
        // Written by the string's length, so a NUL inside the text reaches the file together with
        // what follows it.
        std::ofstream(dir / file, std::ios::binary) << text;
    }
    /// The error the folder gives, or a failure when it loads.
    ConfigError LoadError() {
        // Only a ConfigError counts as a refusal; an exception of another type passes through and
        // fails the test.
        try {
            GameData::Load(dir.string());
        } catch (const ConfigError& e) {
            return e;
        }
        ADD_FAILURE() << "the broken data loaded";
        // The blank error lets the caller carry on after the recorded failure; its empty file and
        // field then match no case.
        return ConfigError("", "", "");
    }
};

TEST_F(BrokenData, EachFaultNamesItsFileAndField) {
    struct Case {
        const char* file;
        std::function<void(json&)> change;
        const char* field;
        const char* problem;  // part of the message
    };
    const Case cases[] = {
        {"lines.json", [](json& d) { d["lines"][3]["rowIndex"][2] = 3; }, "lines[3].rowIndex[2]", "outside 0 to 2"},
        {"lines.json", [](json& d) { d["lines"][4]["rowIndex"] = d["lines"][0]["rowIndex"]; }, "lines[4].rowIndex",
         "repeats"},
        {"lines.json", [](json& d) { d["lines"].erase(24); }, "lines", "expected 25"},
        {"machine.json", [](json& d) { d.erase("probality"); }, "probality", "is missing"},
        {"machine.json", [](json& d) { d["minForWheel"] = "500"; }, "minForWheel", "must be a number"},
        {"machine.json", [](json& d) { d["minForGambling"] = 2; }, "minForGambling", "outside"},
        {"machine.json", [](json& d) { d["minForTeasure"] = 10; }, "minForTeasure", "below minForWheel"},
        {"machine.json", [](json& d) { d["luckyItemPercent"][4] = 101; }, "luckyItemPercent[4]", "outside"},
        {"ranks.json", [](json& d) { d["userRanks"] = json(d["userRanks"].begin(), d["userRanks"].begin() + 49); },
         "userRanks", "expected 50"},
        {"ranks.json", [](json& d) { std::swap(d["userRanks"][7], d["userRanks"][8]); }, "userRanks[7].rankNumber",
         "in order"},
        {"themes/farm.json", [](json& d) { d["payTable"]["item3"][1][0] = 3; }, "payTable.item3[1][0]", "in order"},
        {"themes/farm.json", [](json& d) { d["payTable"]["item1"][2][1] = 1000000; }, "payTable.item1[2][1]",
         "shorter run"},
        {"themes/farm.json", [](json& d) { d["symbols"].push_back("farm/symbol11"); }, "symbols", "expected 11"},
        {"themes/egypt.json", [](json& d) { d["payTable"].erase("WildInSequanceAmount"); },
         "payTable.WildInSequanceAmount", "is missing"},
        {"themes/vegas.json", [](json& d) { d["targetReturn"]["rtp"] = 95; }, "targetReturn.rtp", "0.5"},
        {"themes/witch.json", [](json& d) { d["targetReturn"].erase("tolerance"); }, "targetReturn.tolerance",
         "is missing"},
        {"panels.json", [](json& d) { d["wheel"]["slices"][0]["multiPlexer"] = 1.5; }, "wheel.slices[0].multiPlexer",
         "whole number"},
        {"tutorial.json", [](json& d) { d["instructionText"][2] = ""; }, "instructionText[2]", "empty"},
        {"bonus.json", [](json& d) { d["casinoWheel"]["segments"][0]["degrees"] = 50; }, "casinoWheel.segments",
         "add up to 360"},
        {"bonus.json", [](json& d) { d["casinoWheel"]["segments"][3]["name"] = "Lucky"; }, "casinoWheel.segments[3].name",
         "'Lucky' is not a prize of the wheel (100, 250, 300, 500, 670, 750, 900, 1000, 1200, 1700, 5000 or Jackpot)"},
        {"bonus.json", [](json& d) { d["egypt"]["randomDisplayDelay"] = 0.05; }, "egypt.randomDisplayDelay", "outside"},
        {"themes/casino.json", [](json& d) { d["symbols"][3] = "casino/symbl3"; }, "symbols[3]",
         "\"casino/symbl3\" is not a picture"},
        {"themes/witch.json", [](json& d) { d["backdrop"] = std::string(1 << 20, 'x'); }, "backdrop",
         "(1048576 bytes)\" is not a picture"},
        {"themes/zombie.json", [](json& d) { d["reelFrame"] = std::string("zombie/reel_frame\0", 18); }, "reelFrame",
         "\"zombie/reel_frame\\x00\" is not a picture"},
        {"themes/farm.json", [](json& d) { d["hud"] = "farm/hod"; }, "hud", "\"farm/hod\" has no HUD picture \"top_bar\""},
        {"themes/retro.json", [](json& d) { d["hudCaption"] = json::array({1, 0.5, 2, 1}); }, "hudCaption[2]", "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        // One error names one field, so a fault left over from the case before could be reported
        // in place of this one.
        SetUp();
        Edit(c.file, c.change);
        ConfigError e = LoadError();
        EXPECT_EQ(e.file(), (dir / c.file).string());
        EXPECT_EQ(e.field(), c.field);
        // Only a part of the message is compared, which leaves its other wording free to change.
        EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
}

TEST_F(BrokenData, EachBoundIsInsideAtItsEdge) {
    struct Case {
        const char* file;
        std::function<void(json&)> change;
    };
    // Each change sits on a limit that must still load. Minimum and maximum spin time may be
    // equal, at 0.1 as at 30, and so may the wheel and treasure thresholds, at 2e9. The million
    // refused on a three-run is accepted for item9 in row 0, the five-run, as no longer run exists
    // to compare with. The commas inside a lambda join two edits into one case.
    const Case cases[] = {
        {"panels.json", [](json& d) { d["wheel"]["minSpinTime"] = 0.1, d["wheel"]["maxSpinTime"] = 0.1; }},
        {"panels.json", [](json& d) { d["wheel"]["minSpinTime"] = 30, d["wheel"]["maxSpinTime"] = 30; }},
        {"panels.json", [](json& d) { d["treasure"]["timeNewRound"] = 10, d["wheel"]["timeCollectReward"] = 0; }},
        {"panels.json", [](json& d) { d["wheel"]["slices"][0]["probability"] = 1000; }},
        {"machine.json", [](json& d) { d["blinkTime"] = 0.01; }},
        {"machine.json", [](json& d) { d["blinkTime"] = 5; }},
        {"machine.json", [](json& d) { d["probality"] = 1, d["minForGambling"] = 0; }},
        {"machine.json", [](json& d) { d["minForGambling"] = 1, d["minForWheel"] = 2e9, d["minForTeasure"] = 2e9; }},
        {"ranks.json", [](json& d) { d["userRanks"][0]["rankPointsRequired"] = 1; }},
        {"lines.json", [](json& d) { d["lines"][0]["color"] = {0, 1, 0.0, 1.0}; }},
        {"themes/vegas.json", [](json& d) { d["payTable"]["item9"][0][1] = 1000000; }},
    };
    for (const Case& c : cases) {
        SetUp();
        Edit(c.file, c.change);
        try {
            GameData::Load(dir.string());
        } catch (const ConfigError& e) {
            // Recorded without stopping, so the remaining edges are still tried.
            ADD_FAILURE() << e.what();
        }
    }
    // Just outside the edge is refused.
    SetUp();
    // 0.0999 lies just under the 0.1 accepted above, which pins the lower limit from both sides.
    Edit("panels.json", [](json& d) { d["wheel"]["minSpinTime"] = 0.0999; });
    EXPECT_EQ(LoadError().field(), "wheel.minSpinTime");
}

TEST_F(BrokenData, ANumberTooLargeToReadNamesItsField) {
    // A double ends near 1.8e308, so 1e400 and -1e999 cannot be held. In the last case the number
    // goes in front of the first element of the first rowIndex in the file, hence
    // lines[0].rowIndex[0].
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"machine.json", "\"blinkTime\": 0.2", "\"blinkTime\": 1e400", "machine.json: blinkTime: is a number too large"},
        {"machine.json", "\"blinkTime\": 0.2", "\"blinkTime\": -1e999", "machine.json: blinkTime: is a number too large"},
        {"lines.json", "\"rowIndex\": [", "\"rowIndex\": [1e400, ", "lines.json: lines[0].rowIndex[0]: is a number"},
    };
    for (const auto& c : cases) {
        SetUp();
        Replace(c.file, c.from, c.to);
        // The second LoadError runs only when the check fails; it loads the unchanged folder again
        // to print the message.
        EXPECT_NE(std::string(LoadError().what()).find(c.message), std::string::npos) << LoadError().what();
    }
}

TEST_F(BrokenData, AKeyGivenTwiceOrTextAfterANulIsRefused) {
    using namespace std::string_literals;
    const struct {
        const char* file;
        const char* from;
        // A std::string, unlike the other members, because the last case carries a NUL in the
        // middle: a plain C string would end there and lose the second document.
        std::string to;
        // The full path down to the repeated key, as in egypt.tries; "(file)" is used when the
        // trouble belongs to no single field.
        const char* field;
        const char* problem;
    } cases[] = {
        {"machine.json", "\"blinkTime\": 0.2", "\"blinkTime\": 0.2, \"blinkTime\": 0.3", "blinkTime", "given twice"},
        {"bonus.json", "\"tries\": 3,", "\"tries\": 3, \"tries\": 0,", "egypt.tries", "given twice"},
        {"lines.json", "\"color\"", "\"rowIndex\": [0, 0, 0, 0, 0], \"color\"", "lines[0].rowIndex", "given twice"},
        // The reader would stop at the NUL and never see the second document.
        {"machine.json", "\"blinkTime\": 0.2\n}", "\"blinkTime\": 0.2\n}\0{\"probality\": 2}"s,
         "(file)", "NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        SetUp();
        Replace(c.file, c.from, c.to);
        const ConfigError e = LoadError();
        EXPECT_EQ(e.file(), (dir / c.file).string());
        EXPECT_EQ(e.field(), c.field);
        EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
    // The same key in two different objects is no repeat.
    SetUp();
    // The untouched files prove it: every entry of lines.json has a rowIndex of its own, and the
    // folder loads.
    EXPECT_NO_THROW(GameData::Load(dir.string()));
}

TEST_F(BrokenData, AFileThatIsNotJsonOrIsMissingIsRefused) {
    // The text breaks off after the colon, and the error names gamble, the field being read at
    // that point.
    std::ofstream(dir / "panels.json") << "{ \"gamble\": ";
    EXPECT_NE(std::string(LoadError().what()).find("panels.json: gamble: is not valid JSON"), std::string::npos);
    SetUp();
    // Nested far too deep: the message names the field by its two ends.
    std::ofstream(dir / "lines.json") << std::string(100000, '[');
    const ConfigError deep = LoadError();
    // Written out in full, 100000 levels at three characters each would give a name of about
    // 300,000 characters.
    EXPECT_LT(deep.field().size(), 200u);
    EXPECT_EQ(deep.field().substr(0, 6), "[0][0]");
    // Puts lines.json back, so the missing theme file is the only thing wrong in the folder.
    SetUp();
    fs::remove(dir / "themes" / "zombie.json");
    EXPECT_NE(std::string(LoadError().what()).find("zombie.json: (file): cannot be opened"), std::string::npos);
}

}  // namespace
