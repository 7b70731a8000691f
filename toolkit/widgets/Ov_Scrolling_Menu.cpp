/*
 * Handles choices in menus, of one item or of a whole range, and places the menus' scroll bars.
 * The do methods run as start, interim steps, then a final do or an abort. For a range they share
 * slots of the interactor: INITIAL_REF_OBJECT is the anchor, the end that stays put, and
 * LAST_USED_OLD_INTERIM_VALUE the moving end last painted. list_selection_ranges turns these ends
 * into positions, from which SELECTED is set on the items. The range handling leaves VALUE alone
 * until Choice_List_Do, so an abort can rebuild SELECTED from it.
 */
#include "widgets/Ov_Scrolling_Menu.h"

#include <iostream>

#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Object Object_In(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Object_In(object.Get(key, Ov_GET_ERROR_VALUE));
}

Ov_Value_List List_In(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

// The items the interactor chooses among: its owner's parts.
Ov_Value_List Items_Of(const Ov_Object& interactor)
{
    return List_In(interactor.Get_Owner(Ov_GET_ERROR_VALUE).Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE));
}

// RANK has to be the item's position in GRAPHICAL_PARTS counted from 0, because the ranges built
// from it are compared with positions counted that way.
int Rank_Of(const Ov_Object& item)
{
    return item.Get(Ov_RANK, Ov_LENIENT_READ);
}

// Tells the interactors that choose a range from those that choose one item; the start and interim
// steps keep an anchor only for the former.
bool Is_List_Toggle(const Ov_Object& interactor)
{
    Ov_Choice_How_Set how_set = interactor.Get(Ov_HOW_SET);
    return how_set == Ov_CHOICE_LIST_TOGGLE;
}

// Falls back to an empty character, so callers can ask for Shift and Control without testing the
// slot first.
Ov_Input_Char Start_Char(const Ov_Object& interactor)
{
    const Ov_Value& value = interactor.Get(Ov_START_CHAR, Ov_GET_ERROR_VALUE);
    return Ov_Input_Char::Holds_Type(value) ? Ov_Input_Char(value) : Ov_Input_Char();
}

void Set_Selected(const Ov_Object& interactor, const Ov_Object& item, bool selected)
{
    Ov_Trace_Selected_Setting(true, interactor, item, selected);
    Ov_Object(item).Set(Ov_SELECTED, selected, Ov_SET_MAY_CREATE);
}

bool Is_Active(const Ov_Object& item)
{
    return item.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid();
}

// Sets SELECTED on the items at positions first to last (none when first is -1); only on
// the active ones when selecting.
void Select_Positions(const Ov_Object& interactor, const Ov_Value_List& items, int first, int last, bool selected)
{
    if (first < 0)
        return;
    // One walk along the list, which reaches a position only by the ones before it.
    Ov_Value_List list = items;
    int position = 0;
    for (list.Start(); !list.Past_Last() && position <= last; list.Next(), ++position) {
        if (position < first)
            continue;
        Ov_Object item = Ov_Object_In(list.Get());
        // Inactive items are never selected but can be deselected, so one that went inactive while
        // selected does not stay so. A null entry is skipped yet still counts as a position.
        if (item.Is_Valid() && (!selected || Is_Active(item)))
            Set_Selected(interactor, item, selected);
    }
}

// The earlier choice as a list: the list itself, a list of the one item, or empty.
Ov_Value_List Choice_As_List(const Ov_Value& value)
{
    if (Ov_Value_List::Holds_Type(value))
        return Ov_Value_List(value);
    // Starts from a real empty list, not a null one, because Choice_List_Do calls Find on the
    // result without a test.
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    if (Ov_Object_In(value).Is_Valid())
        list.Add(value);
    return list;
}

// [SECTION] The do methods

