// The tracing rules on a small fixture: ten tracing sets of five points a unit apart along a line
// (the first set has a second stroke), the real sound board and finger line template, and the
// continue button and end panel, traced through real pointer input.
#include "games/tracing/InkLineTest.h"
#include "games/tracing/YazimKontrol.h"
#include "games/tracing/rakamsayici.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Line.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <functional>

namespace {

using nlohmann::json;

constexpr int kPoints = 5;
eng::Vec2 pointAt(int i) { return {-2.0f + float(i), 0}; }

// Builds one stroke group. Its children are kalem, then takip, then the five points; the bad-data
// test edits kalem and takip by these positions, so the order must hold.
json strokeGroup(const std::string& set, const std::string& name, bool followed) {
    const std::string base = "rakamlar/" + set + "/" + name;
    json points = json::array(), refs = json::array();
    for (int i = 0; i < kPoints; ++i) {
        const std::string n = "nokta" + std::to_string(i + 1);
        points.push_back({{"name", n},
                          {"position", {pointAt(i).x, pointAt(i).y}},
                          {"components", {{{"type", "Sprite"}, {"size", {0.4, 0.4}}}}}});
        // A reference is the full path from the scene root, so `base` has to match the nesting
        // that fixtureObjects builds.
        refs.push_back(base + "/" + n);
    }
    json children = json::array({{{"name", "kalem"},
                                  {"components",
                                   {{{"type", "YazimKontrol"},
                                     {"devamettir", followed},
                                     {"nokta", refs},
                                     {"line", "line"},
                                     {"linepref", "@linepref"}}}}},
                                 {{"name", "takip"}, {"position", {pointAt(0).x, 0}}}});
    for (auto& p : points)
        children.push_back(p);
    json group = {{"name", name}, {"children", children}};
    // The second stroke starts hidden; completing the first one must bring it into view.
    if (name == "2") group["shown"] = false;
    return group;
}

// Builds the whole scene. The bad-data test reaches into the top-level array by index: 1 is the
// counter, 3 the tracing sets and 4 the canvas, so an object added before these shifts its edits.
json fixtureObjects(int sets = 10) {
    json all = json::array(), refs = json::array();
    for (int k = 0; k < sets; ++k) {
        const std::string name = "r" + std::to_string(k);
        json groups = json::array({strokeGroup(name, "1", k == 0)});
        if (k == 0) groups.push_back(strokeGroup(name, "2", false));
        // Only r0 starts shown. The later sets lie on the same coordinates and wait for the
        // counter to show them.
        all.push_back({{"name", name}, {"shown", k == 0}, {"children", groups}});
        refs.push_back("rakamlar/" + name);
    }
    return json::array(
        {{{"name", "Main Camera"}, {"position", {0, 0, -10}}, {"components", {{{"type", "Camera"}}}}},
         {{"name", "rakamsayici"},
          {"template", "sescal"},
          {"components", {{{"type", "rakamsayici"}, {"rakamlar", refs}}}}},
         {{"name", "line"}, {"template", "linepref"}},
         {{"name", "rakamlar"}, {"children", all}},
         {{"name", "Canvas"},
          {"components", {{{"type", "Canvas"}}}},
          {"children",
           {{{"name", "devam"},
             {"shown", false},
             {"rect", {{"size", {160, 160}}}},
             {"components",
              {{{"type", "Image"}},
               {{"type", "Button"},
                {"onClick",
                 {{{"target", "rakamsayici"}, {"component", "rakamsayici"}, {"op", "arttir"}}}}}}}},
            {{"name", "Panel"}, {"shown", false}}}}}});
}

class TracingTest : public ::testing::Test, protected testkit::GameEngine {
  protected:
    // Can be called again with other objects on the same engine, as the bad-data test does. The
    // sound log is opened before the first frame, so sounds of that frame are logged too.
    void load(json objects = fixtureObjects()) {
        scene = &testkit::installScene(engine, objects);
        engine.audio().openSoundLog(home.file("sounds.log"));
        frames(1);
    }
    void SetUp() override { load(); }
    void frames(int n) {
        // Fixed steps of a sixtieth of a second make times exact to count: 9 frames are 0.15 s.
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    eng::Vec2 screen(eng::Vec2 world) { return eng::WorldView::of(engine).worldToScreen(world); }
    // Input is queued in screen pixels while the tests think in world units. Running one frame per
    // event lets the game answer each event before the next one comes.
    void pointer(eng::PointerType type, eng::Vec2 world) {
        const eng::Vec2 px = screen(world);
        engine.input().queue({type, px.x, px.y});
        frames(1);
    }
    void press(eng::Vec2 w) { pointer(eng::PointerType::Down, w); }
    void release(eng::Vec2 w) { pointer(eng::PointerType::Up, w); }
    // Moves the held finger to `to` in steps of a tenth of a unit.
    void moveTo(eng::Vec2 from, eng::Vec2 to) {
        // One unit takes ten moves, a frame each. The lower bound of 1 keeps a move shorter than a
        // tenth from being dropped, and the last step lands on `to`.
        const int n = std::max(1, int((to - from).length() / 0.1f));
        for (int k = 1; k <= n; ++k)
            pointer(eng::PointerType::Move, from + (to - from) * (float(k) / float(n)));
    }
    // Presses on the first point and moves on to point `upTo`, the finger still down.
    void traceTo(int upTo) {
        press(pointAt(0));
        for (int i = 1; i <= upTo; ++i)
            moveTo(pointAt(i - 1), pointAt(i));
    }
    // The extra frame after the lift lets the finished stroke group go, so a following call meets
    // the next stroke.
    void traceWhole() {
        traceTo(kPoints - 1);
        release(pointAt(kPoints - 1));
        frames(1);
    }

    eng::SceneObject* group(const std::string& set = "r0", const std::string& name = "1") const {
        return scene->byPath("rakamlar/" + set + "/" + name);
    }
    // Null once the group is gone, which happens when its stroke is completed.
    fn::YazimKontrol* stroke(const std::string& set = "r0", const std::string& name = "1") const {
        eng::SceneObject* g = group(set, name);
        return g ? g->child("kalem")->get<fn::YazimKontrol>() : nullptr;
    }
    eng::SceneObject& point(int i) const { return *group()->child("nokta" + std::to_string(i + 1)); }
    eng::Color tint(int i) const { return point(i).get<eng::Sprite>()->tint; }
    // Reads each point's own flag, so a hidden parent does not make the points count as hidden.
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (int i = 0; i < kPoints; ++i)
            out.push_back(point(i).shownSelf());
        return out;
    }
    // Follows the stroke's current `line`, which changes when tracing starts over. The first
    // stroke of r0 must still exist when this is called.
    fn::InkLineTest* currentInk() const {
        eng::SceneObject* l = stroke()->line.get();
        return l ? l->get<fn::InkLineTest>() : nullptr;
    }
    // `from` is a length of the sound log taken earlier; passing it counts only what was played
    // after that moment.
    long count(const std::string& clip, std::size_t from = 0) {
        const auto played = testkit::soundsPlayed(engine.audio(), from);
        return std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; });
    }
    fn::rakamsayici& counter() const { return *scene->byPath("rakamsayici")->get<fn::rakamsayici>(); }

    eng::Scene* scene = nullptr;
    const std::vector<bool> allShown = std::vector<bool>(kPoints, true);
};

