#include "physics/Physics.h"
#include "core/Engine.h"
#include "physics/Colliders.h"

#include <cstring>
#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Heard {
    std::string hook, self, other;
    Vec2 point, normal;
};

// Writes down every contact hook its object gets.
class ContactLog : public Component {
  public:
    explicit ContactLog(std::vector<Heard>& out) : out_(out) {}
    void onCollisionEnter(const Contact& c) override { note("collisionEnter", c); }
    void onCollisionExit(const Contact& c) override { note("collisionExit", c); }
    void onTriggerEnter(const Contact& c) override { note("triggerEnter", c); }
    void onTriggerExit(const Contact& c) override { note("triggerExit", c); }

  private:
    void note(const char* hook, const Contact& c) {
        out_.push_back({hook, object().name, c.other->name, c.point, c.normal});
    }
    std::vector<Heard>& out_;
};

// Destroys its own object on its first collision.
class SelfDestroy : public Component {
  public:
    void onCollisionEnter(const Contact&) override { object().scene()->destroy(&object()); }
};

struct World {
    Engine engine;
    std::vector<Heard> heard;

    World() { engine.setScene(std::make_unique<Scene>(engine, "physics")); }
    Scene& scene() { return *engine.scene(); }

    SceneObject& add(const std::string& name, Vec2 at, Vec2 scale = {1, 1}) {
        auto o = std::make_shared<SceneObject>(name);
        o->transform.position = {at.x, at.y, 0};
        o->transform.scale = {scale.x, scale.y, 1};
        return scene().root().addChild(std::move(o));
    }
    template <class T> T& with(SceneObject& o) {
        return static_cast<T&>(o.addComponent(std::make_unique<T>()));
    }
    ContactLog& log(SceneObject& o) {
        return static_cast<ContactLog&>(o.addComponent(std::make_unique<ContactLog>(heard)));
    }

    // A floor whose top is at y = 0, ten units wide, sized by its scale.
    SceneObject& floor() {
        SceneObject& f = add("floor", {0, -0.5f}, {10, 1});
        with<BoxCollider>(f);
        return f;
    }
    SceneObject& ball(const std::string& name, Vec2 at) {
        SceneObject& b = add(name, at);
        with<CircleCollider>(b).radius = 0.5f;
        with<Body>(b);
        return b;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.runFrame(kFrame);
    }
    std::vector<std::string> hooksOf(const std::string& self) const {
        std::vector<std::string> out;
        for (const Heard& h : heard)
            if (h.self == self) out.push_back(h.hook + " " + h.other);
        return out;
    }
};

float y(const SceneObject& o) { return o.transform.position.y; }

TEST(Physics, DynamicBodyFallsUnderGravityAndRestsOnAScaledStaticBox) {
    World w;
    SceneObject& floor = w.floor();
    SceneObject& ball = w.ball("ball", {3, 5}); // over the scaled floor only: its unscaled box is 1 wide
    w.run(30);
    // Half a second of free fall, a step behind the clock at most.
    EXPECT_NEAR(y(ball), 5 - 0.5f * 9.81f * 0.5f * 0.5f, 0.2f);
    EXPECT_LT(ball.get<Body>()->velocity.y, -4);
    w.run(150);
    EXPECT_NEAR(y(ball), 0.5f, 0.02f);
    EXPECT_NEAR(ball.transform.position.x, 3, 1e-3f);
    EXPECT_LE(std::abs(ball.get<Body>()->velocity.y), 0.01f);
    EXPECT_EQ(y(floor), -0.5f);
}

TEST(Physics, KinematicBodyMovesAtItsVelocityAndIgnoresGravity) {
    struct Case {
        float rate;
        float frameSeconds;
        int frames;
        int steps; // fixed steps expected in all
    };
    // 1/60 s frames: a step every 1.2 frames. A frame of 10 game seconds runs the capped five steps.
    for (const Case c : {Case{1, kFrame, 60, 50}, Case{100, 0.1f, 1, Physics::kMaxStepsPerFrame}}) {
        World w;
        w.engine.clock.rate = c.rate;
        SceneObject& mover = w.add("mover", {0, 0});
        w.with<BoxCollider>(mover);
        Body& body = w.with<Body>(mover);
        body.setKinematic(true);
        body.velocity = {2, 1};
        for (int i = 0; i < c.frames; ++i)
            w.engine.runFrame(c.frameSeconds);
        const float moved = c.steps * Physics::kStep;
        EXPECT_NEAR(mover.transform.position.x, 2 * moved, 2 * Physics::kStep) << c.rate;
        EXPECT_NEAR(mover.transform.position.y, 1 * moved, 1 * Physics::kStep) << c.rate;
        EXPECT_EQ(body.velocity, (Vec2{2, 1}));
    }
}

