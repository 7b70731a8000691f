/*
 * Pops up a menu of choices for an option button or an interactor and keeps the owner's value in
 * step with it. Reading the owner's FOR_ITEM runs a formula that makes a hidden window on the
 * screen; owner and window then refer to each other through SUB_MENU and FOR_ITEM, and the menu's
 * formulas climb from menu to window to owner for items, command and position. A press shows the
 * window and starts the menu's interactor, whose command hides it again. The value travels both
 * ways: the owner's VALUE is read from the menu, and the button writes its VALUE back into the
 * menu to find the matching item.
 */
#include "widgets/Ov_Option_Button.h"

#include <cstring>
#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Redraw.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable.h"
#include "widgets/Ov_3D_Drawing.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Button_Panels.h"
#include "widgets/Ov_Button_Reads_internal.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Button_Widgets_internal.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// An unusable slot value comes back as an invalid object, so callers test Is_Valid instead of
// handling errors.
Ov_Object Object_In(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Object_In(object.Get(key, Ov_GET_ERROR_VALUE));
}

// The pop-up window of an option button or pop-up menu interactor. Its ~FOR_ITEM~ formula is
// read first, so that the window exists once anything asks for it.
Ov_Object Pop_Up_Of(const Ov_Object& owner)
{
    owner.Get(Ov_FOR_ITEM, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    return Object_In(owner, Ov_SUB_MENU);
}

// The menu in the owner's pop-up window.
Ov_Object Menu_Of(const Ov_Object& owner)
{
    return Ov_Pop_Up_Menu_Of(Pop_Up_Of(owner));
}

// [SECTION] The pop-up window and its menu

int Create_Pop_Up(Ov_Object& owner, const Ov_Object& window_prototype, const char* message)
{
    // A second window would leave the first one on the screen with no owner pointing to it, so an
    // owner that already has one is an error.
    if (Ov_Object_In(owner.Get(Ov_SUB_MENU, Ov_QUIET_READ)).Is_Valid())
        Ov_Fatal_Error(message);
    Ov_Object window = window_prototype.Create();
    // FOR_ITEM has two uses: on the window it holds the owner, while on the owner it is the
    // formula that runs this function and keeps the -1 returned below.
    window.Set(Ov_FOR_ITEM, owner);
    Ov_Screen.Add_Part(window);
    owner.Set(Ov_SUB_MENU, window, Ov_SET_MAY_CREATE);
    return -1;
}

int Create_Sub_Menu(Ov_Object& button)
{
    return Create_Pop_Up(button, Option_Sub_Window, "create_sub_menu called but already has a menu");
}

int Create_Popup_Sub_Menu(Ov_Object& interactor)
{
    return Create_Pop_Up(interactor, Pop_Up_Menu_Sub_Window, "create_popup_sub_menu called but already has a menu");
}

Ov_Value Option_Button_Items(Ov_Object& menu)
{
    // The 0 stands in for missing items, so the menu's ITEMS always gets a valid value.
    const Ov_Value& items = Ov_Pop_Up_For_Item(menu).Get(Ov_ITEMS, Ov_GET_ERROR_VALUE);
    return items.Is_Valid() ? items : Ov_Value(0);
}

Ov_Value Command_From_For_Item(Ov_Object& menu)
{
    // The menu's owner is the pop-up window, whose FOR_ITEM is the button or interactor that
    // supplies the command.
    Ov_Object for_item = Object_In(menu.Get_Owner(Ov_GET_ERROR_VALUE), Ov_FOR_ITEM);
    return for_item.Get(Ov_COMMAND);
}

int Option_Sub_Menu_Set_Old_Owner(Ov_Object& menu)
{
    Ov_Object for_item = Object_In(menu.Get_Owner(Ov_GET_ERROR_VALUE), Ov_FOR_ITEM);
    if (!for_item.Is_Valid())
        return 0;
    const Ov_Value& parts = menu.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE);
    // Parts that are no list count as an empty list, so the call is still made, with nothing to
    // mark.
    return set_parts_commands_old_owner(Ov_Value_List::Holds_Type(parts) ? Ov_Value_List(parts) : Ov_Value_List(),
                                        for_item);
}

