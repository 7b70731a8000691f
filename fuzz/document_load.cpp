// Fuzz target: the bytes are a document, loaded item by item through a context holding the
// basic savers and loaders and a few registered prototypes (plain, group, swap, constants,
// one that is a part of the open work). Whatever the bytes, the load must end without a
// crash, leave the open work as it was and leave no object behind once the document is
// dropped.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "objects/Ov_Basic_Savers.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"

namespace {

constexpr Ov_Slot_Key X1{139};
constexpr Ov_Slot_Key Y1{140};

// Everything the loaders made, so that the loops a document may tie (a list holding itself,
// objects referring to each other) are undone after each input.
std::vector<Ov_Value> made;

Ov_Value Recorded(Ov_Value value)
{
    if (value.Get_Payload())
        made.push_back(value);
    return value;
}
Ov_Value recording_load_list(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Recorded(load_list_method(stream, context));
}
Ov_Value recording_load_object(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Recorded(Ov_Standard_Load_Object(stream, context));
}
Ov_Value recording_load_group(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Recorded(Ov_Standard_Load_Group(stream, context));
}
Ov_Load_Method::Wrapper recording_load_list_wrapper(recording_load_list, "recording_load_list");
Ov_Load_Method::Wrapper recording_load_object_wrapper(recording_load_object, "recording_load_object");
Ov_Load_Method::Wrapper recording_load_group_wrapper(recording_load_group, "recording_load_group");

void mark_swapped(Ov_Object object)
{
    object.Set(Y1, -1, Ov_SET_MAY_CREATE);
}
Ov_Object_Method::Wrapper mark_swapped_wrapper(mark_swapped, "mark_swapped");

Ov_Value List_Of(std::vector<Ov_Value> items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return Ov_Value(list.To_Wrapper());
}

struct Setting {
    Ov_Load_Save_Context context;
    Ov_Object line;
    Ov_Object group;
    Ov_Object open_owner;
    Ov_Object open_part;

    Setting()
    {
        // A fatal error is a finding: it must stop the fuzzer with the input saved.
        Ov_Error_Hook = [] { __builtin_trap(); };
        Ov_Register_Object_Slot_Keys();
        Ov_Start_Object_System();
        Ov_Make_Load_Object_Swap();
        Ov_Add_Basic_Savers_And_Loaders(context);
        context.Add_Loader("Ov_VALUE_LIST", Ov_Load_Method(&recording_load_list_wrapper, recording_load_list));
        context.Add_Loader("Ov_STANDARD_SAVE", Ov_Load_Method(&recording_load_object_wrapper, recording_load_object));
        context.Add_Loader("Ov_STANDARD_SAVE_GROUP",
                           Ov_Load_Method(&recording_load_group_wrapper, recording_load_group));

        line = Prototype("LINE", Ov_Standard_Save_Object, {Ov_Value(int{X1}), Ov_Value(int{Y1})});
        line.Add(X1, 0).Add(Y1, 0);
        group = Prototype("GROUP", Ov_Standard_Save_Group, {Ov_Value(int{X1})});
        group.Add(X1, 0).Add(GRAPHICAL_PARTS, List_Of({}));
        Prototype("ODD_KEYS", Ov_Standard_Save_Object, {Ov_Value("X1")});
        context.Add_Prototype("BARE", ROOT.Create("BARE").To_Wrapper());
        Ov_Object old_line = Ov_Load_Object_Swap.Create("OLD_LINE");
        old_line.Set(ITEM_PROTOTYPE, line).Set(SLOTS_TO_SAVE, List_Of({Ov_Value(int{X1})}));
        old_line.Set(ITEM_METHOD, Ov_Value(&mark_swapped_wrapper));
        context.Add_Prototype("OLD_LINE", old_line.To_Wrapper());
        context.Add_Prototype("EMPTY_SWAP", Ov_Load_Object_Swap.Create("EMPTY_SWAP").To_Wrapper());
        context.Add_Prototype("foo", List_Of({1}).operator Ov_Wrapper*());
        context.Add_Prototype("foo", 3, List_Of({2}).operator Ov_Wrapper*());
        open_owner = line.Create("OPEN_OWNER");
        open_part = line.Create("OPEN_PART");
        open_owner.Add_Part(open_part);
        context.Add_Prototype("OPEN_PART", open_part.To_Wrapper());
    }

    Ov_Object Prototype(const char* name, const Ov_Save_Object_Method& method, std::vector<Ov_Value> slots)
    {
        Ov_Object prototype = ROOT.Create(name);
        prototype.Add(SAVE_OBJECT_METHOD, Ov_Value(method));
        prototype.Add(SLOTS_TO_SAVE, List_Of(std::move(slots)));
        context.Add_Prototype(name, prototype.To_Wrapper());
        return prototype;
    }

    int Instances() const { return Ov_Instance_Iterator(line).Length() + Ov_Instance_Iterator(group).Length(); }
};

Setting& The_Setting()
{
    static Setting setting;
    return setting;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Setting& setting = The_Setting();
    const int instances_before = setting.Instances();
    setting.context.Forget_Items();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    {
        std::vector<Ov_Value> loaded;
        for (int i = 0; i < 16 && !in.fail(); ++i)
            loaded.push_back(setting.context.Load(in));
    }
    for (Ov_Value& value : made) {
        if (Ov_Object::Holds_Type(value)) {
            Ov_Object object = value;
            if (object.Is_Valid())
                object.Destroy();
        } else {
            Ov_Value_List list = value;
            while (!list.Empty()) {
                list.Start();
                list.Delete(false);
            }
        }
    }
    made.clear();
    setting.context.Forget_Items();
    if (!setting.line.Is_Valid() || !setting.group.Is_Valid() || !setting.open_part.Is_Valid() ||
        setting.open_part.Get_Owner() != setting.open_owner || setting.Instances() != instances_before)
        __builtin_trap();
    return 0;
}
