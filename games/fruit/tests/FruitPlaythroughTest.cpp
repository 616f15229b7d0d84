// The shipped fruit level, opened from the menu's sixth button, played to its end panel by its
// autoplay player, and left through the panel's home button.
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace {

TEST(FruitPlaythroughTest, FromTheMenuThroughTenRoundsAndBack) {
    for (const auto& [seed, lang] : {std::pair{2u, "tr"}, std::pair{9u, "en"}}) {
        SCOPED_TRACE(lang);
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        engine.prefs.setString("dil", lang);
        engine.random.reseed(seed);
        ASSERT_TRUE(engine.loadSceneNow("menu"));
        engine.runFrame(1.0f / 60);
        fn::AutoplayContext screen(engine);
        testkit::tapAt(engine, *screen.screenOf(*engine.scene()->find("6")));
        engine.runFrame(1.0f / 60);
        ASSERT_EQ(engine.activeSceneName(), "6");
        engine.audio().openSoundLog(game.home.file("sounds.log"));

        const auto result = fn::playHeadless(engine, fn::makeAutoplay("6", false));
        ASSERT_EQ(result.status, fn::AutoplayPlayer::Status::Done) << result.reason;
        EXPECT_EQ(engine.clock.rate, 0.0f);
        const std::vector<std::string> clips = testkit::clipsPlayed(engine.audio());
        const auto count = [&](const std::string& c) { return std::count(clips.begin(), clips.end(), c); };
        const long voices = std::count_if(clips.begin(), clips.end(), [&](const std::string& c) {
            return c.rfind(std::string("sounds/") + lang + "/", 0) == 0;
        });
        // Thirty right drops and the two of the one wrong answer, each picked up and locked.
        EXPECT_EQ(voices, 32);
        EXPECT_EQ(count("sounds/fx/locked.ogg"), 32);
        EXPECT_EQ(count("sounds/fx/fail.ogg"), 1);
        EXPECT_EQ(count("sounds/fx/rise05.ogg"), 9);
        EXPECT_EQ(count("sounds/fx/alkis.ogg"), 1);
        EXPECT_EQ(clips.back(), "sounds/fx/locked.ogg"); // the lock follows the judgement's applause
        for (const auto& l : engine.log.lines())
            EXPECT_NE(l.rfind("scene: ", 0), 0u) << l;

        testkit::tapAt(engine, *screen.screenOf(*engine.scene()->byPath("Canvas/Panel/Menu")));
        engine.runFrame(1.0f / 60);
        EXPECT_EQ(engine.activeSceneName(), "menu");
        EXPECT_EQ(engine.clock.rate, 1.0f);
    }
}

} // namespace
