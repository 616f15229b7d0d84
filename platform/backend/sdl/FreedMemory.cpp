#include "platform/backend/sdl/FreedMemory.h"

#include <algorithm>
#include <cstdlib> // defines __GLIBC__ under glibc

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace eng {

#if defined(__GLIBC__)
namespace {
constexpr int kLargeBlock = 256 * 1024;
constexpr int kTrimFrom = 128 * 1024;                   // the C library's own default
constexpr std::size_t kLargestKept = 32u * 1024 * 1024; // its largest threshold on 64 bits
} // namespace
#endif

void mapLargeBlocks() {
#if defined(__GLIBC__)
    // A fixed threshold: glibc would otherwise raise it to the size of each large block freed, and
    // keep the next ones in the heap.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kTrimFrom);
#endif
}

void keepLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(kLargestKept));
    mallopt(M_TRIM_THRESHOLD, int(2 * kLargestKept));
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
    // Beyond the threshold a block would be mapped on its own, and its pages go with it.
    bytes = std::min(bytes, kLargestKept - 4096);
    auto* block = static_cast<volatile char*>(bytes ? std::malloc(bytes) : nullptr);
    if (!block) return;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE)), pagesBetweenAsking = 64;
    for (std::size_t at = 0; at < bytes && !(at % (page * pagesBetweenAsking) == 0 && enough()); at += page)
        block[at] = 0;
    block_ = const_cast<char*>(block);
#else
    (void)bytes, (void)enough;
#endif
}

void HeapAhead::release() {
    std::free(block_);
    block_ = nullptr;
}

} // namespace eng
