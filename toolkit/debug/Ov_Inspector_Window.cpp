/*
 * Builds, fills and closes the inspector's windows and keeps them in step with the objects they
 * show. Opening one runs from make_inspector_window through inspect_in_window, which sets titles
 * and history, to refill_inspector_window, where Ov_Inspector_Layout places the texts; a menu
 * refresh or a followed list value enters at that last step. Inspector_Window_List names the
 * windows that follow slot events, while Automatic_Refresh and the refreshing flag hold those
 * events back during building and layout. Ov_Make_Inspector_Prototypes has to run before the first
 * window is made, and Ov_Release_Inspector_Prototypes closes whatever is still open.
 */
#include "debug/Ov_Inspector_Window.h"

#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "debug/Ov_Debug_Secrets.h"
#include "debug/Ov_Inspector_Interactors.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Layout_internal.h"
#include "debug/Ov_Tracer_List.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "objects/Ov_After_Fatal_Error.h"
#include "objects/Ov_Forget_And_Destroy.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Inspector_Window;
Ov_Object Inspector_Menu_Bar;
Ov_Value_List Inspector_Window_List;
bool Automatic_Refresh = true;
Ov_Style Inspector_Light_Gray;

namespace {

// Keeps the slot-change refresh from re-entering itself through the texts it sets.
bool refreshing = false;

// Leaves 4 free on each side of the scrolling group, which make_inspector_window puts at left 4: a
// window 500 wide gives a group 492 wide.
int Get_Window_Width(Ov_Object& group)
{
    return Ov_Int_Or_Zero(group.Get_Object(Ov_WINDOW, Ov_GET_ERROR_VALUE).Get(Ov_WIDTH, Ov_GET_ERROR_VALUE)) - 8;
}

int Get_Window_Height(Ov_Object& group)
{
    // The group's own top is taken off as well, so that it ends 4 above the window's lower edge: a
    // window 600 high and a top of 40 give 556.
    int window_height = Ov_Int_Or_Zero(group.Get_Object(Ov_WINDOW, Ov_GET_ERROR_VALUE).Get(Ov_HEIGHT, Ov_GET_ERROR_VALUE));
    return window_height - Ov_Int_Or_Zero(group.Get(Ov_TOP, Ov_GET_ERROR_VALUE)) - 4;
}

// Both are set on the group as constraints, so that it is sized again when its window is.
Ov_Formula get_window_width(Get_Window_Width, "get_window_width");
Ov_Formula get_window_height(Get_Window_Height, "get_window_height");

void Kill_Window(Ov_Object window)
{
    Ov_Kill_Inspector_Window(window);
}

// The window is found through the links of the command's menu; when one of them is missing the
// command does nothing.
void Refresh_Display(Ov_Object command)
{
    Ov_Object window = window_of_menu_command(command);
    if (window.Is_Valid())
        refill_inspector_window(window, window.Get_Object(Ov_INSPECTING_OBJECT, Ov_GET_ERROR_VALUE), 0);
}

Ov_Object_Method::Wrapper kill_window_wrapper(Kill_Window, "kill_window");
Ov_Object_Method::Wrapper refresh_display_wrapper(Refresh_Display, "refresh_display");

// A slot's value as its record holds it: no demon runs and no dependency is recorded, so
// that a refresh inside a formula's evaluation does not make the formula depend on windows.
Ov_Value Stored_Value(Ov_Object object, Ov_Slot_Key key)
{
    // The slot is read on its locale, which need not be the object itself. Without a locale the
    // result is an empty value, not an error.
    Ov_Object locale = object.Get_Slot_Locale(key);
    if (!locale.Is_Valid())
        return Ov_Value();
    return locale.Get_Slot(key).Get();
}

Ov_Object Group_Of(Ov_Object window)
{
    return Ov_Object_In(window.Get_Without_Error(Ov_GROUP_OBJECT));
}

// Shows the new value of the slot in the first value text of it in the window.
bool Show_Value_In_Place(Ov_Object window, Ov_Object object, Ov_Slot_Key key, const Ov_Value& value)
{
    // Two marks must agree: Ov_INSPECTING_SLOT gives the slot, and a nonzero Ov_INSPECTING_VALUE
    // tells its value text from other texts of the same slot, which must keep their wording. False
    // means that the window has no such text and nothing was changed.
    Ov_Part_Iterator parts(Group_Of(window));
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object text = parts.Get();
        if (Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT)) != key ||
            !Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_VALUE)))
            continue;
        text.Set(Ov_TEXT, Ov_Shown_Value_Text(object, value).c_str());
        return true;
    }
    return false;
}

}  // namespace

const Ov_Object_Method kill_window(&kill_window_wrapper, Kill_Window);
const Ov_Object_Method refresh_display(&refresh_display_wrapper, Refresh_Display);

