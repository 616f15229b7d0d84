// The picture cache on a machine where someone else has been at its folder: only its own plain
// files are read, whatever stands in an entry's place is made again, and what a killed writer left
// goes at the next start.
#include "platform/backend/sdl/RasterCache.h"
#include "platform/core/Log.h"
#include "tests/EngineTestKit.h"

#include <chrono>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Owns a 4x3 picture whose twelve pixels all differ, from 0xff102030 to 0xff10203b, and frees it
// at the end of the scope.
struct Surface {
    Surface() : s(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888)) {
        for (int i = 0; i < 12; ++i)
            static_cast<Uint32*>(s->pixels)[i] = 0xff102030u + Uint32(i);
    }
    ~Surface() { SDL_FreeSurface(s); }
    SDL_Surface* s;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The one entry file a cache folder holds.
fs::path onlyEntry(const fs::path& folder) {
    std::vector<fs::path> all;
    for (const auto& e : fs::directory_iterator(folder))
        all.push_back(e.path());
    // A wrong count fails the test but does not stop it, so an empty folder gives an empty path
    // instead of an access past the end.
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? fs::path() : all[0];
}

TEST(RasterCache, WhatStandsInAnEntrysPlaceIsNeverReadButMadeAgain) {
    const std::string svg = "<svg/>";
    Surface picture;
    // A whole, sealed entry for the same picture, lying outside the cache: a link must not bring it in.
    testkit::TempDir outside;
    // Kept for the same bytes and height that the loop asks for, so the link is the only reason to
    // refuse this entry.
    const eng::RasterCache elsewhere(outside.path().string());
    elsewhere.keep(svg, 3, picture.s, {0, 0, 4, 3});
    const fs::path sealed = onlyEntry(outside.path());
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    const fs::path fifo = outside.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    const char* kinds[] = {"a pipe", "a link to a whole entry", "a link to a pipe", "a folder"};
    for (const std::string kind : kinds) {
        SCOPED_TRACE(kind);
        testkit::TempDir dir;
        eng::Log log;
        log.setEcho(false);
        log.keepLines();
        const eng::RasterCache cache(dir.path().string(), &log);
        // A first keep shows which file name the cache uses and what a good entry holds. The entry
        // is then removed so that the planted thing can take exactly that name.
        cache.keep(svg, 3, picture.s, {0, 0, 4, 3});
        const fs::path entry = onlyEntry(dir.path());
        const std::string whole = slurp(entry);
        fs::remove(entry);
        if (kind == "a pipe") {
            ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0);
        }
        if (kind == "a link to a whole entry") fs::create_symlink(sealed, entry);
        if (kind == "a link to a pipe") fs::create_symlink(fifo, entry);
        // A folder with something in it does not go with a plain remove, so keep has to get the
        // whole tree out of its way.
        if (kind == "a folder") fs::create_directories(entry / "inside");

        EXPECT_FALSE(cache.find(svg, 3)) << "neither read nor waited on";
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("is not a plain file")) << (log.lines().empty() ? "" : log.lines()[0]);
        cache.keep(svg, 3, picture.s, {0, 0, 4, 3});
        // symlink_status does not follow links. With fs::status, a link left in place to a plain
        // file would pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
        EXPECT_EQ(slurp(entry), whole);
        auto back = cache.find(svg, 3);
        ASSERT_TRUE(back);
        // The surface that find returns belongs to the caller.
        SDL_FreeSurface(back->surface);
    }
    // The link itself has to be replaced, without removing the file behind it.
    EXPECT_TRUE(fs::exists(sealed)) << "what a link pointed at stays";
}

TEST(RasterCache, PartsLeftByAKilledWriterGoWhenTidiedAndAWriterAtWorkKeepsItsOwn) {
    testkit::TempDir dir;
    // Parts come with and without the dashed number at the end, and tidying has to know both
    // forms.
    const fs::path stale = dir.path() / "0123456789abcdef.raster.part4242-0";
    const fs::path stalePidOnly = dir.path() / "0123456789abcdef.raster.part4243";
    const fs::path fresh = dir.path() / "fedcba9876543210.raster.part4244-0";
    const fs::path entry = dir.path() / "fedcba9876543210.raster";
    for (const fs::path& p : {stale, stalePidOnly, fresh, entry})
        std::ofstream(p) << "x";
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    // The entry is as old as the stale parts and differs from them only by its name; the fresh
    // part differs only by its age. So each of the two rules is tried alone.
    for (const fs::path& p : {stale, stalePidOnly, entry})
        fs::last_write_time(p, old);

    const eng::RasterCache cache(dir.path().string());
    EXPECT_TRUE(fs::exists(stale)) << "a cache is made without looking at every entry";
    cache.tidy();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(stalePidOnly));
    EXPECT_TRUE(fs::exists(fresh)) << "a writer may be at work on it";
    EXPECT_TRUE(fs::exists(entry)) << "an entry is trimmed only past the size limit";
}

} // namespace
