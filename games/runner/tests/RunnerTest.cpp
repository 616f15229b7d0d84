// The runner's rules on a small fixture: thirty targets in a row at one height, the player with the
// real sound board below them, the goal marker, a camera with the row anchor and a panel. A
// 1280x720 window at 72 pixels a world unit.
#include "games/runner/adamNumara.h"
#include "games/runner/playerHedef.h"
#include "tests/GameTestKit.h"

#include "platform/anim/StateMachine.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneLoader.h"
#include "shell/sescal.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

using nlohmann::json;

constexpr float kTargetY = 0;
// Target k stands at x = -7 + 0.5 * (k - 1), so the row runs from -7 to 7.5 and fits the window's
// width of about 17.8 units. The spacing also keeps contacts apart: a player 0.4 wide centred on
// one target reaches 0.2 to the side, while the neighbour's 0.3 wide box begins 0.35 away.
constexpr float kTargetX0 = -7, kTargetDx = 0.5f;

json fixtureObjects() {
    json targets = json::array(), tex = json::array();
    for (int k = 1; k <= 30; ++k)
        targets.push_back(
            {{"name", "num" + std::to_string(k)},
             {"position", {kTargetX0 + kTargetDx * (k - 1), kTargetY}},
             {"components",
              {{{"type", "Label"}},
               {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {0.3, 1}}},
               {{"type", "adamNumara"}, {"hiza", "ust"}}}},
             {"children", {{{"name", "parcacik"}, {"components", {{{"type", "Particles"}}}}}}}});
    for (int n = 1; n <= 10; ++n)
        tex.push_back("sprites/runner/number_" + std::to_string(n) + ".svg");
    // Two states are enough to tell a faint from a tap that was ignored: the trigger leads to
    // bayil, and the three movement flags lead back to dur.
    const json machine = {{"type", "StateMachine"},
                          {"states", {{{"name", "dur"}}, {{"name", "bayil"}}}},
                          {"transitions",
                           {{{"to", "bayil"}, {"trigger", "faint"}},
                            {{"to", "dur"}, {"bool", "jumpup"}},
                            {{"to", "dur"}, {"bool", "jumpdown"}},
                            {{"to", "dur"}, {"bool", "run"}}}}};
    // The player and the marker start at the same point, so the player stands still until a tap or
    // a test moves one of them. Keep playerHedef third among the player's components, because the
    // test of bad scene data finds it by that index.
    return json::array({{{"name", "Main Camera"},
                         {"components", {{{"type", "Camera"}}}},
                         {"children", {{{"name", "sayiyeri"}, {"position", {-6, 4}}}}}},
                        {{"name", "ust"}, {"position", {0, kTargetY}}},
                        {{"name", "hedef"}, {"position", {-8, -3}}},
                        {{"name", "player"},
                         {"template", "sescal"},
                         {"position", {-8, -3}},
                         {"components",
                          {machine,
                           {{"type", "BoxCollider"}, {"size", {0.4, 1}}},
                           {{"type", "playerHedef"}, {"hedef", "hedef"}, {"tex", tex}}}}},
                        {{"name", "hedefler"}, {"children", targets}},
                        {{"name", "Canvas"}, {"children", {{{"name", "Panel"}, {"shown", false}}}}}});
}

