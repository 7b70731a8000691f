#include "objects/Ov_Slot_List.h"

#include <cstring>
#include <new>
#include <utility>

namespace {

// The first block: most objects hold a handful of slots of their own. Capacities stay
// multiples of eight (one group of keys).
constexpr std::uint32_t First_Capacity = 8;

constexpr std::size_t Block_Bytes(std::uint32_t capacity)
{
    return capacity * (sizeof(Ov_Slot_Data*) + sizeof(std::uint16_t));
}

}  // namespace

std::int32_t Ov_Slot_List::Index_Of_Slot(const Ov_Slot_Data* slot) const
{
    Ov_Slot_Data* const* slots = Slots();
    for (std::uint32_t i = 0; i < count; ++i)
        if (slots[i] == slot)
            return static_cast<std::int32_t>(i);
    return -1;
}

void Ov_Slot_List::Append(Ov_Slot_Data* slot, Ov_Slot_Key key)
{
    if (count == capacity)
        Move_To_Block(capacity == 0 ? First_Capacity : capacity * 2);
    Slots()[count] = slot;
    keys[count] = key.number;
    key_bits |= Key_Bit(key.number);
    ++count;
}

void Ov_Slot_List::Delete(std::uint32_t i)
{
    if (i >= count)
        return;
    --count;
    Ov_Slot_Data** slots = Slots();
    std::memmove(slots + i, slots + i + 1, (count - i) * sizeof *slots);
    std::memmove(keys + i, keys + i + 1, (count - i) * sizeof *keys);
    key_bits = 0;
    for (std::uint32_t k = 0; k < count; ++k)
        key_bits |= Key_Bit(keys[k]);
    if (count < capacity / 3 && capacity > First_Capacity)
        Move_To_Block(capacity / 2);
}

void Ov_Slot_List::Release()
{
    ::operator delete(keys);
    keys = nullptr;
    count = 0;
    capacity = 0;
    key_bits = 0;
}

void Ov_Slot_List::Take_Over(Ov_Slot_List& other)
{
    Release();
    keys = std::exchange(other.keys, nullptr);
    count = std::exchange(other.count, 0);
    capacity = std::exchange(other.capacity, 0);
    key_bits = std::exchange(other.key_bits, 0);
}

void Ov_Slot_List::Move_To_Block(std::uint32_t new_capacity)
{
    // The keys first: a lookup reads them, then one slot pointer, which for the first
    // handful of slots lies in the keys' cache line or the next.
    auto* new_keys = static_cast<std::uint16_t*>(::operator new(Block_Bytes(new_capacity)));
    auto* block = reinterpret_cast<Ov_Slot_Data**>(new_keys + new_capacity);
    if (count) {
        std::memcpy(block, Slots(), count * sizeof *block);
        std::memcpy(new_keys, keys, count * sizeof *keys);
    }
    ::operator delete(keys);
    keys = new_keys;
    capacity = new_capacity;
}
