// The leaderboard's flags: one drawn picture for each of the 50 most populous
// countries, found under the name the leaderboard asks for, and a default.
#include "scenes/art/flag_art.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "scenes/art/game_art.h"

namespace {

// Checks the flags from three sides: the required countries against the drawn ones, each drawn
// code against the picture set, and each picture name against the written list in the data folder.
// The first check runs one way only, so flags beyond the required set are allowed, but they must
// pass the other two as well.
TEST(FlagArt, EveryPopulousCountryHasAFlagUnderItsLowerCaseCodeAndTheListNamesIt) {
    const std::set<std::string> populous = {"IN", "CN", "US", "ID", "PK", "NG", "BR", "BD", "RU", "ET", "MX", "JP", "EG",
                                            "PH", "CD", "VN", "IR", "TR", "DE", "TH", "GB", "TZ", "FR", "ZA", "IT", "KE",
                                            "MM", "CO", "KR", "SD", "UG", "ES", "DZ", "IQ", "AR", "AF", "YE", "CA", "AO",
                                            "UA", "MA", "PL", "UZ", "MY", "MZ", "GH", "PE", "SA", "MG", "CI"};
    const auto countries = scenes::FlagCountries();
    const std::set<std::string> drawn(countries.begin(), countries.end());
    for (const auto& c : populous) EXPECT_TRUE(drawn.count(c)) << c;

    // If the list cannot be opened its text stays empty, and each flag is then reported as not
    // listed.
    std::ifstream in(std::string(SLOTS_DATA_DIR) + "/pictures.md");
    std::stringstream list;
    list << in.rdbuf();
    const auto& art = scenes::GameArt();
    for (std::string code : countries) {
        // Shifts a capital to its small letter, so IN becomes _Flags/in. This holds only for A to
        // Z.
        for (char& ch : code) ch = static_cast<char>(ch - 'A' + 'a');
        const std::string name = "_Flags/" + code;
        const auto* picture = art.Find(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_FALSE(picture->empty()) << name;
        // The backticks belong to the search, so a longer name that merely starts the same does
        // not count.
        EXPECT_NE(list.str().find("`" + name + "`"), std::string::npos) << name << " is not in data/pictures.md";
    }
    ASSERT_NE(art.Find("_Flags/default"), nullptr);
}

}  // namespace
