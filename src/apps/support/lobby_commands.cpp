/*
 * Lets a scenario put the game into a state directly instead of playing up to it. Each handler
 * checks its words first and changes something only when they parse, so a rejected command leaves
 * the state as it was; an empty string means success and other text is the error. Two handlers
 * hold the world by reference, so it must outlive the runner's use of them.
 */
#include "apps/support/lobby_commands.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/network_reachability.h"

namespace app {

namespace {

/// A whole number of 32 bits; false on anything else.
bool ParseInt(const std::string& s, int32_t& value) {
    // The whole string must be used up: "12x" stops at the x and is refused, and so is "+5", since
    // from_chars takes no plus sign. "2147483648" is one too large for 32 bits and comes back as
    // an error in ec.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

/// "on"/"off" style words; false when the word is neither.
bool ParseSwitch(const std::string& word, const char* on, const char* off, bool& value) {
    // The comma expression stores the value and then returns true. The match is exact, case
    // included, and a word that is neither leaves value untouched.
    if (word == on) return value = true, true;
    if (word == off) return value = false, true;
    return false;
}

}  // namespace

void DefineLobbyCommands(ScenarioRunner& runner, platform::World& world) {
    runner.Define("network", 1, 1, [&world](const ScenarioRunner::Args& args) -> std::string {
        bool online = false;
        if (!ParseSwitch(args[0], "online", "offline", online)) return "network needs online or offline, got '" + args[0] + "'";
        world.services().Set<platform::NetworkReachability>(std::make_shared<platform::FixedReachability>(
            online ? platform::Reachability::ReachableViaLocalAreaNetwork : platform::Reachability::NotReachable));
        return {};
    });
    runner.Define("release-build", 1, 1, [](const ScenarioRunner::Args& args) -> std::string {
        bool on = false;
        if (!ParseSwitch(args[0], "on", "off", on)) return "release-build needs on or off, got '" + args[0] + "'";
        game::Game::isReadyForAppStore = on;
        return {};
    });
    runner.Define("coins", 1, 1, [](const ScenarioRunner::Args& args) -> std::string {
        int32_t value = 0;
        if (!ParseInt(args[0], value)) return "coins needs a whole number from -2147483648 to 2147483647, got '" + args[0] + "'";
        // The balance is set before the save so that the save can pick it up. Negative numbers
        // pass too, as only the 32-bit range is checked.
        game::Game::noOfCoinsLeft = value;
        game::Game::SaveGameSettings();
        return {};
    });
    runner.Define("pref-int", 2, 2, [&world](const ScenarioRunner::Args& args) -> std::string {
        int32_t value = 0;
        // The key is checked before the number, so an empty key is what gets reported when both
        // are wrong.
        if (args[0].empty()) return "pref-int needs a key";
        if (!ParseInt(args[1], value)) return "pref-int needs a whole number from -2147483648 to 2147483647, got '" + args[1] + "'";
        world.prefs().SetInt(args[0], value);
        return {};
    });
}

}  // namespace app
