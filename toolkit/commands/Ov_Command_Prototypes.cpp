/*
 * Builds the prototype objects from which commands and undo handlers inherit their slots. The
 * module entry at the end hands Ov_Make_Command_Prototypes to the initializer list; when run, it
 * fills Ov_Command first, derives the more special commands from it, and then makes the separate
 * undo handler. Code that needs a prototype reads its global, so it has to run after this module's
 * initializer.
 */
#include "commands/Ov_Command_Prototypes.h"

#include "commands/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Name_Registry.h"

// constinit makes these null at compile time, so static initializers in other files cannot find
// them unconstructed, and no later dynamic initialization overwrites them.
constinit Ov_Object Ov_Command;
constinit Ov_Object Ov_Defines_A_Collection_Command;
constinit Ov_Object Ov_Select_Command;
constinit Ov_Object Ov_Create_Command;
constinit Ov_Object Ov_Object_Create_Command;
constinit Ov_Object Ov_From_Other_Create_Command;
constinit Ov_Object Ov_Undo_Handler;

namespace {

bool Return_True(Ov_Object)
{
    return true;
}

Ov_Selective_Allowed_Method::Wrapper return_true_wrapper(Return_True, "Ov_Selective_Allowed_Return_True");

void Make_Command()
{
    Ov_Object command = ROOT.Create("Ov_Command");
    // 0 stands for "no method" or "no object": Ov_Process_All_Parent_Commands skips a DO_METHOD of
    // 0 and stops at an IMPLEMENTATION_PARENT of 0.
    for (Ov_Slot_Key key : {Ov_DO_METHOD, Ov_UNDO_METHOD, Ov_REDO_METHOD, Ov_SELECTIVE_UNDO_METHOD,
                            Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD})
        command.Add(key, 0);
    // FIXME: the standard selective tests of the undo handlers take the place of these 0s.
    for (Ov_Slot_Key key : {Ov_SELECTIVE_UNDO_ALLOWED, Ov_SELECTIVE_REPEAT_SAME_ALLOWED,
                            Ov_SELECTIVE_REPEAT_NEW_ALLOWED})
        command.Add(key, 0);
    for (Ov_Slot_Key key : {Ov_START_DO_METHOD, Ov_INTERIM_DO_METHOD, Ov_ABORT_DO_METHOD})
        command.Add(key, 0);
    command.Add(Ov_LABEL, "A command");
    command.Add(Ov_SHORT_LABEL, 0);
    command.Add(Ov_ACTIVE, true);
    command.Add(Ov_Register_Slot_Name("DEFAULT"), false);
    for (Ov_Slot_Key key : {Ov_IMPLEMENTATION_PARENT, Ov_IMPLEMENTATION_CHILD, Ov_COMPOSITE_PARENT,
                            Ov_COMPOSITE_CHILDREN, Ov_VALUE, Ov_OLD_VALUE, Ov_OBJECT_MODIFIED})
        command.Add(key, 0);
    command.Add(Ov_SAVED_OLD_OWNER, 0).Set_Inherit_Rule(Ov_SAVED_OLD_OWNER, 0);
    // Distinct from SAVED_OLD_OWNER above: the editing commands keep the group they worked on
    // here.
    command.Add(Ov_SAVED_OLD_OBJECT_OWNER, 0);
    command.Add(Ov_CHECK_INACTIVE_COMMANDS, true);
    command.Add(Ov_ID, Ov_No_Value);
    command.Add(Ov_ITEMS, 0);
    command.Add(Ov_ACCELERATOR, 0);
    // Starts false, so that the first call of a toggling undo method undoes rather than redoes.
    command.Add(Ov_HAS_BEEN_UNDONE, false);
    Ov_Command = command;
}

void Make_Undo_Handler()
{
    // Made from ROOT, so a handler is not an instance of Ov_Command.
    Ov_Object handler = ROOT.Create("Ov_Undo_Handler");
    for (Ov_Slot_Key key : {Ov_REGISTER_COMMAND, Ov_PERFORM_UNDO, Ov_PERFORM_REDO, Ov_UNDO_ALLOWED, Ov_REDO_ALLOWED,
                            Ov_COMMAND, Ov_SELECTIVE_UNDO_METHOD, Ov_SELECTIVE_REPEAT_SAME_METHOD,
                            Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_SELECTIVE_UNDO_ALLOWED,
                            Ov_SELECTIVE_REPEAT_SAME_ALLOWED, Ov_SELECTIVE_REPEAT_NEW_ALLOWED})
        handler.Add(key, 0);
    Ov_Undo_Handler = handler;
}

}  // namespace

// A namespace-scope const has internal linkage unless declared extern first, which the header
// does.
const Ov_Selective_Allowed_Method Ov_Selective_Allowed_Return_True(&return_true_wrapper, Return_True);

void Ov_Make_Command_Prototypes()
{
    Make_Command();
    // A parent must exist before its children: Create copies nothing from a global that is still
    // null.
    Ov_Defines_A_Collection_Command = Ov_Command.Create("Ov_Defines_A_Collection_Command");
    Ov_Select_Command = Ov_Defines_A_Collection_Command.Create("Ov_Select_Command");
    Ov_Create_Command = Ov_Defines_A_Collection_Command.Create("Ov_Create_Command");
    Ov_Object_Create_Command = Ov_Create_Command.Create("Ov_Object_Create_Command");
    Ov_From_Other_Create_Command = Ov_Create_Command.Create("Ov_From_Other_Create_Command");
    Make_Undo_Handler();
}

// The initializer is passed, not called, because it needs ROOT to exist.
Ov_Module_Init_Entry* const Command_Basics_Module =
    new Ov_Module_Init_Entry("Command_Basics", Ov_Make_Command_Prototypes, 3.1f);
