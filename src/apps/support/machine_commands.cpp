/*
 * Fixes what the reels show after the next spin. The three arguments are parsed row by row into a
 * local window, with the current theme's symbol count as the limit, and the window reaches the
 * column manager only when all three are valid. A bad row therefore leaves a window forced earlier
 * in place.
 */
#include "apps/support/machine_commands.h"

#include <charconv>
#include <string>

#include "core/game.h"
#include "slots/column_manager.h"

namespace app {

namespace {

/// Reads "a,b,c,d,e" into a row; an error message, or empty when it worked.
std::string ParseRow(const std::string& text, int symbols, std::array<int, 5>& row) {
    size_t at = 0;
    for (size_t reel = 0; reel < row.size(); ++reel) {
        size_t comma = text.find(',', at);
        // For "3,9,4,5,6" the first comma is at 1, so the cell is "3" and the next search starts
        // at 2. The last cell has no comma and runs to the end of the text.
        std::string cell = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        int v = -1;
        auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
        // Refuses empty cells, as in "3,,4", as well as spaces and trailing letters. "-1" does
        // parse, and the range test below rejects it.
        if (cell.empty() || ec != std::errc() || end != cell.data() + cell.size())
            return "'" + text + "' is not five symbol indices separated by commas";
        if (v < 0 || v >= symbols)
            return "symbol " + cell + " does not exist on the " + std::string(game::ThemeName(game::Game::currentTheme)) +
                   " machine (0 to " + std::to_string(symbols - 1) + ")";
        row[reel] = v;
        // The first four cells need a comma after them and the fifth must have none, so
        // "1,2,3,4,5," is refused too.
        if (reel + 1 < row.size()) {
            if (comma == std::string::npos) return "'" + text + "' is not five symbol indices separated by commas";
            at = comma + 1;
        } else if (comma != std::string::npos) {
            return "'" + text + "' has more than five symbols";
        }
    }
    return {};
}

}  // namespace

// The handler keeps its own shared pointer, so the game data lives as long as the command does.
void DefineMachineCommands(ScenarioRunner& runner, std::shared_ptr<const scenes::GameData> data) {
    runner.Define("force", 3, 3, [data](const ScenarioRunner::Args& args) -> std::string {
        // Read when the command runs, not when it is defined, so the limit follows the machine in
        // play.
        const int theme = static_cast<int>(game::Game::currentTheme);
        const int symbols = static_cast<int>(data->themes.at(static_cast<size_t>(theme)).symbols.size());
        game::ColumnManager::Window window{};
        for (size_t r = 0; r < window.size(); ++r)
            if (std::string error = ParseRow(args[r], symbols, window[r]); !error.empty()) return error;
        game::ColumnManager::forcedWindow = window;
        return {};
    });
}

}  // namespace app
