/*
 * Runs whole engines frame by frame and checks what physics leaves in the scene: poses,
 * velocities, contact hooks, body counts and log lines. A test places objects, gives them
 * colliders and bodies, lets frames pass, then reads the transforms and the one list that the
 * logging components fill. Bodies are made by a step and not by adding a component, so a new
 * object has no effect until frames have run. Frames last 1/60 s and steps 1/50 s, so expected
 * positions allow for about one step more or less.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Dump.h"
#include "tests/EngineTestKit.h"

#include <cstring>
#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One hook call as one component heard it. The names are copies, so an entry can still be read
// after its objects are destroyed.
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
    // Adds one entry per component, so an object with two logs reports each contact twice. It
    // reads the other object's name, which must therefore still be alive during the delivery.
    void note(const char* hook, const Contact& c) {
        out_.push_back({hook, object().name, c.other->name, c.point, c.normal});
    }
    std::vector<Heard>& out_;
};

// Destroys its own object on its first collision.
class SelfDestroy : public Component {
  public:
    // Asks for the destruction while contacts are still being delivered, with hooks of this and
    // the other object possibly yet to come.
    void onCollisionEnter(const Contact&) override { object().scene()->destroy(&object()); }
};

class PhysicsTest : public testkit::EngineTest {
  protected:
    std::vector<Heard> heard;

    // Cases of a table each start on a new scene, and so on a new world.
    void freshScene() {
        heard.clear();
        auto s = std::make_unique<Scene>(engine, "physics");
        // The raw pointer is taken before the move below leaves s empty.
        scene = s.get();
        engine.setScene(std::move(s));
    }
    SceneObject& place(const std::string& name, Vec2 at, Vec2 scale = {1, 1}) {
        SceneObject& o = add(name, nullptr, false);
        o.transform.position = {at.x, at.y, 0};
        o.transform.scale = {scale.x, scale.y, 1};
        return o;
    }
    // The cast holds because the component handed over was made as a T on the same line. T needs a
    // default constructor, which is why ContactLog has its own helper.
    template <class T> T& with(SceneObject& o) {
        return static_cast<T&>(o.addComponent(std::make_unique<T>()));
    }
    ContactLog& log(SceneObject& o) {
        return static_cast<ContactLog&>(o.addComponent(std::make_unique<ContactLog>(heard)));
    }

    // A floor whose top is at y = 0, ten units wide, sized by its scale.
    SceneObject& makeFloor() {
        // The centre is at -0.5 and the scaled box is 1 high, so its top is at 0; in x it reaches
        // from -5 to 5.
        SceneObject& f = place("floor", {0, -0.5f}, {10, 1});
        with<BoxCollider>(f);
        return f;
    }
    SceneObject& makeBall(const std::string& name, Vec2 at) {
        SceneObject& b = place(name, at);
        with<CircleCollider>(b).radius = 0.5f;
        with<Body>(b);
        return b;
    }
    // Keeps the order of delivery but drops points and normals, so whole sequences can be
    // compared, including hooks that should not have come.
    std::vector<std::string> hooksOf(const std::string& self) const {
        std::vector<std::string> out;
        for (const Heard& h : heard)
            if (h.self == self) out.push_back(h.hook + " " + h.other);
        return out;
    }
};

// This is the local height, equal to the world height only while no parent is moved, turned or
// scaled.
float y(const SceneObject& o) { return o.transform.position.y; }

TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityAndRestsOnAScaledStaticBox) {
    SceneObject& floor = makeFloor();
    SceneObject& ball = makeBall("ball", {3, 5}); // over the scaled floor only: its unscaled box is 1 wide
    frames(30);
    // Half a second of free fall, a step behind the clock at most.
    EXPECT_NEAR(y(ball), 5 - 0.5f * 9.81f * 0.5f * 0.5f, 0.2f);
    // 25 steps of 0.02 s at 9.81 give about -4.9, so the bound leaves room for a few steps fewer.
    EXPECT_LT(ball.get<Body>()->velocity.y, -4);
    frames(150);
    // The tolerance covers Box2D's thin skin around polygons, which holds the ball slightly above
    // its radius.
    EXPECT_NEAR(y(ball), 0.5f, 0.02f);
    EXPECT_NEAR(ball.transform.position.x, 3, 1e-3f);
    EXPECT_LE(std::abs(ball.get<Body>()->velocity.y), 0.01f);
    // An exact comparison, since stepping the world must not change the pose of a static object
    // even by rounding.
    EXPECT_EQ(y(floor), -0.5f);
}

TEST_F(PhysicsTest, ATurnedBodyComesToSleep) {
    makeFloor();
    SceneObject& box = place("box", {0, 2});
    // Tilted and off-centre, the box lands on a corner and has to tip over before it can rest.
    box.transform.rotation.z = 37;
    BoxCollider& shape = with<BoxCollider>(box);
    shape.size = {1, 0.6f};
    shape.offset = {0.3f, 0.1f};
    Body& body = with<Body>(box);
    // Five seconds leave time for the fall, the tipping and the half second of stillness that
    // Box2D wants before sleep.
    frames(300);
    // Asleep: Box2D stops it dead, which a reshape or teleport every step would prevent.
    EXPECT_EQ(body.velocity, (Vec2{0, 0}));
    EXPECT_EQ(body.angularVelocity, 0);
}

TEST_F(PhysicsTest, ATowerOfTenBoxesSettlesSleepsAndRepeatsExactly) {
    // Built the same way twice, in two engines: the second dump must be the first's.
    const auto tower = [](Engine& e) {
        e.log.setEcho(false);
        e.setScene(std::make_unique<Scene>(e, "tower"));
        SceneObject& floor = e.scene()->root().addChild(std::make_shared<SceneObject>("floor"));
        floor.transform.position = {0, -0.5f, 0};
        floor.transform.scale = {10, 1, 1};
        floor.addComponent(std::make_unique<BoxCollider>());
        std::vector<SceneObject*> boxes;
        for (int i = 0; i < 10; ++i) {
            auto& b = e.scene()->root().addChild(std::make_shared<SceneObject>("box" + std::to_string(i)));
            // Boxes 1 high at a spacing of 1.02 start 0.02 apart, which is the gap they keep at
            // rest, so the tower begins close to its final shape.
            b.transform.position = {0, 0.5f + 1.02f * float(i), 0};
            b.addComponent(std::make_unique<BoxCollider>());
            static_cast<Body&>(b.addComponent(std::make_unique<Body>())).friction = 0.6f;
            boxes.push_back(&b);
        }
        for (int f = 0; f < 600; ++f)
            e.runFrame(kFrame);
        return boxes;
    };
    const auto boxes = tower(engine);
    // Each rests on the one below, Box2D's skin of 0.01 a side between them.
    float below = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Vec3 p = boxes[i]->transform.position;
        // The lowest box has its centre half a height plus 0.01 above the floor's top at 0; each
        // later one is a full height plus 0.02 above the one before.
        EXPECT_NEAR(p.y - below, i ? 1.02f : 0.51f, 0.01f);
        EXPECT_NEAR(p.x, 0, 1e-3f);
        EXPECT_NEAR(boxes[i]->transform.rotation.z, 0, 0.1f);
        below = p.y;
    }
    EXPECT_EQ(engine.physics().bodyCount(), 11u);
    // The floor is one of the 11 bodies but, being static, does not count as awake.
    EXPECT_EQ(engine.physics().awakeCount(), 0u);
    // The first engine is still alive here, so state shared between engines would also show up as
    // a difference in the dumps.
    Engine again;
    tower(again);
    EXPECT_EQ(dumpState(engine), dumpState(again));
}

TEST_F(PhysicsTest, KinematicBodyMovesAtItsVelocityAndIgnoresGravity) {
    struct Case {
        float rate;
        float frameSeconds;
        int frames;
        int steps; // fixed steps expected in all
    };
    // 1/60 s frames: a step every 1.2 frames. A frame of 10 game seconds runs the capped five steps.
    for (const Case c : {Case{1, kFrame, 60, 50}, Case{100, 0.1f, 1, Physics::kMaxStepsPerFrame}}) {
        freshScene();
        engine.clock.rate = c.rate;
        SceneObject& mover = place("mover", {0, 0});
        with<BoxCollider>(mover);
        Body& body = with<Body>(mover);
        body.setKinematic(true);
        body.velocity = {2, 1};
        for (int i = 0; i < c.frames; ++i)
            engine.runFrame(c.frameSeconds);
        const float moved = c.steps * Physics::kStep;
        EXPECT_NEAR(mover.transform.position.x, 2 * moved, 2 * Physics::kStep) << c.rate;
        EXPECT_NEAR(mover.transform.position.y, 1 * moved, 1 * Physics::kStep) << c.rate;
        // Exact, because a single step of gravity would already change y by about 0.2.
        EXPECT_EQ(body.velocity, (Vec2{2, 1}));
    }
}

TEST_F(PhysicsTest, TriggerEnterAndExitReachEveryComponentOfBothObjects) {
    // The mover crosses a trigger box without a body: by its kinematic velocity, or moved by game
    // code with a bare collider.
    for (const bool byBody : {true, false}) {
        freshScene();
        SceneObject& zone = place("zone", {0, 0});
        with<BoxCollider>(zone).isTrigger = true;
        // The only log on the zone is disabled and is still expected to hear both hooks: enabled
        // does not gate contact delivery.
        log(zone).enabled = false;
        SceneObject& mover = place("mover", {-3, 0});
        with<CircleCollider>(mover).radius = 0.25f;
        log(mover);
        log(mover).enabled = false;
        if (byBody) {
            Body& body = with<Body>(mover);
            body.setKinematic(true);
            // Two seconds at 4 units a second take the mover from -3 to about 5. It touches the
            // zone from -0.75 to 0.75, half the box plus the radius on either side.
            body.velocity = {4, 0};
        }
        for (int i = 0; i < 120; ++i) {
            if (!byBody) mover.transform.position.x += 4 * kFrame;
            frames(1);
        }
        // Checked first, because a mover that stopped inside the zone would make the missing exits
        // below misleading.
        ASSERT_GT(mover.transform.position.x, 2) << byBody;
        // The mover has two logs, one of them disabled, so each hook is listed twice, and both
        // hear the enter before either hears the exit.
        const std::vector<std::string> both{"triggerEnter zone", "triggerEnter zone", "triggerExit zone",
                                            "triggerExit zone"};
        EXPECT_EQ(hooksOf("mover"), both) << byBody;
        EXPECT_EQ(hooksOf("zone"), (std::vector<std::string>{"triggerEnter mover", "triggerExit mover"}));
        EXPECT_EQ(zone.transform.position.x, 0);
    }
}

TEST_F(PhysicsTest, CollisionEnterNormalPointsToTheOtherObjectAndAGameVelocityLiftsTheBallOff) {
    // Box2D's normal runs from its first fixture to its second, and creation order can decide
    // which is which. Trying both orders shows that each side gets its normal turned the right
    // way.
    for (const bool floorFirst : {true, false}) {
        freshScene();
        SceneObject* floor = floorFirst ? &makeFloor() : nullptr;
        SceneObject& ball = makeBall("ball", {0, 2});
        if (!floor) floor = &makeFloor();
        log(*floor);
        log(ball);
        frames(120);
        // Exactly one enter in two seconds: bouncing or resting must not end the contact and begin
        // it again.
        ASSERT_EQ(hooksOf("ball"), std::vector<std::string>{"collisionEnter floor"});
        ASSERT_EQ(hooksOf("floor"), std::vector<std::string>{"collisionEnter ball"});
        for (const Heard& h : heard) {
            EXPECT_NEAR(h.normal.x, 0, 1e-4f);
            // The floor lies below the ball, so the ball's normal points down and the floor's
            // points up.
            EXPECT_NEAR(h.normal.y, h.self == "ball" ? -1 : 1, 1e-4f) << h.self << floorFirst;
            EXPECT_NEAR(h.point.y, 0, 0.05f);
        }
        heard.clear();
        // The ball has rested for longer than Box2D needs to put it to sleep, so writing the
        // velocity must also wake the body.
        ball.get<Body>()->velocity = {0, 6};
        frames(3);
        // Three frames hold at least two steps, which lift the ball by about 0.23 from its rest at
        // 0.5.
        EXPECT_GT(y(ball), 0.6f);
        EXPECT_EQ(hooksOf("ball"), std::vector<std::string>{"collisionExit floor"});
    }
}

TEST_F(PhysicsTest, AGameMoveTeleportsTheBody) {
    makeFloor();
    SceneObject& ball = makeBall("ball", {0, 0.5f});
    frames(10);
    ball.transform.position = {-2, 4, 0};
    ball.transform.rotation.z = 30;
    frames(1);
    EXPECT_NEAR(ball.transform.position.x, -2, 1e-3f);
    EXPECT_NEAR(y(ball), 4, 0.05f);
    EXPECT_NEAR(ball.transform.rotation.z, 30, 1e-3f);
    // The moved ball must go on as a normal dynamic body: it falls 3.5 units at x = -2, still over
    // the floor.
    frames(120);
    EXPECT_NEAR(y(ball), 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ABodyUnderAParentFollowsTheParentAndWritesBackInItsFrame) {
    SceneObject& holder = place("holder", {5, 0});
    holder.transform.rotation.z = 90;
    auto child = std::make_shared<SceneObject>("cup");
    child->transform.position = {1, 0, 0}; // world (5, 1)
    SceneObject& cup = holder.addChild(std::move(child));
    with<BoxCollider>(cup);
    Body& body = with<Body>(cup);
    body.setKinematic(true);
    // A world velocity. The holder is turned by 90 degrees, so this downward motion has to appear
    // as a change of the cup's local x.
    body.velocity = {0, -1};
    frames(60);
    const float sunk = 1 - float(int(1 / Physics::kStep)) * Physics::kStep; // 50 steps in one second
    EXPECT_NEAR(cup.worldPosition().x, 5, 1e-4f);
    EXPECT_NEAR(cup.worldPosition().y, sunk, Physics::kStep);
    EXPECT_NEAR(cup.worldRotation(), 90, 1e-3f);
    // The body's angle is 90 in the world; writing that back without taking off the parent's turn
    // would make the cup turn twice.
    EXPECT_NEAR(cup.transform.rotation.z, 0, 1e-3f);
    const float before = cup.worldPosition().y;
    // The cup's own transform is untouched here, so the move is seen only if world poses are
    // compared.
    holder.transform.position.x = 7;
    frames(6);
    EXPECT_NEAR(cup.worldPosition().x, 7, 1e-4f);
    // Six frames are 0.1 s, or five steps, and the cup keeps sinking while it is carried along.
    EXPECT_NEAR(cup.worldPosition().y, before - 5 * Physics::kStep, Physics::kStep);
}

TEST_F(PhysicsTest, AnUnknownBodyTypeIsReportedOnceAndMovesAsDynamic) {
    SceneObject& ball = makeBall("ball", {0, 2});
    ball.get<Body>()->bodyType = "dinamik";
    frames(30);
    EXPECT_LT(y(ball), 1.5f);
    int lines = 0;
    // Matches only the start of the line, so text after the object's name does not matter. The
    // type is wrong during some 25 steps, yet one line is allowed.
    for (const std::string& line : engine.log.lines())
        if (line.rfind("physics: unknown bodyType \"dinamik\" on ball", 0) == 0) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(PhysicsTest, NothingMovesWhileTheClockStandsStill) {
    makeFloor();
    SceneObject& ball = makeBall("ball", {0, 3});
    frames(5);
    const Vec3 at = ball.transform.position;
    engine.clock.rate = 0;
    frames(60);
    // Exact, so a stopped clock may not even write back a rounded pose.
    EXPECT_EQ(ball.transform.position, at);
    engine.clock.rate = 1;
    frames(5);
    EXPECT_LT(y(ball), at.y);
}

TEST_F(PhysicsTest, HiddenObjectsNeitherCollideNorMove) {
    SceneObject& floor = makeFloor();
    log(floor);
    SceneObject& dropped = makeBall("dropped", {0, 2});
    log(dropped);
    SceneObject& parked = makeBall("parked", {4, 2});
    frames(60);
    ASSERT_NEAR(y(parked), 0.5f, 0.02f);
    // Drops the landing contacts, so that only hooks caused by hiding remain.
    heard.clear();
    floor.setShown(false);
    parked.setShown(false);
    frames(60);
    // Without the floor a second of free fall covers almost 5 units, taking the ball from 0.5 to
    // well below -2.
    EXPECT_LT(y(dropped), -2);
    // The parked ball lost its floor too, but hidden objects are out of the simulation and so it
    // stays.
    EXPECT_NEAR(y(parked), 0.5f, 0.02f);
    // Only the side still shown hears of the contact's end.
    EXPECT_EQ(hooksOf("dropped"), std::vector<std::string>{"collisionExit floor"});
    EXPECT_TRUE(hooksOf("floor").empty());
    floor.setShown(true);
    parked.setShown(true);
    frames(30);
    EXPECT_NEAR(y(parked), 0.5f, 0.02f);
    // The dropped ball is far below by now, so the parked one is the only object that can touch
    // the floor again.
    EXPECT_EQ(hooksOf("floor"), std::vector<std::string>{"collisionEnter parked"});
}

TEST_F(PhysicsTest, ABodyIsMadeWhenItsObjectIsFirstShownAndALaterColliderJoinsIt) {
    makeFloor();
    SceneObject& late = place("late", {0, 3});
    late.setShown(false);
    with<CircleCollider>(late);
    with<Body>(late);
    frames(30);
    EXPECT_EQ(engine.physics().bodyCount(), 1u); // the floor only
    EXPECT_EQ(y(late), 3);
    late.setShown(true);
    frames(90);
    EXPECT_EQ(engine.physics().bodyCount(), 2u);
    EXPECT_NEAR(y(late), 0.5f, 0.02f);
    // A second collider on the same object joins its body: the ball now rests on a wider box.
    with<BoxCollider>(late).size = {1, 2};
    frames(90);
    EXPECT_EQ(engine.physics().bodyCount(), 2u);
    // The box is 2 high and reaches below the circle, so the centre rests at 1. It is added half a
    // unit deep in the floor, and the frames before this give Box2D time to push it out.
    EXPECT_NEAR(y(late), 1.0f, 0.03f);
}

TEST_F(PhysicsTest, DestroyingAnObjectInsideAContactHookIsSafe) {
    log(makeFloor());
    SceneObject& ball = makeBall("ball", {0, 1});
    // Components are told in the order they were added, so this one must come before the log for
    // the log to be skipped.
    with<SelfDestroy>(ball);
    log(ball); // after the destroying hook: gets nothing
    std::weak_ptr<SceneObject> gone = ball.weak_from_this();
    // The colliders exist, but no step has run yet to make their bodies.
    ASSERT_EQ(engine.physics().bodyCount(), 0u);
    frames(60);
    // From here the ball reference is dead. Physics must not have kept the object alive through a
    // record or a pending contact.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(engine.physics().bodyCount(), 1u);
    // The floor still hears of the contact that destroyed the ball, but gets no exit for it.
    EXPECT_EQ(hooksOf("floor"), std::vector<std::string>{"collisionEnter ball"});
    EXPECT_TRUE(hooksOf("ball").empty());
    // Its body is gone: a second ball lands on the floor, not on the first.
    SceneObject& next = makeBall("next", {0, 2});
    frames(120);
    EXPECT_NEAR(y(next), 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ObjectsThatOutliveTheirWorldLeaveNothingBehind) {
    makeFloor();
    // The shared pointer keeps the ball and its components alive when its scene is replaced.
    std::shared_ptr<SceneObject> kept = makeBall("ball", {0, 1}).shared_from_this();
    frames(30); // resting on the floor as the scene goes
    ASSERT_EQ(engine.physics().bodyCount(), 2u);
    freshScene();
    EXPECT_EQ(engine.physics().bodyCount(), 0u);
    // The same pair in the new world, touching from its first step, is a new contact.
    log(makeFloor());
    // A radius of 0.5 at height 0.49 overlaps the floor by 0.01, so the two touch at once.
    SceneObject& again = makeBall("again", {0, 0.49f});
    frames(30);
    EXPECT_NEAR(y(again), 0.5f, 0.02f);
    EXPECT_EQ(hooksOf("floor"), std::vector<std::string>{"collisionEnter again"});
    EXPECT_EQ(engine.physics().bodyCount(), 2u);
    kept.reset(); // its components die after their world
    // The old ball's components must not take a body out of the new world as they go.
    EXPECT_EQ(engine.physics().bodyCount(), 2u);

    auto other = std::make_unique<Engine>();
    other->setScene(std::make_unique<Scene>(*other, "other"));
    auto held = std::make_shared<SceneObject>("held");
    held->addComponent(std::make_unique<BoxCollider>());
    held->addComponent(std::make_unique<Body>());
    other->scene()->root().addChild(held);
    // A frame of 0.1 s is long enough for five steps, so the body is sure to be made.
    other->runFrame(0.1f);
    ASSERT_EQ(other->physics().bodyCount(), 1u);
    other->scene()->root().removeChild(held.get());
    // The order matters: the engine goes first, so the collider and body freed next have no
    // physics left to tell.
    other.reset();
    held.reset(); // and after their engine
}

TEST_F(PhysicsTest, ACollidersNewScaleTakesEffect) {
    SceneObject& zone = place("zone", {0, 0}, {0.5f, 0.5f});
    with<BoxCollider>(zone).isTrigger = true;
    log(zone);
    SceneObject& post = place("post", {2, 0});
    with<CircleCollider>(post).radius = 0.25f;
    frames(5);
    EXPECT_TRUE(heard.empty());
    // The zone's edge moves from 0.25 to 2, past the post's near side at 1.75.
    zone.transform.scale = {4, 4, 1};
    frames(5);
    EXPECT_EQ(hooksOf("zone"), std::vector<std::string>{"triggerEnter post"});
}

TEST_F(PhysicsTest, HugeSizesDensitiesAndOffsetsStillSimulate) {
    struct Case {
        const char* what;
        float radius, scale, density;
        Vec2 offset;
    };
    // The radius and the offset overflow a float once squared, and the other two come close to its
    // largest value, so mass and inertia worked out directly from them could become infinite.
    for (const Case& c : {Case{"radius", 2e19f, 1, 1, {}}, Case{"scale", 0.5f, 3e38f, 1, {}},
                          Case{"density", 0.5f, 1, 3e38f, {}}, Case{"offset", 0.5f, 1, 1, {1e20f, 1e20f}}}) {
        SCOPED_TRACE(c.what);
        freshScene();
        SceneObject& ball = place("ball", {0, 5}, {c.scale, c.scale});
        auto& collider = with<CircleCollider>(ball);
        collider.radius = c.radius;
        collider.offset = c.offset;
        with<Body>(ball).density = c.density;
        frames(10);
        EXPECT_TRUE(std::isfinite(y(ball)));
        EXPECT_LT(y(ball), 5); // it falls like any body
    }
    // Far out, where floats are too coarse for the world, bodies rest until they are moved back.
    freshScene();
    SceneObject& far = makeBall("far", {3e38f, 3e38f});
    far.transform.scale = {3e38f, 3e38f, 1};
    SceneObject& other = makeBall("other", {3e38f, 3e38f});
    other.transform.scale = {3e38f, 3e38f, 1};
    frames(10);
    // Exact: two overlapping bodies out here may neither fall nor push each other apart.
    EXPECT_EQ(y(far), 3e38f);
    far.transform.position = {0, 5, 0};
    far.transform.scale = {1, 1, 1};
    frames(10);
    EXPECT_LT(y(far), 5);
}

TEST_F(PhysicsTest, SameInputsGiveTheSameBits) {
    auto runOnce = [this] {
        freshScene();
        makeFloor();
        std::vector<SceneObject*> balls;
        for (int i = 0; i < 6; ++i) {
            // Each ball starts a little to the side of the one below, so they strike off-centre
            // and the runs include spin and sideways bounces.
            SceneObject& b = makeBall("b" + std::to_string(i), {0.3f * i - 0.7f, 1.5f + 1.1f * i});
            b.get<Body>()->bounciness = 0.3f;
            balls.push_back(&b);
        }
        frames(200);
        std::vector<float> state;
        for (SceneObject* b : balls)
            state.insert(state.end(),
                         {b->transform.position.x, b->transform.position.y, b->transform.rotation.z});
        return state;
    };
    const auto first = runOnce();
    const auto second = runOnce();
    ASSERT_EQ(first.size(), second.size());
    // Compares bits and not values, so even 0 and -0 count as different. Both runs share one
    // engine, so nothing left over from the first world may affect the second.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace
} // namespace eng
