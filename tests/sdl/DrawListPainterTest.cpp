// What the painter puts on screen, read back from the software renderer at known places.
#include "platform/backend/sdl/LineStrip.h"
#include "platform/backend/sdl/TextureCache.h"
#include "tests/sdl/SdlTestKit.h"

#include <cmath>

using namespace sdltest;
using eng::Color;
using eng::DrawFill;
using eng::DrawImage;
using eng::DrawLine;
using eng::DrawText;

namespace {

// The grey is the value 40 that the picture test below clears to, so a sample outside the quad can
// be compared with it directly.
constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kGrey{40, 40, 40, 255};

} // namespace

TEST(DrawListPainter, FillsBlendOverTheClearColour) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 200, 100);
    auto list = listOf(200, 100, {0, 0, 1, 1});
    // This fill covers x 10 to 59 and y 10 to 39, so the sample at (59, 39) is its last pixel and
    // (61, 41) is already background. An off-by-one in position or size shows at one of the two.
    list.items.push_back(DrawFill{10, 10, 50, 30, {1, 0, 0, 1}});
    list.items.push_back(DrawFill{100, 10, 50, 30, {1, 1, 1, 0.5f}});
    target.paint(list);
    target.keep("fills.png");
    EXPECT_TRUE(near(target.pixel(5, 5), kBlue));
    EXPECT_TRUE(near(target.pixel(11, 11), kRed));
    EXPECT_TRUE(near(target.pixel(59, 39), kRed));
    EXPECT_TRUE(near(target.pixel(61, 41), kBlue));
    // Half white over blue: red and green come to 0.5 * 255 = 127.5, rounded to 128, while blue
    // gets half from each side and stays at 255.
    EXPECT_TRUE(near(target.pixel(125, 25), {128, 128, 255, 255})) << target.pixel(125, 25);
}

// The four coloured quarters of the picture land where the quad puts them, multiplied by the tint.
TEST(DrawListPainter, PicturesKeepTheirOrientationOnTheQuadAndTakeTheTint) {
    struct Case {
        const char* name;
        bool flipped;
        Color tint;
        // Expected colours are texture times tint, blended over the grey. Yellow tint takes the
        // blue out, so the blue quarter turns black and the white one yellow. At half alpha a full
        // channel gives 0.5 * 255 + 0.5 * 40 = 147.5, rounded to 148, and an empty one 0.5 * 40 =
        // 20.
        SDL_Color topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"plain", false, {1, 1, 1, 1}, kRed, kGreen, kBlue, kWhite},
        {"flipped", true, {1, 1, 1, 1}, kGreen, kRed, kWhite, kBlue},
        {"tinted", false, {1, 1, 0, 1}, kRed, kGreen, kBlack, {255, 255, 0, 255}},
        {"half transparent",
         false,
         {1, 1, 1, 0.5f},
         {148, 20, 20, 255},
         {20, 148, 20, 255},
         {20, 20, 148, 255},
         {148, 148, 148, 255}},
    };
    QuietEngine q("tests/fixtures/sdl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareTarget target(q.engine, 200, 200);
        auto list = listOf(200, 200, {40 / 255.f, 40 / 255.f, 40 / 255.f, 1});
        // The quad spans 40 to 160 both ways, so its quarters meet at 100 and the samples at 70
        // and 130 lie in the middle of each, clear of smoothed edges.
        list.items.push_back(
            DrawImage{"sprites/quadrants.svg", rectQuad(40, 40, 120, 120, c.flipped), c.tint, 120});
        target.paint(list);
        target.keep(std::string("picture ") + c.name + ".png");
        EXPECT_TRUE(near(target.pixel(70, 70), c.topLeft)) << target.pixel(70, 70);
        EXPECT_TRUE(near(target.pixel(130, 70), c.topRight)) << target.pixel(130, 70);
        EXPECT_TRUE(near(target.pixel(70, 130), c.bottomLeft)) << target.pixel(70, 130);
        EXPECT_TRUE(near(target.pixel(130, 130), c.bottomRight)) << target.pixel(130, 130);
        // Both points are 20 pixels outside the quad, so a picture drawn too large or out of place
        // would cover one of them.
        EXPECT_TRUE(near(target.pixel(20, 20), kGrey));
        EXPECT_TRUE(near(target.pixel(180, 180), kGrey));
    }
}

