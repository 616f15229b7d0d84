#pragma once
// Recorded pointer input, JSON Lines: a header line {"window":[w,h],"scene":"1","seed":7,"prefs":{...}},
// then one line per event {"frame":42,"type":"down","x":640,"y":360}, type one of down, move, up,
// cancel, x and y in window pixels of that window.
#include "platform/core/PointerInput.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct ReplayHeader {
    int width = 1280, height = 720;
    std::string scene;
    std::uint64_t seed = 1;
    bool hasSeed = false;
    std::string prefs; // the stored preferences at the start, a JSON object's text; empty: not recorded
};

struct ReplayEvent {
    std::uint64_t frame = 0; // the engine's frame number when the event was processed
    PointerInput input;
};

std::string replayHeaderLine(const ReplayHeader& header);
std::string replayEventLine(const ReplayEvent& event);

// Reads a whole recording. On failure returns false with `error` as "FILE:LINE: message" (or
// "FILE: message" when the file cannot be read).
bool readReplayFile(const std::string& path, ReplayHeader& header, std::vector<ReplayEvent>& events,
                    std::string& error);

} // namespace eng
