#include "platform/backend/sdl/FreedMemory.h"

#include <cstdlib> // defines __GLIBC__ under glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void mapLargeBlocks() {
#if defined(__GLIBC__)
    // A fixed threshold: glibc would otherwise raise it to the size of each large block freed, and
    // keep the next ones in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace eng
