// Painting only where a frame differs from the last: the areas found, and the pixels they give,
// which must be those of painting the whole frame again.
#include "platform/backend/sdl/FrameCompositor.h"
#include "platform/backend/sdl/ChangedAreas.h"
#include "platform/backend/sdl/TextureCache.h"
#include "tests/EngineTestKit.h"
#include "tests/sdl/SdlTestKit.h"

#include <filesystem>
#include <fstream>

using namespace sdltest;
using eng::DrawFill;
using eng::DrawImage;
using eng::DrawItem;
using eng::DrawLine;
using eng::DrawList;
using eng::DrawText;

namespace {

// The box of a fill, or of an image's quad corners.
SDL_FRect boxOf(const DrawItem& item) {
    // An item that is neither fill nor image ends in std::get throwing std::bad_variant_access, so
    // this serves lists without text or lines.
    if (const auto* f = std::get_if<DrawFill>(&item)) return {f->x, f->y, f->w, f->h};
    const auto& q = std::get<DrawImage>(item).quad;
    // Corner 3 is taken as the top left and corner 1 as the bottom right, which holds for upright
    // quads; a turned one would need the extremes of its corners.
    return {q.p[3].x, q.p[3].y, q.p[1].x - q.p[3].x, q.p[1].y - q.p[3].y};
}

DrawImage picture(const std::string& path, float x, float y, float w, float h, eng::Color tint = {}) {
    return DrawImage{path, rectQuad(x, y, w, h), tint, h};
}

// One area must hold the whole rectangle. Two areas that cover it between them do not count, while
// shared edges do.
bool inside(const SDL_Rect& inner, const std::vector<SDL_Rect>& areas) {
    for (const SDL_Rect& a : areas)
        if (inner.x >= a.x && inner.y >= a.y && inner.x + inner.w <= a.x + a.w &&
            inner.y + inner.h <= a.y + a.h)
            return true;
    return false;
}

// Overlapping areas are counted once for each, so the sum is never less than the pixels covered,
// and an upper limit on it also limits repeated painting. The width is widened before the product.
long areaOf(const std::vector<SDL_Rect>& areas) {
    long n = 0;
    for (const SDL_Rect& a : areas)
        n += long(a.w) * a.h;
    return n;
}

} // namespace

