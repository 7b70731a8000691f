/*
 * Turns reports about a platform surface into changes of the window object kept as that surface's
 * owner data. Each notice first looks the window up with Ov_Window_Of_Surface and does nothing
 * when the answer is the null object. Iconify, border and configure reports become slot sets, an
 * exposure goes into the window's change record, a destroy request calls a method held in a slot,
 * and input leaves through a replaceable function pointer.
 */
#include "graphics/Ov_Window_Event_Handler.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Window_Change.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Method.h"
#include "platform_windows/Ov_Drawonable.h"

constinit Ov_Window_Event_Handler Ov_Window_Event_Handler_Instance;
// Constant initialization gives the pointer its null before any dynamic initializer runs, so a
// dispatch installed during start-up is not overwritten later.
constinit Ov_Window_Input_Procedure* Ov_Window_Input_Dispatch = nullptr;

namespace {

// Sets the slot only when the report changes it, so that a report repeating the known
// state fires no demon.
void Set_Int_If_Different(Ov_Object& window, Ov_Slot_Key key, int value)
{
    if (Ov_Quiet_Int(window, key) != value)
        window.Set(key, value);
}

}  // namespace

Ov_Object Ov_Window_Of_Surface(const Ov_Drawonable* surface)
{
    Ov_Object window = surface ? Ov_Object::Of(surface->Get_Owner_Window_Data()) : Ov_Object();
    // A handle whose object is gone becomes the null object, so callers need only one Is_Valid
    // test.
    return window.Is_Valid() ? window : Ov_Object();
}

void Ov_Window_Event_Handler::Iconify_Notify(Ov_Drawonable* surface, bool iconified)
{
    Ov_Object window = Ov_Window_Of_Surface(surface);
    if (window.Is_Valid() && Ov_Quiet_Bool(window, Ov_ICONIFIED) != iconified)
        window.Set(Ov_ICONIFIED, iconified);
}

void Ov_Window_Event_Handler::Border_Size_Notify(Ov_Drawonable* surface, int left, int top, int right, int bottom)
{
    Ov_Object window = Ov_Window_Of_Surface(surface);
    if (!window.Is_Valid())
        return;
    Set_Int_If_Different(window, Ov_LEFT_BORDER_WIDTH, left);
    Set_Int_If_Different(window, Ov_TOP_BORDER_WIDTH, top);
    Set_Int_If_Different(window, Ov_RIGHT_BORDER_WIDTH, right);
    Set_Int_If_Different(window, Ov_BOTTOM_BORDER_WIDTH, bottom);
}

void Ov_Window_Event_Handler::Destroy_Notify(Ov_Drawonable* surface)
{
    Ov_Object window = Ov_Window_Of_Surface(surface);
    if (!window.Is_Valid())
        return;
    // The surface is not destroyed here. What closing means is up to the method in the slot, and
    // without a valid one the notice changes nothing.
    Ov_Object_Method destroy = window.Get(Ov_DESTROY_WINDOW_METHOD, Ov_QUIET_READ);
    if (destroy.Is_Valid())
        destroy(window);
}

void Ov_Window_Event_Handler::Configure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height)
{
    Ov_Object window = Ov_Window_Of_Surface(surface);
    if (!window.Is_Valid())
        return;
    // The window's demons wait until all four are set: run between two sets (by the reads
    // of the comparisons), they would find the surface's new size against a half-updated
    // window and mirror the old values back.
    Ov_Prevent_Invoke_Guard hold_demons(Ov_Graphics_Demon_Queue());
    // A window known at 100,100,200,150 and reported at 100,100,300,150 gets only WIDTH set.
    Set_Int_If_Different(window, Ov_LEFT, left);
    Set_Int_If_Different(window, Ov_TOP, top);
    Set_Int_If_Different(window, Ov_WIDTH, width);
    Set_Int_If_Different(window, Ov_HEIGHT, height);
}

void Ov_Window_Event_Handler::Exposure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height)
{
    Ov_Object window = Ov_Window_Of_Surface(surface);
    if (!window.Is_Valid())
        return;
    if (Ov_Window_Change* record = Ov_Window_Change::Of(window)) {
        // Nothing is drawn here: the area is in the record before the flag that announces it, and
        // both wait for the next update.
        Ov_Merge_Window_Area(record, left, top, width, height);
        record->Add_Flags(Ov_REDRAW_AREA);
    }
}

void Ov_Window_Event_Handler::Input_Notify(Ov_Drawonable* surface, Ov_Input_Event& event)
{
    Ov_Object window = Ov_Window_Of_Surface(surface);
    if (window.Is_Valid() && Ov_Window_Input_Dispatch)
        Ov_Window_Input_Dispatch(window, event);
}
