// What the window tells its libraries through the environment: a few rasteriser threads by the
// window's size, and no compose table, unless the player chose otherwise.
#include "platform/backend/sdl/DriverSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(DriverSettings, ARasteriserThreadForEachHalfOfAFullHdScreenOfPixels) {
    const std::pair<long long, int> cases[] = {{0, 1},           {1024 * 768, 1},     {1280 * 800, 1},
                                               {1366 * 768, 2},  {1920 * 1080, 2},    {1920 * 1081, 3},
                                               {2560 * 1440, 4}, {7680LL * 4320, 16}, {1LL << 40, 16}};
    for (const auto& [pixels, threads] : cases)
        EXPECT_EQ(eng::rasteriserThreadsFor(pixels), threads) << pixels;
}

TEST(DriverSettings, ThePlayersChoiceIsKept) {
    setenv("LP_NUM_THREADS", "12", 1);
    setenv("XCOMPOSEFILE", "/nowhere/Compose", 1);
    eng::setDriverDefaults(1280 * 720);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "12");
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/nowhere/Compose");
    unsetenv("LP_NUM_THREADS");
    unsetenv("XCOMPOSEFILE");
    eng::setDriverDefaults(1920 * 1080);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "2");
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/dev/null");
    unsetenv("LP_NUM_THREADS");
    unsetenv("XCOMPOSEFILE");
}
