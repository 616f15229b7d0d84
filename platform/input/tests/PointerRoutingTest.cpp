/*
 * Feeds made-up pointer events to the engine frame by frame and checks who hears them: world
 * objects through colliders, UI elements through click and drag receivers, or a full-screen ad.
 * Tests build a scene with the fixture's helpers, send events with frame() or tap(), and compare
 * the shared heard list, which the probes fill in call order and which grows until cleared. The
 * numbers rest on a 1280x720 screen whose centre (640, 360) shows world (0, 0), 72 pixels to a
 * world unit.
 */
#include "platform/input/tests/InputFixture.h"

#include "platform/ads/AdService.h"

namespace eng::testing {
namespace {

using Pointer = InputScene;

// pressed and released each mark a single frame, while held lasts in between. A tap that fits in
// one frame sets both edges and leaves held false.
TEST_F(Pointer, StateFollowsPressHoldAndRelease) {
    frame({down(100, 200)});
    EXPECT_TRUE(engine.input().pointer().pressed && engine.input().pointer().held);
    frame({move(110, 210)});
    const PointerState held = engine.input().pointer();
    EXPECT_TRUE(held.held && !held.pressed && !held.released);
    EXPECT_EQ(held.screen, (Vec2{110, 210}));
    frame({up(120, 220)});
    EXPECT_TRUE(engine.input().pointer().released && !engine.input().pointer().held);
    frame({down(5, 5), up(6, 6)}); // both in one frame
    const PointerState quick = engine.input().pointer();
    EXPECT_TRUE(quick.pressed && quick.released && !quick.held);
    frame();
    EXPECT_FALSE(engine.input().pointer().pressed || engine.input().pointer().released);
}

// The higher draw order wins although that box is created first; between equal orders the later
// object wins. The second tap is 4 * 72 = 288 pixels to the right, on the tied pair.
TEST_F(Pointer, PressGoesToTheTopmostColliderByDrawOrder) {
    box("high", {0, 0}, {2, 2}, 5);
    box("low", {0, 0}, {2, 2}, 1);
    box("tieFirst", {4, 0}, {2, 2}, 0);
    box("tieLater", {4, 0}, {2, 2}, 0);
    tap(640, 360);
    tap(640 + 4 * 72, 360);
    EXPECT_EQ(heard, (Heard{"down high", "up high", "down tieLater", "up tieLater"}));
}

// 730 - 640 = 90 pixels right of the centre is 90 / 72 = 1.25 units, and 72 pixels above it is 1
// unit, as world y points up. A world press leaves the canvas point at zero.
TEST_F(Pointer, PressEventCarriesScreenAndWorldPoints) {
    SceneObject& b = box("b", {1, 1});
    frame({down(640 + 72 + 18, 360 - 72)});
    const PointerEvent& e = b.get<TapProbe>()->last;
    EXPECT_EQ(e.screen, (Vec2{730, 288}));
    EXPECT_NEAR(e.world.x, 1.25f, 1e-4f);
    EXPECT_NEAR(e.world.y, 1.0f, 1e-4f);
    EXPECT_EQ(e.canvas, (Vec2{}));
}

TEST_F(Pointer, ReleaseGoesToThePressedObjectWherever) {
    box("a", {0, 0});
    SceneObject& b = box("b", {3, 0});
    frame({down(640, 360)});
    // Both events end over b, at x = 640 + 216 = 856, yet the up goes to a: the press alone chose
    // the receiver.
    frame({move(640 + 3 * 72, 360), up(640 + 3 * 72, 360)});
    frame({down(0, 0), up(0, 0)}); // on nothing
    EXPECT_EQ(heard, (Heard{"down a", "up a"}));
    EXPECT_TRUE(b.get<TapProbe>()->last.screen == Vec2{});
}

TEST_F(Pointer, DisabledComponentsStillHearPressAndRelease) {
    SceneObject& b = box("b", {0, 0});
    b.get<TapProbe>()->enabled = false;
    tap(640, 360);
    EXPECT_EQ(heard, (Heard{"down b", "up b"}));
}

TEST_F(Pointer, HiddenObjectsAndDisabledCollidersTakeNoPress) {
    // This box has the lowest draw order, so one of the others, all at 9, would take the tap if
    // its exclusion failed.
    box("below", {0, 0}, {1, 1}, 0);
    box("hidden", {0, 0}, {1, 1}, 9).setShown(false);
    SceneObject& parent = object("parent");
    parent.setShown(false);
    SceneObject& child = box("child", {0, 0}, {1, 1}, 9);
    // The child itself is never hidden; only its new parent is, so this case covers visibility
    // inherited from an ancestor.
    parent.addChild(scene().root().removeChild(&child));
    box("offCollider", {0, 0}, {1, 1}, 9).get<BoxCollider>()->enabled = false;
    tap(640, 360);
    EXPECT_EQ(heard, (Heard{"down below", "up below"}));
}

// The press remembers its object across frames, so the release has to check that the object is
// still shown and still exists.
TEST_F(Pointer, PressedObjectHiddenOrDestroyedBeforeReleaseHearsNoRelease) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        heard.clear();
        SceneObject& b = box("b", {0, 0});
        frame({down(640, 360)});
        if (destroy)
            scene().destroy(&b);
        else
            b.setShown(false);
        frame();
        frame({up(640, 360)});
        EXPECT_EQ(heard, (Heard{"down b"}));
        if (!destroy) scene().destroy(&b);
        frame();
    }
}

