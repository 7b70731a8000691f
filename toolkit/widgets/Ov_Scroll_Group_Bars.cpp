/*
 * Ties the two scroll bars of a group to the group's offsets. Each function is written once
 * against a Group_Axis, and thin vertical and horizontal versions pass the axis in. Formulas read
 * the group through the bar's owner to place, size and range the bar, and two of them also write:
 * Active resets the scroll position and Value_From_Offset moves the bar. The commands go the other
 * way, from the bar or from saved values into the group's offset, after which the offset formula
 * brings the bar into line. The undo methods rely on OLD_VALUE having been stored when the press
 * began.
 */
#include "widgets/Ov_Scroll_Group_Bars.h"

#include <algorithm>

#include "animation/Ov_Animator_Control.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Scroll_Interaction.h"
#include "widgets/Ov_Scroll_Reads_internal.h"
#include "widgets/Ov_Scrolling_Group.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The group's slots that one bar follows: along the bar and across it.
struct Group_Axis {
    Ov_Slot_Key offset;         // Y_OFFSET for the vertical bar
    Ov_Slot_Key inner_size;     // INNER_HEIGHT
    Ov_Slot_Key clip_position;  // ~CLIP_TOP~
    Ov_Slot_Key clip_size;      // ~CLIP_HEIGHT~
    Ov_Slot_Key shown;          // V_SCROLL_BAR
    Ov_Slot_Key on_near_side;   // V_SCROLL_BAR_ON_LEFT
    Ov_Slot_Key across_size;    // WIDTH (of the group and of the bar)
};

// The entries are matched to the fields by position and all have the same type, so two exchanged
// keys would still compile.
constexpr Group_Axis Vertical{Ov_Y_OFFSET, Ov_INNER_HEIGHT,      Ov_CLIP_TOP, Ov_CLIP_HEIGHT,
                              Ov_V_SCROLL_BAR, Ov_V_SCROLL_BAR_ON_LEFT, Ov_WIDTH};
constexpr Group_Axis Horizontal{Ov_X_OFFSET, Ov_INNER_WIDTH,      Ov_CLIP_LEFT, Ov_CLIP_WIDTH,
                                Ov_H_SCROLL_BAR, Ov_H_SCROLL_BAR_ON_TOP, Ov_HEIGHT};

// May give an invalid object when the bar has no owner. The geometry functions hand it straight to
// the lenient readers, while the functions that write to the group test it first.
Ov_Object Group_Of(const Ov_Object& bar)
{
    return bar.Get_Owner(Ov_LENIENT_READ);
}

int Motif_Margin(const Ov_Object& bar)
{
    return Ov_Widget_Look(bar.Get(Ov_WIDGET_LOOK)) == Ov_MOTIF_LOOK ? 2 : 0;
}

// [SECTION] Geometry, range and activity of a bar

int Along_Position(const Ov_Object& bar, const Group_Axis& axis)
{
    Ov_Object group = Group_Of(bar);
    // Works together with Along_Size, which adds the same margin and border at both ends. With a
    // clip starting at 2 and 100 long, a border of 2 and the Motif margin 2, the bar starts at 2 -
    // 2 - 2 = -2 and is 100 + 4 + 4 = 108 long. It ends at 106, 4 past the clip's end at 102, just
    // as it starts 4 before the clip.
    return Ov_Lenient_Int(group, axis.clip_position) - Motif_Margin(bar) - Ov_Scroll_Group_Border(group);
}

int Across_Position(const Ov_Object& bar, const Group_Axis& axis)
{
    Ov_Object group = Group_Of(bar);
    const int m = Motif_Margin(bar);
    if (Ov_Lenient_Bool(group, axis.on_near_side))
        return -m;
    // The far edge of the bar ends m beyond the group's: a Motif bar 20 wide in a group 200 wide
    // is put at 200 + 2 - 20 = 182 and ends at 202.
    return Ov_Lenient_Int(group, axis.across_size) + m - Ov_Lenient_Int(bar, axis.across_size);
}

