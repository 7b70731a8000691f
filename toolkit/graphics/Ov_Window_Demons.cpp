/*
 * Turns changes to a window object into pending work on its change record, and ties that record's
 * life to the window's. The create and copy demons give a window a fresh record; the owner demon
 * flags whole window trees for making or destroying surfaces; the two slot demons compare slots
 * with the surface and flag what differs. Surfaces are not altered at once but through the flags,
 * except on destruction, where the surface is destroyed directly and the record is unlinked and
 * deleted.
 */
#include "graphics/Ov_Window_Demons.h"

#include <cstring>
#include <iostream>
#include <vector>

#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Window_Change.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Slot_Data.h"
#include "platform_windows/Ov_Cursor.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Style.h"

namespace {

void Give_New_Change_Record(const Ov_Object& window)
{
    Ov_Object changed = window;
    changed.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr), Ov_SET_MAY_CREATE);
    // The slot holds a plain pointer, so nothing frees the record until Ov_Window_Destroy_Demon
    // deletes it.
    changed.Set(Ov_TODO, static_cast<void*>(new Ov_Window_Change(window)), Ov_SET_MAY_CREATE);
    changed.Set_Inherit_Rule(Ov_TODO, 0);
}

// The window parts of an object, as handles that keep them alive while the caller calls out.
std::vector<Ov_Object> Window_Parts_Of(const Ov_Object& object)
{
    std::vector<Ov_Object> windows;
    for (Ov_Object& part : object.Get_Data()->Parts())
        if (part.Is_Instance_Of(Ov_Window))
            windows.push_back(std::move(part));
    return windows;
}

// Flags the window and, recursively, its window parts: a window with a surface gets
// `with_surface`, one without gets `without_surface` (nothing when that is 0).
void Flag_Window_Tree(const Ov_Object& window, std::int32_t with_surface, std::int32_t without_surface)
{
    // Without a record there is nothing to flag, and the walk does not go on to the parts.
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    if (!record)
        return;
    std::int32_t flag = Ov_Window_Surface_Of(window) ? with_surface : without_surface;
    // The window is flagged before its parts, so records newly put on the list stand owner before
    // child and are taken in that order.
    if (flag)
        record->Add_Flags(flag);
    for (const Ov_Object& part : Window_Parts_Of(window))
        Flag_Window_Tree(part, with_surface, without_surface);
}

bool Same_Text(const char* a, const char* b)
{
    // A null text equals an empty one, so a slot without a string and a surface with an empty
    // title do not count as a difference.
    return std::strcmp(a ? a : "", b ? b : "") == 0;
}

// The text belongs to the string in the value, so the pointer must not outlive it. A value of
// another type gives null.
const char* Text_Of(const Ov_Value& value)
{
    return Ov_String::Holds_Type(value) ? static_cast<const Ov_String_Data*>(value.Payload_Wrapper())->Text()
                                        : nullptr;
}

// Whether the surface's title bar flag disagrees with OMIT_TITLE_BAR in a way the surface
// can follow: only top-level windows (under a screen, through groups) have title bars.
bool Title_Bar_Needs_Change(const Ov_Object& window, const Ov_Drawonable* surface)
{
    // The two flags have opposite senses, so equal values mean disagreement. OMIT_TITLE_BAR false
    // with a title bar present is consistent and returns here; true with a title bar present goes
    // on to the owner test.
    if (Ov_Quiet_Bool(window, Ov_OMIT_TITLE_BAR) != surface->Get_Title_Bar())
        return false;
    // The nearest screen or window above decides, and groups in between are passed over. A window
    // whose chain of owners ends without either gets no title bar change.
    for (Ov_Object owner = Ov_Quiet_Owner(window); owner.Is_Valid(); owner = Ov_Quiet_Owner(owner)) {
        if (owner.Is_Instance_Of(Ov_Screen))
            return true;
        if (owner.Is_Instance_Of(Ov_Window))
            return false;
    }
    return false;
}

// Whether the window's wanted size limit differs from the surface's.
bool Limits_Differ(int wanted_width, int wanted_height, int surface_width, int surface_height)
{
    return wanted_width != surface_width || wanted_height != surface_height;
}

}  // namespace

void Ov_Window_Create_Demon(const Ov_Object& window)
{
    Give_New_Change_Record(window);
    Ov_Object(window).Set(Ov_RANK, 0, Ov_SET_MAY_CREATE);
    Ov_Rebuild_Parts_For_Instance(window);
}

void Ov_Window_Copy_Demon(const Ov_Object& window)
{
    // A copy arrives holding the surface and change record of the window copied: both are
    // replaced, not freed.
    Give_New_Change_Record(window);
    Ov_Rebuild_Parts_For_Copy(window);
}

// Constant initialization sets the null before any constructor runs at startup, so a procedure
// stored during startup is not overwritten later.
constinit Ov_Window_Inter_List_Release_Procedure* Ov_Window_Inter_List_Release = nullptr;

