/*
 * Turns pictures into textures and holds them by path and raster height. A drawn picture becomes a
 * key, and a key with no texture takes its raster from the picture maker and uploads it. prepare()
 * starts a frame's pictures ahead and waits for those that show, while uploadMade() collects the
 * others later. Each texture carries its opaque and visible rectangles as user data, which the
 * static look-ups read back.
 */
#include "platform/backend/sdl/TextureCache.h"

#include "platform/Engine.h"
#include "platform/backend/sdl/TextureBytes.h"
#include "platform/core/AssetStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace eng {

namespace {

constexpr std::uint64_t kKeepFrames = 600; // pictures are dear to rasterise: keep them ten seconds
constexpr float kStep = 1.25f;
constexpr int kMinHeight = 8, kMaxHeight = 4096;

// What a texture of this cache knows of its pixels, kept as its user data.
struct TexelRects {
    SDL_Rect opaque, visible;
    std::vector<SDL_Rect> opaqueBands;
};

} // namespace

SDL_Rect TextureCache::opaqueTexels(SDL_Texture* texture) {
    const auto* r = static_cast<const TexelRects*>(SDL_GetTextureUserData(texture));
    return r ? r->opaque : SDL_Rect{};
}

const std::vector<SDL_Rect>& TextureCache::opaqueBands(SDL_Texture* texture) {
    // Static, so that the reference returned for a texture without rectangles stays valid.
    static const std::vector<SDL_Rect> none;
    const auto* r = static_cast<const TexelRects*>(SDL_GetTextureUserData(texture));
    return r ? r->opaqueBands : none;
}

SDL_Rect TextureCache::visibleTexels(SDL_Texture* texture) {
    if (const auto* r = static_cast<const TexelRects*>(SDL_GetTextureUserData(texture))) return r->visible;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {0, 0, w, h};
}

TextureCache::TextureCache(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk,
                           PictureMaker* maker)
    : renderer_(renderer), engine_(engine),
      ownMaker_(maker ? nullptr : std::make_unique<PictureMaker>(engine.assets(), disk)),
      maker_(maker ? *maker : *ownMaker_), textures_(kKeepFrames, [](SDL_Texture*& t) {
          if (!t) return;
          // The rectangles belong to the texture and are reachable only through it, so they are
          // freed first.
          delete static_cast<TexelRects*>(SDL_GetTextureUserData(t));
          SDL_DestroyTexture(t);
      }) {
    textures_.limit(kBudget, textureBytesOf);
}

// A snapped height forgives a hundredth of a pixel: 100.005 gives 100, but 100.3 gives 101.
int TextureCache::rasterHeight(float pixelHeight, bool pixelSnap) {
    // Written as a negation so that a height that is not a number also ends here, before the
    // logarithm.
    if (!(pixelHeight > kMinHeight)) return kMinHeight;
    // Up, so that copies of a picture side by side, one drawn width apart, leave no gap.
    if (pixelSnap) return int(std::ceil(std::min(pixelHeight, float(kMaxHeight)) - 0.01f));
    // A height of 100 is 12.5 times the minimum, 11.3 steps, so 12: 8 * 1.25^12 is 116.4, which
    // gives 117. The small amounts taken off keep rounding errors from adding a step or a pixel:
    // 10 is exactly one step and stays 10.
    const int steps = int(std::ceil(std::log(pixelHeight / kMinHeight) / std::log(kStep) - 1e-4f));
    return std::min(int(std::ceil(kMinHeight * std::pow(kStep, float(steps)) - 1e-3f)), kMaxHeight);
}

SDL_Texture* TextureCache::get(const std::string& path, float pixelHeight, bool pixelSnap) {
    return get(PictureMaker::keyOf(path, pixelHeight, pixelSnap));
}

SDL_Texture* TextureCache::get(const Key& key) {
    // The raster is taken from the maker only when no texture is held for the key.
    return textures_.get(key, [&] { return upload(key, maker_.take(key)); });
}

bool TextureCache::keep(const std::string& path, float pixelHeight, bool pixelSnap) {
    return textures_.keep(PictureMaker::keyOf(path, pixelHeight, pixelSnap));
}

SDL_Texture* TextureCache::find(const std::string& path, float pixelHeight, bool pixelSnap) const {
    SDL_Texture* const* t = textures_.find(PictureMaker::keyOf(path, pixelHeight, pixelSnap));
    return t ? *t : nullptr;
}

void TextureCache::prepare(const DrawList& list, std::size_t under) {
    auto shown = maker_.start(
        list, [&](const Key& key) { return textures_.find(key) != nullptr; }, false, under);
    // Each becomes a texture as soon as it is made, while the others are still being made.
    while (!shown.empty()) {
        const auto ready = maker_.ready();
        // A picture the maker is not making counts as made too: waiting for it to become ready
        // could go on forever.
        const auto made = std::find_if(shown.begin(), shown.end(), [&](const Key& key) {
            return !maker_.making(key) || std::find(ready.begin(), ready.end(), key) != ready.end();
        });
        if (made == shown.end()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        get(*made);
        // Each pass that gets this far removes one key, whether or not its upload worked, so a
        // broken picture cannot hold up the frame.
        shown.erase(made);
    }
}

void TextureCache::uploadMade() {
    for (const Key& key : maker_.ready())
        get(key);
}

SDL_Texture* TextureCache::upload(const Key& key, PictureMaker::Raster r) {
    SDL_Texture* texture = r.surface ? SDL_CreateTextureFromSurface(renderer_, r.surface.get()) : nullptr;
    if (texture)
        SDL_SetTextureUserData(texture, new TexelRects{r.opaque, r.visible, std::move(r.opaqueBands)});
    // The maker's own reason comes first; SDL's error is read only when there is none, as after a
    // failed upload.
    if (!texture && r.why.empty()) r.why = SDL_GetError();
    if (!texture) {
        // Failures are remembered by path alone, so a picture that fails at several heights is
        // logged once.
        if (failed_.insert(key.path).second)
            engine_.log.line("render: cannot draw the picture " + key.path + " (" + r.why + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace eng