TEST(DrawListPainter, ARotatedQuadTurnsThePicture) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 200, 200);
    auto list = listOf(200, 200, {0, 0, 0, 1});
    // A quarter turn counter-clockwise: the picture's top left quarter goes to the bottom left.
    eng::Quad turned{{{160, 160}, {160, 40}, {40, 40}, {40, 160}}};
    // The corners of a quad go bottom left, bottom right, top right, top left of the picture. Here
    // the last one, the picture's top left, is at (40, 160), the bottom left of the screen area.
    list.items.push_back(DrawImage{"sprites/quadrants.svg", turned, {1, 1, 1, 1}, 120});
    target.paint(list);
    target.keep("picture turned.png");
    // Red alone could also come from a mirrored picture; red, green and blue in these three places
    // fit only the quarter turn.
    EXPECT_TRUE(near(target.pixel(70, 130), kRed)) << target.pixel(70, 130);
    EXPECT_TRUE(near(target.pixel(70, 70), kGreen)) << target.pixel(70, 70);
    EXPECT_TRUE(near(target.pixel(130, 130), kBlue)) << target.pixel(130, 130);
}

// A thick line ends in half discs: painted just past each end on its axis, not at the corners of
// the square an end without a cap would leave.
TEST(DrawListPainter, ThickLinesHaveRoundEnds) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 200, 100);
    auto list = listOf(200, 100, {0, 0, 0, 1});
    // The two numbers after the points are the widths at the start and the end. Width 40 means a
    // cap of radius 20, so the paint should reach from x = 30 to x = 170.
    list.items.push_back(DrawLine{{{50, 50}, {100, 50}, {150, 50}}, 40, 40, {1, 0, 0, 1}});
    target.paint(list);
    target.keep("round line ends.png");
    EXPECT_TRUE(near(target.pixel(100, 50), kRed));
    EXPECT_TRUE(near(target.pixel(33, 50), kRed)) << target.pixel(33, 50);
    EXPECT_TRUE(near(target.pixel(167, 50), kRed)) << target.pixel(167, 50);
    // This point is 16 pixels out and 16 up from the end at (50, 50), about 22.6 away: outside the
    // disc of radius 20, but inside the square that a flat, extended end would fill. The sample at
    // (166, 66) is its mirror at the other end.
    EXPECT_TRUE(near(target.pixel(34, 34), kBlack)) << target.pixel(34, 34);
    EXPECT_TRUE(near(target.pixel(166, 66), kBlack)) << target.pixel(166, 66);
    EXPECT_TRUE(near(target.pixel(25, 50), kBlack));
}

TEST(DrawListPainter, AMissingPictureIsSkippedWithOneLogLine) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 100, 100);
    auto list = listOf(100, 100, {0, 0, 0, 1});
    list.items.push_back(DrawImage{"sprites/none.svg", rectQuad(0, 0, 100, 100), {1, 1, 1, 1}, 100});
    list.items.push_back(DrawImage{"../outside.svg", rectQuad(0, 0, 100, 100), {1, 1, 1, 1}, 100});
    // Comes after both bad pictures, so it shows that skipping them does not stop the rest of the
    // list.
    list.items.push_back(DrawFill{40, 40, 20, 20, {1, 0, 0, 1}});
    // Painting the same list three times would give six lines if each failed draw were logged; a
    // failure has to be remembered for each path.
    for (int i = 0; i < 3; ++i)
        target.paint(list);
    EXPECT_TRUE(near(target.pixel(10, 10), kBlack));
    EXPECT_TRUE(near(target.pixel(50, 50), kRed));
    int lines = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // the lines with that prefix.
    for (const auto& l : q.engine.log.lines())
        lines += l.rfind("render: cannot draw the picture", 0) == 0;
    EXPECT_EQ(lines, 2);
}

// Each refusal must leave the quad unpainted and log its own reason, so a broken file can be told
// from one that is merely too big.
TEST(DrawListPainter, PicturesThatAreNoPicturesOrFarLargerThanAScreenAreNotDecoded) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 100, 100);
    auto list = listOf(100, 100, {0, 0, 0, 1});
    list.items.push_back(DrawImage{"sprites/garbage.svg", rectQuad(0, 0, 100, 100), {1, 1, 1, 1}, 100});
    list.items.push_back(DrawImage{"sprites/huge.png", rectQuad(0, 0, 100, 100), {1, 1, 1, 1}, 100});
    target.paint(list);
    EXPECT_TRUE(near(target.pixel(50, 50), kBlack));
    EXPECT_TRUE(q.engine.log.contains("sprites/garbage.svg (not an SVG picture)"));
    EXPECT_TRUE(q.engine.log.contains("sprites/huge.png (larger than 8192 pixels a side)"));
}

