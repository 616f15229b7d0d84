#pragma once
// Tests of the game itself: an engine with every game component on the shipped assets.
#include "app/games.h"
#include "platform/scene/SceneLoader.h"
#include "shell/storedChoices.h"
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

// How a play of a shipped scene starts: the seed, the stored language and the window.
struct Start {
    std::uint64_t seed = 1;
    std::string dil = "tr";
    int width = 1280, height = 720;
};

// The game's components and the shipped assets, quiet, its stored preferences in a scratch folder.
struct GameEngine {
    GameEngine() {
        engine.log.setEcho(false);
        engine.keepRecentLines();
        fn::registerGame(engine.registry);
        fn::declareStoredChoices(engine.prefs);
        engine.prefs.open(home.file("prefs.json"));
        engine.assets().setRoot(shippedAssets());
    }
    // Sets the seed, the language, the window and a sound log, then loads `scene`; false when it
    // does not load (the log's last line says why).
    bool start(const std::string& scene, const Start& s = {}) {
        engine.screen.width = s.width;
        engine.screen.height = s.height;
        engine.prefs.setString("dil", s.dil);
        engine.audio().openSoundLog(home.file("sounds.log"));
        engine.random.reseed(s.seed);
        return engine.loadSceneNow(scene);
    }
    std::string lastLine() const { return engine.log.lines().empty() ? "" : engine.log.lines().back(); }

    TempDir home; // outlives the engine
    eng::Engine engine;
};

// A scene of `objects` (scene-file JSON) read as a scene file would be, not yet installed.
inline std::unique_ptr<eng::Scene> buildScene(eng::Engine& engine, const nlohmann::json& objects) {
    auto s = std::make_unique<eng::Scene>(engine, "fixture");
    eng::LoadContext ctx(engine, "fixture");
    for (const auto& o : objects)
        eng::readObject(o, s->root(), ctx);
    ctx.resolveRefs(s->root(), false);
    return s;
}

// The same, installed as the running scene.
inline eng::Scene& installScene(eng::Engine& engine, const nlohmann::json& objects) {
    auto s = buildScene(engine, objects);
    eng::Scene& scene = *s;
    engine.setScene(std::move(s));
    return scene;
}

} // namespace testkit