TEST_F(Pointer, WorldTapsStayInsideTheCameraViewport) {
    engine.screen.height = 1000; // 16:9 view in a taller window: bars above and below
    // The view is 1280 * 9 / 16 = 720 pixels high, which leaves (1000 - 720) / 2 = 140 for each
    // bar. y = 50 lies in a bar, and the box outgrows the view, so only the viewport can stop that
    // tap.
    box("huge", {0, 0}, {100, 100});
    tap(640, 50);
    EXPECT_TRUE(heard.empty());
    tap(640, 500);
    EXPECT_EQ(heard, (Heard{"down huge", "up huge"}));
}

// The panel covers x 540 to 740 and swallows the first tap though nothing on it listens. The
// second, at 790, is still within the box, which spans 280 to 1000.
TEST_F(Pointer, UiAboveTheWorldBlocksTheTapEvenWithoutAReceiver) {
    box("world", {0, 0}, {10, 10});
    panel(canvas("Canvas"), "panel", {0, 0}, {200, 200});
    tap(640, 360);
    EXPECT_TRUE(heard.empty());
    tap(640 + 150, 360); // beside the panel
    EXPECT_EQ(heard, (Heard{"down world", "up world"}));
}

TEST_F(Pointer, ADisabledCanvasIsNotThereForThePointer) {
    box("world", {0, 0}, {10, 10});
    SceneObject& c = canvas("Canvas");
    panel(c, "panel", {0, 0}, {200, 200});
    c.get<Canvas>()->enabled = false;
    tap(640, 360);
    EXPECT_EQ(heard, (Heard{"down world", "up world"}));
}

// The topmost element that takes hits is found first, and the search for an enabled receiver
// climbs from there. With raycastTarget off, the icon is passed over before that search, so even
// its own receiver hears nothing.
TEST_F(Pointer, UiClickGoesToTheNearestEnabledReceiverUpwards) {
    SceneObject& c = canvas("Canvas");
    SceneObject& card = panel(c, "card", {0, 0}, {300, 300});
    add<UiProbe>(card);
    SceneObject& icon = panel(card, "icon", {0, 0}, {100, 100});
    SceneObject& badge = panel(card, "badge", {100, 0}, {50, 50});
    add<UiProbe>(badge).enabled = false;
    tap(640, 360);       // icon: no receiver of its own
    tap(640 + 100, 360); // badge: its receiver is disabled
    icon.get<Image>()->raycastTarget = false;
    add<UiProbe>(icon);
    tap(640, 360); // the icon no longer takes hits: the card does
    EXPECT_EQ(heard, (Heard{"click card", "click card", "click card"}));
    EXPECT_EQ(card.get<UiProbe>()->last.canvas, (Vec2{640, 360}));
}