TEST(Physics, TriggerEnterAndExitReachEveryComponentOfBothObjects) {
    // The mover crosses a trigger box without a body: by its kinematic velocity, or moved by game
    // code with a bare collider.
    for (const bool byBody : {true, false}) {
        World w;
        SceneObject& zone = w.add("zone", {0, 0});
        w.with<BoxCollider>(zone).isTrigger = true;
        w.log(zone).enabled = false;
        SceneObject& mover = w.add("mover", {-3, 0});
        w.with<CircleCollider>(mover).radius = 0.25f;
        w.log(mover);
        w.log(mover).enabled = false;
        if (byBody) {
            Body& body = w.with<Body>(mover);
            body.setKinematic(true);
            body.velocity = {4, 0};
        }
        for (int i = 0; i < 120; ++i) {
            if (!byBody) mover.transform.position.x += 4 * kFrame;
            w.run(1);
        }
        ASSERT_GT(mover.transform.position.x, 2) << byBody;
        const std::vector<std::string> both{"triggerEnter zone", "triggerEnter zone", "triggerExit zone",
                                            "triggerExit zone"};
        EXPECT_EQ(w.hooksOf("mover"), both) << byBody;
        EXPECT_EQ(w.hooksOf("zone"), (std::vector<std::string>{"triggerEnter mover", "triggerExit mover"}));
        EXPECT_EQ(zone.transform.position.x, 0);
    }
}

TEST(Physics, CollisionEnterNormalPointsToTheOtherObjectAndAGameVelocityLiftsTheBallOff) {
    for (const bool floorFirst : {true, false}) {
        World w;
        SceneObject* floor = floorFirst ? &w.floor() : nullptr;
        SceneObject& ball = w.ball("ball", {0, 2});
        if (!floor) floor = &w.floor();
        w.log(*floor);
        w.log(ball);
        w.run(120);
        ASSERT_EQ(w.hooksOf("ball"), std::vector<std::string>{"collisionEnter floor"});
        ASSERT_EQ(w.hooksOf("floor"), std::vector<std::string>{"collisionEnter ball"});
        for (const Heard& h : w.heard) {
            EXPECT_NEAR(h.normal.x, 0, 1e-4f);
            EXPECT_NEAR(h.normal.y, h.self == "ball" ? -1 : 1, 1e-4f) << h.self << floorFirst;
            EXPECT_NEAR(h.point.y, 0, 0.05f);
        }
        w.heard.clear();
        ball.get<Body>()->velocity = {0, 6};
        w.run(3);
        EXPECT_GT(y(ball), 0.6f);
        EXPECT_EQ(w.hooksOf("ball"), std::vector<std::string>{"collisionExit floor"});
    }
}

TEST(Physics, AGameMoveTeleportsTheBody) {
    World w;
    w.floor();
    SceneObject& ball = w.ball("ball", {0, 0.5f});
    w.run(10);
    ball.transform.position = {-2, 4, 0};
    ball.transform.rotation.z = 30;
    w.run(1);
    EXPECT_NEAR(ball.transform.position.x, -2, 1e-3f);
    EXPECT_NEAR(y(ball), 4, 0.05f);
    EXPECT_NEAR(ball.transform.rotation.z, 30, 1e-3f);
    w.run(120);
    EXPECT_NEAR(y(ball), 0.5f, 0.02f);
}

TEST(Physics, NothingMovesWhileTheClockStandsStill) {
    World w;
    w.floor();
    SceneObject& ball = w.ball("ball", {0, 3});
    w.run(5);
    const Vec3 at = ball.transform.position;
    w.engine.clock.rate = 0;
    w.run(60);
    EXPECT_EQ(ball.transform.position, at);
    w.engine.clock.rate = 1;
    w.run(5);
    EXPECT_LT(y(ball), at.y);
}