TEST_F(TracingTest, APressStartsTracingOnlyWithinThreeTenthsOfTheFirstPoint) {
    // The bound itself is out: 0.29 starts tracing, 0.3 does not.
    struct Case {
        float off;
        bool starts;
    } cases[] = {{0.29f, true}, {0.3f, false}, {0.6f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.off);
        const eng::Vec2 at = pointAt(0) + eng::Vec2{0, c.off};
        press(at);
        EXPECT_EQ(stroke()->basladi, c.starts);
        moveTo(at, pointAt(2));
        EXPECT_EQ(currentInk()->linePoints().empty(), !c.starts);
        // Moving from x = -2 to x = 0 passes the points at -2, -1 and 0, hence 3 when tracing
        // began.
        EXPECT_EQ(stroke()->sira(), c.starts ? 3 : 0);
        const auto before = engine.audio().soundLog().size();
        release(pointAt(2));
        EXPECT_FALSE(stroke()->basladi);
        EXPECT_EQ(stroke()->sira(), 0);
        EXPECT_EQ(shown(), allShown);
        EXPECT_EQ(count("sounds/fx/slide.ogg", before), c.starts ? 1 : 0) << "a slip is answered";
        frames(1);
    }
}

// Checks both halves of starting over: the old line fades out by itself while a fresh, empty one
// is already taking its place.
TEST_F(TracingTest, LiftingWhilePointsAreLeftFadesTheLineWithASwishAndStartsOver) {
    EXPECT_FALSE(scene->find("line")) << "the first reset puts a fresh line in place of the scene's";
    // Down to the last point alone: it still has to be reached before a lift completes the stroke.
    for (const int left : {2, 1}) {
        SCOPED_TRACE(left);
        // With 2 left this is 4 - 2 = 2: points 0 to 2 are reached and hidden, 3 and 4 stay. With
        // 1 left only point 4 stays.
        const int upTo = kPoints - 1 - left;
        traceTo(upTo);
        std::vector<bool> expected(kPoints, true);
        std::fill_n(expected.begin(), upTo + 1, false);
        EXPECT_EQ(shown(), expected);
        // Held separately because the stroke's `line` will name another object after the lift. The
        // reference turns empty when the old line is destroyed.
        eng::ObjectRef drawn(stroke()->line.get());
        EXPECT_GT(currentInk()->linePoints().size(), 10u);
        const auto before = engine.audio().soundLog().size();
        release(pointAt(upTo));
        EXPECT_EQ(count("sounds/fx/slide.ogg", before), 1);
        EXPECT_EQ(count("sounds/fx/rise05.ogg", before), 0);
        ASSERT_TRUE(group()) << "the stroke is not complete";
        // Nine frames are 0.15 s, half the fade, so the alpha should be near 0.5.
        frames(9); // the old line fades over 0.3 s rather than vanishing
        ASSERT_TRUE(drawn);
        const float alpha = drawn->get<eng::Line>()->color.a;
        EXPECT_GT(alpha, 0.4f);
        EXPECT_LT(alpha, 0.8f);
        // Together 21 frames, 0.35 s, which is past the end of the 0.3 s fade.
        frames(12);
        EXPECT_FALSE(drawn);
        ASSERT_TRUE(currentInk());
        EXPECT_TRUE(currentInk()->linePoints().empty());
        EXPECT_EQ(shown(), allShown);
        EXPECT_EQ(stroke()->sira(), 0);
        // The tints stay as they were: the point that had the white keeps it, the first stays black.
        for (int i = 0; i < kPoints; ++i)
            EXPECT_EQ(tint(i), i == upTo + 1 ? (eng::Color{1, 1, 1, 1}) : (eng::Color{0, 0, 0, 1})) << i;
    }
}

