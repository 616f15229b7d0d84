// Lifecycle hooks, frame order, timed routines and the game clock.
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "tests/EngineTestKit.h"

using namespace testkit;

namespace {

class LifecycleTest : public EngineTest {};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, OneFrameRunsStartUpdateRoutinesThenLate) {
    auto& a = add("a");
    // A delay of 0 is still not run on the spot: the routine waits for its step in the frame,
    // after update and before late. The second frame shows that it runs once.
    a.get<Probe>()->after(0, [&] { a.get<Probe>()->log("routine"); });
    frames();
    EXPECT_EQ(eventsOf("a"), (Events{"load", "start", "update", "routine", "late"}));
    frames();
    EXPECT_EQ(eventsOf("a"), (Events{"load", "start", "update", "routine", "late", "update", "late"}));
}

TEST_F(LifecycleTest, OnLoadWaitsUntilTheObjectIsFirstShownAndRunsOnce) {
    auto& parent = add("parent");
    parent.setShown(false);
    add("kid", &parent);
    frames();
    EXPECT_TRUE(eventsOf("kid").empty());
    // Added under the hidden parent, so its load is held back; detach() then runs it within the
    // call, as no frame passes before the check.
    add("freed", &parent).detach(); // out of the hidden branch: shown
    EXPECT_EQ(eventsOf("freed"), (Events{"load"}));
    parent.setShown(true);
    EXPECT_EQ(eventsOf("kid"), (Events{"load"}));
    // Hidden and shown again before a frame has run: load must not come a second time, and start
    // still has to come in the frame that follows.
    parent.setShown(false);
    parent.setShown(true);
    frames();
    EXPECT_EQ(eventsOf("kid"), (Events{"load", "start", "update", "late"}));
}

// Hides its object as soon as it loads.
class HideOnLoad : public eng::Component {
  public:
    void onLoad() override { object().setShown(false); }
};

TEST_F(LifecycleTest, AComponentThatHidesItsObjectOnLoadHoldsBackTheOthersUntilShown) {
    auto obj = std::make_shared<eng::SceneObject>("shy");
    // The order matters: HideOnLoad is added first, so it hides the object before the Probe's load
    // has had its turn.
    obj->addComponent(std::make_unique<HideOnLoad>());
    obj->addComponent(std::make_unique<Probe>());
    auto& shy = scene->root().addChild(std::move(obj));
    frames();
    EXPECT_TRUE(eventsOf("shy").empty());
    // The Probe's held-back load runs now. HideOnLoad has already had its own, so it does not hide
    // the object again.
    shy.setShown(true);
    frames();
    EXPECT_EQ(eventsOf("shy"), (Events{"load", "start", "update", "late"}));
}

// Runs `act` from its tap and contact hooks.
class Hooked : public eng::Component {
  public:
    // Must be set before a tap or contact arrives, as calling an empty std::function throws.
    std::function<void()> act;
    void onPointerDown(const eng::PointerEvent&) override { act(); }
    void onTriggerEnter(const eng::Contact&) override { act(); }
};

