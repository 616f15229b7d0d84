// What the painter leaves out, and what it draws without blending, must never show: layers of
// pictures tiled edge to edge at fractional places, as a scrolling scene draws them, paint every
// pixel, hide the fill under them, and show through the see-through parts of the layer above.
#include "platform/backend/sdl/ChangedAreas.h"
#include "tests/EngineTestKit.h"
#include "tests/sdl/SdlTestKit.h"

#include <functional>
#include <vector>

using namespace sdltest;
using eng::DrawFill;
using eng::DrawImage;
using eng::DrawItem;
using eng::DrawList;

namespace {

constexpr SDL_Color kSky{48, 96, 255, 255}, kHill{32, 160, 64, 255}, kMagenta{255, 0, 255, 255},
    kFill{255, 0, 0, 255};

DrawImage picture(const std::string& path, float x, float y, float w, float h) {
    return DrawImage{path, rectQuad(x, y, w, h), {1, 1, 1, 1}, h};
}

class HiddenPixels : public ::testing::Test {
  protected:
    HiddenPixels() {
        // An opaque sky, and a hill whose top rows are empty and whose bump lets the sky show beside it.
        assets.write("sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="110" height="60">)"
                                R"(<rect width="110" height="60" fill="#3060ff"/></svg>)");
        assets.write("hill.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="150" height="120">)"
                                 R"(<rect y="60" width="150" height="60" fill="#20a040"/>)"
                                 R"(<circle cx="75" cy="60" r="30" fill="#20a040"/></svg>)");
        q.engine.assets().setRoot(assets.path().string());
    }
    // A fill, then two layers of copies laid edge to edge (overlapping a little), shifted by `scroll`,
    // and over them an opaque picture whose edges fall between pixels.
    static DrawList layers(float scroll) {
        auto l = listOf(320, 200, {0, 1, 0, 1});
        l.items.push_back(DrawFill{0, 0, 320, 200, {1, 0, 0, 1}});
        for (int k = -1; k < 4; ++k)
            l.items.emplace_back(picture("sky.svg", scroll + float(k) * 108, -10, 110, 220));
        for (int k = -1; k < 3; ++k)
            l.items.emplace_back(picture("hill.svg", scroll * 1.5f + float(k) * 149, 80, 150, 120));
        l.items.emplace_back(picture("sky.svg", 60.4f + scroll * 0.5f, 30.6f, 150.9f, 120.7f));
        return l;
    }
    // Paints over a target filled with magenta, which must show nowhere after.
    static void fillMagenta(SoftwareTarget& t) {
        SDL_SetRenderDrawColor(t.renderer(), kMagenta.r, kMagenta.g, kMagenta.b, 255);
        SDL_RenderClear(t.renderer());
    }
    static int count(const SoftwareTarget& t, SDL_Color c) {
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                n += near(t.pixel(x, y), c, 8);
        return n;
    }
    static int differing(const SoftwareTarget& a, const SoftwareTarget& b) {
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const SDL_Color p = a.pixel(x, y), r = b.pixel(x, y);
                n += p.r != r.r || p.g != r.g || p.b != r.b;
            }
        return n;
    }
    // Paints the layers at each scroll over magenta: every pixel painted, the fill under them never
    // showing, sky at the top and hill at the bottom, `check` run on the frame, and painting only
    // where a frame changed gives the pixels of painting it all.
    void paintsWhole(const std::function<DrawList(float)>& layers, const std::vector<float>& scrolls,
                     const std::string& name, const std::function<void(const SoftwareTarget&)>& check) {
        SoftwareTarget kept(q.engine, 320, 200);
        kept.paint(layers(scrolls[0]));
        for (std::size_t i = 0; i < scrolls.size(); ++i) {
            SCOPED_TRACE(scrolls[i]);
            SoftwareTarget whole(q.engine, 320, 200);
            fillMagenta(whole);
            const DrawList list = layers(scrolls[i]);
            whole.paint(list);
            whole.keep(name + "-" + std::to_string(i) + ".png");
            EXPECT_EQ(count(whole, kMagenta), 0) << "a pixel left unpainted";
            EXPECT_EQ(count(whole, kFill), 0) << "the fill shows between copies";
            EXPECT_TRUE(near(whole.pixel(160, 5), kSky));
            EXPECT_TRUE(near(whole.pixel(160, 195), kHill));
            check(whole);
            if (i > 0) {
                auto& painter = kept.painter();
                const auto areas = eng::changedAreas(layers(scrolls[i - 1]), list, [&](const DrawItem& d) {
                    return painter.bounds(d, 320, 200);
                });
                painter.paintAreas(list, areas);
                SDL_RenderPresent(kept.renderer());
                EXPECT_EQ(differing(kept, whole), 0) << "painting the changes differs from painting it all";
            }
        }
    }
    testkit::TempDir assets;
    QuietEngine q{"tests/fixtures"};
};

} // namespace

TEST_F(HiddenPixels, TiledLayersPaintEveryPixelAndShowOnlyWhatIsOnTop) {
    paintsWhole(layers, {0, 0.3f, 0.5f, 0.7f, -0.6f, 13.25f, -40.8f}, "layers",
                [](const SoftwareTarget& whole) {
                    // Beside the bumps of the hills, the sky: only the bumps' smoothed rims are neither.
                    int neither = 0;
                    for (int x = 0; x < 320; ++x)
                        neither += !near(whole.pixel(x, 125), kSky) && !near(whole.pixel(x, 125), kHill);
                    EXPECT_LE(neither, 16);
                    EXPECT_GT(count(whole, kSky), 320 * 60);
                });
}

TEST_F(HiddenPixels, APictureIsBoundedByItsPixelsThatShow) {
    SoftwareTarget target(q.engine, 320, 200);
    auto& painter = target.painter();
    EXPECT_NEAR(painter.bounds(picture("hill.svg", 10, 80, 150, 120), 320, 200).y, 80, 0.01f)
        << "a picture not made yet is bounded by its quad";
    auto shown = listOf(320, 200, {0, 0, 0, 1});
    shown.items.emplace_back(picture("hill.svg", 10, 80, 150, 120));
    target.paint(shown);
    const SDL_FRect hill = painter.bounds(picture("hill.svg", 10, 80, 150, 120), 320, 200);
    EXPECT_NEAR(hill.y, 110, 2) << "the empty top rows are left out";
    EXPECT_NEAR(hill.y + hill.h, 200, 1);
    EXPECT_NEAR(hill.x, 10, 1);
    const SDL_FRect flipped =
        painter.bounds(DrawImage{"hill.svg", rectQuad(10, 80, 150, 120, true), {1, 1, 1, 1}, 120}, 320, 200);
    EXPECT_NEAR(flipped.y, hill.y, 0.01f);
    const DrawImage upsideDown{"hill.svg", {{{10, 80}, {160, 80}, {160, 200}, {10, 200}}}, {1, 1, 1, 1}, 120};
    const SDL_FRect turned = painter.bounds(upsideDown, 320, 200);
    EXPECT_NEAR(turned.y, 80, 1) << "upside down, the empty rows are at the bottom";
    EXPECT_NEAR(turned.y + turned.h, 170, 2);
    const SDL_FRect outside = painter.bounds(picture("hill.svg", 400, 80, 150, 120), 320, 200);
    EXPECT_FLOAT_EQ(outside.x, 400) << "a picture outside the window is not looked at";
    EXPECT_EQ(painter.textures().size(), 1u);
}

// Layers drawn at whole pixels, copies one width apart at fractional places: no seam, and nothing
// hidden shows. A picture so drawn moves by whole pixels, its texels copied as they are.
TEST_F(HiddenPixels, LayersAtWholePixelsMeetWithoutSeamsAndMoveByWholePixels) {
    assets.write("tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200">)"
                             R"(<rect width="100" height="200" fill="#3060ff"/></svg>)");
    auto snapped = [](const std::string& path, float x, float y, float w, float h) {
        DrawImage d = picture(path, x, y, w, h);
        d.pixelSnap = true;
        return d;
    };
    auto layers = [&](float scroll) {
        auto l = listOf(320, 200, {0, 1, 0, 1});
        l.items.push_back(DrawFill{0, 0, 320, 200, {1, 0, 0, 1}});
        for (int k = -1; k < 4; ++k)
            l.items.emplace_back(snapped("tall.svg", scroll + float(k) * 100.3f, -0.2f, 100.3f, 200.6f));
        for (int k = -1; k < 3; ++k)
            l.items.emplace_back(
                snapped("hill.svg", scroll * 1.5f + float(k) * 150.4f, 80.3f, 150.4f, 120.3f));
        return l;
    };
    paintsWhole(layers, {0, 0.3f, 0.5f, 13.25f, -40.8f}, "whole-pixel-layers",
                [](const SoftwareTarget& whole) {
                    int seam = 0; // the copies' edges are part covered: no trace of the fill under them
                    for (int y = 0; y < 80; ++y)
                        for (int x = 0; x < 320; ++x)
                            seam += !near(whole.pixel(x, y), kSky, 1);
                    EXPECT_EQ(seam, 0);
                });
    // One hill at 10.1, 10.4 and 11.1 pixels from the left: the first two alike, the third the
    // first moved by one pixel.
    std::vector<std::unique_ptr<SoftwareTarget>> at;
    for (float x : {10.1f, 10.4f, 11.1f}) {
        auto l = listOf(320, 200, {0, 0, 0, 1});
        l.items.emplace_back(snapped("hill.svg", x, 40.2f, 150, 120));
        at.push_back(std::make_unique<SoftwareTarget>(q.engine, 320, 200));
        at.back()->paint(l);
    }
    EXPECT_EQ(differing(*at[0], *at[1]), 0);
    int moved = 0, rim = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 319; ++x) {
            const SDL_Color a = at[0]->pixel(x, y), b = at[2]->pixel(x + 1, y);
            moved += a.r != b.r || a.g != b.g || a.b != b.b;
            rim += a.g != 0 && a.g != kHill.g;
        }
    EXPECT_EQ(moved, 0);
    EXPECT_GT(rim, 0) << "the bump's smoothed rim is kept as it was made";
}

