/*
 * Stores pictures' pixels on disk, so that a later run can load them instead of drawing them
 * again. An entry's file name is a hash of the picture's bytes, the height and the whole-pixels
 * flag, so a changed picture simply gets another entry. keep writes a header and the raw pixels;
 * find opens the entry, checks both and marks it as used. tidy removes the entries used longest
 * ago, going by that mark. An entry that fails a check counts as not found, and the caller makes
 * the picture anew.
 */
#include "platform/backend/sdl/RasterCache.h"

#include "platform/backend/sdl/SurfaceLimits.h"
#include "platform/core/FileReplace.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Has no terminating zero, so it is compared by its exact size with memcmp.
constexpr char kMagic[8] = {'F', 'N', 'R', 'A', 'S', 'T', 'E', '1'};

// Written to the file just as it lies in memory. Where 64-bit numbers align to eight bytes it
// takes 56: 44 of fields, 4 of padding and 8 of checksum.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint32_t format, w, h;
    std::int32_t opaque[4];
    std::uint64_t checksum; // of the rest of the header and the pixels
};

// FNV-1a over bytes, then mixed with a number: the entry's key.
std::uint64_t hashOf(const void* data, std::size_t size, std::uint64_t seed) {
    std::uint64_t h = 1469598103934665603ull ^ seed;
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// A quick checksum of the pixels, eight bytes at a time.
std::uint64_t checksumOf(const void* data, std::size_t size) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        // Copied rather than read through a cast pointer, which would need aligned data.
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        h = (h ^ v) * 0xff51afd7ed558ccdull;
        // Multiplying carries changes only towards the high bits; this brings them back down.
        h ^= h >> 32;
    }
    // The last 0 to 7 bytes go one at a time: of 20 bytes, two steps of eight take 16 and hashOf
    // takes 4.
    return hashOf(p + i, size - i, h);
}

// Works on its own copy of the header with the checksum set to zero, so keep and readEntry get the
// same number whatever the field holds.
std::uint64_t sealOf(Header h, const void* pixels, std::size_t size) {
    h.checksum = 0;
    return hashOf(&h, sizeof h, checksumOf(pixels, size));
}

std::uint64_t keyOf(const std::string& bytes, int height, bool wholePixels) {
    // The height fills the upper 32 bits, the flag bit 31, and the header's size the low bits, so
    // a header of another size leads to other entries.
    return hashOf(bytes.data(), bytes.size(),
                  std::uint64_t(height) << 32 | std::uint64_t(wholePixels) << 31 | sizeof(Header));
}

// A read may return fewer bytes than asked, so it goes on until all have come; a file that ends
// early is a failure.
bool readAll(int fd, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace

// An empty folder turns the cache off: find returns nothing, keep and tidy do nothing. The log may
// be null.
RasterCache::RasterCache(std::string folder, Log* log) : folder_(std::move(folder)), log_(log) {}

// Neither find nor keep trims, so the folder can grow past kMaxBytes until this is called.
void RasterCache::tidy() const {
    if (folder_.empty()) return;
    removeStaleParts(folder_);
    trim();
}

std::string RasterCache::defaultFolder() {
#ifdef __EMSCRIPTEN__
    return ""; // a web page's files live in memory: a copy there saves nothing
#endif
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is passed over in favour of HOME.
    if (xdg && *xdg == '/') return std::string(xdg) + "/first-numbers/pictures";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.cache/first-numbers/pictures";
    return "";
}

std::string RasterCache::pathFor(std::uint64_t key) const {
    // Sixteen digits, the ending and the closing zero take 24 of the 32 characters.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(key));
    return folder_ + "/" + name;
}

// The caller owns the surface returned and must free it.
std::optional<RasterCache::Raster> RasterCache::find(const std::string& bytes, int height,
                                                     bool wholePixels) const {
    if (folder_.empty()) return std::nullopt;
    const std::uint64_t key = keyOf(bytes, height, wholePixels);
    const std::string path = pathFor(key);
    const int fd = openEntry(path);
    if (fd < 0) return std::nullopt;
    auto raster = readEntry(fd, key);
    ::close(fd);
    // An error here is ignored: the entry only looks older to trim than it is.
    std::error_code e;
    if (raster) fs::last_write_time(path, fs::file_time_type::clock::now(), e); // used now: trimmed last
    return raster;
}

int RasterCache::openEntry(const std::string& path) const {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return -1;
    // Only a plain file of this folder: a pipe would block the start, a link read what lies outside.
    // Neither follows links nor waits, also when the entry changes between the look and the open.
    if (S_ISREG(st.st_mode)) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return -1; // unreadable: the entry made again is renamed over it
        // Looks at the file really opened, whatever the path names by now.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
        ::close(fd);
    }
    if (log_) log_->line("render: the picture cache's " + path + " is not a plain file; it is made again");
    std::error_code e;
    // Also clears a folder with its contents; of a link, only the link goes.
    fs::remove_all(path, e); // the new entry takes its place
    return -1;
}

