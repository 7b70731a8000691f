#include "editor/Demonstration_Ghosts.h"

#include <unordered_set>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Ghost_Copies.h"
#include "events/Behaviour_Engine.h"
#include "events/Demonstration_History.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Type_Tags.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Is(const Ov_Object& object, const Ov_Object& prototype)
{
    return object.Is_Valid() && prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

Ov_Value Empty_List()
{
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

// The objects of a step's slot: each object of a list, or the one object.
void Add_Objects(const Ov_Value& value, Ov_Value_List& objects)
{
    if (Ov_Object::Holds_Type(value)) {
        objects.Add(value);
        return;
    }
    for (const Ov_Value& item : Ov_Items_In(value))
        if (Ov_Object::Holds_Type(item))
            objects.Add(item);
}

// What a control remembers between evaluations: the newest command of the history when its
// ACTIONS last saw no dialog up, the event copies its last demonstration list made (they are
// destroyed when the list is made again), and what its ghosts were made for: the step of the
// history whose actions they show, or a demonstration going on.
struct Demonstration_State {
    Ov_Object control;
    Ov_Value idle_newest;
    std::vector<Ov_Object> copies;
    Ov_Object ghost_step;
    bool ghosts_of_demonstration = false;
};

std::vector<Demonstration_State>& States()
{
    static std::vector<Demonstration_State> states;
    return states;
}

void Drop_Copies(Demonstration_State& state)
{
    for (Ov_Object& copy : state.copies)
        if (copy.Is_Valid())
            copy.Destroy();
    state.copies.clear();
}

Demonstration_State& State_Of(const Ov_Object& control)
{
    std::vector<Demonstration_State>& states = States();
    std::erase_if(states, [](Demonstration_State& state) {
        if (state.control.Is_Valid())
            return false;
        Drop_Copies(state);
        return true;
    });
    for (Demonstration_State& state : states)
        if (state.control == control)
            return state;
    states.push_back({control, Ov_Value(), {}, Ov_Object(), false});
    return states.back();
}

// The newest step of the handler's history (from latest_event back through
// latest_event_before) whose HISTORY is not empty, or the null object.
Ov_Object Latest_Step_With_Actions(const Ov_Object& undo_handler)
{
    std::unordered_set<const void*> seen;
    for (Ov_Object step = latest_event(undo_handler); step.Is_Valid() && seen.insert(step.Get_Data()).second;
         step = latest_event_before(undo_handler, step))
        if (Ov_List_In(step.Get(HISTORY, Ov_LENIENT_READ)).Length() > 0)
            return step;
    return Ov_Object();
}

// The actions the formulas show, and the step of the history they are the HISTORY of (the
// null object while a dialog is up, the feedback is hidden or no step has actions).
struct Recorded {
    Ov_Value_List actions;
    Ov_Object step;
};

// None while the feedback is hidden, the control's ACTIONS while a dialog is up, else the
// latest step's.
Recorded Recorded_Steps(const Ov_Object& control)
{
    if (control.Get(FEEDBACK_HIDDEN, Ov_LENIENT_READ).Is_Valid())
        return {Ov_Value_List::New_Empty_List(), Ov_Object()};
    if (int(control.Get(DIALOG_NAME)) != 0)
        return {Ov_List_In(control.Get(ACTIONS)), Ov_Object()};
    Ov_Object step = Latest_Step_With_Actions(Ov_Object_In(control.Get(Ov_UNDO_HANDLER, Ov_LENIENT_READ)));
    return {step.Is_Valid() ? Ov_List_In(step.Get(HISTORY, Ov_LENIENT_READ)) : Ov_Value_List::New_Empty_List(), step};
}

Ov_Value_List Recorded_Actions(const Ov_Object& control)
{
    return Recorded_Steps(control).actions;
}

// The slot's value from the formula's last evaluation (the empty list at first).
Ov_Value_List Old_List(const Ov_Object& control, Ov_Slot_Key key)
{
    return Ov_List_In(control.Get(key, Ov_QUIET_READ));
}

bool Is_Start_Command(const Ov_Object& command)
{
    return Is(command, Behavior_Command) && command.Get(IS_START_COMMAND, Ov_QUIET_READ) == true;
}

// The event copies that the Done commands of the history hold in their HISTORY.
std::unordered_set<const void*> Copies_Kept_By_Done_Commands(const Ov_Value_List& history)
{
    std::unordered_set<const void*> kept;
    for (const Ov_Value& item : Ov_Items_In(history)) {
        Ov_Object command = Ov_Object_In(item);
        if (!Is(command, Done_Command))
            continue;
        for (const Ov_Value& step : Ov_Items_In(command.Get(HISTORY, Ov_QUIET_READ)))
            if (Is(Ov_Object_In(step), Event_Command))
                kept.insert(Ov_Object_In(step).Get_Data());
    }
    return kept;
}

Ov_Value Cull_Actions_From_History(Ov_Object& control)
{
    control.Set(HISTORY_EVENT, Ov_Object(), Ov_SET_MAY_CREATE);
    Demonstration_State& state = State_Of(control);
    bool idle = int(control.Get(DIALOG_NAME)) == 0;
    // Each new command of the history makes the demonstration again.
    Ov_Object handler = Ov_Object_In(control.Get(Ov_UNDO_HANDLER, Ov_LENIENT_READ));
    Ov_Value_List history = handler.Is_Valid() ? Ov_List_In(handler.Get(Ov_COMMAND, Ov_LENIENT_READ)) : Ov_Value_List();
    Ov_Value newest = history.Length() > 0 ? history.Get_First() : Ov_Value();
    if (idle) {
        state.idle_newest = newest;
        Drop_Copies(state);
        return Empty_List();
    }
    // The start command itself shows nothing, nor does the moment before it enters the
    // history: the demonstration shows once a step follows the start.
    if (!history.Has_Data() || newest == state.idle_newest || Is_Start_Command(Ov_Object_In(newest)))
        return Empty_List();
    Ov_Object event;
    Ov_Value_List demonstration = Ov_Value_List::New_Empty_List();
    {
        Ov_Context_Scope stored_values(&Ov_Default_Context);
        collect_demonstration(history, event, demonstration);
    }
    Drop_Copies(state);
    // A demonstration that follows a Done takes that Done's recorded steps in, with the event
    // copies the Done keeps: only the copies made here are this list's to destroy.
    const std::unordered_set<const void*> kept = Copies_Kept_By_Done_Commands(history);
    for (const Ov_Value& item : Ov_Items_In(demonstration)) {
        Ov_Object step = Ov_Object_In(item);
        if (Is(step, Event_Command) && !kept.contains(step.Get_Data()))
            state.copies.push_back(step);
    }
    if (event.Is_Valid()) {
        control.Set(HISTORY_EVENT, event);
        demonstration.Add(Ov_Value_Of(event), false);
    }
    return Ov_Value_Of(demonstration);
}

Ov_Value Find_Created_Objects(Ov_Object& control)
{
    Ov_Value_List created = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(Recorded_Actions(control))) {
        Ov_Object step = Ov_Object_In(item);
        if (Is(step, Create_Object_Event) || Is(step, Create_Object_Action))
            Add_Objects(step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ), created);
    }
    return Ov_Value_Of(created);
}

