#include "graphics/Ov_Layout_Formulas.h"

#include <algorithm>
#include <cstdint>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

namespace {

// The two axes the formulas work on, by the slots that describe them.
struct Axis {
    Ov_Slot_Key position;     // LEFT or TOP
    Ov_Slot_Key size;         // WIDTH or HEIGHT
    Ov_Slot_Key near_margin;  // LEFT_OFFSET or TOP_OFFSET
    Ov_Slot_Key far_margin;   // RIGHT_OFFSET or BOTTOM_OFFSET
    Ov_Slot_Key spacing;      // H_SPACING or V_SPACING
};

constexpr Axis Horizontal{Ov_LEFT, Ov_WIDTH, Ov_LEFT_OFFSET, Ov_RIGHT_OFFSET, Ov_H_SPACING};
constexpr Axis Vertical{Ov_TOP, Ov_HEIGHT, Ov_TOP_OFFSET, Ov_BOTTOM_OFFSET, Ov_V_SPACING};

// The formulas below give a slot a place or size from other slots, any of which a document
// may set at either end of the int range: they compute in 64 bits and keep the result in
// the int range.

// The owner's size - own position - the owner's far margin.
int Fill_To_End(Ov_Object& self, const Axis& axis)
{
    Ov_Object owner = self.Get_Owner();
    if (!owner.Is_Valid())
        return 0;
    return Ov_Clamped_Int(std::int64_t{int(owner.Get(axis.size))} - int(self.Get(axis.position)) -
                          int(owner.Get(axis.far_margin)));
}

int Fill_To_Rest(Ov_Object& self, const Axis& axis)
{
    Ov_Object owner = self.Get_Owner();
    std::int64_t others = 0;
    std::int64_t count = 0;
    Ov_Value_List parts = owner.Get(Ov_GRAPHICAL_PARTS);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        ++count;
        Ov_Object part = Ov_Object_In(parts.Get());
        if (part.Is_Valid() && !(part == self))
            others += int(part.Get(axis.size));
    }
    return Ov_Clamped_Int(std::int64_t{int(owner.Get(axis.size))} - int(owner.Get(axis.near_margin)) - others -
                          int(owner.Get(axis.far_margin)) - int(owner.Get(axis.spacing)) * (count - 1));
}

// The far edge of the group's farthest visible part, plus its far margin when it has one.
// Items of the list that are not objects are passed over. A part may lie at either end of
// the int range, so the edges are summed in 64 bits and the result kept in the range.
int Size_Of_Parts(Ov_Object& group, const Axis& axis)
{
    std::int64_t extent = 0;
    Ov_Value_List parts = group.Get(Ov_GRAPHICAL_PARTS);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (part.Is_Valid() && bool(part.Get(Ov_VISIBLE)))
            extent = std::max(extent, std::int64_t{int(part.Get(axis.position))} + int(part.Get(axis.size)));
    }
    const Ov_Value& margin = group.Get(axis.far_margin, Ov_GET_ERROR_VALUE);
    if (margin.Get_Tag() == Ov_INT_TAG || margin.Get_Tag() == Ov_LONG_TAG)
        extent += margin.Payload_Int();
    return Ov_Clamped_Int(extent);
}

// The reference's position, in the object's owner's coordinates, plus half the difference
// of the sizes.
int Center_On(Ov_Object& self, Ov_Slot_Key reference_key, const Axis& axis)
{
    int size = self.Get(axis.size);
    Ov_Object reference = Ov_Object_In(self.Get(reference_key, Ov_LENIENT_READ));
    if (!reference.Is_Valid())
        return 0;
    int point[2] = {0, 0};
    int& position = axis.position == Ov_LEFT ? point[0] : point[1];
    position = reference.Get(axis.position);
    Ov_Object owner = self.Get_Owner();
    Ov_Object reference_owner = reference.Get_Owner();
    if (!(reference_owner == owner))
        Ov_Translate_Into_Object(owner, reference_owner, point[0], point[1]);
    return Ov_Clamped_Int(position + (std::int64_t{int(reference.Get(axis.size))} - size) / 2);
}

