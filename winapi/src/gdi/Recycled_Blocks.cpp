/*
 * Hands out memory blocks and keeps returned ones for reuse, in one linked list per power-of-two
 * size. The lists belong to the thread, so they need no lock, and a block joins the list of
 * whichever thread gives it back. Blocks above Largest_Kept_Block bypass the lists.
 */
#include "gdi/Recycled_Blocks_internal.h"

#include <array>
#include <bit>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define WINAPI_BLOCK_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature; the test is nested because a preprocessor
// without it could not parse the call.
#define WINAPI_BLOCK_POISONING 1
#endif
#endif
#if defined(WINAPI_BLOCK_POISONING)
#include <sanitizer/asan_interface.h>
#endif

namespace gdi {

namespace {

constexpr std::size_t Smallest_Block = 16;
constexpr std::size_t Largest_Kept_Block = std::size_t(1) << 20;
constexpr int Size_Classes = std::bit_width(Largest_Kept_Block) + 1;

// A kept block's first word links the next kept block of its size.
struct Kept_Block {
    Kept_Block* next;
};

// The kept blocks of this thread by size class (class k holds blocks of 2^k bytes). They
// are freed when the thread ends.
struct Kept_Blocks {
    std::array<Kept_Block*, Size_Classes> first{};

    ~Kept_Blocks()
    {
        for (Kept_Block* block : first)
            while (block) {
#if defined(WINAPI_BLOCK_POISONING)
                ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Kept_Block));
#endif
                Kept_Block* next = block->next;
                ::operator delete(block);
                block = next;
            }
    }
};

thread_local Kept_Blocks kept;

std::size_t Block_Bytes(std::size_t bytes)
{
    // 100 bytes become 128, class 7; 0 bytes become 16, enough for the link.
    return std::bit_ceil(bytes < Smallest_Block ? Smallest_Block : bytes);
}

}  // namespace

void* Take_Block(std::size_t bytes)
{
    std::size_t size = Block_Bytes(bytes);
    if (size > Largest_Kept_Block)
        return ::operator new(bytes);
    Kept_Block*& first = kept.first[std::size_t(std::countr_zero(size))];
    if (Kept_Block* block = first) {
#if defined(WINAPI_BLOCK_POISONING)
        ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
        // The block last given back is reused first, with its old contents still in it.
        first = block->next;
        return block;
    }
    return ::operator new(size);
}

void Give_Back_Block(void* block, std::size_t bytes)
{
    if (!block)
        return;
    // The caller must pass the size it asked for: it alone picks the list, and a wrong class could
    // later hand out a block that is too small.
    std::size_t size = Block_Bytes(bytes);
    if (size > Largest_Kept_Block) {
        ::operator delete(block);
        return;
    }
    Kept_Block*& first = kept.first[std::size_t(std::countr_zero(size))];
    auto* kept_block = static_cast<Kept_Block*>(block);
    kept_block->next = first;
    first = kept_block;
#if defined(WINAPI_BLOCK_POISONING)
    // The link stays readable while the rest is poisoned, so the sanitizer reports use after
    // giving back.
    ASAN_POISON_MEMORY_REGION(block, size);
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Kept_Block));
#endif
}

}  // namespace gdi
