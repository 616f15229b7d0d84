// The numbered balls rules on a small fixture: twelve balls in a row, the manager with the real
// sound board, and a panel.
#include "games/balls/sayitut.h"
#include "games/balls/topYonetici.h"
#include "tests/GameTestKit.h"

#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using nlohmann::json;

json fixtureObjects() {
    json balls = json::array(), refs = json::array();
    // The balls are 1.3 apart from x = -7.15 to 7.15, more than the 1.2 across of a collider with
    // radius 0.6. They do not overlap, so a tap at a centre reaches one ball only.
    for (int k = 0; k < 12; ++k) {
        const std::string name = "t" + std::to_string(k);
        balls.push_back(
            {{"name", name},
             {"position", {-7.15 + 1.3 * k, 0}},
             {"components",
              {{{"type", "sayitut"}},
               {{"type", "CircleCollider"}, {"radius", 0.6}},
               {{"type", "Animation"}, {"clips", {"balls/numara3", "balls/sagsol"}}}}},
             {"children",
              {{{"name", "govde"}, {"children", {{{"name", "sayi"}, {"components", {{{"type", "Label"}}}}}}}},
               {{"name", "yildiz"}, {"shown", false}},
               {{"name", "parilti"}, {"components", {{{"type", "Particles"}}}}}}}});
        refs.push_back("toplar/" + name);
    }
    // The manager and the sound board share the object `parcalar`, because a ball looks up that
    // one name to reach both.
    return json::array({{{"name", "parcalar"},
                         {"template", "sescal"},
                         {"components", {{{"type", "topYonetici"}, {"top", refs}}}}},
                        {{"name", "toplar"}, {"children", balls}},
                        {{"name", "Canvas"}, {"children", {{{"name", "Panel"}, {"shown", false}}}}}});
}

