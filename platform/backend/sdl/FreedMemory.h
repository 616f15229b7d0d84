#pragma once

namespace eng {

// The C library keeps memory a program frees for its next allocations, and a window's GL driver frees
// pictures of megabytes at a time. These give such memory back to the system.

// From the call on, every block of a quarter megabyte or more is mapped on its own, so freeing it
// gives it back at once; call it before the window opens.
void mapLargeBlocks();
// Gives back what lies freed in the heap; a fraction of a millisecond on a game's heap.
void returnFreedMemory();

} // namespace eng
