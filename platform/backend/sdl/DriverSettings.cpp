/*
 * Outside Emscripten, puts a rasteriser thread count and a compose file into the environment,
 * keeping values already there.
 */
#include "platform/backend/sdl/DriverSettings.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace eng {

int rasteriserThreadsFor(long long pixels) {
    constexpr long long kEach = 1920LL * 1080 / 2;
    constexpr int kMost = 16;
    // Rounds up: 1280x720 gives 1, 1920x1080 gives 2.
    return int(std::min<long long>((std::max(pixels, 1LL) + kEach - 1) / kEach, kMost));
}

void setDriverDefaults(long long windowPixels) {
#ifndef __EMSCRIPTEN__
    setenv("LP_NUM_THREADS", std::to_string(rasteriserThreadsFor(windowPixels)).c_str(), 0);
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#else
    (void)windowPixels;
#endif
}

} // namespace eng
