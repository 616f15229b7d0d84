#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// Rasterised pictures kept on disk between runs, keyed by the picture file's bytes, the raster
// height and whether it was made to be drawn at whole pixels (see PictureMaker), so that a start shows its
// art without rasterising it again. A missing, changed or damaged entry reads as none, and the picture is
// rasterised and kept again; a folder that cannot be written keeps nothing. The folder is trimmed to its
// oldest-used entries' expense when it grows past a limit.
class Log;

class RasterCache {
  public:
    // An empty folder keeps nothing. An entry that is no plain file (a link, pipe, device or folder)
    // is never opened: it is removed, with a line in `log`, and made again.
    explicit RasterCache(std::string folder, Log* log = nullptr);
    // $XDG_CACHE_HOME/first-numbers/pictures, or ~/.cache/first-numbers/pictures; empty when
    // neither is set.
    static std::string defaultFolder();

    struct Raster {
        SDL_Surface* surface = nullptr; // the caller's to free
        SDL_Rect opaque{};              // pixels all opaque
    };
    std::optional<Raster> find(const std::string& bytes, int height, bool wholePixels = false) const;
    void keep(const std::string& bytes, int height, SDL_Surface* surface, SDL_Rect opaque,
              bool wholePixels = false) const;
    // Removes what a killed writer left (a minute old), and the oldest-used entries while the
    // folder holds more than kMaxBytes. Looks at every entry: a window's start does it once its first
    // frame is shown.
    void tidy() const;

    static constexpr std::uintmax_t kMaxBytes = 256u << 20;

    // The entry for `key` in an open file: nothing unless it is whole and its seal matches.
    static std::optional<Raster> readEntry(int fd, std::uint64_t key);

  private:
    std::string pathFor(std::uint64_t key) const;
    int openEntry(const std::string& path) const; // a descriptor, or -1
    void trim() const;

    std::string folder_;
    Log* log_;
};

} // namespace eng
