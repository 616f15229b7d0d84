// Heap pages touched ahead of a window's first frame, and given back after it.
#include "platform/backend/sdl/FreedMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// How many of the whole pages within [p, p + bytes) the process holds.
std::size_t residentPages(std::uintptr_t p, std::size_t bytes) {
    // Only whole pages inside the range count: the start is rounded up and the end down, which
    // works because a page size is a power of two. With 4096-byte pages, 0x3000 bytes at 0x1010
    // give 0x2000 to 0x4000, so two pages. The range must be at least a page long, or the end
    // could fall below the start.
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (p + page - 1) & ~(page - 1), to = (p + bytes) & ~(page - 1);
    std::vector<unsigned char> in((to - from) / page);
    // mincore fails on a range that is no longer mapped, which then counts as holding no pages.
    if (mincore(reinterpret_cast<void*>(from), to - from, in.data()) != 0) return 0;
    std::size_t n = 0;
    for (unsigned char c : in)
        n += c & 1;
    return n;
}
#endif

} // namespace

TEST(FreedMemory, TheNextLargeBlockTakesThePagesTouchedAheadAndTheyGoBackOnceItIsFreed) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "glibc's own allocator only";
#else
    constexpr std::size_t kBlock = 4u << 20;
    eng::mapLargeBlocks();
    const std::size_t mapped = mallinfo2().hblks;
    eng::HeapAhead heap;
    heap.reserve(2 * kBlock, [] { return false; });
    // The touched memory has to be freed before the malloc below, or that block could not land on
    // it.
    heap.release();
    auto* block = static_cast<volatile char*>(std::malloc(kBlock));
    block[0] = 1; // kept, not left out by the compiler
    EXPECT_EQ(mallinfo2().hblks, mapped) << "from the heap, not mapped anew";
    const std::size_t pages = kBlock / std::size_t(sysconf(_SC_PAGESIZE));
    // Kept as a number because it is used again after the free; mincore asks about the address
    // without reading it.
    const auto at = std::uintptr_t(block);
    EXPECT_GE(residentPages(at, kBlock), pages - 1) << "every page already there";
    std::free(const_cast<char*>(block));
    // After the frame: as before it.
    eng::mapLargeBlocks();
    eng::returnFreedMemory();
    EXPECT_LE(residentPages(at, kBlock), 1u) << "given back";
    auto* next = static_cast<volatile char*>(std::malloc(2 * kBlock));
    next[0] = 1;
    EXPECT_EQ(mallinfo2().hblks, mapped + 1) << "a block larger than any freed one is mapped on its own";
    std::free(const_cast<char*>(next));
#endif
}

TEST(FreedMemory, NothingIsTouchedOnceItIsEnough) {
    eng::HeapAhead heap;
    int asked = 0;
    // True from the first call on, so a count of one shows that the first yes ends the work.
    heap.reserve(64u << 20, [&] { return ++asked > 0; });
    EXPECT_EQ(asked, 1);
    heap.release();
}