TEST(Physics, HiddenObjectsNeitherCollideNorMove) {
    World w;
    SceneObject& floor = w.floor();
    w.log(floor);
    SceneObject& dropped = w.ball("dropped", {0, 2});
    w.log(dropped);
    SceneObject& parked = w.ball("parked", {4, 2});
    w.run(60);
    ASSERT_NEAR(y(parked), 0.5f, 0.02f);
    w.heard.clear();
    floor.setShown(false);
    parked.setShown(false);
    w.run(60);
    EXPECT_LT(y(dropped), -2);
    EXPECT_NEAR(y(parked), 0.5f, 0.02f);
    // Only the side still shown hears of the contact's end.
    EXPECT_EQ(w.hooksOf("dropped"), std::vector<std::string>{"collisionExit floor"});
    EXPECT_TRUE(w.hooksOf("floor").empty());
    floor.setShown(true);
    parked.setShown(true);
    w.run(30);
    EXPECT_NEAR(y(parked), 0.5f, 0.02f);
    EXPECT_EQ(w.hooksOf("floor"), std::vector<std::string>{"collisionEnter parked"});
}

TEST(Physics, DestroyingAnObjectInsideAContactHookIsSafe) {
    World w;
    w.log(w.floor());
    SceneObject& ball = w.ball("ball", {0, 1});
    w.with<SelfDestroy>(ball);
    w.log(ball); // after the destroying hook: gets nothing
    std::weak_ptr<SceneObject> gone = ball.weak_from_this();
    ASSERT_EQ(w.engine.physics().bodyCount(), 0u);
    w.run(60);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(w.engine.physics().bodyCount(), 1u);
    EXPECT_EQ(w.hooksOf("floor"), std::vector<std::string>{"collisionEnter ball"});
    EXPECT_TRUE(w.hooksOf("ball").empty());
    // Its body is gone: a second ball lands on the floor, not on the first.
    SceneObject& next = w.ball("next", {0, 2});
    w.run(120);
    EXPECT_NEAR(y(next), 0.5f, 0.02f);
}

TEST(Physics, BodiesOutlivedByTheirObjectsLeaveNothingBehind) {
    std::shared_ptr<SceneObject> kept;
    {
        World w;
        w.floor();
        kept = w.ball("ball", {0, 1}).shared_from_this();
        w.run(3);
        ASSERT_EQ(w.engine.physics().bodyCount(), 2u);
        w.engine.setScene(std::make_unique<Scene>(w.engine, "next"));
        EXPECT_EQ(w.engine.physics().bodyCount(), 0u);
        // A new world is empty and steps.
        SceneObject& b = w.ball("again", {0, 1});
        w.run(3);
        EXPECT_LT(y(b), 1);
        EXPECT_EQ(w.engine.physics().bodyCount(), 1u);
    }
    kept.reset(); // its collider and body die after the engine
}

TEST(Physics, ACollidersNewScaleTakesEffect) {
    World w;
    SceneObject& zone = w.add("zone", {0, 0}, {0.5f, 0.5f});
    w.with<BoxCollider>(zone).isTrigger = true;
    w.log(zone);
    SceneObject& post = w.add("post", {2, 0});
    w.with<CircleCollider>(post).radius = 0.25f;
    w.run(5);
    EXPECT_TRUE(w.heard.empty());
    zone.transform.scale = {4, 4, 1};
    w.run(5);
    EXPECT_EQ(w.hooksOf("zone"), std::vector<std::string>{"triggerEnter post"});
}

TEST(Physics, SameInputsGiveTheSameBits) {
    auto runOnce = [] {
        World w;
        w.floor();
        std::vector<SceneObject*> balls;
        for (int i = 0; i < 6; ++i) {
            SceneObject& b = w.ball("b" + std::to_string(i), {0.3f * i - 0.7f, 1.5f + 1.1f * i});
            b.get<Body>()->bounciness = 0.3f;
            balls.push_back(&b);
        }
        w.run(200);
        std::vector<float> state;
        for (SceneObject* b : balls)
            state.insert(state.end(),
                         {b->transform.position.x, b->transform.position.y, b->transform.rotation.z});
        return state;
    };
    const auto first = runOnce();
    const auto second = runOnce();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace
} // namespace eng