Ov_Value Find_Deleted_Objects(Ov_Object& control)
{
    Ov_Value_List deleted = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(Recorded_Actions(control))) {
        Ov_Object step = Ov_Object_In(item);
        if (!Is(step, Delete_Object_Event) && !Is(step, Delete_Object_Action))
            continue;
        Ov_Value_List objects = Ov_Value_List::New_Empty_List();
        Add_Objects(step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ), objects);
        const Ov_Value& saved = step.Get(Ov_SAVED_OLD_OBJECT_OWNER, Ov_LENIENT_READ);
        std::vector<Ov_Value> owners = Ov_Items_In(saved);
        std::vector<Ov_Value> each = Ov_Items_In(objects);
        for (std::size_t i = 0; i < each.size(); ++i) {
            Ov_Object object = Ov_Object_In(each[i]);
            if (!object.Is_Valid())
                continue;
            Ov_Value owner = Ov_Value_List::Holds_Type(saved) ? (i < owners.size() ? owners[i] : Ov_Value())
                                                              : saved;
            object.Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_Value_Of(Ov_Object_In(owner)), Ov_SET_MAY_CREATE);
            deleted.Add(each[i]);
        }
    }
    return Ov_Value_Of(deleted);
}

Ov_Value Generate_Delete_Markers(Ov_Object& control)
{
    Ov_Value_List markers = Old_List(control, DELETE_MARKERS);
    Ov_Object menubar = Ov_Object_In(control.Get(MENUBAR, Ov_LENIENT_READ));
    bool marking = menubar.Is_Valid() && menubar.Get(CREATE_MARK, Ov_LENIENT_READ).Is_Valid();
    Ov_Value_List deleted = marking ? Ov_List_In(control.Get(DELETED_OBJECT)) : Ov_Value_List::New_Empty_List();
    std::unordered_set<const void*> wanted;
    for (const Ov_Value& item : Ov_Items_In(deleted))
        wanted.insert(Ov_Object_In(item).Get_Data());

    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(markers)) {
        Ov_Object marker = Ov_Object_In(item);
        if (!marker.Is_Valid())
            continue;
        Ov_Object object = Ov_Object_In(marker.Get(Ov_OPERATES_ON, Ov_QUIET_READ));
        bool still = object.Is_Valid() && wanted.contains(object.Get_Data()) &&
                     Ov_Object_In(object.Get(Ov_SAVED_OLD_OBJECT_OWNER, Ov_QUIET_READ)).Is_Valid();
        if (still) {
            kept.Add(item);
            continue;
        }
        if (object.Is_Valid())
            object.Set(MARKER_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE);
        marker.Destroy();
    }
    for (const Ov_Value& item : Ov_Items_In(deleted)) {
        Ov_Object object = Ov_Object_In(item);
        Ov_Object old_owner = Ov_Object_In(object.Get(Ov_SAVED_OLD_OBJECT_OWNER, Ov_LENIENT_READ));
        if (!old_owner.Is_Valid() || Ov_Object_In(object.Get(MARKER_OBJECT, Ov_QUIET_READ)).Is_Valid())
            continue;
        Ov_Object marker = Delete_Marker.Create();
        marker.Set(Ov_OPERATES_ON, object, Ov_SET_MAY_CREATE);
        object.Set(MARKER_OBJECT, marker, Ov_SET_MAY_CREATE);
        old_owner.Add_Part(marker);
        kept.Add(Ov_Value_Of(marker));
    }
    return Ov_Value_Of(kept);
}