// Whatever step of a frame makes a component or shows it (a tap, a contact, a timed routine), its
// first frame is the next one.
TEST_F(LifecycleTest, AComponentCreatedOrShownDuringAFrameStartsInTheNextFrame) {
    // A collider at the world's origin, under the middle of the window.
    auto hooked = [&](std::function<void()> act) -> eng::SceneObject& {
        auto& o = add("hooked", nullptr, false);
        o.addComponent(std::make_unique<eng::BoxCollider>());
        static_cast<Hooked&>(o.addComponent(std::make_unique<Hooked>())).act = std::move(act);
        return o;
    };
    // (640, 360) is the middle of a window of 1280 by 720. The press is merely queued here and is
    // handled by the next frame.
    auto tap = [&] { engine.input().queue({eng::PointerType::Down, 640, 360}); };
    auto makeLateComer = [this] { add("late-comer"); };
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"made by a routine", [&] { add("maker").get<Probe>()->after(0.1f, makeLateComer); }},
        {"made by a tap",
         [&] {
             hooked(makeLateComer);
             tap();
         }},
        {"made by a contact",
         [&] {
             // Both boxes stand at the origin, so they overlap from the start. As a trigger the
             // contact goes to onTriggerEnter, the contact hook that Hooked overrides.
             hooked(makeLateComer).get<eng::BoxCollider>()->isTrigger = true;
             auto& mover = add("mover", nullptr, false);
             mover.addComponent(std::make_unique<eng::BoxCollider>());
             static_cast<eng::Body&>(mover.addComponent(std::make_unique<eng::Body>())).setKinematic(true);
         }},
        {"shown by a tap",
         [&] {
             // The late-comer sits under a hidden box, so its load waits for the tap. The box
             // belongs to the scene, so the reference to it stays good after this lambda has
             // returned.
             auto& hidden = add("box", nullptr, false);
             hidden.setShown(false);
             add("late-comer", &hidden);
             hooked([&hidden] { hidden.setShown(true); });
             tap();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so that boxes and late-comers of the case before take no
        // part. The plain pointer has to be taken before the move, which leaves the unique_ptr
        // empty.
        auto fresh = std::make_unique<eng::Scene>(engine, "test");
        scene = fresh.get();
        engine.setScene(std::move(fresh));
        // The event list is shared by all scenes, so the last case's late-comer would otherwise be
        // found at once.
        events().clear();
        c.arrange();
        // Stops after the very frame in which the late-comer loads, so a start that wrongly came
        // in that same frame would be seen below. The limit of 30 ends the wait if it never
        // appears; the 0.1 s routine needs about 6 frames.
        for (int i = 0; i < 30 && eventsOf("late-comer").empty(); ++i)
            frames();
        EXPECT_EQ(eventsOf("late-comer"), (Events{"load"}));
        frames();
        EXPECT_EQ(eventsOf("late-comer"), (Events{"load", "start", "update", "late"}));
    }
}

TEST_F(LifecycleTest, ADisabledComponentWaitsForItsFirstFrameUntilEnabled) {
    auto& a = add("a");
    // Disabling holds back start and the updates but not load, which add() has already run.
    a.get<Probe>()->enabled = false;
    frames(2);
    EXPECT_EQ(eventsOf("a"), (Events{"load"}));
    a.get<Probe>()->enabled = true;
    frames();
    EXPECT_EQ(eventsOf("a"), (Events{"load", "start", "update", "late"}));
}

TEST_F(LifecycleTest, TimedRoutinesWaitOnTheGameClock) {
    auto& a = add("a");
    int ran = 0;
    a.get<Probe>()->after(0.5f, [&] { ++ran; });
    engine.clock.rate = 0;
    // Two seconds of real time, but at rate 0 no game time passes and the wait does not get
    // shorter.
    frames(120);
    EXPECT_EQ(ran, 0); // the clock stands still
    engine.clock.rate = 1;
    // 29 frames are 0.483 s, short of the 0.5 s; the two after them make 0.517 s. Frame 30 falls
    // right on the limit, where rounding would decide, so it is not checked by itself.
    frames(29);
    EXPECT_EQ(ran, 0);
    frames(2);
    EXPECT_EQ(ran, 1);
}

