#include "platform/backend/sdl/PictureMaker.h"

#include "platform/backend/sdl/SdlColor.h"
#include "platform/backend/sdl/SurfaceLimits.h"
#include "platform/backend/sdl/TextureCache.h"
#include "platform/core/AssetStore.h"
#include "platform/core/PictureSize.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace eng {

namespace {

bool isSvg(const std::string& path) {
    return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

// Why a picture's bytes are not handed to the image reader, or "": the SVG reader leaks what it read
// from a file that is no SVG at all, and a PNG is decoded whole, so one far larger than a screen is not.
std::string readable(const std::string& path, const std::string& bytes) {
    if (isSvg(path)) return bytes.find("<svg") == std::string::npos ? "not an SVG picture" : "";
    const auto size = pictureSize(bytes);
    if (size && (size->x > kMaxSurfaceSide || size->y > kMaxSurfaceSide))
        return "larger than " + std::to_string(kMaxSurfaceSide) + " pixels a side";
    return "";
}

// The largest rectangle of opaque pixels found by peeling off the edge row or column with the most
// pixels that let something show through, until none is left (empty when there is none).
SDL_Rect opaqueRect(SDL_Surface* surface) {
    const Uint32 alpha = surface->format->Amask;
    if (!alpha) return {0, 0, surface->w, surface->h};
    // Rasters are four bytes a pixel already; others are read as such.
    SDL_Surface* argb = surface->format->BytesPerPixel == 4
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    const Uint32 opaque = argb->format->Amask;
    const int w = argb->w, h = argb->h;
    auto seeThrough = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        return (row[x] & opaque) != opaque;
    };
    std::vector<int> rows(std::size_t(h), 0), cols(std::size_t(w), 0);
    long left = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (seeThrough(x, y)) ++rows[std::size_t(y)], ++cols[std::size_t(x)], ++left;
    int x0 = 0, y0 = 0, x1 = w, y1 = h; // the rectangle [x0, x1) x [y0, y1)
    while (left > 0 && x0 < x1 && y0 < y1) {
        const int counts[4] = {cols[std::size_t(x0)], cols[std::size_t(x1 - 1)], rows[std::size_t(y0)],
                               rows[std::size_t(y1 - 1)]};
        const int edge = int(std::max_element(counts, counts + 4) - counts);
        left -= counts[edge];
        if (edge < 2) { // a column goes: its pixels leave their rows
            const int x = edge == 0 ? x0++ : --x1;
            for (int y = y0; y < y1; ++y)
                if (seeThrough(x, y)) --rows[std::size_t(y)];
        } else {
            const int y = edge == 2 ? y0++ : --y1;
            for (int x = x0; x < x1; ++x)
                if (seeThrough(x, y)) --cols[std::size_t(x)];
        }
    }
    if (argb != surface) SDL_FreeSurface(argb);
    return x0 < x1 && y0 < y1 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{};
}

// For a large picture, beside its largest opaque rectangle, the widest run of columns opaque through
// each of a few bands of its rows: a layer of hills is opaque under its outline, which no one
// rectangle holds. Runs under a quarter of the width, and those the largest rectangle holds, are
// left out.
std::vector<SDL_Rect> opaqueBands(SDL_Surface* surface, const SDL_Rect& largest) {
    constexpr int kBands = 12, kLargeSide = 256;
    std::vector<SDL_Rect> bands;
    const Uint32 opaque = surface->format->Amask;
    const int w = surface->w, h = surface->h;
    if (!opaque || surface->format->BytesPerPixel != 4 || w < kLargeSide || h < kLargeSide) return bands;
    std::vector<char> through(static_cast<std::size_t>(w));
    for (int b = 0; b < kBands; ++b) {
        const int y0 = h * b / kBands, y1 = h * (b + 1) / kBands;
        std::fill(through.begin(), through.end(), 1);
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              y * surface->pitch);
            for (int x = 0; x < w; ++x)
                through[std::size_t(x)] &= (row[x] & opaque) == opaque;
        }
        int best = 0, bestFrom = 0;
        for (int x = 0, from = 0; x <= w; ++x)
            if (x == w || !through[std::size_t(x)]) {
                if (x - from > best) best = x - from, bestFrom = from;
                from = x + 1;
            }
        const SDL_Rect run{bestFrom, y0, best, y1 - y0};
        SDL_Rect inLargest{};
        if (best >= w / 4 &&
            !(SDL_IntersectRect(&run, &largest, &inLargest) && SDL_RectEquals(&run, &inLargest)))
            bands.push_back(run);
    }
    return bands;
}

// Art that runs to a picture's edge ends in a part-covered row or column when the raster's size is
// rounded up. Drawn at whole pixels, copies side by side would show what lies beneath through it, a
// seam: where the pixel inside is opaque, the edge pixel takes its colour (its own, part covered,
// is rounded off).
void wholeEdges(SDL_Surface* surface) {
    const Uint32 opaque = surface->format->Amask;
    const int w = surface->w, h = surface->h;
    if (!opaque || surface->format->BytesPerPixel != 4 || w < 2 || h < 2) return;
    auto at = [&](int x, int y) -> Uint32& {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
    };
    auto mend = [&](Uint32& edge, Uint32 inside) {
        if ((inside & opaque) == opaque && (edge & opaque) != 0) edge = inside;
    };
    for (int y = 0; y < h; ++y)
        mend(at(0, y), at(1, y)), mend(at(w - 1, y), at(w - 2, y));
    for (int x = 0; x < w; ++x)
        mend(at(x, 0), at(x, 1)), mend(at(x, h - 1), at(x, h - 2));
}

