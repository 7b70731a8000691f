/*
 * Turns presses and rubber-band drags over a selection-handles widget into a new list in the
 * widget's VALUE, and replays such a selection from a command. The press, the drag and the repeat
 * end alike: they work out the list, read the old VALUE, set the new one, and hand both to
 * Ov_Set_Selection_Command_Values. The old VALUE has to be read before the set, or the commands
 * would record the new selection as the one to return to. The widget is found as the owner of the
 * interactor that ran, or, for a repeat, of the one in the command's SAVED_OLD_OWNER. A repeated
 * keyboard step branches off to Ov_Select_Forward_Backward instead.
 */
#include "commands/editing/Ov_Pointer_Selection.h"

#include <cstdint>
#include <iostream>

#include "animation/Ov_Animation_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Keyboard_Selection.h"
#include "commands/editing/Ov_Selection_Helpers.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"
#include "interactors/Ov_New_Points_Interactor.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Traced(const Ov_Object& widget)
{
    return Ov_Inter_Trace_Object_On(widget);
}

// The widget's VALUE as it is, for the commands' OLD_VALUE: no value when it cannot be read.
Ov_Value Old_Selection(const Ov_Object& widget)
{
    const Ov_Value& value = widget.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    return value.Has_Value() ? value : Ov_No_Value;
}

// Wraps one object in a list, since VALUE is read back as a list by the press, the band and the
// repeat even when a single object is selected.
Ov_Value_List One_Item_List(const Ov_Object& object)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    list.Add(Ov_Value_Of(object));
    return list;
}

// [SECTION] Pressing

void Sel_Object(Ov_Object interactor, int x, int y, Ov_Object window, Ov_Input_Char character)
{
    if (!interactor.Is_Valid())
        return;
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    // Comes ahead of both aborts below, so the selections of the other widgets are cleared even
    // when the press then leaves this widget's VALUE as it was.
    Ov_Clear_Other_Selections(widget);
    Ov_Object pressed = Ov_Lenient_Object(interactor, Ov_START_OBJECT);
    if (!pressed.Is_Valid())
        return;
    bool toggle = character.Shift();
    Ov_Value_List selection;
    // Stays the null object for a press on empty space; otherwise it becomes the pressed object,
    // even when shift has just taken that object out of the selection.
    Ov_Object modified;
    if (pressed == widget) {
        if (toggle) {
            // The return after the abort skips the end of the method, so neither VALUE nor the
            // commands' values are written.
            Ov_Inter_Explicit_Abort(interactor, true);
            return;
        }
        if (Traced(widget))
            std::cout << "Selection handle setting empty for " << widget << std::endl;
        selection = Ov_Value_List::New_Empty_List();
    } else {
        // True while a plain press on an already selected object may be given up. It turns false
        // when the closest-point method reports a new choice, and the press then goes through with
        // an unchanged list.
        bool may_drop = true;
        if (Ov_Lenient_Bool(widget, Ov_SELECT_CLOSEST_POINT_STYLE)) {
            Ov_Where_Method closest = widget.Get(Ov_SELECT_CLOSEST_POINT_METHOD, Ov_LENIENT_READ);
            // The default method also records the handle it finds, so it is called for each press
            // on an object in this style, with or without shift, before the selection is looked
            // at. For example, pressing a selected box near SE after NW was recorded gives the
            // object back, and the press counts.
            if (closest(widget, pressed, window, x, y).Is_Valid())
                may_drop = false;
        }
        // A handle of its own on the widget's list: changes copy it first.
        selection = Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ));
        // The search below runs from the list's current position, so the list is first put at its
        // beginning.
        selection.Start();
        // Shift is tested before membership: a shift-press on a selected object has to reach the
        // toggle and not the abort.
        if (toggle) {
            Ov_Toggle_In_Selection(widget, pressed, selection);
        } else if (selection.Find_From_Current(pressed.To_Wrapper())) {
            // Pressing a selected object again leaves the selection for the move interactor to drag.
            if (may_drop) {
                Ov_Inter_Explicit_Abort(interactor, true);
                return;
            }
        } else {
            if (Traced(widget))
                std::cout << "Selection handle setting " << widget << " to contain only " << pressed << std::endl;
            selection = One_Item_List(pressed);
        }
        modified = pressed;
    }
    Ov_Value old_value = Old_Selection(widget);
    widget.Set(Ov_VALUE, Ov_Value_Of(selection));
    // The null first argument says that no earlier command is being repeated;
    // Selection_Handles_Repeat_New passes its command there.
    Ov_Set_Selection_Command_Values(Ov_Object(), interactor, widget, Ov_Value_Of(modified), Ov_Value_Of(selection), old_value,
                                    true, "Select", 0, false);
}

