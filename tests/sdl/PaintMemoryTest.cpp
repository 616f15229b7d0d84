// What the painter keeps of pictures and labels: no more than its budgets beyond what the frame
// draws, and never anything that changes what is drawn.
#include "platform/backend/sdl/TextureBytes.h"
#include "platform/backend/sdl/TextureCache.h"
#include "tests/sdl/SdlTestKit.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace sdltest;
using eng::DrawImage;
using eng::DrawText;

namespace {

// Every pixel of the target, to compare two paintings exactly.
std::vector<SDL_Color> pixels(const SoftwareTarget& target, int w, int h) {
    std::vector<SDL_Color> all;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            all.push_back(target.pixel(x, y));
    return all;
}

// The four-iterator form of std::equal compares lengths too, so paintings of different sizes are
// unequal instead of being read past an end. Unlike near, it allows no tolerance and counts alpha.
bool same(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](SDL_Color p, SDL_Color q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    });
}

DrawText label(const std::string& text, float size, float outline) {
    DrawText t;
    t.text = text;
    t.font = "fonts/Andika-Bold.ttf";
    t.pixelSize = size;
    t.face = {1, 0.8f, 0, 1};
    t.outline = {0, 0, 0.5f, 1};
    t.outlineWidth = outline;
    // The middle of the 300x150 targets both label tests paint on; with an align of one half the
    // text is centred there.
    t.anchor = {150, 75};
    t.align = {0.5f, 0.5f};
    return t;
}

} // namespace

TEST(TextureCache, AGrowingPictureStaysWithinTheBudgetAndAPictureStillShownStays) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 200, 100);
    const eng::TextureCache& cache = target.painter().textures();
    // Bytes of a raster as wide as it is high, for a picture asked for at height h. The side is
    // what rasterHeight makes of h, not h itself, because that is the size the cache holds.
    const auto square = [](float h) {
        const int r = eng::TextureCache::rasterHeight(h);
        return eng::textureBytes(r, r);
    };
    const std::string path = "sprites/quadrants.svg";
    // The steady picture on the left stays through a pop-in on the right that passes the budget
    // several times over on its way.
    for (float h = 10; h < 1600; h *= 1.25f) {
        // Each step is one frame, a quarter higher than the last: 10, 12.5, 15.6 and so on, 23
        // frames up to about 1355.
        auto list = listOf(200, 100, {0, 0, 0, 1});
        list.items.push_back(DrawImage{path, rectQuad(0, 0, 100, 100), {1, 1, 1, 1}, 100});
        list.items.push_back(DrawImage{path, rectQuad(100, 0, 100, 100), {1, 1, 1, 1}, h});
        target.paint(list);
        // When h comes to the same raster height as 100, both items share one raster. Its bytes
        // must then count once, or the limit below would be too loose.
        const bool one = eng::TextureCache::rasterHeight(h) == eng::TextureCache::rasterHeight(100);
        const std::size_t drawn = square(100) + (one ? 0 : square(h));
        // A frame whose own pictures pass the budget cannot stay under it, so the limit is the
        // larger of the two: above the budget, nothing may be kept beyond what this frame draws.
        EXPECT_LE(cache.bytes(), std::max(eng::TextureCache::kBudget, drawn)) << h;
    }
    EXPECT_GT(cache.size(), 1u) << "below the budget, what went unused a moment ago is kept";
    // The steady picture fills 0 to 100 both ways, so 25 and 75 are the middles of its quadrants.
    EXPECT_TRUE(near(target.pixel(25, 25), {255, 0, 0, 255})) << "the steady picture still draws";
    EXPECT_TRUE(near(target.pixel(75, 25), {0, 255, 0, 255}));
    EXPECT_TRUE(near(target.pixel(25, 75), {0, 0, 255, 255}));
}

TEST(TextCache, AGrowingLabelStaysWithinTheBudgetOnOneFont) {
    QuietEngine q("assets");
    SoftwareTarget target(q.engine, 300, 150);
    const eng::TextCache& texts = target.painter().texts();
    for (int size = 8; size <= 300; ++size) {
        auto list = listOf(300, 150, {1, 1, 1, 1});
        list.items.push_back(label("12", float(size), 0));
        target.paint(list);
        // The size goes from 8 to 300 by ones, so a font opened for each size would already show
        // as two in the second frame.
        ASSERT_EQ(texts.fonts(), 1u);
        EXPECT_LE(texts.bytes(), eng::TextCache::kBudget) << size; // each run is far smaller
    }
}

TEST(TextCache, ALabelDrawsTheSamePixelsWhateverSizesAndOutlinesTheFontsHadBefore) {
    QuietEngine q("assets");
    const DrawText wanted = label("Sayı 47", 40, 3);
    SoftwareTarget fresh(q.engine, 300, 150);
    auto list = listOf(300, 150, {1, 1, 1, 1});
    list.items = {wanted};
    fresh.paint(list);

    SoftwareTarget used(q.engine, 300, 150);
    // These labels leave other sizes and outline widths behind. The last has the wanted size of 40
    // but an outline of 5 instead of 3, so a font that was reset only when the size changes would
    // draw the wrong outline.
    for (const DrawText& before :
         {label("1", 90, 0), label("2", 25, 6), label("3", 40, 0), label("4", 40, 5)}) {
        list.items = {before};
        used.paint(list);
    }
    list.items = {wanted};
    used.paint(list);
    EXPECT_TRUE(same(pixels(fresh, 300, 150), pixels(used, 300, 150)));
    EXPECT_EQ(used.painter().texts().fonts(), 2u) << "one font for faces, one for outlines";
}
