/*
 * Keeps fixed-size raw elements packed in one block, shifting the tail when one goes in or out.
 * Insert and Delete shift within the block while its capacity suits the count; otherwise
 * Reallocate shifts and resizes in a single copy. Append is just an Insert at the count.
 */
#include "objects/Ov_Growable_Array.h"

#include <cstring>

namespace {

// Marks whichever of Reallocate's gap and removed arguments does not apply.
constexpr std::uint32_t No_Index = 0xFFFFFFFFu;

}  // namespace

// Bytes(1) reads the member, already clamped because it is declared before data.
Ov_Growable_Array::Ov_Growable_Array(std::int32_t element_size)
    : element_size(element_size < 1 ? 1 : element_size), data(new std::byte[Bytes(1)])
{
}

void* Ov_Growable_Array::Element(std::uint32_t i) const
{
    return i < count ? At(i) : nullptr;
}

void Ov_Growable_Array::Store(std::uint32_t i, const void* element)
{
    if (i < count)
        std::memcpy(At(i), element, Bytes(1));
}

void Ov_Growable_Array::Insert(std::uint32_t i, const void* element)
{
    if (i > count)
        return;
    if (count == capacity)
        Reallocate(capacity * 2, i, No_Index);
    else
        std::memmove(At(i + 1), At(i), Bytes(count - i));
    std::memcpy(At(i), element, Bytes(1));
    ++count;
}

void Ov_Growable_Array::Append(const void* element)
{
    Insert(count, element);
}

void Ov_Growable_Array::Delete(std::uint32_t i)
{
    if (i >= count)
        return;
    // Lowered first, so count - i is the number of elements behind the removed one.
    --count;
    // At capacity 8 the limit is 2: dropping to 2 elements keeps the block, dropping to 1 halves
    // it to 4.
    if (count >= capacity / 3) {
        std::memmove(At(i), At(i + 1), Bytes(count - i));
        return;
    }
    // capacity / 3 is 0 for capacities below 3, so the block never halves below one element.
    Reallocate(capacity / 2, No_Index, i);
}

std::unique_ptr<Ov_Growable_Array> Ov_Growable_Array::Copy() const
{
    auto copy = std::make_unique<Ov_Growable_Array>(element_size);
    copy->data.reset(new std::byte[Bytes(capacity)]);
    copy->capacity = capacity;
    copy->count = count;
    std::memcpy(copy->data.get(), data.get(), Bytes(count));
    return copy;
}

void Ov_Growable_Array::Reallocate(std::uint32_t new_capacity, std::uint32_t gap, std::uint32_t removed)
{
    std::unique_ptr<std::byte[]> block(new std::byte[Bytes(new_capacity)]);
    if (gap != No_Index) {
        std::memcpy(block.get(), At(0), Bytes(gap));
        std::memcpy(block.get() + Bytes(gap + 1), At(gap), Bytes(count - gap));
    } else {
        // `count` has already dropped: the elements after the removed one number count - removed.
        std::memcpy(block.get(), At(0), Bytes(removed));
        std::memcpy(block.get() + Bytes(removed), At(removed + 1), Bytes(count - removed));
    }
    // At reads the old block, so it is replaced only after both copies.
    data = std::move(block);
    capacity = new_capacity;
}