// One engine that can load the fixture again and again within a test. Each build sets scene,
// player and anim anew, so a target, a number or a sound count taken before a build must be
// fetched again after it.
struct RunnerLevel : testkit::GameEngine {
    // The fixture, changed by `edit` before it loads, one frame on.
    void build(std::uint64_t seed = 1, const std::function<void(json&)>& edit = nullptr) {
        json objects = fixtureObjects();
        if (edit) edit(objects);
        // The seed must be set before the first frame, in which the player deals the numbers. The
        // tests can read the deal as soon as build returns because that frame has run by then.
        engine.random.reseed(seed);
        engine.clock.rate = 1; // a level that ended before stopped the clock
        scene = &testkit::installScene(engine, objects);
        engine.audio().openSoundLog(home.file("sounds.log"));
        frames(1);
        player = scene->find("player")->get<fn::playerHedef>();
        anim = scene->find("player")->get<eng::StateMachine>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    eng::SceneObject& obj(const std::string& path) const { return *scene->byPath(path); }
    bool has(int k) const { return scene->byPath("hedefler/num" + std::to_string(k)) != nullptr; }
    // Does not check that the target is there, so k must be in the scene. rightOf asks has first
    // because one test loads the fixture without num17.
    fn::adamNumara& target(int k) const {
        return *obj("hedefler/num" + std::to_string(k)).get<fn::adamNumara>();
    }
    // The target of group g (1 to 10) that carries the group's own number; 0 when the scene lacks it.
    int rightOf(int g) const {
        for (int k = 3 * g - 2; k <= 3 * g; ++k)
            if (has(k) && target(k).num == g) return k;
        return 0;
    }
    // The point comes from the target's present place and the present view, so the tap also finds
    // a target that has glided into the row.
    void tap(int k) {
        const auto w = target(k).object().worldPosition();
        testkit::tapAt(engine, eng::WorldView::of(engine).worldToScreen({w.x, w.y}));
    }
    // Pass a soundCount taken before an action as `from` to get only the clips logged after it.
    std::vector<std::string> sounds(std::size_t from = 0) {
        return testkit::clipsPlayed(engine.audio(), from);
    }
    std::size_t soundCount() { return engine.audio().soundLog().size(); }
    eng::Vec3 marker() const { return obj("hedef").worldPosition(); }
    // Only lines that start with "scene: " count, so the same words in another kind of log line do
    // not satisfy a test.
    bool logged(const std::string& part) const {
        const auto& lines = engine.log.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind("scene: ", 0) == 0 && l.find(part) != std::string::npos;
        });
    }

    eng::Scene* scene = nullptr;
    fn::playerHedef* player = nullptr;
    eng::StateMachine* anim = nullptr;
};

class RunnerTest : public ::testing::Test, public RunnerLevel {};

TEST_F(RunnerTest, EachGroupCarriesItsNumberOnceAndTwoOthersFromItsPool) {
    // The deal is random, so the rules are checked over forty seeds rather than on one lucky draw.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        build(seed);
        for (int g = 1; g <= 10; ++g) {
            std::vector<int> numbers;
            for (int k = 3 * g - 2; k <= 3 * g; ++k) {
                const fn::adamNumara& t = target(k);
                numbers.push_back(t.num);
                EXPECT_EQ(t.ind, k);
                EXPECT_EQ(t.object().get<eng::Label>()->text, std::to_string(t.num));
                EXPECT_EQ(t.emitter()->texture.path,
                          "sprites/runner/number_" + std::to_string(t.num) + ".svg");
            }
            EXPECT_EQ(std::count(numbers.begin(), numbers.end(), g), 1) << "group " << g;
            EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 3u) << "group " << g;
            for (int n : numbers) {
                if (n == g) continue;
                EXPECT_NE(n, 9) << "group " << g;
                EXPECT_GE(n, 1);
                // Group nine's pool loses 10 by position, and group ten may not repeat its own 10.
                // As 9 is barred from the wrong numbers everywhere, both groups are left with 1 to
                // 8.
                if (g >= 9)
                    EXPECT_LE(n, 8) << "group " << g;
                else
                    EXPECT_LE(n, 10) << "group " << g;
            }
        }
    }
}

TEST_F(RunnerTest, ATapWhileThePlayerRunsIsIgnoredWithoutASound) {
    build();
    const auto before = soundCount();
    for (const int k : {rightOf(1), rightOf(1) == 1 ? 2 : 1}) { // the right one and a wrong one
        // Set again before each tap, because the player already stands at its marker and its
        // update switches run off whenever a frame passes.
        anim->setBool("run", true);
        tap(k);
    }
    EXPECT_EQ(soundCount(), before);
    EXPECT_EQ(marker().x, -8);
    EXPECT_EQ(anim->current(), "dur");
}