TEST(TextureCache, RasterHeightsComeInStepsAtOrAboveTheDrawnHeight) {
    int previous = 0;
    // Growing by 7% a step tries heights closer together than the 25% margin allowed below, so
    // neighbouring heights may share a step.
    for (float h = 1; h < 3000; h *= 1.07f) {
        const int r = eng::TextureCache::rasterHeight(h);
        // A raster is never shorter than the drawn height, so it is not stretched up and blurred;
        // the 0.01 is for float error. The next check limits the waste: for a height of 100 at
        // most 126, and for tiny heights the floor of 8.
        EXPECT_GE(float(r), std::min(h, 4096.0f) - 0.01f) << h;
        EXPECT_LE(float(r), std::max(h * 1.25f + 1, 8.0f)) << h;
        // The steps must not go down as the height grows, or a picture being enlarged could switch
        // to a smaller raster.
        EXPECT_GE(r, previous);
        previous = r;
    }
    // The two ends the loop does not reach: nothing is made below 8 pixels or above 4096, even for
    // a height of zero.
    EXPECT_EQ(eng::TextureCache::rasterHeight(0), 8);
    EXPECT_EQ(eng::TextureCache::rasterHeight(1e6f), 4096);
}

// Drawn at whole pixels, a picture is made as tall as it is drawn, rounded up, but not for the
// float noise of a layout.
TEST(TextureCache, PicturesAtWholePixelsAreMadeAtTheirOwnHeight) {
    // 216.003 is taken as layout noise and stays 216, while 33.75 and 1019.5 are real fractions
    // and go up to 34 and 1020. The floor of 8 and the cap of 4096 hold in this mode too.
    const std::pair<float, int> cases[] = {{216.003f, 216}, {1019.5f, 1020}, {720, 720},
                                           {33.75f, 34},    {3, 8},          {1e6f, 4096}};
    for (const auto& [drawn, made] : cases)
        EXPECT_EQ(eng::TextureCache::rasterHeight(drawn, true), made) << drawn;
}

TEST(TextureCache, NearbySizesShareATextureAndUnusedOnesAreFreed) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 100, 100);
    // The painter hands out its cache as const, but get() may add a texture, so the test casts
    // that away to ask for sizes directly.
    auto& cache = const_cast<eng::TextureCache&>(target.painter().textures());
    SDL_Texture* a = cache.get("sprites/quadrants.svg", 100);
    ASSERT_NE(a, nullptr);
    // 100 and 101 fall in the same step, so the very same texture must come back. The raster for
    // 100 is at most 126 tall, so 200 cannot share it.
    EXPECT_EQ(cache.get("sprites/quadrants.svg", 101), a);
    EXPECT_NE(cache.get("sprites/quadrants.svg", 200), a);
    EXPECT_EQ(cache.size(), 2u);
    auto list = listOf(100, 100, {0, 0, 0, 1});
    // Nothing in these frames draws the picture, so both textures grow old and must be gone by the
    // last one.
    for (int i = 0; i < 700; ++i)
        target.paint(list);
    EXPECT_EQ(cache.size(), 0u);
}