// [SECTION] Prototypes

void Ov_Make_Inspector_Prototypes()
{
    Ov_Register_Inspector_Slot_Keys();
    Inspector_Light_Gray = Ov_Style(0.95, 0.95, 0.95);
    Ov_Make_Inspector_Fonts();
    // The list and the refresh switch are set here as well as at their definitions, because the
    // toolkit can start again in one process and must not meet the state of the run before.
    Inspector_Window_List = Ov_Value_List::New_Empty_List();
    Automatic_Refresh = true;

    Ov_Object window = Ov_Window.Create("Inspector Window");
    window.Set(Ov_WINDOW_OF_DEBUGGER, true, Ov_SET_MAY_CREATE);
    window.Set(Ov_FILL_STYLE, Ov_Value(Inspector_Light_Gray.To_Wrapper()));
    window.Set(Ov_WIDTH, 500).Set(Ov_TITLE, "Inspector");
    // Created on the prototype, so that windows inherit these slots and later code can set them
    // without Ov_SET_MAY_CREATE, as select_display_text does with Ov_SELECTED_ANY. The 0 stands
    // for nothing stored yet.
    for (Ov_Slot_Key key : {Ov_SELECTED_ANY, Ov_SLOT_PROPS_WINDOW, Ov_CONSTRAINT_DEP_WINDOW, Ov_USE_SLOT_WINDOW,
                            Ov_PROTOTYPES_OWNERS_WINDOW, Ov_MAIN_INSPECTOR_WINDOW, Ov_INSPECTING_OBJECT,
                            Ov_VALUE_STRING_OBJECT})
        window.Set(key, 0, Ov_SET_MAY_CREATE);
    window.Set(Ov_INSPECT_OBJ_LIST, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()), Ov_SET_MAY_CREATE);
    // Closing through this method ends in Ov_Kill_Inspector_Window, which also removes the
    // auxiliary windows and the entry in the window list.
    window.Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(kill_window), Ov_SET_MAY_CREATE);
    window.Set(Ov_SORT_BY_NAME, 1, Ov_SET_MAY_CREATE);
    window.Set(Ov_HIDE_INTERNAL, 0, Ov_SET_MAY_CREATE).Set(Ov_HIDE_INHERITED, 0, Ov_SET_MAY_CREATE);
    window.Set(Ov_SHOW_PARTS, true, Ov_SET_MAY_CREATE).Set(Ov_SHOW_INSTANCES, false, Ov_SET_MAY_CREATE);
    Inspector_Window = window;

    // The menus are added by the inspector's commands; until then the bar holds none.
    Ov_Object bar = Menu_Bar.Create("Inspector_Menu_Bar");
    bar.Set(Ov_WAITING_WHY_NOT, 0, Ov_SET_MAY_CREATE);
    bar.Set(Ov_ITEMS, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    Inspector_Menu_Bar = bar;
}

void Ov_Release_Inspector_Prototypes()
{
    // Open windows go first, while the list that names them is in place and before the prototypes,
    // fonts and style they were built with are given up.
    Ov_Kill_Inspector_Windows();
    Inspector_Window_List = Ov_Value_List();
    for (Ov_Object* prototype : {&Inspector_Menu_Bar, &Inspector_Window})
        Ov_Forget_And_Destroy(*prototype);
    Ov_Release_Inspector_Fonts();
    Inspector_Light_Gray = Ov_Style();
}

// [SECTION] Windows

