/*
 * Converts themes to text and back through one name table. A theme's value is its index there, so
 * the table must keep the order of the enum.
 */
#include "core/themes.h"

#include <array>
#include <cctype>

namespace game {
namespace {
constexpr std::array<std::string_view, kThemeCount> kNames = {"Casino", "Farm", "Egypt", "Retro", "Vegas", "Witch", "Zombie"};
}

std::string_view ThemeName(Themes t) {
    // A negative value becomes a huge size_t, so the one bound check covers both ends and yields
    // "?".
    auto i = static_cast<size_t>(t);
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

std::string ThemeKey(Themes t) {
    std::string s(ThemeName(t));
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string ThemeTitle(Themes t) {
    std::string s(ThemeName(t));
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Ignores case but needs the whole name: "EGYPT" gives index 2, Themes::Egypt, while "Egy" fails
// the length test.
std::optional<Themes> ThemeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        const auto& n = kNames[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) == std::tolower(static_cast<unsigned char>(name[k]));
        if (same) return static_cast<Themes>(i);
    }
    return std::nullopt;
}

}  // namespace game