Ov_Value Find_Shuffled_Objects(Ov_Object& control)
{
    Ov_Value_List shuffled = Ov_Value_List::New_Empty_List();
    if (int(control.Get(DIALOG_NAME)) != 0)
        return Ov_Value_Of(shuffled);
    Ov_Object step = latest_event(Ov_Object_In(control.Get(Ov_UNDO_HANDLER, Ov_LENIENT_READ)));
    if (!Is(step, Done_Command) && !Is(step, Event_Command) && !Is(step, Reshuffle_Command))
        return Ov_Value_Of(shuffled);
    for (const Ov_Value& item : Ov_Items_In(step.Get(HISTORY, Ov_LENIENT_READ))) {
        Ov_Object action = Ov_Object_In(item);
        if (Is(action, Shuffle_Event) || Is(action, Shuffle_Action))
            Add_Objects(action.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ), shuffled);
    }
    return Ov_Value_Of(shuffled);
}

Ov_Value Mark_Shuffled_Decks(Ov_Object& control)
{
    Ov_Value shuffled = control.Get(SHUFFLED_OBJECT);
    std::unordered_set<const void*> marked;
    for (const Ov_Value& item : Ov_Items_In(shuffled)) {
        Ov_Object deck = Ov_Object_In(item);
        if (!deck.Is_Valid())
            continue;
        deck.Set(RESHUFFLE_ACTIVE, true, Ov_SET_MAY_CREATE);
        marked.insert(deck.Get_Data());
    }
    for (const Ov_Value& item : Ov_Items_In(Old_List(control, MARKED_DECKS))) {
        Ov_Object deck = Ov_Object_In(item);
        if (deck.Is_Valid() && !marked.contains(deck.Get_Data()))
            deck.Set(RESHUFFLE_ACTIVE, false, Ov_SET_MAY_CREATE);
    }
    return shuffled;
}