int Along_Size(const Ov_Object& bar, const Group_Axis& axis)
{
    Ov_Object group = Group_Of(bar);
    return Ov_Lenient_Int(group, axis.clip_size) + 2 * Motif_Margin(bar) + 2 * Ov_Scroll_Group_Border(group);
}

bool Visible(const Ov_Object& bar, const Group_Axis& axis)
{
    Ov_Object group = Group_Of(bar);
    return Ov_Lenient_Bool(group, Ov_VISIBLE) && Ov_Lenient_Bool(group, axis.shown);
}

// Has side effects although it is read as a value. An inner size equal to the clip's still counts
// as active. The reset below is also reached when the group itself is not ACTIVE, whatever the
// size of its content.
bool Active(const Ov_Object& bar, const Group_Axis& axis)
{
    Ov_Object group = Group_Of(bar);
    // Without a group there is no offset to reset, so the function leaves before any of the
    // writes.
    if (!group.Is_Valid())
        return false;
    if (Ov_Lenient_Bool(group, Ov_ACTIVE) &&
        Ov_Lenient_Int(group, axis.inner_size) >= Ov_Lenient_Int(group, axis.clip_size))
        return true;
    // Content that fits scrolls back to its start.
    group.Set(axis.offset, 0);
    // The command is optional. Its VALUE is brought to 0 along with the offset so that it does not
    // keep a scroll position the group has left; its OLD_VALUE is not touched.
    Ov_Object command = Ov_Object_In(bar.Get(Ov_COMMAND, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    if (command.Is_Valid())
        command.Set(Ov_VALUE, 0, Ov_SET_MAY_CREATE);
    return false;
}

int Value_2(const Ov_Object& bar, const Group_Axis& axis)
{
    Ov_Object group = Group_Of(bar);
    const int largest_offset = Ov_Lenient_Int(group, axis.inner_size) - Ov_Lenient_Int(group, axis.clip_size);
    // The fallback of 1 keeps the bar's range from shrinking to a point, since Value_At maps the
    // trough onto it. An inner size of 500 with a clip of 200 gives 300; an inner size of 150
    // gives 1 instead of -50.
    return largest_offset > 0 ? largest_offset : 1;
}

float Percent_Visible(const Ov_Object& bar, const Group_Axis& axis)
{
    Ov_Object group = Group_Of(bar);
    const int inner = Ov_Lenient_Int(group, axis.inner_size);
    // A clip of 200 over an inner size of 500 gives 0.4, and over 150 it is cut from 1.33 to 1.0.
    // Taking an inner size of 0 as 1 avoids dividing by zero.
    return std::min(float(Ov_Lenient_Int(group, axis.clip_size)) / float(inner == 0 ? 1 : inner), 1.0f);
}

Ov_Value Value_From_Offset(Ov_Object& bar, const Group_Axis& axis)
{
    Ov_Object group = Group_Of(bar);
    // A bar without a group keeps its VALUE; only the result is 0.
    if (!group.Is_Valid())
        return Ov_Value(0);
    // Handed on with whatever type the slot holds, which is why the function returns an Ov_Value
    // and not an int.
    const Ov_Value offset = group.Get(axis.offset, Ov_GET_ERROR_VALUE);
    // Not an animation: the indicator goes to the offset at once.
    bar.Set(Ov_VALUE, offset, Ov_SET_ANIMATOR_WRITE | Ov_SET_KEEP_CONSTRAINTS);
    return offset;
}

// LEFT is the across position for the vertical bar but the along position for the horizontal one,
// and TOP is the reverse.
int V_Scroll_Left(Ov_Object& bar) { return Across_Position(bar, Vertical); }
int H_Scroll_Left(Ov_Object& bar) { return Along_Position(bar, Horizontal); }
int V_Scroll_Top(Ov_Object& bar) { return Along_Position(bar, Vertical); }
int H_Scroll_Top(Ov_Object& bar) { return Across_Position(bar, Horizontal); }
int V_Scroll_Height(Ov_Object& bar) { return Along_Size(bar, Vertical); }
int H_Scroll_Width(Ov_Object& bar) { return Along_Size(bar, Horizontal); }
bool V_Scroll_Visible(Ov_Object& bar) { return Visible(bar, Vertical); }
bool H_Scroll_Visible(Ov_Object& bar) { return Visible(bar, Horizontal); }
bool V_Scroll_Active(Ov_Object& bar) { return Active(bar, Vertical); }
bool H_Scroll_Active(Ov_Object& bar) { return Active(bar, Horizontal); }
int V_Scroll_Value_2(Ov_Object& bar) { return Value_2(bar, Vertical); }
int H_Scroll_Value_2(Ov_Object& bar) { return Value_2(bar, Horizontal); }
float V_Scroll_Percent_Visible(Ov_Object& bar) { return Percent_Visible(bar, Vertical); }
float H_Scroll_Percent_Visible(Ov_Object& bar) { return Percent_Visible(bar, Horizontal); }
Ov_Value V_Value_From_Offset(Ov_Object& bar) { return Value_From_Offset(bar, Vertical); }
Ov_Value H_Value_From_Offset(Ov_Object& bar) { return Value_From_Offset(bar, Horizontal); }

// Takes the group's whole WIDTH, not the clip's: a group 200 wide gives a page step of 190.
int H_Scroll_Jump_Page(Ov_Object& group) { return Ov_Lenient_Int(group, Ov_WIDTH) - 10; }
int V_Scroll_Jump_Page(Ov_Object& group) { return Ov_Lenient_Int(group, Ov_HEIGHT) - 10; }

// [SECTION] The scroll commands

Ov_Value Impl_Parent_From_Group(Ov_Object& command)
{
    Ov_Object bar = command.Get_Owner(Ov_LENIENT_READ);
    Ov_Object group = bar.Is_Valid() ? Group_Of(bar) : Ov_Object();
    // The -1 is not an object, so a walk up the IMPLEMENTATION_PARENT chain stops at the bar's
    // command.
    if (!group.Is_Valid())
        return Ov_Value(-1);
    return group.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE);
}

// Takes the value from the bar, not from the command's own VALUE, so the bar must already show the
// new position when this runs.
void Scroll_Group_Do(const Ov_Object& command, const Group_Axis& axis)
{
    Ov_Object bar = command.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS);
    Ov_Object group = bar.Is_Valid() ? bar.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS) : Ov_Object();
    if (group.Is_Valid())
        group.Set(axis.offset, bar.Get(Ov_VALUE, Ov_GET_ERROR_VALUE));
}

