#pragma once

// The toolkit's one kind of table: a chained hash map whose bucket count its owner fixes.
// Keys are stored as given (a text key is the caller's pointer, which must outlive the
// entry); the map owns its entries but not its values, unless a subclass says otherwise
// through Release_Value.
//
// Iteration order is part of the behaviour (Key_Of answers the first match in that
// order): buckets in ascending index, each chain from its head, so within one bucket the
// most recently added entry comes first.

#include <cstdint>
#include <cstring>
#include <memory>

// The bucket of a text key: 0 for an empty or null text, 4 times the first character for
// one character, else the sum of the first, second, second-to-last and last characters
// (as signed bytes); that sum times 64, taken as unsigned, modulo the bucket count.
unsigned Ov_Text_Hash(const char* key, int bucket_count);

// The bucket of an integer key: the absolute value of the signed remainder.
inline unsigned Ov_Int_Hash(int key, int bucket_count)
{
    int remainder = key % bucket_count;
    return static_cast<unsigned>(remainder < 0 ? -remainder : remainder);
}

// Compares two integer keys: 0 when equal, negative or positive by their order.
inline int Ov_Int_Compare(int a, int b)
{
    // The sign of a - b without the overflow of a real subtraction at the ends of the range.
    return (a > b) - (a < b);
}

// A newly allocated copy of the text, or null for null.
std::unique_ptr<char[]> Ov_Copy_String(const char* text);

// Key rules: how a kind of key finds its bucket and when two keys are the same.
struct Ov_Text_Key {
    static unsigned Bucket_Of(const char* key, int bucket_count) { return Ov_Text_Hash(key, bucket_count); }
    static bool Same(const char* a, const char* b)
    {
        if (!a || !b)
            return a == b;
        return std::strcmp(a, b) == 0;
    }
};

// A text key rule for tables whose bucket choice nothing outside sees (registries of
// names): the whole text is hashed, so that names sharing their ends ("Proto_1017",
// "Proto_1117") spread over all buckets.
struct Ov_Spread_Text_Key {
    static unsigned Bucket_Of(const char* key, int bucket_count)
    {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char* c = key; c && *c; ++c)
            hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
        return hash % static_cast<std::uint32_t>(bucket_count);
    }
    static bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
};

struct Ov_Int_Key {
    static unsigned Bucket_Of(int key, int bucket_count) { return Ov_Int_Hash(key, bucket_count); }
    static bool Same(int a, int b) { return Ov_Int_Compare(a, b) == 0; }
};

struct Ov_Pointer_Key {
    static unsigned Bucket_Of(const void* key, int bucket_count)
    {
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(key) %
                                     static_cast<std::uintptr_t>(bucket_count));
    }
    static bool Same(const void* a, const void* b) { return a == b; }
};

template <typename Key, typename Value, typename Key_Rules>
class Ov_Hash_Map {
public:
    struct Entry {
        Key key;
        Value value;
        Entry* next;
    };

    // An empty map of `bucket_count` chains; `missing` is what lookups of absent keys give.
    explicit Ov_Hash_Map(int bucket_count, Value missing = Value{})
        : bucket_count(bucket_count < 1 ? 1 : bucket_count),
          missing(missing),
          buckets(new Entry*[this->bucket_count]())
    {
    }
    Ov_Hash_Map(const Ov_Hash_Map&) = delete;
    Ov_Hash_Map& operator=(const Ov_Hash_Map&) = delete;

    // Frees every entry. A subclass that releases its values must Clear in its own
    // destructor, because this one no longer reaches the subclass's Release_Value.
    virtual ~Ov_Hash_Map() { Clear(); }

    // Stores the value under the key; an existing entry releases its old value and takes
    // the new key pointer too.
    void Set(Key key, Value value)
    {
        if (Entry* entry = Find(key)) {
            Release_Value(entry->value);
            entry->key = key;
            entry->value = value;
            return;
        }
        Insert(key, value);
    }

    // The value stored under the key, or the missing value.
    Value Get(Key key) const
    {
        const Entry* entry = Find(key);
        return entry ? entry->value : missing;
    }

    // The stored value, or null when the key has no entry.
    const Value* Find_Value(const Key& key) const
    {
        const Entry* entry = Find(key);
        return entry ? &entry->value : nullptr;
    }

    // The stored value to change in place; an absent key gets an entry holding the missing value.
    Value& Get_Reference(Key key)
    {
        if (Entry* entry = Find(key))
            return entry->value;
        return Insert(key, missing)->value;
    }

    // Removes the key's entry, if any, releasing its value.
    void Delete(Key key)
    {
        Entry** link = &buckets[Key_Rules::Bucket_Of(key, bucket_count)];
        for (; *link; link = &(*link)->next) {
            if (Key_Rules::Same((*link)->key, key)) {
                Entry* entry = *link;
                *link = entry->next;
                Release_Value(entry->value);
                delete entry;
                --count;
                return;
            }
        }
    }

