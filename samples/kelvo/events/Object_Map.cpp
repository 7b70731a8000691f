/*
 * Keeps each entry as a separately allocated node in a singly linked chain owned by its bucket.
 * Operations on a single key go through Head, which hashes with the current bucket_count, so the
 * bucket array and that count must always change together. Clear and the destructor share
 * Free_Entries, while Rebucket relinks the existing nodes instead of copying them. The two
 * translate functions at the end use the map to replace objects by their counterparts.
 */
#include "events/Object_Map.h"

#include <utility>

std::int32_t hash_object(const Ov_Object& key, std::int32_t bucket_count)
{
    // The address is taken unsigned and whole: a signed 32-bit cut of it can be negative,
    // which would give a negative bucket.
    auto address = reinterpret_cast<std::uintptr_t>(key.Get_Data());
    // With 53 buckets an address of 1000 gives 1000 % 53 = 46. A count of zero or less is taken as
    // 1, which avoids a division by zero and puts every key in bucket 0.
    return static_cast<std::int32_t>(address % static_cast<std::uintptr_t>(bucket_count > 0 ? bucket_count : 1));
}

int compare_objects(const Ov_Object& a, const Ov_Object& b)
{
    return a.Get_Data() == b.Get_Data() ? 0 : 1;
}

// make_unique zeroes the array, so every chain starts out null. The size is read from the member,
// already raised to at least 1, and not from the parameter that hides it.
template <typename Mapped>
Object_Keyed_Map<Mapped>::Object_Keyed_Map(std::int32_t bucket_count)
    : bucket_count(bucket_count > 0 ? bucket_count : 1),
      buckets(std::make_unique<Entry*[]>(static_cast<std::size_t>(this->bucket_count)))
{
}

template <typename Mapped>
Object_Keyed_Map<Mapped>::Object_Keyed_Map(const Object_Keyed_Map& other) : Object_Keyed_Map(other.bucket_count)
{
    for (std::int32_t bucket = 0; bucket < bucket_count; ++bucket) {
        // tail points at the link to fill next, first the bucket head and then the last node's
        // next, so appending keeps the chain's order.
        Entry** tail = &buckets[bucket];
        for (const Entry* entry = other.buckets[bucket]; entry; entry = entry->next) {
            *tail = new Entry{entry->key, entry->value, nullptr};
            tail = &(*tail)->next;
            ++count;
        }
    }
}

template <typename Mapped>
Object_Keyed_Map<Mapped>::~Object_Keyed_Map()
{
    // Value_Removed is this class's own here: a derived map's part is already gone.
    Free_Entries();
}

template <>
Ov_Object Object_Keyed_Map<Ov_Object>::Absent()
{
    return Ov_Object();
}

template <>
Ov_Value_List Object_Keyed_Map<Ov_Value_List>::Absent()
{
    return Ov_Value_List::New_Empty_List();
}

template <typename Mapped>
void Object_Keyed_Map<Mapped>::Value_Removed(Mapped&)
{
}

template <typename Mapped>
void Object_Keyed_Map<Mapped>::Free_Entries()
{
    for (std::int32_t bucket = 0; bucket < bucket_count; ++bucket) {
        Entry* entry = buckets[bucket];
        while (entry) {
            // The successor is read first because the node is gone after the delete.
            Entry* next = entry->next;
            Value_Removed(entry->value);
            delete entry;
            entry = next;
        }
        buckets[bucket] = nullptr;
    }
    count = 0;
}

template <typename Mapped>
void Object_Keyed_Map<Mapped>::Clear()
{
    Free_Entries();
}

template <typename Mapped>
Mapped& Object_Keyed_Map<Mapped>::operator[](const Ov_Object& key)
{
    // A reference to the bucket's own head pointer, so assigning to it below links the new entry
    // in. The value reference returned stays good until its entry is removed, even across
    // Rebucket.
    Entry*& head = Head(key);
    for (Entry* entry = head; entry; entry = entry->next)
        if (compare_objects(entry->key, key) == 0)
            return entry->value;
    head = new Entry{key, Absent(), head};
    ++count;
    return head->value;
}