Ov_Object make_inspector_window(Ov_Object object, int x, int y, Ov_Slot_Key key)
{
    // Building sets many slots, and with refresh on these could send inspector_slot_changed to a
    // window that is only half built. The setting found here is put back at the end.
    bool refresh = Automatic_Refresh;
    Automatic_Refresh = false;
    Ov_Object window = Inspector_Window.Create();
    // Reaches down to 40 above the screen's lower edge: on a screen 1080 high, a window at y 100
    // becomes 940 high.
    int height = Ov_Int_Or_Zero(Ov_Screen.Get(Ov_HEIGHT)) - y - 40;
    window.Set(Ov_LEFT, x).Set(Ov_TOP, y).Set(Ov_HEIGHT, height);
    Inspector_Window_List.Add(window.To_Wrapper());
    // An open window follows slot changes through the slot hook.
    Ov_Update_Trace_Hooks();
    window.Set(Ov_INSPECTING_OBJECT, object);

    Ov_Object bar = Inspector_Menu_Bar.Create();
    // The bar's pop-ups are windows of their own, so each valid one is marked as the debugger's, a
    // mark the inspector window has from its prototype.
    Ov_Object bar_interactor = Ov_Object_In(bar.Get_Without_Error(Ov_INTERACTOR));
    const Ov_Value& pop_ups = bar_interactor.Get_Without_Error(Ov_MULTI_OWNERS);
    if (Ov_Value_List::Holds_Type(pop_ups)) {
        Ov_Value_List list(pop_ups);
        for (list.Start(); !list.Past_Last(); list.Next())
            if (Ov_Object pop_up = Ov_Object_In(list.Get()); pop_up.Is_Valid())
                pop_up.Set(Ov_WINDOW_OF_DEBUGGER, true, Ov_SET_MAY_CREATE);
    }
    window.Add_Part(bar);

    Ov_Object group = Scrolling_Group.Create();
    group.Set(Ov_INNER_FILL_STYLE, Ov_Value(Inspector_Light_Gray.To_Wrapper()));
    // A bar 25 high puts the group's top at 40. The height formula reads this top, so the two need
    // no adjusting to each other.
    group.Set(Ov_LEFT, 4).Set(Ov_TOP, Ov_Int_Or_Zero(bar.Get(Ov_HEIGHT, Ov_GET_ERROR_VALUE)) + 15);
    group.Set(Ov_WIDTH, static_cast<Ov_Constraint*>(get_window_width));
    group.Set(Ov_HEIGHT, static_cast<Ov_Constraint*>(get_window_height));
    group.Set(Ov_V_SCROLL_BAR_ON_LEFT, true);
    // Group_Of finds the group again by this key; without it refill_inspector_window would return
    // with nothing laid out.
    window.Add_Part(Ov_GROUP_OBJECT, group);
    Ov_Add_Inspector_Interactors(group, true);

    inspect_in_window(window, object, key);
    // Joins the screen only after it has been filled, so that it does not appear empty first.
    Ov_Screen.Add_Part(window);
    Automatic_Refresh = refresh;
    return window;
}

void inspect_in_window(Ov_Object window, Ov_Object object, Ov_Slot_Key key)
{
    std::ostringstream title;
    // After a fatal error every title says that the objects shown may be inconsistent.
    if (Ov_Running_After_Fatal_Error)
        title << "(after fatal error) ";
    title << "Inspecting ";
    object.Print_With_Address(title);
    window.Set(Ov_TITLE, title.str().c_str());
    std::ostringstream icon_title;
    icon_title << object;
    window.Set(Ov_ICON_TITLE, icon_title.str().c_str());
    window.Set(Ov_INSPECTING_OBJECT, object);
    // Display texts are reused by the next layout, so the selection is cleared before it; a text
    // left inverted would stay highlighted while standing for something else.
    select_display_text(window, Ov_Object());
    // The object now shown is itself put in the history, which is why is_there_previous asks for
    // more than one entry.
    Ov_Value_List history(window.Get_Without_Error(Ov_INSPECT_OBJ_LIST));
    history.Add(object.To_Wrapper(), false);
    window.Set(Ov_INSPECT_OBJ_LIST, Ov_Value(history.To_Wrapper()));
    refill_inspector_window(window, object, key);
}

void refill_inspector_window(Ov_Object window, Ov_Object object, Ov_Slot_Key key)
{
    Ov_Object group = Group_Of(window);
    if (!group.Is_Valid())
        return;
    // The layout's own changes (texts placed, the group's parts) are no slot changes to
    // follow: a window showing its own display group would otherwise lay itself out again
    // in the middle of its layout.
    bool was_refreshing = std::exchange(refreshing, true);
    Ov_Inspector_Layout layout(window, group);
    layout.Lay_Out(object, key);
    // Put back rather than cleared: when inspector_slot_changed started this layout the flag was
    // already set, and it must stay set until that function has finished with its windows.
    refreshing = was_refreshing;
    // The scrollable area is known only after the layout: a widest line of 400 and a height of 300
    // give 420 by 305.
    group.Set(Ov_INNER_WIDTH, layout.Widest() + 20).Set(Ov_INNER_HEIGHT, layout.Height() + 5);
    group.Set(Ov_X_OFFSET, 0).Set(Ov_Y_OFFSET, 0);
}

void select_display_text(Ov_Object window, Ov_Object text)
{
    // The old highlight goes before the new one is set, so that choosing the same text again
    // leaves it highlighted. A null text still passes through here and is stored, which is how a
    // selection is cleared.
    Ov_Object old = Ov_Object_In(window.Get_Without_Error(Ov_SELECTED_ANY));
    if (old.Is_Valid())
        old.Set(Ov_INVERT, false);
    window.Set(Ov_SELECTED_ANY, text);
    if (!text.Is_Valid())
        return;
    text.Set(Ov_INVERT, true);
    // A secret is shown as "<hidden>", and a text showing it copies nothing.
    const Ov_Value& shown = text.Get_Without_Error(Ov_TEXT);
    if (shown.Get_Tag() == Ov_STRING_TAG && !(shown == Ov_HIDDEN_VALUE_TEXT))
        Ov_Text_Put_Clipboard(window, shown.As_Text());
}

