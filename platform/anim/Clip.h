#pragma once
#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace eng {

// A keyframed clip (assets/clips/NAME.json, NAME may hold folders: "cards/open"):
// {"name": "open", "length": 1.0, "loop": false,
//  "tracks": [{"target": "" or "Child/Path", "property": "position"|"rotation"|"scale"|"color"|"shown",
//              "keys": [[time, value...], ...]}],
//  "events": [{"time": 0.5, "op": "textEnable", "arg": 0}]}
// Values: position/rotation/scale three numbers (local), color four (0..1), shown one (0 or 1).
// "position.x" (and .y, .z, and the same for rotation and scale) animates one axis with one number,
// leaving the others to whatever else moves the object (a body's fall, a script).
// Keys are in time order (equal times make a jump) and interpolate linearly ("shown" steps). Events
// call the named operation on every component of the playing object that has it ("arg" goes to an
// operation that takes an integer). "name" defaults to the last part of the file name, "length" to
// the time of the last key or event, "loop" to false; "comment" keys are allowed anywhere. A clip
// that hides its own object stops there, as hidden objects play nothing.
struct Clip {
    enum class Property { Position, Rotation, Scale, Color, Shown };
    struct Key {
        float time = 0;
        float v[4] = {0, 0, 0, 0};
    };
    struct Track {
        std::string target; // path below the playing object; empty for itself
        Property property = Property::Position;
        int axis = -1;         // position, rotation or scale: the one axis animated (0 x, 1 y, 2 z); -1 all
        std::vector<Key> keys; // sorted by time, never empty
    };
    struct Event {
        float time = 0;
        std::string op;
        int arg = 0;
    };
    std::string name;
    float length = 1; // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events; // sorted by time (file order among equal times)
};

} // namespace eng
