// A click on a window of any shape lands on the world point drawn under it: the pointer's scaling
// to output pixels and the main camera's boxed view, with the expected places worked out by hand.
#include "SdlTestKit.h"
#include "backend/sdl/PointerEvents.h"
#include "render/Camera.h"

using namespace sdltest;

TEST(TapMapping, AClickOnTheDrawnPlaceOfAnObjectFindsItOnAnyWindowShape) {
    QuietEngine q("tests/fixtures/sdl");
    auto scene = std::make_unique<eng::Scene>(q.engine, "taps");
    auto camera = std::make_shared<eng::SceneObject>("Main Camera");
    auto cam = std::make_unique<eng::Camera>();
    cam->halfHeight = 5;
    camera->addComponent(std::move(cam));
    camera->transform.position = {1, -1, 0};
    scene->root().addChild(std::move(camera));
    q.engine.setScene(std::move(scene));

    // The target sits at world (4, 1): three units right of and two above the camera's centre.
    struct Case {
        const char* name;
        int pointsW, pointsH; // window, in points
        float density;
        float clickX, clickY; // window points where the target's centre is drawn
    } cases[] = {
        // 16:9 fills the window: 72 pixels a unit.
        {"16:9", 1280, 720, 1, 640 + 3 * 72, 360 - 2 * 72},
        // 4:3 letterboxed: a 1024x576 view 96 points from the top, 57.6 points a unit.
        {"4:3", 1024, 768, 1, 512 + 3 * 57.6f, 96 + 288 - 2 * 57.6f},
        // A tall phone: a 720x405 view 437.5 points from the top, 40.5 points a unit.
        {"tall", 720, 1280, 1, 360 + 3 * 40.5f, 437.5f + 202.5f - 2 * 40.5f},
        // The same 4:3 window on a screen of two pixels a point.
        {"4:3 dense", 1024, 768, 2, 512 + 3 * 57.6f, 96 + 288 - 2 * 57.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        q.engine.screen = {int(c.pointsW * c.density), int(c.pointsH * c.density), c.density};
        eng::PointerEvents pointer;
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(std::lround(c.clickX));
        e.button.y = int(std::lround(c.clickY));
        const auto in =
            pointer.translate(e, {c.density, float(q.engine.screen.width), float(q.engine.screen.height)});
        ASSERT_TRUE(in);
        const eng::WorldView view = eng::WorldView::of(q.engine);
        ASSERT_TRUE(view.contains({in->x, in->y}));
        const eng::Vec2 world = view.screenToWorld({in->x, in->y});
        EXPECT_NEAR(world.x, 4, 0.05f);
        EXPECT_NEAR(world.y, 1, 0.05f);
    }
}
