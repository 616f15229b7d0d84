#include "platform/backend/sdl/TextureCache.h"

#include "platform/Engine.h"
#include "platform/backend/sdl/SurfaceLimits.h"
#include "platform/backend/sdl/TextureBytes.h"
#include "platform/core/AssetStore.h"
#include "platform/core/PictureSize.h"

#include <SDL_image.h>

#include <algorithm>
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
    if (!surface->format->Amask) return {0, 0, surface->w, surface->h};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    const int w = argb->w, h = argb->h;
    auto seeThrough = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        return (row[x] >> 24) != 0xff;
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
    SDL_FreeSurface(argb);
    return x0 < x1 && y0 < y1 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{};
}

} // namespace

SDL_Rect TextureCache::opaqueTexels(SDL_Texture* texture) {
    const auto* r = static_cast<const SDL_Rect*>(SDL_GetTextureUserData(texture));
    return r ? *r : SDL_Rect{};
}

TextureCache::TextureCache(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk)
    : renderer_(renderer), engine_(engine), disk_(disk), textures_(kKeepFrames, [](SDL_Texture*& t) {
          if (!t) return;
          delete static_cast<SDL_Rect*>(SDL_GetTextureUserData(t));
          SDL_DestroyTexture(t);
      }) {
    textures_.limit(kBudget, textureBytesOf);
}

int TextureCache::rasterHeight(float pixelHeight) {
    if (!(pixelHeight > kMinHeight)) return kMinHeight;
    const int steps = int(std::ceil(std::log(pixelHeight / kMinHeight) / std::log(kStep) - 1e-4f));
    return std::min(int(std::ceil(kMinHeight * std::pow(kStep, float(steps)) - 1e-3f)), kMaxHeight);
}

SDL_Texture* TextureCache::get(const std::string& path, float pixelHeight) {
    const int height = isSvg(path) ? rasterHeight(pixelHeight) : 0;
    return textures_.get({path, height}, [&] { return load(path, height); });
}

SDL_Texture* TextureCache::load(const std::string& path, int height) {
    const auto bytes = engine_.assets().readText(path);
    std::string why = bytes ? readable(path, *bytes) : "cannot read the file";
    SDL_Surface* surface = nullptr;
    SDL_Rect opaque{};
    if (why.empty()) {
        if (auto kept = disk_ && height ? disk_->find(*bytes, height) : std::nullopt) {
            surface = kept->surface, opaque = kept->opaque;
        } else {
            SDL_RWops* data = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
            surface = height ? IMG_LoadSizedSVG_RW(data, 0, height) : IMG_Load_RW(data, 0);
            SDL_RWclose(data);
            if (surface) opaque = opaqueRect(surface);
            if (surface && disk_ && height) disk_->keep(*bytes, height, surface, opaque);
        }
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (texture) SDL_SetTextureUserData(texture, new SDL_Rect(opaque));
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        if (why.empty()) why = SDL_GetError();
        if (failed_.insert(path).second)
            engine_.log.line("render: cannot draw the picture " + path + " (" + why + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace eng