// Whether the step is the Done the history ends with: the one that just ended a
// demonstration, whose HISTORY is that demonstration.
bool Is_Done_Just_Pressed(const Ov_Object& control, const Ov_Object& step)
{
    Ov_Object handler = Ov_Object_In(control.Get(Ov_UNDO_HANDLER, Ov_LENIENT_READ));
    Ov_Value_List history = handler.Is_Valid() ? Ov_List_In(handler.Get(Ov_COMMAND, Ov_LENIENT_READ))
                                               : Ov_Value_List::New_Empty_List();
    return Is(step, Done_Command) && history.Length() > 0 && history.Get_First() == Ov_Value_Of(step);
}

// Whether the ghosts shown were made for other actions than the recorded ones (whose step
// is `step`), noting what the recorded ones are. A demonstration starts with no ghosts and
// keeps its own as it goes on, and the Done that ends it keeps them. Any other step shows its
// objects as they were before it, which the ghosts of an earlier step do not: an object that
// a behaviour run moves again, or that a Cancel puts back, would be ghosted where it stands.
bool Ghosts_Of_Another_Step(Demonstration_State& state, const Ov_Object& control, const Ov_Object& step)
{
    const bool demonstrating = int(control.Get(DIALOG_NAME)) != 0;
    const bool another = !demonstrating && (state.ghosts_of_demonstration ? !Is_Done_Just_Pressed(control, step)
                                                                         : !(step == state.ghost_step));
    state.ghost_step = step;
    state.ghosts_of_demonstration = demonstrating;
    return another;
}

int Find_Ghost_Objects(Ov_Object& control)
{
    Recorded recorded = Recorded_Steps(control);
    Ov_Value_List touched = objects_touched_by(recorded.actions);
    Ov_Value_List current = Old_List(control, GHOST_OBJECT);
    if (Ghosts_Of_Another_Step(State_Of(control), control, recorded.step) && current.Length() > 0) {
        // The old ghosts go now, so that their objects get new ones, taken back through the
        // recorded actions, even when the list of objects stays the same.
        {
            Ov_Context_Scope stored_values(&Ov_Default_Context);
            generate_ghost_group_list(Ov_Value_List::New_Empty_List(), recorded.actions,
                                      Old_List(control, GHOST_GROUPS));
        }
        control.Set(GHOST_OBJECT, Ov_Value_Of(touched), Ov_SET_MAY_CREATE);
        control.Note_Changed(GHOST_OBJECT);
        return 0;
    }
    // The same objects in the same order keep their ghosts; any other list replaces them.
    if (!(current == touched))
        control.Set(GHOST_OBJECT, Ov_Value_Of(touched), Ov_SET_MAY_CREATE);
    return 0;
}

