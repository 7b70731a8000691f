/*
 * Gives the items of a panel or menu their look, activity and size, and carries a choice between
 * the panel and its interactor. Formulas pull values through slots: an item reads its owner, and
 * the owner measures its visible parts. Going down, panel_items_from_value turns the panel's VALUE
 * into item objects and marks SELECTED; going up, Inter_For_Panel_Do turns the chosen items back
 * into labels and passes the outcome to a command. The shared state lives in the slots of panel,
 * items, interactor and commands, so the order in which VALUE and OLD_VALUE are written matters.
 */
#include "widgets/Ov_Button_Panels.h"

#include <algorithm>
#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Tracing_Slot_Settings()
{
    return Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS);
}

bool Is_Command(const Ov_Object& object)
{
    // Validity is tested first, so the prototype test is not reached for a null object.
    return object.Is_Valid() && object.Is_Instance_Of(Ov_Command);
}

bool Is_Integer(const Ov_Value& value)
{
    // Both integer tags count, as callers then read Payload_Int for either. A bool is not an
    // integer here, which is why Panel_Item_Size tests for it separately.
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG;
}

// The list a slot holds; a list without data for anything else.
Ov_Value_List List_In(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

// The visible objects of the list, in order.
template <typename Visit>
void For_Visible_Parts(const Ov_Value_List& parts, Visit visit)
{
    // Walking moves a position kept in the list object, so a copy is walked and the const
    // parameter stays as it was.
    Ov_Value_List walk = parts;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object part = Ov_Object_In(walk.Get());
        // A part whose VISIBLE holds no value is skipped just like one whose VISIBLE is false.
        if (part.Is_Valid() && part.Get(Ov_VISIBLE, Ov_GET_ERROR_VALUE).Is_Valid())
            visit(part);
    }
}

// [SECTION] What items take from their panel

// The owner's slot, read with errors reported: an item outside a panel has nothing to take.
const Ov_Value& Owners(Ov_Object& item, Ov_Slot_Key key)
{
    return item.Get_Owner().Get(key);
}

// Passes the panel's value on with its type unchanged, unlike the bool and int functions below,
// which convert what they read.
const Ov_Value& Look_From_Owner(Ov_Object& item)
{
    return Owners(item, Ov_WIDGET_LOOK);
}
const Ov_Value& Font_From_Owner(Ov_Object& item)
{
    return Owners(item, Ov_FONT);
}
bool Final_Feedback_From_Owner(Ov_Object& item)
{
    return Owners(item, Ov_FINAL_FEEDBACK_WANTED).Is_Valid();
}
const Ov_Value& How_Set_From_Owner(Ov_Object& interactor)
{
    return Owners(interactor, Ov_HOW_SET);
}
bool Box_On_Left_From_Owner(Ov_Object& item)
{
    return Owners(item, Ov_BOX_ON_LEFT).Is_Valid();
}
int Box_Width_From_Owner(Ov_Object& item)
{
    return Owners(item, Ov_BOX_WIDTH);
}
int Box_Height_From_Owner(Ov_Object& item)
{
    return Owners(item, Ov_BOX_HEIGHT);
}
int Left_From_Owner(Ov_Object& object)
{
    return Owners(object, Ov_LEFT);
}
int Top_From_Owner(Ov_Object& object)
{
    return Owners(object, Ov_TOP);
}
int Width_From_Owner(Ov_Object& object)
{
    return Owners(object, Ov_WIDTH);
}
int Height_From_Owner(Ov_Object& object)
{
    return Owners(object, Ov_HEIGHT);
}

// The panel is asked first and can only switch the item off; when it does not, the item's command
// decides. With the panel's ACTIVE true and the command's false, the item is inactive.
bool Active_From_Command_Panel(Ov_Object& item)
{
    Ov_Object panel = item.Get_Owner(Ov_GET_ERROR_VALUE);
    if (panel.Is_Valid()) {
        // Has_Value separates a false ACTIVE from a missing one: a panel that holds no ACTIVE
        // value does not disable its items.
        const Ov_Value& panel_active = panel.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE);
        if (panel_active.Has_Value() && !panel_active.Is_Valid())
            return false;
    }
    Ov_Object command = Ov_Object_In(item.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    // The test is stricter for a command than for the panel: a command without a valid ACTIVE
    // makes the item inactive.
    if (Is_Command(command))
        return command.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid();
    return true;
}

// [SECTION] Sizes

