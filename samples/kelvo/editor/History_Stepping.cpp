/*
 * Back Up, Advance and Reshuffle work here by undoing and re-doing steps that the undo history
 * already holds. Two formulas walk that history, newest first, to tell whether Back Up and Advance
 * have a step to take. The do methods store what they acted on in Ov_OPERATES_ON and the undo and
 * redo methods work from that slot, so a do has to come first. Back Up keeps the step itself,
 * while Advance keeps the Back Up it matched and reaches the step through it. Undo_Step and
 * Redo_Step hold the handling of each kind of step that those two share; Reshuffle calls the event
 * history procedures directly.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "editor/History_Stepping.h"

#include <iostream>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Dialog_Buttons.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Behaviour_Engine.h"
#include "events/Demonstration_History.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Object Child_Of(const Ov_Object& command)
{
    // The loops over implementation children end when this gives an object that is not valid.
    return Ov_Object_In(command.Get_Without_Error(Ov_IMPLEMENTATION_CHILD));
}

bool Is(const Ov_Object& command, const Ov_Object& prototype)
{
    return Is_Instance_Of_Prototype(command, prototype);
}

bool Flag(const Ov_Object& command, Ov_Slot_Key key)
{
    // The prototype test comes first, so the key is read only from a Behavior_Command; any other
    // command answers false.
    return Is(command, Behavior_Command) && command.Get(key) == true;
}

// No demonstration or question is in progress.
bool Idle(const Ov_Object& command)
{
    return int(command.Get_Object(BEHAVIOR_CONTROL).Get(DIALOG_NAME)) == 0;
}

Ov_Value_List History_Of(const Ov_Object& command)
{
    return Ov_Value_List(command.Get_Object(Ov_UNDO_HANDLER).Get(Ov_COMMAND));
}

// [SECTION] Which steps are there to take

bool back_up_is_active(Ov_Object& command)
{
    if (!Idle(command))
        return false;
    Ov_Value_List history = History_Of(command);
    // Back Ups met so far that are not yet paired with an older step. With Back Up, event A, event
    // B (newest first) it goes to 1, A takes it back to 0, and B is then the step to undo.
    int covered = 0;
    bool passing_demonstration = false;
    for (history.Start(); !history.Past_Last(); history.Next()) {
        Ov_Object step = Ov_Object_In(history.Get());
        if (passing_demonstration) {
            passing_demonstration = !Flag(step, IS_START_COMMAND);
            continue;
        }
        if (Is(step, Advance_Command) || Is(step, Event_Command)) {
            if (covered == 0)
                return true;
            --covered;
        } else if (Is(step, Back_Up_Command)) {
            ++covered;
        } else if (Is(step, Contents_Command)) {
            // Nothing older than a Contents_Command can be backed up over, whatever the count is.
            return false;
        } else if (Flag(step, IS_DONE_COMMAND)) {
            if (covered == 0)
                return true;
            passing_demonstration = true;
        }
    }
    return false;
}

bool advance_is_active(Ov_Object& command)
{
    if (!Idle(command))
        return false;
    Ov_Value_List history = History_Of(command);
    // Advances met so far, each of which uses up one older Back Up. With Advance, Back Up, Back Up
    // (newest first) it goes 1, 0, and the second Back Up is the one left to advance over.
    int advanced = 0;
    for (history.Start(); !history.Past_Last(); history.Next()) {
        Ov_Object step = Ov_Object_In(history.Get());
        if (Is(step, Advance_Command)) {
            ++advanced;
        } else if (Is(step, Back_Up_Command)) {
            if (advanced == 0)
                return true;
            --advanced;
        } else if (Is(step, Event_Command) || Flag(step, IS_DONE_COMMAND) || Is(step, Contents_Command)) {
            // Something newer than the remaining Back Ups has run, so the steps they undid can no
            // longer be re-done on top of it.
            return false;
        }
    }
    return false;
}

// [SECTION] Undoing and re-doing one step

// Undoes the step: a demonstration as its steps newest first, then what the source event's
// implementation children did (not the source event itself); a reshuffle its re-run; any
// other step down its implementation chain.
void Undo_Step(const Ov_Object& step)
{
    // Callers may pass a null step, as Advanced_Step gives one when the advance matched no Back
    // Up.
    if (!step.Is_Valid())
        return;
    if (Is(step, Behavior_Command)) {
        // HISTORY is in the order the steps ran; the copy into a vector lets it be walked
        // backwards.
        std::vector<Ov_Object> demonstration = list_objects(Ov_Value_List(step.Get(HISTORY)));
        for (auto walk = demonstration.rbegin(); walk != demonstration.rend(); ++walk)
            undo_implementation_chain(*walk);
        // These come after the demonstration because Redo_Step re-does them before it; the two
        // procedures have to mirror each other.
        Ov_Object source = step.Get_Object(SOURCE_EVENT);
        if (source.Is_Valid())
            for (Ov_Object child = Child_Of(source); child.Is_Valid(); child = Child_Of(child))
                call_method_if_set(child, Ov_UNDO_METHOD);
    } else if (Is(step, Reshuffle_Command)) {
        // Only the re-run is taken back. Unlike reshuffle_method_undo, this does not re-do the
        // step that was reshuffled.
        Ov_Object reshuffle = step;
        undo_event_history(reshuffle);
    } else {
        undo_implementation_chain(step);
    }
}

// The mirror of Undo_Step: what the source event's implementation children did comes first, then
// the demonstration's steps, oldest first.
void Redo_Step(const Ov_Object& step)
{
    if (!step.Is_Valid())
        return;
    if (Is(step, Behavior_Command)) {
        Ov_Object source = step.Get_Object(SOURCE_EVENT);
        if (source.Is_Valid()) {
            // Finds the far end of the child chain, then climbs back by the parents. For source,
            // A, B the undo ran A then B, so this runs B then A. The source's own redo method is
            // not called, and without children the climb ends at once.
            Ov_Object innermost = source;
            for (Ov_Object child = Child_Of(source); child.Is_Valid(); child = Child_Of(child))
                innermost = child;
            for (Ov_Object command = innermost; command.Is_Valid() && !(command == source);
                 command = Ov_Object_In(command.Get_Without_Error(Ov_IMPLEMENTATION_PARENT)))
                call_method_if_set(command, Ov_REDO_METHOD);
        }
        Ov_Value_List demonstration(step.Get(HISTORY));
        for (demonstration.Start(); !demonstration.Past_Last(); demonstration.Next())
            redo_implementation_chain(Ov_Object_In(demonstration.Get()));
    } else if (Is(step, Reshuffle_Command)) {
        Ov_Object reshuffle = step;
        redo_event_history(reshuffle);
    } else {
        redo_implementation_chain(step);
    }
}

void back_up_method_do(Ov_Object command)
{
    // Only the do touches PAUSED; undoing or redoing the Back Up leaves it as it is.
    command.Get_Object(MENUBAR).Set(PAUSED, true);
    Ov_Object step = latest_event(command.Get_Object(Ov_UNDO_HANDLER));
    // Kept so that undo and redo act on this same step, even if latest_event would by then give
    // another.
    command.Set(Ov_OPERATES_ON, step);
    Undo_Step(step);
}

void back_up_method_undo(Ov_Object command)
{
    Redo_Step(command.Get_Object(Ov_OPERATES_ON));
}

void back_up_method_redo(Ov_Object command)
{
    Undo_Step(command.Get_Object(Ov_OPERATES_ON));
}

void advance_method_do(Ov_Object command)
{
    // Counts as advance_is_active does, so it stops at the same Back Up whenever that formula is
    // true. Without a match Ov_OPERATES_ON is left unset.
    Ov_Value_List history = History_Of(command);
    int advanced = 0;
    for (history.Start(); !history.Past_Last(); history.Next()) {
        Ov_Object step = Ov_Object_In(history.Get());
        if (Is(step, Advance_Command)) {
            ++advanced;
        } else if (Is(step, Back_Up_Command)) {
            if (advanced == 0) {
                // The Back Up is stored, not the step it undid; Advanced_Step follows the second
                // link.
                command.Set(Ov_OPERATES_ON, step);
                Redo_Step(step.Get_Object(Ov_OPERATES_ON));
                return;
            }
            --advanced;
        }
    }
}

// The step an advance re-did: the one undone by the back-up it advanced over, or none when it
// found none (a press of a button whose state lagged the history, after Smash History).
Ov_Object Advanced_Step(const Ov_Object& advance)
{
    Ov_Object back_up = Ov_Object_In(advance.Get(Ov_OPERATES_ON, Ov_LENIENT_READ));
    return back_up.Is_Valid() ? Ov_Object_In(back_up.Get(Ov_OPERATES_ON, Ov_LENIENT_READ)) : Ov_Object();
}

void advance_method_undo(Ov_Object command)
{
    Undo_Step(Advanced_Step(command));
}

void advance_method_redo(Ov_Object command)
{
    Redo_Step(Advanced_Step(command));
}

// [SECTION] Reshuffle

// The decks whose order is given for the re-run, each once, with the order for it.
struct Deck_Orders {
    // Parallel lists: item n of orders belongs to item n of decks, so entries must go in through
    // Add.
    Ov_Value_List decks = Ov_Value_List::New_Empty_List();
    Ov_Value_List orders = Ov_Value_List::New_Empty_List();

    void Add(const Ov_Value& deck, const Ov_Value& order)
    {
        // The first order given for a deck wins, so callers have to add the newest order first.
        if (decks.Find(deck))
            return;
        decks.Add(deck);
        orders.Add(order);
    }
};

Ov_Value_List Cards_Of(const Ov_Object& deck)
{
    return Ov_Value_List(deck.Get_Object(FLIP_BOOK).Get(FLIP_BOOK_PARTS));
}

bool Is_Deck(const Ov_Value& value)
{
    Ov_Object object = Ov_Object_In(value);
    return object.Is_Valid() && Is(object, Deck_Proto);
}

// The decks the shuffles of the step's history shuffled, latest shuffle first, with the
// orders they gave.
void collect_shuffled_decks(const Ov_Object& step, Deck_Orders& orders)
{
    if (!step.Is_Valid())
        return;
    const Ov_Value& ran = step.Get_Without_Error(HISTORY);
    // A step without a history list contributes no decks.
    if (!Ov_Value_List::Holds_Type(ran))
        return;
    std::vector<Ov_Object> history = list_objects(Ov_Value_List(ran));
    // Walked backwards because Add keeps the first order: a deck shuffled twice gets the order of
    // its later shuffle.
    for (auto walk = history.rbegin(); walk != history.rend(); ++walk) {
        Ov_Object& action = *walk;
        if (!action.Is_Valid() || !Is(action, Shuffle_Action))
            continue;
        Ov_Value shuffled = action.Get(Ov_OBJECT_MODIFIED);
        Ov_Value order = action.Get(Ov_VALUE);
        if (Is_Deck(shuffled)) {
            orders.Add(shuffled, order);
        } else if (Ov_Value_List::Holds_Type(shuffled) && Ov_Value_List::Holds_Type(order)) {
            Ov_Value_List decks(shuffled);
            Ov_Value_List deck_orders(order);
            // Decks and orders pair by position up to the shorter list: three decks with two
            // orders give two pairs.
            for (std::int32_t item = 0; item < decks.Length() && item < deck_orders.Length(); ++item)
                if (Is_Deck(decks.Get_Nth(item)))
                    orders.Add(decks.Get_Nth(item), deck_orders.Get_Nth(item));
        }
    }
}

void reshuffle_method_do(Ov_Object command)
{
    Ov_Object deck = command.Get_Object(Ov_OBJECT_MODIFIED);
    Ov_Value_List cards = Cards_Of(deck);
    command.Set(Ov_OLD_VALUE, Ov_Value_Of(cards));
    // The rotation works on a copy, so the deck's own list keeps its order.
    Ov_Value_List order = cards.Copy();
    if (order.Length() > 1) {
        // The direction has to be read before Ov_VALUE is overwritten with the new order below.
        if (command.Get_Object(Ov_VALUE).Get(Ov_VALUE) == true) {
            // The first card goes last: A B C becomes B C A.
            Ov_Value first = order.Get_First();
            order.Start();
            order.Delete();
            order.Add(first);
        } else {
            // The last card goes first: A B C becomes C A B. Move_Nth sets the position that
            // Delete takes out.
            Ov_Value last = order.Get_Nth(order.Length() - 1);
            order.Move_Nth(order.Length() - 1);
            order.Delete();
            order.Add(last, false);
        }
    }
    // From here Ov_VALUE holds the card order, which a later reshuffle reads when it walks back
    // through this one.
    command.Set(Ov_VALUE, Ov_Value_Of(order));
    Ov_Object step = latest_event(command.Get_Object(Ov_UNDO_HANDLER));
    // Stored before the loop below moves step on to older steps.
    command.Set(Ov_OPERATES_ON, step);
    // With no step to re-run there is nothing to take back or run again.
    if (!step.Is_Valid())
        return;
    // The step's effects must be gone before its behaviour runs again, or they would be there
    // twice.
    undo_event_history(step);

    Deck_Orders orders;
    // Added first, so this order beats any that an older reshuffle or shuffle gave the same deck.
    orders.Add(Ov_Value_Of(deck), Ov_Value_Of(order));
    // Goes back through reshuffles of reshuffles to the step first run, collecting their orders.
    // If deck D1 is reshuffled after deck D2, both keep their rotated order in the re-run.
    while (step.Is_Valid() && Is(step, Reshuffle_Command)) {
        orders.Add(step.Get(Ov_OBJECT_MODIFIED), step.Get(Ov_VALUE));
        step = step.Get_Object(Ov_OPERATES_ON);
    }
    collect_shuffled_decks(step, orders);
    // Comes after the collecting, which needs the Done_Command's own HISTORY; the actions to run
    // again belong to its source event.
    if (step.Is_Valid() && Is(step, Done_Command))
        step = step.Get_Object(SOURCE_EVENT);
    std::cout << "called reshuffle_do: event = " << Ov_Value_Of(step) << ", decks = " << Ov_Value_Of(orders.decks)
              << std::endl;

    // FLASH_ACTIVE is off during the re-run and put back afterwards. Entry n belongs to deck n, so
    // both loops must walk the decks in the same order.
    std::vector<Ov_Value> flashing;
    for (orders.decks.Start(); !orders.decks.Past_Last(); orders.decks.Next()) {
        Ov_Object shuffled(orders.decks.Get());
        flashing.push_back(shuffled.Get(FLASH_ACTIVE));
        shuffled.Set(FLASH_ACTIVE, false);
    }
    // Run under this command rather than the step, so that reshuffle_method_undo can take the
    // re-run back separately.
    if (step.Is_Valid())
        run_event_behavior_preevaluated(command, step, Ov_Object_In(step.Get(ACTIONS)), orders.decks, orders.orders);
    std::size_t index = 0;
    for (orders.decks.Start(); !orders.decks.Past_Last(); orders.decks.Next())
        Ov_Object(orders.decks.Get()).Set(FLASH_ACTIVE, flashing[index++]);
}

void reshuffle_method_undo(Ov_Object command)
{
    // The re-run goes first, since the original step can only be re-done on the state it started
    // from.
    undo_event_history(command);
    Ov_Object step = command.Get_Object(Ov_OPERATES_ON);
    if (step.Is_Valid())
        redo_event_history(step);
}

void reshuffle_method_redo(Ov_Object command)
{
    Ov_Object step = command.Get_Object(Ov_OPERATES_ON);
    // The reverse of the undo: the original step has to be out before the re-run goes back in.
    if (step.Is_Valid())
        undo_event_history(step);
    redo_event_history(command);
}

// The wrappers stand before the Ov_Object_Method constants that take their addresses, because
// objects in one source file are constructed in order of definition.
Ov_Object_Method::Wrapper back_up_do_wrapper(back_up_method_do, "back_up_do");
Ov_Object_Method::Wrapper back_up_undo_wrapper(back_up_method_undo, "back_up_undo");
Ov_Object_Method::Wrapper back_up_redo_wrapper(back_up_method_redo, "back_up_redo");
Ov_Object_Method::Wrapper advance_do_wrapper(advance_method_do, "advance_do");
Ov_Object_Method::Wrapper advance_undo_wrapper(advance_method_undo, "advance_undo");
Ov_Object_Method::Wrapper advance_redo_wrapper(advance_method_redo, "advance_redo");
Ov_Object_Method::Wrapper reshuffle_do_wrapper(reshuffle_method_do, "reshuffle_do");
Ov_Object_Method::Wrapper reshuffle_undo_wrapper(reshuffle_method_undo, "reshuffle_undo");
Ov_Object_Method::Wrapper reshuffle_redo_wrapper(reshuffle_method_redo, "reshuffle_redo");

}  // namespace

Ov_Formula back_up_active(back_up_is_active, "back_up_active");
Ov_Formula advance_active(advance_is_active, "advance_active");

const Ov_Object_Method back_up_do(&back_up_do_wrapper, back_up_method_do);
const Ov_Object_Method back_up_undo(&back_up_undo_wrapper, back_up_method_undo);
const Ov_Object_Method back_up_redo(&back_up_redo_wrapper, back_up_method_redo);
const Ov_Object_Method advance_do(&advance_do_wrapper, advance_method_do);
const Ov_Object_Method advance_undo(&advance_undo_wrapper, advance_method_undo);
const Ov_Object_Method advance_redo(&advance_redo_wrapper, advance_method_redo);
const Ov_Object_Method reshuffle_do(&reshuffle_do_wrapper, reshuffle_method_do);
const Ov_Object_Method reshuffle_undo(&reshuffle_undo_wrapper, reshuffle_method_undo);
const Ov_Object_Method reshuffle_redo(&reshuffle_redo_wrapper, reshuffle_method_redo);

void make_history_step_commands()
{
    Ov_Value none = Ov_Value_Of(Ov_Object());
    Back_Up_Command = Ov_Command.Create("Back_Up_Command");
    Back_Up_Command.Add(Ov_UNDO_HANDLER, none)
        .Add(BEHAVIOR_CONTROL, none)
        .Add(MENUBAR, none)
        .Set(Ov_LABEL, "Back Up")
        .Set(Ov_DO_METHOD, Ov_Value(back_up_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(back_up_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(back_up_redo))
        .Set(Ov_OPERATES_ON, none, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, back_up_active, Ov_SET_MAY_CREATE);
    // Has no MENUBAR slot, as advancing leaves PAUSED alone.
    Advance_Command = Ov_Command.Create("Advance_Command");
    Advance_Command.Add(Ov_UNDO_HANDLER, none)
        .Add(BEHAVIOR_CONTROL, none)
        .Set(Ov_LABEL, "Advance")
        .Set(Ov_DO_METHOD, Ov_Value(advance_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(advance_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(advance_redo))
        .Set(Ov_OPERATES_ON, none, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, advance_active, Ov_SET_MAY_CREATE);
    // The deck in Ov_OBJECT_MODIFIED, the undo handler and the direction object in Ov_VALUE must
    // be supplied before the do runs.
    Reshuffle_Command = Ov_Command.Create("Reshuffle_Command");
    Reshuffle_Command.Set(Ov_OBJECT_MODIFIED, none, Ov_SET_MAY_CREATE)
        .Add(Ov_UNDO_HANDLER, none)
        .Set(Ov_DO_METHOD, Ov_Value(reshuffle_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(reshuffle_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(reshuffle_redo))
        .Add(HISTORY, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()))
        .Set(Ov_OPERATES_ON, none, Ov_SET_MAY_CREATE)
        .Add(SOURCE_EVENT, none);
}
