#include "objects/Ov_Name_Registry.h"

#include <cstdint>
#include <cstring>

#include "objects/Ov_Hash_Map.h"

namespace {

// The registry holds a few thousand names, most of them made at start-up and many sharing
// their endings ("..._Method", "..._Formula"), so both directions hash the whole key.
// Nothing outside shows the order of entries, so the choice of hash only shows as speed.
struct Item_Key {
    static unsigned Bucket_Of(const Ov_Registered_Type* item, int bucket_count)
    {
        std::uint64_t bits = reinterpret_cast<std::uintptr_t>(item);
        bits ^= bits >> 29;
        bits *= 0xbf58476d1ce4e5b9ull;
        bits ^= bits >> 32;
        return static_cast<unsigned>(bits % static_cast<std::uint64_t>(bucket_count));
    }
    static bool Same(const Ov_Registered_Type* a, const Ov_Registered_Type* b) { return a == b; }
};

constexpr int Registry_Buckets = 2000;

struct Registry {
    Ov_Hash_Map<const Ov_Registered_Type*, const char*, Item_Key> names{Registry_Buckets};
    Ov_Hash_Map<const char*, Ov_Registered_Type*, Ov_Spread_Text_Key> items{Registry_Buckets};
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
    registry.items.Set(name, item);
    registry.names.Set(item, name);
    // Objects named at run time ("Proto_1", "Proto_2", ...) can far outnumber the start-up
    // names; growing keeps each registration a short walk, so making objects stays linear.
    registry.items.Grow_When_Crowded();
    registry.names.Grow_When_Crowded();
}

void Ov_Clear_Debug_Name(const Ov_Registered_Type* item)
{
    if (!item)
        return;
    Registry& registry = The_Registry();
    const char* name = registry.names.Get(item);
    registry.names.Delete(item);
    if (name && registry.items.Get(name) == item)
        registry.items.Delete(name);
}

const char* Ov_Debug_Name_Of(const Ov_Registered_Type* item)
{
    if (!item)
        return nullptr;
    return The_Registry().names.Get(item);
}

Ov_Registered_Type* Ov_Item_With_Debug_Name(const char* name)
{
    if (!name)
        return nullptr;
    return The_Registry().items.Get(name);
}