// How an item's size follows its panel along one axis.
struct Item_Axis {
    // The panel's FIXED_ and MAX_ slots for the axis, then the item's slot for its own size.
    Ov_Slot_Key fixed, max, real;
    bool no_value_is_own;  // a FIXED_ slot holding no value leaves the item its own size
    const char* wrong_type;
    bool blame_panel;  // the wrong type is reported on the panel, else on the item
};

constexpr Item_Axis Width_Axis{Ov_FIXED_WIDTH, Ov_MAX_WIDTH, Ov_REAL_WIDTH, false,
                               "Ov_Panel_Item_Width: wrong type for Ov_FIXED_WIDTH slot.", false};
// Height departs from width in two ways: a missing FIXED_HEIGHT is accepted, where a missing
// FIXED_WIDTH is a type error, and a wrong type is reported on the panel, which holds the slot.
constexpr Item_Axis Height_Axis{Ov_FIXED_HEIGHT, Ov_MAX_HEIGHT, Ov_REAL_HEIGHT, true,
                                "Ov_Panel_Item_Height: wrong type for owner's Ov_FIXED_HEIGHT slot", true};

// Reduces the panel's FIXED_ slot to one number, in which 0 and 1 are codes and the rest are
// pixels. With an own size of 40 and a panel maximum of 65, false or 0 gives 40, true or 1 gives
// 65, and 120 gives 120. A fixed size of one pixel therefore cannot be asked for.
int Panel_Item_Size(Ov_Object& item, const Item_Axis& axis)
{
    Ov_Object panel = item.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!panel.Is_Valid())
        return item.Get(axis.real);
    const Ov_Value& fixed = panel.Get(axis.fixed, Ov_GET_ERROR_VALUE);
    // This must come before the type test below, which would report a slot without a value as a
    // wrong type.
    if (axis.no_value_is_own && !fixed.Has_Value())
        return item.Get(axis.real);
    int pixels = -1;
    if (fixed.Get_Tag() == Ov_BOOL_TAG)
        pixels = fixed.Is_Valid() ? 1 : 0;
    else if (Is_Integer(fixed))
        pixels = fixed.Payload_Int();
    else
        Ov_Object_Error(axis.wrong_type, axis.blame_panel ? panel : item, axis.fixed);
    if (pixels == 0)
        return item.Get(axis.real);
    return pixels == 1 ? int(panel.Get(axis.max)) : pixels;
}

int Panel_Item_Width(Ov_Object& item)
{
    return Panel_Item_Size(item, Width_Axis);
}

int Panel_Item_Height(Ov_Object& item)
{
    return Panel_Item_Size(item, Height_Axis);
}

// The largest natural size of the visible parts: the real size when the part has an
// integer one, else the size it has.
int Max_Item_Size(Ov_Object& panel, Ov_Slot_Key real_key, Ov_Slot_Key key)
{
    // Starting from 0 makes 0 the result for an empty panel and for one whose parts are all
    // hidden. Own sizes of 40, 65 and 52 give 65, or 52 once the part of 65 is hidden.
    int largest = 0;
    For_Visible_Parts(List_In(panel.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE)), [&](const Ov_Object& part) {
        // An item's WIDTH may come from Panel_Item_Size, which can read the very maximum computed
        // here; preferring the real size avoids that circle.
        const Ov_Value& real = part.Get(real_key, Ov_GET_ERROR_VALUE);
        largest = std::max(largest, Is_Integer(real) ? real.Payload_Int() : int(part.Get(key)));
    });
    return largest;
}

int Max_Item_Width(Ov_Object& panel)
{
    return Max_Item_Size(panel, Ov_REAL_WIDTH, Ov_WIDTH);
}
int Max_Item_Height(Ov_Object& panel)
{
    return Max_Item_Size(panel, Ov_REAL_HEIGHT, Ov_HEIGHT);
}

// The furthest far edge (start + size) of the menu's visible parts, its border and, in the
// Macintosh look, one more pixel.
int Menu_Extent(Ov_Object& menu, Ov_Slot_Key start, Ov_Slot_Key size)
{
    // With parts reaching from 2 to 82 and from 2 to 97 and a border of 2, the result is 97 + 2 =
    // 99, or 100 in the Macintosh look. The border is added once, for the far side; space on the
    // near side counts through the parts' own start.
    int furthest = 0;
    For_Visible_Parts(List_In(menu.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE)), [&](const Ov_Object& part) {
        furthest = std::max(furthest, int(part.Get(start)) + int(part.Get(size)));
    });
    furthest += int(menu.Get(Ov_MENU_BORDER));
    if (Ov_Widget_Look(menu.Get(Ov_WIDGET_LOOK)) == Ov_MACINTOSH_LOOK)
        ++furthest;
    return furthest;
}

