// The keep policy shared by the window's pictures, labels and decoded sounds.
#include "platform/backend/sdl/FrameCache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Values are their own cost; freeing one counts it, so a double free or a leak shows.
struct Cache {
    std::map<int, int> freed;
    eng::FrameCache<int, int> cache{100, [this](int& v) { ++freed[v]; }};
    Cache(std::size_t budget) {
        cache.limit(budget, [](const int& v) { return std::size_t(v); });
    }
    int get(int key) {
        return cache.get(key, [&] { return key; });
    }
    void frame(std::initializer_list<int> keys) {
        for (int k : keys)
            get(k);
        cache.endFrame();
    }
};

} // namespace

TEST(FrameCache, PastItsBudgetTheLongestUnusedGoFirstAndTheLastFramesStay) {
    Cache c(10);
    c.frame({1});
    c.frame({2});
    c.frame({3});
    c.frame({4}); // 1 + 2 + 3 + 4 = 10: within
    EXPECT_EQ(c.cache.size(), 4u);
    EXPECT_TRUE(c.freed.empty());

    c.frame({5}); // 15: 1 and 2, the longest unused, go; 3 + 4 + 5 = 12 still over, so 3 as well
    EXPECT_EQ(c.freed, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(c.cache.cost(), 9u);

    c.frame({6, 7}); // the frame alone costs 13: all of it stays, nothing older
    EXPECT_EQ(c.cache.size(), 2u);
    EXPECT_EQ(c.cache.cost(), 13u);
    EXPECT_EQ(c.freed.count(4) + c.freed.count(5), 2u);

    c.frame({7, 1}); // a freed value comes back made anew; 6 goes
    EXPECT_EQ(c.cache.cost(), 8u);
    EXPECT_EQ(c.freed[6], 1);
    EXPECT_EQ(c.get(1), 1);
}

TEST(FrameCache, ForgettingTheUnusedKeepsExactlyWhatTheLastFrameUsed) {
    Cache c(1000);
    c.frame({1, 2, 3});
    c.frame({3, 4});
    c.cache.forgetUnused();
    EXPECT_EQ(c.freed, (std::map<int, int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(c.cache.size(), 2u);
    EXPECT_EQ(c.cache.cost(), 7u);
    c.cache.clear();
    EXPECT_EQ(c.freed, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(c.cache.cost(), 0u);
}
