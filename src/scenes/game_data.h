#pragma once
// GameData: the configuration of the seven machines, read from the JSON files
// of the data folder and validated on load. A file that is missing, not JSON,
// lacks a field, holds a value of the wrong type or out of range, or a table
// out of order, is a ConfigError naming the file and the field.
//
// Files: lines.json (the 25 line shapes and colours), machine.json (reels,
// jackpot roll, panel thresholds, jackpot base), ranks.json (the rank table),
// panels.json (card gamble, treasure pick, treasure wheel), tutorial.json (the
// instructions), bonus.json (the Egypt bonus round and the Casino bonus wheel) and themes/<theme>.json (pictures and pay table of a machine).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/themes.h"
#include "platform/scene/math.h"
#include "slots/pay_table.h"
#include "slots/rank.h"

namespace scenes {

struct GameData {
    static constexpr int kLines = 25;
    static constexpr int kReels = 5;

    struct Line {
        std::array<int, kReels> rowIndex{};
        platform::Color color;
    };
    struct Machine {
        float probality = 0;
        float minForGambling = 0;
        float minForWheel = 0;
        float minForTeasure = 0;
        std::array<int, kReels> luckyItemPercent{};
        /// Wraps of each reel's stack in every spin: how far it turns.
        std::array<int, kReels> reelWraps{};
        int restartMin = 0;
        std::string congratulationText;
        float blinkTime = 0.2f;
    };
    struct Reward {
        float probability = 1;
        int multiPlexer = 0;
    };
    struct Treasure {
        int chests = 0;
        int initialSlots = -1;
        int maxRewardsPerGame = -1;
        float timeCollectReward = 0;
        float timeNewRound = 0;
        std::vector<Reward> rewards;
    };
    struct Wheel {
        int minTurns = 0, maxTurns = 0;
        float minSpinTime = 0, maxSpinTime = 0;
        float timeCollectReward = 0;
        float timeNewRound = 0;
        std::vector<Reward> slices;
    };
    /// The Egypt bonus round's tuning.
    struct EgyptBonus {
        int tries = 3;
        float fadePower = 0.1f;
        float blurFadeDelay = 0.05f;
        float buttonFadeDelay = 0.05f;
        float randomDisplayDelay = 0.2f;
        float randomDisplayIncrement = 0.005f;
        /// Seconds per picture of the opening gate.
        float introFrameDelay = 0.08f;
    };
    /// A segment of the Casino bonus wheel: the prize it names and its share of the turn.
    struct WheelSegment {
        std::string name;
        float degrees = 0;
    };
    struct Theme {
        std::string name;
        /// Picture per symbol index: 12 for a machine with a bonus round, 11 otherwise.
        std::vector<std::string> symbols;
        std::string backdrop;
        std::string reelFrame;
        /// The HUD skin: pictures hud + "/" + each of kHudPieces.
        std::string hud;
        /// The HUD's captions (COINS, LINES, BET / LINE, ...) and its information line.
        platform::Color hudCaption;
        /// item1 .. item9, for symbol indices 0 to 8.
        std::array<game::PayRows, 9> items;
        game::PayRows WildInSequanceAmount;
        game::PayRows autoSpinActive;
        /// The total return the machine is tuned to under the simulator's
        /// policy, and how far the pay sheet may find it from there.
        float targetReturn = 0.95f;
        float targetTolerance = 0.01f;
    };

    using Lines = std::array<Line, kLines>;
    Lines lines;
    Machine machine;
    std::vector<game::Rank::UserRanks> userRanks;
    int gambleHistoryItems = 0;
    Treasure treasure;
    Wheel wheel;
    std::vector<std::string> instructionText;
    EgyptBonus egyptBonus;
    /// In order around the wheel from the top, together a full turn.
    std::vector<WheelSegment> casinoWheel;
    /// Indexed by Themes value.
    std::array<Theme, game::kThemeCount> themes;

    /// The pictures of a HUD skin, after its prefix ("top_bar" is hud + "/top_bar").
    static constexpr std::array<const char*, 9> kHudPieces = {
        "top_bar", "bottom_bar", "spin_button", "max_lines_button", "plus_button",
        "minus_button", "pay_table_button", "back_button", "rank_bar_frame"};

    /// Reads and validates every file of the folder `dir`.
    static GameData Load(const std::string& dir);
    /// The game's own configuration, read once per process from DefaultDir().
    static std::shared_ptr<const GameData> Default();
    /// $SLOTS_CONFIG_DIR when set, else the data folder of the source tree.
    static std::string DefaultDir();
    /// Whether a machine has a bonus-round scene (and so a bonus symbol).
    static bool HasBonusRound(game::Themes theme);
};

}  // namespace scenes
