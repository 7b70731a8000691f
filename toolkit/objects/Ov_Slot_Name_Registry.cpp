#include "objects/Ov_Slot_Name_Registry.h"

#include <iostream>
#include <vector>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Hash_Map.h"

namespace {

struct Slot_Names {
    // Name to key (-1 when missing), and key to name by direct index.
    Ov_Hash_Map<const char*, int, Ov_Spread_Text_Key> keys{500, -1};
    std::vector<const char*> names;
    // The next dynamic key, kept wider than a key so that running past 65535 shows.
    std::uint32_t next_dynamic_key = Ov_FIRST_DYNAMIC_KEY;

    void Enter(Ov_Slot_Key key, const char* name)
    {
        keys.Set(name, key);
        keys.Grow_When_Crowded();
        if (names.size() <= key)
            names.resize(static_cast<std::size_t>(key) + 1, nullptr);
        names[key] = name;
    }
};

Slot_Names& The_Slot_Names()
{
    // Made on first use and never destroyed: static initializers register names before
    // main, and printing asks for them until the very end.
    static Slot_Names* slot_names = new Slot_Names;
    return *slot_names;
}

}  // namespace

void Ov_Register_Slot_Key(Ov_Slot_Key key, const char* name)
{
    Slot_Names& registry = The_Slot_Names();
    if (registry.keys.Get(name) != -1) {
        std::cerr << "Slot Name, " << name << ", has been overwritten." << std::endl;
        Ov_Fatal_Error();
    }
    if (Ov_Get_Slot_Name(key)) {
        std::cerr << "Slot Key, ";
        Ov_Print_Key(std::cerr, key);
        std::cerr << ", has already been used." << std::endl;
        Ov_Fatal_Error();
    }
    registry.Enter(key, name);
}

Ov_Slot_Key Ov_Register_Slot_Name(const char* name)
{
    Slot_Names& registry = The_Slot_Names();
    int known = registry.keys.Get(name);
    if (known != -1)
        return static_cast<std::uint16_t>(known);
    if (registry.next_dynamic_key > 0xFFFF)
        Ov_Fatal_Error("** Ov_Register_Slot_Name: too many slot names registered!\n");
    Ov_Slot_Key key = static_cast<std::uint16_t>(registry.next_dynamic_key++);
    registry.Enter(key, name);
    return key;
}

Ov_Slot_Key Ov_Get_Slot_Key(const char* name)
{
    int key = The_Slot_Names().keys.Get(name);
    return key == -1 ? Ov_Slot_Key{} : Ov_Slot_Key(static_cast<std::uint16_t>(key));
}

bool Ov_Slot_Name_Exists(const char* name)
{
    return The_Slot_Names().keys.Get(name) != -1;
}

const char* Ov_Get_Slot_Name(Ov_Slot_Key key)
{
    const std::vector<const char*>& names = The_Slot_Names().names;
    return key < names.size() ? names[key] : nullptr;
}

void Ov_Register_Object_Slot_Keys()
{
    Ov_Register_Slot_Key(NO_SLOT, "NO_SLOT");
    Ov_Register_Slot_Key(NO_INHERIT, "NO_INHERIT");
    Ov_Register_Slot_Key(Ov_OWNER, "OWNER");
    Ov_Register_Slot_Key(PROTOTYPE, "PROTOTYPE");
    Ov_Register_Slot_Key(SOURCE_OF_COPY, "SOURCE_OF_COPY");
}