void Ov_Window_Destroy_Demon(const Ov_Object& window)
{
    // The prototype carries no change record or surface of its own to release.
    if (window == Ov_Window)
        return;
    // Window and group parts go first, so that child surfaces are destroyed before the
    // window's own. The parts are taken as handles first: each destruction changes the
    // part list being walked.
    for (Ov_Object& part : window.Get_Data()->Parts())
        if (part.Is_Instance_Of(Ov_Window) || (Ov_Group.Is_Valid() && part.Is_Instance_Of(Ov_Group)))
            part.Destroy();
    Ov_Object destroyed = window;
    if (Ov_Drawonable* surface = Ov_Window_Surface_Of(window)) {
        Ov_Destroy_Surface(surface);
        // The slot is cleared because the surface it pointed to is gone, and the steps that follow
        // still work with the window.
        destroyed.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr), Ov_SET_MAY_CREATE);
    }
    if (Ov_Window_Change* record = Ov_Window_Change::Of(window)) {
        // The record leaves the list before it is deleted, or its neighbours and the list ends
        // would keep pointing at freed memory.
        Ov_Unlink_Window_Change(record);
        destroyed.Set(Ov_TODO, 0, Ov_SET_MAY_CREATE);
        delete record;
    }
    if (Ov_Window_Inter_List_Release)
        Ov_Window_Inter_List_Release(window);
}

void Ov_Window_Owner_Demon(const Ov_Object& window, const Ov_Object&, const Ov_Object& new_owner)
{
    // The window has been taken out of its owner. Windows in the tree that have a surface are
    // flagged to lose it; the 0 leaves those without one unflagged.
    if (!new_owner.Is_Valid()) {
        Flag_Window_Tree(window, Ov_DESTROY_SURFACE, 0);
        return;
    }
    if (!new_owner.Is_Instance_Of(Ov_Screen)) {
        // The Ov_Group global is tested first because it may not hold a prototype yet.
        bool group_or_window = new_owner.Is_Instance_Of(Ov_Window) ||
                               (Ov_Group.Is_Valid() && new_owner.Is_Instance_Of(Ov_Group));
        // An owner that lies inside the window itself is refused too, since it would close the
        // chain of owners into a ring, and walks up the owners would not end.
        if (!group_or_window || new_owner.Is_Part_Of(window)) {
            std::cerr << "Must add a window to either a Screen, Group, or another Window.\n";
            Ov_Fatal_Error();
        }
    }
    Flag_Window_Tree(window, Ov_REPARENT_SURFACE, Ov_MAKE_SURFACE);
}

void Ov_Window_Geometry_Demon(Ov_Slot slot)
{
    Ov_Object window = slot.Get_Owner();
    Ov_Drawonable* surface = Ov_Window_Surface_Of(window);
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    if (!surface || !record)
        return;
    int left, top, width, height;
    surface->Get_Position(left, top);
    surface->Get_Size(width, height);
    // The slots are compared with what the surface reports, not with their former values. If the
    // surface already stands at left 40 and LEFT is set to 40, nothing is flagged, so recording a
    // position the surface already has causes no further move.
    if (Ov_Quiet_Int(window, Ov_LEFT) != left || Ov_Quiet_Int(window, Ov_TOP) != top)
        record->Add_Flags(Ov_POSITION_CHANGED);
    if (Ov_Quiet_Int(window, Ov_WIDTH) != width || Ov_Quiet_Int(window, Ov_HEIGHT) != height)
        record->Add_Flags(Ov_SIZE_CHANGED);
}

void Ov_Window_Property_Demon(Ov_Slot slot)
{
    Ov_Object window = slot.Get_Owner();
    Ov_Drawonable* surface = Ov_Window_Surface_Of(window);
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    if (!surface || !record)
        return;
    // The differences are collected first and added in one step at the end.
    std::int32_t flags = 0;
    if (Ov_Quiet_Bool(window, Ov_VISIBLE) != surface->Get_Visible())
        flags |= Ov_VISIBILITY_CHANGED;
    if (!Same_Text(Text_Of(Ov_Quiet_Value(window, Ov_TITLE)), surface->Get_Title()))
        flags |= Ov_TITLE_CHANGED;
    if (!Same_Text(Ov_Window_Icon_Title(window), surface->Get_Icon_Title()))
        flags |= Ov_ICON_TITLE_CHANGED;
    if (Ov_Quiet_Bool(window, Ov_ICONIFIED) != surface->Get_Iconified())
        flags |= Ov_ICONIFIED_CHANGED;
    if (Title_Bar_Needs_Change(window, surface))
        flags |= Ov_TITLE_BAR_CHANGED;
    // Styles and cursors are compared by the identity of their data, not by content: a different
    // style object that looks the same still counts as a change.
    if (Ov_Handle_In<Ov_Style>(Ov_Quiet_Value(window, Ov_FILL_STYLE)).Get_Data() != surface->Get_Background().Get_Data())
        flags |= Ov_BACKGROUND_CHANGED;
    if (Ov_Cursor(Ov_Quiet_Value(window, Ov_CURSOR)).Get_Data() != surface->Get_Cursor().Get_Data())
        flags |= Ov_CURSOR_CHANGED;
    int wanted_width, wanted_height, surface_width, surface_height;
    // Width and height limits share one flag, so a difference in either is enough. The wanted
    // values come from the helper, not straight from the slots.
    Ov_Window_Min_Size(window, wanted_width, wanted_height);
    surface->Get_Min_Size(surface_width, surface_height);
    if (Limits_Differ(wanted_width, wanted_height, surface_width, surface_height))
        flags |= Ov_MIN_SIZE_CHANGED;
    Ov_Window_Max_Size(window, wanted_width, wanted_height);
    surface->Get_Max_Size(surface_width, surface_height);
    if (Limits_Differ(wanted_width, wanted_height, surface_width, surface_height))
        flags |= Ov_MAX_SIZE_CHANGED;
    // Add_Flags lists the record even when given 0, so without this test a window with no
    // differences would still be queued for the update.
    if (flags)
        record->Add_Flags(flags);
}
