#include "graphics/Ov_Window_Surface.h"

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Window_Change.h"
#include "graphics/Ov_Window_Event_Handler.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Data.h"
#include "platform_windows/Ov_Cursor.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Style.h"

namespace {

// The text a slot holds; the empty handle for anything that is no text.
Ov_String Text_In(const Ov_Object& window, Ov_Slot_Key key)
{
    const Ov_Value& value = window.Get(key, Ov_QUIET_READ);
    if (!Ov_String::Holds_Type(value))
        return Ov_String();
    return Ov_String(value);
}

// Where the window's surface goes: the owner's surface, or for a group its window's.
Ov_Object Surface_Parent_Of(const Ov_Object& window)
{
    Ov_Object parent = Ov_Quiet_Owner(window);
    if (!parent.Is_Valid())
        return parent;
    if (!parent.Is_Instance_Of(Ov_Screen) && !parent.Is_Instance_Of(Ov_Window))
        parent = Ov_Quiet_Object(parent, Ov_WINDOW);
    return parent;
}

Ov_Object No_Owner_Window(const Ov_Object&)
{
    return Ov_Object();
}

// Puts the window back on the changed-window list right behind `other` when `other` is to
// get its surface in this update; false when it is not waiting.
bool Retry_Behind(const Ov_Object& window, const Ov_Object& other)
{
    Ov_Window_Change* other_record = Ov_Window_Change::Of(other);
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    if (!other_record || !other_record->flags || !other_record->Is_Listed() || !record)
        return false;
    Ov_Note_Window_Changed_After(record, other_record);
    return true;
}

// The surface the top-level window is to be kept above: null for none. `wait` is set when
// that window is to get its surface in this update, which the window then waits for.
Ov_Drawonable* Owner_Surface_For(const Ov_Object& window, const Ov_Object& parent, bool& wait)
{
    wait = false;
    if (!parent.Is_Instance_Of(Ov_Screen))
        return nullptr;
    Ov_Object owner = Ov_Owner_Window_Hook(window);
    if (!owner.Is_Valid() || owner == window || !owner.Is_Instance_Of(Ov_Window) || !(Ov_Quiet_Owner(owner) == parent))
        return nullptr;
    Ov_Drawonable* surface = Ov_Window_Surface_Of(owner);
    if (!surface)
        wait = Retry_Behind(window, owner);
    return surface;
}

}  // namespace

Ov_Owner_Window_Procedure Ov_Owner_Window_Hook = No_Owner_Window;

Ov_Drawonable* Ov_Surface_In(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Ov_QUIET_READ);
    if (!Ov_Drawonable_Pointer::Holds_Type(value))
        return nullptr;
    return static_cast<Ov_Drawonable*>(value.Payload_Pointer());
}

Ov_Drawonable* Ov_Window_Surface_Of(const Ov_Object& window)
{
    return Ov_Surface_In(window, Ov_DRAWONABLE);
}

Ov_String Ov_Window_Icon_Title(const Ov_Object& window)
{
    Ov_String icon_title = Text_In(window, Ov_ICON_TITLE);
    return icon_title.Is_Valid() ? icon_title : Text_In(window, Ov_TITLE);
}

void Ov_Window_Min_Size(const Ov_Object& window, int& width, int& height)
{
    width = Ov_Quiet_Bool(window, Ov_USE_MIN_WIDTH) ? Ov_Quiet_Int(window, Ov_MIN_WIDTH) : 1;
    height = Ov_Quiet_Bool(window, Ov_USE_MIN_HEIGHT) ? Ov_Quiet_Int(window, Ov_MIN_HEIGHT) : 1;
}

void Ov_Window_Max_Size(const Ov_Object& window, int& width, int& height)
{
    width = Ov_Quiet_Bool(window, Ov_USE_MAX_WIDTH) ? Ov_Quiet_Int(window, Ov_MAX_WIDTH) : 0;
    height = Ov_Quiet_Bool(window, Ov_USE_MAX_HEIGHT) ? Ov_Quiet_Int(window, Ov_MAX_HEIGHT) : 0;
}

void Ov_Destroy_Surface(Ov_Drawonable* surface)
{
    surface->Set_Owner_Window_Data(nullptr);
    surface->Destroy();
}