class BallsTest : public ::testing::Test, protected testkit::GameEngine {
  protected:
    BallsTest() {
        auto s = testkit::buildScene(engine, fixtureObjects());
        scene = s.get();
        // The places are noted before any frame runs, since the manager's start moves the balls in
        // the first one.
        for (int k = 0; k < 12; ++k)
            places.push_back(ball(k).worldPosition());
        engine.setScene(std::move(s));
        engine.audio().openSoundLog(home.file("sounds.log"));
        // Runs the manager's start. From here on the balls have their numbers and `started()`
        // holds, without which a ball ignores presses.
        frames(1);
        manager = scene->find("parcalar")->get<fn::topYonetici>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    eng::SceneObject& ball(int k) const { return *scene->byPath("toplar/t" + std::to_string(k)); }
    // The shuffle puts the numbers on different balls, so tests look a ball up by number rather
    // than by index. Throws when no ball has it, as there is nothing to refer to.
    eng::SceneObject& ballWith(int number) const {
        for (int k = 0; k < 12; ++k)
            if (ball(k).get<fn::sayitut>()->sayi == number) return ball(k);
        throw std::runtime_error("no ball with " + std::to_string(number));
    }
    // Uses the ball's present place, which the shuffle has usually changed from the one in the
    // fixture.
    void tap(const eng::SceneObject& obj) {
        const auto w = obj.worldPosition();
        testkit::tapAt(engine, eng::WorldView::of(engine).worldToScreen({w.x, w.y}));
    }
    std::vector<std::string> soundsFrom(std::size_t from) {
        return testkit::clipsPlayed(engine.audio(), from);
    }
    bool playing(const eng::SceneObject& b, const char* clip) const {
        return b.get<eng::Animation>()->isPlaying(clip);
    }

    eng::Scene* scene = nullptr;
    fn::topYonetici* manager = nullptr;
    std::vector<eng::Vec3> places;
};

TEST_F(BallsTest, TheStartShufflesPlacesAndNumbersWithoutRepeats) {
    // A set drops repeats, so twelve balls can match the full set 1 to 12 only if each number was
    // given once. The set of places works the same way.
    std::set<int> numbers;
    // Places to the hundredth, so the sets compare what the eye sees.
    const auto place = [](eng::Vec3 p) { return std::pair{std::lround(p.x * 100), std::lround(p.y * 100)}; };
    std::set<std::pair<long, long>> at, scenePlaces;
    for (const auto& p : places)
        scenePlaces.insert(place(p));
    bool moved = false;
    for (int k = 0; k < 12; ++k) {
        const int n = ball(k).get<fn::sayitut>()->sayi;
        numbers.insert(n);
        EXPECT_EQ(manager->topno[k], n);
        EXPECT_EQ(ball(k).child("govde/sayi")->get<eng::Label>()->text, std::to_string(n));
        const auto p = ball(k).worldPosition();
        at.insert(place(p));
        // One changed ball is enough, as a fair shuffle may leave some in place. The chance that
        // all twelve stay is 1 in 12!, about one in 479 million.
        moved = moved || place(p) != place(places[k]);
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(at, scenePlaces);
    EXPECT_TRUE(moved);
    // Each number is taken out of the list as it is given, so twelve balls use it up.
    EXPECT_TRUE(manager->sayilar.empty());
    EXPECT_EQ(manager->no, 1);
}

TEST_F(BallsTest, TheBallInTurnCelebratesSpeaksAndRisesAWrongOneShakes) {
    auto& one = ballWith(1);
    auto& five = ballWith(5);
    tap(five);
    // First the number on the ball, then the one awaited: 5 was tapped while 1 was due.
    EXPECT_TRUE(engine.log.contains("basildi 5-1"));
    EXPECT_TRUE(playing(five, "sagsol"));
    EXPECT_EQ(manager->no, 1);
    // Lets the clip move on from its start, so that a restart shows as a smaller time.
    frames(10);
    const float into = five.get<eng::Animation>()->time();
    tap(five); // every wrong tap shakes again from the start
    EXPECT_TRUE(playing(five, "sagsol"));
    EXPECT_LT(five.get<eng::Animation>()->time(), into);

    const auto before = engine.audio().soundLog().size();
    tap(one);
    EXPECT_TRUE(engine.log.contains("basildi 1-1"));
    EXPECT_TRUE(playing(one, "numara3"));
    EXPECT_TRUE(one.child("parilti")->get<eng::Particles>()->isPlaying());
    EXPECT_TRUE(one.get<fn::sayitut>()->tamam());
    EXPECT_EQ(manager->no, 2);
    // Only the number is heard at once. The rise was asked for in the same tap but comes later.
    EXPECT_EQ(soundsFrom(before), std::vector<std::string>{"sounds/tr/1.ogg"});
    frames(36); // the rise follows 0.6 s later
    EXPECT_EQ(soundsFrom(before), (std::vector<std::string>{"sounds/tr/1.ogg", "sounds/fx/rise.ogg"}));

    // A ball already done only writes the line; it neither shakes nor counts again.
    frames(60);
    tap(one);
    // The count has moved on, so the same ball now logs 1 against an awaited 2, which takes the
    // branch for a wrong number. Being done is what keeps it from shaking there.
    EXPECT_TRUE(engine.log.contains("basildi 1-2"));
    EXPECT_FALSE(playing(one, "sagsol"));
    EXPECT_EQ(manager->no, 2);
}

TEST_F(BallsTest, ThePanelComesThreeSecondsAfterTwelveWithApplause) {
    for (int n = 1; n <= 12; ++n)
        tap(ballWith(n));
    // One past the last ball, so no ball can be in turn any more.
    EXPECT_EQ(manager->no, 13);
    EXPECT_FALSE(scene->byPath("Canvas/Panel")->shownInScene());
    const auto before = engine.audio().soundLog().size();
    // 176 frames end just before the three seconds, and the next four complete the 180.
    frames(3 * 60 - 4);
    EXPECT_FALSE(scene->byPath("Canvas/Panel")->shownInScene());
    frames(4);
    EXPECT_TRUE(scene->byPath("Canvas/Panel")->shownInScene());
    const auto played = soundsFrom(before);
    EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/fx/alkis.ogg"), 1);
    // Unlike the balloon level, this one leaves the clock running behind the panel.
    EXPECT_EQ(engine.clock.rate, 1.0f);
}

} // namespace

namespace {

// Builds its own engine instead of using the fixture class, whose constructor already runs a frame
// and so would start the balls.
TEST(BallsFirstFrame, APressInTheLevelsVeryFirstFrameIsNoAnswerAndNoFault) {
    testkit::GameEngine game;
    eng::Engine& engine = game.engine;
    engine.setScene(testkit::buildScene(engine, fixtureObjects()));
    const eng::Vec3 w = engine.scene()->byPath("toplar/t0")->worldPosition();
    const eng::Vec2 at = eng::WorldView::of(engine).worldToScreen({w.x, w.y});
    testkit::tapAt(engine, at); // the press reaches the ball before its first frame
    // A press that went on to look for the manager would find none yet and log a fault, so no line
    // may carry the scene prefix.
    for (const auto& line : engine.log.lines())
        EXPECT_EQ(line.find("scene: "), std::string::npos) << line;
    EXPECT_EQ(engine.scene()->find("parcalar")->get<fn::topYonetici>()->no, 1);
    // The ball returns before it writes its line, so even the log shows no trace of the press.
    EXPECT_FALSE(engine.log.contains("basildi "));
}

} // namespace
