#pragma once

// Object_Keyed_Map: a small chained hash map keyed by objects' identity, in two kinds:
// Object_Map from objects to objects, and Object_List_Map from objects to value lists.
//
// The revision makes an Object_Map of 53 buckets per pass to remember, for each object the
// old behaviour touched, the object of the new demonstration that corresponds to it. What a
// value means there:
// - no entry, or the null object: nothing is known; the key stands for itself;
// - ROOT: the key has no counterpart; it stands for nothing;
// - any other object: the key's counterpart.
// The behaviour display's printing keeps its memo of printed objects in an Object_List_Map.
//
// A key's bucket is its record's address modulo the bucket count (hash_object), so the order
// of entries follows memory layout and nothing relies on it. New entries go to the head of
// their bucket's chain. Looking a key up with operator[] always leaves an entry behind.
// Destroyed objects are legal keys: only their record's address is used.

#include <cstdint>
#include <memory>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The key's bucket among `bucket_count` (at least 1): its record's address modulo the count;
// the null object's is 0.
std::int32_t hash_object(const Ov_Object& key, std::int32_t bucket_count);
// 0 when both are the same object (the same record), 1 otherwise; no slot is looked at.
int compare_objects(const Ov_Object& a, const Ov_Object& b);

// Made for Ov_Object and Ov_Value_List values only (Object_Map.cpp instantiates both).
template <typename Mapped>
class Object_Keyed_Map {
public:
    struct Entry {
        Ov_Object key;
        Mapped value;
        Entry* next;
    };

    // An empty map of that many buckets (at least 1).
    explicit Object_Keyed_Map(std::int32_t bucket_count);
    // A new map of the same bucket count holding the same entries, each chain in the same
    // order.
    Object_Keyed_Map(const Object_Keyed_Map& other);
    Object_Keyed_Map& operator=(const Object_Keyed_Map&) = delete;
    // Clears the map (each value passes through Value_Removed) and frees the buckets.
    virtual ~Object_Keyed_Map();

    // The key's value, for reading or writing; an entry with the absent value is put at the
    // head of the key's bucket first when the key has none.
    Mapped& operator[](const Ov_Object& key);
    // Gives the key the value: an existing entry's old value passes through Value_Removed
    // and is replaced; otherwise a new entry goes to the head of the bucket.
    void Set(const Ov_Object& key, const Mapped& value);
    // The key's value without adding an entry: the absent value when there is none.
    Mapped Get(const Ov_Object& key) const;
    // Removes the key's entry, its value passing through Value_Removed; false when absent.
    bool Remove(const Ov_Object& key);
    // Removes every entry, each value passing through Value_Removed.
    void Clear();
    // Moves the entries, one by one, to the heads of their buckets among `bucket_count`.
    void Rebucket(std::int32_t bucket_count);

    std::int32_t Count() const { return count; }
    std::int32_t Bucket_Count() const { return bucket_count; }

    // What a key without an entry reads as: the null object, or a new empty list.
    static Mapped Absent();

    // Walks the buckets in index order and each chain from its head.
    class Iterator {
    public:
        explicit Iterator(const Object_Keyed_Map& map) : map(map) { Start(); }
        void Start();
        bool Past_End() const { return !entry; }
        void Next();
        const Ov_Object& Key() const { return entry->key; }
        const Mapped& Value() const { return entry->value; }

    private:
        void Settle();
        const Object_Keyed_Map& map;
        std::int32_t bucket = 0;
        const Entry* entry = nullptr;
    };

protected:
    // Told of each value an entry gives up (overwritten, removed or cleared); does nothing
    // here.
    virtual void Value_Removed(Mapped& value);

private:
    Entry*& Head(const Ov_Object& key) const { return buckets[hash_object(key, bucket_count)]; }
    void Free_Entries();

    std::int32_t bucket_count;
    std::int32_t count = 0;
    std::unique_ptr<Entry*[]> buckets;
};

template <>
Ov_Object Object_Keyed_Map<Ov_Object>::Absent();
template <>
Ov_Value_List Object_Keyed_Map<Ov_Value_List>::Absent();

extern template class Object_Keyed_Map<Ov_Object>;
extern template class Object_Keyed_Map<Ov_Value_List>;

using Object_Map = Object_Keyed_Map<Ov_Object>;
using Object_List_Map = Object_Keyed_Map<Ov_Value_List>;

// The object looked up with operator[]: when the value found is a valid object, the
// object becomes the null object for ROOT, else that value; otherwise it stays.
void translate_through_map(Ov_Object& object, Object_Map& map);
// The same for each item of the list, in place: an item whose value is ROOT is deleted, an
// item with another valid value is replaced by it, others stay.
void translate_list_through_map(Ov_Value_List& list, Object_Map& map);