// The handle of the box's third the point falls in; the middle one stands for NW.
Ov_Move_Grow_Where_Attach Box_Handle_Nearest(const Ov_Object& object, int x, int y)
{
    int left = Ov_Int_Or_Zero(object.Get(Ov_LEFT, Ov_LENIENT_READ));
    int top = Ov_Int_Or_Zero(object.Get(Ov_TOP, Ov_LENIENT_READ));
    // Whole-number thirds: a box with left 10 and width 100 has a third of 33, so x below 43 is
    // column 0, x above 76 is column 2, and 43 to 76 is the middle column, which also takes the
    // remainder of the division.
    int third_width = Ov_Int_Or_Zero(object.Get(Ov_WIDTH, Ov_LENIENT_READ)) / 3;
    int third_height = Ov_Int_Or_Zero(object.Get(Ov_HEIGHT, Ov_LENIENT_READ)) / 3;
    int column = x > left + 2 * third_width ? 2 : x < left + third_width ? 0 : 1;
    int row = y > top + 2 * third_height ? 2 : y < top + third_height ? 0 : 1;
    // Indexed by row first, from the top down, then by column from the left.
    static constexpr Ov_Move_Grow_Where_Attach handles[3][3] = {
        {Ov_ATTACH_NW, Ov_ATTACH_N, Ov_ATTACH_NE},
        {Ov_ATTACH_W, Ov_ATTACH_NW, Ov_ATTACH_E},
        {Ov_ATTACH_SW, Ov_ATTACH_S, Ov_ATTACH_SE},
    };
    return handles[row][column];
}

// The end of the line nearer to the point; the second when both are as near.
Ov_Move_Grow_Where_Attach Line_End_Nearest(const Ov_Object& line, int x, int y)
{
    auto squared_distance = [&](Ov_Slot_Key x_key, Ov_Slot_Key y_key) {
        // Widened to 64 bits before subtracting and squaring: a distance of 50000 squares to
        // 2500000000, which no longer fits a 32-bit int.
        std::int64_t dx = std::int64_t(x) - Ov_Int_Or_Zero(line.Get(x_key, Ov_LENIENT_READ));
        std::int64_t dy = std::int64_t(y) - Ov_Int_Or_Zero(line.Get(y_key, Ov_LENIENT_READ));
        return dx * dx + dy * dy;
    };
    // With ends at (0,0) and (100,0), the point (50,0) gives 2500 for both; the strict comparison
    // then chooses the second end.
    return squared_distance(Ov_X1, Ov_Y1) < squared_distance(Ov_X2, Ov_Y2) ? Ov_ATTACH_END_1 : Ov_ATTACH_END_2;
}

Ov_Object Default_Closest_Select_Point(Ov_Object widget, Ov_Object object, Ov_Object window, int x, int y)
{
    // The object's box and line ends are measured in its owner's coordinates, so the point is
    // carried over from the window's first; x and y are overwritten with the result.
    Ov_Translate_Coordinates(window, x, y, object.Get_Owner(Ov_LENIENT_READ), x, y);
    Ov_Move_Grow_Where_Attach where = Ov_Lenient_Bool(object, Ov_AS_LINE) ? Line_End_Nearest(object, x, y)
                                                                       : Box_Handle_Nearest(object, x, y);
    // Both old values are taken before the new ones are stored, because the comparison below needs
    // what the previous press recorded.
    Ov_Value old_object = widget.Get(Ov_SELECT_CLOSEST_POINT_OBJ, Ov_GET_ERROR_VALUE);
    Ov_Value old_where = widget.Get(Ov_SELECT_CLOSEST_POINT_WHERE, Ov_GET_ERROR_VALUE);
    Ov_Set_Creating(widget, Ov_SELECT_CLOSEST_POINT_OBJ, object);
    Ov_Set_Creating(widget, Ov_SELECT_CLOSEST_POINT_WHERE, Ov_Value(where));
    // Either difference is enough: the same handle on another object is a change, and so is
    // another handle on the same object. Sel_Object reads the null object as no change.
    bool changed = !(Ov_Object_In(old_object) == object) || old_where != Ov_Value(where);
    return changed ? object : Ov_Object();
}