template <typename Mapped>
void Object_Keyed_Map<Mapped>::Set(const Ov_Object& key, const Mapped& value)
{
    Entry*& head = Head(key);
    for (Entry* entry = head; entry; entry = entry->next) {
        if (compare_objects(entry->key, key) == 0) {
            // The hook sees the old value while it is still in the entry, so it must run before
            // the assignment.
            Value_Removed(entry->value);
            entry->key = key;
            entry->value = value;
            return;
        }
    }
    head = new Entry{key, value, head};
    ++count;
}

template <typename Mapped>
Mapped Object_Keyed_Map<Mapped>::Get(const Ov_Object& key) const
{
    for (const Entry* entry = Head(key); entry; entry = entry->next)
        if (compare_objects(entry->key, key) == 0)
            return entry->value;
    return Absent();
}

template <typename Mapped>
bool Object_Keyed_Map<Mapped>::Remove(const Ov_Object& key)
{
    // link addresses the pointer that leads to the entry, either the bucket head or the previous
    // node's next, so both unlink the same way.
    for (Entry** link = &Head(key); *link; link = &(*link)->next) {
        Entry* entry = *link;
        if (compare_objects(entry->key, key) == 0) {
            *link = entry->next;
            Value_Removed(entry->value);
            delete entry;
            --count;
            return true;
        }
    }
    return false;
}

template <typename Mapped>
void Object_Keyed_Map<Mapped>::Rebucket(std::int32_t new_count)
{
    new_count = new_count > 0 ? new_count : 1;
    auto moved = std::make_unique<Entry*[]>(static_cast<std::size_t>(new_count));
    for (std::int32_t bucket = 0; bucket < bucket_count; ++bucket) {
        Entry* entry = buckets[bucket];
        while (entry) {
            Entry* next = entry->next;
            // Hashed with new_count, since bucket_count still describes the old array. Pushing at
            // the head reverses entries that land together: A then B becomes B then A.
            Entry*& head = moved[hash_object(entry->key, new_count)];
            entry->next = head;
            head = entry;
            entry = next;
        }
    }
    buckets = std::move(moved);
    bucket_count = new_count;
}

template <typename Mapped>
void Object_Keyed_Map<Mapped>::Iterator::Start()
{
    bucket = 0;
    entry = map.bucket_count > 0 ? map.buckets[0] : nullptr;
    Settle();
}

template <typename Mapped>
void Object_Keyed_Map<Mapped>::Iterator::Next()
{
    if (!entry)
        return;
    entry = entry->next;
    Settle();
}

template <typename Mapped>
void Object_Keyed_Map<Mapped>::Iterator::Settle()
{
    // Moves on only when the chain has run out. With three buckets and one entry in the last,
    // Start goes from 0 through 1 to 2 and stops there; after that entry, bucket reaches 3 and
    // entry stays null, which is the end.
    while (!entry && ++bucket < map.bucket_count)
        entry = map.buckets[bucket];
}

template class Object_Keyed_Map<Ov_Object>;
template class Object_Keyed_Map<Ov_Value_List>;

void translate_through_map(Ov_Object& object, Object_Map& map)
{
    Ov_Object found = map[object];
    if (!found.Is_Valid())
        return;
    object = found == ROOT ? Ov_Object() : found;
}

void translate_list_through_map(Ov_Value_List& list, Object_Map& map)
{
    for (list.Start(); !list.Past_Last(); list.Next()) {
        if (!Ov_Object::Holds_Type(list.Get()))
            continue;
        // Looked up once, not followed further: with A mapped to B and B to C, an item A becomes
        // B.
        Ov_Object found = map[Ov_Object(list.Get())];
        if (!found.Is_Valid())
            continue;
        if (found == ROOT)
            list.Delete();
        else
            list.Set(Ov_Value(found.To_Wrapper()));
    }
}
