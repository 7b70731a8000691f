/*
 * Turns a right click into a change of the behaviour control's list of marks, and draws that list
 * as outlines. The where-test finds the object under the mouse, the interactor's command toggles
 * it in a copy of the list, and storing the copy makes the map's formula pick its items anew. The
 * control, kept in the group's BEHAVIOR_CONTROL, is the state they share, and each of them reaches
 * it by going up a fixed number of owners.
 */
#include "editor/Highlight_Feedback.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Feedback_Item.h"
#include "editor/Highlight_Lists.h"
#include "editor/Marks_Reads_internal.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace marks_reads;

namespace {

// The holder is the selection group for all callers; while its slot is still empty the result is
// the null object, which they must allow for.
Ov_Object Control_Of(const Ov_Object& holder)
{
    return Ov_Lenient_Object(holder, BEHAVIOR_CONTROL);
}

Ov_Value Pick_Out_Highlight_Items(Ov_Object& self)
{
    Ov_Object owner = self.Get_Owner();
    Ov_Object control = Control_Of(owner);
    if (!control.Is_Valid())
        return Ov_Value_Of(Ov_Value_List::New_Empty_List());
    // The copy keeps the viewer copies added next out of the stored marks, where they would count
    // as marked objects themselves.
    Ov_Value_List marked = Ov_List_In(control.Get(HIGHLIGHTED_OBJECTS, Ov_LENIENT_READ)).Copy();
    add_viewer_copies(marked);
    // The filter runs after the copies are added because a copy can lie in another window than the
    // object it shows: each may pass here without the other.
    return Ov_Value_Of(items_in_window(Ov_Value_Of(marked), Ov_Lenient_Object(owner, Ov_WINDOW)));
}

bool Control_Not_Waiting(Ov_Object& self)
{
    return Int_Slot_Floats_As_Zero(Control_Of(self.Get_Owner()), DIALOG_NAME) != 0;
}

// What the owner's start test finds in the target under the point, else the null object.
Ov_Object Start_In(const Ov_Object& interactor, const Ov_Object& owner, const Ov_Object& target,
                   const Ov_Object& window, int x, int y)
{
    // The point must also be inside all owners of the target, so a part that sticks out of its
    // owner is not hit there.
    if (!target.Is_Valid() || !Ov_Point_In_All_Owners(target, x, y, window) ||
        !Ov_Point_In_Obj(target, x, y, window).Is_Valid())
        return Ov_Object();
    Ov_Where_Method where = owner.Get(Ov_START_WHERE_TEST);
    return where(interactor, target, window, x, y);
}

}  // namespace

void highlight_do(Ov_Object command)
{
    // The command belongs to the interactor and the interactor to the selection group, hence two
    // owners up.
    Ov_Object control = Control_Of(command.Get_Owner().Get_Owner());
    Ov_Object shown = marked_object_of(Ov_Lenient_Object(command, Ov_VALUE));
    if (!shown.Is_Valid() || !control.Is_Valid())
        return;
    Ov_Value_List list = Ov_List_In(control.Get(HIGHLIGHTED_OBJECTS, Ov_LENIENT_READ)).Copy();
    if (!list.Has_Data())
        list = Ov_Value_List::New_Empty_List();
    // Adding and removing both take along what the object implies: a click on an unmarked deck
    // also marks its top card, and a second click unmarks both.
    if (list.Find(shown.To_Wrapper()))
        remove_highlighted_object(shown, list);
    else
        add_highlighted_object(shown, list);
    // Stored once, after all implied objects are in or out, so no half-changed list is seen by the
    // formulas that read the slot.
    control.Set(HIGHLIGHTED_OBJECTS, Ov_Value_Of(list));
}

Ov_Object operates_start_where_or_none(Ov_Object interactor, Ov_Object owner, Ov_Object window, int x, int y)
{
    const Ov_Value& targets = owner.Get(Ov_OPERATES_ON, Ov_LENIENT_READ);
    // A single target may itself be the result; only the list below passes over a target that
    // finds itself.
    if (Ov_Object target = Ov_Object_In(targets); target.Is_Valid())
        return Start_In(interactor, owner, target, window, x, y);
    Ov_Value_List list = Ov_List_In(targets);
    for (int i = 0; i < list.Length(); ++i) {
        Ov_Object target = Ov_Object_In(list.Get_Nth(i));
        Ov_Object found = Start_In(interactor, owner, target, window, x, y);
        // Finding the target itself means that the point is on its bare background, so the search
        // goes on with the next target. Earlier targets win where several lie under the point.
        if (found.Is_Valid() && !(found == target))
            return found;
    }
    return Ov_Object();
}

namespace {

Ov_Object_Method::Wrapper highlight_do_wrapper(highlight_do, "highlight_do");
Ov_Where_Method::Wrapper operates_start_where_or_none_wrapper(operates_start_where_or_none,
                                                              "operates_start_where_or_none");

}  // namespace

const Ov_Object_Method highlight_do_method(&highlight_do_wrapper, highlight_do);
const Ov_Where_Method operates_start_where_or_none_method(&operates_start_where_or_none_wrapper,
                                                          operates_start_where_or_none);
Ov_Formula pick_out_highlight_items(Pick_Out_Highlight_Items, "pick_out_highlight_items");
Ov_Formula control_not_waiting(Control_Not_Waiting, "control_not_waiting");

Ov_Object make_highlight_feedback()
{
    Ov_Object item = make_feedback_item("Highlight Feedback", "highlight rect", "highlight line",
                                        {Ov_Style(1.0, 1.0, 0.0, 4), Ov_Style(0.0, 1.0, 0.0, 2), true});

    Ov_Object map = Ov_Map.Create("highlight feedback");
    map.Set(Ov_ITEMS, pick_out_highlight_items).Set(Ov_ITEM_PROTOTYPE, item)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));

    Ov_Object interactor = Ov_One_Shot_Interactor.Create("highlight");
    interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("ANY_RIGHT_DOWN", true)))
        .Set(Ov_START_WHERE_TEST, Ov_Value(operates_start_where_or_none_method))
        .Set(Ov_ACTIVE, control_not_waiting)
        .Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET))
        .Set(Ov_SET_SELECTED, false);
    // The interactor only supplies the object clicked on; the marking is all done by this DO
    // method.
    interactor.Get_Object(Ov_COMMAND)
        .Set(Ov_IMPLEMENTATION_PARENT, true)
        .Set(Ov_DO_METHOD, Ov_Value(highlight_do_method));

    Ov_Object selection = Ov_Group.Create("Highlight Selection");
    // The slot is added empty so that it exists before there is a control; until then the map has
    // no items and highlight_do returns early.
    selection.Add(BEHAVIOR_CONTROL, Ov_Object())
        .Add(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Leaf))
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    // Both must stay direct parts of the group, since their formulas look for the control in their
    // immediate owner.
    selection.Add_Part(Ov_INTERACTOR, interactor).Add_Part(map);
    return selection;
}