TEST_F(RunnerTest, AWrongTapFaintsThePlayerAndFailsOnlyWhenItsAudioIsQuiet) {
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy);
        build();
        const int wrong = rightOf(1) == 1 ? 2 : 1;
        // The applause occupies the player's audio, so the wrong tap must still cause the faint
        // but add no fail sound. In that case the list of clips below starts one entry later, to
        // leave the applause itself out.
        if (busy) player->sesler()->playalkis();
        const auto before = soundCount();
        tap(wrong);
        const auto heard = sounds(before + (busy ? 1 : 0));
        EXPECT_EQ(heard, busy ? std::vector<std::string>{} : std::vector<std::string>{"sounds/fx/fail.ogg"});
        EXPECT_EQ(anim->current(), "bayil");
        EXPECT_EQ(marker().x, -8);
    }
}

TEST_F(RunnerTest, ARightTapSendsTheMarkerAndFadesTheGroupMatesNumbersAfterTwoSeconds) {
    build();
    player->enabled = false; // the player stays, so nothing is collected meanwhile
    // The tapped target must carry the next number to be accepted, so the count is moved on to 2
    // to match group two.
    player->sayi = 2;
    const int k = rightOf(2);
    const auto before = soundCount();
    tap(k);
    EXPECT_EQ(sounds(before), std::vector<std::string>{"sounds/fx/sihir.ogg"});
    const eng::Vec3 at = target(k).object().worldPosition();
    EXPECT_EQ(marker().x, at.x);
    EXPECT_EQ(marker().y, kTargetY);
    const auto [a, b] = fn::playerHedef::groupMates(k);
    for (int m : {a, b}) {
        EXPECT_TRUE(target(m).emitter()->isPlaying()) << m;
        EXPECT_GT(target(m).disablemesh, 1.9f) << m;
    }

    frames(60); // a second tap a second later restarts the mates' countdown
    tap(k);
    EXPECT_EQ(marker().x, at.x);
    for (int m : {a, b}) {
        EXPECT_GT(target(m).disablemesh, 1.9f) << m;
        EXPECT_TRUE(target(m).emitter()->isPlaying()) << m;
    }
    // Now 1.83 s after the second tap but 2.83 s after the first. A countdown still running from
    // the first tap would have switched the numbers off already; the next 15 frames bring the
    // second one to 2.08 s, past its end.
    frames(110);
    for (int m : {a, b})
        EXPECT_TRUE(target(m).object().get<eng::Label>()->enabled) << m;
    frames(15);
    for (int m : {a, b}) {
        EXPECT_FALSE(target(m).object().get<eng::Label>()->enabled) << m;
        EXPECT_TRUE(target(m).object().shownInScene());
    }
    EXPECT_TRUE(target(k).object().get<eng::Label>()->enabled);
}

TEST_F(RunnerTest, ACollectedGroupMateKeepsItsNumberInTheRow) {
    build();
    const int k = rightOf(2);
    const int mate = fn::playerHedef::groupMates(k).first;
    // A touch collects a target only when its number is the next one, so the count is set to
    // whatever the deal put on this mate.
    player->sayi = target(mate).num; // collected on the way, as a copy of an earlier number
    obj("player").setWorldPosition(target(mate).object().worldPosition());
    frames(3);
    ASSERT_TRUE(target(mate).yurut());
    obj("player").setWorldPosition({-8, -3, 0});
    player->enabled = false;
    player->sayi = 2;
    tap(k);
    // These 2.5 s outlast the two seconds after which the number of an uncollected mate goes out.
    frames(150);
    EXPECT_EQ(target(mate).disablemesh, 0);
    EXPECT_TRUE(target(mate).object().get<eng::Label>()->enabled);
    EXPECT_FALSE(target(mate).emitter()->isPlaying());
}

