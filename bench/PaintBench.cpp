// Painting and picture-loading costs, through SDL's software renderer with no window: a draw list
// painted whole, per item, and the menu's art rasterised, or read back from the disk cache.
#include "app/games.h"
#include "platform/Engine.h"
#include "platform/backend/sdl/DrawListPainter.h"
#include "platform/backend/sdl/RasterCache.h"
#include "platform/core/AssetStore.h"
#include "platform/render/DrawList.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// A 1280x720 software target and the game's engine over the shipped assets.
struct Target {
    // Each step needs the one before: the renderer draws into the surface, and the painter takes
    // the renderer.
    Target() {
        TTF_Init();
        engine.log.setEcho(false);
        engine.assets().setRoot(FN_SOURCE_DIR "/assets");
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        painter = std::make_unique<eng::DrawListPainter>(renderer, engine);
    }
    ~Target() {
        // Reset by hand because members are destroyed only after this body has run, when the
        // renderer would already be gone. The rest is released in the reverse order of its
        // creation.
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    eng::Engine engine;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<eng::DrawListPainter> painter;
};

// The corners run from (x, y + h) round to (x, y): a 110 by 190 picture at the origin gives (0,
// 190), (110, 190), (110, 0), (0, 0).
eng::DrawImage picture(const std::string& path, float x, float y, float w, float h) {
    eng::DrawImage d;
    d.texture = path;
    d.quad = {{{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}}};
    d.pixelHeight = h;
    return d;
}

// A sky and `n` balloons over it.
eng::DrawList balloons(int n) {
    // The sky reaches 132 pixels past both sides of the target. The remainders scatter the
    // balloons the same way in each run: balloon 13 is at x 1261 % 1180 = 81 and y 689 % 560 =
    // 129.
    eng::DrawList l;
    l.width = 1280, l.height = 720;
    l.items.emplace_back(picture("sprites/common/background_sky.svg", -132, 0, 1544, 720));
    for (int i = 0; i < n; ++i)
        l.items.emplace_back(
            picture("sprites/balloons/balloon_red.svg", float(i * 97 % 1180), float(i * 53 % 560), 110, 190));
    return l;
}

void BM_PaintWhole(benchmark::State& state) {
    Target t;
    const auto list = balloons(int(state.range(0)));
    t.painter->paint(list); // the pictures are rasterised once, outside the timing
    for (auto _ : state)
        t.painter->paint(list);
    // The sky counts as an item too, so a run with 10 balloons reports 11 a pass, and the run with
    // 0 still paints one.
    state.SetItemsProcessed(state.iterations() * std::int64_t(list.items.size()));
}
BENCHMARK(BM_PaintWhole)->Arg(0)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// The pictures of the menu's first frame at the heights it draws them.
std::vector<std::pair<std::string, int>> menuArt(eng::Engine& engine) {
    fn::registerGame(engine.registry);
    // Starts from empty stored values held in memory, so the player's own choices do not change
    // which pictures the menu draws.
    engine.prefs.openInMemory(nlohmann::json::object());
    engine.loadSceneNow("menu");
    engine.runFrame(1.0f / 60);
    // Items that are not images, or have no texture, are skipped. A picture drawn twice is listed
    // twice, so the timings follow what the frame draws.
    std::vector<std::pair<std::string, int>> out;
    for (const auto& item : engine.drawList().items)
        if (const auto* d = std::get_if<eng::DrawImage>(&item); d && !d->texture.empty())
            out.push_back({d->texture, eng::TextureCache::rasterHeight(d->pixelHeight)});
    return out;
}

void BM_RasteriseMenuArt(benchmark::State& state) {
    Target t;
    const auto art = menuArt(t.engine);
    // The files are read before the timing starts, so the loop measures rasterising and not the
    // disk.
    std::vector<std::string> files;
    for (const auto& [path, h] : art)
        files.push_back(*t.engine.assets().readText(path));
    for (auto _ : state)
        for (std::size_t i = 0; i < art.size(); ++i) {
            // The stream points into the string without copying it, so `files` must stay unchanged
            // while it is read.
            SDL_RWops* data = SDL_RWFromConstMem(files[i].data(), int(files[i].size()));
            // With a width of 0, SDL_image works the width out from the height and keeps the
            // proportions. The call leaves the stream open, hence the close below.
            SDL_FreeSurface(IMG_LoadSizedSVG_RW(data, 0, art[i].second));
            SDL_RWclose(data);
        }
    state.SetItemsProcessed(state.iterations() * std::int64_t(art.size()));
}
BENCHMARK(BM_RasteriseMenuArt)->Unit(benchmark::kMillisecond);

// Fills a cache folder untimed, then times only the lookups.
void BM_ReadMenuArtFromDiskCache(benchmark::State& state) {
    Target t;
    const auto art = menuArt(t.engine);
    // The process id keeps two runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("fn-paint-bench-" + std::to_string(getpid()));
    const eng::RasterCache disk(folder.string());
    std::vector<std::string> files;
    for (const auto& [path, h] : art) {
        files.push_back(*t.engine.assets().readText(path));
        SDL_RWops* data = SDL_RWFromConstMem(files.back().data(), int(files.back().size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(data, 0, h);
        SDL_RWclose(data);
        // Stored under the file's text and the height, the same pair that the timed loop looks up.
        disk.keep(files.back(), h, s, {});
        SDL_FreeSurface(s);
    }
    for (auto _ : state)
        for (std::size_t i = 0; i < art.size(); ++i)
            if (auto r = disk.find(files[i], art[i].second)) SDL_FreeSurface(r->surface);
    state.SetItemsProcessed(state.iterations() * std::int64_t(art.size()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadMenuArtFromDiskCache)->Unit(benchmark::kMillisecond);

} // namespace
