/*
 * Builds the prototype of graphical objects, with the formulas, type checks and default mask it
 * uses. The maker adds the slots with their defaults, gives some of them demon bits and a type
 * check index, and then fills a copy of ROOT's demon set with the procedures that those bits and
 * indexes select. Both formulas read the same slot one level up, in the owner, so window and depth
 * pass down the tree from owner to part.
 */
#include "graphics/Ov_Graphical_Object.h"

#include <iostream>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Point_List.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_Style.h"

namespace {

Ov_Value pass_window(Ov_Object& self)
{
    Ov_Object owner = self.Get_Owner();
    if (owner.Is_Instance_Of(Ov_Graphical_Object) || owner.Is_Instance_Of(Ov_Window))
        return owner.Get(Ov_WINDOW);
    return Ov_Value(static_cast<Ov_Wrapper*>(nullptr));
}

int compute_depth(Ov_Object& self)
{
    Ov_Object owner = self.Get_Owner();
    if (!owner.Is_Valid())
        return -1;
    int depth = owner.Get(Ov_OWNER_DEPTH);
    // Passing -1 on keeps everything below a detached owner at -1, where plain addition would give
    // its parts 0. An owner at 2 gives 3.
    return depth == -1 ? -1 : depth + 1;
}

}  // namespace

Ov_Formula pass_window_formula(pass_window, "pass_window");
Ov_Formula compute_depth_formula(compute_depth, "compute_depth");

Ov_Draw_Method::Wrapper generic_mask_wrapper(generic_mask, "generic_mask");
const Ov_Draw_Method generic_mask_method(&generic_mask_wrapper, generic_mask);

const char* Ov_Int_Type_Check(const Ov_Value& value)
{
    // A null answer accepts the value, a string refuses it. Only the tag is compared, so a number
    // with another tag is refused even when it is whole.
    if (value.Get_Tag() == Ov_INT_TAG || !value.Not_Error())
        return nullptr;
    std::cerr << "** Orvane error, Expected int type in Object but got " << value << std::endl;
    return "int type check error";
}

namespace {

// The check of a handle type: what reading the slot as the type accepts without ending
// the program (its values and any value without payload), and error values.
template <typename Handle>
const char* Handle_Type_Check(const Ov_Value& value, const char* failure)
{
    // A value without payload passes whatever its tag; one with a payload must carry the handle's
    // own tag or be an error value.
    if (!value.Get_Payload() || value.Get_Tag() == Handle::Type_Tag() || !value.Not_Error())
        return nullptr;
    std::cerr << "** Orvane error, Expected " << Handle::Data_Type::Type_Name << " type in Object but got " << value
              << std::endl;
    // The caller's text is handed back uncopied, so it must outlive the call, as the string
    // literals below do.
    return failure;
}

}  // namespace

const char* Ov_Style_Type_Check(const Ov_Value& value)
{
    return Handle_Type_Check<Ov_Style>(value, "Ov_Style type check error");
}
const char* Ov_Text_Type_Check(const Ov_Value& value)
{
    return Handle_Type_Check<Ov_String>(value, "Ov_String type check error");
}
const char* Ov_Point_List_Type_Check(const Ov_Value& value)
{
    return Handle_Type_Check<Ov_Point_List>(value, "Ov_Point_List type check error");
}
const char* Ov_Font_Type_Check(const Ov_Value& value)
{
    return Handle_Type_Check<Ov_Font>(value, "Ov_Font type check error");
}
const char* Ov_Image_Type_Check(const Ov_Value& value)
{
    return Handle_Type_Check<Ov_Image_Array>(value, "Ov_Image_Array type check error");
}

void generic_mask(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    // The mask covers the full box, whatever the object draws inside it.
    surface->Draw_Rectangle(Ov_Null_Style, Ov_On_Bits, Ov_Drawn_Coordinate(object, Ov_LEFT, x_offset),
                            Ov_Drawn_Coordinate(object, Ov_TOP, y_offset), Ov_Drawn_Size(object, Ov_WIDTH),
                            Ov_Drawn_Size(object, Ov_HEIGHT), 0);
}

