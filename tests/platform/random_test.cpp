#include "platform/random/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using platform::Random;

namespace {

// Pearson's chi-square statistic of counts against equal expected counts.
double ChiSquare(const std::vector<int>& counts) {
    double total = 0;
    for (int c : counts) total += c;
    const double expected = total / static_cast<double>(counts.size());
    double chi = 0;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    return chi;
}

TEST(RandomTest, IntegerRangeStaysInBounds) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 10}, {-5, 5}, {0, 1}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 3}, {INT_MIN, INT_MAX}};
    Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        int lowest = INT_MAX, highest = INT_MIN;
        for (int i = 0; i < 20000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        if (static_cast<long long>(c.max) - c.min <= 10) {
            EXPECT_EQ(lowest, c.min);
            EXPECT_EQ(highest, c.max - 1);
        }
    }
    // An empty or reversed range gives its minimum.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
}

TEST(RandomTest, FloatRangeAndValueStayInBounds) {
    Random random(11);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = random.Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
        const float reversed = random.Range(3.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    auto draw = [](Random& random) {
        std::vector<double> out;
        for (int i = 0; i < 100; ++i) {
            out.push_back(random.Range(0, 1000));
            out.push_back(random.Range(0.0f, 10.0f));
            out.push_back(random.Value());
        }
        return out;
    };
    Random a(42), b(42), c(43), zero;
    const std::vector<double> first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    EXPECT_NE(first, draw(zero));
    a.Seed(42);
    EXPECT_EQ(draw(a), first);
}

TEST(RandomTest, DrawsAreUniform) {
    // Bounds are generous (p far below 1e-4) but the seed is fixed, so the
    // test is deterministic; a biased mapping fails by orders of magnitude.
    Random random(2024);
    std::vector<int> small(10);
    for (int i = 0; i < 100000; ++i) ++small[random.Range(0, 10)];
    EXPECT_LT(ChiSquare(small), 40.0);  // 9 degrees of freedom

    // A span of 3 * 2^30: taking 32 random bits modulo the span would make the
    // first third twice as likely, and multiplying without rejection would
    // favour every third value.
    const int min = -1610612736;
    const int max = 1610612736;
    std::vector<int> thirds(3), residues(3);
    for (int i = 0; i < 90000; ++i) {
        const long long offset = static_cast<long long>(random.Range(min, max)) - min;
        ++thirds[offset / 1073741824LL];
        ++residues[offset % 3];
    }
    EXPECT_LT(ChiSquare(thirds), 30.0);  // 2 degrees of freedom
    EXPECT_LT(ChiSquare(residues), 30.0);

    std::vector<int> floats(10);
    for (int i = 0; i < 100000; ++i) ++floats[std::min(9, static_cast<int>(random.Range(0.0f, 10.0f)))];
    EXPECT_LT(ChiSquare(floats), 40.0);
}

}  // namespace
