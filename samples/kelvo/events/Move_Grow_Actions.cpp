// Moving and resizing objects by behaviour. Each object gets its new location and keeps the
// one it had, so that undo puts it back; an object inside a group moves by moving and
// scaling the group. A recorded move event also tells the ghosts where a card lay, the card
// orders of the decks it left and joined, and the page the deck it left showed.
//
// Null objects in the lists are skipped, the lists staying in step; a value where a
// location is needed that is no location is skipped with an error line.

#include <cstddef>
#include <utility>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "events/Action_Kind_Methods.h"
#include "events/Action_Steps.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Object_Locations.h"
#include "events/Owner_Moves.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The location an entry holds; empty (after the error line) for another value.
Ov_Inter_Location Location_Entry(const Ov_Value& value)
{
    Ov_Inter_Location location;
    location_in(value, location);
    return location;
}

Ov_Value Location_Value(const Ov_Inter_Location& location)
{
    return Ov_Value(location.To_Wrapper());
}

// A group move as it is kept on the action: (before, after, mirror width, mirror height); no
// value when no group was moved.
Ov_Value Group_Move_Value(const Group_Move& move)
{
    if (!move.before.Is_Valid())
        return Ov_No_Value;
    return Ov_Value_Of(Ov_List_Of({Location_Value(move.before), Location_Value(move.after), move.mirror_width,
                               move.mirror_height}));
}

Group_Move Group_Move_In(const Ov_Value& value)
{
    std::vector<Ov_Value> items = Ov_Items_In(value);
    if (items.size() != 4 || !Ov_Inter_Location::Holds_Type(items[0]) || !Ov_Inter_Location::Holds_Type(items[1]) ||
        items[2].Get_Tag() != Ov_INT_TAG || items[3].Get_Tag() != Ov_INT_TAG)
        return {};
    return {Ov_Inter_Location(items[0]), Ov_Inter_Location(items[1]), int(items[2]), int(items[3])};
}

void Forget(Ov_Object& action, Ov_Slot_Key key)
{
    if (action.Get_Without_Error(key).Has_Value())
        action.Set(key, Ov_No_Value);
}

// The moves kept in a slot of the action, one per object or one for the one object; the
// slot is not made when no group moved.
void Keep_Group_Moves(Ov_Object& action, Ov_Slot_Key key, Ov_Value_List moves, bool list_form)
{
    bool any = false;
    for (moves.Start(); !moves.Past_Last(); moves.Next())
        any = any || moves.Get().Has_Value();
    if (any)
        action.Set(key, list_form ? Ov_Value_Of(moves) : moves.Get_First(), Ov_SET_MAY_CREATE);
    else
        Forget(action, key);
}

// Whether a place named on another owner, written into the object by its numbers as it
// lies directly in its own (a card on its deck's page, given a place worked out in the
// drawing), left the object as it was. The move then keeps the place the object lies at as
// its new place: read as named, it would tell a later demonstration that the object moved.
bool Stayed_Where_It_Lies(const Ov_Object& object, const Ov_Inter_Location& before, const Ov_Inter_Location& place)
{
    return place.Is_Valid() && before.Is_Valid() && moved_ancestor(object) == object &&
           place.Get_Ref_Obj() != before.Get_Ref_Obj() && Ov_Inter_Location(object) == before;
}

void move_grow_do(Ov_Object action)
{
    Action_Steps steps = action_steps(action, {Ov_VALUE, GROUP_MOVES_BACK});
    // A stop's take-back is followed once: a copy of this action performed later works its
    // moves out again.
    Forget(action, GROUP_MOVES_BACK);
    if (!action.Get_Without_Error(Ov_VALUE).Has_Value()) {
        action.Set(Ov_OLD_VALUE, Ov_No_Value, Ov_SET_MAY_CREATE);
        Forget(action, GROUP_MOVES);
        return;
    }
    Ov_Value_List befores = Ov_Value_List::New_Empty_List(), moves = Ov_Value_List::New_Empty_List();
    Ov_Value_List afters = Ov_Value_List::New_Empty_List();
    bool stayed = false;
    for (std::size_t i = 0; i < steps.objects.size(); ++i) {
        Ov_Inter_Location location;
        if (!steps.objects[i].Is_Valid() || !location_in(steps.entries[0][i], location)) {
            befores.Add(Ov_No_Value);
            moves.Add(Ov_No_Value);
            afters.Add(steps.entries[0][i]);
            continue;
        }
        Group_Move move = Group_Move_In(steps.entries[1][i]);
        Ov_Inter_Location before = apply_location(steps.objects[i], location, &move);
        befores.Add(Location_Value(before));
        moves.Add(Group_Move_Value(move));
        const bool here = Stayed_Where_It_Lies(steps.objects[i], before, location);
        afters.Add(here ? Location_Value(before) : steps.entries[0][i]);
        stayed = stayed || here;
    }
    action.Set(Ov_OLD_VALUE, steps.list_form ? Ov_Value_Of(befores) : befores.Get_First(), Ov_SET_MAY_CREATE);
    if (stayed)
        action.Set(Ov_VALUE, steps.list_form ? Ov_Value_Of(afters) : afters.Get_First());
    Keep_Group_Moves(action, GROUP_MOVES, moves, steps.list_form);
}

