/*
 * Builds the command prototypes for demonstrating and revising behaviours, and takes them down
 * again. Derivation dictates the order: Behavior_Command is made from Ov_Command, Response_Command
 * from Behavior_Command, and the two start commands from Response_Command through Start_Command.
 * The handles are globals shared with other code, so made_here lists the ones the clean-up has to
 * destroy.
 */
#include "editor/Behavior_Commands.h"

#include <initializer_list>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Behavior_Display.h"
#include "editor/Dialog_Buttons.h"
#include "editor/Editor_Prototypes.h"
#include "editor/History_Stepping.h"
#include "editor/System_Image.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

Ov_Image_Array Play_Picture;
Ov_Image_Array Down_Picture;

namespace {

// The handles init_behavior_commands fills, in the order it makes them.
Ov_Object* const made_here[] = {&Behavior_Command, &Back_Up_Command, &Advance_Command, &Reshuffle_Command,
                                &Response_Command, &Do_Something_Command, &Stop_That_Command};

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

void make_behavior_command()
{
    Behavior_Command = Ov_Command.Create("Behavior_Command");
    Behavior_Command.Add(IS_START_COMMAND, false).Add(IS_DONE_COMMAND, false);
    // Empty_List is called anew for each key, so the slots do not share one list that a change to
    // any of them would alter.
    for (Ov_Slot_Key key :
         {GUESSED_ACTIONS, STOPPED_ACTIONS, OLD_HIGHLIGHTED_OBJECTS, NOTICED_OBJECTS, CONTEXT_OBJECTS, PRIMARY_OBJECTS,
          SECONDARY_OBJECTS, OLD_NOTICED_OBJECTS, OLD_CONTEXT_OBJECTS, OLD_PRIMARY_OBJECTS, OLD_SECONDARY_OBJECTS,
          DIALOG_TEXT, OLD_DIALOG_TEXT, OLD_UNRESOLVED, UNRESOLVED, OLD_LEAF_EXPRESSIONS, LEAF_EXPRESSIONS, MOUSE_STATE})
        Behavior_Command.Add(key, Empty_List());
}

// Creates from Response_Command, which must therefore exist already. Ov_OPERATES_ON starts null; a
// dialog sets it on the commands it makes from these prototypes.
Ov_Object Start_Command(const char* name, const char* label, const Ov_Object_Method& do_method)
{
    Ov_Object command = Response_Command.Create(name);
    command.Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_LABEL, label)
        .Set(Ov_DO_METHOD, Ov_Value(do_method))
        .Set(Ov_UNDO_METHOD, Ov_Value(DS_ST_Undo))
        .Set(Ov_REDO_METHOD, Ov_Value(ds_st_redo))
        .Set(IS_START_COMMAND, true);
    return command;
}

}  // namespace

void init_behavior_commands()
{
    for (const char* name : {"IS_START_COMMAND", "IS_DONE_COMMAND", "OLD_LEAF_EXPRESSIONS", "LEAF_EXPRESSIONS",
                             "PREV_DIALOG"})
        Ov_Register_Slot_Name(name);
    make_behavior_command();
    // Fills Back_Up_Command, Advance_Command and Reshuffle_Command, which this file destroys again
    // through made_here.
    make_history_step_commands();
    Response_Command = Behavior_Command.Create("Response_Command");
    Do_Something_Command = Start_Command("Do_Something_Command", "Do Something!", Do_Something_Do);
    Stop_That_Command = Start_Command("Stop_That_Command", "Stop That!", Stop_That_Do);
    Play_Picture = find_system_image("play.gif");
    Down_Picture = find_system_image("down.gif");
    Ov_Register_Slot_Name("PART");
    make_behavior_display_prototypes();
}

void cleanup_behavior_commands()
{
    // The display was made last and is taken down first, before the command prototypes go.
    cleanup_behavior_display();
    for (Ov_Object* handle : made_here)
        destroy_editor_prototype(*handle);
    Play_Picture = Ov_Image_Array();
    Down_Picture = Ov_Image_Array();
}