// Leaves fd open for find to close. Nothing in the header is used before it is checked, as the
// file may be cut short or damaged.
std::optional<RasterCache::Raster> RasterCache::readEntry(int fd, std::uint64_t key) {
    struct stat st {};
    Header h{};
    bool ok = ::fstat(fd, &st) == 0 && readAll(fd, &h, sizeof h) &&
              !std::memcmp(h.magic, kMagic, sizeof kMagic) && h.key == key && h.w > 0 && h.h > 0 &&
              h.w <= kMaxSurfaceSide && h.h <= kMaxSurfaceSide && SDL_BYTESPERPIXEL(h.format) == 4 &&
              !SDL_ISPIXELFORMAT_FOURCC(h.format);
    // The sides are within kMaxSurfaceSide by now, which bounds the product.
    const std::size_t size = ok ? std::size_t(h.w) * h.h * 4 : 0;
    // The length must match exactly: 100 by 50 pixels need 20000 bytes after the header.
    ok = ok && std::uintmax_t(st.st_size) == sizeof h + size; // before making room for the pixels
    SDL_Surface* s = ok ? SDL_CreateRGBSurfaceWithFormat(0, int(h.w), int(h.h), 32, h.format) : nullptr;
    // Rows must follow each other without gaps, since one read fills them all; keep refuses
    // surfaces with gaps for the same reason.
    ok = s && s->pitch == int(h.w) * 4 && readAll(fd, s->pixels, size) &&
         sealOf(h, s->pixels, size) == h.checksum;
    if (!ok) {
        if (s) SDL_FreeSurface(s);
        return std::nullopt;
    }
    return Raster{s, {h.opaque[0], h.opaque[1], h.opaque[2], h.opaque[3]}};
}

void RasterCache::keep(const std::string& bytes, int height, SDL_Surface* surface, SDL_Rect opaque,
                       bool wholePixels) const {
    if (folder_.empty() || surface->format->BytesPerPixel != 4 || surface->pitch != surface->w * 4) return;
    std::error_code e;
    fs::create_directories(folder_, e);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = keyOf(bytes, height, wholePixels);
    h.format = surface->format->format;
    h.w = std::uint32_t(surface->w), h.h = std::uint32_t(surface->h);
    h.opaque[0] = opaque.x, h.opaque[1] = opaque.y, h.opaque[2] = opaque.w, h.opaque[3] = opaque.h;
    const std::size_t size = std::size_t(surface->w) * std::size_t(surface->h) * 4;
    // Sealed last, once each other field has its final value.
    h.checksum = sealOf(h, surface->pixels, size);
    // A run reading it meanwhile never sees half of it.
    replaceFile(pathFor(h.key),
                {std::string_view(reinterpret_cast<const char*>(&h), sizeof h),
                 std::string_view(static_cast<const char*>(surface->pixels), size)},
                false);
}

void RasterCache::trim() const {
    std::error_code e;
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t size;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    for (fs::directory_iterator it(folder_, e), end; !e && it != end; it.increment(e)) {
        if (!it->is_regular_file(e)) continue;
        const Entry entry{it->path(), it->last_write_time(e), it->file_size(e)};
        // A file whose size cannot be read, perhaps removed meanwhile, is left out of the total.
        if (e) continue;
        entries.push_back(entry);
        total += entry.size;
    }
    if (total <= kMaxBytes) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& entry : entries) {
        // Goes down to three quarters of the limit, so that a few new entries do not call for
        // another trim at once: with a limit of 100, a total of 110 shrinks to 75 or less.
        if (total <= kMaxBytes / 4 * 3) break;
        // Only what was really removed is taken off the total.
        if (fs::remove(entry.path, e)) total -= entry.size;
    }
}

} // namespace eng
