/*
 * Implements stacking order changes, the records kept around grouping, and two toggle labels.
 * Lower and Raise share one path: Shift_Selected filters the selection, Moving_Parts_In sorts the
 * owner's parts into selected and overlapping ones, Lowered or Raised builds the new order, and
 * Install_Order writes it back with the ranks. The do step leaves the owner and both orders on the
 * command, and undo and redo hand one of these orders to Restore_Order, so they depend on the do
 * step having run. The fetch and store functions move nothing; they leave snapshots in OLD_VALUE
 * or VALUE for the steps that follow.
 */
#include "shell/Arrange_Commands.h"

#include <algorithm>
#include <deque>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Object_Place_Values.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Redraw.h"
#include "interactors/Ov_Inter_Location.h"
#include "shell/Shell_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace shell_reads;

namespace {

using Objects = std::vector<Ov_Object>;

// Hashes the address that Get_Data returns. The set still compares with the == of Ov_Object, so
// handles that compare equal must return the same address, or lookups would miss.
struct Object_Hash {
    std::size_t operator()(const Ov_Object& object) const { return std::hash<const void*>()(object.Get_Data()); }
};
using Object_Set = std::unordered_set<Ov_Object, Object_Hash>;

// [SECTION] Labels

const Ov_Value& Setting_Label(const Ov_Object& toggle, Ov_Slot_Key setting, const Ov_Value& when_on,
                              const Ov_Value& when_off)
{
    return Ov_Lenient_Bool(Ov_Lenient_Object(toggle, Ov_OPERATES_ON), setting) ? when_on : when_off;
}

const Ov_Value& Gridding_Label(Ov_Object& toggle)
{
    // Static because the formula returns a reference, which must outlive the call. The "off" text
    // is passed as when_on, so the label names the change on offer and not the present state.
    static const Ov_Value off("Gridding Off"), on("Gridding On");
    return Setting_Label(toggle, GRIDDING, off, on);
}

const Ov_Value& Snapping_Label(Ov_Object& toggle)
{
    static const Ov_Value off("Snapping Off"), on("Snapping On");
    return Setting_Label(toggle, SNAPPING, off, on);
}

// [SECTION] Orders around To Top, To Bottom, Group and Ungroup

Ov_Value Parts_Of_Owner(const Ov_Object& object)
{
    // Copied so that the snapshot keeps its order if the owner's own list is edited later. Without
    // a list the result is an empty list, so readers still find a list.
    Ov_Value_List parts = Ov_Lenient_List(object.Get_Owner(Ov_LENIENT_READ), Ov_GRAPHICAL_PARTS);
    return Ov_Value_Of(parts.Has_Data() ? parts.Copy() : Ov_Value_List::New_Empty_List());
}

Ov_Object First_Of(const Objects& objects)
{
    // An empty selection gives a null object instead of reading front() of an empty vector, which
    // would be undefined.
    return objects.empty() ? Ov_Object() : objects.front();
}

void Fetch_Prior_Order_Do(Ov_Object command)
{
    // One owner's order is recorded, that of the first selected object, so the record describes
    // the selection fully when its objects share an owner.
    command.Set(Ov_OLD_VALUE, Parts_Of_Owner(First_Of(Selected_Objects(command))), Ov_SET_MAY_CREATE);
}

void Fetch_Current_Order_Do(Ov_Object event)
{
    const Ov_Value& modified = event.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    // OBJECT_MODIFIED may hold a list or a single object; both forms lead to one object whose
    // owner is asked.
    Ov_Object first = Ov_Value_List::Holds_Type(modified) ? First_Of(Ov_Objects_In(Ov_List_In(modified))) : Ov_Object_In(modified);
    event.Set(Ov_VALUE, Parts_Of_Owner(first), Ov_SET_MAY_CREATE);
}

void Store_Location(Ov_Object object)
{
    // The location is written to the object itself, not to the command, so it replaces whatever
    // the object's OLD_VALUE held.
    if (object.Is_Valid())
        object.Set(Ov_OLD_VALUE, Ov_Inter_Location(object).To_Wrapper(), Ov_SET_MAY_CREATE);
}

void Store_Selected_Positions(Ov_Object command)
{
    for (const Ov_Object& object : Selected_Objects(command))
        Store_Location(object);
}

void Store_Parts_Positions(Ov_Object command)
{
    // Goes one level down: the direct parts of a selected group are stored, while parts nested
    // inside those parts are not visited.
    for (const Ov_Object& object : Selected_Objects(command))
        for (const Ov_Object& part : Ov_Objects_In(Ov_Lenient_List(object, Ov_GRAPHICAL_PARTS)))
            Store_Location(part);
}

Ov_Value Combine_Ungrouped_Parts(Ov_Object& event)
{
    const Ov_Value& modified = event.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    Ov_Value_List combined = Ov_Value_List::New_Empty_List();
    if (Ov_Value_List::Holds_Type(modified)) {
        // A null group still adds an entry, 0, so entry i of the result belongs to group i. Three
        // groups with the second one gone give a list, 0 and a list.
        for (const Ov_Object& group : Ov_Objects_In(Ov_List_In(modified)))
            combined.Add(group.Is_Valid() ? group.Get(Ov_OBJECT_MODIFIED_PLACES, Ov_LENIENT_READ) : Ov_Value(0), true, false);
    } else if (Ov_Object group = Ov_Object_In(modified); group.Is_Valid()) {
        Ov_Value_List parts = Ov_Lenient_List(group, Ov_OBJECT_MODIFIED_PLACES);
        // A copy, so that the formula's value does not share its list with the group.
        if (parts.Has_Data())
            combined = parts.Copy();
    }
    return Ov_Value_Of(combined);
}

// [SECTION] Lowering and raising step by step

bool Is_Delete_Marker(const Ov_Object& object)
{
    // The validity test comes first so that a null object is never asked for its prototype; it
    // counts as no delete marker.
    return object.Is_Valid() && object.Is_Instance_Of(Delete_Marker);
}

Objects Without_Delete_Markers(Objects objects)
{
    // The vector was passed by value, so the caller's selection is untouched. Null objects pass
    // the filter and stay in the result.
    std::erase_if(objects, Is_Delete_Marker);
    return objects;
}

bool Non_Delete_Selected(Ov_Object& command)
{
    // One ordinary object is enough, even among delete markers; an empty selection gives false.
    for (const Ov_Object& object : Selected_Objects(command))
        if (object.Is_Valid() && !Is_Delete_Marker(object))
            return true;
    return false;
}

// Each object of the order replaced by its place value, which still finds it once ghosts
// and delete markers stand in for it.
Ov_Value Places_Of(const Objects& order)
{
    // store_object_places works on the list it is given, here a fresh one, so neither the vector
    // nor the owner's parts are affected.
    Ov_Value_List places = Ov_List_Of_Objects(order);
    store_object_places(places);
    return Ov_Value_Of(places);
}

// The objects that the places stand for now (null objects for places whose object is gone).
Objects Objects_At(const Ov_Value_List& places)
{
    // Resolving also works in place, so the recorded list is copied first. Otherwise the first
    // undo would turn the command's places into plain objects, and a later undo or redo could no
    // longer find objects that had been made again.
    Ov_Value_List resolved = places.Has_Data() ? places.Copy() : Ov_Value_List::New_Empty_List();
    resolve_object_places(resolved);
    return Ov_Objects_In(resolved);
}

// The one place where an order is written. The ranks and the list have to change together: a
// part's RANK must equal its index in GRAPHICAL_PARTS, with 0 at the bottom. The owner is marked
// as changed last, when both agree.
void Install_Order(Ov_Object owner, const Objects& order)
{
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        Ov_Object(order[rank]).Set(Ov_RANK, int(rank));
    owner.Set(Ov_GRAPHICAL_PARTS, Ov_Value_Of(Ov_List_Of_Objects(order)));
    Ov_Mark_Object_Changed(owner);
}

// The selected objects that are parts of the order, in its order, and the other parts
// that overlap at least one of them.
struct Moving_Parts {
    // Both lists keep the sequence of the order they were taken from and have no part in common.
    // Lowered and Raised rely on this: they match the parts with one running index per list and no
    // search.
    Objects selected;
    Objects overlapping;
};

Moving_Parts Moving_Parts_In(const Objects& order, const Objects& selection)
{
    // Looping over the order, not the selection, sorts the selected parts by stacking position and
    // drops selected objects that belong to another owner.
    Object_Set chosen(selection.begin(), selection.end());
    Moving_Parts moving;
    for (const Ov_Object& part : order)
        if (chosen.contains(part))
            moving.selected.push_back(part);
    // The boxes of the selected parts are worked out once, then each other valid part is tested
    // against them.
    std::vector<Ov_Inter_Location> boxes;
    for (const Ov_Object& part : moving.selected)
        boxes.emplace_back(part);
    for (const Ov_Object& part : order) {
        if (chosen.contains(part) || !part.Is_Valid())
            continue;
        Ov_Inter_Location box(part);
        if (std::any_of(boxes.begin(), boxes.end(), [&](const Ov_Inter_Location& selected) { return box.Overlaps(selected); }))
            moving.overlapping.push_back(part);
    }
    return moving;
}

// Bottom to top: each selected part goes below the pending run of unselected parts, which
// is flushed when the next overlapping part starts a new run.
Objects Lowered(const Objects& order, const Moving_Parts& moving)
{
    // Example: the order is A B C D, D is selected and overlaps B. A waits in pending; B flushes A
    // and starts a new run; C joins it; D goes straight to lowered. The last flush gives A D B C,
    // with D just below B.
    Objects lowered, pending;
    std::size_t next_selected = 0, next_overlapping = 0;
    for (const Ov_Object& part : order) {
        if (next_selected < moving.selected.size() && part == moving.selected[next_selected]) {
            lowered.push_back(part);
            ++next_selected;
        } else if (next_overlapping < moving.overlapping.size() && part == moving.overlapping[next_overlapping]) {
            // Flushing before the new run starts leaves this part first in pending, so the
            // selected parts met next land directly beneath it.
            lowered.insert(lowered.end(), pending.begin(), pending.end());
            pending = {part};
            ++next_overlapping;
        } else {
            pending.push_back(part);
        }
    }
    // What still waits lies above the last selected part placed. Without this flush those parts
    // would be missing from the owner's new list.
    lowered.insert(lowered.end(), pending.begin(), pending.end());
    return lowered;
}

// The mirror image of Lowered, walking from the top.
Objects Raised(const Objects& order, const Moving_Parts& moving)
{
    // Deques, since both sequences grow at the front. With A B C D, where A is selected and
    // overlaps C, the walk flushes D at C, collects B C, places A in front of D and ends with B C
    // A D.
    std::deque<Ov_Object> raised, pending;
    std::size_t selected_left = moving.selected.size(), overlapping_left = moving.overlapping.size();
    for (auto part = order.rbegin(); part != order.rend(); ++part) {
        if (selected_left > 0 && *part == moving.selected[selected_left - 1]) {
            raised.push_front(*part);
            --selected_left;
        } else if (overlapping_left > 0 && *part == moving.overlapping[overlapping_left - 1]) {
            raised.insert(raised.begin(), pending.begin(), pending.end());
            pending = {*part};
            --overlapping_left;
        } else {
            pending.push_front(*part);
        }
    }
    raised.insert(raised.begin(), pending.begin(), pending.end());
    return Objects(raised.begin(), raised.end());
}

void Shift_Selected(Ov_Object command, Objects (*reorder)(const Objects&, const Moving_Parts&))
{
    const Objects selection = Without_Delete_Markers(Selected_Objects(command));
    command.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(Ov_List_Of_Objects(selection)), Ov_SET_MAY_CREATE);
    // The first object's owner stands for the whole selection. An empty selection has no valid
    // owner and ends in the abort below.
    Ov_Object owner = First_Of(selection).Get_Owner(Ov_LENIENT_READ);
    if (!owner.Is_Valid()) {
        // Nothing to move: the command leaves no entry.
        command.Set(Ov_COMMAND_IS_ABORTING, true, Ov_SET_MAY_CREATE);
        return;
    }
    command.Set(Ov_SAVED_OLD_OBJECT_OWNER, owner, Ov_SET_MAY_CREATE);
    const Objects order = Ov_Objects_In(Ov_Lenient_List(owner, Ov_GRAPHICAL_PARTS));
    const Objects changed = reorder(order, Moving_Parts_In(order, selection));
    Install_Order(owner, changed);
    // The vector order was read before Install_Order ran, so it still holds the old sequence here.
    // Both orders are stored as places, not objects, for Restore_Order to resolve.
    command.Set(Ov_OLD_VALUE, Places_Of(order), Ov_SET_MAY_CREATE).Set(Ov_VALUE, Places_Of(changed), Ov_SET_MAY_CREATE);
}

