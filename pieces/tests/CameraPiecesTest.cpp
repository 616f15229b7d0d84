// The camera pieces on scenes built in code: a follower, background layers driven by a camera, and
// the view fitted to a sprite.
#include "pieces/CameraScript.h"
#include "pieces/followCAmera.h"
#include "pieces/parallax.h"
#include "pieces/registerPieces.h"
#include "tests/EngineTestKit.h"

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace {

using eng::Vec3;

// Puts objects and their components together in code, in the scene that the test kit provides.
// Positions and fields are set before the first frame runs, since the pieces take their starting
// values then.
class CameraPieces : public testkit::EngineTest {
  protected:
    CameraPieces() { fn::registerPieces(engine.registry); }
    eng::SceneObject& at(const std::string& name, Vec3 p) {
        eng::SceneObject& o = add(name, nullptr, false);
        o.transform.position = p;
        return o;
    }
    template <class T> T& with(eng::SceneObject& o) {
        // The cast holds because addComponent hands back the component just given to it, which is
        // a T. The object keeps ownership, so the reference lasts no longer than the object.
        return static_cast<T&>(o.addComponent(std::make_unique<T>()));
    }
    // A layer 10 units wide following `cam` by `effect`.
    fn::parallax& layer(eng::SceneObject& cam, float effect, bool sprite = true) {
        // Height 1 and depth 2 differ from the camera's 0, so a layer that copied the camera's
        // whole position would show up in the comparisons.
        eng::SceneObject& o = at("layer", {0, 1, 2});
        if (sprite) with<eng::Sprite>(o).size = {10, 2};
        auto& p = with<fn::parallax>(o);
        p.cam = &cam;
        p.parallaxEffect = effect;
        return p;
    }
    bool logged(const std::string& part) const {
        const auto& lines = engine.log.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != l.npos; });
    }
};

TEST_F(CameraPieces, TheFollowerKeepsItsDistanceAndItsOwnHeightAndDepth) {
    eng::SceneObject& player = at("player", {0, 0, 0});
    eng::SceneObject& cam = at("cam", {3, 2, -10});
    with<fn::followCAmera>(cam).player = &player;
    // This frame runs while the player is still at x 0, which fixes the distance at 3 - 0 = 3.
    // With the player at 5 the camera is then due at 5 + 3 = 8.
    frames();
    player.transform.position = {5, 4, 1}; // walks on and climbs
    frames();
    EXPECT_EQ(cam.worldPosition(), (Vec3{8, 2, -10}));
}

TEST_F(CameraPieces, AFollowerWithNothingToFollowStaysAndSaysSo) {
    eng::SceneObject& cam = at("cam", {3, 2, 0});
    with<fn::followCAmera>(cam);
    frames(3);
    EXPECT_EQ(cam.worldPosition(), (Vec3{3, 2, 0}));
    EXPECT_TRUE(logged("no \"player\""));
}

TEST_F(CameraPieces, ALayerFollowsItsShareOfTheCameraAndKeepsItsHeightAndDepth) {
    for (const float effect : {1.0f, 0.5f}) {
        SCOPED_TRACE(effect);
        // Outside a frame setScene replaces the scene at once and destroys the last round's
        // objects. The fixture's scene pointer must be taken anew before anything is added.
        engine.setScene(std::make_unique<eng::Scene>(engine, "test"));
        scene = engine.scene();
        eng::SceneObject& cam = at("cam", {0, 0, 0});
        fn::parallax& p = layer(cam, effect);
        frames();
        cam.transform.position.x = 7;
        frames();
        // Camera x 7 gives 7 at full effect and 3.5 at half. Both rounds stay within one width of
        // 10, so no anchor step mixes into the result.
        EXPECT_EQ(p.object().worldPosition(), (Vec3{7 * effect, 1, 2}));
        EXPECT_EQ(p.length(), 10);
    }
}

TEST_F(CameraPieces, TheAnchorStepsOneWidthOnlyWhenTheCameraIsStrictlyPastIt) {
    eng::SceneObject& cam = at("cam", {0, 0, 0});
    fn::parallax& p = layer(cam, 0);
    frames();
    struct Case {
        float cx, anchor, x; // camera x, anchor after the frame, layer x in that frame
    };
    // The cases run in order on one layer, each starting from the anchor the last one left. With
    // effect 0 the layer stands on its anchor, and it is placed before the anchor steps: at 10.01
    // the anchor becomes 10 while x is still 0, and x reaches 10 a frame later. Exactly 20 is not
    // past 10 + 10, and exactly -10 is not past 0 - 10, so neither steps.
    for (const Case c : {Case{10, 0, 0}, Case{10.01f, 10, 0}, Case{10.01f, 10, 10}, Case{20, 10, 10},
                         Case{-0.01f, 0, 10}, Case{-0.01f, 0, 0}, Case{-10, 0, 0}, Case{-10.5f, -10, 0}}) {
        SCOPED_TRACE(c.cx);
        cam.transform.position.x = c.cx;
        frames();
        EXPECT_FLOAT_EQ(p.startpos(), c.anchor);
        EXPECT_FLOAT_EQ(p.object().worldPosition().x, c.x);
    }
}

