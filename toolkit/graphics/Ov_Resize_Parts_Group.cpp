#include "graphics/Ov_Resize_Parts_Group.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Reads_internal.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Demon_Set.h"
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

void Scale_Parts(const Ov_Object& group, float x_ratio, float y_ratio)
{
    // A handle of its own: the parts' demons and formulas may change the group's list.
    Ov_Value_List parts = Ov_Quiet_List(group, Ov_GRAPHICAL_PARTS);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (!part.Is_Valid())
            continue;
        part.Set(Ov_LEFT, Scaled(Ov_Quiet_Int(part, Ov_LEFT), x_ratio));
        part.Set(Ov_WIDTH, Scaled(Ov_Quiet_Int(part, Ov_WIDTH), x_ratio));
        part.Set(Ov_TOP, Scaled(Ov_Quiet_Int(part, Ov_TOP), y_ratio));
        part.Set(Ov_HEIGHT, Scaled(Ov_Quiet_Int(part, Ov_HEIGHT), y_ratio));
    }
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
        Scale_Parts(group, float(width) / float(old_width), float(height) / float(old_height));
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
