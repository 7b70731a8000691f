#pragma once

// Ov_Slot_List: the slots an object holds itself, in the order they were added. Finding a
// slot by key is the commonest thing the toolkit does, so the keys are kept apart from the
// slot pointers, packed: a lookup compares eight 16-bit keys at a time and touches one
// slot. Both rows share one block, the keys first, whose capacity is a multiple of eight so
// that the last group of keys can be read whole; it doubles when full and halves when a
// removal leaves it less than a third full (as Ov_Growable_Array does). An empty list has
// no block.
//
// Most reads find their slot on a prototype, after the object's own list said no: a word
// with a bit for each key (its number modulo 64) answers most such misses without the
// block, which belongs to one object and is seldom in the caches when another is read.

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "objects/Ov_Slot_Key.h"

class Ov_Slot_Data;

class Ov_Slot_List {
public:
    Ov_Slot_List() = default;
    Ov_Slot_List(const Ov_Slot_List&) = delete;
    Ov_Slot_List& operator=(const Ov_Slot_List&) = delete;
    ~Ov_Slot_List() { Release(); }

    std::uint32_t Count() const { return count; }                   // slots in the list
    Ov_Slot_Data* At(std::uint32_t i) const { return Slots()[i]; }  // slot i (i below the count)

    // The index of the slot with the key, or -1.
    std::int32_t Index_Of(Ov_Slot_Key key) const
    {
        std::uint32_t place = Place_Of(key);
        return place < count ? static_cast<std::int32_t>(place) : -1;
    }
    // The slot with the key, or null.
    Ov_Slot_Data* Find(Ov_Slot_Key key) const
    {
        std::uint32_t place = Place_Of(key);
        if (place >= count)
            return nullptr;
        Ov_Slot_Data* slot = Slots()[place];
        if (!slot)
            __builtin_unreachable();  // the list holds no null slot: callers need not test for one
        return slot;
    }
    // The index of the slot record, or -1.
    std::int32_t Index_Of_Slot(const Ov_Slot_Data* slot) const;

    // Adds the slot (with its key) at the end.
    void Append(Ov_Slot_Data* slot, Ov_Slot_Key key);
    // Removes slot i, keeping the order of the others.
    void Delete(std::uint32_t i);
    // Empties the list and frees its block.
    void Release();
    // Takes the other list's slots and block, leaving it empty.
    void Take_Over(Ov_Slot_List& other);

private:
    static constexpr std::uint64_t Key_Bit(std::uint16_t number) { return std::uint64_t{1} << (number & 63); }
    // The index of the slot with the key; the count or more when there is none. The key's
    // bit is tested as a shift of the word (one `bt`), not as a mask made for it.
    std::uint32_t Place_Of(Ov_Slot_Key key) const
    {
        if (!((key_bits >> (key.number & 63)) & 1))
            return count;
#if defined(__SSE2__)
        // The key's bit says the list holds a key, so there is a first group to compare.
        const __m128i wanted = _mm_set1_epi16(static_cast<short>(key.number));
        std::uint32_t i = 0;
        do {
            __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + i));
            if (unsigned matches = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(group, wanted)))) {
                // The first match of the group; one past the count (the last group's room
                // holds no slots) means there is none, since no slot follows it.
                return i + static_cast<std::uint32_t>(std::countr_zero(matches)) / 2;
            }
            i += 8;
        } while (i < count);
        return count;
#else
        for (std::uint32_t i = 0; i < count; ++i)
            if (keys[i] == key.number)
                return i;
        return count;
#endif
    }
    void Move_To_Block(std::uint32_t new_capacity);
    // The block's row of slot pointers, after its keys (a whole number of groups of eight,
    // so the pointers are aligned). Not kept in a field: the list then fits in the object
    // record's first cache line beside what every read looks at.
    Ov_Slot_Data** Slots() const { return reinterpret_cast<Ov_Slot_Data**>(keys + capacity); }

    std::uint16_t* keys = nullptr;  // the block: capacity keys, then capacity slot pointers
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
    std::uint64_t key_bits = 0;  // the bit of every key in the list (and none of a key not in it)
};