void Ov_Make_Graphical_Object_Prototype()
{
    Ov_Object proto = ROOT.Create("Ov_Graphical_Object");
    // Bits 9 are 1 | 8, so a change of the slot selects the changed demon; the check is stored as
    // an index into the table filled further down.
    proto.Add(Ov_LEFT, 0).Set_Demon_Bits(Ov_LEFT, Ov_DEMON_BITS_9).Set_Type_Check(Ov_LEFT, Ov_INT_TYPE_CHECK);
    proto.Add(Ov_TOP, 0).Set_Demon_Bits(Ov_TOP, Ov_DEMON_BITS_9).Set_Type_Check(Ov_TOP, Ov_INT_TYPE_CHECK);
    proto.Add(Ov_WIDTH, 10).Set_Demon_Bits(Ov_WIDTH, Ov_DEMON_BITS_9).Set_Type_Check(Ov_WIDTH, Ov_INT_TYPE_CHECK);
    proto.Add(Ov_HEIGHT, 10).Set_Demon_Bits(Ov_HEIGHT, Ov_DEMON_BITS_9).Set_Type_Check(Ov_HEIGHT, Ov_INT_TYPE_CHECK);
    proto.Add(Ov_VISIBLE, true).Set_Demon_Bits(Ov_VISIBLE, Ov_DEMON_BITS_9);
    // A rank of -1 means no place in a parts list yet: Ov_Parts_Demon sets the real index when the
    // part is added, and Ov_Find_Part searches from the start for a negative rank.
    proto.Add(Ov_RANK, -1);
    proto.Add(Ov_OWNER_DEPTH, compute_depth_formula);
    proto.Add(Ov_WINDOW, pass_window_formula);
    proto.Add(Ov_PREV_STATE, 0).Set_Inherit_Rule(Ov_PREV_STATE, 0);
    proto.Add(Ov_DRAW_METHOD, 0);
    proto.Add(Ov_MASK_METHOD, generic_mask_method);
    proto.Add(Ov_INVALID_METHOD, 0);
    proto.Add(Ov_POINT_IN_OBJ_METHOD, generic_point_in_obj_method);
    proto.Add(Ov_POINT_IN_PART_METHOD, generic_point_in_part_method);
    proto.Add(Ov_POINT_IN_LEAF_METHOD, generic_point_in_leaf_method);
    proto.Add(Ov_TRANSLATE_COORDINATES_METHOD, generic_translate_coordinates_method);
    proto.Add(Ov_AS_LINE, false);
    proto.Add(Ov_OBJECT_IN_PROGRESS, 0).Set_Inherit_Rule(Ov_OBJECT_IN_PROGRESS, 0);

    // The set is copied so that the procedures put in below stay out of ROOT's own set.
    Ov_Demon_Set demons = ROOT.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_CREATE_DEMON, Ov_Graphic_Create_Demon);
    // A copy needs a record of its own: if it kept the pointer it arrived with, destroying both
    // objects would release one record twice.
    demons.Set_Object_Demon(Ov_COPY_DEMON, Ov_Graphic_Create_Demon);
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, Ov_Graphic_Destroy_Demon);
    demons.Set_Part_Demon(Ov_PART_SIDE_PART_DEMON, Ov_Graphic_Owner_Demon);
    // Both slot demons use the slot only to reach its object, so one run per object is enough
    // however many of its slots changed.
    demons.Set_Slot_Demon(Ov_RESTACK_DEMON_BIT, Ov_Graphic_Restack_Demon,
                          Ov_DEMON_ONCE_PER_OBJECT | Ov_DEMON_ON_CHANGE);
    demons.Set_Slot_Demon(Ov_CHANGED_DEMON_BIT, Ov_Graphic_Changed_Demon,
                          Ov_DEMON_ONCE_PER_OBJECT | Ov_DEMON_ON_CHANGE);
    // These indexes must match the ones given to Set_Type_Check on the slots, since a slot names
    // its check by number alone.
    demons.Set_Type_Check(Ov_INT_TYPE_CHECK, Ov_Int_Type_Check);
    demons.Set_Type_Check(Ov_STYLE_TYPE_CHECK, Ov_Style_Type_Check);
    demons.Set_Type_Check(Ov_TEXT_TYPE_CHECK, Ov_Text_Type_Check);
    demons.Set_Type_Check(Ov_POINT_LIST_TYPE_CHECK, Ov_Point_List_Type_Check);
    demons.Set_Type_Check(Ov_FONT_TYPE_CHECK, Ov_Font_Type_Check);
    demons.Set_Type_Check(Ov_IMAGE_TYPE_CHECK, Ov_Image_Type_Check);
    proto.Set_Demons(demons);
    // Or-ing adds 4 and 8 and keeps the bits already set: a mask of 1 would become 13.
    proto.Set_Demon_Mask(proto.Get_Demon_Mask() | Ov_RESTACK_DEMON_BIT | Ov_CHANGED_DEMON_BIT);
    // Stored last, when slots and demons are complete, because the shape and group makers that run
    // next build on this prototype.
    Ov_Graphical_Object = proto;
}