Ov_Value Generate_Ghosts(Ov_Object& control)
{
    Ov_Value_List objects = Ov_List_In(control.Get(GHOST_OBJECT));
    Ov_Value_List old = Old_List(control, GHOST_GENERATOR);
    Ov_Context_Scope stored_values(&Ov_Default_Context);
    return Ov_Value_Of(generate_ghost_list(objects, Recorded_Actions(control), old));
}

Ov_Value Generate_Ghost_Groups(Ov_Object& control)
{
    Ov_Value_List ghosts = Ov_List_In(control.Get(GHOST_GENERATOR));
    Ov_Value_List old = Old_List(control, GHOST_GROUPS);
    Ov_Context_Scope stored_values(&Ov_Default_Context);
    return Ov_Value_Of(generate_ghost_group_list(ghosts, Recorded_Actions(control), old));
}

}  // namespace

Ov_Formula cull_actions_from_history(Cull_Actions_From_History, "cull_actions_from_history");
Ov_Formula find_created_objects(Find_Created_Objects, "find_created_objects");
Ov_Formula find_deleted_objects(Find_Deleted_Objects, "find_deleted_objects");
Ov_Formula generate_delete_markers(Generate_Delete_Markers, "generate_delete_markers");
Ov_Formula find_shuffled_objects(Find_Shuffled_Objects, "find_shuffled_objects");
Ov_Formula mark_shuffled_decks(Mark_Shuffled_Decks, "mark_shuffled_decks");
Ov_Formula find_ghost_objects(Find_Ghost_Objects, "find_ghost_objects");
Ov_Formula generate_ghosts(Generate_Ghosts, "generate_ghosts");
Ov_Formula generate_ghost_groups(Generate_Ghost_Groups, "generate_ghost_groups");

void install_ghost_formulas(Ov_Object& control)
{
    for (Ov_Slot_Key key : {GHOST_OBJECT, GHOST_GENERATOR})
        if (control.Get_Without_Error(key).Get_Tag() == Ov_MISSING_SLOT_ERROR_TAG)
            control.Add(key, Empty_List());
    if (control.Get_Without_Error(HISTORY_EVENT).Get_Tag() == Ov_MISSING_SLOT_ERROR_TAG)
        control.Add(HISTORY_EVENT, Ov_Object());
    if (control.Get_Without_Error(FEEDBACK_HIDDEN).Get_Tag() == Ov_MISSING_SLOT_ERROR_TAG)
        control.Add(FEEDBACK_HIDDEN, false);
    const std::pair<Ov_Slot_Key, const Ov_Formula*> formulas[] = {
        {ACTIONS, &cull_actions_from_history},     {CREATED_OBJECT, &find_created_objects},
        {DELETED_OBJECT, &find_deleted_objects},   {DELETE_MARKERS, &generate_delete_markers},
        {SHUFFLED_OBJECT, &find_shuffled_objects}, {MARKED_DECKS, &mark_shuffled_decks},
        {GHOST_FINDER, &find_ghost_objects},       {GHOST_GENERATOR, &generate_ghosts},
        {GHOST_GROUPS, &generate_ghost_groups}};
    // They run when the update reads them, not as soon as anything is read after an input
    // changed: in the middle of a command they would see its steps half done.
    for (const auto& [key, formula] : formulas)
        control.Set(key, *formula, Ov_SET_MAY_CREATE).Set_Demon_Bits(key, 0);
    for (const auto& [key, formula] : formulas)
        Ov_Register_Eager_Slot(control, key);
}

bool is_demonstration_feedback(const Ov_Object& part)
{
    return Is(part, Ghost_Group) || Is(part, Delete_Marker) || Is(part, Arrow_Proto) || has_actual_object(part);
}

Ov_Value_List latest_steps_with_actions(const Ov_Object& undo_handler)
{
    Ov_Object step = Latest_Step_With_Actions(undo_handler);
    return step.Is_Valid() ? Ov_List_In(step.Get(HISTORY, Ov_LENIENT_READ)) : Ov_Value_List::New_Empty_List();
}
