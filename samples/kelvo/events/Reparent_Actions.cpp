// Moving objects to another owner by behaviour. The part orders of both owners are read
// before the move and kept for the revision; undo and redo move the objects only (the part
// orders are not put back). A card's owner is its deck's flip book, but the deck is what
// the behaviour names, so the deck is recorded as the old owner, with the page it showed: a
// deck that loses the card it showed last wraps round to its first, so afterwards nothing
// tells which card it showed.
//
// Null objects in the lists are skipped, the lists staying in step; a value where an owner
// is needed that is no object is skipped with an error line; a move into the object itself
// or one of its parts is refused, since it would make an owner cycle, and so is a move of a
// card's contents (a damaged document may name them), which belong to their card alone.

#include <cstddef>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "events/Action_Kind_Methods.h"
#include "events/Action_Steps.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Owner_Moves.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Whether the value names an owner: an object (valid or not) or no value at all; anything
// else is reported.
bool Owner_Value_Usable(const Ov_Value& value)
{
    if (!value.Has_Value() || Ov_Object::Holds_Type(value) || value.Get_Tag() == Ov_NULL_WRAPPER_TAG)
        return true;
    std::cout << "** Error ** action value of the wrong type: " << value << std::endl;
    return false;
}

bool Is_Deck(const Ov_Object& object)
{
    return object.Is_Valid() && Is_Instance_Of_Prototype(object, Deck_Proto);
}

Ov_Object Owner_Used(const Ov_Object& owner)
{
    return Is_Deck(owner) ? Ov_Object_In(owner.Get_Without_Error(FLIP_BOOK)) : owner;
}

// Whether the owner is the object or lies inside it.
bool Inside(const Ov_Object& owner, const Ov_Object& object)
{
    for (Ov_Object walk = owner; walk.Is_Valid(); walk = walk.Get_Owner())
        if (walk == object)
            return true;
    return false;
}

Ov_Value Parts_Order(const Ov_Object& owner)
{
    if (!owner.Is_Valid())
        return Ov_Value_Of(Ov_Value_List::New_Empty_List());
    bool book = Is_Instance_Of_Prototype(owner, Ov_Flip_Book_Group);
    Ov_Value_List parts = Ov_List_In(owner.Get_Without_Error(book ? Ov_FLIP_BOOK_PARTS : Ov_GRAPHICAL_PARTS));
    return Ov_Value_Of(parts.Has_Data() ? parts.Copy() : Ov_Value_List::New_Empty_List());
}

// Moves the object's moved ancestor into the owner (a deck's flip book for a deck); false
// when refused.
bool move_to_owner(const Ov_Object& object, const Ov_Object& owner)
{
    Ov_Object top = moved_ancestor(object);
    // Only its card shows a card's contents and only its card's record keeps them: anywhere
    // else they would show as a drawing of their own that no document gives back.
    if (Is_Instance_Of_Prototype(top, Card_View)) {
        std::cout << "** Error ** a card's contents stay with their card: " << top << std::endl;
        return false;
    }
    Ov_Object used = Owner_Used(owner);
    if (used.Is_Valid() && Inside(used, top)) {
        std::cout << "** Error ** cannot put an object inside itself: " << top << std::endl;
        return false;
    }
    if (top.Get_Owner().Is_Valid())
        top.Detach_From_Owner();
    if (used.Is_Valid())
        used.Add_Part(top);
    return true;
}

void reparent_do(Ov_Object action)
{
    Action_Steps steps = action_steps(action, {Ov_VALUE});
    Ov_Value_List old_owners = Ov_Value_List::New_Empty_List();
    Ov_Value_List old_orders = Ov_Value_List::New_Empty_List();
    Ov_Value_List new_orders = Ov_Value_List::New_Empty_List();
    Ov_Value_List old_pages = Ov_Value_List::New_Empty_List();
    bool any_page = false;
    for (std::size_t i = 0; i < steps.objects.size(); ++i) {
        const Ov_Object& object = steps.objects[i];
        const Ov_Value& new_value = steps.entries[0][i];
        if (!object.Is_Valid() || !Owner_Value_Usable(new_value)) {
            if (!steps.list_form)
                return;
            old_owners.Add(Ov_Value_Of(Ov_Object()));
            old_orders.Add(Ov_Value_Of(Ov_Value_List::New_Empty_List()));
            new_orders.Add(Ov_Value_Of(Ov_Value_List::New_Empty_List()));
            old_pages.Add(Ov_No_Value);
            continue;
        }
        Ov_Object new_owner = Owner_Used(Ov_Object_In(new_value));
        Ov_Value new_order = Parts_Order(new_owner);
        Ov_Object top = moved_ancestor(object);
        Ov_Object old_owner = top.Get_Owner();
        Ov_Value old_order = Parts_Order(old_owner);
        if (old_owner.Is_Valid() && Is_Instance_Of_Prototype(old_owner, Ov_Flip_Book_Group))
            old_owner = old_owner.Get_Owner();
        // Read before the move, and before the deck next keeps its page in range.
        Ov_Value old_page = page_shown(old_owner);
        any_page = any_page || old_page.Has_Value();
        move_to_owner(object, Ov_Object_In(new_value));
        old_owners.Add(Ov_Value_Of(old_owner));
        old_orders.Add(old_order);
        new_orders.Add(new_order);
        old_pages.Add(old_page);
    }
    auto store = [&](Ov_Slot_Key key, const Ov_Value_List& values) {
        action.Set(key, steps.list_form ? Ov_Value_Of(values) : values.Get_First(), Ov_SET_MAY_CREATE);
    };
    store(Ov_OLD_VALUE, old_owners);
    store(OLD_ORDER, old_orders);
    store(NEW_ORDER, new_orders);
    if (any_page)
        store(OLD_PAGE, old_pages);
    else if (action.Get_Without_Error(OLD_PAGE).Has_Value())
        action.Set(OLD_PAGE, Ov_No_Value);
}

