#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace eng {

// The C library keeps memory a program frees for its next allocations, and a window's GL driver frees
// pictures of megabytes at a time. These give such memory back to the system.

// From the call on, every block of a quarter megabyte or more is mapped on its own, so freeing it
// gives it back at once, and freed memory at the heap's end goes back too; call it before the window
// opens.
void mapLargeBlocks();
// Gives back what lies freed in the heap; a fraction of a millisecond on a game's heap.
void returnFreedMemory();

// Heap pages touched ahead of a burst of large blocks (a window's first frame: the GL driver clears
// each picture's copy before filling it, and fresh pages cost a fault each, some milliseconds for a
// screen of layers). Touched by reserve() until `enough` says so, best while the thread would wait
// anyway; the large blocks allocated after release() take them, since the C library hands out a
// freed block that fits before it maps a new one. From reserve() until mapLargeBlocks() again, the
// heap's freed end is not given back at once.
class HeapAhead {
  public:
    HeapAhead() = default;
    HeapAhead(const HeapAhead&) = delete;
    HeapAhead& operator=(const HeapAhead&) = delete;
    ~HeapAhead() { release(); }
    void reserve(std::size_t bytes, const std::function<bool()>& enough);
    void release();

  private:
    std::vector<void*> pieces_; // each below the size mapped on its own, so in the heap, side by side
};

} // namespace eng
