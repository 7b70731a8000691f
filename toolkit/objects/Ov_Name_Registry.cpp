#include "objects/Ov_Name_Registry.h"

#include <cstdint>
#include <cstring>

#include "objects/Ov_Name_Registry_internal.h"
#include "objects/Ov_Open_Map.h"

namespace {

// The registry holds a few thousand names made at start-up, and one more for every object
// made ("Proto_1", "Proto_2", ...), which can number hundreds of thousands: registering and
// forgetting a name is part of making and destroying every object. So both directions are
// open-addressing maps, which take no node from the heap per entry. Nothing outside shows
// the order of entries.

// A name with the hash of its whole text, kept beside it so that a lookup compares texts
// only when the hashes agree.
struct Hashed_Name {
    const char* text = nullptr;
    std::uint64_t hash = 0;

    static Hashed_Name Of(const char* text)
    {
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (const char* c = text; *c; ++c)
            hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
        return {text, Ov_Mixed_Hash(hash)};
    }
};

struct Name_Rules {
    static std::uint64_t Hash(const Hashed_Name& name) { return name.hash; }
    static bool Same(const Hashed_Name& a, const Hashed_Name& b)
    {
        // The same text is most often the same pointer: an item forgetting its own name.
        return a.hash == b.hash && (a.text == b.text || std::strcmp(a.text, b.text) == 0);
    }
    static bool Empty(const Hashed_Name& name) { return name.text == nullptr; }
};

struct Registry {
    Ov_Open_Map<const Ov_Registered_Type*, const char*, Ov_Address_Key_Rules<const Ov_Registered_Type*>> names;
    Ov_Open_Map<Hashed_Name, Ov_Registered_Type*, Name_Rules> items;
};

Registry& The_Registry()
{
    static Registry* registry = new Registry;
    return *registry;
}

void Register_Late_Names()
{
    if (Ov_Register_Late_Names)
        Ov_Register_Late_Names();
}

}  // namespace

void (*Ov_Register_Late_Names)() = nullptr;
const char* (*Ov_Late_Debug_Name_Of)(const Ov_Registered_Type* item) = nullptr;

void Ov_Set_Debug_Name(Ov_Registered_Type* item, const char* name)
{
    if (!name)
        return;
    Register_Late_Names();
    Registry& registry = The_Registry();
    registry.items.Set(Hashed_Name::Of(name), item);
    if (item)  // a null item has no name to look up (and null marks the table's free places)
        registry.names.Set(item, name);
}

void Ov_Clear_Debug_Name(const Ov_Registered_Type* item)
{
    if (!item)
        return;
    // The waiting names need not be registered first: one of them that this item's name
    // finds would replace the entry this removes.
    Registry& registry = The_Registry();
    const char* const* found = registry.names.Find(item);
    if (!found)
        return;
    const char* name = *found;
    registry.names.Remove(item);
    Hashed_Name key = Hashed_Name::Of(name);
    if (Ov_Registered_Type** named = registry.items.Find(key); named && *named == item)
        registry.items.Remove(key);
}

const char* Ov_Debug_Name_Of(const Ov_Registered_Type* item)
{
    if (!item)
        return nullptr;
    // Asked for every object made (its prototype's name), so the waiting names are asked
    // for this item rather than registered.
    if (const char* const* found = The_Registry().names.Find(item))
        return *found;
    return Ov_Late_Debug_Name_Of ? Ov_Late_Debug_Name_Of(item) : nullptr;
}

Ov_Registered_Type* Ov_Item_With_Debug_Name(const char* name)
{
    if (!name)
        return nullptr;
    Register_Late_Names();
    Ov_Registered_Type* const* found = The_Registry().items.Find(Hashed_Name::Of(name));
    return found ? *found : nullptr;
}

void Ov_Forget_Debug_Name(const char* name)
{
    if (name)
        The_Registry().items.Remove(Hashed_Name::Of(name));
}