namespace {

// Black text of 48 pixels at the given anchor; the tests change only the fields they are about.
// The outline and width tests rely on the size being 48.
DrawText label(const std::string& text, float x, float y) {
    DrawText t;
    t.text = text;
    t.font = "fonts/Andika-Bold.ttf";
    t.pixelSize = 48;
    t.face = {0, 0, 0, 1};
    t.anchor = {x, y};
    return t;
}

// The box of pixels that are not the background.
SDL_Rect inkBox(const SoftwareTarget& target, int w, int h, SDL_Color background) {
    // Starts as an inside-out box that the first ink pixel turns into a real one. Without any ink
    // a 400 by 200 target gives {400, 200, -400, -200}, a negative size, so callers must check the
    // size before they trust the position.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!near(target.pixel(x, y), background, 24)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace

TEST(DrawListPainter, TextIsDrawnAroundItsAnchorByItsAlignment) {
    struct Case {
        const char* name;
        // The fraction of the text's own box that lies on the anchor: 0 puts the text to the right
        // and below, 1 to the left and above, 0.5 centres it.
        eng::Vec2 align;
        float rotation;
        bool tallerThanWide;
        SDL_Rect inside; // where all of the ink must be
    } cases[] = {
        {"centred", {0.5f, 0.5f}, 0, false, {100, 30, 200, 140}},
        {"right of and below the anchor", {0, 0}, 0, false, {200, 100, 200, 100}},
        {"left of and above the anchor", {1, 1}, 0, false, {0, 0, 200, 100}},
        {"turned a quarter", {0.5f, 0.5f}, 90, true, {100, 0, 200, 200}},
    };
    QuietEngine q("assets");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareTarget target(q.engine, 400, 200);
        auto list = listOf(400, 200, {1, 1, 1, 1});
        DrawText t = label("Sayı 123", 200, 100);
        t.align = c.align;
        t.rotation = c.rotation;
        list.items.push_back(t);
        target.paint(list);
        target.keep(std::string("text ") + c.name + ".png");
        const SDL_Rect ink = inkBox(target, 400, 200, kWhite);
        // The size comes first because a blank target would pass all four bounds checks below with
        // its inside-out box.
        ASSERT_GT(ink.w, 20);
        ASSERT_GT(ink.h, 20);
        EXPECT_EQ(ink.h > ink.w, c.tallerThanWide);
        EXPECT_GE(ink.x, c.inside.x);
        EXPECT_GE(ink.y, c.inside.y);
        EXPECT_LE(ink.x + ink.w, c.inside.x + c.inside.w);
        EXPECT_LE(ink.y + ink.h, c.inside.y + c.inside.h);
    }
}

TEST(DrawListPainter, AnOutlineIsDrawnUnderTheFace) {
    QuietEngine q("assets");
    SoftwareTarget target(q.engine, 300, 150);
    auto list = listOf(300, 150, {0.5f, 0.5f, 0.5f, 1});
    DrawText t = label("88", 150, 75);
    t.pixelSize = 96;
    t.face = {1, 1, 1, 1};
    t.outline = {0, 0, 0, 1};
    t.outlineWidth = 6;
    list.items.push_back(t);
    target.paint(list);
    target.keep("outlined text.png");
    const SDL_Rect all{0, 0, 300, 150};
    // countOther gives the pixels that are not the colour, so taking it from the area leaves those
    // that are.
    EXPECT_GT(300 * 150 - target.countOther(all, kBlack), 500) << "outline pixels";
    EXPECT_GT(300 * 150 - target.countOther(all, kWhite), 500) << "face pixels";
    // The face sits inside its outline: along the middle row, background is never next to face
    // without outline between them (blends at the edges left aside).
    const SDL_Color grey{128, 128, 128, 255};
    // The row starts on the background, left of the text, so the first colour met after it must be
    // the outline.
    SDL_Color last = grey;
    for (int x = 0; x < 300; ++x) {
        const SDL_Color c = target.pixel(x, 75);
        // Blended edge pixels are passed over without touching the last colour, so each pure
        // colour is compared with the pure one before it, however wide the blend between them.
        if (!near(c, grey, 12) && !near(c, kBlack, 12) && !near(c, kWhite, 12)) continue;
        // Entering a letter from the background; the next check is the way out.
        EXPECT_FALSE(near(c, kWhite, 12) && near(last, grey, 12)) << x;
        EXPECT_FALSE(near(c, grey, 12) && near(last, kWhite, 12)) << x;
        last = c;
    }
}

TEST(TextCache, AnUnchangedLabelRendersOnceAndAFadeDoesNotRenderAgain) {
    QuietEngine q("assets");
    SoftwareTarget target(q.engine, 200, 100);
    auto list = listOf(200, 100, {1, 1, 1, 1});
    DrawText t = label("7", 100, 50);
    for (int i = 0; i < 30; ++i) {
        // Alpha falls from 1 to 1/30 and never reaches 0, so the label is really drawn in each
        // frame. If alpha told labels apart, a fade would render new text every frame.
        t.face.a = 1 - i / 30.0f;
        list.items = {t};
        target.paint(list);
    }
    EXPECT_EQ(target.painter().texts().size(), 1u);
    list.items = {label("8", 100, 50)};
    // The old label is not freed at once when it leaves the list, but it must be gone within these
    // 200 frames.
    for (int i = 0; i < 200; ++i)
        target.paint(list);
    EXPECT_EQ(target.painter().texts().size(), 1u) << "the label no longer drawn is freed";
}

TEST(TextCache, LongTextWrapsAtTheMaximumWidth) {
    QuietEngine q("assets");
    SoftwareTarget target(q.engine, 100, 100);
    // A cache of the test's own, so the runs it gives can be measured without painting a list.
    eng::TextCache cache(target.renderer(), q.engine);
    DrawText t = label("bir iki üç dört beş altı", 0, 0);
    const eng::TextRun one = cache.get(t);
    t.maxWidth = 150;
    const eng::TextRun wrapped = cache.get(t);
    ASSERT_TRUE(one.texture && wrapped.texture);
    // Shows that the text is really wider than the limit; otherwise the wrapped run would fit
    // without having wrapped.
    EXPECT_GT(one.w, 150);
    EXPECT_LE(wrapped.w, 150);
    EXPECT_GE(wrapped.h, 2 * one.h);
    EXPECT_EQ(cache.get(label("", 0, 0)).texture, nullptr);
}

TEST(TextCache, ARunFarBeyondAnyScreenIsLeftOutWithALogLine) {
    QuietEngine q("assets");
    SoftwareTarget target(q.engine, 100, 100);
    eng::TextCache cache(target.renderer(), q.engine);
    struct Case {
        const char* what;
        std::string text;
        float maxWidth;
    };
    for (const Case& c : {Case{"one long line", std::string(200000, 'x'), 0},
                          Case{"many short lines",
                               [] {
                                   // Each line is one letter wide, but 200 lines of 48 pixel text
                                   // are thousands of pixels tall, so the height must be limited
                                   // as well as the width.
                                   std::string t;
                                   for (int i = 0; i < 200; ++i)
                                       t += "x\n";
                                   return t;
                               }(),
                               1000},
                          Case{"wrapped into many lines", std::string(100000, 'x'), 300}}) {
        SCOPED_TRACE(c.what);
        // Counted anew for each case, so that exactly one line has to come from this call and the
        // last line is the one to read.
        const auto before = q.engine.log.lines().size();
        DrawText t = label(c.text, 0, 0);
        t.maxWidth = c.maxWidth;
        EXPECT_EQ(cache.get(t).texture, nullptr);
        ASSERT_EQ(q.engine.log.lines().size(), before + 1);
        EXPECT_NE(q.engine.log.lines().back().find("too large to draw"), std::string::npos);
    }
    // An ordinary label still renders afterwards, so a refused run leaves the cache usable.
    EXPECT_NE(cache.get(label("1234567890", 0, 0)).texture, nullptr);
}

TEST(TextCache, AnOutlineIsAtMostHalfTheLetterSize) {
    QuietEngine q("assets");
    SoftwareTarget target(q.engine, 100, 100);
    eng::TextCache cache(target.renderer(), q.engine);
    DrawText t = label("8", 0, 0);
    t.outline = {0, 0, 0, 1};
    const int plain = cache.get(t).h;
    // Taken as given, this would add 5000 pixels on every side; it must be cut to half of the 48
    // pixel letter size.
    t.outlineWidth = 5000;
    const eng::TextRun run = cache.get(t);
    ASSERT_NE(run.texture, nullptr);
    EXPECT_LE(run.h, plain + 48); // 24 pixels each side
}

TEST(DrawListPainter, LinesNarrowFromStartToEndAndJoinAtCorners) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 200, 200);
    auto list = listOf(200, 200, {0, 0, 0, 1});
    // The width falls from 20 to 2 over 160 pixels. At x = 25 it is about 19.4, so 8 pixels off
    // the axis is still painted; at x = 175 it is about 2.6, so 5 pixels off is not.
    DrawLine straight{{{20, 50}, {180, 50}}, 20, 2, {1, 0.5f, 0, 1}};
    DrawLine corner{{{20, 180}, {100, 100}, {180, 180}}, 16, 16, {1, 1, 1, 1}};
    list.items = {straight, corner};
    target.paint(list);
    target.keep("lines.png");
    const SDL_Color orange{255, 128, 0, 255};
    EXPECT_TRUE(near(target.pixel(25, 50 - 8), orange));
    EXPECT_TRUE(near(target.pixel(25, 50 + 8), orange));
    EXPECT_TRUE(near(target.pixel(175, 50), orange));
    EXPECT_TRUE(near(target.pixel(175, 50 - 5), kBlack));
    // The outside of the corner is filled, not notched.
    EXPECT_TRUE(near(target.pixel(100, 92), kWhite)) << target.pixel(100, 92);
    // The inner edges of the two arms meet about 11 pixels below the corner point, so 20 below it
    // must stay empty: the join fills the outside only.
    EXPECT_TRUE(near(target.pixel(100, 120), kBlack));
}

