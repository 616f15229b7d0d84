// Finger lines on a small fixture: a line that may draw, and a line started at every press.
#include "games/tracing/InkLineTest.h"
#include "games/tracing/LineCreator.h"
#include "tests/GameTestKit.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Line.h"
#include "platform/scene/SceneLoader.h"

namespace {

using nlohmann::json;

// Runs scenes through the real engine loop. Every pointer() call is one queued event followed by
// one frame, so a component sees presses, moves and lifts in separate updates. ink() and line()
// look the object up by path on each call, so they follow the scene loaded last.
class FingerLineTest : public ::testing::Test, protected testkit::GameEngine {
  protected:
    // A camera ten units back, and `objects` after it.
    void load(json objects) {
        // The camera goes in front of the other objects because InkLineTest looks up the main
        // camera in onLoad(). Its z of -10 plus the near clip of 0.5 gives the depth of -9.5
        // expected of drawn points.
        objects.insert(objects.begin(), json{{"name", "Main Camera"},
                                             {"position", {0, 0, -10}},
                                             {"components", {{{"type", "Camera"}, {"nearClip", 0.5}}}}});
        scene = &testkit::installScene(engine, objects);
        frames(1);
    }
    // The shipped finger line, allowed to draw, with a given threshold.
    void loadLine(float threshold = 0.001f) {
        // izin is set here because the template leaves it off, and linepref is named so that a
        // lift has something to clone.
        load(json::array({{{"name", "ink"},
                           {"template", "linepref"},
                           {"components",
                            {{{"type", "InkLineTest"},
                              {"izin", true},
                              {"threshold", threshold},
                              {"linepref", "@linepref"}}}}}}));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    // Input events carry screen pixels, so the world position is converted here and the components
    // convert it back through pointerWorld(). Running a frame per event keeps a move from being
    // merged with the press before it.
    void pointer(eng::PointerType type, eng::Vec2 world) {
        const eng::Vec2 px = eng::WorldView::of(engine).worldToScreen(world);
        engine.input().queue({type, px.x, px.y});
        frames(1);
    }
    fn::InkLineTest& ink() const { return *scene->byPath("ink")->get<fn::InkLineTest>(); }
    eng::Line& line() const { return *scene->byPath("ink")->get<eng::Line>(); }

    eng::Scene* scene = nullptr;
};

TEST_F(FingerLineTest, TheFirstPointAlwaysCountsAndLaterOnesOnlyBeyondTheThreshold) {
    // The move is 1 unit long, which passes 0.001 but not 1e30, hence two points or one. The first
    // point counts even at 1e30, because lastPos_ starts at about 3.4e38 on each axis.
    for (const float threshold : {0.001f, 1e30f}) {
        SCOPED_TRACE(threshold);
        loadLine(threshold);
        pointer(eng::PointerType::Down, {1, 1});
        pointer(eng::PointerType::Move, {2, 1});
        EXPECT_EQ(ink().linePoints().size(), threshold < 1 ? 2u : 1u);
        EXPECT_EQ(line().positionCount(), int(ink().linePoints().size()));
        EXPECT_FLOAT_EQ(ink().linePoints()[0].x, 1);
        EXPECT_FLOAT_EQ(ink().linePoints()[0].z, -9.5f) << "at the camera's near plane";
        EXPECT_FLOAT_EQ(line().startWidth, 0.42f);
        EXPECT_FLOAT_EQ(line().endWidth, 0.42f);
        // The engine and its input outlast the scene, so the finger is lifted before the next
        // round presses again.
        pointer(eng::PointerType::Up, {2, 1});
    }
}

TEST_F(FingerLineTest, AStillFingerAddsNoPoints) {
    loadLine();
    pointer(eng::PointerType::Down, {0, 0});
    for (int i = 0; i < 5; ++i)
        pointer(eng::PointerType::Move, {0, 0});
    EXPECT_EQ(ink().linePoints().size(), 1u);
    // A rejected move leaves lastPos_ at the origin, so the following move to 0.05 is measured
    // from there and not from 0.0005.
    pointer(eng::PointerType::Move, {0.0005f, 0}); // half the threshold
    EXPECT_EQ(ink().linePoints().size(), 1u);
    pointer(eng::PointerType::Move, {0.05f, 0});
    EXPECT_EQ(ink().linePoints().size(), 2u);
    EXPECT_EQ(line().positionCount(), 2);
}

TEST_F(FingerLineTest, ALiftWhileDrawingIsAllowedEndsTheLineAndStartsAFreshOne) {
    loadLine();
    pointer(eng::PointerType::Down, {0, 0});
    pointer(eng::PointerType::Move, {1, 0});
    pointer(eng::PointerType::Up, {1, 0});
    EXPECT_FALSE(ink().enabled);
    // The two points come from the press and the first move; the frame of the lift adds none.
    EXPECT_EQ(line().positionCount(), 2);
    std::vector<fn::InkLineTest*> fresh;
    // The ended line carries the same tag, so it has to be left out to find the clone.
    for (eng::SceneObject* l : scene->findAllWithTag("line"))
        if (l != scene->byPath("ink")) fresh.push_back(l->get<fn::InkLineTest>());
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_TRUE(fresh[0]->enabled);
    EXPECT_FALSE(fresh[0]->izin) << "the template's own value";
    EXPECT_EQ(fresh[0]->linepref.name, "linepref") << "handed on, so it can start the next line too";
    // The ended line grows no more.
    pointer(eng::PointerType::Down, {3, 3});
    pointer(eng::PointerType::Move, {4, 3});
    EXPECT_EQ(line().positionCount(), 2);
}

// Without izin, update() returns before it looks at the pointer. The lift is therefore ignored as
// well: the component stays enabled and no second line is cloned.
TEST_F(FingerLineTest, ALineWithoutLeaveToDrawStaysEmpty) {
    loadLine();
    ink().izin = false;
    pointer(eng::PointerType::Down, {0, 0});
    pointer(eng::PointerType::Move, {1, 0});
    pointer(eng::PointerType::Up, {1, 0});
    EXPECT_TRUE(ink().enabled);
    EXPECT_EQ(line().positionCount(), 0);
    EXPECT_EQ(scene->findAllWithTag("line").size(), 1u);
}

TEST_F(FingerLineTest, EveryPressStartsALineAtDepthZeroWhereverTheCameraIs) {
    load(json::array(
        {{{"name", "creator"}, {"components", {{{"type", "LineCreator"}, {"line", "@linepref"}}}}}}));
    auto* creator = scene->byPath("creator")->get<fn::LineCreator>();
    for (const eng::Vec2 at : {eng::Vec2{1, 2}, eng::Vec2{-3, 0.5f}}) {
        pointer(eng::PointerType::Down, at);
        // The position has been to screen pixels and back, so it is compared with a tolerance. The
        // depth below is exact, since LineCreator passes a plain 0.
        EXPECT_NEAR(creator->mousePosition().x, at.x, 1e-3);
        EXPECT_NEAR(creator->mousePosition().y, at.y, 1e-3);
        const auto lines = scene->findAllWithTag("line");
        ASSERT_FALSE(lines.empty());
        // Taking the last entry relies on findAllWithTag() listing the newest clone at the end.
        const eng::Vec3 p = lines.back()->worldPosition();
        EXPECT_NEAR(p.x, at.x, 1e-3);
        EXPECT_NEAR(p.y, at.y, 1e-3);
        EXPECT_EQ(p.z, 0);
        pointer(eng::PointerType::Up, at);
    }
    // Two presses give two lines. The lifts add none, because the clones keep the template's izin
    // of false and so start no successor.
    EXPECT_EQ(scene->findAllWithTag("line").size(), 2u);
}

} // namespace
