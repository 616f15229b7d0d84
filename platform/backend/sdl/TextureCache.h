#pragma once
#include "platform/backend/sdl/FrameCache.h"
#include "platform/backend/sdl/PictureMaker.h"
#include "platform/backend/sdl/RasterCache.h"
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Engine;

// Pictures as textures of one renderer. An SVG is rasterised at the height it is drawn at, rounded up
// to a step of a 1.25 ratio so that small changes of size (a pulse, a resize) reuse one texture, or,
// drawn at whole pixels, rounded up to a whole pixel; other formats load at their own size. Given a raster
// cache, SVG rasters come from it when it holds them, and go into it when made.
class TextureCache {
  public:
    static constexpr std::size_t kBudget = 8u << 20; // bytes, past which the longest unshown go sooner
    // Rasters come from `maker` (what it started before this cache was made included), else from a
    // maker of this cache's own over `disk`.
    TextureCache(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk = nullptr,
                 PictureMaker* maker = nullptr);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the picture cannot be read (logged once per path).
    SDL_Texture* get(const std::string& path, float pixelHeight, bool pixelSnap = false);
    // Has the list's SVG pictures made, several at a time: those that show (PictureMaker::shows)
    // are textures when this returns, the rest are made meanwhile, to become textures by
    // uploadMade() or when drawn. The first `under` items are left out.
    void prepare(const DrawList& list, std::size_t under = 0);
    // Makes textures of the rasters made meanwhile, so that no frame waits for them later.
    void uploadMade();
    // Keeps a picture that is made from being freed, without making it; false when it is not made
    // (yet).
    bool keep(const std::string& path, float pixelHeight, bool pixelSnap = false);
    // The picture's texture if it is made, null if not (yet), neither making nor keeping it.
    SDL_Texture* find(const std::string& path, float pixelHeight, bool pixelSnap = false) const;
    // The same for a drawn picture.
    SDL_Texture* get(const DrawImage& d) { return get(d.texture, d.pixelHeight, d.pixelSnap); }
    bool keep(const DrawImage& d) { return keep(d.texture, d.pixelHeight, d.pixelSnap); }
    SDL_Texture* find(const DrawImage& d) const { return find(d.texture, d.pixelHeight, d.pixelSnap); }
    void endFrame() { textures_.endFrame(); }
    void forgetUnused() { textures_.forgetUnused(); } // all the last frame did not draw
    std::size_t size() const { return textures_.size(); }
    std::size_t bytes() const { return textures_.cost(); }

    // The raster height for a drawn height: the smallest step at or above it, or for a picture drawn
    // at whole pixels the drawn height rounded up, within limits.
    static int rasterHeight(float pixelHeight, bool pixelSnap = false);
    // The rectangle of a picture this cache made whose pixels are all opaque; empty for none (and
    // for other textures).
    static SDL_Rect opaqueTexels(SDL_Texture* texture);
    // More rectangles of its pixels all opaque, in bands of rows, for a large picture (see
    // PictureMaker::Raster).
    static const std::vector<SDL_Rect>& opaqueBands(SDL_Texture* texture);
    // The smallest rectangle of a picture this cache made that holds every pixel not wholly see-through;
    // the whole picture for other textures.
    static SDL_Rect visibleTexels(SDL_Texture* texture);

  private:
    using Key = PictureMaker::Key;
    SDL_Texture* get(const Key& key);
    SDL_Texture* upload(const Key& key, PictureMaker::Raster raster);

    SDL_Renderer* renderer_;
    Engine& engine_;
    std::unique_ptr<PictureMaker> ownMaker_;
    PictureMaker& maker_;
    FrameCache<Key, SDL_Texture*> textures_;
    std::set<std::string> failed_;
};

} // namespace eng
