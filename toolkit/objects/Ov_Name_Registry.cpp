#include "objects/Ov_Name_Registry.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The registry holds a few thousand names made at start-up, and one more for every object
// made ("Proto_1", "Proto_2", ...), which can number hundreds of thousands: registering and
// forgetting a name is part of making and destroying every object. So both directions are
// open-addressing tables with linear probing, whose entries sit in one array (no node per
// entry to allocate and to miss in the cache), at most half full. A removal moves the
// entries behind it back, so that no lookup meets a gap before its entry. Nothing outside
// shows the order of entries.
template <typename Entry, typename Rules>
class Open_Table {
public:
    // The entry matching `rules`, or null.
    Entry* Find(const Rules& rules) const
    {
        if (!entries)
            return nullptr;
        for (std::size_t i = rules.Hash() & mask;; i = (i + 1) & mask) {
            if (Rules::Empty(entries[i]))
                return nullptr;
            if (rules.Matches(entries[i]))
                return &entries[i];
        }
    }

    // The entry matching `rules`, put in place (from `rules`) when missing.
    Entry& Find_Or_Add(const Rules& rules)
    {
        if ((count + 1) * 2 > mask + 1)
            Grow();
        std::size_t i = rules.Hash() & mask;
        for (; !Rules::Empty(entries[i]); i = (i + 1) & mask)
            if (rules.Matches(entries[i]))
                return entries[i];
        ++count;
        entries[i] = rules.New_Entry();
        return entries[i];
    }

    // Removes the entry (which must be one of this table's).
    void Remove(Entry* entry)
    {
        std::size_t hole = std::size_t(entry - entries.get());
        entries[hole] = Entry{};
        --count;
        for (std::size_t i = (hole + 1) & mask; !Rules::Empty(entries[i]); i = (i + 1) & mask) {
            std::size_t home = Rules::Hash_Of(entries[i]) & mask;
            // The entry stays when its home lies cyclically after the hole, up to where it is.
            bool stays = hole < i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (!stays) {
                entries[hole] = entries[i];
                entries[i] = Entry{};
                hole = i;
            }
        }
    }

private:
    void Grow()
    {
        std::size_t old_size = entries ? mask + 1 : 0;
        std::unique_ptr<Entry[]> old = std::move(entries);
        std::size_t size = old_size ? old_size * 2 : 4096;
        entries = std::make_unique<Entry[]>(size);
        mask = size - 1;
        for (std::size_t i = 0; i < old_size; ++i) {
            if (Rules::Empty(old[i]))
                continue;
            std::size_t j = Rules::Hash_Of(old[i]) & mask;
            while (!Rules::Empty(entries[j]))
                j = (j + 1) & mask;
            entries[j] = old[i];
        }
    }

    std::unique_ptr<Entry[]> entries;  // a power of two of them
    std::size_t mask = 0;
    std::size_t count = 0;
};

std::uint64_t Mixed(std::uint64_t bits)
{
    bits ^= bits >> 29;
    bits *= 0xbf58476d1ce4e5b9ull;
    bits ^= bits >> 32;
    return bits;
}

// item -> its name.
struct Name_Entry {
    const Ov_Registered_Type* item = nullptr;
    const char* name = nullptr;
};

struct Item_Rules {
    const Ov_Registered_Type* item;
    const char* name;

    std::uint64_t Hash() const { return Mixed(reinterpret_cast<std::uintptr_t>(item)); }
    bool Matches(const Name_Entry& entry) const { return entry.item == item; }
    Name_Entry New_Entry() const { return {item, name}; }
    static bool Empty(const Name_Entry& entry) { return entry.item == nullptr; }
    static std::uint64_t Hash_Of(const Name_Entry& entry) { return Mixed(reinterpret_cast<std::uintptr_t>(entry.item)); }
};

// name -> the item last registered under it. The name's hash is kept, so that a probe
// compares texts only when the hashes agree.
struct Item_Entry {
    const char* name = nullptr;
    std::uint64_t hash = 0;
    Ov_Registered_Type* item = nullptr;
};

std::uint64_t Text_Hash(const char* text)
{
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, the whole text
    for (const char* c = text; *c; ++c)
        hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    return Mixed(hash);
}

struct Name_Rules {
    const char* name;
    std::uint64_t hash;
    Ov_Registered_Type* item = nullptr;

    std::uint64_t Hash() const { return hash; }
    bool Matches(const Item_Entry& entry) const
    {
        // The same text is most often the same pointer: an item forgetting its own name.
        return entry.hash == hash && (entry.name == name || std::strcmp(entry.name, name) == 0);
    }
    Item_Entry New_Entry() const { return {name, hash, item}; }
    static bool Empty(const Item_Entry& entry) { return entry.name == nullptr; }
    static std::uint64_t Hash_Of(const Item_Entry& entry) { return entry.hash; }
};

struct Registry {
    Open_Table<Name_Entry, Item_Rules> names;
    Open_Table<Item_Entry, Name_Rules> items;
};

Registry& The_Registry()
{
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

void Ov_Set_Debug_Name(Ov_Registered_Type* item, const char* name)
{
    if (!name)
        return;
    Registry& registry = The_Registry();
    Name_Rules by_name{name, Text_Hash(name), item};
    Item_Entry& named = registry.items.Find_Or_Add(by_name);
    named.name = name;  // an existing entry takes the new text too
    named.item = item;
    if (!item)
        return;  // no item to name (its null marks the names table's free places)
    Name_Entry& entry = registry.names.Find_Or_Add(Item_Rules{item, name});
    entry.name = name;
}

void Ov_Clear_Debug_Name(const Ov_Registered_Type* item)
{
    if (!item)
        return;
    Registry& registry = The_Registry();
    Name_Entry* entry = registry.names.Find(Item_Rules{item, nullptr});
    if (!entry)
        return;
    const char* name = entry->name;
    registry.names.Remove(entry);
    if (Item_Entry* named = registry.items.Find(Name_Rules{name, Text_Hash(name)}); named && named->item == item)
        registry.items.Remove(named);
}

const char* Ov_Debug_Name_Of(const Ov_Registered_Type* item)
{
    if (!item)
        return nullptr;
    const Name_Entry* entry = The_Registry().names.Find(Item_Rules{item, nullptr});
    return entry ? entry->name : nullptr;
}

Ov_Registered_Type* Ov_Item_With_Debug_Name(const char* name)
{
    if (!name)
        return nullptr;
    const Item_Entry* entry = The_Registry().items.Find(Name_Rules{name, Text_Hash(name)});
    return entry ? entry->item : nullptr;
}