Ov_Value Option_Button_Window_List(Ov_Object& interactor)
{
    Ov_Value_List windows = Ov_Value_List::New_Empty_List();
    // The path is interactor, its owner the menu, the menu's window (the pop-up), that window's
    // FOR_ITEM, and the window the item lies in.
    Ov_Object pop_up = Object_In(interactor.Get_Owner(Ov_GET_ERROR_VALUE), Ov_WINDOW);
    Ov_Object for_item = Object_In(pop_up, Ov_FOR_ITEM);
    Ov_Object for_window = Object_In(for_item, Ov_WINDOW);
    // Both windows are listed or neither: with the pop-up still on its prototype, or its FOR_ITEM
    // cleared during destruction, the list stays empty.
    if (pop_up.Is_Valid() && for_item.Is_Valid() && for_window.Is_Valid()) {
        windows.Add(Ov_Value(pop_up.To_Wrapper()));
        windows.Add(Ov_Value(for_window.To_Wrapper()));
    }
    return Ov_Value(windows.To_Wrapper());
}

// Half the button's fringe: how far inside its edge the face starts.
int Half_Fringe(const Ov_Object& button)
{
    // Integer division rounds down, so a fringe of 7 gives 3. Both position formulas use this same
    // value, which keeps the pop-up aligned with the face in x and y.
    return button_fringe_size(button.Get(Ov_WIDGET_LOOK), button.Get(Ov_LEAVE_ROOM_FOR_FRINGE).Is_Valid(),
                              button.Get(Ov_KEY_SELECTED).Is_Valid(), button.Get(Ov_DEFAULT).Is_Valid()) /
           2;
}

int Option_Sub_Win_Left(Ov_Object& window)
{
    Ov_Object button = Object_In(window, Ov_FOR_ITEM);
    int x = 0, y = 0;
    // The offset is in the button's own coordinates and is converted to the screen's, because the
    // pop-up is a part of Ov_Screen.
    if (button.Is_Valid())
        Ov_Translate_Coordinates(button, Half_Fringe(button), 0, Ov_Screen, x, y);
    return x;
}

int Option_Sub_Win_Top(Ov_Object& window)
{
    Ov_Object button = Object_In(window, Ov_FOR_ITEM);
    if (!button.Is_Valid())
        return 0;
    // Reading this slot also passes the button's VALUE into the menu. With no current item the top
    // counts as 0, and the menu simply starts at the button.
    Ov_Object current = Ov_Object_In(button.Get(Ov_COMPUTE_INTER_VALUE, Ov_GET_ERROR_VALUE));
    int current_top = current.Is_Valid() ? int(current.Get(Ov_TOP, Ov_WIDGET_QUIET_KEEPING_ERRORS | Ov_GET_ZERO)) : 0;
    int x = 0, y = 0;
    // With a half fringe of 2 and the current item 40 down in the menu, the offset is 2 - 40 + 1 =
    // -37: the window starts 37 above the button's top and the item lands at -37 + 40 = 3 below
    // it.
    Ov_Translate_Coordinates(button, 0, Half_Fringe(button) - current_top + 1, Ov_Screen, x, y);
    return y;
}

void Option_Sub_Menu_Do(Ov_Object command)
{
    // The choice is handled first, while the pop-up is still shown; an abort goes through
    // Option_Hide_Sub_Menu instead, which only hides.
    Ov_Inter_For_Panel_Do(command);
    hide_option_popup(command);
}

void Option_Hide_Sub_Menu(Ov_Object command)
{
    hide_option_popup(command);
}

// [SECTION] The option button

Ov_Value Option_Button_Value(Ov_Object& owner)
{
    // Menu_Of makes the pop-up window if it does not exist yet, so merely reading VALUE can create
    // it.
    const Ov_Value& chosen = Menu_Of(owner).Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    if (chosen.Is_Valid())
        return chosen;
    const Ov_Value& items = owner.Get(Ov_ITEMS, Ov_GET_ERROR_VALUE);
    if (!items.Is_Valid() || !Ov_Value_List::Holds_Type(items))
        return Ov_No_Value;
    Ov_Value_List list(items);
    // The test also converts the element, which is a local copy, so ITEMS keeps its commands. For
    // a separator, an inactive "Cut" and an active "Copy" without an ID, the first two are passed
    // over and the label "Copy" is returned.
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Ov_Value element = list.Get();
        if (element.Is_Valid() && usable_item_value(element))
            return element;
    }
    // Nothing was usable, so the first element is taken anyway. The call is made for its
    // conversion alone and its result is ignored; a leading separator thus gives true.
    Ov_Value first = list.Get_First();
    usable_item_value(first);
    return first;
}

