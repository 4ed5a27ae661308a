/*
 * Lets a scenario set up conditions that are awkward to reach by playing: the network state, the
 * store-build flag, the coin balance and stored numbers. Each handler checks its words before it
 * changes anything, and returns an empty text on success or a message that the runner reports with
 * the line. Two of the commands act on the given world, the other two on static game state, which
 * isn't tied to that world.
 */
#include "apps/support/lobby_commands.h"

#include <cstdint>
#include <memory>
#include <string>

#include "apps/support/decimal.h"
#include "core/game.h"
#include "core/wallet.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/network_reachability.h"

namespace app {

namespace {

/// A whole number of 32 bits; false on anything else.
/// "on"/"off" style words; false when the word is neither.
bool ParseSwitch(const std::string& word, const char* on, const char* off, bool& value) {
    // The comma makes the result true whatever was assigned: "offline" stores false in `value` and
    // still returns true, because the result only tells whether the word was known.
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
        // The whole word must be a number in range, so "12x" and 2147483648 are both refused and
        // the balance stays as it was.
        const auto value = ParseDecimal<int32_t>(args[0], INT32_MIN, INT32_MAX);
        if (!value) return "coins needs a whole number from -2147483648 to 2147483647, got '" + args[0] + "'";
        game::Wallet::Set(*value);
        return {};
    });
    runner.Define("pref-int", 2, 2, [&world](const ScenarioRunner::Args& args) -> std::string {
        if (args[0].empty()) return "pref-int needs a key";
        const auto value = ParseDecimal<int32_t>(args[1], INT32_MIN, INT32_MAX);
        if (!value) return "pref-int needs a whole number from -2147483648 to 2147483647, got '" + args[1] + "'";
        world.prefs().SetInt(args[0], *value);
        return {};
    });
}

}  // namespace app
