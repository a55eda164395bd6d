#include "bufferreuse.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <mutex>

namespace pageengine
{

void KeepLargeBuffersForReuse()
{
#if defined(__GLIBC__)
    static std::once_flag done;
    std::call_once(done, [] {
        // The highest values glibc would reach by itself on 64-bit systems
        // (its adaptive mmap threshold stops at 32 MiB and trims at twice
        // that). Buffers up to the first are taken from the heap; the heap
        // gives back to the system only what lies free beyond the second.
        constexpr int MappedFromSize = 32 * 1024 * 1024;
        constexpr int KeptFreeAtMost = 2 * MappedFromSize;
        mallopt(M_MMAP_THRESHOLD, MappedFromSize);
        mallopt(M_TRIM_THRESHOLD, KeptFreeAtMost);
    });
#endif
}

} // namespace pageengine