Ov_Value Compute_Inter_Value(Ov_Object& button)
{
    Ov_Object menu = Menu_Of(button);
    if (!menu.Is_Valid())
        return Ov_Value(0);
    // Taken as a copy, since the button's VALUE formula itself reads the menu's VALUE, which the
    // next line sets.
    Ov_Value value = button.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    menu.Set(Ov_VALUE, value);
    // Starts as 0, which is the result if the search leaves it untouched; readers turn it into an
    // object and test that.
    Ov_Value item(0);
    panel_items_from_value(value, menu, item);
    return item;
}

Ov_Value Get_Real_String_From_Inter_Val(Ov_Object& owner)
{
    // Going through COMPUTE_INTER_VALUE rather than VALUE makes the label that of the item the
    // menu really matched.
    Ov_Object item = Ov_Object_In(owner.Get(Ov_COMPUTE_INTER_VALUE, Ov_GET_ERROR_VALUE));
    return item.Is_Valid() ? item.Get(Ov_REAL_STRING_OR_OBJ, Ov_GET_ERROR_VALUE) : Ov_No_Value;
}

int Option_Button_Width(Ov_Object& button)
{
    // The width comes from the pop-up, so asking for it also creates the window. A pop-up 80 wide
    // gives a button of 108 on Motif, 96 on Windows and 103 on Macintosh.
    int pop_up_width = Pop_Up_Of(button).Get(Ov_WIDTH, Ov_LENIENT_READ);
    return pop_up_width + Ov_By_Look(button.Get(Ov_WIDGET_LOOK), 28, 16, 23);
}

// The arrow of a Windows scroll bar's down button, in its box at the button's right.
void Draw_Windows_Arrow_Box(const Ov_Rect& area, const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    // The box takes the last 16 pixels of the area. Each frame is followed by an inset of 1, so
    // the second frame lies inside the first and the fill inside both.
    Ov_Rect r{area.left + area.width - 16, area.top, 16, area.height};
    Ov_Draw_3D_Frame(r.left, r.top, r.width, r.height, colors.highlight, Ov_Black, surface);
    Ov_Inset_Rect(r, 1);
    Ov_Draw_3D_Frame(r.left, r.top, r.width, r.height, colors.foreground, colors.background, surface);
    Ov_Inset_Rect(r, 1);
    surface->Draw_Rectangle(Ov_Null_Style, colors.foreground, r.left, r.top, r.width, r.height, 0);
    int x0 = area.left + area.width - 12;
    // The arrow starts 6 below the top, plus half of any height beyond 16: a box 20 high puts it
    // at 8. A lower box adds nothing, so the offset is never less than 6.
    int y0 = area.top + 6 + (area.height > 16 ? (area.height - 16) / 2 : 0);
    // Each line is one lower and loses a pixel at both ends: x0 to x0 + 6 first, then x0 + 1 to x0
    // + 5, down to the single point x0 + 3.
    for (int i = 0; i < 4; ++i)
        surface->Draw_Line(Ov_Black, x0 + i, y0 + i, x0 + 6 - i, y0 + i, 0);
}