// Press and release must resolve to the same receiver; otherwise neither the pressed one nor the
// one under the release hears a click.
TEST_F(Pointer, UiClickNeedsTheReleaseOverThePressedReceiver) {
    SceneObject& c = canvas("Canvas");
    add<UiProbe>(panel(c, "left", {-200, 0}, {100, 100}));
    add<UiProbe>(panel(c, "right", {200, 0}, {100, 100}));
    frame({down(440, 360)});
    frame({up(840, 360)}); // released over another receiver
    frame({down(840, 360)});
    frame({up(1200, 360)}); // released over nothing
    EXPECT_TRUE(heard.empty());
}

// Without drag hooks only the place of the release counts: a drift of about 36 pixels, or a trip
// off the button and back, still clicks. With enabled drag hooks on the element, a 30 pixel move
// becomes a drag, and no click follows it.
TEST_F(Pointer, OnlyAReceiverWithDragHooksTurnsAWanderingPressIntoADrag) {
    SceneObject& c = canvas("Canvas");
    add<ClickProbe>(panel(c, "button", {0, 0}, {100, 100}));
    add<ClickProbe>(panel(c, "other", {300, 0}, {100, 100}));
    SceneObject& both = panel(c, "both", {-300, 0}, {100, 100});
    add<ClickProbe>(both);
    auto& dragHooks = add<UiProbe>(both);
    const struct {
        const char* name;
        bool dragHooksEnabled;
        std::vector<PointerInput> events; // one a frame
        Heard expected;
    } cases[] = {
        {"a drift on the button", true, {down(640, 360), move(670, 380), up(670, 380)}, {"click button"}},
        {"off the button and back",
         true,
         {down(640, 360), move(1000, 100), move(650, 365), up(650, 365)},
         {"click button"}},
        {"lifted beside the button", true, {down(640, 360), move(660, 360), up(800, 360)}, {}},
        {"lifted over another receiver", true, {down(640, 360), move(940, 360), up(940, 360)}, {}},
        {"drag hooks on the element",
         true,
         {down(340, 360), move(370, 360), up(370, 360)},
         {"begin both", "drag both", "end both"}},
        {"its drag hooks disabled", false, {down(340, 360), move(370, 360), up(370, 360)}, {"click both"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        heard.clear();
        dragHooks.enabled = k.dragHooksEnabled;
        for (const PointerInput& e : k.events)
            frame({e});
        EXPECT_EQ(heard, k.expected);
    }
}

// front is created first, so its win comes from the canvas order, not from creation. The second
// tap, at x = 790, misses the front panels (590 to 690) and reaches backPanel (440 to 840).
TEST_F(Pointer, HigherCanvasTakesTheHitAndLaterDrawnObjectsAreOnTop) {
    SceneObject& front = canvas("front", 2);
    SceneObject& back = canvas("back", 1);
    add<UiProbe>(panel(back, "backPanel", {0, 0}, {400, 400}));
    add<UiProbe>(panel(front, "under", {0, 0}, {100, 100}));
    add<UiProbe>(panel(front, "over", {0, 0}, {100, 100}));
    tap(640, 360);
    tap(640 + 150, 360);
    EXPECT_EQ(heard, (Heard{"click over", "click backPanel"}));
}

TEST_F(Pointer, DragBeginsPastTheThresholdMovesAndEndsWithoutAClick) {
    SceneObject& c = canvas("Canvas");
    SceneObject& piece = panel(c, "piece", {0, 0}, {100, 100});
    auto& probe = add<UiProbe>(piece);
    frame({down(640, 360), move(645, 360)}); // within 8 px
    EXPECT_TRUE(heard.empty());
    frame({move(660, 360)});
    EXPECT_EQ(heard, (Heard{"begin piece", "drag piece"}));
    // The first delta runs from the press point, 660 - 640 = 20, so the 5 pixels moved within the
    // threshold are not lost. Later ones run from the previous event, in screen pixels with y
    // down, while canvas y points up: 720 - 300 = 420.
    EXPECT_EQ(probe.last.delta, (Vec2{20, 0}));
    frame({move(700, 300)}); // off the piece: the drag goes on
    EXPECT_EQ(probe.last.delta, (Vec2{40, -60}));
    EXPECT_EQ(probe.last.canvas, (Vec2{700, 420}));
    frame({up(710, 300)});
    EXPECT_EQ(heard, (Heard{"begin piece", "drag piece", "drag piece", "end piece"}));
    EXPECT_EQ(probe.last.delta, (Vec2{10, 0}));
}

// At density 2 the threshold is 16 pixels, so a move of 12 is still a click; at density 1 it would
// start a drag.
TEST_F(Pointer, DragThresholdScalesWithDensity) {
    engine.screen.density = 2;
    add<UiProbe>(panel(canvas("Canvas"), "piece", {0, 0}, {100, 100}));
    frame({down(640, 360), move(652, 360), up(652, 360)});
    EXPECT_EQ(heard, (Heard{"click piece"}));
}

// The flag is looked at again during the drag: once disabled, the probe hears no further drag, no
// end and no click.
TEST_F(Pointer, DragReachesOnlyEnabledReceivers) {
    SceneObject& piece = panel(canvas("Canvas"), "piece", {0, 0}, {100, 100});
    auto& probe = add<UiProbe>(piece);
    frame({down(640, 360), move(680, 360)});
    probe.enabled = false;
    frame({move(700, 360), up(700, 360)});
    EXPECT_EQ(heard, (Heard{"begin piece", "drag piece"}));
}

// A cancel ends whatever is under way without a click, even over the pressed button. A pressed
// world object still gets its up and a running drag its end, so neither waits for a release that
// will not come.
TEST_F(Pointer, ACancelledPressReleasesWithoutAClick) {
    box("world", {-4, 0});
    SceneObject& c = canvas("Canvas");
    add<ClickProbe>(panel(c, "button", {0, 0}, {100, 100}));
    add<UiProbe>(panel(c, "piece", {300, 0}, {100, 100}));
    const struct {
        const char* name;
        std::vector<PointerInput> events; // one a frame, the last the cancel
        Heard expected;
    } cases[] = {
        {"on a button", {down(640, 360), cancel(640, 360)}, {}},
        {"on a button, a drift away and back", {down(640, 360), move(700, 360), cancel(645, 360)}, {}},
        {"on a world box, which still hears its release",
         {down(352, 360), cancel(352, 360)},
         {"down world", "up world"}},
        {"mid-drag",
         {down(940, 360), move(980, 360), cancel(980, 360)},
         {"begin piece", "drag piece", "end piece"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        heard.clear();
        for (const PointerInput& e : k.events)
            frame({e});
        EXPECT_EQ(heard, k.expected);
        EXPECT_TRUE(engine.input().pointer().released && !engine.input().pointer().held);
    }
    frame({cancel(100, 100)}); // nothing held: only the position moves
    EXPECT_FALSE(engine.input().pointer().released);
    EXPECT_EQ(engine.input().pointer().screen, (Vec2{100, 100}));
    heard.clear();
    tap(640, 360); // the next press is a plain one
    EXPECT_EQ(heard, (Heard{"click button"}));
}

// Stands in for a real ad service: covering switches the ad on and off, and got keeps the events
// that went to it.
class TestAds : public AdService {
  public:
    bool covering = false;
    std::vector<PointerInput> got;
    void update(float) override {}
    bool coversGame() const override { return covering; }
    void pointer(const PointerInput& e) override { got.push_back(e); }
    void draw(DrawList&) override {}
    nlohmann::json record() const override { return nlohmann::json::object(); }
};

TEST_F(Pointer, FullScreenAdTakesThePointer) {
    auto owned = std::make_unique<TestAds>();
    // setAds takes ownership, so this reference is how the test goes on steering the ad.
    TestAds& ads = *owned;
    engine.setAds(std::move(owned));
    box("b", {0, 0});
    add<UiProbe>(panel(canvas("Canvas"), "button", {300, 0}, {100, 100}));

    ads.covering = true;
    tap(640, 360);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ads.got.size(), 2u);
    EXPECT_FALSE(engine.input().pointer().pressed || engine.input().pointer().released);

    // Covered while held: released without a click, the world press ends cleanly.
    ads.covering = false;
    frame({down(640, 360)});
    frame({down(940, 360)}); // the lost release ends the world press; then the button is pressed
    ads.covering = true;
    // No event comes in this frame; being covered is enough to release the pointer, and the later
    // up finds nothing to click.
    frame();
    EXPECT_TRUE(engine.input().pointer().released && !engine.input().pointer().held);
    ads.covering = false;
    frame({up(940, 360)});
    EXPECT_EQ(heard, (Heard{"down b", "up b"}));
}

// The quiet time has the same length as the one after a scene change. It keeps the second half of
// a double tap on the ad from clicking the button underneath.
TEST_F(Pointer, AClosedAdLeavesTheGameQuietForHalfASecond) {
    auto owned = std::make_unique<TestAds>();
    TestAds& ads = *owned;
    engine.setAds(std::move(owned));
    add<UiProbe>(panel(canvas("Canvas"), "button", {0, 0}, {100, 100}));
    ads.covering = true;
    frame({down(640, 360)});
    ads.covering = false; // closed by that press
    frame({up(640, 360)});
    const auto closed = engine.clock.frame;
    tap(640, 360); // the double tap's second half
    EXPECT_TRUE(heard.empty());
    while (engine.clock.frame < closed + Input::kNewSceneFrames)
        frame();
    tap(640, 360);
    EXPECT_EQ(heard, (Heard{"click button"}));
}

TEST_F(Pointer, AdCoveringMidDragEndsTheDrag) {
    auto owned = std::make_unique<TestAds>();
    TestAds& ads = *owned;
    engine.setAds(std::move(owned));
    add<UiProbe>(panel(canvas("Canvas"), "piece", {0, 0}, {100, 100}));
    box("w", {4, 0});
    frame({down(640, 360), move(680, 360)});
    ads.covering = true;
    frame({move(700, 360)});
    EXPECT_EQ(heard, (Heard{"begin piece", "drag piece", "end piece"}));
    EXPECT_EQ(ads.got.size(), 1u);
}

TEST_F(Pointer, ANewSceneForgetsThePressUnderWayAndTakesNoUiPressInItsFirstHalfSecond) {
    // The run's first scene takes presses at once.
    add<UiProbe>(panel(canvas("Canvas"), "piece", {0, 0}, {100, 100}));
    EXPECT_FALSE(engine.input().newSceneQuiet());
    frame({down(640, 360)});
    const auto changed = engine.clock.frame;
    // The new piece lies where the old one was pressed, so a press carried over from the old scene
    // would show as a drag or a click.
    engine.setScene(std::make_unique<Scene>(engine, "next"));
    add<UiProbe>(panel(canvas("Canvas"), "piece", {0, 0}, {100, 100}));
    box("w", {4, 0});
    EXPECT_TRUE(engine.input().newSceneQuiet());
    EXPECT_EQ(engine.stillFor(), 0); // a window steps the quiet frames at its frame rate
    // The press from the scene before drags and clicks nothing here.
    frame({move(700, 360), up(640, 360)});
    EXPECT_TRUE(heard.empty());
    // Quiet frames: a press takes no UI element, even when released after them; the world still
    // hears its taps.
    tap(640 + 4 * 72, 360);
    EXPECT_EQ(heard, (Heard{"down w", "up w"}));
    while (engine.clock.frame + 1 < changed + Input::kNewSceneFrames)
        frame();
    frame({down(640, 360)}); // in the last quiet frame
    EXPECT_EQ(engine.clock.frame, changed + Input::kNewSceneFrames);
    // The up ends the press made in the quiet time, without a click; the down in the same frame
    // starts a new one that counts. What matters is when the press came, not its release.
    frame({up(640, 360), down(640, 360)}); // the first frame after them
    EXPECT_FALSE(engine.input().newSceneQuiet());
    EXPECT_EQ(heard.size(), 2u);
    frame({up(640, 360)});
    EXPECT_EQ(heard.back(), "click piece");
}

} // namespace
} // namespace eng::testing
