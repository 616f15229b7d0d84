// The shipped numbered balls level played to its end panel by its autoplay player.
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace {

TEST(BallsPlaythroughTest, TheBallsAreTappedOneToTwelveAndThePanelFollows) {
    // The seed drives the shuffle, so the player has to find the numbers in more than one layout.
    for (const std::uint64_t seed : {3u, 8u}) {
        SCOPED_TRACE(seed);
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        ASSERT_TRUE(game.start("2", {.seed = seed, .dil = "en"})) << game.lastLine();

        const auto result = fn::playHeadless(engine, fn::makeAutoplay(engine.activeSceneName(), false));
        ASSERT_EQ(result.status, fn::AutoplayPlayer::Status::Done) << result.reason;
        EXPECT_TRUE(engine.scene()->byPath("Canvas/Panel")->shownInScene());
        const std::vector<std::string> clips = testkit::clipsPlayed(engine.audio());
        std::vector<std::string> voices;
        // Keeps only the spoken numbers. The folder follows the language chosen at the start, here
        // "en", and the effects under sounds/fx are checked apart.
        std::copy_if(clips.begin(), clips.end(), std::back_inserter(voices),
                     [](const std::string& c) { return c.rfind("sounds/en/", 0) == 0; });
        std::vector<std::string> expected;
        for (int n = 1; n <= 12; ++n)
            expected.push_back("sounds/en/" + std::to_string(n) + ".ogg");
        EXPECT_EQ(voices, expected);
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/rise.ogg"), 12);
        // The applause comes with the panel, three seconds after the last tap, so it follows the
        // last number and its rise.
        EXPECT_EQ(clips.back(), "sounds/fx/alkis.ogg");
        // The line holds the number tapped and the number awaited. Equal pairs show that the
        // player made each tap in its turn.
        for (int n = 1; n <= 12; ++n)
            EXPECT_TRUE(engine.log.contains("basildi " + std::to_string(n) + "-" + std::to_string(n)));
    }
}

} // namespace