TEST_F(RunnerTest, AFadedNumberCollectedOnTheWayShowsInTheRow) {
    // 60 frames are 1 s, halfway through the two-second fade, and 150 are 2.5 s, when the Label is
    // already off. Collecting must stop the countdown in the first case and bring the number back
    // in the second.
    for (const int fadeFrames : {60, 150}) { // still fading, and gone
        SCOPED_TRACE(fadeFrames);
        build();
        player->enabled = false;
        player->sayi = 2;
        const int k = rightOf(2);
        const int mate = fn::playerHedef::groupMates(k).first;
        tap(k);
        frames(fadeFrames);
        player->sayi = target(mate).num;
        obj("player").setWorldPosition(target(mate).object().worldPosition());
        // Long enough for a countdown left running after the first case's 1 s to end and hide the
        // number again.
        frames(150);
        ASSERT_TRUE(target(mate).yurut());
        EXPECT_TRUE(target(mate).object().get<eng::Label>()->enabled);
        EXPECT_EQ(target(mate).disablemesh, 0);
    }
}

// One target from each place in a group: the first, the middle and the last, which is also the end
// of the row.
TEST_F(RunnerTest, GroupMatesFollowTheTargetsPlaceInItsGroup) {
    using P = std::pair<int, int>;
    EXPECT_EQ(fn::playerHedef::groupMates(1), P(2, 3));
    EXPECT_EQ(fn::playerHedef::groupMates(5), P(4, 6));
    EXPECT_EQ(fn::playerHedef::groupMates(30), P(28, 29));
}

TEST_F(RunnerTest, TheClimbStopsWithinFourTenthsBelowTheMarkerAndTheDropAtIt) {
    struct Case {
        float dy; // marker above the player
        bool jump, fall;
    };
    // The comparison is strict, so a marker exactly 0.4 above starts no climb. At 6 units a second
    // a frame moves the player 0.1: the climb of 0.45 ends after one step at -2.9, and the drop of
    // 0.05 after one step at -3.1, just under its marker.
    for (const Case c : {Case{0, false, false}, Case{0.4f, false, false}, Case{0.45f, true, false},
                         Case{-0.05f, false, true}}) {
        SCOPED_TRACE(c.dy);
        build();
        obj("hedef").setWorldPosition({-8, -3 + c.dy, 0});
        const auto before = soundCount();
        frames(30);
        const auto heard = sounds(before);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "sounds/fx/jump.ogg"), c.jump ? 1 : 0);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "sounds/fx/fall.ogg"), c.fall ? 1 : 0);
        const float y = obj("player").worldPosition().y;
        // The climb is measured from its stopping margin and the drop from the marker itself.
        // Either may overshoot by less than one step of 0.1, which is the tolerance below; where
        // no move is due, the height must not change at all.
        const float want = c.jump ? -3 + c.dy - 0.4f : c.fall ? -3 + c.dy : -3;
        EXPECT_NEAR(y, want, c.jump || c.fall ? 0.1f : 0.0f);
        EXPECT_FALSE(anim->getBool("jumpup") || anim->getBool("jumpdown"));
        EXPECT_FALSE(player->zipla());
    }
}

TEST_F(RunnerTest, AMarkerLeftOfThePlayerLeavesItWhereItIsWithoutRunning) {
    build();
    // The marker is one unit to the left at the same height, so neither the walk nor the climb or
    // drop has anything to do.
    obj("hedef").setWorldPosition({-9, -3, 0});
    frames(20);
    EXPECT_EQ(obj("player").worldPosition().x, -8);
    EXPECT_FALSE(anim->getBool("run"));
}

TEST_F(RunnerTest, ThePlayerCollectsTheNextNumberOnTheWayAndItGlidesToItsRowSlot) {
    build();
    const int k = rightOf(1);
    tap(k);
    // Either flag may be the one that is set, since run is not switched on while the player is
    // still climbing towards the row.
    EXPECT_TRUE(anim->getBool("run") || player->zipla());
    // Counted after the tap, so the tap's own sound stays out of the lists below. The loop then
    // stops in the frame of the collection, before the number is spoken.
    const auto before = soundCount();
    for (int i = 0; i < 600 && !target(k).triggertamam(); ++i)
        frames(1);
    ASSERT_TRUE(target(k).triggertamam());
    EXPECT_EQ(player->sayi, 2);
    EXPECT_EQ(target(k).object().transform.scale.x, 0.4f);
    // The slot's distance from the row anchor: 1.2 for the number 1, against 12 for the number 10
    // in a later test. With the anchor at x = -6 this target comes to rest at -4.8.
    EXPECT_FLOAT_EQ(target(k).fark(), 1.2f);
    EXPECT_EQ(sounds(before), std::vector<std::string>{"sounds/fx/rise03.ogg"});
    frames(26); // the number, 0.4 s later
    EXPECT_EQ(sounds(before), (std::vector<std::string>{"sounds/fx/rise03.ogg", "sounds/tr/1.ogg"}));
    frames(120);
    const eng::Vec3 at = target(k).object().worldPosition();
    EXPECT_NEAR(at.x, -6 + 1.2f, 0.01f);
    EXPECT_NEAR(at.y, 4, 0.01f);

    const auto quiet = soundCount();
    tap(k); // a collected target takes no more taps
    EXPECT_EQ(soundCount(), quiet);
}