TEST_F(TracingTest, AStrayNearTheFirstPointRestartsButTracingStaysStoppedUntilTheNextPress) {
    press(pointAt(0)); // the first point is reached at once; the second is next, a unit away
    EXPECT_EQ(stroke()->sira(), 1);
    const auto before = engine.audio().soundLog().size();
    // The finger stays down throughout: the stray itself must end the tracing, not a lift.
    moveTo(pointAt(0), pointAt(0) + eng::Vec2{-0.3f, 0}); // 1.3 from the point to reach
    EXPECT_FALSE(stroke()->basladi);
    EXPECT_FALSE(point(0).shownSelf()) << "the reset's distance to the first point reaches it again";
    EXPECT_EQ(stroke()->sira(), 1);
    EXPECT_EQ(count("sounds/fx/ding.ogg", before), 1);
    EXPECT_EQ(count("sounds/fx/slide.ogg", before), 1);
    moveTo(pointAt(0) + eng::Vec2{-0.3f, 0}, pointAt(2)); // over the points, still down
    // Only the first point is hidden, by the reset; passing over the second and third with tracing
    // stopped must leave them alone.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_TRUE(currentInk()->linePoints().empty());
    release(pointAt(2));
    EXPECT_EQ(shown(), allShown);
    EXPECT_EQ(stroke()->sira(), 0);
    EXPECT_EQ(count("sounds/fx/slide.ogg", before), 1) << "the lift after the stray is no new slip";
    frames(1);
    traceWhole();
    EXPECT_FALSE(group()) << "a new press near the first point traces again";
}

TEST_F(TracingTest, TheLastPointHidesTheFollowerWithOneRiseAndTheLiftCompletesTheStroke) {
    traceTo(kPoints - 1);
    // A small move and some idle frames by the last point would reveal a rise that is played again
    // while the finger rests there.
    moveTo(pointAt(kPoints - 1), pointAt(kPoints - 1) + eng::Vec2{0.05f, 0.3f});
    frames(5);
    EXPECT_EQ(count("sounds/fx/rise.ogg"), 1);
    // Five points give four dings and one rise, as the last point sounds the rise in place of a
    // ding.
    EXPECT_EQ(count("sounds/fx/ding.ogg"), kPoints - 1);
    EXPECT_FALSE(group()->child("takip")->shownSelf());
    // Reaching the last point is not enough: until the lift the stroke is unfinished and the
    // second one stays hidden.
    EXPECT_FALSE(stroke()->bitti());
    EXPECT_FALSE(group("r0", "2")->shownSelf());

    release(pointAt(kPoints - 1));
    EXPECT_EQ(count("sounds/fx/rise05.ogg"), 1);
    EXPECT_TRUE(group("r0", "2")->shownSelf()) << "the number's second stroke";
    // `find` passes over hidden objects, so finding nothing means the button is still hidden: the
    // number has a stroke left.
    EXPECT_FALSE(scene->find("devam"));
    frames(1);
    EXPECT_FALSE(group()) << "the stroke group is gone";
    // The finished line stays (with its copy), no longer growing.
    const auto lines = scene->findAllWithTag("line");
    // The second stroke's fresh line may carry the same tag, but it has no drawn length and is
    // still growing, so both conditions leave it out.
    const auto finished = std::count_if(lines.begin(), lines.end(), [](eng::SceneObject* l) {
        return l->get<eng::Line>()->positionCount() > 10 && !l->get<fn::InkLineTest>()->enabled;
    });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(count("sounds/fx/alkis.ogg"), 0);
}