// [SECTION] The rubber band

// Calls the method the new-points interactor's prototype keeps in the slot, as its own
// interactions call it at their start: without an object or a place.
void Call_Prototype_Start_Do(const Ov_Object& interactor)
{
    // Read from the prototype and not from the interactor, whose own START_DO_METHOD is
    // new_points_start_do: calling that from here would recurse without end.
    const Ov_Value& method = Ov_New_Points_Interactor.Get(Ov_START_DO_METHOD, Ov_QUIET_READ);
    // The slot may hold a method of one of three signatures, and the stored type has to be tested
    // before the conversion. A value of none of these types is passed over without a call.
    if (Ov_Object_Method::Holds_Type(method)) {
        Ov_Object_Method start = method;
        start(interactor);
    } else if (Ov_Current_Location_Method::Holds_Type(method)) {
        Ov_Current_Location_Method start = method;
        start(interactor, Ov_Object(), Ov_Inter_Location(false, Ov_Object(), 0, 0, 0, 0));
    } else if (Ov_Mouse_Event_Method::Holds_Type(method)) {
        Ov_Mouse_Event_Method start = method;
        start(interactor, 0, 0, Ov_Object(), Ov_Input_Char());
    }
}

void New_Points_Start_Do(Ov_Object interactor)
{
    Ov_Feedback_Into_Widget(interactor);
    Call_Prototype_Start_Do(interactor);
}

void Background_Sel_Do(Ov_Object interactor, Ov_Object, const Ov_Inter_Location& region)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    // Shift is taken from the character that started the drag, so pressing or releasing it while
    // the band is stretched makes no difference.
    bool toggle = Ov_Input_Char(interactor.Get(Ov_START_CHAR, Ov_LENIENT_READ)).Shift();
    Ov_Object feedback = Ov_Lenient_Object(interactor, Ov_FEEDBACK_OBJECT);
    if (feedback.Is_Valid())
        feedback.Set(Ov_VISIBLE, false);
    Ov_Clear_Other_Selections(widget);
    // A plain drag starts from an empty list, so a band that encloses nothing clears the
    // selection; a shift drag starts from the present one and then leaves it as it was.
    Ov_Value_List selection = toggle ? Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ))
                                     : Ov_Value_List::New_Empty_List();
    Ov_In_Region_Method region_test = widget.Get(Ov_REGION_WHERE_TEST, Ov_LENIENT_READ);
    Ov_Value_List inside = region_test(widget, Ov_Lenient_Object(widget, Ov_OPERATES_ON), region);
    // With A and B selected and B and C inside the band, a shift drag leaves A and C selected, a
    // plain drag B and C.
    if (toggle)
        Ov_Toggle_All_In_Selection(widget, inside, selection);
    else
        selection.Append(inside);
    Ov_Value old_value = Old_Selection(widget);
    widget.Set(Ov_VALUE, Ov_Value_Of(selection));
    Ov_Set_Selection_Command_Values(Ov_Object(), interactor, widget, Ov_Value_Of(selection), Ov_Value_Of(selection), old_value,
                                    false);
}

Ov_Value_List Group_Parts_Inside(Ov_Object, Ov_Object group, const Ov_Inter_Location& region)
{
    Ov_Value_List inside = Ov_Value_List::New_Empty_List();
    // Without a group the list is empty, not missing, so Background_Sel_Do can append it or toggle
    // through it as usual.
    if (!group.Is_Valid())
        return inside;
    Ov_Value_List parts = Ov_List_In(group.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ));
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        // The validity test comes first so that no location is built from an item that holds no
        // object. A part that crosses the band's edge is left out.
        if (part.Is_Valid() && region.Contains(Ov_Inter_Location(part)))
            inside.Add(parts.Get());
    }
    return inside;
}

