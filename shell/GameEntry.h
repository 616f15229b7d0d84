#pragma once
// A mini-game as the app sees it: the one door of its folder under games/.
#include "shell/autoplay/Autoplay.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Registry;
}

namespace fn {

struct GameEntry {
    std::string name;                // its folder under games/
    std::vector<std::string> scenes; // the level scenes it plays
    // What one of its scenes must hold for the game to start at all: the object at a path from the
    // scene root, carrying a component of a type. A scene that lacks one is refused as it loads.
    struct Need {
        std::string scene, object, component;
    };
    std::vector<Need> needs;
    void (*registerTypes)(eng::Registry&) = nullptr;
    // Its autoplay player for one of its scenes; null when the scene has no such play (most levels
    // cannot be lost).
    std::unique_ptr<AutoplayPlayer> (*makePlayer)(const std::string& scene, bool losing) = nullptr;
    long frameBudget = 60 * 60 * 10; // frames an autoplay of one of its scenes may take
};

} // namespace fn
