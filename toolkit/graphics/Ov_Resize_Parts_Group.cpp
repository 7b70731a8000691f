#include "graphics/Ov_Resize_Parts_Group.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <unordered_map>
#include <vector>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"

namespace {

// trunc(number x ratio), saturated at the ends of the 32-bit range: a group grown from a
// tiny size multiplies by a huge ratio.
int Scaled(int number, float ratio)
{
    double product = std::trunc(double(number) * double(ratio));
    if (std::isnan(product))
        return 0;
    if (product >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (product <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(product);
}

// The four numbers of a part's box.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

Box Box_Of(const Ov_Object& part)
{
    return {Ov_Quiet_Int(part, Ov_LEFT), Ov_Quiet_Int(part, Ov_TOP), Ov_Quiet_Int(part, Ov_WIDTH),
            Ov_Quiet_Int(part, Ov_HEIGHT)};
}

// A text is only placed: its size is what its text in its font measures, and a size written
// over its measuring formulas would stay when the font or the text changes later (while a
// document, which keeps no size for a text, reads it back measured).
void Set_Box(Ov_Object& part, const Box& box)
{
    const bool measured = part.Is_Instance_Of(Ov_Text);
    part.Set(Ov_LEFT, box.left);
    if (!measured)
        part.Set(Ov_WIDTH, box.width);
    part.Set(Ov_TOP, box.top);
    if (!measured)
        part.Set(Ov_HEIGHT, box.height);
}

// Registered on first use, so that the dynamic keys the program registers as it starts keep
// their numbers.
Ov_Slot_Key Scaled_Parts_Key()
{
    static const Ov_Slot_Key key = Ov_Register_Slot_Name("~SCALED_PARTS~");
    return key;
}

// Each part is scaled from its base: the box it had when the scaling first met it, or when
// someone else last changed it, and the group's size then. Scaling the box the last scaling
// left, as the group is resized step by step, would add up the truncations, so that a group
// resized back (an undo, given its width and then its height, or the user dragging back)
// would not give its parts back the boxes they had. ~SCALED_PARTS~ (internal, never saved)
// holds for each part scaled the part, the group's width and height at its base, the base
// box and the box the last scaling gave it.
struct Scaled_Part {
    Ov_Object part;
    int base_width = 0, base_height = 0;
    Box base{}, given{};
};
constexpr std::size_t Entry_Size = 11;

std::vector<Scaled_Part> Scaled_Parts(const Ov_Object& group)
{
    std::vector<Ov_Value> items;
    Ov_Value_List record = Ov_Quiet_List(group, Scaled_Parts_Key());
    for (record.Start(); !record.Past_Last(); record.Next())
        items.push_back(record.Get());
    auto number = [&](std::size_t i) { return items[i].Get_Tag() == Ov_INT_TAG ? int(items[i]) : 0; };
    std::vector<Scaled_Part> scaled;
    for (std::size_t at = 0; at + Entry_Size <= items.size(); at += Entry_Size)
        scaled.push_back({Ov_Object_In(items[at]), number(at + 1), number(at + 2),
                          Box{number(at + 3), number(at + 4), number(at + 5), number(at + 6)},
                          Box{number(at + 7), number(at + 8), number(at + 9), number(at + 10)}});
    return scaled;
}

void Keep_Scaled_Parts(Ov_Object& group, const std::vector<Scaled_Part>& scaled)
{
    Ov_Value_List record = Ov_Value_List::New_Empty_List();
    for (const Scaled_Part& entry : scaled) {
        record.Add(Ov_Value(entry.part.To_Wrapper())).Add(entry.base_width).Add(entry.base_height);
        for (const Box& box : {entry.base, entry.given})
            record.Add(box.left).Add(box.top).Add(box.width).Add(box.height);
    }
    group.Set(Scaled_Parts_Key(), Ov_Value(record.To_Wrapper()), Ov_SET_MAY_CREATE);
}

void Scale_Parts(Ov_Object& group, int old_width, int old_height, int width, int height)
{
    // Taken first: the parts' demons and formulas may change the group's list.
    std::vector<Ov_Object> parts;
    Ov_Value_List list = Ov_Quiet_List(group, Ov_GRAPHICAL_PARTS);
    for (list.Start(); !list.Past_Last(); list.Next())
        if (Ov_Object part = Ov_Object_In(list.Get()); part.Is_Valid())
            parts.push_back(part);
    std::unordered_map<const void*, Scaled_Part> before;
    for (Scaled_Part& known : Scaled_Parts(group))
        if (known.part.Is_Valid())
            before.emplace(known.part.Get_Data(), known);
    std::vector<Scaled_Part> scaled;
    for (Ov_Object& part : parts) {
        Scaled_Part entry{part, old_width, old_height, Box_Of(part), {}};
        auto known = before.find(part.Get_Data());
        if (known != before.end() && known->second.given == entry.base && known->second.base_width != 0 &&
            known->second.base_height != 0)
            entry = known->second;
        const float x_ratio = float(width) / float(entry.base_width);
        const float y_ratio = float(height) / float(entry.base_height);
        Set_Box(part, {Scaled(entry.base.left, x_ratio), Scaled(entry.base.top, y_ratio),
                       Scaled(entry.base.width, x_ratio), Scaled(entry.base.height, y_ratio)});
        entry.given = Box_Of(part);
        scaled.push_back(entry);
    }
    Keep_Scaled_Parts(group, scaled);
}

}  // namespace

void Ov_Resize_Parts_Demon(Ov_Slot slot)
{
    Ov_Object group = slot.Get_Owner();
    if (!group.Is_Valid())
        return;
    std::cout << "resize of " << group << std::endl;
    int old_width = Ov_Quiet_Int(group, Ov_OLD_WIDTH);
    int old_height = Ov_Quiet_Int(group, Ov_OLD_HEIGHT);
    int width = Ov_Quiet_Int(group, Ov_WIDTH);
    int height = Ov_Quiet_Int(group, Ov_HEIGHT);
    if (old_width != 0 && old_height != 0) {
        // A group shrunk to nothing keeps a size of 1, so the next resize has a size to
        // divide by.
        if (width == 0)
            width = 1;
        if (height == 0)
            height = 1;
        Scale_Parts(group, old_width, old_height, width, height);
    }
    group.Set(Ov_OLD_HEIGHT, height);
    group.Set(Ov_OLD_WIDTH, width);
}

void Ov_Make_Resize_Parts_Group_Prototype()
{
    Ov_Object proto = Ov_Group.Create("Ov_Resize_Parts_Group");
    proto.Add(Ov_OLD_WIDTH, 0);
    proto.Add(Ov_OLD_HEIGHT, 0);
    proto.Add(Ov_CREATED_GROUP, true);
    proto.Add(Ov_SAVE_OBJECT_METHOD, Ov_Standard_Save_Group);
    Ov_Value_List saved = Ov_Value_List::New_Empty_List();
    for (Ov_Slot_Key key : {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_CREATED_GROUP})
        saved.Add(int(key));
    proto.Add(Ov_SLOTS_TO_SAVE, saved.To_Wrapper());
    Ov_Demon_Set demons = Ov_Group.Get_Demons().Copy();
    demons.Set_Slot_Demon(Ov_RESIZE_DEMON_BIT, Ov_Resize_Parts_Demon, Ov_DEMON_ONCE_PER_OBJECT | Ov_DEMON_ON_CHANGE);
    proto.Set_Demons(demons);
    for (Ov_Slot_Key key : {Ov_WIDTH, Ov_HEIGHT}) {
        Ov_Slot own = proto.Get_Slot(key);
        own.Set_Demon_Bits(own.Get_Demon_Bits() | Ov_RESIZE_DEMON_BIT);
    }
    Ov_Resize_Parts_Group = proto;
}