void Scroll_Group_V_Do(Ov_Object command) { Scroll_Group_Do(command, Vertical); }
void Scroll_Group_H_Do(Ov_Object command) { Scroll_Group_Do(command, Horizontal); }

// The undo family's one body: the new VALUE is the command's OLD_VALUE (undo) or its VALUE
// (repeat); the new OLD_VALUE what the bar shows now (selective) or the command's VALUE.
void Scroll_Group_Exchange(const Ov_Object& command, bool use_old, bool use_widget, const Group_Axis& axis)
{
    // The bar is found through SAVED_OLD_OWNER and not through the owner, because a copy of the
    // command kept in the history is not a part of the bar.
    Ov_Object bar = Ov_Object_In(command.Get(Ov_SAVED_OLD_OWNER, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    Ov_Object group = bar.Is_Valid() ? bar.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS) : Ov_Object();
    if (!group.Is_Valid())
        return;
    // Both values are read before either is written, otherwise an undo would copy one over the
    // other instead of swapping them. With OLD_VALUE 0, VALUE 50 and the bar now at 80, undo
    // leaves 50 and 0, selective undo 80 and 0, and selective repeat 80 and 50.
    const Ov_Value new_old_value = (use_widget ? bar : command).Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    const Ov_Value new_value = command.Get(use_old ? Ov_OLD_VALUE : Ov_VALUE, Ov_GET_ERROR_VALUE);
    Ov_Object changed = command;
    changed.Set(Ov_OLD_VALUE, new_old_value, Ov_SET_MAY_CREATE);
    changed.Set(Ov_VALUE, new_value, Ov_SET_MAY_CREATE);
    // The bar is not set here; its formula on the offset moves the indicator.
    group.Set(axis.offset, new_value);
}

// The flags are use_old and use_widget: true, false for undo, true, true for selective undo and
// false, true for selective repeat. Because undo swaps the two values, running it a second time
// restores the scroll, which lets the same method serve as redo.
void Scroll_Group_V_Undo(Ov_Object command) { Scroll_Group_Exchange(command, true, false, Vertical); }
void Scroll_Group_H_Undo(Ov_Object command) { Scroll_Group_Exchange(command, true, false, Horizontal); }
void Scroll_Group_V_Selective_Undo(Ov_Object command) { Scroll_Group_Exchange(command, true, true, Vertical); }
void Scroll_Group_H_Selective_Undo(Ov_Object command) { Scroll_Group_Exchange(command, true, true, Horizontal); }
void Scroll_Group_V_Selective_Repeat(Ov_Object command) { Scroll_Group_Exchange(command, false, true, Vertical); }
void Scroll_Group_H_Selective_Repeat(Ov_Object command) { Scroll_Group_Exchange(command, false, true, Horizontal); }

void Inter_Abort_Do(Ov_Object command, const Group_Axis& axis)
{
    // Runs before the checks, so the bracket is closed even when the bar has no command and
    // nothing can be restored.
    clear_save_pos_for_undo(command);
    const Ov_Scroll_Parties parties(command);
    if (!parties.bar_command.Is_Valid())
        return;
    // This is the value Save_Pos_For_Undo stored when the press began, so that method must have
    // run first.
    const int old_value = Ov_Int_Or_Zero(parties.bar_command.Get(Ov_OLD_VALUE, Ov_GET_ERROR_VALUE));
    Ov_Object group = Group_Of(parties.bar);
    if (group.Is_Valid())
        group.Set(axis.offset, old_value);
    // Set directly as well as through the offset, so that a bar without a group also returns to
    // its old value.
    Ov_Object(parties.bar).Set(Ov_VALUE, old_value);
}

void Scroll_Group_V_Inter_Abort_Do(Ov_Object command) { Inter_Abort_Do(command, Vertical); }
void Scroll_Group_H_Inter_Abort_Do(Ov_Object command) { Inter_Abort_Do(command, Horizontal); }

// The wrappers come before the constants that take their addresses. A wrapper, its name string and
// its constant belong together, and a vertical function paired with a horizontal name would still
// compile.
Ov_Object_Method::Wrapper v_do_wrapper(Scroll_Group_V_Do, "scroll_group_v_do");
Ov_Object_Method::Wrapper h_do_wrapper(Scroll_Group_H_Do, "scroll_group_h_do");
Ov_Object_Method::Wrapper v_undo_wrapper(Scroll_Group_V_Undo, "scroll_group_v_undo");
Ov_Object_Method::Wrapper h_undo_wrapper(Scroll_Group_H_Undo, "scroll_group_h_undo");
Ov_Object_Method::Wrapper v_selective_undo_wrapper(Scroll_Group_V_Selective_Undo, "scroll_group_v_selective_undo");
Ov_Object_Method::Wrapper h_selective_undo_wrapper(Scroll_Group_H_Selective_Undo, "scroll_group_h_selective_undo");
Ov_Object_Method::Wrapper v_selective_repeat_wrapper(Scroll_Group_V_Selective_Repeat,
                                                     "scroll_group_v_selective_repeat");
Ov_Object_Method::Wrapper h_selective_repeat_wrapper(Scroll_Group_H_Selective_Repeat,
                                                     "scroll_group_h_selective_repeat");
Ov_Object_Method::Wrapper v_abort_wrapper(Scroll_Group_V_Inter_Abort_Do, "scroll_group_v_inter_abort_do");
Ov_Object_Method::Wrapper h_abort_wrapper(Scroll_Group_H_Inter_Abort_Do, "scroll_group_h_inter_abort_do");

}  // namespace

