/*
 * Finds the events of the selected objects and simplifies, deletes, restores or displays the
 * behaviours they hold. Find_Events is the shared lookup for these commands, so they agree on
 * which events an object has and in what order. Modify_Behaviours changes the chosen events and
 * leaves three lists on the command that run in step: objects, old behaviours and new behaviours.
 * Put_Back looks the events up again and matches them to the recorded behaviours by position, so
 * the order that Find_Events gives must not change between do and undo. Duplicate_Behavior_Do
 * stands apart: it works on copies already made and hands them on as a list.
 */
#include "shell/Behavior_Menu_Commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "editor/Behavior_Display.h"
#include "editor/Duplicate_Behaviors.h"
#include "events/Event_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Event_Select.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Page_Flip_Events.h"
#include "object_types/types/Timer_Prototype.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Shell_Reads_internal.h"

using namespace shell_reads;

namespace {

using Objects = std::vector<Ov_Object>;

// [SECTION] Where the events are

enum class Carrier { None, Widget, Pair, View };

// The events of an object, what the dialog calls them and what the displays are titled.
struct Events_Of {
    // The three vectors run in parallel: entry i of labels and titles describes entry i of events.
    // An event may be null; it keeps its place so that later positions do not shift.
    Carrier carrier = Carrier::None;
    Objects events;
    std::vector<std::string> labels;
    std::vector<std::string> titles;
};

Ov_Object Event_Of_Command(const Ov_Object& holder)
{
    return Ov_Lenient_Object(Ov_Lenient_Object(holder, Ov_COMMAND), Ov_IMPLEMENTATION_PARENT);
}

bool Is_Widget(const Ov_Object& object)
{
    // Pointers to the prototype handles, so that the loop reads the handles as they are at the
    // call and copies none of them.
    for (const Ov_Object* prototype : {&Button_Proto, &String_Proto, &Number_Proto, &Check_Proto, &Radio_Proto})
        if (object.Is_Instance_Of(*prototype))
            return true;
    return false;
}

Events_Of Find_Events(const Ov_Object& object)
{
    Events_Of found;
    if (!object.Is_Valid())
        return found;
    // The first match wins, so an object that is an instance of several of these prototypes is
    // treated as the earliest one tested. The widget's label is empty because a single event never
    // leads to the dialog.
    if (Is_Widget(object)) {
        found = {Carrier::Widget, {Event_Of_Command(object)}, {""}, {"Command:"}};
    } else if (object.Is_Instance_Of(Timer_Proto)) {
        Ov_Object buttons = Ov_Lenient_Object(object, BUTTONS);
        found = {Carrier::Pair,
                 {Event_Of_Command(Ov_Lenient_Object(buttons, PART)), Event_Of_Command(Ov_Lenient_Object(buttons, BUTTONS))},
                 {"Toggle Behavior", "Step Behavior"},
                 {"Timer Toggle:", "Timer Step:"}};
    } else if (object.Is_Instance_Of(Window_View_Proto)) {
        // These nine texts must stand in the order of Mouse_Event_Keys(). labels[i] is read
        // without a bounds check, so a key added there needs a text here.
        static const char* const labels[] = {"Click Event",       "Double Click Event", "Down Event",
                                             "Double Down Event", "Drag Event",         "Double Drag Event",
                                             "Up Event",          "Double Up Event",    "Move Event"};
        found.carrier = Carrier::View;
        Ov_Object events = Ov_Lenient_Object(object, MOUSE_STATE);
        for (std::size_t i = 0; i < Mouse_Event_Keys().size(); ++i) {
            const Ov_Slot_Key key = Mouse_Event_Keys()[i];
            found.events.push_back(Ov_Lenient_Object(events, key));
            found.labels.push_back(labels[i]);
            const char* name = Ov_Get_Slot_Name(key);
            // A slot without a registered name gets an empty title, since a std::string must not
            // be built from a null pointer.
            found.titles.push_back(name ? name : "");
        }
    } else if (object.Is_Instance_Of(Page_Flip)) {
        found = {Carrier::Pair,
                 {page_flip_shuffle_event(object), page_flip_select_event(object)},
                 {"Shuffle Behavior", "Card Select Behavior"},
                 {"Shuffle:", "Page Flip:"}};
    }
    return found;
}

Ov_Object Behaviour_Of(const Ov_Object& event)
{
    return Ov_Lenient_Object(event, ACTIONS);
}

void Set_Behaviour(Ov_Object event, const Ov_Object& behaviour)
{
    // A null event is skipped, but a null behaviour is stored: that is how Delete empties an event
    // and how undo restores one that held nothing.
    if (event.Is_Valid())
        event.Set(ACTIONS, behaviour, Ov_SET_MAY_CREATE);
}

// What an object's events hold: one behaviour for a widget, else the list of them.
Ov_Value Recorded(const Events_Of& found)
{
    // The shape of the entry depends on the carrier, and Put_Back chooses by the same test, so the
    // two must change together. The list form keeps an entry for events without a behaviour, so
    // position j always means event j.
    if (found.carrier == Carrier::Widget)
        return Ov_Value_Of(Behaviour_Of(found.events.front()));
    Ov_Value_List behaviours = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& event : found.events)
        behaviours.Add(Ov_Value_Of(Behaviour_Of(event)), true, false);
    return Ov_Value_Of(behaviours);
}

