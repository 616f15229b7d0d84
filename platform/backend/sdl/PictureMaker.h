#pragma once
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
#include <tuple>
#include <utility>
#include <vector>

namespace eng {

class AssetStore;

// Rasters of pictures, SVGs made on a few threads: a frame's pictures can be made while the renderer
// that will show them is still being made, and those a frame does not show while it is painted.
class PictureMaker {
  public:
    struct Key {
        std::string path;
        int height = 0;           // of the raster; 0: the picture's own size
        bool wholePixels = false; // made to be drawn at whole pixels: its edges are kept whole
        bool operator==(const Key&) const = default;
        bool operator<(const Key& o) const {
            return std::tie(path, height, wholePixels) < std::tie(o.path, o.height, o.wholePixels);
        }
    };
    using Pixels = std::shared_ptr<SDL_Surface>; // freed by the last of the upload and the disk copy
    struct Raster {
        Pixels surface;
        SDL_Rect opaque{};                 // pixels all opaque
        std::vector<SDL_Rect> opaqueBands; // more of them, in bands of rows (see opaqueBands)
        SDL_Rect visible{};                // the pixels not wholly see-through lie within
        std::string why;                   // why there is no surface
    };

    // Rasters come from `disk` when it holds them, and go into it when made. With no `threads` each
    // is made when it is started.
    PictureMaker(const AssetStore& assets, const RasterCache* disk,
                 unsigned threads = WorkerPool::threadsAvailable(8));

    // The key of a picture drawn `pixelHeight` pixels tall (see TextureCache::rasterHeight).
    static Key keyOf(const std::string& path, float pixelHeight, bool pixelSnap = false);
    // Whether a picture shows in its list: inside the window and not wholly see-through.
    static bool shows(const DrawImage& d, const DrawList& list);
    // Starts making the list's SVG pictures that are neither `made` nor being made, those that show
    // before the others (or only those), all but those of the first `under` items. The keys of the
    // pictures that show and are not `made`.
    std::set<Key> start(const DrawList& list, const std::function<bool(const Key&)>& made,
                        bool shownOnly = false, std::size_t under = 0);
    bool making(const Key& key) const { return making_.count(key) > 0; }
    // Keys whose raster is made and waits to be taken.
    std::vector<Key> ready() const;
    // The raster, waited for when it is being made, else made now on this thread.
    Raster take(const Key& key);

  private:
    Raster make(const Key& key); // safe on any thread for an SVG: logs nothing

    const AssetStore& assets_;
    const RasterCache* disk_;
    std::map<Key, std::future<Raster>> making_;
    WorkerPool workers_; // last: closed first, so no job outlives what it reads
};

} // namespace eng
