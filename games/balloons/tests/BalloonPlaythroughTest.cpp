// The shipped balloon level played to its end by its autoplay player, winning and losing.
#include "games/balloons/balonKodu.h"
#include "games/balloons/balonYonetici.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHits.h"
#include "platform/render/Label.h"

#include <algorithm>

namespace {

struct LevelRun {
    fn::AutoplayResult result;
    std::vector<std::string> sounds; // "clip@volume"
    bool panel = false;
    bool medal = false, tryAgain = false; // the end panel's two looks
    float rate = 1;
};

// Plays the level in the caller's engine and leaves the ended scene loaded, so a test can go on
// from the end panel.
LevelRun playIn(testkit::GameEngine& game, std::uint64_t seed, bool losing) {
    eng::Engine& engine = game.engine;
    // The sound log opens before the scene loads, so the first target's announcement is in it.
    engine.audio().openSoundLog(game.home.file("sounds.log"));
    // Seeding must come before the load as well, since timers, numbers and speeds are drawn from
    // this generator once the level starts.
    engine.random.reseed(seed);
    LevelRun run;
    if (!engine.loadSceneNow("1")) {
        // A failed load leaves the rest of the run at its defaults and hands on the last log line
        // as the reason the assertions print.
        run.result.reason = engine.log.lines().back();
        return run;
    }
    run.result = fn::playHeadless(engine, fn::makeAutoplay("1", losing));
    for (const auto& p : testkit::soundsPlayed(engine.audio()))
        run.sounds.push_back(p.clip + "@" + p.volume);
    run.panel = engine.scene()->byPath("Canvas/Panel")->shownInScene();
    run.medal = engine.scene()->byPath("Canvas/Panel/Tebrik")->shownInScene();
    run.tryAgain = engine.scene()->byPath("Canvas/Panel/TekrarDene")->shownInScene();
    run.rate = engine.clock.rate;
    return run;
}

// Each run gets an engine of its own, so stored values, log and clock rate from one run cannot
// reach the next.
LevelRun play(std::uint64_t seed, bool losing) {
    testkit::GameEngine game;
    return playIn(game, seed, losing);
}

bool has(const LevelRun& r, const std::string& sound) {
    return std::find(r.sounds.begin(), r.sounds.end(), sound) != r.sounds.end();
}

TEST(BalloonPlaythroughTest, TheWinningPlayReachesThePanelThroughEveryTarget) {
    // Two seeds give two different orders of spawns and numbers, so the win does not hang on one
    // lucky sequence.
    for (const std::uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        const LevelRun r = play(seed, false);
        ASSERT_EQ(r.result.status, fn::AutoplayPlayer::Status::Done) << r.result.reason;
        EXPECT_TRUE(r.panel);
        EXPECT_TRUE(r.medal && !r.tryAgain);
        // Winning ends the level with stopClock set, which shows here as a clock rate of 0.
        EXPECT_EQ(r.rate, 0.0f);
        // announce() speaks each target as it comes up, so a missing clip means that target was
        // skipped.
        for (int n = 1; n <= 10; ++n)
            EXPECT_TRUE(has(r, "sounds/tr/" + std::to_string(n) + ".ogg@1.00")) << n;
        EXPECT_TRUE(has(r, "sounds/fx/balon.ogg@1.00"));
        EXPECT_TRUE(has(r, "sounds/fx/balon.ogg@0.30"));
        // The log is in playing order: nothing may sound after the applause.
        EXPECT_EQ(r.sounds.back(), "sounds/fx/alkis.ogg@1.00");
        EXPECT_FALSE(has(r, "sounds/fx/fail.ogg@1.00"));
    }
}

TEST(BalloonPlaythroughTest, TheLosingPlayEndsOnThePanelWithTheFailSound) {
    const LevelRun r = play(5, true);
    ASSERT_EQ(r.result.status, fn::AutoplayPlayer::Status::Done) << r.result.reason;
    EXPECT_TRUE(r.panel);
    EXPECT_TRUE(r.tryAgain && !r.medal); // a friendly face, no medal
    EXPECT_EQ(r.rate, 0.0f);
    // The scene's five red markers: five wrong pops end it.
    EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), "sounds/fx/warning.ogg@1.00"), 5);
    EXPECT_EQ(r.sounds.back(), "sounds/fx/fail.ogg@1.00");
}