// Puts each object from the location of one slot to that of the other. An object whose group
// this action moved has the group put back (or moved again) exactly as it was moved. Parts of
// one group moved it one after the other, so undo takes the objects from the last.
void Restore_All(const Ov_Object& action, Ov_Slot_Key from_key, Ov_Slot_Key to_key)
{
    bool back = to_key == Ov_OLD_VALUE;
    Action_Steps steps = action_steps(action, {from_key, to_key, GROUP_MOVES});
    std::size_t count = steps.objects.size();
    for (std::size_t step = 0; step < count; ++step) {
        std::size_t i = back ? count - 1 - step : step;
        const Ov_Object& object = steps.objects[i];
        if (!object.Is_Valid() || !steps.entries[1][i].Has_Value())
            continue;
        Group_Move move = Group_Move_In(steps.entries[2][i]);
        Ov_Object top = moved_ancestor(object);
        if (move.before.Is_Valid() && !(top == object)) {
            back ? move_group_back(top, move) : move_group(top, move);
            continue;
        }
        Ov_Inter_Location from, to;
        if (location_in(steps.entries[0][i], from) && location_in(steps.entries[1][i], to))
            restore_location(object, from, to);
    }
}

void move_grow_undo(Ov_Object action)
{
    if (action.Get_Without_Error(Ov_OLD_VALUE).Has_Value())
        Restore_All(action, Ov_VALUE, Ov_OLD_VALUE);
}

void move_grow_redo(Ov_Object action)
{
    if (action.Get_Without_Error(Ov_VALUE).Has_Value())
        Restore_All(action, Ov_OLD_VALUE, Ov_VALUE);
}

Ov_Object move_grow_stop(Ov_Object& action, Ov_Value& stopped)
{
    Action_Steps steps = action_steps(action, {Ov_OLD_VALUE, Ov_VALUE, GROUP_MOVES});
    if (!steps.list_form)
        return Ov_Object();
    std::vector<std::size_t> kept_at = stopped_positions(steps, stopped);
    if (kept_at.size() >= valid_objects(steps))
        return Ov_Object();
    Ov_Value_List kept = Ov_Value_List::New_Empty_List(), from = Ov_Value_List::New_Empty_List(),
                  to = Ov_Value_List::New_Empty_List(), moves_back = Ov_Value_List::New_Empty_List();
    for (std::size_t i : kept_at) {
        kept.Add(Ov_Value_Of(steps.objects[i]));
        from.Add(steps.entries[1][i]);
        to.Add(steps.entries[0][i]);
        Group_Move move = Group_Move_In(steps.entries[2][i]);
        std::swap(move.before, move.after);
        moves_back.Add(Group_Move_Value(move));
    }
    Ov_Object back = Move_Grow_Action.Create();
    back.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(kept)).Set(Ov_OLD_VALUE, Ov_Value_Of(from)).Set(Ov_VALUE, Ov_Value_Of(to));
    // Performing it puts each group back where it stood, which working the move out again
    // from the part's places would miss.
    Keep_Group_Moves(back, GROUP_MOVES_BACK, moves_back, true);
    return back;
}

void move_grow_restore(Ov_Object& action, Ov_Object& target, Ov_Object& ghost)
{
    if (!action.Get_Without_Error(Ov_VALUE).Has_Value())
        return;
    Action_Steps steps = action_steps(action, {Ov_OLD_VALUE, Ov_VALUE, GROUP_MOVES});
    std::size_t at = position_of_target(steps, target);
    if (at < steps.objects.size())
        restore_ghost_location(ghost, target, Location_Entry(steps.entries[1][at]),
                               Location_Entry(steps.entries[0][at]), Group_Move_In(steps.entries[2][at]));
}

// The object a location is relative to; a flip book stands for its deck when decks are
// compared, since a deck's cards lie in its flip book.
Ov_Object Reference_Of(const Ov_Inter_Location& location)
{
    return location.Is_Valid() ? location.Get_Ref_Obj() : Ov_Object();
}

Ov_Object Deck_Standing_For(const Ov_Object& reference)
{
    if (reference.Is_Valid() && Is_Instance_Of_Prototype(reference, Ov_Flip_Book_Group))
        return reference.Get_Owner();
    return reference;
}