int Menu_Width(Ov_Object& menu)
{
    return Menu_Extent(menu, Ov_LEFT, Ov_WIDTH);
}
int Menu_Height(Ov_Object& menu)
{
    return Menu_Extent(menu, Ov_TOP, Ov_HEIGHT);
}
int Menu_Line_Height(Ov_Object& menu)
{
    return Ov_By_Look(menu.Get(Ov_WIDGET_LOOK), 2, 9, 16);
}

// [SECTION] Choosing

Ov_Object In_Active_Widget_Part(Ov_Object, Ov_Object panel, Ov_Object window, int x, int y)
{
    if (!Ov_Point_In_All_Owners(panel, x, y, window))
        return Ov_Object();
    Ov_Object part = Ov_Point_In_Part(panel, x, y, window, false, true);
    if (!part.Is_Valid())
        return part;
    // An item without an ACTIVE value can still be chosen; a value that is false or 0 refuses it.
    const Ov_Value& active = part.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE);
    return active.Has_Value() && !active.Is_Valid() ? Ov_Object() : part;
}

// Computing this value has a side effect: panel_items_from_value also sets SELECTED on the panel's
// parts, so a new panel VALUE changes which items show as chosen.
Ov_Value Inter_Value_From_Panel_Value(Ov_Object& interactor)
{
    Ov_Object panel = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!panel.Is_Valid())
        return Ov_No_Value;
    // Stays without a value when the panel has no valid GRAPHICAL_PARTS, since the call below then
    // leaves it alone.
    Ov_Value result;
    panel_items_from_value(panel.Get(Ov_VALUE, Ov_GET_ERROR_VALUE), panel, result);
    return result;
}

// Works in three steps: move the panel to its new value while keeping the old one, copy both into
// the interactor's command, then pick the command to run and link it as parent. The item's command
// takes precedence over the panel's.
void Inter_For_Panel_Do(Ov_Object command)
{
    Ov_Object interactor = command.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!interactor.Is_Valid())
        return;
    Ov_Object panel = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    // Has to be taken before set_panel_value_from_inter overwrites VALUE; read afterwards, the old
    // and new values would be the same and undo would have nothing to go back to.
    Ov_Value old_value = panel.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    panel.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
    set_panel_value_from_inter(interactor);
    Ov_Value new_value = panel.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    command.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
    if (Tracing_Slot_Settings())
        std::cout << "++ DO method setting the Ov_VALUE of " << command << " to " << new_value << std::endl;
    command.Set(Ov_VALUE, new_value, Ov_SET_MAY_CREATE);

    // The item comes from INTERIM_VALUE and not from VALUE, because an item just switched off is
    // no longer in VALUE although its command still has to run.
    Ov_Object item = Ov_Object_In(interactor.Get(Ov_INTERIM_VALUE, Ov_GET_ERROR_VALUE));
    Ov_Object panel_command = Ov_Object_In(panel.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    if (!Is_Command(panel_command))
        panel_command = Ov_Object();
    Ov_Object parent;
    Ov_Value parent_value;
    if (item.Is_Valid() && !panel.Is_Instance_Of(Ov_Menu_In_Scrolling_Menu)) {
        Ov_Object item_command = Ov_Object_In(item.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
        if (Is_Command(item_command)) {
            parent = item_command;
            // If a toggle list goes from A and B to A alone because B was operated, B's command
            // gets 0, while the panel's VALUE becomes the list holding A's label.
            parent_value = panel_value_has_item(interactor, item) ? item.Get(Ov_LABEL_OR_ID, Ov_GET_ERROR_VALUE)
                                                                    : Ov_Value(0);
        }
    }
    if (!parent.Is_Valid()) {
        parent = panel_command;
        parent_value = new_value;
    }
    // Without any command to run, the interactor's command is the top of the chain and is
    // recorded itself: its undo still puts the panel's value back.
    if (parent.Is_Valid()) {
        // The parent's OLD_VALUE is its own previous VALUE, not the panel's, and must be saved
        // before VALUE is replaced below.
        parent.Set(Ov_OLD_VALUE, parent.Get(Ov_VALUE, Ov_GET_ERROR_VALUE), Ov_SET_MAY_CREATE);
        if (Tracing_Slot_Settings())
            std::cout << "++ DO method setting the Ov_VALUE of parent " << parent << " to " << parent_value
                      << std::endl;
        parent.Set(Ov_VALUE, parent_value, Ov_SET_MAY_CREATE);
    }
    // Written even when the parent is null, so that a parent linked by an earlier choice does not
    // remain.
    command.Set(Ov_IMPLEMENTATION_PARENT, parent, Ov_SET_MAY_CREATE);
}

// [SECTION] Run methods

void Button_Panel_Abort_Method(Ov_Object panel)
{
    // The interactor is aborted before the value is put back, so the restored VALUE is what stands
    // at the end. OLD_VALUE is the one Inter_For_Panel_Do saved at the last choice, so this goes
    // back a single step.
    Ov_Inter_Explicit_Abort(panel.Get_Object(Ov_INTERACTOR, Ov_GET_ERROR_VALUE), true);
    panel.Set(Ov_VALUE, panel.Get(Ov_OLD_VALUE, Ov_GET_ERROR_VALUE));
}

void Widget_First_Member_Start_Method(Ov_Object panel, Ov_Value value)
{
    // A value that is not valid, such as 0, leaves the current choice in place; it does not clear
    // it. Setting comes before the start, so the interactor starts on a panel that already holds
    // the new value.
    if (value.Is_Valid())
        panel.Set(Ov_VALUE, value);
    Ov_Value_List parts = List_In(panel.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE));
    // The first element is taken as it stands, without regard to VISIBLE or ACTIVE. If the slot
    // holds no list, the start receives the null object.
    Ov_Object first = parts.Is_Valid() ? Ov_Object_In(parts.Get_First()) : Ov_Object();
    Ov_Inter_Explicit_Start(panel.Get_Object(Ov_INTERACTOR, Ov_GET_ERROR_VALUE), first, Ov_Input_Char(), Ov_Object(),
                            0, 0, true);
}

