#pragma once

// Ov_Open_Map: a hash map for the tables that take an entry for every object made or
// loaded (the debugging names, a document's numbering). Its entries sit in one array, with
// open addressing and linear probing, at most half full: adding an entry allocates nothing
// but the occasional doubling, and a lookup reads one or two neighbouring entries. Removing
// an entry moves the later entries of its run back, so that no lookup meets a gap before its
// entry. Unlike Ov_Hash_Map, the order of entries is nobody's business: there is no walk.
//
// Key_Rules gives `static std::uint64_t Hash(const Key&)`, well mixed (the low bits choose
// the place), `static bool Same(const Key&, const Key&)`, and `static bool Empty(const
// Key&)`, true only for a value-initialized key, which marks a free place (so that an
// entry is no bigger than its key and value: these tables are large, and their size is
// what their lookups miss in the cache).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

// Mixes the bits of a number (a pointer, an index) into a hash for Ov_Open_Map.
inline std::uint64_t Ov_Mixed_Hash(std::uint64_t bits)
{
    bits ^= bits >> 29;
    bits *= 0xbf58476d1ce4e5b9ull;
    bits ^= bits >> 32;
    return bits;
}

// Key_Rules for a map keyed by address (`Pointer` is a pointer type): the address itself is
// hashed and compared, and the null pointer marks a free place, so it is never a key.
template <typename Pointer>
struct Ov_Address_Key_Rules {
    static std::uint64_t Hash(Pointer key) { return Ov_Mixed_Hash(reinterpret_cast<std::uintptr_t>(key)); }
    static bool Same(Pointer a, Pointer b) { return a == b; }
    static bool Empty(Pointer key) { return key == nullptr; }
};

template <typename Key, typename Value, typename Key_Rules>
class Ov_Open_Map {
public:
    Ov_Open_Map() = default;
    Ov_Open_Map(const Ov_Open_Map&) = delete;
    Ov_Open_Map& operator=(const Ov_Open_Map&) = delete;

    std::size_t Count() const { return count; }

    // The value stored under the key, or null.
    Value* Find(const Key& key) const
    {
        std::size_t i = 0;
        return Place_Of(key, i) ? &entries[i].value : nullptr;
    }

    // Stores the value under the key; an existing entry takes the new key too.
    void Set(const Key& key, Value value)
    {
        if ((count + 1) * 2 > capacity)
            Grow();
        std::size_t i = Key_Rules::Hash(key) & (capacity - 1);
        while (!Key_Rules::Empty(entries[i].key) && !Key_Rules::Same(entries[i].key, key))
            i = Next(i);
        if (Key_Rules::Empty(entries[i].key))
            ++count;
        entries[i].key = key;
        // The old value goes only once the entry holds the new one: releasing it may call out.
        std::swap(entries[i].value, value);
    }

    // Removes the key's entry; false when there is none. The value is released last.
    bool Remove(const Key& key)
    {
        std::size_t hole = 0;
        if (!Place_Of(key, hole))
            return false;
        [[maybe_unused]] Value removed = std::move(entries[hole].value);
        entries[hole] = Entry{};
        --count;
        for (std::size_t i = Next(hole); !Key_Rules::Empty(entries[i].key); i = Next(i)) {
            std::size_t home = Key_Rules::Hash(entries[i].key) & (capacity - 1);
            // An entry whose place lies cyclically after the hole, up to where it is, stays.
            bool stays = hole < i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (!stays) {
                entries[hole] = std::move(entries[i]);
                entries[i] = Entry{};
                hole = i;
            }
        }
        return true;
    }

    // Removes every entry, keeping the room; the values are released last.
    void Clear()
    {
        if (!count)
            return;
        std::unique_ptr<Entry[]> old = std::make_unique<Entry[]>(capacity);
        std::swap(old, entries);
        count = 0;
    }

private:
    struct Entry {
        Key key{};
        Value value{};
    };

    std::size_t Next(std::size_t i) const { return (i + 1) & (capacity - 1); }

    bool Place_Of(const Key& key, std::size_t& place) const
    {
        if (!count)
            return false;
        for (std::size_t i = Key_Rules::Hash(key) & (capacity - 1); !Key_Rules::Empty(entries[i].key); i = Next(i)) {
            if (Key_Rules::Same(entries[i].key, key)) {
                place = i;
                return true;
            }
        }
        return false;
    }

    void Grow()
    {
        std::size_t old_capacity = capacity;
        std::unique_ptr<Entry[]> old = std::move(entries);
        capacity = old_capacity ? old_capacity * 2 : 64;
        entries = std::make_unique<Entry[]>(capacity);
        for (std::size_t i = 0; i < old_capacity; ++i) {
            if (Key_Rules::Empty(old[i].key))
                continue;
            std::size_t j = Key_Rules::Hash(old[i].key) & (capacity - 1);
            while (!Key_Rules::Empty(entries[j].key))
                j = Next(j);
            entries[j] = std::move(old[i]);
        }
    }

    std::unique_ptr<Entry[]> entries;  // capacity of them, a power of two
    std::size_t capacity = 0;
    std::size_t count = 0;
};
