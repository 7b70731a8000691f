/*
 * Reads the undo handler's command list from the newest command back, to find the event a
 * demonstration is about and to gather what was demonstrated. The lookups place the list's current
 * position and hand it to scan_history_for_event, which starts there and moves it on;
 * collect_demonstration does the same once its own walk has reached the start command. That
 * position is therefore shared state between caller and scan. The remaining functions pick out
 * events and objects, exchange copies for their sources, and flatten nested behaviours into plain
 * actions.
 */
#include "events/Demonstration_History.h"

#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "behaviour_data/List_Set_Operations.h"
#include "events/Behaviour_Walk_Path_internal.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Key.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Is(const Ov_Object& object, const Ov_Object& prototype)
{
    return Is_Instance_Of_Prototype(object, prototype);
}

bool Flag(const Ov_Object& command, Ov_Slot_Key key)
{
    return command.Get(key, Ov_LENIENT_READ) == true;
}

Ov_Value_List Commands_Of(const Ov_Object& undo_handler)
{
    return undo_handler.Is_Valid() ? Ov_List_In(undo_handler.Get(Ov_COMMAND, Ov_LENIENT_READ)) : Ov_Value_List();
}

// Steps to older commands until a response command is current or the list ends.
void Skip_To_Response(Ov_Value_List& history)
{
    for (history.Next(); !history.Past_Last(); history.Next())
        if (Is(Ov_Object_In(history.Get()), Response_Command))
            return;
}

// Find moves the list's current position, so this must not be used on a list that is being walked.
bool Holds(Ov_Value_List& list, const Ov_Value& item)
{
    return list.Length() > 0 && list.Find(item);
}

// Makes the item just older than the first one holding `command` current (none when it
// is the oldest); the newest when it is not found.
void Start_Past(Ov_Value_List& history, const Ov_Object& command)
{
    history.Start();
    if (command.Is_Valid() && history.Find(Ov_Value_Of(command)))
        history.Next();
    else
        history.Start();
}

}  // namespace

// hidden counts the back-up commands met whose undone step is still to come. For Back_Up, event B,
// event A, newest first, it rises to 1, B brings it back to 0 and is passed over, and A is
// returned. An advance uses up a back-up in the same way. A contents command ends the search with
// a null object.
Ov_Object scan_history_for_event(Ov_Value_List& history)
{
    int hidden = 0;
    for (; !history.Past_Last(); history.Next()) {
        Ov_Object command = Ov_Object_In(history.Get());
        if (Is(command, Advance_Command)) {
            // The event is two links away: the advance operates on a command that in turn operates
            // on the event.
            if (hidden == 0)
                return Ov_Object_In(Ov_Object_In(command.Get(Ov_OPERATES_ON, Ov_LENIENT_READ)).Get(Ov_OPERATES_ON, Ov_LENIENT_READ));
            --hidden;
        } else if (Is(command, Back_Up_Command)) {
            ++hidden;
        } else if (Is(command, Contents_Command)) {
            return Ov_Object();
        } else if (Is(command, Event_Command)) {
            if (hidden == 0)
                return command;
            --hidden;
        } else if (Is(command, Done_Command)) {
            if (hidden == 0)
                return command;
            // Leaves the response command current, and the loop's own Next then steps past it.
            Skip_To_Response(history);
        } else if (Is(command, Cancel_Command)) {
            Skip_To_Response(history);
        } else if (Is(command, Reshuffle_Command)) {
            if (hidden == 0)
                return command;
        }
        // Next() past the end would start over at the newest command.
        if (history.Past_Last())
            break;
    }
    return Ov_Object();
}

Ov_Object latest_event(const Ov_Object& undo_handler)
{
    Ov_Value_List history = Commands_Of(undo_handler);
    history.Start();
    return scan_history_for_event(history);
}

Ov_Object latest_event_before(const Ov_Object& undo_handler, const Ov_Object& command)
{
    Ov_Value_List history = Commands_Of(undo_handler);
    Start_Past(history, command);
    return scan_history_for_event(history);
}

// Scans from just before the newest response command. Without one, response stays null and
// Start_Past begins at the newest command.
Ov_Object event_before_response(const Ov_Object& undo_handler)
{
    Ov_Value_List history = Commands_Of(undo_handler);
    Ov_Object response;
    for (history.Start(); !history.Past_Last(); history.Next()) {
        Ov_Object command = Ov_Object_In(history.Get());
        if (Is(command, Response_Command)) {
            response = command;
            break;
        }
    }
    Start_Past(history, response);
    return scan_history_for_event(history);
}

// Walks the actions backwards and puts each at the front, so they keep their order ahead of what
// is there: {a, b} before {c} goes through {b, c} to {a, b, c}.
void add_history_actions(const Ov_Object& event, Ov_Value_List& stopped, Ov_Value_List& demonstration)
{
    std::vector<Ov_Value> ran = Ov_Items_In(event.Get(HISTORY, Ov_LENIENT_READ));
    for (auto action = ran.rbegin(); action != ran.rend(); ++action)
        if (!Holds(stopped, *action))
            demonstration.Add(*action, false);
}