void Choice_List_Start_Do(Ov_Object interactor)
{
    interactor.Set(Ov_OLD_INTERIM_VALUE, 0, Ov_SET_MAY_CREATE).Set(Ov_INTERIM_VALUE, 0, Ov_SET_MAY_CREATE);
    // Were an end left from an earlier drag, the first interim step would paint only the
    // difference from it instead of the full range from the anchor.
    interactor.Set(Ov_LAST_USED_OLD_INTERIM_VALUE, 0, Ov_SET_MAY_CREATE);
    if (!Is_List_Toggle(interactor)) {
        clear_list_selection(interactor);
        return;
    }
    Ov_Input_Char start = Start_Char(interactor);
    const Ov_Value& anchor = interactor.Get(Ov_INITIAL_REF_OBJECT, Ov_GET_ERROR_VALUE);
    // Saved before the anchor may be emptied below, so that Choice_List_Abort_Do can put it back.
    interactor.Set(Ov_LAST_INITIAL_REF_OBJECT, anchor.Has_Value() ? anchor : Ov_No_Value, Ov_SET_MAY_CREATE);
    // With Shift the earlier anchor stays and the range runs from it; without, the first item
    // reached becomes the new anchor.
    if (!start.Shift())
        interactor.Set(Ov_INITIAL_REF_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE);
    // Control keeps what is already selected; without it the range starts from a cleared menu,
    // even under Shift.
    if (!start.Control())
        clear_list_selection(interactor);
}

void Choice_List_Interim_Do(Ov_Object interactor)
{
    if (!Is_List_Toggle(interactor)) {
        // Read from the prototype at each call, so a method set there later is used here too.
        Ov_Object_Method choice_interim = Ov_Choice_Interactor.Get(Ov_INTERIM_DO_METHOD);
        choice_interim(interactor);
        return;
    }
    Ov_Object new_end = Object_In(interactor, Ov_INTERIM_VALUE);
    // Off the items, the painted range and its recorded end stay as they are; Choice_List_Do falls
    // back on that end.
    if (!new_end.Is_Valid())
        return;
    Ov_Object anchor = Object_In(interactor, Ov_INITIAL_REF_OBJECT);
    Ov_Object previous_end = Object_In(interactor, Ov_LAST_USED_OLD_INTERIM_VALUE);
    if (!anchor.Is_Valid()) {
        anchor = new_end;
        interactor.Set(Ov_INITIAL_REF_OBJECT, new_end, Ov_SET_MAY_CREATE);
    }
    extend_list_selection(interactor, previous_end, new_end, anchor);
    // Recorded after the painting, since the next step works out its changes from the end that
    // shows now.
    interactor.Set(Ov_LAST_USED_OLD_INTERIM_VALUE, new_end, Ov_SET_MAY_CREATE);
}

void Choice_List_Abort_Do(Ov_Object interactor)
{
    // Taken before the prototype's abort method runs, so the selection is rebuilt from the value
    // as it stood.
    Ov_Value value = interactor.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    if (!Is_List_Toggle(interactor)) {
        Ov_Object_Method choice_abort = Ov_Choice_Interactor.Get(Ov_ABORT_DO_METHOD);
        choice_abort(interactor);
    }
    Ov_Value_List chosen = Ov_Value_List::New_Empty_List();
    if (Ov_Value_List::Holds_Type(value)) {
        chosen = Ov_Value_List(value);
        // Puts back the anchor that the start step saved, so a later Shift extends from the same
        // item as before the aborted drag.
        interactor.Set(Ov_INITIAL_REF_OBJECT, interactor.Get(Ov_LAST_INITIAL_REF_OBJECT, Ov_GET_ERROR_VALUE),
                       Ov_SET_MAY_CREATE);
    } else if (Ov_Object item = Ov_Object_In(value); item.Is_Valid()) {
        item.Set(Ov_SELECTED, true, Ov_SET_MAY_CREATE);
        chosen.Add(value);
    }
    // When VALUE holds neither a list nor an item, the chosen list is empty and each selected item
    // is turned off.
    sync_list_selection(interactor, Items_Of(interactor), chosen);
}