TEST(BalloonPlaythroughTest, TheAgainButtonStartsTheLevelOverAsTheMenuOpensIt) {
    testkit::GameEngine game;
    eng::Engine& engine = game.engine;
    // A value other than the default, so that both a reset and an extra count would show after the
    // restart.
    engine.prefs.setInt("sayac", 4);
    ASSERT_TRUE(playIn(game, 5, true).tryAgain);
    // Kept only to compare addresses after the restart; it must not be dereferenced then.
    const eng::Scene* ended = engine.scene();
    // Marks where the log stands now, so the check further down reads only what the restart adds.
    const std::size_t logged = engine.log.lines().size();

    // The child taps the again button where the panel shows it.
    eng::SceneObject& again = *engine.scene()->byPath("Canvas/Panel/Tekrar");
    const auto at = fn::AutoplayContext(engine).screenOf(again);
    ASSERT_TRUE(at);
    // Makes sure the button itself is what a tap at this point hits, not something lying over it.
    ASSERT_EQ(eng::hitUi(engine, *at).receiver, &again);
    testkit::tapAt(engine, *at);

    ASSERT_NE(engine.scene(), ended);
    EXPECT_EQ(engine.activeSceneName(), "1");
    // The lost level left the rate at 0; unless the restart sets it back, the new level would
    // stand still.
    EXPECT_EQ(engine.clock.rate, 1.0f);
    EXPECT_EQ(engine.prefs.getInt("sayac"), 4); // only the menu's starts are visits
    // One frame lets the new scene's components start before their state is read.
    engine.runFrame(1.0f / 60);
    const auto* manager = engine.scene()->find("yonetici")->get<fn::balonYonetici>();
    EXPECT_EQ(manager->num, 1);
    EXPECT_EQ(manager->kirmiziNo(), 0);
    EXPECT_FALSE(engine.scene()->byPath("Canvas/Panel")->shownSelf());
    // rfind with position 0 matches only at the start of a line, so this fails on any new line
    // that begins with "scene: ".
    for (std::size_t i = logged; i < engine.log.lines().size(); ++i)
        EXPECT_NE(engine.log.lines()[i].rfind("scene: ", 0), 0u) << engine.log.lines()[i];

    // And it plays to its end again.
    const auto replay = fn::playHeadless(engine, fn::makeAutoplay("1", false));
    EXPECT_EQ(replay.status, fn::AutoplayPlayer::Status::Done) << replay.reason;
}

// The shipped level, started and one frame on.
struct ShippedLevel : testkit::GameEngine {
    // An ASSERT cannot be used in a constructor, so the load result is kept in a field for the
    // test to check.
    ShippedLevel() {
        loaded = engine.loadSceneNow("1");
        engine.runFrame(1.0f / 60);
    }
    void tap(eng::Vec2 at) { testkit::tapAt(engine, at); }
    bool loaded = false;
};

TEST(BalloonPlaythroughTest, ATapOnTheTargetCloudPopsNoBalloonHiddenBehindIt) {
    ShippedLevel level;
    ASSERT_TRUE(level.loaded);
    eng::Scene& scene = *level.engine.scene();
    const eng::SceneObject& cloud = *scene.find("numara");
    eng::SceneObject* balloon = scene.cloneAt(*scene.byPath("balonlar/balon_kirmizi"),
                                              cloud.worldPosition() - eng::Vec3{0, 0.5f, 0}, 0);
    // Without its update the balloon neither rises nor drifts. Taps still reach it, which the
    // second half of the test relies on.
    balloon->get<fn::balonKodu>()->enabled = false; // stays where it is put
    level.engine.runFrame(1.0f / 60);
    const auto* number = balloon->child("sayi")->get<eng::Label>();
    const auto* manager = scene.find("yonetici")->get<fn::balonYonetici>();

    level.tap(*fn::AutoplayContext(level.engine).screenOf(cloud));
    EXPECT_TRUE(number->enabled);
    // The balloon's number is random, so a pop could count as right or wrong; the sum of both
    // counters catches either.
    EXPECT_EQ(manager->yesilNo() + manager->kirmiziNo(), 0);

    // Together with the first offset this puts the balloon 3.5 units below the cloud's position.
    // The same balloon now popping shows that the cloud alone blocked the earlier tap.
    balloon->translate({0, -3, 0}); // clear of the cloud, a tap pops it
    level.tap(*fn::AutoplayContext(level.engine).screenOf(*balloon->child("sayi")));
    EXPECT_FALSE(number->enabled);
    EXPECT_EQ(manager->yesilNo() + manager->kirmiziNo(), 1);
}

} // namespace