// Each formula pairs one of the thin functions above with its name. The vertical and horizontal
// versions have the same signatures, so the compiler cannot notice if two of them are exchanged.
Ov_Formula h_scroll_jump_page(H_Scroll_Jump_Page, "h_scroll_jump_page");
Ov_Formula v_scroll_jump_page(V_Scroll_Jump_Page, "v_scroll_jump_page");
Ov_Formula v_scroll_left(V_Scroll_Left, "v_scroll_left");
Ov_Formula h_scroll_left(H_Scroll_Left, "h_scroll_left");
Ov_Formula v_scroll_top(V_Scroll_Top, "v_scroll_top");
Ov_Formula h_scroll_top(H_Scroll_Top, "h_scroll_top");
Ov_Formula v_scroll_height(V_Scroll_Height, "v_scroll_height");
Ov_Formula h_scroll_width(H_Scroll_Width, "h_scroll_width");
Ov_Formula v_scroll_visible(V_Scroll_Visible, "v_scroll_visible");
Ov_Formula h_scroll_visible(H_Scroll_Visible, "h_scroll_visible");
Ov_Formula v_scroll_active(V_Scroll_Active, "v_scroll_active");
Ov_Formula h_scroll_active(H_Scroll_Active, "h_scroll_active");
Ov_Formula v_scroll_value_2(V_Scroll_Value_2, "v_scroll_value_2");
Ov_Formula h_scroll_value_2(H_Scroll_Value_2, "h_scroll_value_2");
Ov_Formula v_scroll_percent_visible(V_Scroll_Percent_Visible, "v_scroll_percent_visible");
Ov_Formula h_scroll_percent_visible(H_Scroll_Percent_Visible, "h_scroll_percent_visible");
Ov_Formula set_v_scroller_value_from_y_offset(V_Value_From_Offset, "set_v_scroller_value_from_y_offset");
Ov_Formula set_h_scroller_value_from_x_offset(H_Value_From_Offset, "set_h_scroller_value_from_x_offset");
Ov_Formula get_impl_parent_from_group(Impl_Parent_From_Group, "get_impl_parent_from_group");

