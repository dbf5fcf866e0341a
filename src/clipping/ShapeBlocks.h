// Memory of the shapes' point and edge blocks. A sweep writes its blocks
// once, front to back, and on a fresh block every first write to a page
// costs a fault that outweighs the sweep's own work on that page. Large
// blocks are therefore whole, aligned huge pages (asked for where the
// system offers them: one fault per 2 MB), small ones come from the heap.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "clipping/ClippingThresholds.h"

namespace shapeblocks {

// Bytes actually held for a block of the given size.
size_t heldBytes(size_t bytes);
void* allocate(size_t bytes);
void deallocate(void* p, size_t bytes);

template <typename T> struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <typename U> Allocator(Allocator<U> const&) {}

    T* allocate(size_t n)
    {
        if (n > size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(shapeblocks::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) { shapeblocks::deallocate(p, n * sizeof(T)); }

    template <typename U> bool operator==(Allocator<U> const&) const { return true; }
    template <typename U> bool operator!=(Allocator<U> const&) const { return false; }
};

template <typename T> using Block = std::vector<T, Allocator<T>>;

} // namespace shapeblocks
