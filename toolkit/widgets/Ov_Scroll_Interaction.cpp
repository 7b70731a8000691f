/*
 * Turns presses and drags on a scroll bar into values of the bar, of the bar's command and of the
 * interactor's command. A press begins by saving the old value and marking the top of the command
 * chain as in progress. Dragging then maps each indicator position onto the range, while an arrow
 * or trough press starts the bar's animator toward one end. The finishing method fixes the value
 * reached and removes the mark; the abort method removes the mark and puts the old value back.
 * Between these calls the state lives in the commands' OLD_VALUE and VALUE and in the mark.
 */
#include "widgets/Ov_Scroll_Interaction.h"

#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animator_Control.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Map_Int_Range.h"
#include "interactors/Ov_Move_Grow_Feedback.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Scroll_Reads_internal.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// [SECTION] Values and the undo bracket

void Ov_Scroll_Set_Value(const Ov_Value& value, const Ov_Object& bar, const Ov_Object& bar_command,
                         const Ov_Object& inter_command, bool set_bar)
{
    // Callers pass false while the animator is moving the bar, because an ordinary set of VALUE
    // ends the stepping.
    if (set_bar)
        Ov_Object(bar).Set(Ov_VALUE, value);
    // The bar's command may be missing, but the interactor's command is used without a test and
    // must be valid.
    if (bar_command.Is_Valid())
        Ov_Object(bar_command).Set(Ov_VALUE, value, Ov_SET_MAY_CREATE);
    Ov_Object(inter_command).Set(Ov_VALUE, value, Ov_SET_MAY_CREATE);
}