void Move_All(const Ov_Object& action, Ov_Slot_Key owners_key)
{
    Action_Steps steps = action_steps(action, {owners_key});
    for (std::size_t i = 0; i < steps.objects.size(); ++i)
        if (steps.objects[i].Is_Valid() && Owner_Value_Usable(steps.entries[0][i]))
            move_to_owner(steps.objects[i], Ov_Object_In(steps.entries[0][i]));
}

void reparent_undo(Ov_Object action)
{
    Move_All(action, Ov_OLD_VALUE);
}

void reparent_redo(Ov_Object action)
{
    Move_All(action, Ov_VALUE);
}

Ov_Object reparent_stop(Ov_Object& action, Ov_Value& stopped)
{
    Action_Steps steps = action_steps(action, {Ov_OLD_VALUE});
    if (!steps.list_form)
        return Ov_Object();
    std::vector<std::size_t> kept_at = stopped_positions(steps, stopped);
    if (kept_at.size() >= valid_objects(steps))
        return Ov_Object();
    Ov_Value_List kept = Ov_Value_List::New_Empty_List(), owners = Ov_Value_List::New_Empty_List();
    for (std::size_t i : kept_at) {
        kept.Add(Ov_Value_Of(steps.objects[i]));
        owners.Add(steps.entries[0][i]);
    }
    Ov_Object back = Reparent_Action.Create();
    back.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(kept)).Set(Ov_VALUE, Ov_Value_Of(owners));
    return back;
}

// The ghost's owner for an old owner: a deck's ghost's flip book, else the owner itself.
Ov_Object Ghost_Owner_For(const Ov_Object& old_owner)
{
    if (Is_Deck(old_owner))
        return Ov_Object_In(ghost_counterpart(old_owner).Get_Without_Error(FLIP_BOOK));
    return old_owner;
}

void reparent_restore(Ov_Object& action, Ov_Object& target, Ov_Object& ghost)
{
    if (!target.Is_Valid())
        return;
    Action_Steps steps = action_steps(action, {Ov_OLD_VALUE, Ov_VALUE, OLD_ORDER, NEW_ORDER, OLD_PAGE});
    bool target_is_deck = Is_Deck(target);
    for (std::size_t i = 0; i < steps.objects.size(); ++i) {
        Ov_Object old_owner = Ov_Object_In(steps.entries[0][i]);
        Ov_Object new_owner = Ov_Object_In(steps.entries[1][i]);
        if (steps.objects[i].Is_Valid() && steps.objects[i] == target) {
            old_owner = Ghost_Owner_For(old_owner);
            if (ghost.Is_Valid())
                ghost.Set(GHOST_OWNER, old_owner, Ov_SET_MAY_CREATE);
            if (steps.list_form)
                return;
        }
        if (!target_is_deck)
            continue;
        // Each object's own order: the list form keeps one per object.
        if (old_owner == target) {
            apply_flip_book_order(ghost, steps.entries[2][i]);
            show_page(ghost, steps.entries[4][i]);
            return;
        }
        if (new_owner == target) {
            apply_flip_book_order(ghost, steps.entries[3][i]);
            return;
        }
    }
}

void reparent_history(Ov_Object& action, Context_Slot_Access& history)
{
    Action_Steps steps = action_steps(action, {Ov_OLD_VALUE, Ov_VALUE, OLD_PAGE});
    for (std::size_t i = 0; i < steps.objects.size(); ++i) {
        if (!steps.objects[i].Is_Valid())
            continue;
        Ov_Object top = moved_ancestor(steps.objects[i]);
        Ov_Object old_owner = Ov_Object_In(steps.entries[0][i]), new_owner = Ov_Object_In(steps.entries[1][i]);
        history.Set_Slot(top, Ov_OWNER, Ov_Value_Of(old_owner));
        if (old_owner.Is_Valid())
            record_parts_in_history(history, old_owner, top, true);
        if (Is_Deck(old_owner))
            record_page_in_history(history, old_owner, steps.entries[2][i]);
        if (new_owner.Is_Valid())
            record_parts_in_history(history, new_owner, top, false);
    }
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, reparent_do);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, reparent_undo);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, reparent_redo);
KELVO_DESCRIPTION_METHOD(Stop_Action_Method, reparent_stop);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, reparent_restore);
KELVO_DESCRIPTION_METHOD(History_Method, reparent_history);
