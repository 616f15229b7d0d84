// Drag pieces and drop slots through real pointer input: a 1280x720 window, 72 pixels a world unit,
// world (0, 0) at pixel (640, 360).
#include "pieces/Snap.h"
#include "pieces/dragAndDrop.h"
#include "pieces/registerPieces.h"
#include "pieces/tasima.h"
#include "pieces/yertut.h"
#include "platform/input/tests/InputFixture.h"
#include "platform/render/Layout.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Drives the pieces with pointer events handed to whole frames, so a drag passes through the same
// input step and per-frame steps as in a game.
class DragPieces : public ::testing::Test, public eng::testing::InputRig {
  protected:
    DragPieces() { fn::registerPieces(engine.registry); }
    // A piece of one unit at `at`, depth `z`.
    eng::SceneObject& piece(const std::string& name, Vec2 at, float z = 0) {
        eng::SceneObject& o = box(name, at);
        o.transform.position.z = z;
        add<fn::dragAndDrop>(o);
        return o;
    }
    // World y points up and pixel y down, hence the minus: world (1, 1) is pixel (712, 288).
    static Vec2 px(Vec2 world) { return {640 + world.x * 72, 360 - world.y * 72}; }
};

TEST_F(DragPieces, APieceKeepsItsGrabOffsetAndItsDepth) {
    eng::SceneObject& p = piece("p", {0, 0}, 2.5f);
    // A frame handles input before first-frame steps, so the piece needs one frame to start before
    // it is pressed. The other drag tests open the same way.
    frame();
    frame({down(px({0.4f, -0.3f}).x, px({0.4f, -0.3f}).y)});
    EXPECT_TRUE(p.get<fn::dragAndDrop>()->isDragging);
    // The pointer ends at (3.4, 0.7). Less the grab offset of (0.4, -0.3), that puts the piece at
    // (3, 1).
    for (int i = 1; i <= 10; ++i) {
        const Vec2 at = px({0.4f + 0.3f * i, -0.3f + 0.1f * i});
        frame({move(at.x, at.y)});
    }
    const Vec3 w = p.worldPosition();
    EXPECT_NEAR(w.x, 3.0f, 1e-3f);
    EXPECT_NEAR(w.y, 1.0f, 1e-3f);
    EXPECT_EQ(w.z, 2.5f);
    const Vec2 last = px({3.4f, 0.7f});
    frame({up(last.x, last.y)});
    EXPECT_FALSE(p.get<fn::dragAndDrop>()->isDragging);
    // Pixel (0, 0) is far from the piece, so a piece still held would visibly leave x 3.
    frame({move(0, 0)});
    EXPECT_NEAR(p.worldPosition().x, 3.0f, 1e-3f);
}

TEST_F(DragPieces, TheReleaseGoesToThePressedPieceWhereverTheFingerIs) {
    struct Case {
        const char* what;
        eng::PointerInput end;
    };
    for (const Case c :
         {Case{"outside the window", up(-50, -50)}, Case{"over another piece", up(px({3, 0}).x, 360)},
          Case{"focus lost", cancel(px({1.5f, 0}).x, 360)}}) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each ending, so that no piece or held state from the last case takes
        // part in the next.
        engine.setScene(std::make_unique<eng::Scene>(engine, "input"));
        eng::SceneObject& a = piece("a", {0, 0});
        eng::SceneObject& b = piece("b", {3, 0});
        frame();
        frame({down(640, 360)});
        // The press was on the centre of a, so its grab offset is zero and the pointer's 1.5
        // becomes its x. The releases elsewhere, such as at x 3 over b, must not move it further.
        frame({move(px({1.5f, 0}).x, 360)});
        frame({c.end});
        EXPECT_FALSE(a.get<fn::dragAndDrop>()->isDragging);
        EXPECT_FALSE(b.get<fn::dragAndDrop>()->isDragging);
        EXPECT_NEAR(a.worldPosition().x, 1.5f, 1e-3f); // let go where it was, however the press ended
        EXPECT_NEAR(b.worldPosition().x, 3.0f, 1e-3f);
    }
}

TEST_F(DragPieces, APressAndReleaseInOneFrameOrADisabledPieceStayStill) {
    eng::SceneObject& quick = piece("quick", {0, 0});
    eng::SceneObject& off = piece("off", {-3, 0});
    auto* drag = off.get<fn::dragAndDrop>();
    drag->enabled = false;
    frame();
    // All three events are handled in one input step, so the drag is already over when that
    // frame's per-frame steps run.
    frame({down(640, 360), move(700, 300), up(700, 300)});
    EXPECT_EQ(quick.worldPosition(), (Vec3{0, 0, 0}));
    frame({down(px({-3, 0}).x, 360)});
    frame({move(px({-1, 1}).x, px({-1, 1}).y)});
    // Being disabled does not keep the press from the component, so the flag still turns on and
    // off. Its update is skipped, though, and the piece stays in place.
    EXPECT_TRUE(drag->isDragging);
    EXPECT_EQ(off.worldPosition(), (Vec3{-3, 0, 0}));
    frame({up(px({-1, 1}).x, px({-1, 1}).y)});
    EXPECT_FALSE(drag->isDragging);
}