// Defined ahead of the method constants that take their addresses; globals in one source file are
// constructed in the order they are written.
Ov_Where_Method::Wrapper in_active_widget_part_wrapper(In_Active_Widget_Part, "Ov_In_Active_Widget_Part");
Ov_Object_Method::Wrapper inter_for_panel_do_wrapper(Inter_For_Panel_Do, "Ov_Inter_For_Panel_Do");
Ov_Object_Method::Wrapper button_panel_abort_wrapper(Button_Panel_Abort_Method, "button_panel_abort_method");
Ov_Explicit_Widget_Run_Method::Wrapper first_member_start_wrapper(Widget_First_Member_Start_Method,
                                                                  "widget_first_member_start_method");

}  // namespace

// The functions behind these formulas are local to this source file, so other code reaches them
// through the formula objects, each built from a function and its name.
Ov_Formula look_from_owner(Look_From_Owner, "look_from_owner");
Ov_Formula Ov_Font_From_Owner(Font_From_Owner, "Ov_Font_From_Owner");
Ov_Formula final_feedback_from_owner(Final_Feedback_From_Owner, "final_feedback_from_owner");
Ov_Formula Ov_How_Set_From_Owner(How_Set_From_Owner, "Ov_How_Set_From_Owner");
Ov_Formula box_on_left_from_owner(Box_On_Left_From_Owner, "box_on_left_from_owner");
Ov_Formula box_width_from_owner(Box_Width_From_Owner, "box_width_from_owner");
Ov_Formula box_height_from_owner(Box_Height_From_Owner, "box_height_from_owner");
Ov_Formula Ov_Left_From_Owner(Left_From_Owner, "Ov_Left_From_Owner");
Ov_Formula Ov_Top_From_Owner(Top_From_Owner, "Ov_Top_From_Owner");
Ov_Formula Ov_Width_From_Owner(Width_From_Owner, "Ov_Width_From_Owner");
Ov_Formula Ov_Height_From_Owner(Height_From_Owner, "Ov_Height_From_Owner");
Ov_Formula active_from_command_panel(Active_From_Command_Panel, "active_from_command_panel");
Ov_Formula panel_item_width(Panel_Item_Width, "panel_item_width");
Ov_Formula panel_item_height(Panel_Item_Height, "panel_item_height");
Ov_Formula max_item_width(Max_Item_Width, "max_item_width");
Ov_Formula max_item_height(Max_Item_Height, "max_item_height");
Ov_Formula menu_width(Menu_Width, "menu_width");
Ov_Formula menu_height(Menu_Height, "menu_height");
Ov_Formula menu_line_height(Menu_Line_Height, "menu_line_height");
Ov_Formula inter_value_from_panel_value(Inter_Value_From_Panel_Value, "inter_value_from_panel_value");

