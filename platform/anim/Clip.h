#pragma once
#include "core/Math.h"

#include <string>
#include <vector>

namespace eng {

// A keyframed clip (assets/clips/NAME.json):
// {"length": 1.0, "loop": false,
//  "tracks": [{"target": "" or "Child/Path", "property": "position"|"rotation"|"scale"|"color"|"shown",
//              "keys": [[time, value...], ...]}],
//  "events": [{"time": 0.5, "op": "textEnable"}]}
// Values: position/rotation/scale three numbers (local), color four (0..1), shown one (0 or 1).
// Keys interpolate linearly ("shown" steps). Events call the named operation on every component
// of the playing object that has it.
struct Clip {
    enum class Property { Position, Rotation, Scale, Color, Shown };
    struct Key {
        float time = 0;
        float v[4] = {0, 0, 0, 0};
    };
    struct Track {
        std::string target; // path below the playing object; empty for itself
        Property property = Property::Position;
        std::vector<Key> keys; // sorted by time
    };
    struct Event {
        float time = 0;
        std::string op;
    };
    std::string name;
    float length = 1; // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events; // sorted by time
};

} // namespace eng