// [SECTION] Simplify and Delete

// Which of the offered events the user wants changed, asked in the "Event Select" dialog;
// nothing when the user cancelled.
std::optional<std::vector<bool>> Ask_Which(const Events_Of& found, const std::vector<bool>& offered)
{
    // Without the dialog the result is the same as a cancel.
    if (!Event_Select.Is_Valid())
        return std::nullopt;
    Ov_Value_List labels = Ov_Value_List::New_Empty_List(), flags = Ov_Value_List::New_Empty_List();
    for (std::size_t i = 0; i < found.labels.size(); ++i) {
        labels.Add(Ov_Value(found.labels[i].c_str()), true, false);
        flags.Add(Ov_Value(bool(offered[i])), true, false);
    }
    // The dialog gets its input in two slots, the texts in OPERATES_ON and the starting choices in
    // VALUE. Both are set anew for each question, so nothing carries over from the last object.
    Event_Select.Set(Ov_OPERATES_ON, Ov_Value_Of(labels), Ov_SET_MAY_CREATE).Set(Ov_VALUE, Ov_Value_Of(flags), Ov_SET_MAY_CREATE);
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(Event_Select, answer, true);
    // An answer that is not a list counts as a cancel.
    if (!Ov_Value_List::Holds_Type(answer))
        return std::nullopt;
    // Starts with nothing chosen, so an answer shorter than the event list leaves the remaining
    // events alone.
    std::vector<bool> chosen(found.events.size(), false);
    const std::vector<Ov_Value> items = Ov_Items_In(Ov_List_In(answer));
    for (std::size_t i = 0; i < chosen.size() && i < items.size(); ++i)
        chosen[i] = items[i].Is_Valid();
    return chosen;
}

using Replacement = Ov_Object (*)(const Ov_Object& behaviour);

Ov_Object Simplified(const Ov_Object& behaviour)
{
    // The event receives a new object, and the original behaviour stays available to the record
    // for undo.
    return copy_behavior_holder(behaviour);
}

Ov_Object Deleted(const Ov_Object&)
{
    // The null result, once stored in the event, reads back as having no behaviour.
    return Ov_Object();
}

// The shared walk of Simplify and Delete. A widget without a behaviour is passed over; a timer,
// page-flip control or window view without any ends the walk, so that it and every object
// selected after it are left as they are (what was changed before it stays changed and recorded).
void Modify_Behaviours(Ov_Object command, Replacement replace)
{
    Ov_Value_List modified = Ov_Value_List::New_Empty_List(), old_values = Ov_Value_List::New_Empty_List(),
                  new_values = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : Selected_Objects(command)) {
        const Events_Of found = Find_Events(object);
        if (found.carrier == Carrier::None)
            continue;
        // Tells which events hold a behaviour. The number found decides the course: none passes
        // over or stops, one is changed unasked, and more than one opens the dialog.
        std::vector<bool> present;
        for (const Ov_Object& event : found.events)
            present.push_back(Behaviour_Of(event).Is_Valid());
        const auto count = std::count(present.begin(), present.end(), true);
        if (count == 0 && found.carrier == Carrier::Widget)
            continue;
        if (count == 0)
            break;
        // Has to be taken before the replacements below, which overwrite the same ACTIONS slots.
        const Ov_Value before = Recorded(found);
        std::vector<bool> chosen = present;
        if (count > 1) {
            // A pair always offers both; a window view offers the events that have a behaviour.
            const std::vector<bool> offered = found.carrier == Carrier::Pair ? std::vector<bool>(2, true) : present;
            // A cancel turns into a choice of nothing, so the entry recorded below has equal old
            // and new values. Example: a view with click and drag behaviours has a count of 2, and
            // true is offered at positions 0 and 4.
            chosen = Ask_Which(found, offered).value_or(std::vector<bool>(found.events.size(), false));
        }
        // Both tests are needed: the dialog's answer may mark an event that holds no behaviour,
        // and replace must not be given a null one.
        for (std::size_t i = 0; i < found.events.size(); ++i)
            if (chosen[i] && present[i])
                Set_Behaviour(found.events[i], replace(Behaviour_Of(found.events[i])));
        // The three lists grow together, so one index finds an object with its old and its new
        // behaviours.
        modified.Add(Ov_Value_Of(object), true, false);
        old_values.Add(before, true, false);
        new_values.Add(Recorded(found), true, false);
    }
    // Set even when nothing was changed. The lists are then empty, and undo and redo pass through
    // without doing anything.
    command.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(modified), Ov_SET_MAY_CREATE)
        .Set(Ov_OLD_VALUE, Ov_Value_Of(old_values), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Ov_Value_Of(new_values), Ov_SET_MAY_CREATE);
}

