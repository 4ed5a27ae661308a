/*
 * Checks that numbers are shown with commas between groups of three digits and that such text
 * reads back to the same number, up to the limits of 64 bits.
 */
#include "core/format_thousands.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(FormatThousands, GroupsDigitsByThousands) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1500, "-1,500"},
        {1234567, "1,234,567"},
        {INT32_MAX, "2,147,483,647"},
        {INT32_MIN, "-2,147,483,648"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(game::FormatThousands(value), text) << value;
        EXPECT_EQ(game::ParseThousands(text), value) << text;
    }
}

TEST(FormatThousands, ReadsBackWhatADisplayShows) {
    // Text without digits gives 0, trailing words are ignored, and a number too large stops at
    // INT64_MAX.
    const std::pair<const char*, int64_t> cases[] = {
        {"", 0}, {"x", 0}, {"1250", 1250}, {"1,250 coins", 1250}, {"-", 0}, {"99,999,999,999,999,999,999", INT64_MAX},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(game::ParseThousands(text), value) << text;
}

}  // namespace
