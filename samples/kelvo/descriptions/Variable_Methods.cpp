/*
 * Supplies the functions behind the variable and computed-object descriptions. The compute
 * functions take their answer from the evaluation environment or from slots of the description
 * itself, and the forbidden tests put the current, target or selected object to a Context. The
 * virtual deck is the one computation here that keeps state: it stores a deck in a slot of its
 * description and updates that same deck at later computations. Unusable input gives Ov_No_Value,
 * so callers must expect an answer without a value.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Variable_Methods.h"

#include <iostream>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Action_Method_Types.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Variables

Ov_Value compute_failure(Ov_Object&, Evaluation_Environment&)
{
    return Ov_No_Value;
}

void variable_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    // The Change is appended, so records gathered earlier in the list stay.
    records.Add(Ov_Value(Change(context, Ov_Value_Of(self), value, false).To_Wrapper()));
}

Ov_Value compute_default_object(Ov_Object&, Evaluation_Environment& environment)
{
    return Ov_Value_Of(environment.current_object);
}

bool forbid_default_object(Context&, Ov_Object&)
{
    return true;
}

bool forbidden_default_object(Ov_Object&, Context& context)
{
    const Ov_Object& current = context.Current_Object();
    // A missing current object counts as forbidden, and testing that first keeps ghost_or_object
    // from being handed a null object.
    return !current.Is_Valid() || context.Is_Forbidden(ghost_or_object(current));
}

Ov_Value compute_select_object(Ov_Object&, Evaluation_Environment& environment)
{
    note_selected_item_read();
    return Ov_Value_Of(environment.selected_item);
}

bool forbidden_select_object(Ov_Object&, Context& context)
{
    // A valid target decides alone; the selection is consulted only when there is none.
    const Ov_Object& target = context.Target_Object();
    if (target.Is_Valid())
        return context.Is_Forbidden(ghost_or_object(target));
    Ov_Value_List selected = context.Selected_Objects();
    if (!selected.Is_Valid())
        return true;
    // Only the first selected object is tested, so a forbidden one later in the list does not
    // change the answer.
    return context.Is_Forbidden(ghost_or_object(Ov_Object_In(selected.Get_Nth(0))));
}

Ov_Value compute_return_value(Ov_Object& self, Evaluation_Environment&)
{
    // VALUE is handed back without evaluating it, unlike in compute_virtual_deck, where VALUE may
    // itself be a description.
    return self.Get(Ov_VALUE, Ov_QUIET_READ);
}

Ov_Value compute_mouse_down(Ov_Object&, Evaluation_Environment& environment)
{
    return environment.event.Get(DOWN_ARROW);
}

Ov_Value compute_mouse_last(Ov_Object&, Evaluation_Environment& environment)
{
    return environment.event.Get(LAST_ARROW);
}

Ov_Value compute_mouse_move(Ov_Object&, Evaluation_Environment& environment)
{
    return environment.event.Get(MOVE_ARROW);
}

// [SECTION] Computed objects

Ov_Value compute_reversed(Ov_Object&, Evaluation_Environment& environment)
{
    note_selected_item_read();
    return Ov_Value(Is_Instance_Of_Prototype(environment.selected_item, Reverse_Marker));
}

Ov_Value compute_action_parts(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Object action = Ov_Object_In(self.Get(MATCHING_ACTION, Ov_LENIENT_READ));
    // A behaviour a document holds may name no action here.
    if (!action.Is_Valid()) {
        std::cout << "** Error ** action parts without an action" << std::endl;
        return Ov_No_Value;
    }
    // Evaluated before the context scope below is opened, so the description is still read through
    // the caller's context.
    Ov_Value objects = evaluate_description(environment, self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    Pre_Evaluation_Method parts_of = action.Get(PRE_EVALUATION_METHOD, Ov_LENIENT_READ);
    // The action works on the real objects, not on a Context's hypothetical values; the
    // previous context is current again on every way out.
    Ov_Context_Scope real_objects(&Ov_Default_Context);
    return parts_of(action, environment, objects);
}

// The deck made for the description: made once, at its first computation, and kept in its
// FLIP_BOOK_PARTS.
Ov_Object Deck_Of(Ov_Object& self)
{
    Ov_Value_List decks = Ov_List_In(self.Get(Ov_FLIP_BOOK_PARTS, Ov_QUIET_READ));
    if (decks.Is_Valid())
        return Ov_Object_In(decks.Get_Nth(0));
    // Nothing is stored in this case, so a later computation looks for the prototype again.
    if (!Deck_Proto.Is_Valid())
        return Ov_Object();
    Ov_Object deck = Deck_Proto.Create();
    // ACTIVE is a formula over the flip book's own FLIP_BOOK_PARTS, so it answers for whatever
    // parts compute_virtual_deck puts there.
    deck.Get_Object(FLIP_BOOK).Set(Ov_ACTIVE, test_but_dont_set_formula, Ov_SET_MAY_CREATE);
    deck.Disinherit_Slot(VALUE_TAMER);
    // The deck is wrapped in a list of one because the lookup at the top reads this slot as a list
    // and takes its first item.
    Ov_Value_List made = Ov_Value_List::New_Empty_List();
    made.Add(Ov_Value_Of(deck));
    self.Set(Ov_FLIP_BOOK_PARTS, Ov_Value_Of(made));
    return deck;
}

// Position and parts are both evaluated and checked before the deck is fetched, so unusable input
// neither makes a deck nor alters the one already kept.
Ov_Value compute_virtual_deck(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Value position = evaluate_description(environment, self.Get(Ov_VALUE, Ov_LENIENT_READ));
    if (!Ov_Is_Whole_Number(position)) {
        std::cout << "** ERROR ** the value of the virual deck is not int" << std::endl;
        return Ov_No_Value;
    }
    Ov_Value parts = evaluate_description(environment, self.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ));
    if (!Ov_Value_List::Holds_Type(parts)) {
        // Parts without a value end quietly; the message is for a value of the wrong kind.
        if (parts.Has_Value())
            std::cout << "** Error ** compute_virtual_deck, graphical parts is not a list" << std::endl;
        return Ov_No_Value;
    }
    Ov_Object deck = Deck_Of(self);
    if (!deck.Is_Valid())
        return Ov_No_Value;
    // Reported because the sets below change a deck that outlives this computation.
    note_stateful_computation();
    // The parts go in before the position, so the position is set on a deck that already holds the
    // new parts.
    deck.Get_Object(FLIP_BOOK).Set(Ov_FLIP_BOOK_PARTS, parts);
    deck.Set(Ov_VALUE, position.Payload_Int());
    // Each successful computation returns the same deck object, so a holder of an earlier result
    // sees the new parts and position too.
    return Ov_Value_Of(deck);
}

bool test_but_dont_set(Ov_Object& flip_book)
{
    Ov_Value_List parts = Ov_List_In(flip_book.Get(Ov_FLIP_BOOK_PARTS));
    // Without parts the answer is false, and with two or more it is true; only a single part needs
    // a closer look.
    if (parts.Length() != 1)
        return parts.Length() > 1;
    Ov_Object part = Ov_Object_In(parts.Get_Nth(0));
    // A lone part gives false only when it is a bitmap that does not descend from Image_Proto; a
    // lone part of another kind, or an Image_Proto instance, gives true.
    return !Is_Instance_Of_Prototype(part, Ov_Bitmap) || Is_Instance_Of_Prototype(part, Image_Proto);
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Compute_Method, compute_failure);
KELVO_DESCRIPTION_METHOD(Difference_Method, variable_difference);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_default_object);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_select_object);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_return_value);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_mouse_down);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_mouse_last);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_mouse_move);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_reversed);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_action_parts);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_virtual_deck);
KELVO_DESCRIPTION_METHOD(Forbid_Method, forbid_default_object);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_default_object);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_select_object);

// Deck_Of uses this formula further up, through the extern declaration in the header.
const Ov_Formula test_but_dont_set_formula(test_but_dont_set, "test_but_dont_set");
