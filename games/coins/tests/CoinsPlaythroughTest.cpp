// The shipped coin level, opened from the menu's seventh button and played to its end panel by its
// autoplay player, which gets one slot wrong first.
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace {

void tapShown(eng::Engine& engine, const std::string& name) {
    eng::SceneObject* obj = engine.scene()->find(name);
    ASSERT_TRUE(obj) << name;
    const auto at = fn::AutoplayContext(engine).screenOf(*obj);
    ASSERT_TRUE(at) << name;
    testkit::tapAt(engine, *at);
    engine.runFrame(1.0f / 60);
}

TEST(CoinsPlaythroughTest, FromTheMenuThroughOneWrongJudgementToThePanel) {
    for (const std::uint64_t seed : {3u, 76u}) {
        SCOPED_TRACE(seed);
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        engine.prefs.setString("dil", "tr");
        engine.audio().openSoundLog(game.home.file("sounds.log"));
        engine.random.reseed(seed);
        ASSERT_TRUE(engine.loadSceneNow("menu"));
        engine.runFrame(1.0f / 60);
        tapShown(engine, "7");
        ASSERT_EQ(engine.activeSceneName(), "7");

        const auto result = fn::playHeadless(engine, fn::makeAutoplay("7", false));
        ASSERT_EQ(result.status, fn::AutoplayPlayer::Status::Done) << result.reason;
        EXPECT_TRUE(engine.scene()->byPath("Canvas/Panel")->shownInScene());
        EXPECT_EQ(engine.clock.rate, 0.0f);
        const std::vector<std::string> clips = testkit::clipsPlayed(engine.audio());
        // The slot with one coin too many and the one left short, each heard once.
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/coin3.ogg"), 2);
        EXPECT_GT(std::count(clips.begin(), clips.end(), "sounds/fx/coin2.ogg"), 5);
        EXPECT_EQ(clips.back(), "sounds/fx/alkis.ogg");
    }
}

} // namespace