// [SECTION] Repeating on new objects

void Selection_Handles_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    int direction = Ov_Int_Or_Zero(command.Get(Ov_CURRENT_DIRECTION, Ov_LENIENT_READ));
    Ov_Object interactor = Ov_Lenient_Object(command, Ov_SAVED_OLD_OWNER);
    Ov_Object widget = interactor.Is_Valid() ? interactor.Get_Owner(Ov_LENIENT_READ) : Ov_Object();
    if (!widget.Is_Valid())
        return;
    Ov_Value old_value = Old_Selection(widget);
    // A direction other than 0 marks a keyboard step. The step is taken afresh from the present
    // selection, and any new selection passed in is ignored.
    if (direction != 0) {
        bool extend = Ov_Lenient_Bool(command, Ov_MULTI_SELECTIONS);
        Ov_Select_Forward_Backward(interactor, widget, direction, extend, command);
        return;
    }
    Ov_Value selection;
    if (new_selection.Is_Valid()) {
        if (Traced(widget))
            std::cout << "Selection handle " << widget << " selective repeat; new value = " << new_selection
                      << std::endl;
        // A list is stored as it is, while a single object is first wrapped in one, so VALUE keeps
        // the form the other methods read.
        if (new_selection.Get_Tag() == Ov_VALUE_LIST_TAG) {
            selection = new_selection;
        } else if (new_selection.Get_Tag() == Ov_OBJECT_TAG) {
            selection = Ov_Value_Of(One_Item_List(Ov_Object(new_selection)));
        } else {
            std::cerr << "** Orvane_Error: " << "New value for selection_handles_repeat_new not list " << new_selection
                      << std::endl;
            Ov_Fatal_Error();
        }
    } else {
        selection = command.Get(Ov_VALUE, Ov_LENIENT_READ);
        if (Traced(widget))
            std::cout << "Selection handle " << widget << " selective repeat; using old value = " << selection
                      << std::endl;
    }
    widget.Set(Ov_VALUE, selection);
    // Passing the command makes the repeat's values go into it as well. The selection serves as
    // both the modified objects and the new value, as it does after a rubber-band drag.
    Ov_Set_Selection_Command_Values(command, interactor, widget, selection, selection, old_value, false);
}

Ov_Mouse_Event_Method::Wrapper sel_object_wrapper(Sel_Object, "sel_object");
Ov_Where_Method::Wrapper closest_wrapper(Default_Closest_Select_Point, "Ov_Default_Closest_Select_Point");
Ov_Object_Method::Wrapper new_points_start_do_wrapper(New_Points_Start_Do, "new_points_start_do");
Ov_Current_Location_Method::Wrapper background_sel_do_wrapper(Background_Sel_Do, "background_sel_do");
Ov_In_Region_Method::Wrapper group_parts_inside_wrapper(Group_Parts_Inside, "Ov_Group_Parts_Inside");
Ov_Selective_Repeat_New_Method::Wrapper repeat_new_wrapper(Selection_Handles_Repeat_New,
                                                           "selection_handles_repeat_new");

}  // namespace

// The header declares these const objects extern, which is what gives them external linkage;
// without that declaration in view they would be local to this source file.
const Ov_Mouse_Event_Method sel_object(&sel_object_wrapper, Sel_Object);
const Ov_Where_Method Ov_Default_Closest_Select_Point(&closest_wrapper, Default_Closest_Select_Point);
const Ov_Object_Method new_points_start_do(&new_points_start_do_wrapper, New_Points_Start_Do);
const Ov_Current_Location_Method background_sel_do(&background_sel_do_wrapper, Background_Sel_Do);
const Ov_In_Region_Method Ov_Group_Parts_Inside(&group_parts_inside_wrapper, Group_Parts_Inside);
const Ov_Selective_Repeat_New_Method selection_handles_repeat_new(&repeat_new_wrapper, Selection_Handles_Repeat_New);
