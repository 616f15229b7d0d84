/*
 * Serves each label as a texture: get() derives a key from the drawn text, and when no run is held
 * under it, render() has the label renderer make a surface and uploads that.
 */
#include "platform/backend/sdl/TextCache.h"

#include "platform/backend/sdl/TextureBytes.h"

namespace eng {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
} // namespace

TextCache::TextCache(SDL_Renderer* renderer, Engine& engine, LabelRenderer* labels)
    : renderer_(renderer), ownLabels_(labels ? nullptr : std::make_unique<LabelRenderer>(engine)),
      labels_(labels ? *labels : *ownLabels_), runs_(kKeepFrames, [](TextRun& r) {
          if (r.texture) SDL_DestroyTexture(r.texture);
      }) {
    runs_.limit(kBudget, [](const TextRun& r) { return textureBytes(r.w, r.h); });
}

// Clearing destroys the textures, so the renderer they belong to must still exist here.
TextCache::~TextCache() { runs_.clear(); }

const TextRun& TextCache::get(const DrawText& t) {
    const Key key = LabelRenderer::keyOf(t);
    return runs_.get(key, [&] { return render(key); });
}

TextRun TextCache::render(const Key& key) {
    SDL_Surface* surface = labels_.render(key);
    if (!surface) return {};
    // The size is read before the surface is freed; a failed upload leaves a null texture beside a
    // real size.
    TextRun run{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (run.texture) {
        SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeLinear);
    }
    return run;
}

} // namespace eng