void Choice_List_Do(Ov_Object interactor)
{
    // Kept in a local value because VALUE is overwritten below, while OLD_VALUE still needs the
    // earlier choice at the end.
    Ov_Value old_value = interactor.Get(Ov_VALUE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    Ov_Value_List old_list = Choice_As_List(old_value);
    Ov_Object new_end = Object_In(interactor, Ov_INTERIM_VALUE);
    Ov_Choice_How_Set how_set = interactor.Get(Ov_HOW_SET);
    if (how_set == Ov_CHOICE_LIST_TOGGLE) {
        Ov_Object anchor = Object_In(interactor, Ov_INITIAL_REF_OBJECT);
        bool keep = Start_Char(interactor).Control();
        // A stop off the items ends the range at the last item painted.
        if (anchor.Is_Valid() && !new_end.Is_Valid())
            new_end = Object_In(interactor, Ov_LAST_USED_OLD_INTERIM_VALUE);
        // Without an anchor the range is just the item at its end.
        if (!anchor.Is_Valid())
            anchor = new_end;
        // Works the range out afresh from its two ends instead of relying on what the interim
        // steps painted, and brings SELECTED in line with the list that goes into VALUE.
        Ov_Value_List chosen = list_selection_with_range(interactor, new_end, anchor, old_list, keep);
        interactor.Set(Ov_VALUE, Ov_Value(chosen.To_Wrapper()));
        interactor.Set(Ov_OBJECT_MODIFIED, anchor, Ov_SET_MAY_CREATE);
    } else {
        if (new_end.Is_Valid())
            new_end.Set(Ov_INTERIM_SELECTED, false, Ov_SET_MAY_CREATE);
        // Toggling the item already chosen empties VALUE, as Ov_CHOICE_CLEAR does for any item.
        // SELECTED needs no turning off here, since Choice_List_Start_Do has cleared it on the
        // items.
        if ((how_set == Ov_CHOICE_TOGGLE && old_list.Find(Ov_Value_Of(new_end))) || how_set == Ov_CHOICE_CLEAR) {
            interactor.Set(Ov_VALUE, Ov_Object());
        } else if (new_end.Is_Valid()) {
            Set_Selected(interactor, new_end, true);
            interactor.Set(Ov_VALUE, new_end);
        }
        interactor.Set(Ov_OBJECT_MODIFIED, new_end, Ov_SET_MAY_CREATE);
    }
    interactor.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
    // Comes last so that VALUE, OBJECT_MODIFIED and OLD_VALUE are all set when the command takes
    // its values.
    Ov_Copy_Values_To_Command(interactor);
}

// Ends the interaction by an explicit stop on the given object. The event is not used: an empty
// character, a null object and the position 0, 0 are handed on in its place.
void Choice_List_Outside_Stop_Method(Ov_Object interactor, Ov_Object object, Ov_Object, Ov_Input_Event*)
{
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << "Choice List outside STOP" << std::endl;
    Ov_Inter_Explicit_Stop(interactor, object, Ov_Input_Char(), Ov_Object(), 0, 0, true);
}

// [SECTION] Placement and the background

// How far the bar lies inside the edge: 1 pixel on Motif, 3 on the other looks.
int Bar_Inset(const Ov_Object& bar)
{
    Ov_Widget_Look look = bar.Get(Ov_WIDGET_LOOK);
    return look == Ov_MOTIF_LOOK ? 1 : 3;
}

// On the right the bar is placed back from the menu's far edge: a menu 100 wide with a plain bar
// of 16 gives 100 - 3 - 16 = 81, with a Motif bar of 20 it gives 100 - 1 - 20 = 79.
int Scroll_Menu_V_Scroll_Left(Ov_Object& bar)
{
    Ov_Object menu = bar.Get_Owner();
    if (menu.Get(Ov_V_SCROLL_BAR_ON_LEFT).Is_Valid())
        return Bar_Inset(bar);
    return int(menu.Get(Ov_WIDTH)) - Bar_Inset(bar) - int(bar.Get(Ov_WIDTH));
}

// The same placement downward: a menu 200 high with a plain bar 16 high gives 200 - 3 - 16 = 181
// when the bar is at the bottom, and 3 when it is on top.
int Scroll_Menu_H_Scroll_Top(Ov_Object& bar)
{
    Ov_Object menu = bar.Get_Owner();
    if (menu.Get(Ov_H_SCROLL_BAR_ON_TOP).Is_Valid())
        return Bar_Inset(bar);
    return int(menu.Get(Ov_HEIGHT)) - Bar_Inset(bar) - int(bar.Get(Ov_HEIGHT));
}

// Hands the menu's parts and its owner to set_parts_commands_old_owner and gives back its result;
// while the menu has no owner the parts are left alone and the answer is 0.
int Scroll_Sub_Menu_Set_Old_Owner(Ov_Object& menu)
{
    Ov_Object owner = menu.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!owner.Is_Valid())
        return 0;
    return set_parts_commands_old_owner(List_In(menu.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE)), owner);
}