void Simplify_Behavior_Do(Ov_Object command)
{
    Modify_Behaviours(command, Simplified);
}

void Delete_Behavior_Do(Ov_Object command)
{
    Modify_Behaviours(command, Deleted);
}

void Put_Back(const Ov_Object& command, Ov_Slot_Key recorded)
{
    const Objects objects = Ov_Objects_In(Ov_Lenient_List(command, Ov_OBJECT_MODIFIED));
    const std::vector<Ov_Value> entries = Ov_Items_In(Ov_Lenient_List(command, recorded));
    // Stops at the shorter list, so an entry without a partner is ignored.
    for (std::size_t i = 0; i < objects.size() && i < entries.size(); ++i) {
        const Events_Of found = Find_Events(objects[i]);
        // Skipping moves on to the next index and so keeps the remaining objects in step with
        // their entries.
        if (found.carrier == Carrier::None)
            continue;
        if (found.carrier == Carrier::Widget) {
            Set_Behaviour(found.events.front(), Ov_Object_In(entries[i]));
            continue;
        }
        // A null entry in this list clears its event again, which restores events that had no
        // behaviour at the time.
        const Objects behaviours = Ov_Objects_In(Ov_List_In(entries[i]));
        for (std::size_t j = 0; j < found.events.size() && j < behaviours.size(); ++j)
            Set_Behaviour(found.events[j], behaviours[j]);
    }
}

void Modify_Behavior_Undo(Ov_Object command)
{
    // One undo and one redo serve both Simplify and Delete, because both leave a record of the
    // same shape.
    Put_Back(command, Ov_OLD_VALUE);
}

void Modify_Behavior_Redo(Ov_Object command)
{
    Put_Back(command, Ov_VALUE);
}

// [SECTION] Print

void Print_Behavior_Do(Ov_Object command)
{
    for (const Ov_Object& object : Selected_Objects(command)) {
        const Events_Of found = Find_Events(object);
        // Changes nothing and leaves no record. The display is given the event, not the behaviour,
        // along with the title at the same position.
        for (std::size_t i = 0; i < found.events.size(); ++i)
            if (Behaviour_Of(found.events[i]).Is_Valid())
                show_behavior_display(found.titles[i].c_str(), found.events[i]);
    }
}

// [SECTION] Copies

void Duplicate_Behavior_Do(Ov_Object command)
{
    const Ov_Value& copies = command.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    // OBJECT_MODIFIED may hold a list or one object, while duplicate_behaviors takes a list. A
    // single copy is therefore wrapped, and if there is no valid object an empty list is passed.
    Ov_Value_List list = Ov_List_In(copies);
    if (!list.Has_Data()) {
        // One copy on its own.
        list = Ov_Value_List::New_Empty_List();
        if (Ov_Object_In(copies).Is_Valid())
            list.Add(copies);
    }
    duplicate_behaviors(list);
}

Ov_Object_Method::Wrapper simplify_behavior_do_wrapper(Simplify_Behavior_Do, "simplify_behavior_do");
Ov_Object_Method::Wrapper delete_behavior_do_wrapper(Delete_Behavior_Do, "delete_behavior_do");
Ov_Object_Method::Wrapper modify_behavior_undo_wrapper(Modify_Behavior_Undo, "modify_behavior_undo");
Ov_Object_Method::Wrapper modify_behavior_redo_wrapper(Modify_Behavior_Redo, "modify_behavior_redo");
Ov_Object_Method::Wrapper print_behavior_do_wrapper(Print_Behavior_Do, "print_behavior_do");
Ov_Object_Method::Wrapper duplicate_behavior_do_wrapper(Duplicate_Behavior_Do, "duplicate_behavior_do");

}  // namespace

const Ov_Object_Method simplify_behavior_do(&simplify_behavior_do_wrapper, Simplify_Behavior_Do);
const Ov_Object_Method delete_behavior_do(&delete_behavior_do_wrapper, Delete_Behavior_Do);
const Ov_Object_Method modify_behavior_undo(&modify_behavior_undo_wrapper, Modify_Behavior_Undo);
const Ov_Object_Method modify_behavior_redo(&modify_behavior_redo_wrapper, Modify_Behavior_Redo);
const Ov_Object_Method print_behavior_do(&print_behavior_do_wrapper, Print_Behavior_Do);
const Ov_Object_Method duplicate_behavior_do(&duplicate_behavior_do_wrapper, Duplicate_Behavior_Do);
