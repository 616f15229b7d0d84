#pragma once
// Tests of the game itself: an engine with every game component on the shipped assets.
#include "app/games.h"
#include "tests/EngineTestKit.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace testkit {

inline std::string shippedAssets() { return (std::filesystem::path(FN_SOURCE_DIR) / "assets").string(); }

// The names of the shipped scenes, sorted.
inline std::vector<std::string> shippedScenes() {
    std::vector<std::string> names;
    const std::filesystem::path dir = std::filesystem::path(shippedAssets()) / "scenes";
    if (std::filesystem::exists(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The game's components and the shipped assets, quiet, its stored preferences in a scratch folder.
struct GameEngine {
    GameEngine() {
        engine.log.setEcho(false);
        fn::registerGame(engine.registry);
        engine.prefs.open(home.file("prefs.json"));
        engine.assets().setRoot(shippedAssets());
    }
    TempDir home; // outlives the engine
    eng::Engine engine;
};

} // namespace testkit
