#pragma once
#include "platform/backend/sdl/FrameCache.h"
#include "platform/backend/sdl/RasterCache.h"
#include "platform/backend/sdl/WorkerPool.h"
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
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
    // `threads` rasterise SVGs alongside the caller (none: each is made when first drawn).
    TextureCache(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk = nullptr,
                 unsigned threads = WorkerPool::threadsAvailable(8));
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the picture cannot be read (logged once per path).
    SDL_Texture* get(const std::string& path, float pixelHeight);
    // Has the list's SVG pictures made, several at a time: those that `shows` are textures when this
    // returns, the rest are made meanwhile and become textures in a later frame, or when drawn.
    void prepare(const DrawList& list, const std::function<bool(const DrawImage&)>& shows);
    // Keeps a picture that is made from being freed, without making it; false when it is not made
    // (yet).
    bool keep(const std::string& path, float pixelHeight);
    void endFrame() { textures_.endFrame(); }
    std::size_t size() const { return textures_.size(); }

    // The raster height for a drawn height: the smallest step at or above it, within limits.
    static int rasterHeight(float pixelHeight);
    // The rectangle of a picture this cache made whose pixels are all opaque; empty for none (and
    // for other textures).
    static SDL_Rect opaqueTexels(SDL_Texture* texture);

  private:
    using Key = std::pair<std::string, int>;     // path, raster height (0: the picture's own size)
    using Pixels = std::shared_ptr<SDL_Surface>; // freed by the last of the upload and the disk copy
    static Pixels owned(SDL_Surface* surface);
    struct Raster {
        Pixels surface;
        SDL_Rect opaque{};
        std::string why; // why there is no surface
    };
    static Key keyOf(const std::string& path, float pixelHeight);
    SDL_Texture* get(const Key& key);
    Raster make(const Key& key); // safe on any thread for an SVG: logs nothing
    SDL_Texture* upload(const Key& key, Raster raster);
    SDL_Texture* take(const Key& key); // the texture a job made the raster of, else one made now

    SDL_Renderer* renderer_;
    Engine& engine_;
    const RasterCache* disk_;
    FrameCache<Key, SDL_Texture*> textures_;
    std::set<std::string> failed_;
    std::map<Key, std::future<Raster>> making_;
    WorkerPool workers_; // last: closed first, so no job outlives what it reads
};

} // namespace eng
