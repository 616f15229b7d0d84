// The software GL driver's thread count: a few by the window's size, unless the user chose a number.
#include "platform/backend/sdl/RasteriserThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(RasteriserThreads, TwoForEachFullHdScreenOfPixels) {
    const std::pair<long long, int> cases[] = {{0, 2},           {1024 * 768, 2},  {1920 * 1080, 2},
                                               {1920 * 1081, 4}, {2560 * 1600, 4}, {7680LL * 4320, 16},
                                               {1LL << 40, 16}};
    for (const auto& [pixels, threads] : cases)
        EXPECT_EQ(eng::rasteriserThreadsFor(pixels), threads) << pixels;
}

TEST(RasteriserThreads, TheUsersChoiceIsKept) {
    setenv("LP_NUM_THREADS", "12", 1);
    eng::limitRasteriserThreads(1280 * 720);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "12");
    unsetenv("LP_NUM_THREADS");
    eng::limitRasteriserThreads(1280 * 720);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "2");
}