namespace {

// The command at the top of the chain that starts at `command`: IMPLEMENTATION_PARENT is
// followed while it holds an object.
Ov_Object Top_Of_Chain(const Ov_Object& command)
{
    Ov_Object top = command;
    for (;;) {
        // Integers such as 0, -1 or the mark are not objects, so the walk ends at the command that
        // holds one. The chain must not loop back on itself.
        Ov_Object parent = Ov_Object_In(top.Get(Ov_IMPLEMENTATION_PARENT, Ov_GET_ERROR_VALUE));
        if (!parent.Is_Valid())
            return top;
        top = parent;
    }
}

// Differs from both the 0 that clearing leaves and the -1 that stands for no command, so clearing
// can recognise its own mark.
constexpr int In_Progress_Mark = -2;

// Must run before anything changes the bar's VALUE, since the value read here is the one undo and
// abort go back to.
void Save_Pos_For_Undo(Ov_Object command)
{
    const Ov_Scroll_Parties parties(command);
    if (!parties.bar.Is_Valid())
        return;
    const Ov_Value old_value = parties.bar.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    if (parties.bar_command.Is_Valid())
        Ov_Object(parties.bar_command).Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
    // The interactor's command gets the old value even when the bar has no command; only the mark
    // needs the bar's command.
    command.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
    if (!parties.bar_command.Is_Valid())
        return;
    Ov_Object top = Top_Of_Chain(parties.bar_command);
    // The mark is written only where the slot holds nothing valid, so a valid value already there
    // is kept.
    if (!top.Get(Ov_IMPLEMENTATION_PARENT, Ov_GET_ERROR_VALUE).Is_Valid())
        top.Set(Ov_IMPLEMENTATION_PARENT, In_Progress_Mark, Ov_SET_MAY_CREATE);
}

void Clear_Save_Pos_For_Undo(Ov_Object command)
{
    // Climbs from the interactor's command, while Save_Pos_For_Undo climbs from the bar's command.
    // Both reach the marked command as long as the chain of the first leads through the second.
    Ov_Object top = Top_Of_Chain(command);
    const Ov_Value& mark = top.Get(Ov_IMPLEMENTATION_PARENT, Ov_GET_ERROR_VALUE);
    // Anything other than the mark is left alone, so a second call after the mark has become 0
    // changes nothing.
    if (mark.Get_Tag() == Ov_INT_TAG && mark.Payload_Int() == In_Progress_Mark)
        top.Set(Ov_IMPLEMENTATION_PARENT, 0);
}

void Abort_Save_Pos_For_Undo(Ov_Object command)
{
    Clear_Save_Pos_For_Undo(command);
    const Ov_Scroll_Parties parties(command);
    // OLD_VALUE comes from the bar's command, so a bar without one keeps the value it has. Unlike
    // the abort methods of the scrolling group, this sets only the bar.
    if (parties.bar.Is_Valid() && parties.bar_command.Is_Valid())
        Ov_Object(parties.bar).Set(Ov_VALUE, parties.bar_command.Get(Ov_OLD_VALUE, Ov_GET_ERROR_VALUE));
}

// [SECTION] Where the interactors start and run

Ov_Object In_Scroll_Indicator(Ov_Object, Ov_Object bar, Ov_Object window, int x, int y)
{
    Ov_Object indicator = Ov_Object_In(bar.Get(Ov_SCROLL_INDICATOR, Ov_GET_ERROR_VALUE));
    // The point must pass the test on all owners before the indicator itself is tried. A null
    // result means the press is not on the indicator.
    if (!indicator.Is_Valid() || !Ov_Point_In_All_Owners(indicator, x, y, window))
        return Ov_Object();
    return Ov_Point_In_Obj(indicator, x, y, window);
}

Ov_Object In_Scroll_Arrows(Ov_Object, Ov_Object bar, Ov_Object window, int x, int y)
{
    if (!Ov_Point_In_All_Owners(bar, x, y, window))
        return Ov_Object();
    Ov_Object hit = Ov_Point_In_Part(bar, x, y, window, false, true);
    if (!hit.Is_Valid())
        return Ov_Object();
    // The part that was hit may also be the indicator, so only the two arrows are let through.
    // Scroll_Arrow_Inter_Command_Start ends the program for a START_OBJECT that is neither of
    // them.
    for (Ov_Slot_Key arrow : {Ov_SCROLL_ARROW1, Ov_SCROLL_ARROW2})
        if (hit == Ov_Object_In(bar.Get(arrow, Ov_GET_ERROR_VALUE)))
            return hit;
    return Ov_Object();
}

// Ignores the pointer's position and gives back the object the press started on, so moving off it
// does not count as leaving.
Ov_Object Never_Go_Outside(Ov_Object interactor, Ov_Object, Ov_Object, int, int)
{
    return Ov_Object_In(interactor.Get(Ov_START_OBJECT, Ov_GET_ERROR_VALUE));
}

// [SECTION] Dragging the indicator

bool Is_Integer(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG;
}

// The value at the indicator position: the position mapped from the trough onto the range.
Ov_Value Value_At(const Ov_Object& bar, int position)
{
    const Ov_Value first = bar.Get(Ov_VALUE_1);
    const Ov_Value last = bar.Get(Ov_VALUE_2);
    const int area_min = bar.Get(Ov_SCROLL_AREA_MIN);
    const int area_max = bar.Get(Ov_SCROLL_AREA_MAX);
    // Integer results need both ends to be integers; one float end makes the whole mapping float.
    // With a trough from 16 to 116 and a range of 0 to 300, position 66 lies halfway and gives
    // 150.
    if (Is_Integer(first) && Is_Integer(last))
        return Ov_Value(Ov_Map_Int_Range(position, area_min, area_max, int(first), int(last)));
    return Ov_Value(Ov_Map_Float_Range(float(position), float(area_min), float(area_max), float(first), float(last)));
}

void Drag_Indicator_To(const Ov_Object& interactor, int position)
{
    Ov_Object bar = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!bar.Is_Valid())
        return;
    const Ov_Value value = Value_At(bar, position);
    Ov_Object inter_command = Ov_Object_In(interactor.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    // The values are stored before the next call, so whatever that call runs already finds the new
    // position in the bar and in both commands.
    Ov_Scroll_Set_Value(value, bar, Ov_Scroll_Command_Of(bar), inter_command, true);
    Ov_Move_Grow_Do_And_Register(interactor);
}

void V_Indicator_Interim_Do(Ov_Object interactor, Ov_Object, const Ov_Inter_Location& location)
{
    int left, top, width, height;
    location.Get_Points(left, top, width, height);
    // Only the coordinate along the bar is used; the other three are fetched because Get_Points
    // delivers all four together.
    Drag_Indicator_To(interactor, top);
}

void H_Indicator_Interim_Do(Ov_Object interactor, Ov_Object, const Ov_Inter_Location& location)
{
    int left, top, width, height;
    location.Get_Points(left, top, width, height);
    Drag_Indicator_To(interactor, left);
}

// [SECTION] Pressing an arrow or the trough

// The value clipped to VALUE_1..VALUE_2 (the ends in either order).
Ov_Value Clamped_To_Range(const Ov_Object& bar, const Ov_Value& value)
{
    const Ov_Value first = bar.Get(Ov_VALUE_1);
    const Ov_Value last = bar.Get(Ov_VALUE_2);
    // Mapping the range onto itself leaves values inside it unchanged and cuts off the rest: with
    // 0 to 300, 120 stays 120 and 350 becomes 300.
    if (Is_Integer(value) && Is_Integer(first) && Is_Integer(last))
        return Ov_Value(Ov_Map_Int_Range(int(value), int(first), int(last), int(first), int(last)));
    return Ov_Value(Ov_Map_Float_Range(float(value), float(first), float(last), float(first), float(last)));
}

// What an arrow and a page press share: the undo bracket opens, the value is clamped, and
// the bar's animator steps it by the bar's increment under `step_key` toward the end
// under `end_key` (VALUE_1 or VALUE_2).
void Start_Stepping(const Ov_Object& command, const Ov_Scroll_Parties& parties, Ov_Slot_Key end_key,
                    Ov_Slot_Key step_key)
{
    Ov_Object bar = parties.bar;
    // An ordinary set, so it also ends any stepping still under way before the new one is set up.
    bar.Set(Ov_VALUE, Clamped_To_Range(bar, bar.Get(Ov_VALUE)));
    const Ov_Value end = bar.Get(end_key);
    Ov_Object animator = Ov_Get_Animator_Of_Slot(bar, Ov_VALUE);
    // The increment and the interactor have to be in place before the animated set below, because
    // the first step is made at once. The animator's SMALL_INCREMENT holds the step of the current
    // press, a page step as well as an arrow step, and so is written anew each time.
    if (animator.Is_Valid()) {
        animator.Set(Ov_SMALL_INCREMENT, bar.Get(step_key), Ov_SET_MAY_CREATE);
        animator.Set(Ov_INTERACTOR, parties.interactor, Ov_SET_MAY_CREATE);
    }
    bar.Set(Ov_VALUE, end, Ov_SET_ANIMATE_ALWAYS);
    // Passes false for the bar, since a plain set here would stop the stepping that has just
    // begun.
    Ov_Scroll_Set_Value(end, bar, parties.bar_command, command, false);
}

void Scroll_Arrow_Inter_Command_Start(Ov_Object command)
{
    // Comes before the stepping starts, because that clamps VALUE and the saved value would no
    // longer be the one from before the press.
    Save_Pos_For_Undo(command);
    const Ov_Scroll_Parties parties(command);
    if (!parties.bar.Is_Valid())
        return;
    Ov_Object pressed = Ov_Object_In(parties.interactor.Get(Ov_START_OBJECT, Ov_GET_ERROR_VALUE));
    // Stays unassigned in the last branch below, which relies on Ov_Fatal_Error not returning.
    Ov_Slot_Key end_key;
    // Validity is tested first so that a missing start object is not taken as equal to a missing
    // arrow.
    if (pressed.Is_Valid() && pressed == parties.bar.Get_Object(Ov_SCROLL_ARROW1, Ov_GET_ERROR_VALUE))
        end_key = Ov_VALUE_1;
    else if (pressed.Is_Valid() && pressed == parties.bar.Get_Object(Ov_SCROLL_ARROW2, Ov_GET_ERROR_VALUE))
        end_key = Ov_VALUE_2;
    else
        Ov_Fatal_Error("command value not one of the arrows");
    Start_Stepping(command, parties, end_key, Ov_SMALL_INCREMENT);
}

// A page press toward VALUE_1 when the press lies before the indicator along the bar, else
// (also when the point cannot be taken into the bar) toward VALUE_2.
void Page_Start(const Ov_Object& command, int x, int y, const Ov_Object& window, bool vertical)
{
    Save_Pos_For_Undo(command);
    const Ov_Scroll_Parties parties(command);
    if (!parties.bar.Is_Valid())
        return;
    Ov_Slot_Key end_key = Ov_VALUE_2;
    int bar_x, bar_y;
    Ov_Object indicator = Ov_Object_In(parties.bar.Get(Ov_SCROLL_INDICATOR, Ov_GET_ERROR_VALUE));
    // The press arrives in window coordinates, while the indicator's LEFT and TOP are relative to
    // the bar, so the point is translated before comparing.
    if (indicator.Is_Valid() && Ov_Translate_Coordinates(window, x, y, parties.bar, bar_x, bar_y)) {
        // Only the indicator's near edge is compared. With TOP at 40, a press at 30 steps toward
        // VALUE_1, and one at 40 or beyond toward VALUE_2.
        const bool before = vertical ? bar_y < int(indicator.Get(Ov_TOP)) : bar_x < int(indicator.Get(Ov_LEFT));
        if (before)
            end_key = Ov_VALUE_1;
    }
    Start_Stepping(command, parties, end_key, Ov_LARGE_INCREMENT);
}

void Vertical_Page_Start(Ov_Object command, int x, int y, Ov_Object window, Ov_Input_Char)
{
    Page_Start(command, x, y, window, true);
}

void Horizontal_Page_Start(Ov_Object command, int x, int y, Ov_Object window, Ov_Input_Char)
{
    Page_Start(command, x, y, window, false);
}

void Scroll_Arrow_Inter_Command_Do(Ov_Object command)
{
    const Ov_Scroll_Parties parties(command);
    if (parties.bar.Is_Valid()) {
        // The set ends the stepping at the value it reached.
        const Ov_Value reached = parties.bar.Get(Ov_VALUE);
        // Replaces the end value that Start_Stepping put into the commands with the value actually
        // reached, which is what the group is then scrolled to and undo records.
        Ov_Scroll_Set_Value(reached, parties.bar, parties.bar_command, command, true);
        // Gives the interactor's command the same old value as the bar's command, so the two agree
        // on where the scroll began.
        if (parties.bar_command.Is_Valid())
            command.Set(Ov_OLD_VALUE, parties.bar_command.Get(Ov_OLD_VALUE, Ov_GET_ERROR_VALUE), Ov_SET_MAY_CREATE);
    }
    // Outside the test, so the mark is also looked for when no bar was found, and last, so it
    // stands until the final values are stored.
    Clear_Save_Pos_For_Undo(command);
}

Ov_Object_Method::Wrapper save_pos_wrapper(Save_Pos_For_Undo, "save_pos_for_undo");
Ov_Object_Method::Wrapper clear_save_pos_wrapper(Clear_Save_Pos_For_Undo, "clear_save_pos_for_undo");
Ov_Object_Method::Wrapper abort_save_pos_wrapper(Abort_Save_Pos_For_Undo, "abort_save_pos_for_undo");
// The wrapper type fixes the signature: where methods return the object hit or a null one, while
// the location and mouse event methods return nothing.
Ov_Where_Method::Wrapper in_scroll_indicator_wrapper(In_Scroll_Indicator, "in_scroll_indicator");
Ov_Where_Method::Wrapper in_scroll_arrows_wrapper(In_Scroll_Arrows, "in_scroll_arrows");
Ov_Where_Method::Wrapper never_go_outside_wrapper(Never_Go_Outside, "never_go_outside");
Ov_Current_Location_Method::Wrapper v_interim_wrapper(V_Indicator_Interim_Do, "v_scroll_indicator_inter_interim_do");
Ov_Current_Location_Method::Wrapper h_interim_wrapper(H_Indicator_Interim_Do, "h_scroll_indicator_inter_interim_do");
Ov_Object_Method::Wrapper arrow_start_wrapper(Scroll_Arrow_Inter_Command_Start, "scroll_arrow_inter_command_start");
Ov_Mouse_Event_Method::Wrapper vertical_page_wrapper(Vertical_Page_Start, "vertical_scroll_page_inter_command_start");
Ov_Mouse_Event_Method::Wrapper horizontal_page_wrapper(Horizontal_Page_Start,
                                                       "horizontal_scroll_page_inter_command_start");
Ov_Object_Method::Wrapper arrow_do_wrapper(Scroll_Arrow_Inter_Command_Do, "scroll_arrow_inter_command_do");

}  // namespace

