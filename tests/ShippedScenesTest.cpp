// Every shipped scene loads with the game's components and runs a few frames without a fault.
#include "EngineTestKit.h"
#include "app/registerGame.h"

#include <filesystem>

namespace {

TEST(ShippedScenesTest, EverySceneLoadsAndRunsWithoutAFault) {
    const std::filesystem::path scenes = std::filesystem::path(FN_SOURCE_DIR) / "assets" / "scenes";
    if (!std::filesystem::exists(scenes)) GTEST_SKIP() << "no scenes yet";
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        testkit::TempDir home;
        eng::Engine engine;
        engine.log.setEcho(false);
        fn::registerGame(engine.registry);
        engine.prefs.open(home.file("prefs.json"));
        engine.assets().setRoot((std::filesystem::path(FN_SOURCE_DIR) / "assets").string());
        ASSERT_TRUE(engine.loadSceneNow(name)) << (engine.log.lines().empty() ? "" : engine.log.lines().back());
        for (int i = 0; i < 30; ++i) engine.runFrame(1.0f / 60);
        for (const auto& line : engine.log.lines()) EXPECT_NE(line.rfind("scene: ", 0), 0u) << line;
    }
}

} // namespace