TEST_F(RunnerTest, ALaterTargetWithTheNextNumberIsAcceptedAndTheEarlierOneCollectedOnTheWay) {
    build();
    const int first = rightOf(1);
    // Target 11, at x = -2. The player walks from -8, so it has to pass group one, between -7 and
    // -6, and meets the other 1 first.
    const int later = 3 * 4 - 1; // a target in group 4 made to carry 1 as well
    target(later).setNum(1);
    tap(later);
    EXPECT_EQ(marker().x, target(later).object().worldPosition().x);
    frames(8 * 60);
    EXPECT_TRUE(target(first).triggertamam());
    EXPECT_FALSE(target(later).triggertamam()); // not the next number when the player got there
    // The way leads past further groups, where the 2 and numbers after it may be collected by
    // touch, so how far the count gets depends on the deal.
    EXPECT_GE(player->sayi, 2);
}

TEST_F(RunnerTest, TouchesThatAreNotThePlayerReachingTheNextNumberChangeNothing) {
    build();
    player->sayi = 9; // no target near group 5 carries 9
    const int five = rightOf(5);
    // The player begins to drop back towards its marker, 0.1 a frame, but after three frames the
    // boxes, each 1 high, still overlap. The target therefore stays uncollected because of its
    // number and not for want of contact.
    obj("player").setWorldPosition(target(five).object().worldPosition());
    frames(3);
    EXPECT_FALSE(target(five).triggertamam());
    EXPECT_EQ(player->sayi, 9);

    // Another target passing over the next number is not the player reaching it.
    const int nine = rightOf(9);
    target(1).object().setWorldPosition(target(nine).object().worldPosition());
    frames(3);
    EXPECT_FALSE(target(nine).triggertamam());
    EXPECT_EQ(player->sayi, 9);
}

TEST_F(RunnerTest, TheTenthNumberSitsTwelveRightOfTheAnchorAndTheLevelEndsEightSecondsLater) {
    build();
    // A disabled player does not count bittizaman down, so the full 8 can be read after the
    // collection. The collection itself does not need the player's update.
    player->enabled = false;
    player->sayi = 10;
    const int k = rightOf(10);
    obj("player").setWorldPosition(target(k).object().worldPosition());
    frames(2);
    EXPECT_TRUE(target(k).triggertamam());
    EXPECT_FLOAT_EQ(target(k).fark(), 12.0f);
    EXPECT_EQ(player->sayi, 11);
    EXPECT_EQ(player->bittizaman, 8);

    player->enabled = true;
    // With the marker at its own place the player stands still through the wait instead of
    // dropping away from the row.
    obj("hedef").setWorldPosition(obj("player").worldPosition());
    const auto before = soundCount();
    // 475 frames are 7.92 s, just short of the end, and the ten after them reach 8.08 s, just past
    // it.
    frames(8 * 60 - 5);
    EXPECT_FALSE(obj("Canvas/Panel").shownInScene());
    frames(10);
    EXPECT_TRUE(obj("Canvas/Panel").shownInScene());
    EXPECT_EQ(engine.clock.rate, 0);
    const auto heard = sounds(before);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "sounds/fx/alkis.ogg");
    EXPECT_NEAR(target(k).object().worldPosition().x, -6 + 12.0f, 0.01f);
}

