/*
 * Limits glibc malloc to two arenas and a fixed mmap threshold; elsewhere it does nothing.
 */
#include "platform/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zv {

void tuneMemory()
{
#ifdef __GLIBC__
    constexpr int kHeaps = 2;
    constexpr int kLargestHeapBlock = 128 << 10;
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

} // namespace zv
