/*
 * Builds the object from which windows take their default slot values, formulas, methods and
 * demons, and defines the methods that close or hide a window. Ov_Make_Window_Prototype fills a
 * local handle and stores it in the global Ov_Window as its last step. Slots added with demon bits
 * report their changes to a slot demon, which compares the window with its surface and queues the
 * differences for the next update.
 */
#include "graphics/Ov_Window.h"

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Window_Demons.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Cursor.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Style.h"

namespace {

Ov_Wrapper* return_self(Ov_Object& self)
{
    return self.To_Wrapper();
}

bool window_is_color(Ov_Object& self)
{
    // Read with Get, not with a quiet read, which leaves no dependency: the answer has to follow
    // when the window gets its surface. A depth of 1 gives false, a depth of 24 true.
    Ov_Drawonable* surface = Ov_Drawonable_Pointer(self.Get(Ov_DRAWONABLE));
    return !surface || surface->Get_Depth() != 1;
}

// Whether one of the screen's windows is still visible or iconified.
bool Screen_Shows_A_Window(const Ov_Object& screen)
{
    // An iconified window counts as much as a visible one: when the last visible window closes
    // while another is iconified, the answer is true and the main loop goes on.
    Ov_Part_Iterator parts(screen);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        const Ov_Object& part = parts.Get();
        if (part.Is_Instance_Of(Ov_Window) && (Ov_Quiet_Bool(part, Ov_VISIBLE) || Ov_Quiet_Bool(part, Ov_ICONIFIED)))
            return true;
    }
    return false;
}

}  // namespace

Ov_Formula return_self_formula(return_self, "return_self");
Ov_Formula window_is_color_formula(window_is_color, "window_is_color");

namespace {

void Destroy_Window_And_Maybe_Stop(Ov_Object window)
{
    // The owner is read before Destroy, since a destroyed window can no longer be asked for it.
    // Closing a window whose owner is a group or another window leaves the main loop running.
    Ov_Object owner = Ov_Quiet_Owner(window);
    window.Destroy();
    if (owner.Is_Valid() && owner.Is_Instance_Of(Ov_Screen) && !Screen_Shows_A_Window(owner))
        Ov_Stop_Main_Loop();
}

void Hide_Window(Ov_Object window)
{
    // Only the slot changes here; for a window with a surface, the property demon flags the
    // difference and the surface follows at the next update.
    window.Set(Ov_VISIBLE, false);
}

void Destroy_Window_And_Stop(Ov_Object window)
{
    window.Destroy();
    Ov_Stop_Main_Loop();
}

// The methods below keep the addresses of these wrappers, so the wrappers stand first: objects at
// this level are constructed in the order in which the file defines them.
Ov_Object_Method::Wrapper default_destroy_wrapper(Destroy_Window_And_Maybe_Stop, "Ov_Default_Window_Destroy_Method");
Ov_Object_Method::Wrapper hide_wrapper(Hide_Window, "Ov_Window_Hide_Method");
Ov_Object_Method::Wrapper destroy_and_exit_wrapper(Destroy_Window_And_Stop, "Ov_Window_Destroy_And_Exit_Method");

}  // namespace

const Ov_Object_Method Ov_Default_Window_Destroy_Method(&default_destroy_wrapper,
                                                                  Destroy_Window_And_Maybe_Stop);
const Ov_Object_Method Ov_Window_Hide_Method(&hide_wrapper, Hide_Window);
const Ov_Object_Method Ov_Window_Destroy_And_Exit_Method(&destroy_and_exit_wrapper, Destroy_Window_And_Stop);

