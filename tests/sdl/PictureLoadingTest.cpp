// Pictures made before a frame is painted: those the frame shows are there when it is painted, the
// others come meanwhile; several made at a time are the very pictures one thread makes.
#include "platform/backend/sdl/TextureCache.h"
#include "tests/EngineTestKit.h"
#include "tests/sdl/SdlTestKit.h"

#include <filesystem>
#include <fstream>
#include <map>

using namespace sdltest;
using eng::DrawImage;

namespace {

namespace fs = std::filesystem;

constexpr eng::Color kOpaque{1, 1, 1, 1};
constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

int linesNaming(const eng::Log& log, const std::string& path) {
    int n = 0;
    for (const auto& l : log.lines())
        n += l.find(path) != std::string::npos;
    return n;
}

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

} // namespace

TEST(TextureCache, WhatAFrameShowsIsMadeBeforeItIsPaintedAndWhatItHidesDoesNotHoldItUp) {
    QuietEngine q("tests/fixtures/sdl");
    SoftwareTarget target(q.engine, 100, 100);
    eng::DrawListPainter& painter = target.painter();
    const eng::TextureCache& made = painter.textures();
    auto& cache = const_cast<eng::TextureCache&>(made);
    const std::string quadrants = "sprites/quadrants.svg";
    auto list = listOf(100, 100, {0, 0, 0, 1});
    list.items.push_back(DrawImage{quadrants, rectQuad(0, 0, 100, 100), kOpaque, 100});
    list.items.push_back(list.items.back());                                              // one picture twice
    list.items.push_back(DrawImage{quadrants, rectQuad(130, 0, 50, 50), kOpaque, 50});    // off the window
    list.items.push_back(DrawImage{quadrants, rectQuad(0, 0, 30, 30), {1, 1, 1, 0}, 30}); // see-through
    list.items.push_back(DrawImage{"sprites/garbage.svg", rectQuad(10, 10, 20, 20), kOpaque, 20});
    list.items.push_back(DrawImage{"sprites/none.svg", rectQuad(10, 10, 20, 20), kOpaque, 20});

    painter.prepare(list);
    EXPECT_TRUE(cache.keep(quadrants, 100)) << "shown: made before the frame";
    EXPECT_FALSE(cache.keep(quadrants, 50)) << "off the window: made meanwhile";
    EXPECT_FALSE(cache.keep(quadrants, 30)) << "see-through: made meanwhile";
    for (int i = 0; i < 3; ++i)
        target.paint(list);
    EXPECT_TRUE(near(target.pixel(25, 25), kRed)) << target.pixel(25, 25);
    EXPECT_TRUE(near(target.pixel(75, 25), kGreen)) << target.pixel(75, 25);
    EXPECT_EQ(linesNaming(q.engine.log, "sprites/garbage.svg (not an SVG picture)"), 1);
    EXPECT_EQ(linesNaming(q.engine.log, "cannot draw the picture sprites/none.svg"), 1);

    // The hidden picture moves into the window: it is there in the frame that shows it.
    std::get<DrawImage>(list.items[2]).quad = rectQuad(50, 50, 50, 50);
    painter.prepare(list);
    EXPECT_TRUE(cache.keep(quadrants, 50));
    target.paint(list);
    EXPECT_TRUE(near(target.pixel(60, 60), kRed)) << target.pixel(60, 60);
    EXPECT_TRUE(near(target.pixel(90, 60), kGreen)) << target.pixel(90, 60);
}

TEST(TextureCache, PicturesMadeSeveralAtATimeAreThoseOfOneThreadAndDamagedOnesAreMadeAgain) {
    QuietEngine q("assets");
    SoftwareTarget target(q.engine, 64, 64);
    auto list = listOf(64, 64, {0, 0, 0, 1});
    for (const char* folder : {"sprites/menu", "sprites/runner"})
        for (const auto& e : fs::directory_iterator(sourcePath("assets/") + folder))
            for (float height : {60.0f, 300.0f})
                list.items.push_back(DrawImage{std::string(folder) + "/" + e.path().filename().string(),
                                               rectQuad(0, 0, 64, 64), kOpaque, height});
    ASSERT_GT(list.items.size(), 40u);
    auto rasterise = [&](const fs::path& folder, unsigned threads) {
        const eng::RasterCache disk(folder.string());
        {
            eng::PictureMaker maker(q.engine.assets(), &disk, threads);
            eng::TextureCache cache(target.renderer(), q.engine, &disk, &maker);
            cache.prepare(list); // every picture shows
            for (const auto& item : list.items) {
                const auto& d = std::get<DrawImage>(item);
                EXPECT_TRUE(cache.keep(d.texture, d.pixelHeight)) << d.texture;
                EXPECT_NE(cache.get(d.texture, d.pixelHeight), nullptr) << d.texture;
            }
        } // its rasters are on disk once it is gone
        return filesOf(folder);
    };
    testkit::TempDir one, several;
    const auto byOne = rasterise(one.path(), 0);
    EXPECT_EQ(byOne.size(), list.items.size()) << "each picture at each height kept";
    EXPECT_TRUE(rasterise(several.path(), 8) == byOne) << "the same pixels and opaque rectangles";

    // A pixel of each kept raster changed: each is read as none, made again and kept as it was.
    for (const auto& [name, bytes] : byOne) {
        std::fstream f(several.path() / name, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(bytes.size() - 1));
        f.put(char(bytes.back() ^ 0x5a));
    }
    EXPECT_TRUE(rasterise(several.path(), 8) == byOne);
    EXPECT_TRUE(q.engine.log.lines().empty()) << q.engine.log.lines().front();
}
