#include "behaviour_data/Object_Type_Services.h"
#include "events/Behaviour_Engine.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Evaluation_Environment.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Action_Method_Types.h"
#include "events/Behaviour_Walk_Path_internal.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "events/Owner_Moves.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "objects/Ov_Slot_Access_Context.h"

namespace {

Ov_Value Empty_List()
{
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

bool Is_Kind(const Ov_Object& object, const Ov_Object& kind)
{
    return Is_Instance_Of_Prototype(object, kind);
}

// [SECTION] Walking a behaviour

// Calls visit(action) for each action of the behaviour: a list item by item, a decision
// through the value alternatives_of(decision) gives.
template <typename Alternatives, typename Visit>
void Walk_Behaviour(const Ov_Value& value, Walk_Path& path, Alternatives& alternatives_of, Visit& visit)
{
    bool is_list = Ov_Value_List::Holds_Type(value);
    Ov_Object object = Ov_Object_In(value);
    if (!is_list && !Is_Kind(object, Choice_Command)) {
        if (Is_Kind(object, Action_Command))
            visit(object);
        return;
    }
    if (!path.Enter(value))
        return;
    if (is_list) {
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            Walk_Behaviour(list.Get(), path, alternatives_of, visit);
    } else {
        Walk_Behaviour(alternatives_of(value), path, alternatives_of, visit);
    }
    path.Leave();
}

// The same over every alternative of every decision (ALL_ACTIONS).
template <typename Visit>
void For_Each_Action(const Ov_Value& value, Visit visit)
{
    Walk_Path path;
    auto every_alternative = [](const Ov_Value& decision) { return Ov_Object(decision).Get_Without_Error(ALL_ACTIONS); };
    Walk_Behaviour(value, path, every_alternative, visit);
}

void clear_behavior_marks(const Ov_Value& description)
{
    For_Each_Action(description, [](Ov_Object& action) {
        if (Is_Kind(action, Create_Object_Action)) {
            Ov_Object variable = Ov_Object_In(action.Get_Without_Error(Ov_OBJECT_MODIFIED));
            if (variable.Is_Valid())
                variable.Set(Ov_VALUE, Ov_No_Value).Set(OBJECT_CREATED, false);
        } else if (Is_Kind(action, Shuffle_Action)) {
            action.Set(PRE_EVALED_OBJECTS, Empty_List()).Set(PRE_EVALED_VALUES, Empty_List());
        }
    });
}

void store_preevaluated_orders(const Ov_Value& description, const Ov_Value_List& decks, const Ov_Value_List& orders)
{
    For_Each_Action(description, [&](Ov_Object& action) {
        if (Is_Kind(action, Shuffle_Action))
            action.Set(PRE_EVALED_OBJECTS, Ov_Value_Of(decks)).Set(PRE_EVALED_VALUES, Ov_Value_Of(orders));
    });
}

void Call_Object_Method(Ov_Object& object, Ov_Slot_Key key)
{
    Ov_Object_Method method = object.Get(key);
    method(object);
}

// Appends a copy of each chosen action to the run list: decisions are computed and their
// result walked; a creation is performed at once.
void select_behavior_actions(const Ov_Value& description, Evaluation_Environment& environment, Ov_Value_List& run)
{
    Walk_Path path;
    auto chosen_alternative = [&environment](const Ov_Value& decision) {
        return evaluate_description(environment, decision);
    };
    auto select = [&](Ov_Object& action) {
        Ov_Object copy = action.Copy_Without_Constraints();
        run.Add(Ov_Value(copy.To_Wrapper()));
        if (Is_Kind(copy, Create_Object_Action)) {
            copy.Set(Ov_ITEM_PROTOTYPE, evaluate_description(environment, copy.Get(Ov_ITEM_PROTOTYPE)));
            copy.Set(Ov_ITEMS, evaluate_description(environment, copy.Get(Ov_ITEMS)));
            // Performed now, so that later descriptions of this run find the new objects
            // through the creation variable.
            Call_Object_Method(copy, Ov_DO_METHOD);
        }
    };
    Walk_Behaviour(description, path, chosen_alternative, select);
}

bool Computes_Value(const Ov_Object& action)
{
    return Is_Kind(action, Move_Grow_Action) || Is_Kind(action, Change_Property_Action) ||
           Is_Kind(action, Reparent_Action);
}

void evaluate_action_values(Evaluation_Environment& environment, Ov_Value_List& run)
{
    for (run.Start(); !run.Past_Last(); run.Next()) {
        Ov_Object action(run.Get());
        if (Is_Kind(action, Create_Object_Action))
            continue;
        Ov_Value objects = evaluate_description(environment, action.Get(Ov_OBJECT_MODIFIED));
        action.Set(Ov_OBJECT_MODIFIED, objects);
        if (Computes_Value(action)) {
            Ov_Value description = action.Get(Ov_VALUE);
            if (Ov_Value_List::Holds_Type(objects)) {
                Ov_Value_List each(objects);
                Ov_Value_List values = Ov_Value_List::New_Empty_List();
                for (each.Start(); !each.Past_Last(); each.Next()) {
                    environment.current_object = Ov_Object_In(each.Get());
                    values.Add(evaluate_description(environment, description));
                }
                action.Set(Ov_VALUE, Ov_Value_Of(values));
            } else {
                environment.current_object = Ov_Object_In(objects);
                action.Set(Ov_VALUE, evaluate_description(environment, description));
            }
        }
        environment.current_object = Ov_Object();
    }
}

// Steps 1 to 5 of a run: the copies of the chosen actions with their objects and values.
Ov_Value_List Selected_Actions(const Ov_Object& environment_event, const Ov_Value& description)
{
    Evaluation_Environment environment(environment_event);
    Ov_Value_List run = Ov_Value_List::New_Empty_List();
    select_behavior_actions(description, environment, run);
    {
        // The copies' objects and values compute the same selections again and again, many
        // through decisions, for every action and every object. Between the creations above
        // and the performing below nothing changes the drawing or a description (the values
        // go into the copies, which no description holds), so what is computed is
        // remembered, with the branches its decisions took, until the values are in.
        Remembered_Computations remembered;
        Decisions_Remembered decisions;
        evaluate_action_values(environment, run);
    }
    return run;
}

Ov_Value Behaviour_Of(const Ov_Object& holder)
{
    return holder.Is_Valid() ? holder.Get_Without_Error(ACTIONS) : Ov_Value();
}

void Perform(Ov_Value_List run)
{
    for (run.Start(); !run.Past_Last(); run.Next()) {
        Ov_Object action(run.Get());
        Call_Object_Method(action, Ov_DO_METHOD);
    }
}

void Run(Ov_Object& history_event, const Ov_Object& environment_event, const Ov_Value& description)
{
    Ov_Value_List run = Selected_Actions(environment_event, description);
    history_event.Set(HISTORY, Ov_Value_Of(run));
    Perform(run);
}

// [SECTION] Event methods

// The object whose MOUSE_STATE names the mouse-state holder: the OPERATES_ON of the
// behaviour control's MENUBAR, or the null object when any of them is not set.
Ov_Object Mouse_State_Owner(const Ov_Object& control)
{
    if (!control.Is_Valid())
        return Ov_Object();
    Ov_Object menubar = Ov_Object_In(control.Get_Without_Error(MENUBAR));
    if (!menubar.Is_Valid())
        return Ov_Object();
    return Ov_Object_In(menubar.Get_Without_Error(Ov_OPERATES_ON));
}

Ov_Object Control_Of(const Ov_Object& event)
{
    return Ov_Object_In(event.Get_Without_Error(BEHAVIOR_CONTROL));
}

bool Has_Saved_Mouse_State(const Ov_Object& event)
{
    Ov_Value saved = event.Get_Without_Error(MOUSE_STATE);
    return Ov_Value_List::Holds_Type(saved) && Ov_Value_List(saved).Length() > 0;
}

void event_do(Ov_Object event)
{
    run_event_behavior(event, Ov_Object_In(event.Get_Without_Error(ACTIONS)));
    if (Is_Kind(event, Input_Event))
        return;
    Ov_Object control = Control_Of(event);
    Ov_Object owner = Mouse_State_Owner(control);
    if (owner.Is_Valid() && control.Get_Without_Error(DIALOG_NAME) == 0)
        save_and_reset_mouse_state(event, owner);
    else
        event.Set(MOUSE_STATE, Empty_List());
}

void event_undo(Ov_Object event)
{
    undo_event_history(event);
    if (!Has_Saved_Mouse_State(event))
        return;
    Ov_Object owner = Mouse_State_Owner(Control_Of(event));
    if (owner.Is_Valid())
        restore_mouse_state(event, owner);
}

void event_redo(Ov_Object event)
{
    redo_event_history(event);
    if (!Has_Saved_Mouse_State(event))
        return;
    Ov_Object owner = Mouse_State_Owner(Control_Of(event));
    if (owner.Is_Valid())
        reset_mouse_state(owner);
}

Ov_Object_Method::Wrapper event_do_wrapper(event_do, "event_do");
Ov_Object_Method::Wrapper event_undo_wrapper(event_undo, "event_undo");
Ov_Object_Method::Wrapper event_redo_wrapper(event_redo, "event_redo");

// [SECTION] Services over recorded steps

// The items of a list value, or the one value.
template <typename Visit>
void For_Each_Item(const Ov_Value& value, Visit&& visit)
{
    if (Ov_Value_List::Holds_Type(value)) {
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            visit(list.Get());
    } else {
        visit(value);
    }
}

// The owner of a flip book: the deck whose card moved.
Ov_Object Deck_Of_Flip_Book(const Ov_Value& value)
{
    Ov_Object book = Ov_Object_In(value);
    if (!Is_Kind(book, Ov_Flip_Book_Group))
        return Ov_Object();
    return book.Get_Owner(Ov_GET_ERROR_VALUE);
}

// Calls visit(deck) for each deck whose cards the step moved: the decks a Move_Grow_Event's
// card left or entered (the owners of its flip-book OLD_OWNER and NEW_OWNER; the null object
// for another owner) and the decks among a Reparent_Action's VALUE and OLD_VALUE.
template <typename Visit>
void For_Each_Deck_Moved(const Ov_Object& step, Visit&& visit)
{
    if (Is_Kind(step, Move_Grow_Event)) {
        visit(Deck_Of_Flip_Book(step.Get_Without_Error(OLD_OWNER)));
        visit(Deck_Of_Flip_Book(step.Get_Without_Error(NEW_OWNER)));
    }
    if (Is_Kind(step, Reparent_Action))
        for (Ov_Slot_Key key : {Ov_VALUE, Ov_OLD_VALUE})
            For_Each_Item(step.Get_Without_Error(key), [&](const Ov_Value& item) {
                Ov_Object owner = Ov_Object_In(item);
                if (Is_Kind(owner, Deck_Proto))
                    visit(owner);
            });
}

bool Touches_Its_Objects(const Ov_Object& step)
{
    for (const Ov_Object* kind : {&Delete_Object_Action, &Delete_Object_Event, &Move_Grow_Action, &Move_Grow_Event,
                                  &Change_Property_Action, &Change_Property_Event, &Shuffle_Action, &Shuffle_Event,
                                  &Reparent_Action})
        if (Is_Kind(step, *kind))
            return true;
    return false;
}

// The i-th item of the list value when `owner` is the i-th item of `held`, the value
// itself when `held` is the owner; no value otherwise.
bool Order_For(const Ov_Object& owner, const Ov_Value& held, const Ov_Value& orders, Ov_Value& order)
{
    if (Ov_Value_List::Holds_Type(held)) {
        Ov_Value_List list(held);
        std::int32_t index = 0;
        for (list.Start(); !list.Past_Last(); list.Next(), ++index) {
            if (Ov_Object_In(list.Get()) == owner && owner.Is_Valid()) {
                if (!Ov_Value_List::Holds_Type(orders) || Ov_Value_List(orders).Length() <= index)
                    return false;
                order = Ov_Value_List(orders).Get_Nth(index);
                return true;
            }
        }
        return false;
    }
    if (Ov_Object_In(held) != owner)
        return false;
    order = orders;
    return true;
}

Ov_Value_List List_Or_Empty(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List::New_Empty_List();
}

// The page the deck showed before the steps, as the first step that moved a card of it kept
// it (a behaviour's reparent out of the deck, and a card taken off it by hand, do); no value
// when that step kept none.
Ov_Value Page_Before(const Ov_Object& deck, const Ov_Value_List& steps)
{
    for (const Ov_Value& item : Ov_Items_In(steps)) {
        const Ov_Object step = Ov_Object_In(item);
        bool moved = false;
        For_Each_Deck_Moved(step, [&](const Ov_Object& one) { moved = moved || (one.Is_Valid() && one == deck); });
        if (!moved)
            continue;
        Ov_Value page;
        if (Is_Kind(step, Reparent_Action))
            Order_For(deck, step.Get_Without_Error(Ov_OLD_VALUE), step.Get_Without_Error(OLD_PAGE), page);
        else if (Deck_Of_Flip_Book(step.Get_Without_Error(OLD_OWNER)) == deck)
            page = step.Get_Without_Error(OLD_PAGE);
        return page;
    }
    return Ov_No_Value;
}

}  // namespace

const Ov_Object_Method event_do_method(&event_do_wrapper, event_do);
const Ov_Object_Method event_undo_method(&event_undo_wrapper, event_undo);
const Ov_Object_Method event_redo_method(&event_redo_wrapper, event_redo);

void run_event_behavior(Ov_Object& event, const Ov_Object& holder)
{
    Ov_Value description = Behaviour_Of(holder);
    clear_behavior_marks(description);
    Run(event, event, description);
}

void append_event_behavior(Ov_Object& event, const Ov_Object& holder)
{
    Ov_Value description = Behaviour_Of(holder);
    clear_behavior_marks(description);
    Ov_Value_List run = Selected_Actions(event, description);
    Perform(run);
    // The history is taken out of the slot while it grows, so that it is not shared and
    // the new actions join it in place instead of a copy of the whole list.
    Ov_Value held = event.Get_Without_Error(HISTORY);
    Ov_Value_List history = List_Or_Empty(held);
    held.Reset();
    event.Set(HISTORY, Ov_No_Value);
    history.Append(run);
    event.Set(HISTORY, Ov_Value_Of(history));
}

void run_event_behavior_preevaluated(Ov_Object& history_event, const Ov_Object& environment_event,
                                     const Ov_Object& holder, const Ov_Value_List& decks,
                                     const Ov_Value_List& orders)
{
    Ov_Value description = Behaviour_Of(holder);
    clear_behavior_marks(description);
    store_preevaluated_orders(description, decks, orders);
    Run(history_event, environment_event, description);
}

void undo_event_history(Ov_Object& event)
{
    Ov_Value_List history = List_Or_Empty(event.Get_Without_Error(HISTORY));
    for (std::int32_t index = history.Length() - 1; index >= 0; --index) {
        Ov_Object action(history.Get_Nth(index));
        Call_Object_Method(action, Ov_UNDO_METHOD);
    }
}

void redo_event_history(Ov_Object& event)
{
    Ov_Value_List history = List_Or_Empty(event.Get_Without_Error(HISTORY));
    for (history.Start(); !history.Past_Last(); history.Next()) {
        Ov_Object action(history.Get());
        Call_Object_Method(action, Ov_REDO_METHOD);
    }
}

Ov_Value_List objects_touched_by(const Ov_Value_List& steps)
{
    Ov_Value_List touched = Ov_Value_List::New_Empty_List();
    auto note = [&touched](const Ov_Object& object) {
        if (object.Is_Valid())
            touched.Append_Missing(Ov_Value(object.To_Wrapper()));
    };
    Ov_Value_List walk = steps;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object step = Ov_Object_In(walk.Get());
        For_Each_Deck_Moved(step, note);
        if (Touches_Its_Objects(step))
            For_Each_Item(step.Get_Without_Error(Ov_OBJECT_MODIFIED),
                          [&](const Ov_Value& item) { note(Ov_Object_In(item)); });
    }
    return touched;
}