void Lower_Selected_Do(Ov_Object command)
{
    Shift_Selected(command, Lowered);
}

void Raise_Selected_Do(Ov_Object command)
{
    Shift_Selected(command, Raised);
}

// The recorded order made the owner's again. Recorded objects that are gone or no part of
// the owner any more are gaps; the current parts the record does not know fill them in
// their order, and those left over go on top.
void Restore_Order(const Ov_Object& command, Ov_Slot_Key recorded)
{
    Ov_Object owner = Ov_Lenient_Object(command, Ov_SAVED_OLD_OBJECT_OWNER);
    if (!owner.Is_Valid())
        return;
    const Objects current = Ov_Objects_In(Ov_Lenient_List(owner, Ov_GRAPHICAL_PARTS));
    Object_Set unplaced(current.begin(), current.end());
    Objects saved = Objects_At(Ov_Lenient_List(command, recorded));
    // erase reports whether the part was still unplaced. A part that has left the owner, or that
    // the record names a second time, becomes a gap, so no part is placed twice.
    for (Ov_Object& part : saved)
        if (!unplaced.erase(part))
            part = Ov_Object();
    Objects unknown;
    for (const Ov_Object& part : current)
        if (unplaced.contains(part))
            unknown.push_back(part);
    Objects order;
    std::size_t next_unknown = 0;
    // Example: the record is A B C and the owner now holds A C X Y. B becomes a gap, X fills it,
    // and Y is left for the top: A X C Y. A gap with no unknown part left simply closes.
    for (const Ov_Object& part : saved) {
        if (part.Is_Valid())
            order.push_back(part);
        else if (next_unknown < unknown.size())
            order.push_back(unknown[next_unknown++]);
    }
    order.insert(order.end(), unknown.begin() + long(next_unknown), unknown.end());
    Install_Order(owner, order);
}

