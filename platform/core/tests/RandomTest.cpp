/*
 * Draws many numbers from fixed seeds and checks their bounds, their spread and that a seed
 * repeats its sequence, then runs RemoveAt over a table of small lists. The fixed seeds make each
 * run draw the same numbers, so a failure can be repeated.
 */
#include "platform/core/Random.h"
#include "platform/core/RemoveAt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace eng {
namespace {

TEST(Random, IntegerDrawsReachBothBoundsAndNothingOutside) {
    Random r(7);
    std::set<int> seen;
    // With 2000 draws over seven values, an even spread misses one with negligible chance, so a
    // missing value points to a bound that is never reached.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(0, 6);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.range(3, 3), 3);
}

TEST(Random, RealDrawsStayInsideTheirBounds) {
    Random r(3);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.range(0.7f, 4.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.7f);
    EXPECT_LE(hi, 4.0f);
    // The lowest 0.01 of a 3.3 wide range should receive about 60 of the 20000 draws.
    EXPECT_LT(lo, 0.71f);
    EXPECT_GT(hi, 3.99f);
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameDraws) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        differs = differs || x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(RemoveAt, KeepsOrderAndDropsTheLastPlacePastTheEnd) {
    struct Case {
        std::vector<int> in;
        int index;
        std::vector<int> out;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 0, {2, 3, 4}},
        {{1, 2, 3, 4}, 2, {1, 2, 4}},
        {{1, 2, 3, 4}, 3, {1, 2, 3}},
        {{1, 2, 3, 4}, 9, {1, 2, 3}}, // past the end: only the last place goes
        {{5}, 0, {}},
        {{}, 0, {}},
    };
    for (const auto& c : cases) {
        // The table is const and RemoveAt edits in place, so it works on a copy.
        auto v = c.in;
        RemoveAt(v, c.index);
        EXPECT_EQ(v, c.out) << "index " << c.index;
    }
    std::vector<std::string> words{"a", "b", "c"};
    RemoveAt(words, 1);
    EXPECT_EQ(words, (std::vector<std::string>{"a", "c"}));
}

} // namespace
} // namespace eng
