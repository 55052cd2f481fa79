#pragma once

namespace zv {

/// Sets up the C library's allocator for a program that runs for days with many threads that mostly wait: two heaps
/// for all of them, and every block of 128 KiB or more straight from the system and back to it as it is freed. Left
/// to itself, the allocator gives each thread that allocates a heap of its own, which keeps its free blocks, and a
/// freed large block raises the size above which blocks come from the system, so that later blocks of that size stay
/// in those heaps, which seldom shrink. Call it first in main(), before any thread starts.
void tuneMemory();

} // namespace zv
