#pragma once

// Internal to winapi: the memory of the working data of drawing calls (runs of pixels,
// outline points, scratch rows). A figure builds a few vectors and drops them when it is
// painted, and a window redraws figures all the time: blocks of each power-of-two size are
// kept when freed and handed out again, so that drawing reuses the same memory instead of
// asking the heap at every call. Blocks above a megabyte go back to the heap. The blocks of
// each thread are its own. Under AddressSanitizer a kept block is poisoned until it is
// handed out again.

#include <cstddef>
#include <vector>

namespace gdi {

// A block of at least `bytes` bytes, aligned as operator new aligns.
void* Take_Block(std::size_t bytes);
// Gives back a block taken for `bytes` bytes.
void Give_Back_Block(void* block, std::size_t bytes);

// An allocator of recycled blocks, for the containers of drawing calls.
template <class T>
struct Recycled_Allocator {
    using value_type = T;

    Recycled_Allocator() = default;
    template <class U>
    Recycled_Allocator(const Recycled_Allocator<U>&)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(Take_Block(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) { Give_Back_Block(items, count * sizeof(T)); }

    friend bool operator==(const Recycled_Allocator&, const Recycled_Allocator&) { return true; }
};

// A vector of a drawing call's working data.
template <class T>
using Scratch_Vector = std::vector<T, Recycled_Allocator<T>>;

}  // namespace gdi
