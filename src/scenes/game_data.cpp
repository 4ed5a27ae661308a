/*
 * Reads the game's configuration from the JSON files of one folder into a single GameData.
 * GameData::Load runs one reader per file, and each reader fills its own part of the structure
 * through ConfigNode, whose range checks throw a ConfigError at the offending field. The readers
 * add the checks that span several fields, such as order, duplicates and sums. A caller therefore
 * gets a complete, checked structure or an exception. GameData::Default keeps one loaded copy for
 * the whole process.
 */
#include "scenes/game_data.h"

#include <cmath>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <set>

#include "bonus/casino_wheel_prizes.h"
#include "platform/render/picture_library.h"
#include "scenes/art/theme_art.h"
#include "scenes/config_error.h"
#include "scenes/config_node.h"

namespace scenes {

namespace {

// The upper limit for pay values of symbols and wilds. It is below 2^24, so a float still holds
// every whole number up to it exactly.
constexpr int kMaxMultiplier = 1000000;

/// A pay table: rows [run length, value] from the run of 5 down, at most
/// `maxRows` rows, values not growing as the runs get shorter.
game::PayRows ReadPayRows(const ConfigNode& node, size_t maxRows, int maxValue) {
    // Fewer rows than maxRows are allowed, but they have to start at 5 without gaps:
    // [[5,100],[4,20],[3,5]] is accepted, while [[5,100],[3,5]] fails at row 1, where a run of 4
    // is expected.
    size_t n = node.ArraySize(1, maxRows);
    game::PayRows rows;
    for (size_t i = 0; i < n; ++i) {
        ConfigNode row = node[i];
        row.ArraySize(2, 2);
        int run = row[0].Int(1, 5);
        // Row i must hold the run 5 - i. maxRows must therefore not exceed 5, since a sixth row
        // would expect a run of 0, which Int(1, 5) refuses.
        int expected = 5 - static_cast<int>(i);
        if (run != expected)
            row[0].Fail("row " + std::to_string(i) + " pays " + std::to_string(run) + ", expected " +
                        std::to_string(expected) + ": rows go in order from 5 down");
        float value = row[1].Float(0, static_cast<float>(maxValue));
        // Equal values pass; only a rise is refused. The first row has nothing above it to be
        // compared with.
        if (!rows.empty() && value > rows.back().y)
            row[1].Fail("pays more than the row above it: a shorter run must not pay more");
        rows.push_back({static_cast<float>(run), value});
    }
    return rows;
}

platform::Color ReadColor(const ConfigNode& node) {
    // Called only for its check: exactly four components, so a colour without its fourth value is
    // an error and gets no default.
    node.ArraySize(4, 4);
    return {node[0].Float(0, 1), node[1].Float(0, 1), node[2].Float(0, 1), node[3].Float(0, 1)};
}

// Reads a list of at most 64 weighted rewards. Probabilities are not required to add up to
// anything, and zero is allowed. With a minCount of 0 the list may be empty, as for the treasure;
// the wheel asks for at least one.
std::vector<GameData::Reward> ReadRewards(const ConfigNode& node, size_t minCount) {
    size_t n = node.ArraySize(minCount, 64);
    std::vector<GameData::Reward> out;
    for (size_t i = 0; i < n; ++i)
        out.push_back({node[i]["probability"].Float(0, 1000), node[i]["multiPlexer"].Int(0, 1000)});
    return out;
}

/// The pictures a machine's file may name: the art of every machine.
const platform::PictureLibrary& MachinePictures() {
    // Built on the first call and shared afterwards; C++ runs the initialiser of a local static
    // once even when several threads arrive together.
    static const platform::PictureLibrary library = [] {
        platform::PictureLibrary lib;
        for (int t = 0; t < game::kThemeCount; ++t) AddThemeArt(lib, static_cast<game::Themes>(t));
        return lib;
    }();
    return library;
}

/// The name of a machine picture (listed in data/pictures.md).
std::string ReadPicture(const ConfigNode& node) {
    std::string name = node.String();
    // Checked while loading, so a misspelt name is reported with its file and field and not left
    // for the drawing code to meet.
    if (!MachinePictures().Has(name))
        node.Fail("\"" + ConfigNode::Printable(name) + "\" is not a picture of the machines (see data/pictures.md)");
    return name;
}

void ReadLines(GameData& d, const std::string& dir) {
    ConfigNode root = ConfigNode::Load(dir + "/lines.json");
    ConfigNode lines = root["lines"];
    lines.ArraySize(GameData::kLines, GameData::kLines);
    // Holds the row pattern of every line read so far; the colour does not count towards a repeat.
    std::set<std::array<int, GameData::kReels>> shapes;
    for (size_t i = 0; i < GameData::kLines; ++i) {
        ConfigNode rows = lines[i]["rowIndex"];
        rows.ArraySize(GameData::kReels, GameData::kReels);
        for (size_t r = 0; r < GameData::kReels; ++r) d.lines[i].rowIndex[r] = rows[r].Int(0, 2);
        // insert reports false when the same pattern is already there. The check comes after the
        // inner loop because the whole pattern has to be read first.
        if (!shapes.insert(d.lines[i].rowIndex).second) rows.Fail("repeats the shape of an earlier line");
        d.lines[i].color = ReadColor(lines[i]["color"]);
    }
}

void ReadMachine(GameData& d, const std::string& dir) {
    ConfigNode root = ConfigNode::Load(dir + "/machine.json");
    auto& m = d.machine;
    m.probality = root["probality"].Float(0, 1);
    m.minForGambling = root["minForGambling"].Float(0, 1);
    m.minForWheel = root["minForWheel"].Float(0, 2e9f);
    // Together with the next check this keeps minForGambling <= minForWheel <= minForTeasure;
    // equal values pass. With 0.5, 20 and 10 the last one fails. Each limit is compared after the
    // one below it has been read.
    if (m.minForWheel < m.minForGambling) root["minForWheel"].Fail("must not be below minForGambling");
    m.minForTeasure = root["minForTeasure"].Float(0, 2e9f);
    if (m.minForTeasure < m.minForWheel) root["minForTeasure"].Fail("must not be below minForWheel");
    ConfigNode lucky = root["luckyItemPercent"];
    lucky.ArraySize(GameData::kReels, GameData::kReels);
    for (size_t i = 0; i < GameData::kReels; ++i) m.luckyItemPercent[i] = lucky[i].Int(0, 100);
    ConfigNode wraps = root["reelWraps"];
    wraps.ArraySize(GameData::kReels, GameData::kReels);
    for (size_t i = 0; i < GameData::kReels; ++i) m.reelWraps[i] = wraps[i].Int(1, 1000);
    m.restartMin = root["restartMin"].Int(0, 1000000000);
    m.congratulationText = root["congratulationText"].String();
    // The lower bound keeps the time above zero.
    m.blinkTime = root["blinkTime"].Float(0.01f, 5);
}

void ReadRanks(GameData& d, const std::string& dir) {
    ConfigNode root = ConfigNode::Load(dir + "/ranks.json");
    ConfigNode ranks = root["userRanks"];
    size_t n = ranks.ArraySize(50, 10000);
    for (size_t i = 0; i < n; ++i) {
        game::Rank::UserRanks r;
        r.rankName = ranks[i]["rankName"].String();
        r.rankNumber = ranks[i]["rankNumber"].Int(0, 1000000);
        // A rank's number has to equal its position, so userRanks can be indexed by rank number. A
        // list numbered 0, 1, 3 fails at the third entry, where 2 is expected.
        if (r.rankNumber != static_cast<int>(i))
            ranks[i]["rankNumber"].Fail("is " + std::to_string(r.rankNumber) + ", expected " + std::to_string(i) +
                                        ": ranks are numbered in order from 0");
        r.rankPointsRequired = ranks[i]["rankPointsRequired"].Float(1, 1e9f);
        r.bonusCoins = ranks[i]["bonusCoins"].Int(0, 1000000000);
        d.userRanks.push_back(std::move(r));
    }
}

void ReadPanels(GameData& d, const std::string& dir) {
    ConfigNode root = ConfigNode::Load(dir + "/panels.json");
    d.gambleHistoryItems = root["gamble"]["historyItems"].Int(2, 12);

    ConfigNode t = root["treasure"];
    d.treasure.chests = t["chests"].Int(1, 25);
    // The number of chests just read is the upper bound here, so it has to be read first.
    d.treasure.initialSlots = t["initialSlots"].Int(-1, d.treasure.chests);
    d.treasure.maxRewardsPerGame = t["maxRewardsPerGame"].Int(-1, 64);
    d.treasure.timeCollectReward = t["timeCollectReward"].Float(0, 10);
    d.treasure.timeNewRound = t["timeNewRound"].Float(0, 10);
    d.treasure.rewards = ReadRewards(t["rewards"], 0);

    ConfigNode w = root["wheel"];
    d.wheel.minTurns = w["minTurns"].Int(1, 50);
    // The minimum read just before serves as the lower bound, so a maximum below it is refused;
    // equal values are allowed. The spin times work the same way.
    d.wheel.maxTurns = w["maxTurns"].Int(d.wheel.minTurns, 50);
    d.wheel.minSpinTime = w["minSpinTime"].Float(0.1f, 30);
    d.wheel.maxSpinTime = w["maxSpinTime"].Float(d.wheel.minSpinTime, 30);
    d.wheel.timeCollectReward = w["timeCollectReward"].Float(0, 10);
    d.wheel.timeNewRound = w["timeNewRound"].Float(0, 10);
    d.wheel.slices = ReadRewards(w["slices"], 1);
    // ReadRewards accepts a probability of 0 for a single slice, but if all were 0 the wheel would
    // have nothing to choose from.
    if (std::none_of(d.wheel.slices.begin(), d.wheel.slices.end(), [](auto& s) { return s.probability > 0; }))
        w["slices"].Fail("needs at least one slice with a probability above 0");
}

void ReadBonus(GameData& d, const std::string& dir) {
    ConfigNode root = ConfigNode::Load(dir + "/bonus.json");
    ConfigNode e = root["egypt"];
    GameData::EgyptBonus& egypt = d.egyptBonus;
    egypt.tries = e["tries"].Int(0, 100);
    egypt.fadePower = e["fadePower"].Float(0.001f, 1);
    egypt.blurFadeDelay = e["blurFadeDelay"].Float(0, 1);
    egypt.buttonFadeDelay = e["buttonFadeDelay"].Float(0, 1);
    egypt.randomDisplayDelay = e["randomDisplayDelay"].Float(0.11f, 5);
    egypt.randomDisplayIncrement = e["randomDisplayIncrement"].Float(0.001f, 1);
    egypt.introFrameDelay = e["introFrameDelay"].Float(0.01f, 1);

    ConfigNode segments = root["casinoWheel"]["segments"];
    const size_t n = segments.ArraySize(1, 64);
    // Sums the segments as they are read, for the check of the full circle after the loop.
    float turn = 0;
    for (size_t i = 0; i < n; ++i) {
        GameData::WheelSegment s;
        s.name = segments[i]["name"].String();
        // The wheel pays a segment by its name: a name outside the prize table would stop on nothing.
        if (!game::CasinoWheelPrizeOf(s.name))
            segments[i]["name"].Fail("'" + ConfigNode::Printable(s.name) + "' is not a prize of the wheel (" +
                                     game::CasinoWheelPrizeNames() + ")");
        s.degrees = segments[i]["degrees"].Float(1, 360);
        turn += s.degrees;
        d.casinoWheel.push_back(s);
    }
    // The tolerance absorbs rounding in the file: seven segments of 51.4286 give 360.0002 and
    // pass, while seven of 51.4 give 359.8 and fail.
    if (std::fabs(turn - 360) > 0.01f) segments.Fail("the segments' degrees must add up to 360, not " + std::to_string(turn));
}

void ReadTutorial(GameData& d, const std::string& dir) {
    ConfigNode root = ConfigNode::Load(dir + "/tutorial.json");
    ConfigNode texts = root["instructionText"];
    // Steps 1 to 4 point at the line, bet, pay-table and spin controls.
    size_t n = texts.ArraySize(5, 5);
    // The order in the file is the order of the steps: the text at index i belongs to step i.
    for (size_t i = 0; i < n; ++i) d.instructionText.push_back(texts[i].String());
}

void ReadTheme(GameData& d, const std::string& dir, game::Themes theme) {
    std::string name(game::ThemeName(theme));
    std::string lower = name;
    // The file name is the theme's name in lower case, so a theme named "Egypt" is read from
    // themes/egypt.json. The parameter is unsigned char because tolower is undefined for negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    ConfigNode root = ConfigNode::Load(dir + "/themes/" + lower + ".json");
    auto& t = d.themes[static_cast<size_t>(theme)];
    t.name = root["theme"].String();
    // The name inside the file has to match exactly, capitals included, which catches a file
    // copied from another machine without being adapted.
    if (t.name != name) root["theme"].Fail("is \"" + t.name + "\", expected \"" + name + "\"");
    ConfigNode symbols = root["symbols"];
    // Symbol indices 0 to 10 (nine ordinary symbols, wild, scatter), and 11 (bonus)
    // only where a bonus round exists: elsewhere a bonus line could not end.
    size_t count = GameData::HasBonusRound(theme) ? 12 : 11;
    symbols.ArraySize(count, count);
    // The position in the file becomes the symbol index, so the order of the list matters as much
    // as its content.
    for (size_t i = 0; i < count; ++i) t.symbols.push_back(ReadPicture(symbols[i]));
    t.backdrop = ReadPicture(root["backdrop"]);
    t.reelFrame = ReadPicture(root["reelFrame"]);
    ConfigNode hud = root["hud"];
    t.hud = hud.String();
    // The hud value is a common prefix: every piece is looked up as prefix, slash, piece name. One
    // missing piece refuses the whole set, reported at the hud field.
    for (const char* piece : GameData::kHudPieces)
        if (!MachinePictures().Has(t.hud + "/" + piece))
            hud.Fail("\"" + ConfigNode::Printable(t.hud) + "\" has no HUD picture \"" + piece + "\" (see data/pictures.md)");
    t.hudCaption = ReadColor(root["hudCaption"]);
    ConfigNode pay = root["payTable"];
    // The keys count from 1 and the array from 0: "item1" goes to items[0] and "item9" to
    // items[8].
    for (size_t i = 0; i < 9; ++i) t.items[i] = ReadPayRows(pay["item" + std::to_string(i + 1)], 5, kMaxMultiplier);
    // Leading wilds pay from two on: rows for 5, 4, 3 and 2 wilds.
    t.WildInSequanceAmount = ReadPayRows(pay["WildInSequanceAmount"], 4, kMaxMultiplier);
    // Free spins for 5 or more, 4 and 3 scatters.
    t.autoSpinActive = ReadPayRows(pay["autoSpinActive"], 3, 1000);
    ConfigNode target = root["targetReturn"];
    // The limits are for a fraction, so a percentage such as 95 is refused.
    t.targetReturn = target["rtp"].Float(0.5f, 1.5f);
    t.targetTolerance = target["tolerance"].Float(0.0f, 0.2f);
}

}  // namespace

// ReadTheme asks this to decide between 12 and 11 symbols, so adding a theme here also requires a
// twelfth symbol in that theme's file.
bool GameData::HasBonusRound(game::Themes theme) {
    return theme == game::Themes::Casino || theme == game::Themes::Egypt;
}

GameData GameData::Load(const std::string& dir) {
    // The readers do not use each other's results, so their order only decides which problem is
    // reported first. An exception from any of them discards the partly filled structure.
    GameData d;
    ReadLines(d, dir);
    ReadMachine(d, dir);
    ReadRanks(d, dir);
    ReadPanels(d, dir);
    ReadTutorial(d, dir);
    ReadBonus(d, dir);
    for (int i = 0; i < game::kThemeCount; ++i) ReadTheme(d, dir, static_cast<game::Themes>(i));
    return d;
}

std::string GameData::DefaultDir() {
    // A variable that is set but empty counts as not set. The fallback is a macro that the build
    // has to define.
    if (const char* env = std::getenv("SLOTS_CONFIG_DIR"); env && *env) return env;
    return SLOTS_DATA_DIR;
}

std::shared_ptr<const GameData> GameData::Default() {
    // Loaded once and shared read-only by every world of the process (the
    // simulator's threads included). A failed load is retried by the next call.
    static std::mutex mutex;
    static std::shared_ptr<const GameData> data;
    // Held during the load as well, so a second caller waits and then receives the same object
    // instead of reading the files again.
    std::lock_guard lock(mutex);
    // The pointer is assigned only after Load has returned, so an exception leaves it null, and
    // the guard releases the mutex on the way out.
    if (!data) data = std::make_shared<const GameData>(Load(DefaultDir()));
    return data;
}

}  // namespace scenes
