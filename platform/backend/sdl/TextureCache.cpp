#include "platform/backend/sdl/TextureCache.h"

#include "platform/Engine.h"
#include "platform/backend/sdl/SurfaceLimits.h"
#include "platform/core/AssetStore.h"
#include "platform/render/PictureSize.h"

#include <SDL_image.h>

#include <cmath>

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

// Where a texture's user data points when every pixel of it is opaque.
char opaqueMark;

bool allOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(argb);
    return opaque;
}

} // namespace

bool TextureCache::isOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &opaqueMark; }

TextureCache::TextureCache(SDL_Renderer* renderer, Engine& engine)
    : renderer_(renderer), engine_(engine), textures_(kKeepFrames, [](SDL_Texture*& t) {
          if (t) SDL_DestroyTexture(t);
      }) {}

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
    if (why.empty()) {
        SDL_RWops* data = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
        surface = height ? IMG_LoadSizedSVG_RW(data, 0, height) : IMG_Load_RW(data, 0);
        SDL_RWclose(data);
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (texture && allOpaque(surface)) SDL_SetTextureUserData(texture, &opaqueMark);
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
