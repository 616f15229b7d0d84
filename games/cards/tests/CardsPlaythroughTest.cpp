// The shipped card level played to its end through real taps, as the autoplay player does it.
#include "games/cards/tiklaDondur.h"

#include "platform/audio/Audio.h"
#include "platform/render/Layout.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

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
        ASSERT_TRUE(game.start("3", {run.seed, run.dil, run.w, run.h})) << game.lastLine();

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

namespace {

// The table sits in the middle with equal margins, and no card is under the back button or the owl,
// on a wide screen, a 16:10 one and a tablet's 4:3.
TEST(CardsPlaythrough, TheTableIsCentredClearOfTheCornerButtonsOnEveryScreenShape) {
    for (const auto& [w, h] : {std::pair{1280, 720}, {1280, 800}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        engine.screen.width = w;
        engine.screen.height = h;
        ASSERT_TRUE(engine.loadSceneNow("3"));
        engine.runFrame(1.0f / 60);
        const auto box = [&](const std::string& path) {
            eng::Quad q;
            EXPECT_TRUE(eng::uiQuad(engine, *engine.scene()->byPath(path), q)) << path;
            // Window pixels, origin top left: left, top, right, bottom.
            return std::array<float, 4>{std::min(q.p[0].x, q.p[2].x), std::min(q.p[0].y, q.p[2].y),
                                        std::max(q.p[0].x, q.p[2].x), std::max(q.p[0].y, q.p[2].y)};
        };
        std::array<float, 4> table{1e9f, 1e9f, -1e9f, -1e9f};
        for (int i = 1; i <= 24; ++i) {
            const auto c = box("Canvas/" + std::to_string(i));
            table = {std::min(table[0], c[0]), std::min(table[1], c[1]), std::max(table[2], c[2]),
                     std::max(table[3], c[3])};
        }
        EXPECT_NEAR(table[0], float(w) - table[2], 1.0f); // left and right margins
        EXPECT_NEAR(table[1], float(h) - table[3], 1.0f); // top and bottom margins
        EXPECT_GT(table[0], 0.0f);
        EXPECT_GT(table[1], 0.0f);
        for (const char* corner : {"Canvas/Geri", "Canvas/Button"}) {
            const auto b = box(corner);
            const bool apart = b[2] < table[0] || b[0] > table[2] || b[3] < table[1] || b[1] > table[3];
            EXPECT_TRUE(apart) << corner;
        }
    }
}

} // namespace