void Draw_Macintosh_Option_Button(const Ov_Button_Widget_Args& args, const Ov_Widget_Label& label,
                                  Ov_Drawonable* surface)
{
    auto [l, t, w, h] = args.area;
    // The fringe takes 4 pixels on each side, hence 8 off the width and height.
    if (args.leave_room_for_fringe) {
        l += 4;
        t += 4;
        w -= 8;
        h -= 8;
    }
    // The shadow must be drawn first: the white face covers all of it but a thin strip along the
    // right and bottom edges, which starts 3 pixels in from the corners.
    surface->Draw_Rectangle(Ov_Black, Ov_Null_Style, l + 3, t + 3, w - 3, h - 3, 0);
    surface->Draw_Rectangle(Ov_Black, Ov_White, l, t, w - 1, h - 1, 0);
    // From here the rectangle is the inside of the face's black outline: one pixel in at left and
    // top, and the face's width and height of w - 1 and h - 1 less two more.
    l += 1;
    t += 1;
    w -= 3;
    h -= 3;
    // An inactive button uses the stipple for a text label and for the triangle alike; an object
    // label is drawn in its own styles.
    const Ov_Style& style = args.active ? Ov_Black : Ov_Inactive_Stipple;
    if (label.Is_Text()) {
        int length = int(std::strlen(label.Text()));
        int width, ascent, descent, left_bearing, right_bearing;
        surface->Get_String_Extents(args.font, label.Text(), length, width, ascent, descent, left_bearing,
                                    right_bearing);
        // The text is centred by its ascent and descent: with 20 pixels inside and a text of 11 +
        // 3, it starts (20 - 14) / 2 = 3 down.
        surface->Draw_Text(style, label.Text(), length, args.font, l + args.text_offset, t + (h - ascent - descent) / 2,
                           0, Ov_Null_Style, false);
    } else if (label.object.Is_Valid()) {
        const Ov_Object& object = label.object;
        // The object's own LEFT and TOP are subtracted so that its position in its owner does not
        // shift it. It is centred in the width less 20, which keeps the triangle's place at the
        // right free, and set 2 pixels below the middle.
        Ov_Draw_Object(object, surface, l - int(object.Get(Ov_LEFT)) + (w - 20 - int(object.Get(Ov_WIDTH))) / 2,
                       t - int(object.Get(Ov_TOP)) + (h - int(object.Get(Ov_HEIGHT))) / 2 + 2);
    }
    // A downward triangle of six lines, each 1 lower, 1 further right and 2 shorter.
    int y0 = t + (h - 6) / 2;
    // The first line runs from l + w - 15 to l + w - 5; in the last, i = 5, both ends meet at l +
    // w - 10.
    for (int i = 0; i < 6; ++i)
        surface->Draw_Line(style, l + w - 15 + i, y0 + i, l + w - 5 - i, y0 + i, 0);
}

void Option_Button_Draw(Ov_Object button, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Ov_Button_Widget_Args args = Ov_Read_Button_Widget_Args(button, x_offset, y_offset);
    // These two are set here, on top of what the common read gives, and before the look is chosen
    // because the Macintosh drawing uses both.
    args.leave_room_for_fringe = button.Get(Ov_LEAVE_ROOM_FOR_FRINGE).Is_Valid();
    args.text_offset = button.Get(Ov_MENU_ITEM_LEFT_OFFSET);
    Ov_Widget_Label label;
    if (!Ov_Read_Widget_Label(button, label)) {
        std::cerr << "** Orvane_Error: " << "String slot of widget " << button
                  << " should have string or object type, but value is " << label.value << std::endl;
        Ov_Object_Abort(button, NO_SLOT);
    }
    // The Macintosh face is drawn whole by its own function, so the push-button settings further
    // down serve only Motif and Windows.
    if (args.look == Ov_MACINTOSH_LOOK) {
        Draw_Macintosh_Option_Button(args, label, surface);
        return;
    }
    if (args.look != Ov_MOTIF_LOOK && args.look != Ov_WINDOWS_LOOK)
        Ov_Unknown_Look();
    // The face shows the current choice, never pressed: the pop-up shows the pressing.
    args.label_text = label.Text();
    args.label_object = label.object;
    args.interim_selected = false;
    args.selected = false;
    args.is_default = false;
    args.kind = Ov_PUSH_BUTTON_KIND;
    args.h_align = Ov_LEFT_ALIGN;
    draw_button_widget(args, surface);
    const Ov_Rect& r = args.area;
    if (args.look == Ov_MOTIF_LOOK) {
        // The mark starts 24 pixels from the right edge, which in a narrower button is left of the
        // area; the clip keeps it from being drawn outside.
        surface->Push_Clip_Rect(r.left, r.top, r.width, r.height);
        Ov_Draw_Motif_Box(r.left + r.width - 24, r.top + (r.height - 8) / 2, 12, 8, false, args.Colors(), surface);
        surface->Pop_Clip();
    } else {
        Draw_Windows_Arrow_Box(r, args.Colors(), surface);
    }
}