// Walks from the newest command back and builds the demonstration from its end, so it reads in the
// order things happened. A stop is newer than what it stopped, so the stopped actions are known
// before the walk meets them.
void collect_demonstration(Ov_Value_List& history, Ov_Object& event, Ov_Value_List& demonstration)
{
    Ov_Value_List stopped = Ov_Value_List::New_Empty_List();
    for (history.Start(); !history.Past_Last(); history.Next()) {
        Ov_Object command = Ov_Object_In(history.Get());
        if (Is(command, Behavior_Command)) {
            stopped.Append(Ov_List_In(command.Get(STOPPED_ACTIONS, Ov_LENIENT_READ)));
            std::vector<Ov_Value> guessed = Ov_Items_In(command.Get(GUESSED_ACTIONS, Ov_LENIENT_READ));
            for (auto action = guessed.rbegin(); action != guessed.rend(); ++action)
                if (!Holds(stopped, *action))
                    demonstration.Add(*action, false);
            if (Flag(command, IS_START_COMMAND))
                break;
            // What was gathered so far, this command's own guesses included, does not belong
            // before the Done command, so collecting starts afresh.
            if (Flag(command, IS_DONE_COMMAND))
                demonstration = Ov_Value_List::New_Empty_List();
        } else if (Is(command, Event_Command) && !Holds(stopped, history.Get())) {
            add_history_actions(command, stopped, demonstration);
            // The event's actions have just been added one by one, so its copy gets an empty
            // HISTORY to keep them from appearing twice. The copy goes in front of them, and the
            // event in the undo history stays unchanged.
            Ov_Object copy = command.Copy_Without_Constraints();
            copy.Set(HISTORY, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
            demonstration.Add(Ov_Value_Of(copy), false);
        }
    }
    // Past the start command; past the end this is the newest command again.
    history.Next();
    event = scan_history_for_event(history);
    // Must come before the steps below, which replace the found command: the actions wanted are
    // those in the HISTORY of the command itself, even when it is a Done or reshuffle command.
    if (event.Is_Valid())
        add_history_actions(event, stopped, demonstration);
    while (event.Is_Valid() && Is(event, Reshuffle_Command))
        event = Ov_Object_In(event.Get(Ov_OPERATES_ON, Ov_LENIENT_READ));
    if (Is(event, Done_Command))
        event = Ov_Object_In(event.Get(SOURCE_EVENT, Ov_LENIENT_READ));
}

// Lists, newest first, the events back to the start command whose ACTIONS holds a valid object. A
// done command drops the newer ones found so far.
Ov_Value_List events_with_behaviors(const Ov_Value_List& history)
{
    Ov_Value_List events = Ov_Value_List::New_Empty_List();
    Ov_Value_List walk = history;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object command = Ov_Object_In(walk.Get());
        if (Is(command, Behavior_Command)) {
            if (Flag(command, IS_START_COMMAND))
                break;
            if (Flag(command, IS_DONE_COMMAND))
                events = Ov_Value_List::New_Empty_List();
        } else if (Is(command, Event_Command) && Ov_Object_In(command.Get(ACTIONS, Ov_LENIENT_READ)).Is_Valid()) {
            events.Add(Ov_Value_Of(command));
        }
    }
    return events;
}

// Gathers the objects of the shuffle actions and events, whether a step names one or a list, and
// keeps each object once.
Ov_Value_List shuffled_objects(const Ov_Value_List& demonstration)
{
    Ov_Value_List objects = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(demonstration)) {
        Ov_Object step = Ov_Object_In(item);
        if (!Is(step, Shuffle_Action) && !Is(step, Shuffle_Event))
            continue;
        Ov_Value modified = step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        if (Ov_Value_List::Holds_Type(modified))
            objects.Append(Ov_Value_List(modified));
        else if (Ov_Object::Holds_Type(modified))
            objects.Add(modified);
    }
    List_Remove_Duplicates(objects);
    return objects;
}

// Swaps each copy in place for its SOURCE_OF_COPY; items without a source stay. With mark set, the
// source gets a link back to its copy in MATCHING_ACTION.
void replace_copies_by_sources(Ov_Value_List& actions, bool mark)
{
    for (actions.Start(); !actions.Past_Last(); actions.Next()) {
        Ov_Object copy = Ov_Object_In(actions.Get());
        if (!copy.Is_Valid())
            continue;
        Ov_Value source = copy.Get(SOURCE_OF_COPY, Ov_LENIENT_READ);
        if (!Ov_Object::Holds_Type(source))
            continue;
        actions.Set(source);
        Ov_Object original(source);
        if (mark && original.Is_Valid())
            original.Set(MATCHING_ACTION, Ov_Value_Of(copy), Ov_SET_MAY_CREATE);
    }
}

namespace {

void Flatten(const Ov_Value& value, Ov_Value_List& actions, Walk_Path& path)
{
    if (Ov_Value_List::Holds_Type(value)) {
        Walk_Step step(path, value);
        if (!step.Entered())
            return;
        for (const Ov_Value& item : Ov_Items_In(value)) {
            if (!Ov_Object::Holds_Type(item)) {
                std::cout << "** Problem: found list in actions" << std::endl;
                // A list directly inside a list is reported, yet its actions are still collected.
                Flatten(item, actions, path);
            } else if (Is(Ov_Object(item), Choice_Command)) {
                Flatten(item, actions, path);
            } else {
                actions.Add(item);
            }
        }
        return;
    }
    Ov_Object object = Ov_Object_In(value);
    if (!Is(object, Choice_Command))
        return;
    // The step leaves the path at the end of the scope, so a choice reached by two separate routes
    // is walked both times; only one met inside itself is skipped.
    Walk_Step step(path, value);
    if (!step.Entered())
        return;
    for (const Ov_Value& alternative : Ov_Items_In(object.Get(ALL_ACTIONS, Ov_LENIENT_READ)))
        Flatten(alternative, actions, path);
}

}  // namespace

void flatten_all_actions(const Ov_Value& description, Ov_Value_List& actions)
{
    Walk_Path path;
    Ov_Object top = Ov_Object_In(description);
    // A lone action is added here because Flatten adds only the items it finds in lists.
    if (top.Is_Valid() && Is(top, Action_Command))
        actions.Add(description);
    else
        Flatten(description, actions, path);
}