void move_grow_event_restore(Ov_Object& event, Ov_Object& target, Ov_Object& ghost)
{
    if (!target.Is_Valid())
        return;
    bool target_is_deck = Deck_Proto.Is_Valid() && Is_Instance_Of_Prototype(target, Deck_Proto);
    Action_Steps steps = action_steps(event, {Ov_OLD_VALUE, Ov_VALUE});
    for (std::size_t i = 0; i < steps.objects.size(); ++i) {
        if (!steps.objects[i].Is_Valid())
            continue;
        Ov_Inter_Location old_location = Location_Entry(steps.entries[0][i]);
        Ov_Inter_Location new_location = Location_Entry(steps.entries[1][i]);
        Ov_Object old_reference = Reference_Of(old_location), new_reference = Reference_Of(new_location);
        if (steps.objects[i] == target) {
            restore_ghost_location(ghost, target, new_location, old_location);
            if (!(old_reference == new_reference) && ghost.Is_Valid())
                ghost.Set(GHOST_OWNER, ghost_counterpart(old_reference), Ov_SET_MAY_CREATE);
            if (steps.list_form)
                continue;
        }
        if (!target_is_deck)
            continue;
        if (Deck_Standing_For(old_reference) == target) {
            apply_flip_book_order(ghost, event.Get_Without_Error(OLD_ORDER));
            show_page(ghost, event.Get_Without_Error(OLD_PAGE));
            if (steps.list_form)
                return;
        }
        if (Deck_Standing_For(new_reference) == target) {
            apply_flip_book_order(ghost, event.Get_Without_Error(NEW_ORDER));
            if (steps.list_form)
                return;
        }
    }
}

void move_grow_history(Ov_Object& action, Context_Slot_Access& history)
{
    Action_Steps steps = action_steps(action, {Ov_OLD_VALUE});
    for (std::size_t i = 0; i < steps.objects.size(); ++i) {
        const Ov_Object& object = steps.objects[i];
        if (!object.Is_Valid())
            continue;
        Ov_Inter_Location before;
        if (!location_in(steps.entries[0][i], before))
            continue;
        if (!before.Is_Valid()) {
            Ov_Object source = Ov_Object_In(object.Get_Without_Error(SOURCE_OF_COPY));
            if (!source.Is_Valid())
                continue;
            before = Ov_Inter_Location(source);
        }
        history.Set_Location(object, before);
    }
}

// The noun of a value in a move's question, by its kind; plural for a list.
const char* Noun(const Ov_Value& value)
{
    bool plural = Ov_Value_List::Holds_Type(value);
    switch (Worded_Kind_Of(value)) {
    case Worded::location:
        return plural ? " positions" : " position";
    case Worded::object:
        return plural ? " objects" : " object";
    case Worded::value:
        break;
    }
    return plural ? " values" : " value";
}

Ov_Value_List move_grow_dialog(Context& context, Ov_Object& action, Ov_Slot_Key key, Ov_Object& description,
                               std::uint16_t description_slot, Ov_Value& old_value, Ov_Value& new_value)
{
    bool many_new = Ov_Value_List::Holds_Type(new_value);
    bool many_old = Ov_Value_List::Holds_Type(old_value);
    if (!description.Is_Valid() && key == Ov_OBJECT_MODIFIED)
        return Objects_Explanation(Move_Verbs, old_value, new_value);
    bool many_moved = Ov_Value_List::Holds_Type(context.Compute(action.Get_Without_Error(Ov_OBJECT_MODIFIED)));
    Ov_Value_List pieces = Description_Pieces(context, description, description_slot, old_value, new_value);
    if (description.Is_Valid()) {
        Ov_Value_List rest = key == Ov_OBJECT_MODIFIED
                                 ? Text_Pieces({" for picking which objects to move.",
                                                " Please highlight everything that the new"})
                                 : Text_Pieces({" for the action which moves the", many_moved ? " objects" : " object",
                                                " outlined in purple. Please highlight everything that the new"});
        rest.Append(Text_Pieces({Noun(new_value), many_new ? " depend" : " depends",
                                 " on and press Learn. To replace the original", Noun(old_value), " with the new",
                                 many_new ? " ones" : " one", " press Replace."}));
        pieces.Append(rest);
        return pieces;
    }
    if (Worded_Kind_Of(old_value) == Worded::object)
        return Text_Pieces({"The blue marked", many_old ? " objects have" : " object has",
                            " been replaced with the red marked", many_new ? " objects" : " object",
                            " to describe the position of the purple marked", many_moved ? " objects." : " object.",
                            " Please highlight everything that the red marked",
                            many_new ? " objects depend" : " object depends", " on and press Learn (if",
                            many_new ? " they're" : " it's",
                            " following a path, highlight the path). To replace the original",
                            many_old ? " objects" : " object", " with the new", many_new ? " ones," : " one,",
                            " press Replace."});
    const char* kind = Worded_Kind_Of(new_value) == Worded::location ? " position"
                       : Worded_Kind_Of(new_value) == Worded::object ? " object"
                                                                     : " value";
    return Text_Pieces({"The red marked", kind, many_new ? "s are" : " is",
                        " being used to determine the location of the purple marked",
                        many_moved ? " objects." : " object.", " Please highlight everything that the red marked", kind,
                        many_new ? "s depend" : " depends",
                        " on and press Learn (highlight the connecting",
                        many_new ? " objects or paths" : " object or path",
                        " if applicable). To replace the original location with the new",
                        many_new ? " positions," : " position,", " press Replace."});
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_grow_do);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_grow_undo);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_grow_redo);
KELVO_DESCRIPTION_METHOD(Stop_Action_Method, move_grow_stop);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, move_grow_restore);
KELVO_DESCRIPTION_METHOD(History_Method, move_grow_history);
KELVO_DESCRIPTION_METHOD(Dialog_Method, move_grow_dialog);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, move_grow_event_restore);
