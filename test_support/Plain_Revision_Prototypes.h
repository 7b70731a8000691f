#pragma once

// The prototypes of events/Revision_Prototypes.h made bare, for tests and benchmarks of the
// libraries below their owners (the editor, the object types and the shell), which they
// cannot link: the behaviour dialog's commands with the slots the scans read, Back Up,
// Advance and Reshuffle as plain commands, the line prototype and the shell's contents
// command. make_plain_revision_prototypes makes each that is still missing (a test of the
// editor keeps the editor's own); destroy_plain_revision_prototypes destroys what it made
// and empties every handle. The command prototypes, the graphics prototypes and the
// actions' slot names must have been made.

#include <initializer_list>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace plain_revision_prototypes {

// Which of the objects were made here (the others are instances of these, destroyed with
// them).
inline bool made_behavior_command = false;
inline bool made_plain_commands = false;
inline bool made_line = false;
inline bool made_contents = false;

inline Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

inline void Make_Behavior_Commands()
{
    Behavior_Command = Ov_Command.Create("Behavior_Command");
    Behavior_Command.Add(IS_START_COMMAND, false)
        .Add(IS_DONE_COMMAND, false)
        .Add(STOPPED_ACTIONS, Empty_List())
        .Add(GUESSED_ACTIONS, Empty_List());
    for (Ov_Slot_Key key : {UNRESOLVED, OLD_UNRESOLVED, DIALOG_TEXT, OLD_DIALOG_TEXT, PRIMARY_OBJECTS,
                            OLD_PRIMARY_OBJECTS, SECONDARY_OBJECTS, OLD_SECONDARY_OBJECTS, CONTEXT_OBJECTS,
                            OLD_CONTEXT_OBJECTS, NOTICED_OBJECTS, OLD_NOTICED_OBJECTS, OLD_HIGHLIGHTED_OBJECTS,
                            LEAF_EXPRESSIONS, OLD_LEAF_EXPRESSIONS, MOUSE_STATE})
        Behavior_Command.Add(key, Empty_List());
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

inline void Make_Plain_Commands()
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

}  // namespace plain_revision_prototypes

inline void make_plain_revision_prototypes()
{
    using namespace plain_revision_prototypes;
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

inline void destroy_plain_revision_prototypes()
{
    using namespace plain_revision_prototypes;
    auto destroy = [](bool& made, std::initializer_list<Ov_Object*> objects) {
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
    for (Ov_Object* handle : {&Behavior_Command, &Response_Command, &Do_Something_Command, &Stop_That_Command,
                              &Done_Command, &Cancel_Command, &Back_Up_Command, &Advance_Command, &Reshuffle_Command,
                              &Line_Proto, &Contents_Command})
        *handle = Ov_Object();
}