int Center_On_Owner(Ov_Object& self, const Axis& axis)
{
    Ov_Object owner = self.Get_Owner();
    if (!owner.Is_Valid())
        return 0;
    return Ov_Clamped_Int((std::int64_t{int(owner.Get(axis.size))} - int(self.Get(axis.size))) / 2);
}

int Against_Owner_End(Ov_Object& self, const Axis& axis)
{
    Ov_Object owner = self.Get_Owner();
    if (!owner.Is_Valid())
        return 0;
    return Ov_Clamped_Int(std::int64_t{int(owner.Get(axis.size))} - int(self.Get(axis.size)) -
                          int(owner.Get(axis.far_margin)));
}

int fill_to_bottom(Ov_Object& self)
{
    return Fill_To_End(self, Vertical);
}

int fill_to_right(Ov_Object& self)
{
    return Fill_To_End(self, Horizontal);
}

int fill_to_rest_of_width(Ov_Object& self)
{
    return Fill_To_Rest(self, Horizontal);
}

int fill_to_rest_of_height(Ov_Object& self)
{
    return Fill_To_Rest(self, Vertical);
}

int width_of_parts(Ov_Object& self)
{
    return Size_Of_Parts(self, Horizontal);
}

int height_of_parts(Ov_Object& self)
{
    return Size_Of_Parts(self, Vertical);
}

int center_x_is_center_of_owner(Ov_Object& self)
{
    return Center_On_Owner(self, Horizontal);
}

int center_y_is_center_of_owner(Ov_Object& self)
{
    return Center_On_Owner(self, Vertical);
}

int center_x_is_center_of(Ov_Object& self)
{
    return Center_On(self, Ov_CENTER_X_OBJECT, Horizontal);
}

int center_y_is_center_of(Ov_Object& self)
{
    return Center_On(self, Ov_CENTER_Y_OBJECT, Vertical);
}

int right_is_right_of_owner(Ov_Object& self)
{
    return Against_Owner_End(self, Horizontal);
}

int bottom_is_bottom_of_owner(Ov_Object& self)
{
    return Against_Owner_End(self, Vertical);
}

}  // namespace

Ov_Formula Ov_Fill_To_Bottom(fill_to_bottom, "Ov_Fill_To_Bottom");
Ov_Formula Ov_Fill_To_Right(fill_to_right, "Ov_Fill_To_Right");
Ov_Formula Ov_Fill_To_Rest_Of_Width(fill_to_rest_of_width, "Ov_Fill_To_Rest_Of_Width");
Ov_Formula Ov_Fill_To_Rest_Of_Height(fill_to_rest_of_height, "Ov_Fill_To_Rest_Of_Height");
Ov_Formula Ov_Width_Of_Parts(width_of_parts, "Ov_Width_Of_Parts");
Ov_Formula Ov_Height_Of_Parts(height_of_parts, "Ov_Height_Of_Parts");
Ov_Formula Ov_Center_X_Is_Center_Of(center_x_is_center_of, "Ov_Center_X_Is_Center_Of");
Ov_Formula Ov_Center_Y_Is_Center_Of(center_y_is_center_of, "Ov_Center_Y_Is_Center_Of");
Ov_Formula Ov_Center_X_Is_Center_Of_Owner(center_x_is_center_of_owner, "Ov_Center_X_Is_Center_Of_Owner");
Ov_Formula Ov_Center_Y_Is_Center_Of_Owner(center_y_is_center_of_owner, "Ov_Center_Y_Is_Center_Of_Owner");
Ov_Formula Ov_Right_Is_Right_Of_Owner(right_is_right_of_owner, "Ov_Right_Is_Right_Of_Owner");
Ov_Formula Ov_Bottom_Is_Bottom_Of_Owner(bottom_is_bottom_of_owner, "Ov_Bottom_Is_Bottom_Of_Owner");
