/*
 * On Linux, requests of at least HugeBlockBytes are mapped straight from the kernel, and all
 * others go to operator new. The size alone picks the path, so deallocate must be given the byte
 * count that allocate received.
 */
#include "clipping/ShapeBlocks.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace shapeblocks {

size_t heldBytes(size_t bytes)
{
#ifdef __linux__
    // The mask rounds up correctly only for a power of two. With 2 MB pages, a request of 3 MB
    // holds 4 MB.
    if (bytes >= HugeBlockBytes)
        return (bytes + HugeBlockBytes - 1) & ~(HugeBlockBytes - 1);
#endif
    return bytes;
}

void* allocate(size_t bytes)
{
#ifdef __linux__
    if (bytes >= HugeBlockBytes) {
        const size_t held = heldBytes(bytes);
        // Map one huge page more than needed and give back the unaligned
        // ends, so that the block starts on a huge-page boundary.
        const size_t mapped = held + HugeBlockBytes;
        void* area = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED)
            throw std::bad_alloc();
        const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(area);
        const std::uintptr_t aligned = (begin + HugeBlockBytes - 1) & ~(HugeBlockBytes - 1);
        if (aligned > begin)
            munmap(area, aligned - begin);
        const std::uintptr_t tail = aligned + held;
        if (begin + mapped > tail)
            munmap(reinterpret_cast<void*>(tail), begin + mapped - tail);
#ifdef MADV_HUGEPAGE
        // This is only advice; its result is ignored because the mapping works with ordinary pages
        // too.
        madvise(reinterpret_cast<void*>(aligned), held, MADV_HUGEPAGE);
#endif
        return reinterpret_cast<void*>(aligned);
    }
#endif
    return ::operator new(bytes);
}

void deallocate(void* p, size_t bytes)
{
    if (p == nullptr)
        return;
#ifdef __linux__
    if (bytes >= HugeBlockBytes) {
        munmap(p, heldBytes(bytes));
        return;
    }
#endif
    ::operator delete(p);
}

} // namespace shapeblocks