TEST_F(CameraPieces, AFarJumpMovesTheAnchorOneWidthAFrame) {
    eng::SceneObject& cam = at("cam", {0, 0, 0});
    fn::parallax& p = layer(cam, 0.5f); // the anchor counts half the camera's x
    frames();
    cam.transform.position.x = 70; // t = 35
    // From 0 the anchor goes to 10, 20 and 30, one step a frame, because 35 is past each earlier
    // bound. It then rests at 30, since 35 is not past 30 + 10.
    for (const float anchor : {10.0f, 20.0f, 30.0f, 30.0f}) {
        frames();
        EXPECT_FLOAT_EQ(p.startpos(), anchor);
    }
}

TEST_F(CameraPieces, ALayerWithoutASpriteIsNamedAndLeftWhereItIs) {
    eng::SceneObject& cam = at("cam", {0, 0, 0});
    fn::parallax& p = layer(cam, 0.5f, false);
    frames();
    // Far enough that a working layer at effect 0.5 would have left x 0, so standing still proves
    // the layer does nothing.
    cam.transform.position.x = 30;
    frames(2);
    EXPECT_EQ(p.object().worldPosition(), (Vec3{0, 1, 2}));
    EXPECT_TRUE(logged("layer (parallax): a layer without a Sprite"));
}

TEST_F(CameraPieces, TheFittedViewShowsTheWholeHeightOnWiderScreensAndTheWholeWidthOtherwise) {
    struct Case {
        float w, h, screen, half;
    };
    // A 16 by 9 sprite on a 4:3 screen must fit by width: 16 / (4/3) / 2 = 6. On 21:9 its height
    // decides, 9 / 2 = 4.5. The 15 by 12 sprite needs 15 / 1 / 2 = 7.5 on a square screen.
    for (const Case c : {Case{16, 9, 16.0f / 9, 4.5f}, Case{16, 9, 21.0f / 9, 4.5f}, Case{16, 9, 4.0f / 3, 6},
                         Case{15, 12, 16.0f / 9, 6}, Case{15, 12, 1, 7.5f}}) {
        SCOPED_TRACE(c.screen);
        EXPECT_FLOAT_EQ(fn::CameraScript::fittedHalfHeight({c.w, c.h}, c.screen), c.half);
    }
}

TEST_F(CameraPieces, TheFitTakesTheScreensShapeOnceAtFirstFrame) {
    engine.screen = {1024, 768};
    eng::SceneObject& camObj = at("Main Camera", {0, 0, 0});
    auto& camera = with<eng::Camera>(camObj);
    eng::SceneObject& rink = at("rink", {4, 0, 0});
    with<eng::Sprite>(rink).size = {16, 9};
    with<fn::CameraScript>(camObj).rink = &rink;
    frames();
    // 1024 by 768 is 4:3, narrower than the 16 by 9 sprite, so the width decides and the half
    // height is 6, not 4.5.
    EXPECT_FLOAT_EQ(camera.halfHeight, 6);
    EXPECT_FLOAT_EQ(camera.aspect, 4.0f / 3);
    const auto view = eng::WorldView::of(engine);
    EXPECT_EQ(view.w, 1024); // the view fills the window: no band
    EXPECT_EQ(view.h, 768);

    // A new fit to this 16:9 window would give 4.5. The 6 that stays shows that the later change
    // of shape is not followed.
    engine.screen = {1280, 720};
    frames();
    EXPECT_FLOAT_EQ(camera.halfHeight, 6);
}

TEST_F(CameraPieces, AFitWithoutASpriteLeavesTheCameraAndSaysSo) {
    eng::SceneObject& camObj = at("Main Camera", {0, 0, 0});
    auto& camera = with<eng::Camera>(camObj);
    eng::SceneObject& rink = at("rink", {0, 0, 0});
    with<fn::CameraScript>(camObj).rink = &rink;
    frames();
    // 5 is the half height this camera had before the frame, as nothing in the test sets it.
    EXPECT_EQ(camera.halfHeight, 5);
    EXPECT_TRUE(logged("\"rink\" is not an object with a Sprite"));
}

} // namespace