// A large picture is opaque under its outline, band by band: what it hides there is left out, and the
// frame shows what it would if nothing were hidden.
TEST_F(HiddenPixels, ALargePictureHidesWhatLiesUnderItsOutline) {
    assets.write("range.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">)"
                              R"(<rect y="200" width="400" height="100" fill="#20a040"/>)"
                              R"(<circle cx="100" cy="200" r="90" fill="#20a040"/>)"
                              R"(<circle cx="300" cy="200" r="60" fill="#20a040"/></svg>)");
    auto frame = [&](float alpha) {
        auto l = listOf(320, 200, {0, 1, 0, 1});
        l.items.push_back(DrawFill{0, 0, 320, 200, {1, 0, 0, 1}});
        for (int k = -1; k < 4; ++k)
            l.items.emplace_back(picture("sky.svg", float(k) * 108, -10, 110, 220));
        DrawImage range = picture("range.svg", -40.3f, 0.4f, 400, 300);
        range.pixelSnap = true;
        range.tint.a = alpha;
        l.items.emplace_back(range);
        return l;
    };
    SoftwareTarget hiding(q.engine, 320, 200), plain(q.engine, 320, 200);
    fillMagenta(hiding);
    hiding.paint(frame(1));
    hiding.keep("large-outline.png");
    plain.paint(frame(0.99f)); // not opaque: hides nothing
    EXPECT_EQ(count(hiding, kMagenta), 0);
    EXPECT_EQ(count(hiding, kFill), 0);
    EXPECT_TRUE(near(hiding.pixel(260, 40), kSky));
    EXPECT_TRUE(near(hiding.pixel(60, 150), kHill));
    int off = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            off += !near(hiding.pixel(x, y), plain.pixel(x, y), 4);
    EXPECT_EQ(off, 0);
    const auto bands = eng::TextureCache::opaqueBands(
        hiding.painter().textures().find(std::get<DrawImage>(frame(1).items.back())));
    EXPECT_GE(bands.size(), 2u) << "the bands above the bottom rows";
}
