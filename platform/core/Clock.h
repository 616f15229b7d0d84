#pragma once
#include <cstdint>

namespace eng {

struct Clock {
    float rate = 1;          // game clock rate: 1 running, 0 paused
    float dt = 0;            // game seconds of this frame
    float realDt = 0;        // real seconds of this frame, capped at 0.1
    double time = 0;         // game seconds since the program started
    double realTime = 0;     // real seconds since the program started
    std::uint64_t frame = 0; // frames since the program started

    // `paused`: the game stands still (a full-screen ad covers it) while real time and frames go on.
    void advance(float realSeconds, bool paused = false);
};

} // namespace eng