// Whether `holds` is true of some index of [first, end).
template <class Holds> bool any(int first, int end, Holds holds) {
    for (int i = first; i < end; ++i)
        if (holds(i)) return true;
    return false;
}

// [first, end) narrowed from both ends to where `holds` is true of an index.
template <class Holds> std::pair<int, int> narrowed(int first, int end, Holds holds) {
    while (first < end && !holds(first))
        ++first;
    while (end > first && !holds(end - 1))
        --end;
    return {first, end};
}

// The smallest rectangle holding every pixel with some alpha.
SDL_Rect visibleRect(SDL_Surface* surface) {
    if (!surface->format->Amask || surface->format->BytesPerPixel != 4) return {0, 0, surface->w, surface->h};
    const Uint32 amask = surface->format->Amask;
    auto shows = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        return (row[x] & amask) != 0;
    };
    const auto [y0, y1] = narrowed(
        0, surface->h, [&](int y) { return any(0, surface->w, [&](int x) { return shows(x, y); }); });
    if (y0 == y1) return {};
    const auto [x0, x1] = narrowed(0, surface->w, [&, y0 = y0, y1 = y1](int x) {
        return any(y0, y1, [&](int y) { return shows(x, y); });
    });
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

PictureMaker::PictureMaker(const AssetStore& assets, const RasterCache* disk, unsigned threads)
    : assets_(assets), disk_(disk), workers_(threads) {}

PictureMaker::Key PictureMaker::keyOf(const std::string& path, float pixelHeight, bool pixelSnap) {
    const bool svg = isSvg(path);
    return {path, svg ? TextureCache::rasterHeight(pixelHeight, pixelSnap) : 0, svg && pixelSnap};
}

bool PictureMaker::shows(const DrawImage& d, const DrawList& list) {
    const Vec2* p = d.quad.p;
    const auto [x0, x1] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [y0, y1] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    return toByte(d.tint.a) > 0 && x1 > 0 && x0 < float(list.width) && y1 > 0 && y0 < float(list.height);
}

std::set<PictureMaker::Key> PictureMaker::start(const DrawList& list,
                                                const std::function<bool(const Key&)>& made, bool shownOnly,
                                                std::size_t under) {
    std::set<Key> shown;
    for (std::size_t i = under; i < list.items.size(); ++i) {
        const auto* d = std::get_if<DrawImage>(&list.items[i]);
        if (!d || !isSvg(d->texture)) continue;
        const Key key = keyOf(d->texture, d->pixelHeight, d->pixelSnap);
        if (made(key)) continue;
        const bool now = shows(*d, list);
        if (!now && shownOnly) continue;
        if (!making(key)) making_.emplace(key, workers_.run([this, key] { return make(key); }, now));
        if (now) shown.insert(key);
    }
    return shown;
}

std::vector<PictureMaker::Key> PictureMaker::ready() const {
    std::vector<Key> keys;
    for (const auto& [key, raster] : making_)
        if (raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready) keys.push_back(key);
    return keys;
}

PictureMaker::Raster PictureMaker::take(const Key& key) {
    auto it = making_.find(key);
    if (it == making_.end()) return make(key);
    Raster r = it->second.get();
    making_.erase(it);
    return r;
}

PictureMaker::Raster PictureMaker::make(const Key& key) {
    const std::string& path = key.path;
    const int height = key.height;
    const auto bytes = assets_.readText(path);
    Raster r;
    r.why = bytes ? readable(path, *bytes) : "cannot read the file";
    if (!r.why.empty()) return r;
    const bool whole = key.wholePixels;
    if (auto kept = disk_ && height ? disk_->find(*bytes, height, whole) : std::nullopt) {
        r.surface = Pixels(kept->surface, SDL_FreeSurface);
        r.opaque = kept->opaque, r.visible = visibleRect(kept->surface);
        r.opaqueBands = opaqueBands(kept->surface, r.opaque);
        return r;
    }
    SDL_RWops* data = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    r.surface = Pixels(height ? IMG_LoadSizedSVG_RW(data, 0, height) : IMG_Load_RW(data, 0), SDL_FreeSurface);
    SDL_RWclose(data);
    if (!r.surface) {
        r.why = IMG_GetError(); // this thread's
        return r;
    }
    if (whole) wholeEdges(r.surface.get());
    r.opaque = opaqueRect(r.surface.get()), r.visible = visibleRect(r.surface.get());
    r.opaqueBands = opaqueBands(r.surface.get(), r.opaque);
    // Written after the rasters that are waited for: the texture needs no file.
    if (disk_ && height)
        workers_.run([disk = disk_, bytes = *bytes, height, whole,
                      raster = r] { disk->keep(bytes, height, raster.surface.get(), raster.opaque, whole); },
                     false);
    return r;
}

} // namespace eng
