#pragma once

// Object_List_Map: a chained hash map from objects (by identity) to value lists, the memo of
// the behaviour display's printing. A key's bucket is hash_object's; new entries go to the
// head of their bucket's chain, and the iterator walks the buckets in index order.

#include <cstdint>
#include <memory>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

class Object_List_Map {
public:
    struct Entry {
        Ov_Object key;
        Ov_Value_List list;
        Entry* next;
    };

    // An empty map of that many buckets (at least 1).
    explicit Object_List_Map(std::int32_t bucket_count);
    // A new map of the same bucket count with the same entries, each chain in the same order.
    Object_List_Map(const Object_List_Map& other);
    Object_List_Map& operator=(const Object_List_Map&) = delete;
    ~Object_List_Map();

    // The key's list, or an empty list when the key has no entry (none is added).
    Ov_Value_List Get(const Ov_Object& key) const;
    // The key's list, for writing; an entry with an empty list is added first when absent.
    Ov_Value_List& operator[](const Ov_Object& key);
    // Replaces the list of the key's entry, or adds an entry.
    void Set(const Ov_Object& key, const Ov_Value_List& list);
    // Removes the key's entry; false when there was none.
    bool Remove(const Ov_Object& key);
    void Clear();
    // Moves every entry to the head of its bucket among `bucket_count`.
    void Rehash(std::int32_t bucket_count);

    std::int32_t Count() const { return count; }
    std::int32_t Bucket_Count() const { return bucket_count; }

    class Iterator {
    public:
        explicit Iterator(const Object_List_Map& map) : map(map) { Start(); }
        void Start();
        bool Past_End() const { return !entry; }
        void Next();
        const Ov_Object& Key() const { return entry->key; }
        const Ov_Value_List& List() const { return entry->list; }

    private:
        void Settle();
        const Object_List_Map& map;
        std::int32_t bucket = 0;
        const Entry* entry = nullptr;
    };

private:
    Entry* Find(const Ov_Object& key) const;
    Entry*& Head(const Ov_Object& key) const;

    std::int32_t bucket_count;
    std::int32_t count = 0;
    std::unique_ptr<Entry*[]> buckets;
};