void Ov_Make_Window_Prototype(const Ov_Style& background)
{
    Ov_Object proto = ROOT.Create("Ov_Window");
    auto watched = [&proto](Ov_Slot_Key key, const Ov_Value& value, std::uint16_t bits) {
        proto.Add(key, value).Set_Demon_Bits(key, bits);
    };
    auto local = [&proto](Ov_Slot_Key key, const Ov_Value& value) {
        proto.Add(key, value).Set_Inherit_Rule(key, 0);
    };
    proto.Add(Ov_WINDOW, return_self_formula);
    watched(Ov_LEFT, 0, Ov_DEMON_BITS_5);
    watched(Ov_TOP, 0, Ov_DEMON_BITS_5);
    watched(Ov_WIDTH, 100, Ov_DEMON_BITS_5);
    watched(Ov_HEIGHT, 100, Ov_DEMON_BITS_5);
    proto.Add(Ov_GRAPHICAL_PARTS, Ov_Value_List::New_Empty_List().To_Wrapper());
    watched(Ov_MAX_WIDTH, 0, Ov_DEMON_BITS_9);
    watched(Ov_MAX_HEIGHT, 0, Ov_DEMON_BITS_9);
    watched(Ov_MIN_WIDTH, 1, Ov_DEMON_BITS_9);
    watched(Ov_MIN_HEIGHT, 1, Ov_DEMON_BITS_9);
    watched(Ov_TITLE, "Orvane", Ov_DEMON_BITS_9);
    watched(Ov_ICON_TITLE, Ov_No_Value, Ov_DEMON_BITS_9);
    watched(Ov_ICONIFIED, false, Ov_DEMON_BITS_9);
    watched(Ov_VISIBLE, true, Ov_DEMON_BITS_9);
    watched(Ov_USE_MIN_WIDTH, false, Ov_DEMON_BITS_9);
    watched(Ov_USE_MIN_HEIGHT, false, Ov_DEMON_BITS_9);
    watched(Ov_USE_MAX_WIDTH, false, Ov_DEMON_BITS_9);
    watched(Ov_USE_MAX_HEIGHT, false, Ov_DEMON_BITS_9);
    // A null surface pointer makes window_is_color answer true, so a window counts as a color
    // window until it has a surface to ask.
    proto.Add(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr));
    proto.Add(Ov_IS_COLOR, window_is_color_formula);
    proto.Add(Ov_RANK, 0);
    proto.Add(Ov_QUERY_POSITION, false);
    proto.Add(Ov_QUERY_SIZE, false);
    proto.Add(Ov_LEFT_BORDER_WIDTH, 0);
    proto.Add(Ov_TOP_BORDER_WIDTH, 0);
    proto.Add(Ov_RIGHT_BORDER_WIDTH, 0);
    proto.Add(Ov_BOTTOM_BORDER_WIDTH, 0);
    watched(Ov_FILL_STYLE, background.To_Wrapper(), Ov_DEMON_BITS_9);
    watched(Ov_CURSOR, Ov_Default_Cursor.To_Wrapper(), Ov_DEMON_BITS_9);
    watched(Ov_OMIT_TITLE_BAR, false, Ov_DEMON_BITS_9);
    watched(Ov_CLIP_CHILDREN, false, Ov_DEMON_BITS_9);
    watched(Ov_SAVE_UNDER, false, Ov_DEMON_BITS_9);
    proto.Add(Ov_OWNER_DEPTH, compute_depth_formula);
    proto.Add(Ov_DRAW_METHOD, ov_window_draw_method);
    proto.Add(Ov_INVALID_METHOD, window_invalid_method);
    proto.Add(Ov_POINT_IN_OBJ_METHOD, generic_point_in_obj_method);
    proto.Add(Ov_POINT_IN_PART_METHOD, ov_group_point_in_part_method);
    proto.Add(Ov_POINT_IN_LEAF_METHOD, ov_group_point_in_leaf_method);
    proto.Add(Ov_TRANSLATE_COORDINATES_METHOD, window_translate_coordinates_method);
    local(Ov_INTER_LIST, static_cast<void*>(nullptr));
    local(Ov_WINDOW_WANT_MOVE_CNT, 0);
    proto.Add(Ov_DOUBLE_BUFFER, true);
    proto.Add(Ov_DESTROY_WINDOW_METHOD, Ov_Default_Window_Destroy_Method);
    local(Ov_WAITING_FOR_COMPLETION, 0);
    local(Ov_COMPLETION_VALUE, 0);
    proto.Add(Ov_AS_LINE, false);
    Ov_Add_Layout_Slots(proto);
    proto.Add(Ov_UNDO_HANDLER, 0);
    local(Ov_OBJECT_IN_PROGRESS, 0);

    // The set is copied because changing ROOT's own would give these demons to ROOT as well. It is
    // installed after the slots, so that filling in the defaults above does not run the window
    // demons on the prototype, which has no change record.
    Ov_Demon_Set demons = ROOT.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_CREATE_DEMON, Ov_Window_Create_Demon);
    demons.Set_Object_Demon(Ov_COPY_DEMON, Ov_Window_Copy_Demon);
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, Ov_Window_Destroy_Demon);
    demons.Set_Part_Demon(Ov_OWNER_SIDE_PART_DEMON, Ov_Parts_Demon);
    demons.Set_Part_Demon(Ov_PART_SIDE_PART_DEMON, Ov_Window_Owner_Demon);
    // Both slot demons examine the whole window rather than the slot they are handed, so one call
    // per object is enough however many slots changed.
    demons.Set_Slot_Demon(Ov_RESTACK_DEMON_BIT, Ov_Window_Geometry_Demon,
                          Ov_DEMON_ONCE_PER_OBJECT | Ov_DEMON_ON_CHANGE);
    demons.Set_Slot_Demon(Ov_CHANGED_DEMON_BIT, Ov_Window_Property_Demon,
                          Ov_DEMON_ONCE_PER_OBJECT | Ov_DEMON_ON_CHANGE);
    proto.Set_Demons(demons);
    // The mask already in place is widened, not replaced, so the demon bits it held stay enabled.
    proto.Set_Demon_Mask(proto.Get_Demon_Mask() | Ov_RESTACK_DEMON_BIT | Ov_CHANGED_DEMON_BIT);
    Ov_Window = proto;
}