void Option_Button_Start_Do(Ov_Object interactor)
{
    Ov_Object button = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Object pop_up = Pop_Up_Of(button);
    if (!pop_up.Is_Valid())
        return;
    show_popup_window(pop_up, true, Object_In(button, Ov_WINDOW));
    // Read before the interactor starts, as this brings the menu's selection into line with the
    // button's VALUE and yields the item to start on.
    Ov_Object current = Ov_Object_In(button.Get(Ov_COMPUTE_INTER_VALUE, Ov_GET_ERROR_VALUE));
    Ov_Inter_Explicit_Start(Object_In(Ov_Pop_Up_Menu_Of(pop_up), Ov_INTERACTOR), current, Ov_Input_Char(),
                            Ov_Object(), 0, 0, true);
}

void Option_Button_Abort_Method(Ov_Object button)
{
    // The button's own interactor is finished once the press has opened the pop-up, so the one
    // that may still be running is the menu's.
    Ov_Abort_Widget_Or_Interactor(Menu_Of(button));
}

// [SECTION] The pop-up menu interactor

void Popup_Inter_Start_Do(Ov_Object interactor, int x, int y, Ov_Object window, Ov_Input_Char)
{
    Ov_Object pop_up = Pop_Up_Of(interactor);
    if (pop_up.Is_Valid()) {
        int screen_x = 0, screen_y = 0;
        // The mouse position is relative to the window of the event, while the pop-up is placed on
        // the screen. It is set before the window is shown, so that the menu appears at the mouse.
        Ov_Translate_Coordinates(window, x, y, Ov_Screen, screen_x, screen_y);
        pop_up.Set(Ov_LEFT, screen_x).Set(Ov_TOP, screen_y);
        show_popup_window(pop_up, true, Object_In(interactor, Ov_WINDOW));
        // An invalid object is passed as the start item, unlike the option button's start, since
        // no current choice lies under the mouse here.
        Ov_Inter_Explicit_Start(Object_In(Ov_Pop_Up_Menu_Of(pop_up), Ov_INTERACTOR), Ov_Object(), Ov_Input_Char(),
                                Ov_Object(), 0, 0, true);
    }
    // Outside the test, so the interactor is aborted even when there is no pop-up to show.
    Ov_Inter_Explicit_Abort(interactor, true);
}

