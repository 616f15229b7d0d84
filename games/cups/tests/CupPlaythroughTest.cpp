// The shipped cup tower played through its autoplay player: built to twenty, lost and restarted, and
// lost by a badly timed drop; and presses that miss the hanging cup's collider.
#include "games/cups/autoplay/CupPlayer.h"
#include "games/cups/dokunbirak.h"
#include "games/cups/kupIska.h"
#include "games/cups/kupposizyon.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"

#include <algorithm>

namespace {

// Loads scene "11" into a fresh engine. tamamDur is static and outlives the engine, so it is
// cleared before the load; a value left by an earlier test would keep the first cup from putting
// the marker on the floor.
struct Tower : testkit::GameEngine {
    Tower() {
        fn::kupposizyon::tamamDur = false;
        loaded = engine.loadSceneNow("11");
    }
    fn::AutoplayResult play(fn::CupPlayer::Plan plan) {
        return fn::playHeadless(engine, std::make_unique<fn::CupPlayer>(plan));
    }
    // Clips played since log position `from`, oldest first, which lets a test leave out what was
    // heard before a certain moment.
    std::vector<std::string> sounds(std::size_t from = 0) {
        std::vector<std::string> out;
        for (const auto& p : testkit::soundsPlayed(engine.audio(), from))
            out.push_back(p.clip);
        return out;
    }
    bool panelShown() { return engine.scene()->byPath("Canvas/Panel")->shownInScene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    // The cup whose label shows `number`.
    eng::SceneObject* cup(const std::string& number) {
        // The tag is on the outer object, while the body and the scripts sit on its child "kup2",
        // so the child is returned. Null means no cup shows that number yet.
        for (auto* o : engine.scene()->findAllWithTag("kup"))
            if (o->getInChildren<eng::Label>()->text == number) return o->child("kup2");
        return nullptr;
    }
    void noFaults() {
        // rfind() from position 0 can match only at the start, so this tests for a prefix: any
        // line that begins with "scene: " fails the test.
        for (const auto& l : engine.log.lines())
            EXPECT_NE(l.rfind("scene: ", 0), 0u) << l;
    }
    bool loaded = false;
};

std::vector<std::string> spokenNumbers(const std::vector<std::string>& sounds) {
    std::vector<std::string> out;
    for (const auto& s : sounds)
        if (s.rfind("sounds/tr/", 0) == 0) out.push_back(s.substr(10, s.size() - 14));
    return out;
}

std::vector<std::string> oneToTwenty() {
    std::vector<std::string> out;
    for (int n = 1; n <= 20; ++n)
        out.push_back(std::to_string(n));
    return out;
}

TEST(CupPlaythroughTest, TwentyCupsStandAndTheOverviewEndsWithApplause) {
    using Plan = fn::CupPlayer::Plan;
    for (const auto& [seed, plan] : {std::pair{3u, Plan::Win}, {11u, Plan::Win}, {5u, Plan::Rough}}) {
        SCOPED_TRACE(seed);
        Tower t;
        ASSERT_TRUE(t.loaded);
        // Numbers drawn from here on, such as the sway phases of new cups, repeat for a given
        // seed, so a failing run can be played again.
        t.engine.random.reseed(seed);
        const auto r = t.play(plan);
        ASSERT_EQ(r.status, fn::AutoplayPlayer::Status::Done) << r.reason;
        const auto played = t.sounds();
        EXPECT_EQ(spokenNumbers(played), oneToTwenty());
        EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/fx/alkis.ogg"), 1);
        EXPECT_EQ(played.back(), "sounds/fx/alkis.ogg");
        EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/fx/exclamation.ogg"), 0);
        // Only a lower bound of one knock per cup is checked, as the exact number is not part of
        // the rule.
        EXPECT_GE(std::count(played.begin(), played.end(), "sounds/fx/knock.ogg"), 20);
        EXPECT_TRUE(t.panelShown());
        t.frames(1); // the panel's first frame pauses the game
        EXPECT_EQ(t.engine.clock.rate, 0.0f);
        // Each cup came to rest one step above the one below it.
        for (int n = 2; n <= 20; ++n)
            EXPECT_NEAR(t.cup(std::to_string(n))->worldPosition().y -
                            t.cup(std::to_string(n - 1))->worldPosition().y,
                        3.7f, 0.02f)
                << n;
        t.noFaults();
    }
}

TEST(CupPlaythroughTest, ACupLeftToSinkFailsAndRestartBuildsTheTowerAgain) {
    Tower t;
    ASSERT_TRUE(t.loaded);
    auto r = t.play(fn::CupPlayer::Plan::Lose);
    ASSERT_EQ(r.status, fn::AutoplayPlayer::Status::Done) << r.reason;
    EXPECT_EQ(t.sounds().back(), "sounds/fx/exclamation.ogg");
    EXPECT_TRUE(t.panelShown());
    t.frames(1);
    EXPECT_EQ(t.engine.clock.rate, 0.0f);
    // The failure clears the flag, which is what lets the next first cup put the marker back on
    // the floor.
    EXPECT_FALSE(fn::kupposizyon::tamamDur);

    const auto at = fn::AutoplayContext(t.engine).screenOf(*t.engine.scene()->find("Tekrar"));
    ASSERT_TRUE(at);
    // Taken before the tap, so the sounds of the lost attempt are left out of the checks below.
    const auto before = t.engine.audio().soundLog().size();
    testkit::tapAt(t.engine, *at); // the click loads the level again at the end of its frame
    t.frames(1);                   // the fresh level's first frame
    EXPECT_TRUE(t.engine.log.contains("yeniden "));
    EXPECT_EQ(t.engine.activeSceneName(), "11");
    EXPECT_EQ(t.engine.clock.rate, 1.0f);
    EXPECT_FALSE(t.panelShown());
    EXPECT_TRUE(fn::kupposizyon::tamamDur); // set again by the fresh first cup
    EXPECT_EQ(t.engine.scene()->find("Sphere")->worldPosition(),
              t.engine.scene()->find("zeminYer")->worldPosition());
    EXPECT_EQ(t.sounds(before), std::vector<std::string>{"sounds/tr/1.ogg"});

    // Plays on in the same engine. The fresh first cup has already said "1", so the numbers are
    // again read from `before` to get the full one to twenty.
    r = t.play(fn::CupPlayer::Plan::Win);
    ASSERT_EQ(r.status, fn::AutoplayPlayer::Status::Done) << r.reason;
    EXPECT_EQ(spokenNumbers(t.sounds(before)), oneToTwenty());
    t.noFaults();
}

TEST(CupPlaythroughTest, ACupLetGoAtTheEndOfItsSwayFallsOffTheTower) {
    Tower t;
    ASSERT_TRUE(t.loaded);
    t.frames(1);
    fn::AutoplayContext ctx(t.engine);
    eng::SceneObject* first = t.cup("1");
    const float axis = t.engine.scene()->find("zeminYer")->worldPosition().x;
    // Waits at most 300 frames, or 5 seconds, for the cup to swing within 0.1 of the floor
    // marker's x, so that it lands near the middle of the sway.
    for (int i = 0; i < 300 && std::abs(first->worldPosition().x - axis) > 0.1f; ++i)
        t.frames(1);
    testkit::tapAt(t.engine, *ctx.screenOf(*first));
    eng::SceneObject* second = nullptr;
    // The frame runs in the loop's step, after the search, so the second cup gets one more frame
    // once it has been found.
    for (int i = 0; i < 300 && !second; ++i, t.frames(1))
        second = t.cup("2");
    ASSERT_TRUE(second);
    // Wait for the far end of the sway, well past the edge of the cup below.
    for (int i = 0; i < 300 && std::abs(second->worldPosition().x - first->worldPosition().x) < 2.3f; ++i)
        t.frames(1);
    testkit::tapAt(t.engine, *ctx.screenOf(*second));
    // Five seconds leave room for the fall and for the 1.2 seconds the missed cup is shown before
    // the panel opens.
    for (int i = 0; i < 5 * 60 && !t.panelShown(); ++i)
        t.frames(1);
    EXPECT_TRUE(t.panelShown());
    EXPECT_TRUE(second->get<fn::dokunbirak>()->failed());
    EXPECT_EQ(t.sounds().back(), "sounds/fx/exclamation.ogg");
}

// Half widths decide the cases: 1.1 for the collider, 1.7 for the picture and 2.0 with the margin.
// An x of 0.5 hits the collider, 1.5 and 1.85 only the picture's widened bounds, and 4.5 neither;
// the last case misses by its height.
TEST(CupPlaythroughTest, APressOnTheCupsPictureDropsItAndOneElsewhereMakesItWobbleWithASwish) {
    struct Case {
        const char* where;
        eng::Vec2 offset; // world units from the hanging cup's middle
        bool drops;
    };
    // The collider is 2.2 units wide, the picture 3.4, and a margin of 0.3 around it still counts.
    const Case cases[] = {
        {"on the collider", {0.5f, 0}, true},
        {"on the rim, beside the collider", {1.5f, -1.6f}, true},
        {"just past the picture's edge", {1.85f, -1.6f}, true},
        {"in the sky beside it", {4.5f, 0.5f}, false},
        {"below it", {0, -4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Tower t;
        ASSERT_TRUE(t.loaded);
        t.frames(1);
        eng::SceneObject* cup = t.cup("1");
        // The offset is added in world units and converted afterwards, because the input queue
        // takes screen positions.
        const eng::Vec2 at = eng::WorldView::of(t.engine).worldToScreen(cup->worldPosition().xy() + c.offset);
        const auto before = t.engine.audio().soundLog().size();
        // Only the Down is queued: the drop and the wobble have to answer the press, without
        // waiting for the release.
        t.engine.input().queue({eng::PointerType::Down, at.x, at.y});
        t.frames(1);
        EXPECT_EQ(cup->get<eng::Body>()->isKinematic(), !c.drops);
        const auto played = t.sounds(before);
        EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/fx/slide.ogg"), c.drops ? 0 : 1);
        // Nine frames take 0.15 of the default 0.45 seconds, so done is 1/3 and the tilt is 12 *
        // 2/3 * sin(5/3 pi), about -6.9 degrees: clearly not 0 if the cup wobbles.
        t.frames(9);
        const float tilt = cup->child("resim")->transform.rotation.z;
        EXPECT_EQ(tilt != 0, !c.drops) << tilt;
        EXPECT_EQ(cup->transform.rotation.z, 0.0f) << "only the picture wobbles, not the body";
        t.engine.input().queue({eng::PointerType::Up, at.x, at.y});
        // With these, 39 frames or 0.65 seconds have passed since the press, more than the 0.45
        // the wobble lasts.
        t.frames(30);
        EXPECT_EQ(cup->child("resim")->transform.rotation.z, 0.0f) << "the wobble is over";
        EXPECT_EQ(cup->get<eng::Body>()->isKinematic(), !c.drops);
    }
    // A press on the back button is the button's: the cup neither drops nor wobbles.
    Tower t;
    t.frames(1);
    const auto back = fn::AutoplayContext(t.engine).screenOf(*t.engine.scene()->find("Geri"));
    ASSERT_TRUE(back);
    t.engine.input().queue({eng::PointerType::Down, back->x, back->y});
    t.frames(1);
    EXPECT_TRUE(t.cup("1")->get<eng::Body>()->isKinematic());
    // hitUi() reports the button as the target, so kupIska::update() returns before it can start a
    // wobble.
    EXPECT_FALSE(t.cup("1")->get<fn::kupIska>()->wobbling());
}

} // namespace