void Shift_Selected_Undo(Ov_Object command)
{
    // The record is read and not changed, so undo and redo can alternate any number of times.
    Restore_Order(command, Ov_OLD_VALUE);
}

void Shift_Selected_Redo(Ov_Object command)
{
    Restore_Order(command, Ov_VALUE);
}

// Each wrapper joins a function to its name, and the constants below join the same function to
// that wrapper, so the three have to be changed together.
Ov_Object_Method::Wrapper fetch_prior_order_do_wrapper(Fetch_Prior_Order_Do, "fetch_prior_order_do");
Ov_Object_Method::Wrapper fetch_current_order_do_wrapper(Fetch_Current_Order_Do, "fetch_current_order_do");
Ov_Object_Method::Wrapper store_selected_positions_wrapper(Store_Selected_Positions, "store_selected_positions");
Ov_Object_Method::Wrapper store_parts_positions_wrapper(Store_Parts_Positions, "store_parts_positions");
Ov_Object_Method::Wrapper lower_selected_do_wrapper(Lower_Selected_Do, "lower_selected_do");
Ov_Object_Method::Wrapper raise_selected_do_wrapper(Raise_Selected_Do, "raise_selected_do");
Ov_Object_Method::Wrapper shift_selected_undo_wrapper(Shift_Selected_Undo, "shift_selected_undo");
Ov_Object_Method::Wrapper shift_selected_redo_wrapper(Shift_Selected_Redo, "shift_selected_redo");

}  // namespace