// The object's pop-up window goes with it; then the demon its prototype had.
void Destroy_With_Pop_Up(const Ov_Object& object, Ov_Object_Demon prototype_demon)
{
    // SUB_MENU is read directly, not through Pop_Up_Of, which would make a window for an owner
    // that never had one just as it is being destroyed.
    Ov_Object pop_up = Ov_Object_In(object.Get(Ov_SUB_MENU, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    if (pop_up.Is_Valid()) {
        // Forgotten first, so that its menu's interactor leaves the owner's window before
        // it goes with the pop-up.
        pop_up.Set(Ov_FOR_ITEM, Ov_Object());
        pop_up.Destroy();
    }
    // The prototype may have had no destroy demon, so null is allowed.
    if (prototype_demon)
        prototype_demon(object);
}

// Each wrapper ties a function to a name, and the method constants below name both the wrapper and
// the same function again; change the two places together.
Ov_Object_Method::Wrapper option_sub_menu_do_wrapper(Option_Sub_Menu_Do, "option_sub_menu_do");
Ov_Object_Method::Wrapper option_hide_sub_menu_wrapper(Option_Hide_Sub_Menu, "option_hide_sub_menu");
Ov_Draw_Method::Wrapper option_button_draw_wrapper(Option_Button_Draw, "option_button_draw");
Ov_Object_Method::Wrapper option_button_start_do_wrapper(Option_Button_Start_Do, "option_button_start_do");
Ov_Object_Method::Wrapper option_button_abort_wrapper(Option_Button_Abort_Method, "option_button_abort_method");
Ov_Mouse_Event_Method::Wrapper popup_inter_start_do_wrapper(Popup_Inter_Start_Do, "popup_inter_start_do");

}  // namespace

// The functions behind these formulas are local to the unnamed namespace, so other code reaches
// them through these objects.
Ov_Formula create_sub_menu(Create_Sub_Menu, "create_sub_menu");
Ov_Formula create_popup_sub_menu(Create_Popup_Sub_Menu, "create_popup_sub_menu");
Ov_Formula option_button_items(Option_Button_Items, "option_button_items");
Ov_Formula command_from_for_item(Command_From_For_Item, "command_from_for_item");
Ov_Formula option_sub_menu_set_old_owner(Option_Sub_Menu_Set_Old_Owner, "option_sub_menu_set_old_owner");
Ov_Formula option_button_window_list(Option_Button_Window_List, "option_button_window_list");
Ov_Formula option_sub_win_left(Option_Sub_Win_Left, "option_sub_win_left");
Ov_Formula option_sub_win_top(Option_Sub_Win_Top, "option_sub_win_top");
Ov_Formula option_button_value(Option_Button_Value, "option_button_value");
Ov_Formula compute_inter_value(Compute_Inter_Value, "compute_inter_value");
Ov_Formula get_real_string_from_inter_val(Get_Real_String_From_Inter_Val, "get_real_string_from_inter_val");
Ov_Formula option_button_width(Option_Button_Width, "option_button_width");

const Ov_Object_Method option_sub_menu_do(&option_sub_menu_do_wrapper, Option_Sub_Menu_Do);
const Ov_Object_Method option_hide_sub_menu(&option_hide_sub_menu_wrapper, Option_Hide_Sub_Menu);
const Ov_Draw_Method option_button_draw(&option_button_draw_wrapper, Option_Button_Draw);
const Ov_Object_Method option_button_start_do(&option_button_start_do_wrapper, Option_Button_Start_Do);
const Ov_Object_Method option_button_abort_method(&option_button_abort_wrapper, Option_Button_Abort_Method);
const Ov_Mouse_Event_Method popup_inter_start_do(&popup_inter_start_do_wrapper, Popup_Inter_Start_Do);

void hide_option_popup(const Ov_Object& command)
{
    // The command's owner is the interactor, whose owner is the menu, whose WINDOW is the pop-up.
    // A break in that chain means nothing is hidden.
    Ov_Object interactor = command.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!interactor.Is_Valid())
        return;
    Ov_Object pop_up = Object_In(interactor.Get_Owner(Ov_GET_ERROR_VALUE), Ov_WINDOW);
    if (pop_up.Is_Valid())
        show_popup_window(pop_up, false, Ov_Object());
}

bool usable_item_value(Ov_Value& element)
{
    Ov_Object object = Ov_Object_In(element);
    if (!object.Is_Valid() || !object.Is_Instance_Of(Ov_Command))
        return true;
    // A separator is itself a command, so it must be caught before the ID and label are read.
    if (object.Is_Instance_Of(Menu_Line_Command)) {
        element = Ov_Value(true);
        return false;
    }
    const Ov_Value& id = object.Get(Ov_ID, Ov_GET_ERROR_VALUE);
    // An ID wins over the label: a command labelled "Copy" with the ID 7 becomes 7. The element is
    // converted even if the command turns out inactive, which Option_Button_Value relies on for
    // its fallback.
    element = id.Is_Valid() ? id : object.Get(Ov_LABEL, Ov_GET_ERROR_VALUE);
    return object.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid();
}

namespace {
// The destroy demons the prototypes had before theirs replaced them; set when the module
// makes the prototypes.
Ov_Object_Demon button_prototype_destroy_demon = nullptr;
Ov_Object_Demon one_shot_destroy_demon = nullptr;
}  // namespace

// A demon receives just the object, so the prototype's earlier demon has to come from the variable
// above.
void option_button_destroy_demon(const Ov_Object& button)
{
    Destroy_With_Pop_Up(button, button_prototype_destroy_demon);
}

void pop_up_menu_interactor_destroy_demon(const Ov_Object& interactor)
{
    Destroy_With_Pop_Up(interactor, one_shot_destroy_demon);
}

// Has to run before an option button or pop-up interactor is destroyed; until then both demons are
// null and the prototypes' own clean-up would be skipped.
void Ov_Remember_Option_Prototype_Demons(Ov_Object_Demon button_demon, Ov_Object_Demon one_shot_demon)
{
    button_prototype_destroy_demon = button_demon;
    one_shot_destroy_demon = one_shot_demon;
}