TEST_F(RunnerTest, OnlyTheTenthNumberStartsTheRunOutToTheEnd) {
    for (const int n : {9, 10}) {
        SCOPED_TRACE(n);
        build();
        player->enabled = false;
        player->sayi = n;
        obj("player").setWorldPosition(target(rightOf(n)).object().worldPosition());
        frames(2);
        ASSERT_EQ(player->sayi, n + 1);
        EXPECT_EQ(player->bittizaman, n == 10 ? 8 : 0);
        // Standing on the target of n keeps the player clear of its neighbours, so in the run with
        // 9 it cannot reach a 10 and start the ending after all.
        obj("hedef").setWorldPosition(obj("player").worldPosition());
        player->enabled = true;
        // Nine seconds, one more than the ending takes, so a panel still hidden after them shows
        // that no countdown was started.
        frames(9 * 60);
        EXPECT_EQ(obj("Canvas/Panel").shownInScene(), n == 10);
    }
}

// The fixture with the hint on the player.
struct HintedLevel : RunnerLevel {
    // Hides the build of RunnerLevel, so a test on this level gets the hint on the player each
    // time it loads the fixture.
    void build(std::uint64_t seed = 1) {
        RunnerLevel::build(seed, [](json& objects) {
            for (auto& o : objects)
                if (o["name"] == "player") o["components"].push_back({{"type", "ipucu"}});
        });
    }
    // How often the number n was said since the sound `from`.
    int heard(int n, std::size_t from = 0) {
        const auto all = sounds(from);
        return int(std::count(all.begin(), all.end(), "sounds/tr/" + std::to_string(n) + ".ogg"));
    }
    // Runs `n` frames, noting each target's largest scale.
    std::vector<float> watch(int n) {
        // 31 entries let target k use index k; entry 0 stays unused.
        std::vector<float> largest(31, 0);
        for (int i = 0; i < n; ++i) {
            frames(1);
            for (int k = 1; k <= 30; ++k)
                largest[std::size_t(k)] =
                    std::max(largest[std::size_t(k)], target(k).object().transform.scale.x);
        }
        return largest;
    }
};

class RunnerHintTest : public ::testing::Test, public HintedLevel {};

TEST_F(RunnerHintTest, TheNextNumberIsSaidAtTheStartAndAfterFourSecondsStandingAndItsTargetPulses) {
    build();
    // 80 frames are 1.33 s, a little longer than the pulse of 1.2 s, so the target must be back at
    // exactly its own size when its scale is read below.
    const auto largest = watch(80); // the voice 0.4 s after the first step, two beats of 0.6 s
    EXPECT_EQ(heard(1), 1);
    for (int k = 1; k <= 30; ++k)
        EXPECT_NEAR(largest[std::size_t(k)], k == rightOf(1) ? 1.25f : 1.0f, 0.01f) << k;
    EXPECT_EQ(target(rightOf(1)).object().transform.scale.x, 1.0f);

    frames(4 * 60 - 80 + 20); // four seconds after the first, and the voice's 0.4 s
    EXPECT_EQ(heard(1), 1);
    // 260 frames after the build are 4.33 s, before the second voice is due at about 4.4 s, and
    // ten more make 4.5 s. The pulse that began at about four seconds is then still in its first
    // beat, so the target is larger than its own size.
    frames(10);
    EXPECT_EQ(heard(1), 2);
    EXPECT_GT(target(rightOf(1)).object().transform.scale.x, 1.0f);
}

TEST_F(RunnerHintTest, WalkingPutsTheHintOffAndTheNextOneNamesTheNextNumber) {
    build();
    // Three of the four seconds have been stood when the tap comes. If walking did not restart the
    // count, the hint would come about a second later and be heard on the way.
    frames(3 * 60);
    const auto before = soundCount();
    tap(rightOf(1));
    for (int i = 0; i < 600 && player->sayi == 1; ++i)
        frames(1);
    ASSERT_EQ(player->sayi, 2);
    // The standing time counts from the end of the walk, so the measured wait may begin only when
    // both the run and any climb or drop are over.
    while (anim->getBool("run") || player->zipla())
        frames(1);
    // 235 frames are 3.92 s, just short of the hint, so the target of 2 must not have grown in any
    // of them.
    const auto largest = watch(4 * 60 - 5);
    EXPECT_EQ(heard(1, before), 1); // its own voice as it is collected, no hint
    EXPECT_EQ(heard(2, before), 0);
    frames(35); // the hint at four seconds, its voice 0.4 s later
    EXPECT_EQ(heard(2, before), 1);
    EXPECT_EQ(target(rightOf(1)).object().transform.scale.x, 0.4f);
    EXPECT_EQ(largest[std::size_t(rightOf(2))], 1.0f);
    EXPECT_GT(target(rightOf(2)).object().transform.scale.x, 1.0f);
}