const Ov_Object_Method scroll_group_v_do(&v_do_wrapper, Scroll_Group_V_Do);
const Ov_Object_Method scroll_group_h_do(&h_do_wrapper, Scroll_Group_H_Do);
const Ov_Object_Method scroll_group_v_undo(&v_undo_wrapper, Scroll_Group_V_Undo);
const Ov_Object_Method scroll_group_h_undo(&h_undo_wrapper, Scroll_Group_H_Undo);
const Ov_Object_Method scroll_group_v_selective_undo(&v_selective_undo_wrapper, Scroll_Group_V_Selective_Undo);
const Ov_Object_Method scroll_group_h_selective_undo(&h_selective_undo_wrapper, Scroll_Group_H_Selective_Undo);
const Ov_Object_Method scroll_group_v_selective_repeat(&v_selective_repeat_wrapper, Scroll_Group_V_Selective_Repeat);
const Ov_Object_Method scroll_group_h_selective_repeat(&h_selective_repeat_wrapper, Scroll_Group_H_Selective_Repeat);
const Ov_Object_Method scroll_group_v_inter_abort_do(&v_abort_wrapper, Scroll_Group_V_Inter_Abort_Do);
const Ov_Object_Method scroll_group_h_inter_abort_do(&h_abort_wrapper, Scroll_Group_H_Inter_Abort_Do);