// Constant and wrapper are given the same function twice; both have to change together.
const Ov_Object_Method save_pos_for_undo(&save_pos_wrapper, Save_Pos_For_Undo);
const Ov_Object_Method clear_save_pos_for_undo(&clear_save_pos_wrapper, Clear_Save_Pos_For_Undo);
const Ov_Object_Method abort_save_pos_for_undo(&abort_save_pos_wrapper, Abort_Save_Pos_For_Undo);
const Ov_Where_Method in_scroll_indicator(&in_scroll_indicator_wrapper, In_Scroll_Indicator);
const Ov_Where_Method in_scroll_arrows(&in_scroll_arrows_wrapper, In_Scroll_Arrows);
const Ov_Where_Method never_go_outside(&never_go_outside_wrapper, Never_Go_Outside);
const Ov_Current_Location_Method v_scroll_indicator_inter_interim_do(&v_interim_wrapper, V_Indicator_Interim_Do);
const Ov_Current_Location_Method h_scroll_indicator_inter_interim_do(&h_interim_wrapper, H_Indicator_Interim_Do);
const Ov_Object_Method scroll_arrow_inter_command_start(&arrow_start_wrapper, Scroll_Arrow_Inter_Command_Start);
const Ov_Mouse_Event_Method vertical_scroll_page_inter_command_start(&vertical_page_wrapper, Vertical_Page_Start);
const Ov_Mouse_Event_Method horizontal_scroll_page_inter_command_start(&horizontal_page_wrapper,
                                                                       Horizontal_Page_Start);
const Ov_Object_Method scroll_arrow_inter_command_do(&arrow_do_wrapper, Scroll_Arrow_Inter_Command_Do);