TEST(LineStrip, DegenerateLinesGiveNoTrianglesAndNoNaN) {
    // No points, one point and two equal points have no direction, and scaling a zero length to
    // one would divide by zero.
    EXPECT_TRUE(eng::lineStrip({{}, 2, 2, {}}).empty());
    EXPECT_TRUE(eng::lineStrip({{{5, 5}}, 2, 2, {}}).empty());
    EXPECT_TRUE(eng::lineStrip({{{5, 5}, {5, 5}}, 2, 2, {}}).empty());
    // Doubling back on itself: the clamped mitre keeps every point finite and near the line.
    const auto v = eng::lineStrip({{{0, 0}, {10, 0}, {10, 0}, {0, 0}}, 4, 4, {}});
    // The repeated middle point adds no segment: four points give two segments of 6 vertices and
    // two caps of 30, 72 in all.
    ASSERT_EQ(v.size(), 2 * 6u + 2 * 10 * 3u); // two segments and a half disc of ten triangles at each end
    for (const auto& p : v) {
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
        // Half of the width is 2, so the mitre may reach twice that from the line, with a little
        // room for float error.
        EXPECT_LE(std::fabs(p.position.y), 4.01f);
    }
}

// Pictures reaching the surface's right and bottom edges (full-window backgrounds), and quads with
// no picture, which are solid quads of their tint, upright or turned.
TEST(DrawListPainter, EdgeToEdgePicturesAndSolidQuadsDraw) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 200, 200);
    auto list = listOf(200, 200, {0, 0, 0, 1});
    list.items.push_back(DrawImage{"sprites/quadrants.svg", rectQuad(0, 0, 200, 200), {1, 1, 1, 1}, 200});
    list.items.push_back(DrawImage{"", rectQuad(0, 0, 100, 100), {0, 0, 0, 0.5f}, 100});
    // Its corners lie 40 pixels from (150, 150) along the axes. The sample at (115, 115) is inside
    // its bounding box but outside the diamond, so a quad drawn as an upright box would fail
    // there.
    eng::Quad diamond{{{150, 190}, {190, 150}, {150, 110}, {110, 150}}};
    list.items.push_back(DrawImage{"", diamond, {0, 0, 1, 1}, 80});
    target.paint(list);
    target.keep("edge to edge.png");
    // The last pixel of the surface: a picture that stops one short would leave the black clear
    // colour here.
    EXPECT_TRUE(near(target.pixel(199, 199), kWhite)) << target.pixel(199, 199);
    EXPECT_TRUE(near(target.pixel(199, 0), kGreen)) << target.pixel(199, 0);
    EXPECT_TRUE(near(target.pixel(50, 50), {128, 0, 0, 255})) << target.pixel(50, 50); // dimmed red
    EXPECT_TRUE(near(target.pixel(150, 150), kBlue)) << target.pixel(150, 150);
    EXPECT_TRUE(near(target.pixel(115, 115), kWhite)) << target.pixel(115, 115); // outside the diamond
}

// Two quads of one picture in one frame keep their own tints (the texture is shared).
TEST(DrawListPainter, QuadsSharingAPictureKeepTheirOwnTints) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 200, 100);
    auto list = listOf(200, 100, {0, 0, 0, 1});
    list.items.push_back(DrawImage{"sprites/quadrants.svg", rectQuad(0, 0, 100, 100), {1, 0, 0, 1}, 100});
    list.items.push_back(DrawImage{"sprites/quadrants.svg", rectQuad(100, 0, 100, 100), {1, 1, 1, 1}, 100});
    target.paint(list);
    // The white quarter is sampled because it takes on any tint; the red quarter would look the
    // same with or without this one.
    EXPECT_TRUE(near(target.pixel(75, 75), kRed)) << target.pixel(75, 75);     // white quarter, tinted red
    EXPECT_TRUE(near(target.pixel(175, 75), kWhite)) << target.pixel(175, 75); // the same quarter, plain
}
