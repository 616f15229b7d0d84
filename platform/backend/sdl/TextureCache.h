#pragma once
#include "platform/backend/sdl/FrameCache.h"
#include "platform/backend/sdl/RasterCache.h"

#include <SDL.h>

#include <set>
#include <string>
#include <utility>

namespace eng {

class Engine;

// Pictures as textures of one renderer. An SVG is rasterised at the height it is drawn at, rounded up
// to a step of a 1.25 ratio so that small changes of size (a pulse, a resize) reuse one texture;
// other formats load at their own size. Given a raster cache, SVG rasters come from it when it
// holds them, and go into it when made.
class TextureCache {
  public:
    static constexpr std::size_t kBudget = 8u << 20; // bytes, past which the longest unshown go sooner
    TextureCache(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk = nullptr);
    // Null when the picture cannot be read (logged once per path).
    SDL_Texture* get(const std::string& path, float pixelHeight);
    void endFrame() { textures_.endFrame(); }
    void forgetUnused() { textures_.forgetUnused(); } // all the last frame did not draw
    std::size_t size() const { return textures_.size(); }
    std::size_t bytes() const { return textures_.cost(); }

    // The raster height for a drawn height: the smallest step at or above it, within limits.
    static int rasterHeight(float pixelHeight);
    // The rectangle of a picture this cache made whose pixels are all opaque; empty for none (and
    // for other textures).
    static SDL_Rect opaqueTexels(SDL_Texture* texture);

  private:
    SDL_Texture* load(const std::string& path, int height);

    SDL_Renderer* renderer_;
    Engine& engine_;
    const RasterCache* disk_;
    FrameCache<std::pair<std::string, int>, SDL_Texture*> textures_;
    std::set<std::string> failed_;
};

} // namespace eng