TEST_F(DragPieces, ASlotReadsEmptyAfterItsFirstFrameWhateverTheSceneSet) {
    eng::SceneObject& slot = object("slot");
    slot.transform.position = {2, -1, 0.5f};
    auto& y = add<fn::yertut>(slot);
    // These values stand for what a scene file might set. start() overwrites both, and takes
    // ilkpos from the object's world position.
    y.bos = false;
    y.rakam = 7;
    frame();
    EXPECT_TRUE(y.bos);
    EXPECT_EQ(y.rakam, -1);
    EXPECT_EQ(y.ilkpos, (Vec3{2, -1, 0.5f}));
}

TEST_F(DragPieces, ATasimaElementJumpsUnderTheFingerOnlyOnceADragBegins) {
    eng::SceneObject& ui = canvas("ui");
    eng::SceneObject& card = panel(ui, "card", {-200, 100}, {120, 120});
    card.transform.position.z = 2;
    add<fn::tasima>(card);
    const auto centre = [&] {
        eng::Quad q;
        EXPECT_TRUE(eng::uiQuad(engine, card, q));
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the quad in
        // window pixels.
        return (q.p[0] + q.p[2]) * 0.5f;
    };
    frame();
    const Vec2 start = centre();
    // Three pixels of travel do not yet make a drag, so onDrag is not called and the card must not
    // move at all.
    frame({down(start.x + 30, start.y - 20), move(start.x + 33, start.y - 20)}); // under the drag threshold
    EXPECT_EQ(centre(), start);
    frame({move(start.x + 120, start.y + 40)});
    frame({move(900, 500)});
    EXPECT_NEAR(centre().x, 900, 0.01f); // no grab offset: the origin sits under the finger
    EXPECT_NEAR(centre().y, 500, 0.01f);
    // The card began at depth 2; onDrag writes the whole position with z 0.
    EXPECT_EQ(card.worldPosition().z, 0.0f);
    frame({up(900, 500)});
    frame({move(100, 100)});
    EXPECT_NEAR(centre().x, 900, 0.01f);
}

// A let-go piece lands on the first place in reach that takes it, or goes home; the reach's bound
// is out, round reach counts depth, a square catch zone does not.
TEST_F(DragPieces, ALetGoPieceSnapsToTheFirstPlaceInReachThatTakesItOrGoesHome) {
    // Home is out of reach of all the places in every case, so going home cannot be mistaken for a
    // landing.
    const Vec3 home{-5, -5, 0};
    const std::vector<Vec3> places{{0, 0, 0}, {0.5f, 0, 0}, {4, 4, 3}};
    struct Case {
        const char* what;
        Vec3 at;
        fn::Reach reach;
        std::vector<bool> takes;
        int landed;
    };
    // Order beats nearness: from x 0.3 the second place is nearer (0.2 against 0.3), yet the first
    // wins. At (4, 4, 1.9) the third place is 1.1 away in depth alone, outside a round reach of 1.
    // At (2, 2, 0) the origin is about 2.83 away, but 2 on each axis is within the square's 2.1.
    const std::vector<Case> cases = {
        {"within reach of two: the first", {0.3f, 0, 0}, {1}, {true, true, true}, 0},
        {"the first refuses: the next", {0.3f, 0, 0}, {1}, {false, true, true}, 1},
        {"both refuse: home", {0.3f, 0, 0}, {1}, {false, false, true}, -1},
        {"on the bound: out", {0, -1, 0}, {1}, {true, true, true}, -1},
        {"round reach counts depth", {4, 4, 1.9f}, {1}, {true, true, true}, -1},
        {"a square zone does not", {4, 4, 0}, {2.1f, true}, {true, true, true}, 2},
        {"a square zone's corner", {2, 2, 0}, {2.1f, true}, {true, true, true}, 0},
        {"on its bound: out", {2.1f, 0.5f, 0}, {2.1f, true}, {false, false, true}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SceneObject& p = piece(c.what, {c.at.x, c.at.y}, c.at.z);
        // The callback gets the index of a place in the list, and takes holds one answer for each.
        // A result of -1 means that no place took the piece.
        const int landed = fn::snapOrGoHome(p, places, c.reach, home, [&](int i) { return c.takes[i]; });
        EXPECT_EQ(landed, c.landed);
        // The whole position is compared, depth included: landing on the third place also moves
        // the piece to z 3.
        EXPECT_EQ(p.worldPosition(), landed < 0 ? home : places[landed]);
    }
}

} // namespace
