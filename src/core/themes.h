#pragma once
// The seven slot machines and the stages of a spin.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Themes : int32_t { Casino = 0, Farm = 1, Egypt = 2, Retro = 3, Vegas = 4, Witch = 5, Zombie = 6 };
constexpr int kThemeCount = 7;

enum class GameState : int32_t { none = 0, isSpining = 1, isReady = 2, isSpiningComplete = 3 };

/// "Casino", "Farm", ... as the theme scenes and data files name them.
std::string_view ThemeName(Themes t);
/// The name in lower case ("casino"), as picture names use it.
std::string ThemeKey(Themes t);
/// The name in capitals ("CASINO"), as the lobby's cards show it.
std::string ThemeTitle(Themes t);
std::optional<Themes> ThemeFromName(std::string_view name);

}  // namespace game
