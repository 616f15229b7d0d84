#include "platform/backend/sdl/FreedMemory.h"

#include <cstdlib> // defines __GLIBC__ under glibc

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace eng {

namespace {
constexpr std::size_t kLargeBlock = 256 * 1024;
#if defined(__GLIBC__)
constexpr int kTrimFrom = 128 * 1024; // the C library's own default
#endif
} // namespace

void mapLargeBlocks() {
#if defined(__GLIBC__)
    // A fixed threshold: glibc would otherwise raise it to the size of each large block freed, and
    // keep the next ones in the heap.
    mallopt(M_MMAP_THRESHOLD, int(kLargeBlock));
    mallopt(M_TRIM_THRESHOLD, kTrimFrom);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void HeapAhead::reserve(std::size_t bytes, const std::function<bool()>& enough) {
    release();
#if defined(__GLIBC__)
    // Freed, the pieces join into one block; were it the heap's end, it would go back at once.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    constexpr std::size_t kPiece = kLargeBlock / 2;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    for (std::size_t made = 0; made < bytes && !enough(); made += kPiece) {
        auto* piece = static_cast<volatile char*>(std::malloc(kPiece));
        if (!piece) break;
        for (std::size_t at = 0; at < kPiece; at += page)
            piece[at] = 0;
        pieces_.push_back(const_cast<char*>(piece));
    }
#else
    (void)bytes, (void)enough;
#endif
}

void HeapAhead::release() {
    for (void* piece : pieces_)
        std::free(piece);
    pieces_.clear();
}

} // namespace eng
