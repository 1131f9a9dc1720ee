#include "platform/HeapSettings.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kk {

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    constexpr int kLargeBlockBytes = 64 * 1024;
    // Setting either one keeps it fixed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
    // The picture and sound threads need no heaps of their own, each held on to when idle.
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace kk
