#pragma once
#include <cstddef>
#include <functional>

namespace eng {

// The C library keeps memory a program frees for its next allocations, and a window's GL driver frees
// pictures of megabytes at a time. These give such memory back to the system.

// From the call on, every block of a quarter megabyte or more is mapped on its own, so freeing it
// gives it back at once; call it before the window opens.
void mapLargeBlocks();
// Until mapLargeBlocks() is called again, large blocks come from the heap too, and what is freed
// stays in it (returnFreedMemory() gives it back).
void keepLargeBlocks();
// Gives back what lies freed in the heap; a fraction of a millisecond on a game's heap.
void returnFreedMemory();

// Heap pages touched ahead of a burst of large blocks, while large blocks are kept (a window's first
// frame: the GL driver clears each picture's copy before filling it, and fresh pages cost a fault
// each, some milliseconds for a screen of layers). Touched by reserve() until `enough` says so, best
// while the thread would wait anyway; taken by the blocks allocated after release().
class HeapAhead {
  public:
    HeapAhead() = default;
    HeapAhead(const HeapAhead&) = delete;
    HeapAhead& operator=(const HeapAhead&) = delete;
    ~HeapAhead() { release(); }
    void reserve(std::size_t bytes, const std::function<bool()>& enough);
    void release();

  private:
    void* block_ = nullptr;
};

} // namespace eng
