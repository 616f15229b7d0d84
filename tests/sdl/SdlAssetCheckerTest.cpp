// The picture check at scene load, given the window's raster cache: a picture it rasterised once is
// not rasterised again in a later start, and a broken one is refused however the cache stands.
#include "platform/backend/sdl/SdlAssetChecker.h"
#include "platform/backend/sdl/TextureCache.h"
#include "tests/EngineTestKit.h"
#include "tests/sdl/SdlTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> entries(const testkit::TempDir& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        out.push_back(e.path());
    return out;
}

} // namespace

TEST(SdlAssetChecker, APictureCheckedOnceIsKnownLaterAndABrokenOneIsStillRefused) {
    testkit::TempDir dir;
    const eng::RasterCache disk(dir.path().string());
    const std::string good = bytesOf(sdltest::sourcePath("assets/sprites/balloons/balloon_red.svg"));
    const std::string broken = R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)"; // of no size
    auto fault = [&](const std::string& bytes) {
        return eng::makeSdlAssetChecker(disk)->fault(eng::AssetKind::Picture, "p.svg", bytes);
    };

    EXPECT_EQ(fault(good), "");
    const auto kept = entries(dir);
    ASSERT_EQ(kept.size(), 1u) << "its raster kept";
    EXPECT_NE(fault(broken), "");
    EXPECT_EQ(entries(dir).size(), 1u) << "nothing kept of a broken picture";

    // Only what the cache holds is taken as drawn: a planted raster stands for the bytes it was kept for.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    disk.keep(broken, 64, s, {});
    SDL_FreeSurface(s);
    EXPECT_EQ(fault(broken), "") << "read from the cache, not drawn";

    // A damaged entry reads as none: the picture is drawn and kept again.
    const auto size = std::filesystem::file_size(kept[0]);
    std::filesystem::resize_file(kept[0], size / 2);
    EXPECT_EQ(fault(good), "");
    EXPECT_EQ(std::filesystem::file_size(kept[0]), size);

    EXPECT_NE(eng::makeSdlAssetChecker()->fault(eng::AssetKind::Picture, "p.svg", broken), "")
        << "without a cache every picture is drawn";
    // The check's rasters share the cache with shown pictures, at a height none of those has.
    for (int shown = 1; shown <= 4096; ++shown)
        ASSERT_NE(eng::TextureCache::rasterHeight(float(shown)), 64) << shown;
}
