#include "platform/backend/sdl/TextureCache.h"

#include "platform/Engine.h"
#include "platform/backend/sdl/SurfaceLimits.h"
#include "platform/core/AssetStore.h"
#include "platform/core/PictureSize.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace eng {

namespace {

constexpr std::uint64_t kKeepFrames = 600; // pictures are dear to rasterise: keep them ten seconds
constexpr float kStep = 1.25f;
constexpr int kMinHeight = 8, kMaxHeight = 4096;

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

} // namespace

TextureCache::Pixels TextureCache::owned(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

SDL_Rect TextureCache::opaqueTexels(SDL_Texture* texture) {
    const auto* r = static_cast<const SDL_Rect*>(SDL_GetTextureUserData(texture));
    return r ? *r : SDL_Rect{};
}

TextureCache::TextureCache(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk, unsigned threads)
    : renderer_(renderer), engine_(engine), disk_(disk),
      textures_(kKeepFrames,
                [](SDL_Texture*& t) {
                    if (!t) return;
                    delete static_cast<SDL_Rect*>(SDL_GetTextureUserData(t));
                    SDL_DestroyTexture(t);
                }),
      workers_(threads) {}

int TextureCache::rasterHeight(float pixelHeight) {
    if (!(pixelHeight > kMinHeight)) return kMinHeight;
    const int steps = int(std::ceil(std::log(pixelHeight / kMinHeight) / std::log(kStep) - 1e-4f));
    return std::min(int(std::ceil(kMinHeight * std::pow(kStep, float(steps)) - 1e-3f)), kMaxHeight);
}

TextureCache::Key TextureCache::keyOf(const std::string& path, float pixelHeight) {
    return {path, isSvg(path) ? rasterHeight(pixelHeight) : 0};
}

SDL_Texture* TextureCache::get(const std::string& path, float pixelHeight) {
    return get(keyOf(path, pixelHeight));
}

SDL_Texture* TextureCache::get(const Key& key) {
    return textures_.get(key, [&] { return take(key); });
}

bool TextureCache::keep(const std::string& path, float pixelHeight) {
    return textures_.keep(keyOf(path, pixelHeight));
}

void TextureCache::prepare(const DrawList& list, const std::function<bool(const DrawImage&)>& shows) {
    // What was made meanwhile becomes a texture, so that no frame waits for it later.
    for (auto it = making_.begin(); it != making_.end();) {
        const Key key = it->first;
        const bool ready = it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        ++it;
        if (ready) get(key);
    }
    std::set<Key> shown;
    for (const DrawItem& item : list.items) {
        const auto* d = std::get_if<DrawImage>(&item);
        if (!d || !isSvg(d->texture)) continue;
        const Key key = keyOf(d->texture, d->pixelHeight);
        if (textures_.keep(key)) continue;
        const bool now = shows(*d);
        if (!making_.count(key)) making_.emplace(key, workers_.run([this, key] { return make(key); }, now));
        if (now) shown.insert(key);
    }
    // Each becomes a texture as soon as it is made, while the others are still being made.
    while (!shown.empty()) {
        const auto made = std::find_if(shown.begin(), shown.end(), [&](const Key& key) {
            return making_.at(key).wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (made == shown.end()) {
            making_.at(*shown.begin()).wait_for(std::chrono::microseconds(200));
            continue;
        }
        get(*made);
        shown.erase(made);
    }
}

TextureCache::Raster TextureCache::make(const Key& key) {
    const std::string& path = key.first;
    const int height = key.second;
    const auto bytes = engine_.assets().readText(path);
    Raster r;
    r.why = bytes ? readable(path, *bytes) : "cannot read the file";
    if (!r.why.empty()) return r;
    if (auto kept = disk_ && height ? disk_->find(*bytes, height) : std::nullopt)
        return {owned(kept->surface), kept->opaque, ""};
    SDL_RWops* data = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    r.surface = owned(height ? IMG_LoadSizedSVG_RW(data, 0, height) : IMG_Load_RW(data, 0));
    SDL_RWclose(data);
    if (!r.surface) {
        r.why = IMG_GetError(); // this thread's
        return r;
    }
    r.opaque = opaqueRect(r.surface.get());
    // Written after the rasters that are waited for: the texture needs no file.
    if (disk_ && height)
        workers_.run([disk = disk_, bytes = *bytes, height,
                      raster = r] { disk->keep(bytes, height, raster.surface.get(), raster.opaque); },
                     false);
    return r;
}

SDL_Texture* TextureCache::take(const Key& key) {
    auto it = making_.find(key);
    if (it == making_.end()) return upload(key, make(key));
    Raster r = it->second.get();
    making_.erase(it);
    return upload(key, std::move(r));
}

SDL_Texture* TextureCache::upload(const Key& key, Raster r) {
    SDL_Texture* texture = r.surface ? SDL_CreateTextureFromSurface(renderer_, r.surface.get()) : nullptr;
    if (texture) SDL_SetTextureUserData(texture, new SDL_Rect(r.opaque));
    if (!texture && r.why.empty()) r.why = SDL_GetError();
    if (!texture) {
        if (failed_.insert(key.first).second)
            engine_.log.line("render: cannot draw the picture " + key.first + " (" + r.why + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace eng
