/*
 * Derives game time from clamped real time: a 2-second stall at rate 1 adds 0.1.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace eng {

void Clock::advance(float realSeconds, bool paused) {
    realDt = std::clamp(realSeconds, 0.0f, 0.1f);
    dt = paused ? 0 : realDt * rate;
    time += dt;
    realTime += realDt;
    ++frame;
}

} // namespace eng