Ov_Formula gridding_label(Gridding_Label, "gridding_label");
Ov_Formula snapping_label(Snapping_Label, "snapping_label");
Ov_Formula combine_ungrouped_parts(Combine_Ungrouped_Parts, "combine_ungrouped_parts");
Ov_Formula non_delete_selected(Non_Delete_Selected, "non_delete_selected");

// These constants can be used from other files because the header declares them extern first; a
// const at namespace scope would otherwise have internal linkage.
const Ov_Object_Method fetch_prior_order_do(&fetch_prior_order_do_wrapper, Fetch_Prior_Order_Do);
const Ov_Object_Method fetch_current_order_do(&fetch_current_order_do_wrapper, Fetch_Current_Order_Do);
const Ov_Object_Method store_selected_positions(&store_selected_positions_wrapper, Store_Selected_Positions);
const Ov_Object_Method store_parts_positions(&store_parts_positions_wrapper, Store_Parts_Positions);
const Ov_Object_Method lower_selected_do(&lower_selected_do_wrapper, Lower_Selected_Do);
const Ov_Object_Method raise_selected_do(&raise_selected_do_wrapper, Raise_Selected_Do);
const Ov_Object_Method shift_selected_undo(&shift_selected_undo_wrapper, Shift_Selected_Undo);
const Ov_Object_Method shift_selected_redo(&shift_selected_redo_wrapper, Shift_Selected_Redo);
