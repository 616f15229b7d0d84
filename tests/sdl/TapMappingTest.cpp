// A click on a window of any shape reaches the collider drawn under it: SDL's events through the
// window backend and the pointer's scaling to output pixels, into the engine's input and the main
// camera's boxed view. The expected places are worked out by hand.
#include "platform/backend/sdl/PointerEvents.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/input/tests/InputFixture.h"
#include "platform/render/Camera.h"
#include "tests/EngineTestKit.h"
#include "tests/sdl/SdlTestKit.h"

using namespace sdltest;
using eng::testing::Heard;

namespace {

// A camera at (1, -1) showing five units above and below, and a one-unit target at world (4, 1):
// three units right of the view's centre and two above it.
class TapMapping : public ::testing::Test, public eng::testing::InputRig {
  protected:
    TapMapping() {
        engine.assets().setRoot(sourcePath("tests/fixtures/sdl"));
        eng::SceneObject& cam = object("Main Camera");
        cam.transform.position = {1, -1, 0};
        add<eng::Camera>(cam).halfHeight = 5;
        box("target", {4, 1});
    }
    testkit::TempDir dir;
    EnvVar video{"SDL_VIDEODRIVER", "dummy"}, audio{"SDL_AUDIODRIVER", "disk"},
        audioFile{"SDL_DISKAUDIOFILE", dir.file("mixed.raw")}, cache{"XDG_CACHE_HOME", dir.path().string()};
};

SDL_Event click(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(std::lround(x));
    e.button.y = int(std::lround(y));
    return e;
}

struct Shape {
    const char* name;
    int w, h;               // window points
    float targetX, targetY; // window points where the target's centre is drawn
    float unit;             // window points per world unit
};
const Shape kShapes[] = {
    // 16:9 fills the window: 72 points a unit.
    {"16:9", 1280, 720, 640 + 3 * 72, 360 - 2 * 72, 72},
    // 4:3 letterboxed: a 1024x576 view 96 points from the top.
    {"4:3", 1024, 768, 512 + 3 * 57.6f, 96 + 288 - 2 * 57.6f, 57.6f},
    // A tall phone: a 720x405 view 437.5 points from the top.
    {"tall", 720, 1280, 360 + 3 * 40.5f, 437.5f + 202.5f - 2 * 40.5f, 40.5f},
};

} // namespace

TEST_F(TapMapping, AClickReachesTheColliderDrawnThereOnAnyWindowShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        auto window = eng::openWindow(engine, {s.w, s.h, false});
        ASSERT_TRUE(window);
        // On the target, then just past its right edge.
        for (float dx : {0.0f, 0.6f}) {
            heard.clear();
            SDL_Event down = click(SDL_MOUSEBUTTONDOWN, s.targetX + dx * s.unit, s.targetY),
                      up = click(SDL_MOUSEBUTTONUP, s.targetX + dx * s.unit, s.targetY);
            SDL_PushEvent(&down);
            SDL_PushEvent(&up);
            ASSERT_TRUE(window->pollEvents(engine));
            engine.runFrame(window->frameSeconds());
            window->present(engine);
            EXPECT_EQ(heard, dx == 0 ? (Heard{"down target", "up target"}) : Heard{}) << "off by " << dx;
        }
    }
}

// The window backend's dummy driver has no high-density screens: the pointer's scaling is fed the
// density a real one reports.
TEST_F(TapMapping, OnADenseScreenPointsBecomePixels) {
    const Shape& s = kShapes[1];
    engine.screen = {s.w * 2, s.h * 2, 2};
    eng::PointerEvents pointer;
    const eng::PointerEvents::Frame dense{2, float(s.w * 2), float(s.h * 2)};
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        const auto in = pointer.translate(click(type, s.targetX, s.targetY), dense);
        ASSERT_EQ(in.size(), 1u);
        frame({in.front()});
    }
    EXPECT_EQ(heard, (Heard{"down target", "up target"}));
}