void restore_ghost_through_actions(Ov_Object& target, const Ov_Value_List& actions, Ov_Object& ghost)
{
    if (!ghost.Is_Valid()) {
        std::cout << "Restore Original State sent a destroyed ghost." << std::endl;
        return;
    }
    for (std::int32_t index = actions.Length() - 1; index >= 0; --index) {
        Ov_Object action(actions.Get_Nth(index));
        Restore_Ghost_Method restore = action.Get(ACTION_RESTORE_METHOD);
        restore(action, target, ghost);
    }
}

Ov_Value_List find_original_part_order(const Ov_Object& owner, const Ov_Value_List& steps)
{
    Ov_Value_List walk = steps;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object step = Ov_Object_In(walk.Get());
        Ov_Value order;
        bool found = false;
        if (Is_Kind(step, Move_Z_Order_Event) || Is_Kind(step, Move_Z_Order_Action)) {
            if (owner.Is_Valid() && Ov_Object_In(step.Get_Without_Error(Ov_OPERATES_ON)) == owner) {
                order = step.Get_Without_Error(Ov_OLD_VALUE);
                found = true;
            }
        } else if (Is_Kind(step, Move_Grow_Event)) {
            if (owner.Is_Valid() && Ov_Object_In(step.Get_Without_Error(OLD_OWNER)) == owner) {
                order = step.Get_Without_Error(OLD_ORDER);
                found = true;
            } else if (owner.Is_Valid() && Ov_Object_In(step.Get_Without_Error(NEW_OWNER)) == owner) {
                order = step.Get_Without_Error(NEW_ORDER);
                found = true;
            }
        } else if (Is_Kind(step, Reparent_Action)) {
            // A reparent names the deck whose flip book held or takes the object.
            Ov_Object named = Deck_Of_Flip_Book(Ov_Value_Of(owner));
            if (!named.Is_Valid())
                named = owner;
            found = Order_For(named, step.Get_Without_Error(Ov_OLD_VALUE), step.Get_Without_Error(OLD_ORDER), order) ||
                    Order_For(named, step.Get_Without_Error(Ov_VALUE), step.Get_Without_Error(NEW_ORDER), order);
        }
        if (found)
            return List_Or_Empty(order);
    }
    return Ov_Value_List::New_Empty_List();
}

