/*
 * Copies the balance and the theme flag between the static fields and the preference store, with
 * loading and resetting of the balance left to Wallet.
 */
#include "core/game.h"

#include <string>

#include "core/wallet.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {
namespace {
constexpr const char* kUnlockedKey = "Is All Theme Unlocked";
}  // namespace

void Game::SaveGameSettings() {
    auto& prefs = platform::World::Current().prefs();
    prefs.SetInt(kCoinsKey, noOfCoinsLeft);
    prefs.SetInt(kUnlockedKey, isAllThemeUnlocked);
    platform::Log::Info(std::to_string(isAllThemeUnlocked));
}

void Game::LoadGameSettings() {
    auto& prefs = platform::World::Current().prefs();
    Wallet::Load();
    isAllThemeUnlocked = prefs.GetInt(kUnlockedKey, isAllThemeUnlocked);
    platform::Log::Info(std::to_string(isAllThemeUnlocked));
}

void Game::Reset() {
    platform::World::Current().prefs().DeleteAll();
    // Cleared before Wallet::Set, whose save writes this flag too and would put the old value back
    // into the emptied store.
    isAllThemeUnlocked = 0;
    Wallet::Set(kStartBalance);
}

}  // namespace game