// Empties VALUE on the interactor's direct owner, so the interactor must be attached to the very
// object whose choice is to be cleared.
void Scroll_Menu_Click_Background(Ov_Object interactor)
{
    interactor.Get_Owner().Set(Ov_VALUE, Ov_No_Value);
}

// These must stay above the method objects that take their addresses, because construction follows
// the written order.
Ov_Object_Method::Wrapper start_do_wrapper(Choice_List_Start_Do, "Ov_Choice_List_Start_Do");
Ov_Object_Method::Wrapper interim_do_wrapper(Choice_List_Interim_Do, "Ov_Choice_List_Interim_Do");
Ov_Object_Method::Wrapper abort_do_wrapper(Choice_List_Abort_Do, "Ov_Choice_List_Abort_Do");
Ov_Object_Method::Wrapper do_wrapper(Choice_List_Do, "Ov_Choice_List_Do");
Ov_Inter_Internal_Method::Wrapper outside_stop_wrapper(Choice_List_Outside_Stop_Method,
                                                       "Ov_Choice_List_Outside_Stop_Method");
Ov_Object_Method::Wrapper click_background_wrapper(Scroll_Menu_Click_Background, "scroll_menu_click_background");

}  // namespace

const Ov_Object_Method Ov_Choice_List_Start_Do(&start_do_wrapper, Choice_List_Start_Do);
const Ov_Object_Method Ov_Choice_List_Interim_Do(&interim_do_wrapper, Choice_List_Interim_Do);
const Ov_Object_Method Ov_Choice_List_Abort_Do(&abort_do_wrapper, Choice_List_Abort_Do);
const Ov_Object_Method Ov_Choice_List_Do(&do_wrapper, Choice_List_Do);
const Ov_Inter_Internal_Method Ov_Choice_List_Outside_Stop_Method(&outside_stop_wrapper,
                                                                   Choice_List_Outside_Stop_Method);
const Ov_Object_Method scroll_menu_click_background(&click_background_wrapper, Scroll_Menu_Click_Background);

Ov_Formula scroll_menu_v_scroll_left(Scroll_Menu_V_Scroll_Left, "scroll_menu_v_scroll_left");
Ov_Formula scroll_menu_h_scroll_top(Scroll_Menu_H_Scroll_Top, "scroll_menu_h_scroll_top");
Ov_Formula scroll_sub_menu_set_old_owner(Scroll_Sub_Menu_Set_Old_Owner, "scroll_sub_menu_set_old_owner");

// Gives only the positions that change when the moving end goes from previous_end to new_end, so a
// long range is not repainted at each step. The anchor's own position is never in a range to
// deselect. When both ends are the same item no case applies and nothing changes.
Ov_List_Selection_Ranges list_selection_ranges(const Ov_Object& previous_end, const Ov_Object& new_end,
                                               const Ov_Object& anchor)
{
    Ov_List_Selection_Ranges r;
    int a = Rank_Of(anchor);
    auto select = [&r](int first, int last) {
        r.select_first = first;
        r.select_last = last;
    };
    auto deselect = [&r](int first, int last) {
        r.deselect_first = first;
        r.deselect_last = last;
    };
    // The first step has nothing painted yet, so the whole range is selected, lower rank first:
    // anchor 5 and end 2 give 2 to 5. Without an end it is the anchor alone.
    if (!previous_end.Is_Valid()) {
        if (!new_end.Is_Valid())
            select(a, a);
        else if (int n = Rank_Of(new_end); a < n)
            select(a, n);
        else
            select(n, a);
        return r;
    }
    if (!new_end.Is_Valid())
        return r;
    int p = Rank_Of(previous_end), n = Rank_Of(new_end);
    // Anchor 2, end from 4 to 6: selects 5 to 6.
    if (a <= p && p < n) {  // growing downward
        select(p + 1, n);
    } else if (a <= n && n < p) {  // shrinking from below
        deselect(n + 1, p);
    } else if (n < a && a < p) {  // crossed the anchor upward
        select(n, a - 1);
        deselect(a + 1, p);
    } else if (p < a && a < n) {  // crossed the anchor downward
        select(a + 1, n);
        deselect(p, a - 1);
    } else if (p < n && n <= a) {  // shrinking from above
        deselect(p, n - 1);
    } else if (n < p && p <= a) {  // growing upward
        select(n, p - 1);
    }
    return r;
}

