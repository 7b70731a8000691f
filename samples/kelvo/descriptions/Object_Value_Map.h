#pragma once

// Object_Value_Map: a table from objects (descriptions, actions or drawing objects met so
// far) to values (their copies or replacements), for the walks that copy or rewrite a
// behaviour. Users make one on the stack, 53 buckets, and drop it when they finish.
//
// Keys are objects by identity; the bucket of a key is its record's address modulo the
// bucket count. Chains are singly linked, a new entry at the head, so of two keys in one
// bucket the one put in last is found first. Every look-up leaves an entry: a key never
// written reads Ov_No_Value, and is there from then on. Entries are never removed one by
// one, and the table never grows, is never copied and never iterated.

#include <cstdint>
#include <memory>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

struct Object_Value_Map_Entry {
    Ov_Object key;  // holds a reference to the key
    Ov_Value value;
    Object_Value_Map_Entry* next;
};

class Object_Value_Map {
public:
    // A map of that many buckets (at least 1), all empty.
    explicit Object_Value_Map(std::int32_t bucket_count);
    // Removes every entry left (Remove_All), then frees the buckets.
    virtual ~Object_Value_Map();
    Object_Value_Map(const Object_Value_Map&) = delete;
    Object_Value_Map& operator=(const Object_Value_Map&) = delete;

    // The key's value, for reading or writing: an entry with Ov_No_Value is put at the head
    // of the key's bucket when the key has none.
    Ov_Value& operator[](const Ov_Object& key);

    // The number of entries.
    std::int32_t Count() const { return count; }
    std::int32_t Bucket_Count() const { return bucket_count; }
    // The bucket of the key.
    std::int32_t Bucket_Of(const Ov_Object& key) const;
    // The head of the bucket's chain (null when empty), for checks.
    const Object_Value_Map_Entry* First_In_Bucket(std::int32_t bucket) const { return buckets[bucket]; }

protected:
    // Told of every entry as it is removed; lets go of the map's own copies of the key and
    // the value, and nothing else.
    virtual void Release(Ov_Object& key, Ov_Value& value);
    // Hands every entry, bucket by bucket and each chain from its head, to Release and
    // frees it. A derived map whose Release does more calls it from its own destructor,
    // since the base's destructor reaches only the base's Release.
    void Remove_All();

private:
    std::int32_t bucket_count;
    std::int32_t count = 0;
    std::unique_ptr<Object_Value_Map_Entry*[]> buckets;
};
