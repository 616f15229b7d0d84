// The pop-in pulse and the timed removal on objects built in code, on the game clock.
#include "pieces/animScale.h"
#include "pieces/registerPieces.h"
#include "pieces/yotket.h"
#include "platform/input/tests/InputFixture.h"

#include <algorithm>

namespace {

class ScalePulse : public ::testing::Test, public eng::testing::InputRig {
  protected:
    ScalePulse() { fn::registerPieces(engine.registry); }
    eng::SceneObject& popping(eng::Vec3 scale, float grow, float settle) {
        eng::SceneObject& o = object("o");
        o.transform.scale = scale;
        auto& pulse = add<fn::animScale>(o);
        pulse.sonzaman = grow;
        pulse.sonzaman2 = settle;
        return o;
    }
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            engine.runFrame(dt);
    }
};

TEST_F(ScalePulse, AnObjectScaledTwoGrowsToThreePointFourAndSettlesAtTwo) {
    struct Case {
        const char* what;
        float grow, settle, dt;
        float peakLow; // the last growing frame may fall short of the peak by up to one frame
    };
    // Frame times that divide the phases exactly, then the default lengths at 60 and at 45 frames a
    // second, whose last frames run past the ends of both phases.
    for (const Case c : {Case{"exact frames", 0.25f, 0.0625f, 0.0625f, 3.4f - 1e-5f},
                         Case{"60 frames a second", 0.3f, 0.07f, 1.0f / 60, 3.2f},
                         Case{"45 frames a second", 0.3f, 0.07f, 1.0f / 45, 3.1f}}) {
        SCOPED_TRACE(c.what);
        engine.setScene(std::make_unique<eng::Scene>(engine, "pulse"));
        eng::SceneObject& o = popping({2, 2, 1}, c.grow, c.settle);
        float peak = 0;
        for (int i = 0; i < 60 && o.get<fn::animScale>()->enabled; ++i) {
            engine.runFrame(c.dt);
            peak = std::max(peak, o.transform.scale.x);
            EXPECT_EQ(o.transform.scale.x, o.transform.scale.y);
            EXPECT_EQ(o.transform.scale.z, 0);
        }
        EXPECT_FALSE(o.get<fn::animScale>()->enabled);
        EXPECT_GE(peak, c.peakLow);
        EXPECT_LE(peak, 3.4f + 1e-5f);
        EXPECT_NEAR(o.transform.scale.x, 2.0f, 1e-4f);
        const eng::Vec3 settled = o.transform.scale;
        run(10, c.dt); // switched off: nothing moves any more
        EXPECT_EQ(o.transform.scale, settled);
    }
}

TEST_F(ScalePulse, TheClockStoppedHoldsThePulseAtZeroSize) {
    eng::SceneObject& o = popping({1.5f, 1.5f, 1}, 0.3f, 0.07f);
    engine.clock.rate = 0;
    run(120, 1.0f / 60);
    EXPECT_EQ(o.transform.scale, (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(o.get<fn::animScale>()->enabled);
    engine.clock.rate = 1;
    run(30, 1.0f / 60);
    EXPECT_FALSE(o.get<fn::animScale>()->enabled);
    EXPECT_NEAR(o.transform.scale.x, 1.5f, 1e-4f);
}

TEST_F(ScalePulse, APhaseOfNoLengthKeepsTheOwnSizeWithAFault) {
    eng::SceneObject& o = popping({2, 2, 1}, 0, 0.07f);
    run(3, 1.0f / 60);
    EXPECT_EQ(o.transform.scale, (eng::Vec3{2, 2, 1}));
    EXPECT_TRUE(engine.log.contains("scene: o (animScale): needs sonzaman and sonzaman2 above 0"));
}

TEST_F(ScalePulse, TimedRemovalComesEighteenGameSecondsAfterTheFirstFrame) {
    eng::SceneObject& early = object("early");
    add<fn::yotket>(early);
    eng::SceneObject& late = object("late");
    late.setShown(false);
    add<fn::yotket>(late);
    const eng::ObjectRef earlyRef(&early), lateRef(&late);
    run(60, 0.1f); // six seconds
    late.setShown(true);
    engine.clock.rate = 0; // a paused level keeps what it shows
    run(300, 0.1f);
    EXPECT_TRUE(earlyRef);
    engine.clock.rate = 1;
    run(118, 0.1f); // 17.8 s
    EXPECT_TRUE(earlyRef);
    run(5, 0.1f);
    EXPECT_FALSE(earlyRef);
    EXPECT_TRUE(lateRef); // counted from its own first frame, six seconds later
    run(62, 0.1f);
    EXPECT_FALSE(lateRef);
}

} // namespace