// Hiding or destroying drops the routines of the object's components (and of those below it);
// disabling does not.
TEST_F(LifecycleTest, RoutinesAreDroppedByHidingAndDestroyingButNotByDisabling) {
    struct Case {
        const char* what;
        std::function<void(eng::Scene&, eng::SceneObject& parent, eng::SceneObject& kid)> act;
        bool runs;
    };
    const Case cases[] = {
        {"hide the object", [](eng::Scene&, eng::SceneObject&, eng::SceneObject& k) { k.setShown(false); },
         false},
        {"hide a parent", [](eng::Scene&, eng::SceneObject& p, eng::SceneObject&) { p.setShown(false); },
         false},
        {"hide and show again",
         [](eng::Scene&, eng::SceneObject&, eng::SceneObject& k) {
             // Showing the object again must not bring the routine back: hiding drops it for good
             // and does not pause it.
             k.setShown(false);
             k.setShown(true);
         },
         false},
        {"move under a hidden object",
         [](eng::Scene& s, eng::SceneObject&, eng::SceneObject& k) {
             auto& hidden = s.root().addChild(std::make_shared<eng::SceneObject>("hidden"));
             hidden.setShown(false);
             // addChild takes a shared pointer, so the kid hands over its own. Moving it under a
             // hidden parent hides it in the scene although its own flag is unchanged.
             hidden.addChild(k.shared_from_this());
         },
         false},
        {"destroy the object", [](eng::Scene& s, eng::SceneObject&, eng::SceneObject& k) { s.destroy(&k); },
         false},
        {"destroy a parent", [](eng::Scene& s, eng::SceneObject& p, eng::SceneObject&) { s.destroy(&p); },
         false},
        {"disable the component",
         [](eng::Scene&, eng::SceneObject&, eng::SceneObject& k) { k.get<Probe>()->enabled = false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene, so the case's text goes into the names to tell their objects
        // apart.
        auto& parent = add(std::string("p-") + c.what);
        auto& kid = add(std::string("k-") + c.what, &parent);
        bool ran = false;
        kid.get<Probe>()->after(0.1f, [&] { ran = true; });
        // One frame first, so that the routine is already waiting when the case acts on it.
        frames();
        c.act(*scene, parent, kid);
        // 12 frames are 0.2 s, twice the routine's delay, so one that was kept has surely run by
        // now.
        frames(12);
        EXPECT_EQ(ran, c.runs);
    }

    // Asked for while its object is hidden: never runs, also once the object is shown again.
    auto& hidden = add("hidden");
    hidden.setShown(false);
    bool ran = false;
    hidden.get<Probe>()->after(0.1f, [&] { ran = true; });
    hidden.setShown(true);
    frames(12);
    EXPECT_FALSE(ran);
}

// An ad service whose full-screen ad covers the game while `covering` is set.
class CoveringAds : public eng::AdService {
  public:
    bool covering = false;
    void update(float) override {}
    bool coversGame() const override { return covering; }
    void pointer(const eng::PointerInput&) override {}
    void draw(eng::DrawList&) override {}
    nlohmann::json record() const override { return nlohmann::json::object(); }
};

TEST_F(LifecycleTest, AFullScreenAdHoldsTheGameWhereItWasUntilItCloses) {
    auto owned = std::make_unique<CoveringAds>();
    // The engine takes over ownership in the next line; this reference is kept to switch the ad on
    // and off and is good while the engine holds the service.
    CoveringAds& ads = *owned;
    engine.setAds(std::move(owned));
    auto& a = add("a");
    bool ran = false;
    a.get<Probe>()->after(0.05f, [&] { ran = true; });
    // destroy() only marks the object, and a later frame removes it. That step is held by the ad
    // as well, which is why the object can still be found after ten frames.
    scene->destroy(&add("doomed"));
    ads.covering = true;
    frames(10);
    // The load comes from add(), before the ad covered the game; the ten covered frames added
    // nothing.
    EXPECT_EQ(eventsOf("a"), (Events{"load"}));
    EXPECT_FALSE(ran);
    EXPECT_NE(scene->find("doomed"), nullptr);
    ads.covering = false;
    frames();
    EXPECT_EQ(eventsOf("a"), (Events{"load", "start", "update", "late"}));
    EXPECT_EQ(scene->find("doomed"), nullptr);
    frames(2);
    EXPECT_TRUE(ran); // three frames of game time after it was set, ad or not
}

TEST_F(LifecycleTest, FrameTimeIsCappedRealTimeTimesTheRate) {
    engine.clock.rate = 2;
    engine.runFrame(0.5f);
    // The real time is capped first and multiplied afterwards: 0.5 s is cut to 0.1 s, and at rate
    // 2 that gives 0.2 s.
    EXPECT_FLOAT_EQ(engine.clock.dt, 0.2f);
    engine.clock.rate = 0.5f;
    engine.runFrame(1.0f / 60);
    // A sixtieth of a second is under the cap, so here the rate alone changes it, to half.
    EXPECT_FLOAT_EQ(engine.clock.dt, 0.5f / 60);
}

} // namespace