const Ov_Where_Method Ov_In_Active_Widget_Part(&in_active_widget_part_wrapper, In_Active_Widget_Part);
const Ov_Object_Method Ov_Inter_For_Panel_Do(&inter_for_panel_do_wrapper, Inter_For_Panel_Do);
const Ov_Object_Method button_panel_abort_method(&button_panel_abort_wrapper, Button_Panel_Abort_Method);
const Ov_Explicit_Widget_Run_Method widget_first_member_start_method(&first_member_start_wrapper,
                                                                     Widget_First_Member_Start_Method);

// With items labelled Cut, Copy and Paste, the value Copy gives the Copy item, and a list of Paste
// and Cut gives a list of the Cut and Paste items: the result follows the order of the parts, not
// that of the value.
void panel_items_from_value(const Ov_Value& value, const Ov_Object& panel, Ov_Value& result)
{
    const Ov_Value& parts_value = panel.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE);
    if (!parts_value.Is_Valid())
        return;
    Ov_Value_List parts = List_In(parts_value);
    result = Ov_Value(0);
    bool is_list = value.Is_Valid() && Ov_Value_List::Holds_Type(value);
    Ov_Value_List wanted = is_list ? Ov_Value_List(value) : Ov_Value_List();
    Ov_Value_List chosen = is_list ? Ov_Value_List::New_Empty_List() : Ov_Value_List();
    // Setting SELECTED runs no code that changes the panel's parts.
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (!part.Is_Valid())
            continue;
        Ov_Value label = part.Get(Ov_LABEL_OR_ID, Ov_GET_ERROR_VALUE);
        bool matches = is_list ? wanted.Find(label) : value == label;
        // Set on a mismatch too, which clears earlier selections; for the same reason the loop
        // does not stop at the first match.
        part.Set(Ov_SELECTED, matches, Ov_SET_MAY_CREATE);
        if (matches && is_list)
            chosen.Add(Ov_Value_Of(part));
        else if (matches)
            result = Ov_Value_Of(part);
    }
    // A list value gives a list even when nothing matched, so the result is then an empty list and
    // not 0.
    if (is_list)
        result = Ov_Value(chosen.To_Wrapper());
}

// The reverse of panel_items_from_value: item objects become labels, in the order in which the
// interactor lists them.
void set_panel_value_from_inter(const Ov_Object& interactor)
{
    if (!interactor.Is_Valid())
        return;
    Ov_Object panel = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    const Ov_Value& chosen = interactor.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    // Stays 0 when the interactor has nothing chosen, which is the panel's value for no choice.
    Ov_Value new_value(0);
    if (Ov_Value_List::Holds_Type(chosen)) {
        Ov_Value_List items(chosen);
        Ov_Value_List labels = Ov_Value_List::New_Empty_List();
        for (items.Start(); !items.Past_Last(); items.Next())
            labels.Add(Ov_Object_In(items.Get()).Get(Ov_LABEL_OR_ID, Ov_GET_ERROR_VALUE));
        new_value = Ov_Value(labels.To_Wrapper());
    } else if (chosen.Is_Valid()) {
        new_value = Ov_Object_In(chosen).Get(Ov_LABEL_OR_ID, Ov_GET_ERROR_VALUE);
    }
    if (Tracing_Slot_Settings())
        std::cout << "++ Panel DO method setting the Ov_VALUE of " << panel << " to " << new_value << std::endl;
    // The interactor's VALUE formula reads this slot, so the set also leads to SELECTED being
    // brought up to date.
    panel.Set(Ov_VALUE, new_value);
}

bool panel_value_has_item(const Ov_Object& interactor, const Ov_Object& item)
{
    const Ov_Value& chosen = interactor.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    if (Ov_Value_List::Holds_Type(chosen)) {
        Ov_Value_List items(chosen);
        // The search is for the item object itself, not its label, so two items with equal labels
        // stay distinct.
        return items.Find(Ov_Value_Of(item));
    }
    // With nothing chosen the left side is the null object, which a null item would equal; the
    // validity test keeps that from counting as a match.
    return Ov_Object_In(chosen) == item && item.Is_Valid();
}
