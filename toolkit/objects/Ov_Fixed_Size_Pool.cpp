/*
 * Hands out elements of one size from heap blocks. Allocate reuses the most recently freed element
 * first, then takes the next untouched place in the newest block, and calls Add_Block once that
 * block is used up. The free list runs through the freed elements themselves and the block chain
 * through each block's last word. Block sizes are not stored, so every walk of the chain starts at
 * block_size and halves it per block.
 */
#include "objects/Ov_Fixed_Size_Pool.h"

#include <cstdlib>
#include <cstring>

#if defined(OV_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#define OV_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define OV_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define OV_POISON(address, size) ((void)(address), (void)(size))
#define OV_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace {

constexpr std::size_t Link_Size = sizeof(void*);

std::size_t Rounded_Element_Size(std::size_t size)
{
    if (size < Link_Size)
        size = Link_Size;
    // With 8-byte pointers, 20 becomes (20 + 7) / 8 * 8 = 24.
    return (size + Link_Size - 1) / Link_Size * Link_Size;
}

constexpr std::size_t Line_Size = 64;

std::size_t First_Block_Size(std::size_t element_size)
{
    // With 8-byte pointers a 64-byte element needs 72 bytes with its link, so 64 doubles to 128.
    std::size_t size = Line_Size;
    while (size < element_size + Link_Size)
        size *= 2;
    return size;
}

// The chain word at the end of a block of `size` bytes.
std::byte* Link_Of(std::byte* block, std::size_t size)
{
    return block + size - Link_Size;
}

}  // namespace

Ov_Fixed_Size_Pool::Ov_Fixed_Size_Pool(std::size_t element_size) : element_size(Rounded_Element_Size(element_size))
{
    Add_Block();
}

Ov_Fixed_Size_Pool::~Ov_Fixed_Size_Pool()
{
    // Each block's chain word names the next block; the sizes halve from the newest down.
    std::size_t size = block_size;
    while (blocks) {
        std::byte* block = blocks;
        OV_UNPOISON(Link_Of(block, size), Link_Size);
        // The link lies in the block itself, so it is copied out before the block is freed.
        std::memcpy(&blocks, Link_Of(block, size), Link_Size);
        OV_UNPOISON(block, size);
        std::free(block);
        size /= 2;
    }
}

void Ov_Fixed_Size_Pool::Add_Block()
{
    // The first block yields one element; each later one is twice the last.
    block_size = block_size == 0 ? First_Block_Size(element_size) : block_size * 2;
    per_block = (block_size - Link_Size) / element_size;
    auto* block = static_cast<std::byte*>(std::aligned_alloc(Line_Size, block_size));
    if (!block)
        throw std::bad_alloc();
    std::memcpy(Link_Of(block, block_size), &blocks, Link_Size);
    blocks = block;
    handed_out = 0;
    // The chain word stays unpoisoned because Blocks() reads it.
    OV_POISON(block, block_size - Link_Size);
}

void* Ov_Fixed_Size_Pool::Allocate()
{
    ++allocations;
    if (free_list) {
        void* element = free_list;
        OV_UNPOISON(element, element_size);
        std::memcpy(&free_list, element, Link_Size);
        return element;
    }
    if (handed_out == per_block)
        Add_Block();
    void* element = blocks + handed_out * element_size;
    ++handed_out;
    OV_UNPOISON(element, element_size);
    return element;
}

void Ov_Fixed_Size_Pool::Free(void* element)
{
    if (!element)
        return;
    // The link overwrites the element's first word, hence the minimum in Rounded_Element_Size, and
    // has to be written before the poisoning.
    std::memcpy(element, &free_list, Link_Size);
    free_list = element;
    OV_POISON(element, element_size);
}

std::size_t Ov_Fixed_Size_Pool::Blocks() const
{
    std::size_t number = 0;
    std::size_t size = block_size;
    for (std::byte* block = blocks; block; size /= 2) {
        ++number;
        std::memcpy(&block, Link_Of(block, size), Link_Size);
    }
    return number;
}