void record_actions_history(Context_Slot_Access& history, const Ov_Value_List& actions, const Ov_Value_List& decks)
{
    Ov_Value_List walk = actions;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object action(walk.Get());
        History_Method record = action.Get(ACTION_HISTORY_METHOD);
        record(action, history);
    }
    Ov_Value_List each = decks;
    for (each.Start(); !each.Past_Last(); each.Next())
        history.Note_Flip_Book_Parts(Ov_Object_In(each.Get()));
}

void record_deck_pages_before(Context_Slot_Access& history, const Ov_Value_List& steps)
{
    Ov_Value_List decks = Ov_Value_List::New_Empty_List();
    Ov_Value_List walk = steps;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        For_Each_Deck_Moved(Ov_Object_In(walk.Get()), [&decks](const Ov_Object& deck) {
            if (deck.Is_Valid())
                decks.Append_Missing(Ov_Value_Of(deck));
        });
    for (const Ov_Value& item : Ov_Items_In(decks)) {
        const Ov_Object deck = Ov_Object_In(item);
        Ov_Object book = Ov_Object_In(deck.Get_Without_Error(FLIP_BOOK));
        Ov_Value_List pages = Is_Kind(book, Ov_Flip_Book_Group) ? find_original_part_order(book, steps)
                                                                : Ov_Value_List::New_Empty_List();
        if (pages.Empty())
            continue;
        // The book is active while it holds a page other than its empty sign, which it keeps
        // (as a part or aside) whether it shows it or not.
        Ov_Object sign = Ov_Object_In(book.Get_Without_Error(EMPTY_PART));
        bool active = false;
        for (const Ov_Value& page : Ov_Items_In(pages))
            active = active || !(Ov_Object_In(page) == sign);
        history.Set_Slot(book, Ov_FLIP_BOOK_PARTS, Ov_Value_Of(pages));
        history.Set_Slot(book, Ov_ACTIVE, Ov_Value(active));
        record_page_in_history(history, deck, Page_Before(deck, steps));
    }
}