    // Moves every entry into a new array of `new_bucket_count` chains (old buckets in
    // ascending order, each chain from its head, each entry to the head of its new chain).
    void Resize(int new_bucket_count)
    {
        if (new_bucket_count < 1)
            new_bucket_count = 1;
        std::unique_ptr<Entry*[]> old = std::move(buckets);
        int old_count = bucket_count;
        buckets.reset(new Entry*[new_bucket_count]());
        bucket_count = new_bucket_count;
        for (int i = 0; i < old_count; ++i) {
            Entry* entry = old[i];
            while (entry) {
                Entry* next = entry->next;
                Entry*& head = buckets[Key_Rules::Bucket_Of(entry->key, bucket_count)];
                entry->next = head;
                head = entry;
                entry = next;
            }
        }
    }

    // Grows the bucket array fourfold once the chains average more than two entries. Only
    // for tables whose iteration order nothing relies on (registries of names): it keeps
    // lookups short however many entries arrive at run time.
    void Grow_When_Crowded()
    {
        if (count > 2 * bucket_count)
            Resize(4 * bucket_count + 1);
    }

    // A new map of the same bucket count holding every entry, Set in iteration order.
    std::unique_ptr<Ov_Hash_Map> Copy() const
    {
        auto copy = std::make_unique<Ov_Hash_Map>(bucket_count, missing);
        for (int i = 0; i < bucket_count; ++i)
            for (const Entry* entry = buckets[i]; entry; entry = entry->next)
                copy->Set(entry->key, entry->value);
        return copy;
    }

    // Releases every value and frees every entry.
    void Clear()
    {
        for (int i = 0; i < bucket_count; ++i) {
            Entry* entry = buckets[i];
            buckets[i] = nullptr;
            while (entry) {
                Entry* next = entry->next;
                Release_Value(entry->value);
                delete entry;
                entry = next;
            }
        }
        count = 0;
    }

    // The key of the first entry in iteration order holding `value`, or a null key.
    Key Key_Of(const Value& value) const
    {
        for (int i = 0; i < bucket_count; ++i)
            for (const Entry* entry = buckets[i]; entry; entry = entry->next)
                if (entry->value == value)
                    return entry->key;
        return Key{};
    }

    int Bucket_Count() const { return bucket_count; }  // the number of chains
    Entry* const* Buckets() const { return buckets.get(); }  // the chain heads, for iterators
    int Count() const { return count; }  // the number of entries
    const Value& Missing() const { return missing; }  // what lookups of absent keys give

protected:
    // Called with a value whenever the map lets go of it (replaced, deleted, cleared).
    virtual void Release_Value(Value&) {}

private:
    Entry* Find(const Key& key) const
    {
        for (Entry* entry = buckets[Key_Rules::Bucket_Of(key, bucket_count)]; entry; entry = entry->next)
            if (Key_Rules::Same(entry->key, key))
                return entry;
        return nullptr;
    }

    Entry* Insert(Key key, Value value)
    {
        Entry*& head = buckets[Key_Rules::Bucket_Of(key, bucket_count)];
        head = new Entry{key, value, head};
        ++count;
        return head;
    }

    int bucket_count;
    int count = 0;
    Value missing;
    std::unique_ptr<Entry*[]> buckets;
};

// Walks a map in its iteration order: Start, then Next until it gives the missing value.
// The map must not change during the walk.
template <typename Key_Type, typename Value_Type, typename Key_Rules>
class Ov_Hash_Map_Iterator {
public:
    using Map = Ov_Hash_Map<Key_Type, Value_Type, Key_Rules>;

    explicit Ov_Hash_Map_Iterator(const Map& map) : map(map) {}

    // Goes back to before the first entry.
    void Start()
    {
        bucket = -1;
        entry = nullptr;
        done = false;
    }

    // The value of the next entry, or the map's missing value once all are done.
    Value_Type Next()
    {
        if (!done && entry)
            entry = entry->next;
        while (!done && !entry) {
            if (++bucket >= map.Bucket_Count()) {
                done = true;
                break;
            }
            entry = map.Buckets()[bucket];
        }
        return entry ? entry->value : map.Missing();
    }

    // The key of the entry Next gave last; a null key when the walk is done.
    Key_Type Key() const { return entry ? entry->key : Key_Type{}; }

private:
    const Map& map;
    int bucket = -1;
    const typename Map::Entry* entry = nullptr;
    bool done = false;
};

// The instances the toolkit shares: text to int (-1 when missing), pointer to pointer and
// int to pointer (null when missing).
class Ov_Text_To_Int_Map : public Ov_Hash_Map<const char*, int, Ov_Text_Key> {
public:
    explicit Ov_Text_To_Int_Map(int bucket_count) : Ov_Hash_Map(bucket_count, -1) {}
};
using Ov_Pointer_To_Pointer_Map = Ov_Hash_Map<const void*, void*, Ov_Pointer_Key>;
template <typename Pointer>
using Ov_Int_To_Pointer_Map = Ov_Hash_Map<int, Pointer, Ov_Int_Key>;