// Falls back on the window's own object only when no valid text is selected. The object of a
// selected text is returned as it is found, so callers have to test it.
Ov_Object selected_object(Ov_Object window)
{
    if (!window.Is_Valid())
        return Ov_Object();
    Ov_Object text = Ov_Object_In(window.Get_Without_Error(Ov_SELECTED_ANY));
    if (text.Is_Valid())
        return Ov_Object_In(text.Get_Without_Error(Ov_INSPECTING_OBJECT));
    return Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT));
}

// Climbs two owners from the command to its menu, takes the window that menu is in, and goes from
// that window's Ov_FOR_ITEM item to the window holding the item. Each link is tested before the
// next is read, so a break anywhere ends in the null object.
Ov_Object window_of_menu_command(Ov_Object command)
{
    Ov_Object owner = command.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Object menu = owner.Is_Valid() ? owner.Get_Owner(Ov_GET_ERROR_VALUE) : Ov_Object();
    Ov_Object pop_up = menu.Is_Valid() ? Ov_Object_In(menu.Get_Without_Error(Ov_WINDOW)) : Ov_Object();
    Ov_Object item = pop_up.Is_Valid() ? Ov_Object_In(pop_up.Get_Without_Error(Ov_FOR_ITEM)) : Ov_Object();
    Ov_Object window = item.Is_Valid() ? Ov_Object_In(item.Get_Without_Error(Ov_WINDOW)) : Ov_Object();
    return window.Is_Valid() ? window : Ov_Object();
}

void inspector_complaint(Ov_Object window, const char* message)
{
    Ov_Beep(window);
    std::cerr << message << std::endl;
}

void Ov_Kill_Inspector_Window(Ov_Object window)
{
    // The auxiliary windows are reached through slots of this window, so they are destroyed while
    // it can still be read.
    for (Ov_Slot_Key key : {Ov_SLOT_PROPS_WINDOW, Ov_CONSTRAINT_DEP_WINDOW, Ov_USE_SLOT_WINDOW, Ov_PROTOTYPES_OWNERS_WINDOW}) {
        Ov_Object auxiliary = Ov_Object_In(window.Get_Without_Error(key));
        if (auxiliary.Is_Valid())
            auxiliary.Destroy();
    }
    // Find leaves the list standing at the entry that Delete then removes. A window that is not in
    // the list is still destroyed below.
    if (Inspector_Window_List.Find(window.To_Wrapper()))
        Inspector_Window_List.Delete();
    if (window.Is_Valid())
        window.Destroy();
    // The hooks are worked out again after the entry has gone, since an open window is one reason
    // for having the slot hook.
    Ov_Update_Trace_Hooks();
}

void Ov_Kill_Inspector_Windows()
{
    // Each round takes the first entry afresh, because killing a window removes it from this same
    // list. An entry that is no longer valid is popped, or the loop would meet it forever.
    while (Inspector_Window_List.Is_Valid()) {
        Ov_Object window = Ov_Object_In(Inspector_Window_List.Get_First());
        if (window.Is_Valid())
            Ov_Kill_Inspector_Window(window);
        else
            Inspector_Window_List.Pop();
    }
}

// [SECTION] Following changes

void inspector_slot_changed(Ov_Slot slot, int reason)
{
    // The refreshing test comes first of the reasons to ignore an event: the texts set below are
    // slot changes too, and would otherwise call this function again from within itself.
    if (refreshing || !Automatic_Refresh || (reason & 0x4) || !Inspector_Window_List.Is_Valid())
        return;
    refreshing = true;
    Ov_Object owner = slot.Get_Owner();
    Ov_Slot_Key key = slot.Get_Key();
    Ov_Value value = slot.Get();
    Ov_Value_List windows = Inspector_Window_List;
    for (std::int32_t n = 0; n < windows.Length(); ++n) {
        Ov_Object window = Ov_Object_In(windows.Get_Nth(n));
        if (!window.Is_Valid() || Ov_Object_In(Stored_Value(window, Ov_INSPECTING_OBJECT)) != owner)
            continue;
        // A single value replaces its text where it stands, and a window without such a text stays
        // as it is. A list value has the whole window laid out again, which also scrolls it back
        // to the top left.
        if (!Ov_Value_List::Holds_Type(value)) {
            if (Show_Value_In_Place(window, owner, key, value))
                break;
            continue;
        }
        refill_inspector_window(window, owner, 0);
    }
    refreshing = false;
}