TEST_F(TracingTest, TheTenthNumberPlaysApplauseAtOnceAndContinueThenShowsThePanel) {
    for (int k = 0; k < 9; ++k) {
        traceWhole();
        if (k == 0) traceWhole(); // the first number's second stroke
        ASSERT_TRUE(scene->find("devam")) << k;
        const auto spoken = engine.audio().soundLog().size();
        const auto at = fn::AutoplayContext(engine).screenOf(*scene->find("devam"));
        testkit::tapAt(engine, *at);
        frames(1);
        EXPECT_EQ(counter().rakamsira, k + 1);
        // Continuing from index k leads to the number k + 2: after the first number, k = 0, the
        // file is 2.ogg.
        EXPECT_EQ(count("sounds/tr/" + std::to_string(k + 2) + ".ogg", spoken), 1);
        // One line is allowed because the next number's stroke may already have its own empty one.
        EXPECT_TRUE(scene->findAllWithTag("line").size() <= 1) << "the finished lines are cleared";
        EXPECT_FALSE(scene->find("r" + std::to_string(k)));
    }
    EXPECT_EQ(count("sounds/fx/alkis.ogg"), 0);
    // Spelled out instead of calling traceWhole, whose extra frame would hide an applause that
    // comes a frame late.
    press(pointAt(0));
    for (int i = 1; i < kPoints; ++i)
        moveTo(pointAt(i - 1), pointAt(i));
    release(pointAt(kPoints - 1));
    EXPECT_EQ(count("sounds/fx/alkis.ogg"), 1);
    ASSERT_TRUE(scene->find("devam"));
    testkit::tapAt(engine, *fn::AutoplayContext(engine).screenOf(*scene->find("devam")));
    EXPECT_TRUE(scene->byPath("Canvas/Panel")->shownInScene());
    EXPECT_FALSE(scene->find("devam"));
    // The index ends one past the last set, since the final continue advances it too.
    EXPECT_EQ(counter().rakamsira, 10);
    // `rfind` with position 0 tests only the start of the line, so this demands that no line
    // begins with "scene: ".
    for (const auto& l : engine.log.lines())
        EXPECT_NE(l.rfind("scene: ", 0), 0u) << l;
}

// Each case damages one part of a good scene, plays on regardless and expects a "scene: " line
// holding the given text.
TEST_F(TracingTest, BadSceneDataIsNamedInTheLogAndNeverStopsTheGame) {
    struct Case {
        const char* fault;
        std::function<void(json&)> spoil;
    } cases[] = {
        {"a stroke with no points",
         [](json& o) {
             // The path runs through rakamlar, r0 and its first stroke to kalem, whose only
             // component is the YazimKontrol.
             o[3]["children"][0]["children"][0]["children"][0]["components"][0]["nokta"] = json::array();
         }},
        {"no \"takip\" under",
         [](json& o) {
             auto& kids = o[3]["children"][0]["children"][0]["children"];
             // Position 1 is takip, right after kalem.
             kids.erase(kids.begin() + 1);
         }},
        {"no shown object \"rakamsayici\"", [](json& o) { o[1]["shown"] = false; }},
        {"no \"devam\" under \"Canvas\"", [](json& o) { o[4]["children"].erase(0); }},
        {"no finger line template linepref",
         [](json& o) {
             o[3]["children"][0]["children"][0]["children"][0]["components"][0]["linepref"] = nullptr;
         }},
        {"needs 10 tracing sets in rakamlar, has 9",
         [](json& o) { o[1]["components"][0]["rakamlar"].erase(9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // The engine and its log are shared by all cases, so only lines added from here on count
        // for this one.
        const std::size_t from = engine.log.lines().size();
        json objects = fixtureObjects();
        c.spoil(objects);
        load(objects);
        // Two rounds, for the two strokes of the first number. What they achieve is not checked,
        // since the damaged scene may not let them finish.
        traceWhole();
        traceWhole();
        // `byPath` also reaches a hidden button; the check is for the case that removed it.
        if (auto* devam = scene->byPath("Canvas/devam")) devam->setShown(false);
        // Called directly because the button cannot be relied on here: one case removes it and
        // another hides the counter it points to.
        counter().arttir();
        frames(2);
        const auto& lines = engine.log.lines();
        EXPECT_TRUE(std::any_of(lines.begin() + long(from), lines.end(), [&](const std::string& l) {
            return l.rfind("scene: ", 0) == 0 && l.find(c.fault) != std::string::npos;
        }));
    }
}

} // namespace
