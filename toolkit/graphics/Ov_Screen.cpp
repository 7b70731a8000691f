/*
 * Builds screen objects on a display's root surface and destroys the surfaces they hold when they
 * go. The prototype has to be made first, because Ov_Create_Screen makes its instances from the
 * global set there; making it also installs the destroy demon and switches the graphics layer to
 * its demon queue. Surfaces sit in slots as wrapped pointers, and an empty slot holds a null
 * pointer or 0, which the destroy helpers skip.
 */
#include "graphics/Ov_Screen.h"

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace {

void Destroy_Surface_In(Ov_Object& screen, Ov_Slot_Key key)
{
    // The slot is overwritten once its surface is gone, so that a later read finds null and not a
    // dangling pointer.
    if (Ov_Drawonable* surface = Ov_Surface_In(screen, key)) {
        Ov_Destroy_Surface(surface);
        screen.Set(key, Ov_Drawonable_Pointer(nullptr), Ov_SET_MAY_CREATE);
    }
}

// A buffer slot holds a surface or a list of surfaces.
void Destroy_Buffers_In(Ov_Object& screen, Ov_Slot_Key key)
{
    const Ov_Value& value = Ov_Quiet_Value(screen, key);
    if (!value.Is_Valid())
        return;
    if (value.Get_Tag() == Ov_VALUE_LIST_TAG) {
        Ov_Value_List buffers = value;
        // Entries of another type and null pointers are passed over.
        for (buffers.Start(); !buffers.Past_Last(); buffers.Next())
            if (Ov_Drawonable_Pointer::Holds_Type(buffers.Get()))
                if (Ov_Drawonable* surface = Ov_Drawonable_Pointer(buffers.Get()))
                    Ov_Destroy_Surface(surface);
    } else if (Ov_Drawonable_Pointer::Holds_Type(value)) {
        if (Ov_Drawonable* surface = Ov_Drawonable_Pointer(value))
            Ov_Destroy_Surface(surface);
    }
    // The value is reset only after the surfaces have been read out of it; 0 is also what the
    // prototype starts these slots with.
    screen.Set(key, 0, Ov_SET_MAY_CREATE);
}

bool Surface_Is_Color(const Ov_Drawonable* surface)
{
    return surface->Get_Depth() != 1;
}

}  // namespace

void Ov_Screen_Destroy_Demon(const Ov_Object& screen)
{
    Ov_Object destroyed = screen;
    Destroy_Surface_In(destroyed, Ov_DRAWONABLE);
    Destroy_Surface_In(destroyed, Ov_OFFSCREEN_DRAWONABLE);
    Destroy_Buffers_In(destroyed, Ov_DRAW_BUFFER);
    Destroy_Buffers_In(destroyed, Ov_MASK_BUFFER);
}

bool Ov_Object_Is_Color(const Ov_Object& object)
{
    // An object for which no surface is found counts as not color.
    Ov_Drawonable* surface = Ov_Window_Surface_Of(object);
    return surface && Surface_Is_Color(surface);
}

bool Ov_Visible_Up_To_Screen(const Ov_Object& object)
{
    for (Ov_Object walked = object; walked.Is_Valid(); walked = Ov_Quiet_Owner(walked)) {
        // Tested before the screen check, so a hidden screen hides everything on it.
        if (!Ov_Quiet_Bool(walked, Ov_VISIBLE))
            return false;
        // Only the default screen or its direct instance ends the walk with true; an instance of
        // such an instance is walked past like any other owner.
        if (Ov_Screen.Is_Valid() && (walked == Ov_Screen || walked.Get_Prototype() == Ov_Screen))
            return true;
    }
    return false;
}

void Ov_Make_Screen_Prototype(Ov_Drawonable* root_surface)
{
    Ov_Object proto = ROOT.Create("Ov_Screen");
    int width = 0, height = 0;
    root_surface->Get_Size(width, height);
    proto.Add(Ov_LEFT, 0);
    proto.Add(Ov_TOP, 0);
    proto.Add(Ov_WIDTH, width);
    proto.Add(Ov_HEIGHT, height);
    proto.Add(Ov_DRAWONABLE, Ov_Drawonable_Pointer(root_surface)).Set_Inherit_Rule(Ov_DRAWONABLE, 0);
    proto.Add(Ov_OWNER_DEPTH, 0);
    proto.Add(Ov_RANK, 0);
    proto.Add(Ov_VISIBLE, true);
    proto.Add(Ov_POINT_IN_OBJ_METHOD, generic_point_in_obj_method);
    proto.Add(Ov_POINT_IN_PART_METHOD, screen_point_in_part_method);
    proto.Add(Ov_POINT_IN_LEAF_METHOD, screen_point_in_leaf_method);
    proto.Add(Ov_TRANSLATE_COORDINATES_METHOD, generic_translate_coordinates_method);
    proto.Add(Ov_OFFSCREEN_DRAWONABLE, Ov_Drawonable_Pointer(nullptr));
    proto.Add(Ov_DRAW_BUFFER, 0);
    proto.Add(Ov_MASK_BUFFER, 0);
    proto.Add(Ov_AS_LINE, false);
    proto.Add(Ov_LAST_USER_ID, 0);
    // The prototype is itself the default screen, so it names itself here.
    proto.Add(Ov_SCREEN, proto).Set_Inherit_Rule(Ov_SCREEN, 0);
    proto.Add(Ov_IS_COLOR, Surface_Is_Color(root_surface));

    // The demon goes into a copy, since adding it to ROOT's own set would affect other objects
    // that use that set.
    Ov_Demon_Set demons = ROOT.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, Ov_Screen_Destroy_Demon);
    proto.Set_Demons(demons);
    Ov_Screen = proto;
    // Assigns through the reference the accessor returns, so its later callers get this queue.
    Ov_Graphics_Demon_Queue() = proto.Get_Queue();
}

Ov_Object Ov_Create_Screen(const char* display_name)
{
    // Looked up before the object is created, so a display without a root surface leaves no
    // half-made screen behind.
    Ov_Drawonable* root_surface = Ov_Get_Root_Drawonable(display_name);
    if (!root_surface)
        return Ov_Object();
    Ov_Object screen = Ov_Screen.Create(display_name);
    int width = 0, height = 0;
    root_surface->Get_Size(width, height);
    screen.Set(Ov_SCREEN, Ov_Screen, Ov_SET_MAY_CREATE);
    screen.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(root_surface), Ov_SET_MAY_CREATE);
    screen.Set(Ov_WIDTH, width);
    screen.Set(Ov_HEIGHT, height);
    screen.Set(Ov_IS_COLOR, Surface_Is_Color(root_surface));
    return screen;
}
