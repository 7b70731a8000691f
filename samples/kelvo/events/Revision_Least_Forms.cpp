/*
 * Fills the global handles with command and line prototypes built by Create, and takes them down
 * again. make_revision_least_forms builds a group only when the handle it tests is null, and a
 * flag per group records that the objects came from here. cleanup_revision_least_forms destroys
 * just the flagged groups and then empties the handles, after which another make would build
 * everything again.
 */
#include "events/Revision_Least_Forms.h"

#include <initializer_list>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Behavior_Command;
Ov_Object Response_Command;
Ov_Object Do_Something_Command;
Ov_Object Stop_That_Command;
Ov_Object Done_Command;
Ov_Object Cancel_Command;
Ov_Object Back_Up_Command;
Ov_Object Advance_Command;
Ov_Object Reshuffle_Command;
Ov_Object Line_Proto;
Ov_Object Contents_Command;

namespace {

// The objects made here (the others are instances of these, destroyed with them).
bool made_behavior_command = false;
bool made_plain_commands = false;
bool made_line = false;
bool made_contents = false;

// Makes a new list on each call, so the slots filled from it do not start out sharing one list.
Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

void Make_Behavior_Commands()
{
    Behavior_Command = Ov_Command.Create("Behavior_Command");
    Behavior_Command.Add(IS_START_COMMAND, false)
        .Add(IS_DONE_COMMAND, false)
        .Add(STOPPED_ACTIONS, Empty_List())
        .Add(GUESSED_ACTIONS, Empty_List());
    // OLD_HIGHLIGHTED_OBJECTS is the one OLD_ key here without its current form beside it.
    // Instances created below rely on these slots being on the prototype already.
    for (Ov_Slot_Key key : {UNRESOLVED, OLD_UNRESOLVED, DIALOG_TEXT, OLD_DIALOG_TEXT, PRIMARY_OBJECTS,
                            OLD_PRIMARY_OBJECTS, SECONDARY_OBJECTS, OLD_SECONDARY_OBJECTS, CONTEXT_OBJECTS,
                            OLD_CONTEXT_OBJECTS, NOTICED_OBJECTS, OLD_NOTICED_OBJECTS, OLD_HIGHLIGHTED_OBJECTS,
                            LEAF_EXPRESSIONS, OLD_LEAF_EXPRESSIONS, MOUSE_STATE})
        Behavior_Command.Add(key, Empty_List());
    // Created from Behavior_Command, not from Ov_Command, so that a test for instances of
    // Behavior_Command also takes in the two start commands made from this one.
    Response_Command = Behavior_Command.Create("Response_Command");
    Do_Something_Command = Response_Command.Create("Do_Something_Command");
    Do_Something_Command.Set(Ov_LABEL, Ov_Value("Do Something!")).Set(IS_START_COMMAND, true);
    Stop_That_Command = Response_Command.Create("Stop_That_Command");
    Stop_That_Command.Set(Ov_LABEL, Ov_Value("Stop That!")).Set(IS_START_COMMAND, true);
    Done_Command = Behavior_Command.Create("Done_Command");
    Done_Command.Set(Ov_LABEL, Ov_Value("Done"))
        .Set(IS_DONE_COMMAND, true)
        .Add(HISTORY, Empty_List())
        .Add(SOURCE_EVENT, Ov_Object())
        .Add(ACTIONS, Ov_Object())
        .Add(OLD_ACTIONS, Ov_Object())
        .Add(Ov_OPERATES_ON, Ov_Object())
        .Set(Ov_OBJECT_MODIFIED, Ov_Object())
        .Add(DIALOG_NAME, 0);
    Cancel_Command = Behavior_Command.Create("Cancel_Command");
    Cancel_Command.Set(Ov_LABEL, Ov_Value("Cancel"));
}

void Make_Plain_Commands()
{
    Back_Up_Command = Ov_Command.Create("Back_Up_Command");
    Back_Up_Command.Set(Ov_LABEL, Ov_Value("Back Up"));
    Advance_Command = Ov_Command.Create("Advance_Command");
    Advance_Command.Set(Ov_LABEL, Ov_Value("Advance")).Add(Ov_OPERATES_ON, Ov_Object());
    Reshuffle_Command = Ov_Command.Create("Reshuffle_Command");
    Reshuffle_Command.Set(Ov_LABEL, Ov_Value("Reshuffle"))
        .Add(Ov_OPERATES_ON, Ov_Object())
        .Add(HISTORY, Empty_List())
        .Add(SOURCE_EVENT, Ov_Object());
}

}  // namespace

void make_revision_least_forms()
{
    // Only Behavior_Command is tested, but all six dialog handles are assigned when it is null.
    // Whoever supplies these prototypes must therefore supply the whole group, or the others are
    // replaced.
    if (!Behavior_Command.Is_Valid()) {
        Make_Behavior_Commands();
        made_behavior_command = true;
    }
    if (!Back_Up_Command.Is_Valid()) {
        Make_Plain_Commands();
        made_plain_commands = true;
    }
    if (!Contents_Command.Is_Valid()) {
        Contents_Command = Ov_Command.Create("Contents_Command");
        made_contents = true;
    }
    if (!Line_Proto.Is_Valid()) {
        Line_Proto = Ov_Line.Create("Line_Proto");
        made_line = true;
    }
}

void cleanup_revision_least_forms()
{
    auto destroy = [](bool& made, std::initializer_list<Ov_Object*> objects) {
        // An object is destroyed only if its group was made here and its handle is still valid, so
        // prototypes supplied from elsewhere are left alone. Clearing the flag makes a second
        // cleanup do nothing.
        if (made)
            for (Ov_Object* object : objects)
                if (object->Is_Valid())
                    object->Destroy();
        made = false;
    };
    destroy(made_behavior_command, {&Behavior_Command});
    destroy(made_plain_commands, {&Back_Up_Command, &Advance_Command, &Reshuffle_Command});
    destroy(made_contents, {&Contents_Command});
    destroy(made_line, {&Line_Proto});
    // This has to follow the destroy calls, which reach the objects through these handles. It also
    // empties handles whose objects were made elsewhere, without destroying those objects.
    for (Ov_Object* handle : {&Behavior_Command, &Response_Command, &Do_Something_Command, &Stop_That_Command,
                              &Done_Command, &Cancel_Command, &Back_Up_Command, &Advance_Command, &Reshuffle_Command,
                              &Line_Proto, &Contents_Command})
        *handle = Ov_Object();
}
