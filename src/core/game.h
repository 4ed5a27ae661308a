#pragma once
// Game: the process-wide state of the game. Everything is static; each thread
// that runs a game world has its own copy (the simulator runs several), put
// back to its start values when a world starts (scenes/game_world_reset.h).
#include <cstdint>

#include "core/themes.h"

namespace game {

class Game {
public:
    /// The balance a new player starts with.
    static constexpr int32_t kStartBalance = 50000;
    /// The saved key of the balance.
    static constexpr const char* kCoinsKey = "Coins Left";

    static inline thread_local bool isReadyForAppStore = true;
    /// The coin balance; only the Wallet changes it.
    static inline thread_local int32_t noOfCoinsLeft = kStartBalance;
    static inline thread_local Themes currentTheme = Themes::Casino;
    static inline thread_local GameState currentGameState = GameState::none;
    static inline thread_local int32_t isAllThemeUnlocked = 0;

    /// Writes the balance and the theme flag to the preference store.
    static void SaveGameSettings();
    /// Reads them back; a value that is not stored keeps the field as it is.
    static void LoadGameSettings();
    /// Forgets every saved key of the whole game and starts from a fresh balance.
    static void Reset();
};

}  // namespace game
