/*
 * Keeps a list for each object in singly linked chains, one chain to a bucket. Reading, writing
 * and removing all start from the chain head that the key's hash selects. The map owns its entries
 * as raw pointers and deletes them itself; the array of heads frees only the pointers. The bucket
 * count changes only through a call to Rehash, so adding entries just makes the chains longer.
 */
#include "editor/Object_List_Map.h"

#include <algorithm>
#include <vector>

#include "events/Object_Map.h"

// The parentheses after the array's new set each head to null, which every chain walk relies on to
// stop.
Object_List_Map::Object_List_Map(std::int32_t bucket_count)
    : bucket_count(std::max<std::int32_t>(bucket_count, 1)), buckets(new Entry*[this->bucket_count]())
{
}

Object_List_Map::Object_List_Map(const Object_List_Map& other) : Object_List_Map(other.bucket_count)
{
    for (std::int32_t bucket = 0; bucket < bucket_count; ++bucket) {
        // Appending through a pointer to the last link keeps the chain's order; inserting at the
        // head would reverse it.
        Entry** tail = &buckets[bucket];
        for (const Entry* entry = other.buckets[bucket]; entry; entry = entry->next) {
            *tail = new Entry{entry->key, entry->list, nullptr};
            tail = &(*tail)->next;
            ++count;
        }
    }
}

Object_List_Map::~Object_List_Map()
{
    Clear();
}

Object_List_Map::Entry*& Object_List_Map::Head(const Ov_Object& key) const
{
    return buckets[hash_object(key, bucket_count)];
}

Object_List_Map::Entry* Object_List_Map::Find(const Ov_Object& key) const
{
    for (Entry* entry = Head(key); entry; entry = entry->next)
        if (entry->key == key)
            return entry;
    return nullptr;
}

Ov_Value_List Object_List_Map::Get(const Ov_Object& key) const
{
    const Entry* entry = Find(key);
    return entry ? entry->list : Ov_Value_List::New_Empty_List();
}

// The reference stays good when other keys are added or the map is rehashed, since entries are
// relinked and not moved. It ends with the removal of its entry.
Ov_Value_List& Object_List_Map::operator[](const Ov_Object& key)
{
    if (Entry* entry = Find(key))
        return entry->list;
    Entry*& head = Head(key);
    head = new Entry{key, Ov_Value_List::New_Empty_List(), head};
    ++count;
    return head->list;
}

void Object_List_Map::Set(const Ov_Object& key, const Ov_Value_List& list)
{
    (*this)[key] = list;
}

bool Object_List_Map::Remove(const Ov_Object& key)
{
    // Walking the links rather than the entries lets the first entry of a chain be unhooked like
    // any other.
    for (Entry** link = &Head(key); *link; link = &(*link)->next) {
        if ((*link)->key == key) {
            Entry* doomed = *link;
            *link = doomed->next;
            delete doomed;
            --count;
            return true;
        }
    }
    return false;
}

void Object_List_Map::Clear()
{
    for (std::int32_t bucket = 0; bucket < bucket_count; ++bucket) {
        while (Entry* entry = buckets[bucket]) {
            buckets[bucket] = entry->next;
            delete entry;
        }
    }
    count = 0;
}

void Object_List_Map::Rehash(std::int32_t new_count)
{
    // All entries are gathered before the old heads are dropped, as nothing else would lead to
    // them. Two entries that share a chain before and after come out in reverse order.
    std::vector<Entry*> entries;
    for (std::int32_t bucket = 0; bucket < bucket_count; ++bucket)
        for (Entry* entry = buckets[bucket]; entry; entry = entry->next)
            entries.push_back(entry);
    bucket_count = std::max<std::int32_t>(new_count, 1);
    buckets.reset(new Entry*[bucket_count]());
    for (Entry* entry : entries) {
        Entry*& head = Head(entry->key);
        entry->next = head;
        head = entry;
    }
}

void Object_List_Map::Iterator::Start()
{
    bucket = 0;
    entry = map.bucket_count > 0 ? map.buckets[0] : nullptr;
    Settle();
}

void Object_List_Map::Iterator::Next()
{
    if (entry)
        entry = entry->next;
    Settle();
}

// Moves on to the next non-empty bucket only when the current chain is used up. When no bucket is
// left the entry stays null, which is what Past_End tests.
void Object_List_Map::Iterator::Settle()
{
    while (!entry && ++bucket < map.bucket_count)
        entry = map.buckets[bucket];
}
