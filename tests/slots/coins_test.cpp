// Coin arithmetic stops at the 32-bit limits instead of overflowing.
#include <gtest/gtest.h>

#include <climits>

#include "core/coins.h"

namespace {

TEST(CoinsTest, SumsDifferencesAndProductsSaturate) {
    struct Case {
        int32_t a, b, sum, difference, product;
    };
    // The limit taken depends on the sign of the true result. INT_MIN times -1 would be one above
    // INT_MAX and so stops there, while -100000 times 100000 is -10000000000 and stops at INT_MIN.
    // Rows that fit, such as 150 and 3750, must come out exact.
    const Case cases[] = {
        {100, 25, 125, 75, 2500},
        {-90, 100, 10, -190, -9000},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {INT_MAX - 50, 100, INT_MAX, INT_MAX - 150, INT_MAX},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN, INT_MIN},
        {INT_MIN + 30, 100, INT_MIN + 130, INT_MIN, INT_MIN},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
        {150, 25 * 150, 3900, -3600, 562500},
        {100000, 100000, 200000, 0, INT_MAX},
        {-100000, 100000, 0, -200000, INT_MIN},
    };
    for (const Case& c : cases) {
        // Names the operands in a failure, since all rows share the same three checks.
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(game::SatAdd(c.a, c.b), c.sum);
        EXPECT_EQ(game::SatSub(c.a, c.b), c.difference);
        EXPECT_EQ(game::SatMul(c.a, c.b), c.product);
    }
}

}  // namespace
