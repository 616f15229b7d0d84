// The shipped tracing level played to its end panel by its autoplay player, in both languages.
#include "games/tracing/YazimKontrol.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/render/Line.h"

#include <algorithm>

namespace {

TEST(TracingPlaythroughTest, TheTenNumbersAreTracedInOrderWithBothRestartsAndThePanelFollows) {
    for (const auto& [lang, seed] : {std::pair{"tr", 3u}, std::pair{"en", 8u}}) {
        SCOPED_TRACE(lang);
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        ASSERT_TRUE(game.start("10", {.seed = seed, .dil = lang})) << game.lastLine();
        // Every stroke's points, counted before the strokes go.
        long steps = 0;
        int strokes = 0;
        engine.scene()->root().visit([&](eng::SceneObject& o) {
            if (auto* k = o.get<fn::YazimKontrol>()) {
                steps += long(k->nokta.size()) - 1;
                ++strokes;
            }
        });

        const auto result = fn::playHeadless(engine, fn::makeAutoplay("10", false));
        ASSERT_EQ(result.status, fn::AutoplayPlayer::Status::Done) << result.reason;
        EXPECT_TRUE(engine.scene()->byPath("Canvas/Panel")->shownInScene());

        std::vector<std::string> voices, clips;
        for (const auto& p : testkit::soundsPlayed(engine.audio())) {
            clips.push_back(p.clip);
            if (p.clip.rfind(std::string("sounds/") + lang + "/", 0) == 0) voices.push_back(p.clip);
        }
        std::vector<std::string> expected;
        for (int n = 1; n <= 10; ++n)
            expected.push_back(std::string("sounds/") + lang + "/" + std::to_string(n) + ".ogg");
        EXPECT_EQ(voices, expected);
        EXPECT_EQ(strokes, 14);
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/rise.ogg"), strokes);
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/rise05.ogg"), strokes);
        // The stray and the early lift each rang dings that had to be rung again.
        EXPECT_GT(std::count(clips.begin(), clips.end(), "sounds/fx/ding.ogg"), steps + 4);
        EXPECT_EQ(clips.back(), "sounds/fx/alkis.ogg");
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/alkis.ogg"), 1);
        // The loop drawn on the end panel.
        const auto* crayon = engine.scene()->find("cizgi");
        ASSERT_TRUE(crayon);
        EXPECT_GT(crayon->get<eng::Line>()->positionCount(), 10);
        for (const auto& l : engine.log.lines())
            EXPECT_NE(l.rfind("scene: ", 0), 0u) << l;
    }
}

} // namespace
