#pragma once
// The C library's allocator, told how the game uses memory.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

// Blocks of 128 KiB and more (a decoded picture, a scaled copy, a frame's buffer) get pages of
// their own that go back to the system when freed. Left to itself glibc raises that limit after
// the first such block is freed, and from then on the next pictures come from the heap, whose
// pages stay resident after they are freed: a won game's pictures kept about 14 MB resident for
// the rest of the session. Call once, first thing in main.
inline void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace engine