TEST(ChangedAreas, OnlyWhatMovedCameOrWentIsPaintedAgain) {
    auto base = listOf(400, 300, {0, 0, 0, 1});
    base.items = {DrawFill{0, 0, 400, 300, {0.2f, 0.4f, 0.6f, 1}}, DrawFill{10, 10, 20, 20, {1, 0, 0, 1}},
                  DrawFill{20, 20, 20, 20, {0, 1, 0, 1}}, DrawFill{300, 200, 20, 20, {0, 0, 1, 1}}};
    struct Case {
        const char* name;
        DrawList after;
        std::vector<SDL_Rect> mustCover; // besides these, at most `most` pixels
        long most;
    };
    auto with = [&](auto change) {
        DrawList l = base;
        change(l.items);
        return l;
    };
    const Case cases[] = {
        {"the same list", base, {}, 0},
        {"one moved",
         with([](auto& items) { std::get<DrawFill>(items[2]).x = 30; }),
         {{20, 20, 30, 20}},
         40 * 30},
        {"one came in the middle",
         with([](auto& items) {
             items.insert(items.begin() + 2, DrawFill{200, 50, 10, 10, {1, 1, 1, 1}});
         }),
         {{200, 50, 10, 10}},
         20 * 20},
        {"one went", with([](auto& items) { items.erase(items.begin() + 1); }), {{10, 10, 20, 20}}, 30 * 30},
        {"two that overlap swapped their order",
         with([](auto& items) { std::swap(items[1], items[2]); }),
         {{20, 20, 10, 10}},
         2 * 30 * 30},
        {"the background changed",
         with([](auto& items) { std::get<DrawFill>(items[0]).color.r = 1; }),
         {{0, 0, 400, 300}},
         400 * 300},
        {"another clear colour", with([](auto&) {}), {{0, 0, 400, 300}}, 400 * 300},
        // Smoothing reaches past a box's fractional edges: each is rounded outwards, and 2 px more.
        {"one with fractional edges moved",
         with([](auto& items) {
             std::get<DrawFill>(items[3]) = DrawFill{300.25f, 200.25f, 20, 20.5f, {0, 0, 1, 1}};
         }),
         {{298, 198, 25, 25}},
         25 * 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList after = c.after;
        if (std::string(c.name) == "another clear colour") after.clear = {1, 1, 1, 1};
        const auto areas = eng::changedAreas(base, after, boxOf);
        for (const SDL_Rect& r : c.mustCover)
            EXPECT_TRUE(inside(r, areas)) << r.x << "," << r.y;
        EXPECT_LE(areaOf(areas), c.most);
    }
}

// Gives each test an engine whose assets are a fresh folder with two small SVG pictures and a
// font, a scene to vary from frame to frame, and an exact pixel comparison between two software
// targets.
class PartialPaint : public ::testing::Test {
  protected:
    PartialPaint() {
        // An opaque picture with a see-through column at its right edge, as a rasterised
        // background has, and a round one that shows what is under its corners.
        assets.write("sprites/wall.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="100.5" height="60">)"
                     R"(<rect width="100.5" height="60" fill="#208040"/></svg>)");
        assets.write("sprites/ball.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                         R"(<circle cx="20" cy="20" r="20" fill="#e04020"/></svg>)");
        // copy_file does not make missing parent folders, so the fonts folder has to exist first.
        std::filesystem::create_directories(assets.path() / "fonts");
        std::filesystem::copy_file(sourcePath("tests/fixtures/fonts/Andika-Bold.ttf"),
                                   assets.path() / "fonts/Andika-Bold.ttf");
        // The engine was built on the fixtures folder before this body ran; from here on, paths
        // such as sprites/wall.svg are looked up in the temporary one.
        q.engine.assets().setRoot(assets.path().string());
    }
    // A frame of a game: a background, pictures over it, a label and a line.
    DrawList frame(float ballX, bool withSecondBall, float fade = 1) const {
        // Moving ballX changes three items at once: the ball, the label and the far end of the
        // line. Tests reach into the items by index, with the fill at 0 and the wall at 1, so that
        // order must stay.
        auto l = listOf(320, 200, {0, 0, 0, 1});
        l.items.push_back(DrawFill{0, 0, 320, 200, {0.5f, 0.7f, 1, 1}});
        l.items.push_back(picture("sprites/wall.svg", 0, 0, 330, 200));
        l.items.push_back(picture("sprites/ball.svg", ballX, 80, 40, 40));
        // It stays at 200,20 whatever ballX is, and its height of 60 against the first ball's 40
        // makes the same file need a second raster. The fade goes into the tint's alpha, so what
        // lies beneath must be painted again too.
        if (withSecondBall) l.items.push_back(picture("sprites/ball.svg", 200, 20, 60, 60, {1, 1, 1, fade}));
        DrawText t;
        t.text = "7";
        t.font = "fonts/Andika-Bold.ttf";
        t.pixelSize = 30;
        t.face = {1, 1, 1, 1};
        // The ball is 40 wide and starts at y 80, so this is its centre, and the label travels
        // with it.
        t.anchor = {ballX + 20, 100};
        l.items.push_back(t);
        l.items.push_back(DrawLine{{{10, 190}, {ballX, 150}}, 4, 2, {0, 0, 0, 1}});
        l.items.push_back(picture("", 280, 160, 30, 30, {1, 1, 0, 0.5f}));
        return l;
    }
    // Counts pixels, not channels: a pixel that differs in red and blue adds one. Alpha is left
    // out, and there is no tolerance, so zero means equal colours throughout.
    static int differing(const SoftwareTarget& a, const SoftwareTarget& b, int w, int h) {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const SDL_Color p = a.pixel(x, y), r = b.pixel(x, y);
                n += p.r != r.r || p.g != r.g || p.b != r.b;
            }
        return n;
    }
    // Declared before the engine, so it is destroyed after it and the asset root outlives its
    // user.
    testkit::TempDir assets;
    QuietEngine q{"tests/fixtures"};
};

TEST_F(PartialPaint, PaintingTheChangedAreasGivesTheWholeFramesPixels) {
    // Each step tries another change: a move by a fraction of a pixel, a picture coming, a move
    // together with a fade, and a picture going.
    const DrawList frames[] = {frame(20, false), frame(23.5f, false), frame(23.5f, true),
                               frame(60, true, 0.5f), frame(60, false)};
    SoftwareTarget kept(q.engine, 320, 200), whole(q.engine, 320, 200);
    // The kept target needs one whole picture to start from, as later rounds paint nothing outside
    // the changed areas.
    kept.paint(frames[0]);
    for (std::size_t i = 1; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        auto& painter = kept.painter();
        // The boxes come from the painter itself, since the list holds text and lines, whose
        // extent boxOf cannot tell.
        const auto areas =
            eng::changedAreas(frames[i - 1], frames[i], [&](const DrawItem& d) { return painter.bounds(d); });
        // Without this, an answer of "everything changed" would pass the pixel comparison. Half of
        // the 64000 pixels is 32000.
        EXPECT_LT(areaOf(areas), 320 * 200 / 2);
        // The target still holds the previous frame. An area that was missed leaves old pixels
        // behind, and they show up in the comparison with the whole painting.
        painter.paintAreas(frames[i], areas);
        SDL_RenderPresent(kept.renderer());
        whole.paint(frames[i]);
        EXPECT_EQ(differing(kept, whole, 320, 200), 0);
    }
}

TEST_F(PartialPaint, AnOpaquePictureKnowsItsOpaquePart) {
    SoftwareTarget target(q.engine, 100, 100);
    // The cast is needed to load a texture by hand through the cache that the painter hands out as
    // const.
    auto& cache = const_cast<eng::TextureCache&>(target.painter().textures());
    auto size = [](SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return SDL_Point{w, h};
    };
    SDL_Texture* wallTexture = cache.get("sprites/wall.svg", 60);
    ASSERT_NE(wallTexture, nullptr);
    const SDL_Point w = size(wallTexture);
    const SDL_Rect wall = eng::TextureCache::opaqueTexels(wallTexture);
    EXPECT_EQ(wall.x, 0);
    EXPECT_EQ(wall.y, 0);
    EXPECT_EQ(wall.h, w.y);
    // At its own height of 60 the picture is 100.5 wide, so its edge falls halfway across the last
    // column.
    EXPECT_EQ(wall.w, w.x - 1) << "all but the column the picture only partly covers";
    SDL_Texture* ballTexture = cache.get("sprites/ball.svg", 40);
    ASSERT_NE(ballTexture, nullptr);
    const int d = size(ballTexture).x;
    const SDL_Rect ball = eng::TextureCache::opaqueTexels(ballTexture);
    // The largest square inside a disc of diameter d has half the area of d by d. For d of 40 that
    // is 800 texels, between the limits of 400 and 960.
    EXPECT_GT(ball.w * ball.h, d * d / 4) << "a square inside the disc";
    EXPECT_LT(ball.w * ball.h, d * d * 6 / 10);
}

TEST_F(PartialPaint, TheCompositorPaintsOnlyAFrameThatDiffersOrWasLost) {
    SoftwareTarget screen(q.engine, 320, 200), whole(q.engine, 320, 200);
    eng::FrameCompositor compositor(screen.renderer());
    // Nothing has been painted yet, so the first frame counts as different; the same frame again
    // is then skipped. The last argument says that the window was exposed, which forces painting
    // even for an equal frame.
    EXPECT_TRUE(compositor.present(screen.painter(), frame(20, true), false));
    EXPECT_FALSE(compositor.present(screen.painter(), frame(20, true), false));
    EXPECT_TRUE(compositor.present(screen.painter(), frame(20, true), true)) << "exposed";
    EXPECT_TRUE(compositor.present(screen.painter(), frame(40, true), false));
    whole.paint(frame(40, true));
    EXPECT_EQ(differing(screen, whole, 320, 200), 0);
    // The list equals the last one presented, so it is the forgetting alone that makes the next
    // call paint.
    compositor.forget();
    EXPECT_TRUE(compositor.present(screen.painter(), frame(40, true), false));
    EXPECT_EQ(differing(screen, whole, 320, 200), 0);
}

// Where the window's own buffer keeps the picture, a frame copies only its changed areas to the
// screen; whole pictures are swapped at first, after the kept picture is lost, and once more after a
// resize, since the swap makes a resized buffer anew.
TEST_F(PartialPaint, InTheWindowsOwnBufferAFrameShowsOnlyTheAreasThatChanged) {
    SoftwareTarget screen(q.engine, 320, 200), whole(q.engine, 320, 200);
    std::vector<std::vector<SDL_Rect>> shown;
    // Stands in for the copy to the screen and records the areas of each call, so the size of
    // shown tells how many frames went this way instead of being swapped.
    const eng::AreaPresenter presenter([&](const std::vector<SDL_Rect>& areas, int height) {
        EXPECT_EQ(height, 200);
        shown.push_back(areas);
    });
    // The compositor gets the presenter by address, so the presenter, and the vector it fills, are
    // declared first and outlive it.
    eng::FrameCompositor compositor(screen.renderer(), &presenter);
    auto present = [&](float ballX, bool exposed = false) {
        return compositor.present(screen.painter(), frame(ballX, true), exposed);
    };
    auto samePixels = [&](float ballX) {
        whole.paint(frame(ballX, true));
        return differing(screen, whole, 320, 200) == 0;
    };
    EXPECT_TRUE(present(20));
    EXPECT_FALSE(present(20));
    EXPECT_TRUE(present(30));
    EXPECT_TRUE(shown.empty()) << "the first two pictures are swapped whole";
    EXPECT_TRUE(present(40));
    ASSERT_EQ(shown.size(), 1u);
    // The ball is 40 wide and moves from x 30 to 40, so both places together span 30 to 80, at y
    // 80 to 120.
    EXPECT_TRUE(inside({30, 80, 50, 40}, shown[0])) << "where the ball was and is";
    EXPECT_LT(areaOf(shown[0]), 320 * 200 / 2);
    EXPECT_TRUE(samePixels(40));
    EXPECT_TRUE(present(40, true));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(areaOf(shown[1]), 320 * 200) << "an exposed window is shown whole";
    compositor.forget();
    EXPECT_TRUE(present(50));
    EXPECT_EQ(shown.size(), 2u) << "swapped whole";
    EXPECT_TRUE(samePixels(50));
    // A single whole swap is enough after forgetting; this frame goes through the presenter again
    // and brings the count to three.
    EXPECT_TRUE(present(60));
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(samePixels(60));
}

// The background stays while the ball rolls, so the compositor keeps it as a picture of its own
// after a few frames; then the background changes, and later the ball goes.
TEST_F(PartialPaint, KeepingTheUnchangedBottomAsOnePictureGivesTheSamePixels) {
    SoftwareTarget screen(q.engine, 320, 200), whole(q.engine, 320, 200);
    eng::FrameCompositor compositor(screen.renderer());
    // The ball moves 7.5 a frame, so every other frame puts it on half pixels. The second ball
    // fades at frame 6 and is gone from frame 10.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        DrawList l = frame(20 + 7.5f * float(i), i < 10, i < 6 ? 1 : 0.5f);
        // From frame 8 the fill is red and the wall half see-through, so a kept picture of the old
        // bottom would show at once as wrong pixels.
        if (i >= 8) std::get<DrawFill>(l.items[0]).color = {1, 0, 0, 1};
        if (i >= 8) std::get<DrawImage>(l.items[1]).tint = {1, 1, 1, 0.5f};
        compositor.present(screen.painter(), l, false);
        whole.paint(l);
        EXPECT_EQ(differing(screen, whole, 320, 200), 0);
    }
}

// A picture that only the kept bottom shows is not kept once frames have copied the bottom for a
// while: past the budget it goes, nor is it made again for those frames; when the bottom changes it
// is made again for the frame that paints it, and no frame misses a pixel of it.
TEST_F(PartialPaint, APictureOnlyTheKeptBottomShowsGoesPastTheBudgetAndComesBackTheSame) {
    SoftwareTarget screen(q.engine, 320, 200), whole(q.engine, 320, 200);
    eng::FrameCompositor compositor(screen.renderer());
    eng::DrawListPainter& painter = screen.painter();
    constexpr int kChanged = 200; // the frame from which the bottom differs
    for (int i = 0; i < kChanged + 3; ++i) {
        SCOPED_TRACE(i);
        DrawList l = frame(20 + 7.5f * float(i % 12), true);
        auto& wall = std::get<DrawImage>(l.items[1]);
        wall.pixelHeight = 1600; // a raster past the budget by itself
        if (i >= kChanged) std::get<DrawFill>(l.items[0]).color = {1, 0, 0, 1};
        painter.prepare(l, compositor.baseItems()); // as the window does
        compositor.present(painter, l, false);
        whole.paint(l);
        EXPECT_EQ(differing(screen, whole, 320, 200), 0);
        const bool kept = painter.textures().find(wall.texture, wall.pixelHeight) != nullptr;
        if (i == 10) {
            EXPECT_TRUE(kept) << "a bottom just kept may change soon";
        } else if (i == kChanged - 1) {
            EXPECT_FALSE(kept) << "only the kept bottom shows it";
        } else if (i == kChanged) {
            EXPECT_TRUE(kept) << "made again for the changed bottom";
        }
    }
}

// Pictures rasterised once are read back from the disk cache in later runs, and a damaged entry is
// made again rather than shown.
TEST_F(PartialPaint, RastersComeBackFromTheDiskCacheAndADamagedOneIsMadeAgain) {
    testkit::TempDir cacheDir;
    const eng::RasterCache disk(cacheDir.path().string());
    const DrawList list = frame(20, true);
    SoftwareTarget fresh(q.engine, 320, 200);
    fresh.paint(list);
    auto entries = [&] {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(cacheDir.path()))
            out.push_back(e.path());
        return out;
    };
    auto paintedWithCache = [&] {
        auto target = std::make_unique<SoftwareTarget>(q.engine, 320, 200);
        eng::DrawListPainter painter(target->renderer(), q.engine, &disk);
        painter.paint(list);
        SDL_RenderPresent(target->renderer());
        return target;
    };
    EXPECT_EQ(differing(*paintedWithCache(), fresh, 320, 200), 0);
    const auto kept = entries();
    ASSERT_EQ(kept.size(), 3u) << "the wall, and the ball at two sizes";
    EXPECT_EQ(differing(*paintedWithCache(), fresh, 320, 200), 0) << "read back";

    const auto slurp = [&] {
        std::ifstream in(kept[0], std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string whole = slurp();
    const std::string damages[] = {"a flipped pixel", "a flipped header byte", "cut short",
                                   "not a raster at all"};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        std::string bytes = whole;
        if (damage == "a flipped pixel") bytes[bytes.size() - 7] ^= 0x5a;
        if (damage == "a flipped header byte") bytes[36] ^= 0x01; // the opaque part's box
        if (damage == "cut short") bytes.resize(bytes.size() / 2);
        if (damage == "not a raster at all") bytes = "<svg>";
        std::ofstream(kept[0], std::ios::binary) << bytes;
        EXPECT_EQ(differing(*paintedWithCache(), fresh, 320, 200), 0);
        EXPECT_TRUE(slurp() == whole) << "made again, not shown as it was";
    }
    EXPECT_FALSE(eng::RasterCache("").find("<svg/>", 10)) << "no folder keeps nothing";
}