// Paints one interim step. A shrinking range also turns off items that were chosen before the
// drag; under Control, list_selection_with_range turns the active ones on again at the stop.
void extend_list_selection(const Ov_Object& interactor, const Ov_Object& previous_end, const Ov_Object& new_end,
                           const Ov_Object& anchor)
{
    Ov_Value_List items = Items_Of(interactor);
    Ov_List_Selection_Ranges r = list_selection_ranges(previous_end, new_end, anchor);
    Select_Positions(interactor, items, r.deselect_first, r.deselect_last, false);
    Select_Positions(interactor, items, r.select_first, r.select_last, true);
}

// Sets SELECTED to false on inactive items too, and without looking at the present state, unlike
// sync_list_selection.
void clear_list_selection(const Ov_Object& interactor)
{
    Ov_Value_List items = Items_Of(interactor);
    for (items.Start(); !items.Past_Last(); items.Next())
        if (Ov_Object item = Ov_Object_In(items.Get()); item.Is_Valid())
            Set_Selected(interactor, item, false);
}

void sync_list_selection(const Ov_Object& interactor, const Ov_Value_List& items, const Ov_Value_List& chosen)
{
    // Walking moves a list's current place, so the walk uses handles of its own and not the const
    // parameters.
    Ov_Value_List all = items;
    Ov_Value_List wanted = chosen;
    for (all.Start(); !all.Past_Last(); all.Next()) {
        Ov_Object item = Ov_Object_In(all.Get());
        if (!item.Is_Valid())
            continue;
        bool was = item.Get(Ov_SELECTED, Ov_GET_ERROR_VALUE).Is_Valid();
        // A null chosen list wants nothing, so the walk then deselects whatever is selected.
        bool is = wanted.Is_Valid() && wanted.Find(Ov_Value_Of(item));
        if (is != was)
            Set_Selected(interactor, item, is);
    }
}

// Builds the final choice in the order of the items, not of the clicks. With anchor 2, end 4 and
// an old choice of item 0, keep gives 0, 2, 3, 4, and without it 2, 3, 4. Old items inside the
// range stay chosen; they are not toggled off.
Ov_Value_List list_selection_with_range(const Ov_Object& interactor, const Ov_Object& new_end,
                                        const Ov_Object& anchor, const Ov_Value_List& old_list, bool keep)
{
    Ov_Value_List items = Items_Of(interactor);
    // The null previous end asks for the whole range, not for the change since the last step.
    Ov_List_Selection_Ranges r = list_selection_ranges(Ov_Object(), new_end, anchor);
    Ov_Value_List old = old_list;
    Ov_Value_List chosen = Ov_Value_List::New_Empty_List();
    int position = 0;
    for (items.Start(); !items.Past_Last(); items.Next(), ++position) {
        Ov_Object item = Ov_Object_In(items.Get());
        bool in_range = position >= r.select_first && position <= r.select_last;
        bool wanted = in_range || (keep && old.Is_Valid() && old.Find(Ov_Value_Of(item)));
        // Applies to kept items as well: one from the old list that is now inactive drops out of
        // the choice, and the sync below deselects it.
        if (wanted && item.Is_Valid() && Is_Active(item))
            chosen.Add(Ov_Value_Of(item));
    }
    sync_list_selection(interactor, items, chosen);
    return chosen;
}
