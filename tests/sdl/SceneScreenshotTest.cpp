// Screenshots of the engine's fixture scene through the software renderer, with no window, on
// windows of several shapes: what the scene holds shows where the camera and canvas put it.
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "tests/EngineTestKit.h"
#include "tests/fixtures/components/FixtureComponents.h"
#include "tests/sdl/SdlTestKit.h"

using namespace sdltest;

namespace {

// A PNG read back as ARGB pixels.
class Picture {
  public:
    // A failed load or conversion leaves surface_ null, which operator bool reports. The loaded
    // surface is freed at once because the conversion makes a new one. w(), h() and at() read
    // surface_ unchecked, so test the object first.
    explicit Picture(const std::string& path) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    explicit operator bool() const { return surface_ != nullptr; }
    int w() const { return surface_->w; }
    int h() const { return surface_->h; }
    // Clamped to the picture, so a point on or past an edge reads the nearest edge pixel: x = 1280
    // in a picture 1280 wide reads column 1279.
    SDL_Color at(eng::Vec2 p) const {
        return pixelOf(surface_, std::clamp(int(p.x), 0, w() - 1), std::clamp(int(p.y), 0, h() - 1));
    }
    // The tolerance is wider than near()'s default of 10, to take in more of the blended pixels at
    // glyph edges.
    int countNear(SDL_Rect box, SDL_Color c) const {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                n += near(at({float(x), float(y)}), c, 24);
        return n;
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// 0xff8c1a gives r 0xff, g 0x8c, b 0x1a: each cast keeps the low eight bits.
SDL_Color hex(Uint32 rgb) { return {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255}; }

} // namespace

TEST(SceneScreenshot, TheFixtureSceneShowsWhatItHoldsOnEveryWindowShape) {
    struct Shape {
        const char* name;
        int w, h;
    } shapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"tall", 720, 1280}, {"wide", 1600, 600}};
    testkit::TempDir dir;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        QuietEngine q("tests/fixtures");
        fixtures::registerFixtureComponents(q.engine.registry);
        // No window is opened to set the size, so it is given here, before the scene loads and
        // frames run.
        q.engine.screen = {s.w, s.h, 1};
        ASSERT_TRUE(q.engine.loadSceneNow("contract"));
        for (int i = 0; i < 3; ++i)
            q.engine.runFrame(1.0f / 60);
        const std::string path = dir.file(std::string(s.name) + ".png");
        ASSERT_TRUE(eng::writeScreenshot(q.engine, path));
        // Copied before any pixel is checked, so the picture is kept even when a colour below is
        // wrong.
        if (const char* keep = std::getenv("FN_SAVE_SHOTS"))
            std::filesystem::copy_file(path, std::string(keep) + "/scene " + s.name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        Picture shot(path);
        // Must stop the test here, as w() on a null surface would crash.
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot.w(), s.w);
        ASSERT_EQ(shot.h(), s.h);

        const eng::WorldView view = eng::WorldView::of(q.engine);
        // Sample points are fixed in world units and mapped through the engine's own view, so the
        // same places are checked on every shape.
        auto world = [&](float x, float y) { return view.worldToScreen({x, y}); };
        EXPECT_TRUE(near(shot.at(world(-7.5f, 4.6f)), hex(0x8cc8f0)))
            << "sky " << shot.at(world(-7.5f, 4.6f));
        EXPECT_TRUE(near(shot.at(world(5, 2)), hex(0x3c6ee8))) << "button " << shot.at(world(5, 2));
        EXPECT_TRUE(near(shot.at(world(2, -4)), hex(0x5cb85c))) << "ground " << shot.at(world(2, -4));
        EXPECT_TRUE(near(shot.at(world(0, -2.5f)), hex(0xff8c1a))) << "line " << shot.at(world(0, -2.5f));
        // Bars exist only where the view is inset. A 16:9 view on 1024x768 is 576 high and starts
        // at y = 96, so the sample lands in row 48.
        if (view.y >= 1) {
            EXPECT_TRUE(near(shot.at({view.x + 5, view.y / 2}), hex(0))) << "letterbox";
        }
        if (view.x >= 1) {
            EXPECT_TRUE(near(shot.at({view.x / 2, view.y + 5}), hex(0))) << "pillarbox";
        }

        // The canvas keeps the title at the top centre and the round image in the bottom left corner.
        const float k =
            q.engine.scene()->byPath("Canvas")->get<eng::Canvas>()->scaleFor(float(s.w), float(s.h));
        // Canvas units times k are pixels. Screen y grows downward, so 80 units above the bottom
        // is s.h - 80 * k.
        EXPECT_TRUE(near(shot.at({80 * k, s.h - 80 * k}), hex(0xffd23c)))
            << "corner " << shot.at({80 * k, s.h - 80 * k});
        // 600 units wide about the centre, from 10 to 100 units below the top. At k = 1 on
        // 1280x720 that is x 340 to 939 and y 10 to 99.
        const SDL_Rect title{int(s.w / 2 - 300 * k), int(10 * k), int(600 * k), int(90 * k)};
        // Pixels are counted because no single point is sure to lie inside a letter's stroke.
        EXPECT_GT(shot.countNear(title, hex(0x1a1a33)), 200) << "title face";
        EXPECT_GT(shot.countNear(title, hex(0xffffff)), 100) << "title outline";
    }
}
