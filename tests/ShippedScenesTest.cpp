// Every shipped scene loads with the game's components and runs a few frames without a fault.
#include "tests/GameTestKit.h"

namespace {

TEST(ShippedScenesTest, EverySceneLoadsAndRunsWithoutAFault) {
    const auto scenes = testkit::shippedScenes();
    if (scenes.empty()) GTEST_SKIP() << "no scenes yet";
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        ASSERT_TRUE(engine.loadSceneNow(name))
            << (engine.log.lines().empty() ? "" : engine.log.lines().back());
        for (int i = 0; i < 30; ++i)
            engine.runFrame(1.0f / 60);
        for (const auto& line : engine.log.lines())
            EXPECT_NE(line.rfind("scene: ", 0), 0u) << line;
    }
}

} // namespace