bool Ov_Make_Window_Surface(const Ov_Object& window)
{
    Ov_Object parent = Surface_Parent_Of(window);
    if (!parent.Is_Valid())
        return false;
    Ov_Drawonable* parent_surface = Ov_Window_Surface_Of(parent);
    if (!parent_surface) {
        // Retried right behind the parent when the parent is to get its surface in this
        // update. A parent that is not waiting would have the window retried for ever; the
        // window is flagged again when the parent is placed somewhere.
        Retry_Behind(window, parent);
        return false;
    }
    bool wait_for_owner = false;
    Ov_Drawonable* owner_surface = Owner_Surface_For(window, parent, wait_for_owner);
    if (wait_for_owner)
        return false;
    Ov_String title = Text_In(window, Ov_TITLE);
    Ov_String icon_title = Ov_Window_Icon_Title(window);
    Ov_Style background = Ov_Handle_In<Ov_Style>(window.Get(Ov_FILL_STYLE, Ov_QUIET_READ));
    int min_width, min_height, max_width, max_height;
    Ov_Window_Min_Size(window, min_width, min_height);
    Ov_Window_Max_Size(window, max_width, max_height);
    // A window inside a window never has a title bar.
    bool omit_title_bar = Ov_Quiet_Bool(window, Ov_OMIT_TITLE_BAR) || parent.Is_Instance_Of(Ov_Window);
    // An owned window is made hidden, given its owner, then shown: it shows once.
    const bool visible = Ov_Quiet_Bool(window, Ov_VISIBLE);
    Ov_Drawonable* surface = parent_surface->Create(
        Ov_Quiet_Int(window, Ov_LEFT), Ov_Quiet_Int(window, Ov_TOP), Ov_Quiet_Int(window, Ov_WIDTH),
        Ov_Quiet_Int(window, Ov_HEIGHT), title, icon_title, visible && !owner_surface,
        Ov_Quiet_Bool(window, Ov_ICONIFIED), background, Ov_Quiet_Bool(window, Ov_SAVE_UNDER), min_width,
        min_height, max_width, max_height, !omit_title_bar, Ov_Quiet_Bool(window, Ov_QUERY_POSITION),
        Ov_Quiet_Bool(window, Ov_QUERY_SIZE), false, &Ov_Window_Event_Handler_Instance);
    if (!surface)
        return false;
    surface->Set_Owner_Window_Data(window.Get_Data());
    if (owner_surface) {
        surface->Set_Owner(owner_surface);
        if (visible)
            surface->Set_Visible(true);
    }
    Ov_Cursor cursor = window.Get(Ov_CURSOR, Ov_QUIET_READ);
    if (cursor.Is_Valid())
        surface->Set_Cursor(cursor);
    Ov_Object(window).Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(surface), Ov_SET_MAY_CREATE);
    if (Ov_Quiet_Bool(window, Ov_INIT_WANT_ENTER_LEAVE))
        surface->Set_Want_Enter_Leave(true);
    if (Ov_Quiet_Bool(window, Ov_INIT_WANT_MULTI_WINDOW))
        surface->Set_Multi_Window(true);
    if (Ov_Quiet_Bool(window, Ov_WINDOW_WANT_MOVE_CNT))
        surface->Set_Want_Move_Events(true);
    return true;
}

bool Ov_Destroy_Window_Surface(const Ov_Object& window)
{
    Ov_Drawonable* surface = Ov_Window_Surface_Of(window);
    if (!surface)
        return true;
    bool child_surfaces_left = false;
    Ov_Part_Iterator parts(window);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        const Ov_Object& part = parts.Get();
        if (!part.Is_Instance_Of(Ov_Window) || !Ov_Window_Surface_Of(part))
            continue;
        // Child surfaces go first. A child not waiting for that already is made to, so
        // that this window's retry cannot come round for ever.
        if (Ov_Window_Change* child_record = Ov_Window_Change::Of(part))
            child_record->Add_Flags(Ov_DESTROY_SURFACE);
        child_surfaces_left = true;
    }
    if (child_surfaces_left) {
        if (Ov_Window_Change* record = Ov_Window_Change::Of(window))
            Ov_Note_Window_Changed(record);
        return false;
    }
    Ov_Destroy_Surface(surface);
    Ov_Object(window).Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr), Ov_SET_MAY_CREATE);
    return true;
}

void Ov_Apply_Window_Properties(const Ov_Object& window, std::int32_t flags)
{
    Ov_Drawonable* surface = Ov_Window_Surface_Of(window);
    if (!surface)
        return;
    // The steps before the size limits are the ones that call for the flush at the end.
    bool applied = false;
    auto step = [&](std::int32_t flag) { return (flags & flag) && (applied = true); };
    if (step(Ov_POSITION_CHANGED))
        surface->Set_Position(Ov_Quiet_Int(window, Ov_LEFT), Ov_Quiet_Int(window, Ov_TOP));
    if (step(Ov_SIZE_CHANGED))
        surface->Set_Size(Ov_Quiet_Int(window, Ov_WIDTH), Ov_Quiet_Int(window, Ov_HEIGHT));
    if (step(Ov_VISIBILITY_CHANGED))
        surface->Set_Visible(Ov_Quiet_Bool(window, Ov_VISIBLE));
    if (step(Ov_TITLE_CHANGED))
        surface->Set_Title(Text_In(window, Ov_TITLE));
    if (step(Ov_ICON_TITLE_CHANGED))
        surface->Set_Icon_Title(Ov_Window_Icon_Title(window));
    if ((flags & Ov_TITLE_BAR_CHANGED) && Ov_Quiet_Owner(window).Is_Instance_Of(Ov_Screen) &&
        step(Ov_TITLE_BAR_CHANGED))
        surface->Set_Title_Bar(!Ov_Quiet_Bool(window, Ov_OMIT_TITLE_BAR));
    if (step(Ov_ICONIFIED_CHANGED))
        surface->Set_Iconify(Ov_Quiet_Bool(window, Ov_ICONIFIED));
    if (step(Ov_BACKGROUND_CHANGED))
        surface->Set_Background(Ov_Handle_In<Ov_Style>(window.Get(Ov_FILL_STYLE, Ov_QUIET_READ)));
    if (step(Ov_CURSOR_CHANGED))
        surface->Set_Cursor(Ov_Cursor(window.Get(Ov_CURSOR, Ov_QUIET_READ)));
    if (flags & Ov_MIN_SIZE_CHANGED) {
        int width, height;
        Ov_Window_Min_Size(window, width, height);
        surface->Set_Min_Size(width, height);
    }
    if (flags & Ov_MAX_SIZE_CHANGED) {
        int width, height;
        Ov_Window_Max_Size(window, width, height);
        surface->Set_Max_Size(width, height);
    }
    if (applied)
        surface->Flush_Output();
}
