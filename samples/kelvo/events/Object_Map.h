#pragma once

// Object_Map: a small chained hash map from objects to objects, keyed by identity. The
// revision makes one of 53 buckets per pass to remember, for each object the old behaviour
// touched, the object of the new demonstration that corresponds to it. What a value means:
// - no entry, or the null object: nothing is known; the key stands for itself;
// - ROOT: the key has no counterpart; it stands for nothing;
// - any other object: the key's counterpart.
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

class Object_Map {
public:
    struct Entry {
        Ov_Object key;
        Ov_Object value;
        Entry* next;
    };

    // An empty map of that many buckets (at least 1).
    explicit Object_Map(std::int32_t bucket_count);
    // A new map of the same bucket count holding the same entries, each chain in the same
    // order.
    Object_Map(const Object_Map& other);
    Object_Map& operator=(const Object_Map&) = delete;
    // Clears the map (each value passes through Value_Removed) and frees the buckets.
    virtual ~Object_Map();

    // The key's value, for reading or writing; an entry with the null object is put at the
    // head of the key's bucket first when the key has none.
    Ov_Object& operator[](const Ov_Object& key);
    // Gives the key the value: an existing entry's old value passes through Value_Removed
    // and is replaced; otherwise a new entry goes to the head of the bucket.
    void Set(const Ov_Object& key, const Ov_Object& value);
    // The key's value without adding an entry: the null object when absent.
    Ov_Object Get(const Ov_Object& key) const;
    // Removes the key's entry, its value passing through Value_Removed; false when absent.
    bool Remove(const Ov_Object& key);
    // Removes every entry, each value passing through Value_Removed.
    void Clear();
    // Moves the entries, one by one, to the heads of their buckets among `bucket_count`.
    void Rebucket(std::int32_t bucket_count);

    std::int32_t Count() const { return count; }
    std::int32_t Bucket_Count() const { return bucket_count; }

    // Walks the buckets in index order and each chain from its head.
    class Iterator {
    public:
        explicit Iterator(const Object_Map& map) : map(map) { Start(); }
        void Start();
        bool Past_End() const { return !entry; }
        void Next();
        const Ov_Object& Key() const { return entry->key; }
        const Ov_Object& Value() const { return entry->value; }

    private:
        void Settle();
        const Object_Map& map;
        std::int32_t bucket = 0;
        const Entry* entry = nullptr;
    };

protected:
    // Told of each value an entry gives up (overwritten, removed or cleared); does nothing
    // here.
    virtual void Value_Removed(Ov_Object& value);

private:
    Entry*& Head(const Ov_Object& key) { return buckets[hash_object(key, bucket_count)]; }
    void Free_Entries();

    std::int32_t bucket_count;
    std::int32_t count = 0;
    std::unique_ptr<Entry*[]> buckets;
};

// The object looked up with operator[]: when the value found is a valid object, the
// object becomes the null object for ROOT, else that value; otherwise it stays.
void translate_through_map(Ov_Object& object, Object_Map& map);
// The same for each item of the list, in place: an item whose value is ROOT is deleted, an
// item with another valid value is replaced by it, others stay.
void translate_list_through_map(Ov_Value_List& list, Object_Map& map);
