// How long the engine stays still: what keeps a window stepping, and what lets it wait for input
// or for the next timed routine.
#include "platform/physics/Colliders.h"
#include "platform/render/Particles.h"
#include "tests/EngineTestKit.h"

#include <cmath>

using namespace testkit;

namespace {

// Has no per-frame steps of its own.
struct Quiet : eng::Component {};

class StillnessTest : public EngineTest {
  protected:
    // Adds an object without the probe that add() gives by default, whose per-frame steps would
    // keep the engine busy. The cast holds because the component was just made as a C.
    template <class C> C& quiet(const std::string& name) {
        return static_cast<C&>(add(name, nullptr, false).addComponent(std::make_unique<C>()));
    }
};

// Follows one routine, set two game seconds ahead, through clock rates 1, 0.5 and 0 and back. The
// wait is game time divided by rate, so 2 / 0.5 gives 4 real seconds; no frame runs while the rate
// is changed, so none of the two seconds is used up.
TEST_F(StillnessTest, StillUntilTheNextRoutineOnTheClockOrForever) {
    auto& q = quiet<Quiet>("q");
    EXPECT_EQ(engine.stillFor(), 0) << "a component yet to start";
    frames();
    EXPECT_TRUE(std::isinf(engine.stillFor()));
    q.after(2, [] {});
    EXPECT_NEAR(engine.stillFor(), 2, 1e-6);
    engine.clock.rate = 0.5f;
    EXPECT_NEAR(engine.stillFor(), 4, 1e-6) << "real seconds for two of game time";
    engine.clock.rate = 0;
    EXPECT_TRUE(std::isinf(engine.stillFor())) << "the routine waits on a clock that stands still";
    engine.clock.rate = 1;
    // Sixty frames advance the clock by one second, leaving one; the next sixty run the routine
    // and nothing is left to wait for.
    frames(60);
    EXPECT_NEAR(engine.stillFor(), 1, 1e-3);
    frames(60);
    EXPECT_TRUE(std::isinf(engine.stillFor()));
}

// Each source of activity ends before the next begins, so a zero has a single cause. The stepper
// comes last because it is never removed.
TEST_F(StillnessTest, WhatGoesOnByItselfKeepsItBusy) {
    quiet<Quiet>("q");
    frames();
    ASSERT_TRUE(std::isinf(engine.stillFor()));

    engine.input().queue({eng::PointerType::Down, 10, 10});
    frames();
    EXPECT_EQ(engine.stillFor(), 0) << "a held pointer";
    engine.input().queue({eng::PointerType::Up, 10, 10});
    frames();
    EXPECT_TRUE(std::isinf(engine.stillFor()));

    auto& sparks = quiet<eng::Particles>("sparks");
    sparks.lifetime = 0.1f;
    frames();
    EXPECT_TRUE(std::isinf(engine.stillFor())) << "particles that do not play";
    sparks.play();
    frames();
    EXPECT_EQ(engine.stillFor(), 0) << "particles alive";
    // Ten frames are about 0.17 s, past the 0.1 s lifetime.
    frames(10);
    EXPECT_TRUE(std::isinf(engine.stillFor())) << "the particles are gone";

    add("stepper"); // a probe: it has per-frame steps of its own
    frames();
    EXPECT_EQ(engine.stillFor(), 0);
}

TEST_F(StillnessTest, AnAwakeBodyKeepsItBusy) {
    auto& ball = add("ball", nullptr, false);
    ball.addComponent(std::make_unique<eng::CircleCollider>());
    ball.addComponent(std::make_unique<eng::Body>());
    frames(2);
    EXPECT_EQ(engine.stillFor(), 0);
    scene->destroy(&ball);
    frames(2);
    EXPECT_TRUE(std::isinf(engine.stillFor()));
}

} // namespace