TEST_F(RunnerHintTest, ANumberCollectedAsItPulsesKeepsItsRowSizeAndNoHintFollowsTheTenth) {
    build();
    frames(10); // pulsing
    // Disabled, the player stays on the target it is put on instead of dropping back to the
    // marker.
    player->enabled = false;
    obj("player").setWorldPosition(target(rightOf(1)).object().worldPosition());
    // The pulse would end 1.2 s after it began, within these frames, and write the full size back.
    // The row size of 0.4 survives only if the pulse lets go of a target once it is collected.
    frames(80);
    EXPECT_EQ(target(rightOf(1)).object().transform.scale.x, 0.4f);

    // 11 means that all ten are in. The ten seconds that follow would hold two hints of four
    // seconds each if the count of standing time still ran.
    player->sayi = 11;
    const auto before = soundCount();
    frames(10 * 60);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(heard(n, before), 0) << n;
}

TEST_F(RunnerTest, BadSceneDataIsNamedInTheLogAndThePlayGoesOn) {
    auto drop = [](const std::string& name) {
        // The name is copied into the returned function, which runs in build, long after the
        // argument of drop is gone.
        return [name](json& objects) {
            auto erase = [&](json& list) {
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const json& o) { return o["name"] == name; }),
                           list.end());
            };
            // Looks at the top level and one level of children, which is enough here: hedef and
            // Canvas lie at the top, num17 under hedefler and sayiyeri under the camera.
            erase(objects);
            for (auto& o : objects)
                if (o.contains("children")) erase(o["children"]);
        };
    };
    auto playerField = [](json& objects) -> json& {
        // Index 2 is playerHedef, after the StateMachine and the BoxCollider in the fixture.
        for (auto& o : objects)
            if (o["name"] == "player") return o["components"][2];
        throw std::logic_error("no player");
    };
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        std::string logPart;
    };
    const std::vector<Case> cases = {
        {"no num17", drop("num17"), "\"num17\""},
        {"no hedef",
         [&](json& objects) {
             // The object and the player's reference to it both go, so the player starts with no
             // marker set at all.
             drop("hedef")(objects);
             playerField(objects).erase("hedef");
         },
         "\"hedef\""},
        {"no sayiyeri", drop("sayiyeri"), "\"sayiyeri\""},
        {"no Canvas", drop("Canvas"), "\"Canvas\""},
        {"seven textures",
         [&](json& objects) {
             auto& tex = playerField(objects)["tex"];
             tex.erase(tex.begin() + 7, tex.end());
         },
         "tex holds 7 textures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(1, c.edit);
        // The level still plays: a tap, and every group's number brought to the player in turn.
        if (int k = rightOf(1)) tap(k);
        // num17 belongs to group six, targets 16 to 18. If the deal meant the 6 for that missing
        // target, rightOf gives 0 and the group is passed over.
        for (int g = 1; g <= 10; ++g)
            if (int k = rightOf(g)) {
                // The count is set by hand and the target brought to the player, so collecting can
                // be checked even where no marker exists to lead the player there.
                player->sayi = g;
                target(k).object().setWorldPosition(obj("player").worldPosition());
                frames(3);
                EXPECT_TRUE(target(k).triggertamam()) << g;
            }
        // The 10 collected last starts the eight-second countdown, and these nine seconds carry
        // each case through the end of the level, also the one that has no Canvas.
        frames(9 * 60);
        EXPECT_TRUE(logged(c.logPart));
    }
}

} // namespace
