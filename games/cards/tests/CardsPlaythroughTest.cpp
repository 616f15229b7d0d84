// The shipped card level played to its end through real taps, as the autoplay player does it.
#include "games/cards/tiklaDondur.h"

#include "platform/audio/Audio.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include <algorithm>
#include <string>

namespace {

int played(eng::Engine& engine, const std::string& clip) {
    const auto log = testkit::soundsPlayed(engine.audio());
    return int(std::count_if(log.begin(), log.end(), [&](const testkit::SoundPlayed& p) {
        return p.object == "Canvas" && p.clip == clip;
    }));
}

TEST(CardsPlaythrough, EveryPairFoundWithEverySoundInTheChosenLanguage) {
    struct Run {
        std::uint64_t seed;
        const char* dil;
        int w, h; // the window: every card is in reach on a tablet's 4:3 too
    };
    for (const Run run : {Run{3, "tr", 1280, 720}, Run{11, "en", 1024, 768}, Run{12345, "tr", 1280, 800}}) {
        SCOPED_TRACE(std::to_string(run.seed) + " " + run.dil + " " + std::to_string(run.w) + "x" +
                     std::to_string(run.h));
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        engine.screen.width = run.w;
        engine.screen.height = run.h;
        engine.prefs.setString("dil", run.dil);
        engine.random.reseed(run.seed);
        ASSERT_TRUE(engine.loadSceneNow("3"));

        const fn::AutoplayResult result =
            fn::playHeadless(engine, fn::makeAutoplay(engine.activeSceneName(), false));
        ASSERT_EQ(result.status, fn::AutoplayPlayer::Status::Done) << result.reason;

        const auto cards = engine.scene()->byPath("Canvas")->getAllInChildren<fn::tiklaDondur>();
        ASSERT_EQ(cards.size(), 24u);
        for (const auto* card : cards)
            EXPECT_TRUE(card->oldu) << card->object().name;
        EXPECT_EQ(played(engine, "sounds/fx/alkis.ogg"), 1);
        EXPECT_EQ(played(engine, "sounds/fx/bell.ogg"), 12);
        EXPECT_EQ(played(engine, "sounds/fx/show.ogg"), 1);
        EXPECT_GE(played(engine, "sounds/fx/slide.ogg"), 24);
        for (int n = 1; n <= 12; ++n) {
            const std::string voice = std::string("sounds/") + run.dil + "/" + std::to_string(n) + ".ogg";
            EXPECT_GE(played(engine, voice), 2) << voice;
        }
        EXPECT_TRUE(engine.log.contains(" pointer basildi "));
    }
}

} // namespace
