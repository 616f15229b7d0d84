// The two shipped quiz levels played to their end panels by their autoplay players, in both
// languages: what a child hears on the way.
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <set>

namespace {

// What one playthrough leaves behind, copied out because the engine it came from ends with play().
struct Heard {
    std::vector<std::string> clips;
    std::vector<std::string> faults;
};

// Runs one level in a fresh engine until its autoplay player reports Done, and checks that the end
// panel is showing. The seed fixes the random draws, so the clips come out the same on each run.
Heard play(const std::string& scene, const std::string& lang, std::uint64_t seed) {
    testkit::GameEngine game;
    eng::Engine& engine = game.engine;
    EXPECT_TRUE(game.start(scene, {.seed = seed, .dil = lang})) << game.lastLine();
    const auto result = fn::playHeadless(engine, fn::makeAutoplay(scene, false));
    EXPECT_EQ(result.status, fn::AutoplayPlayer::Status::Done) << result.reason;
    EXPECT_TRUE(engine.scene()->byPath("Canvas/Panel")->shownInScene());
    Heard heard;
    heard.clips = testkit::clipsPlayed(engine.audio());
    for (const auto& l : engine.log.lines())
        if (l.rfind("scene: ", 0) == 0) heard.faults.push_back(l);
    return heard;
}

// Keeps the clips from the language's own folder in the order heard, so effects under "sounds/fx/"
// drop out.
std::vector<std::string> voices(const Heard& heard, const std::string& lang) {
    std::vector<std::string> out;
    std::copy_if(heard.clips.begin(), heard.clips.end(), std::back_inserter(out),
                 [&](const std::string& c) { return c.rfind("sounds/" + lang + "/", 0) == 0; });
    return out;
}

std::string voice(const std::string& lang, int n) {
    return "sounds/" + lang + "/" + std::to_string(n) + ".ogg";
}

// The whole list is compared, so order counts as well: 1, applause, 2, applause and so on to 10,
// twenty clips with nothing between them.
TEST(QuizPlaythroughTest, EveryPanelSaysItsNumberAndEveryRightTapIsApplauded) {
    for (const auto& [lang, seed] : {std::pair{"tr", 3u}, std::pair{"en", 8u}}) {
        SCOPED_TRACE(lang);
        const Heard heard = play("4", lang, seed);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(heard.faults.empty()) << heard.faults.front();
        std::vector<std::string> expected;
        for (int n = 1; n <= 10; ++n) {
            expected.push_back(voice(lang, n));
            expected.push_back("sounds/fx/alkis.ogg");
        }
        EXPECT_EQ(heard.clips, expected);
    }
}

// The numbers come in random order, so they are compared as a set. The size of 10 is needed too: a
// number spoken twice would vanish in the set.
TEST(QuizPlaythroughTest, EveryFoundNumberIsSpokenOnceAndTheEndIsApplauded) {
    for (const auto& [lang, seed] : {std::pair{"en", 3u}, std::pair{"tr", 11u}}) {
        SCOPED_TRACE(lang);
        const Heard heard = play("5", lang, seed);
        EXPECT_TRUE(heard.faults.empty()) << heard.faults.front();
        const auto spoken = voices(heard, lang);
        std::set<std::string> expected;
        for (int n = 1; n <= 10; ++n)
            expected.insert(voice(lang, n));
        EXPECT_EQ(spoken.size(), 10u);
        EXPECT_EQ(std::set<std::string>(spoken.begin(), spoken.end()), expected);
        EXPECT_EQ(std::count(heard.clips.begin(), heard.clips.end(), "sounds/fx/upmid.ogg"), 10);
        // Stops the test here on an empty list, since back() below needs at least one clip.
        ASSERT_FALSE(heard.clips.empty());
        EXPECT_EQ(heard.clips.back(), "sounds/fx/alkis.ogg");
    }
}

// The menu buttons bear the names of the scenes they open, so one string serves as both button
// path and expected scene.
TEST(QuizPlaythroughTest, TheMenuButtonsFourAndFiveOpenTheQuizzes) {
    for (const std::string level : {"4", "5"}) {
        SCOPED_TRACE(level);
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        engine.prefs.setString("dil", "tr"); // no language panel over the buttons
        ASSERT_TRUE(engine.loadSceneNow("menu"));
        engine.runFrame(1.0f / 60);
        const auto at = fn::AutoplayContext(engine).screenOf(*engine.scene()->byPath("Canvas/" + level));
        ASSERT_TRUE(at);
        testkit::tapAt(engine, *at);
        engine.runFrame(1.0f / 60);
        EXPECT_EQ(engine.activeSceneName(), level);
    }
}

} // namespace
