/*
 * A hash table from objects to values, with chained entries in a bucket array whose size is fixed
 * at construction; looking up a missing key inserts it.
 */
#include "descriptions/Object_Value_Map.h"

#include "events/Object_Map.h"

// A count below 1 becomes 1, so there is always a bucket. The array is sized from the member,
// which must therefore be declared before buckets; make_unique sets the heads to null.
Object_Value_Map::Object_Value_Map(std::int32_t bucket_count)
    : bucket_count(bucket_count > 0 ? bucket_count : 1),
      buckets(std::make_unique<Object_Value_Map_Entry*[]>(static_cast<std::size_t>(this->bucket_count)))
{
}

Object_Value_Map::~Object_Value_Map()
{
    Remove_All();
}

void Object_Value_Map::Remove_All()
{
    for (std::int32_t bucket = 0; bucket < bucket_count; ++bucket) {
        Object_Value_Map_Entry* entry = buckets[bucket];
        while (entry) {
            Object_Value_Map_Entry* next = entry->next;
            Release(entry->key, entry->value);
            delete entry;
            entry = next;
        }
        buckets[bucket] = nullptr;
    }
    count = 0;
}

void Object_Value_Map::Release(Ov_Object& key, Ov_Value& value)
{
    key = Ov_Object();
    value.Reset();
}

std::int32_t Object_Value_Map::Bucket_Of(const Ov_Object& key) const
{
    return hash_object(key, bucket_count);
}

Ov_Value& Object_Value_Map::operator[](const Ov_Object& key)
{
    Object_Value_Map_Entry*& head = buckets[Bucket_Of(key)];
    for (Object_Value_Map_Entry* entry = head; entry; entry = entry->next)
        if (entry->key == key)
            return entry->value;
    // Entries never move, so the returned reference holds until Remove_All.
    head = new Object_Value_Map_Entry{key, Ov_No_Value, head};
    ++count;
    return head->value;
}
