// The module "Inter_Text": the prototypes of the two text-editing interactors and of their
// commands.

#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Edit_Translation_Table.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Command.h"
#include "interactors/Ov_Text_Create_Interactor.h"
#include "interactors/Ov_Text_Edit_Methods.h"
#include "interactors/Ov_Text_Interactor.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Module_Init_Entry.h"

// Builds the prototypes that text editing and text creation are instantiated from, slot by slot,
// and publishes them in the three globals here. The globals start as null objects and stay so
// until Inter_Text_Initialize, handed to the module entry at the end, calls the public maker. The
// edit command is made first because the text interactor holds an instance of it, and the creation
// interactor last because it is an instance of the text interactor. Ov_Command,
// Ov_Object_Create_Command and Ov_Interactor have to exist before any of this runs.
constinit Ov_Object Ov_Edit_Text_Internal_Command;
constinit Ov_Object Ov_Text_Interactor;
constinit Ov_Object Ov_Text_Create_Interactor;

namespace {

// A command prototype of the label whose undo (also its redo) and selective methods are these.
Ov_Object Command_Prototype(const Ov_Object& prototype, const char* name, const char* label,
                            const Ov_Object_Method& undo, const Ov_Object_Method& selective_undo,
                            const Ov_Object_Method& repeat_same, const Ov_Selective_Repeat_New_Method& repeat_new)
{
    Ov_Object command = prototype.Create(name);
    command.Set(Ov_LABEL, label);
    command.Set(Ov_UNDO_METHOD, Ov_Value(undo));
    // The same method fills both slots, so an undo method passed in has to work in both
    // directions: called on an undone command, it must bring the change back.
    command.Set(Ov_REDO_METHOD, Ov_Value(undo));
    command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(selective_undo));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(repeat_same));
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(repeat_new));
    return command;
}

void Make_Edit_Command()
{
    Ov_Edit_Text_Internal_Command =
        Command_Prototype(Ov_Command, "Ov_Edit_Text_Internal_Command", "Edit_Text", Ov_Text_Command_Undo,
                          Ov_Text_Command_Selective_Undo, Ov_Text_Command_Repeat_Same, Ov_Text_Command_Repeat_New);
}

void Make_Text_Interactor()
{
    Ov_Object inter = Ov_Interactor.Create("Ov_Text_Interactor");
    inter.Set(Ov_INTER_START_METHOD, Ov_Value(Ov_Text_Start_Method));
    inter.Set(Ov_INTER_ABORT_METHOD, Ov_Value(Ov_Text_Abort_Method));
    inter.Set(Ov_INTER_OUTSIDE_METHOD, Ov_Value(Ov_Text_Outside_Method));
    inter.Set(Ov_INTER_BACK_INSIDE_METHOD, Ov_Value(Ov_Text_Back_Inside_Method));
    inter.Set(Ov_INTER_RUNNING_METHOD, Ov_Value(Ov_Text_Running_Method));
    inter.Set(Ov_INTER_STOP_METHOD, Ov_Value(Ov_Text_Stop_Method));
    inter.Set(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Text_Interim_Do));
    inter.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Text_Abort_Do));
    inter.Set(Ov_DO_METHOD, Ov_Value(Ov_Text_Do));
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Text_Object_Or_Part));
    inter.Set(Ov_STOP_WHEN, Ov_Value(Ov_Input_Char("RETURN", true)));
    inter.Add(Ov_TEXT_EDIT_METHOD, Ov_Value(Ov_Default_Text_Edit_Method));
    inter.Add(Ov_EDIT_TRANSLATION_TABLE, Ov_Default_Edit_Translation_Table().To_Wrapper());
    inter.Add(Ov_TEXT_CHECK_LEGAL_METHOD, 0);
    // Interim_Do reads this on a press with a click count of 2 or more: when false, a double click
    // just places the cursor as a single one does; when true, it marks the text for pending delete
    // and copies it.
    inter.Add(Ov_WANT_PENDING_DELETE, false);
    // No value: no RUN_ALSO is lent out.
    inter.Add(Ov_REAL_RUN_ALSO, Ov_No_Value);
    // An instance, not the prototype itself, because Ov_Text_Make_Internal_Command writes the
    // edited object and its old and new text into this part.
    inter.Add_Part(Ov_IMPLEMENTATION_COMMAND, Ov_Edit_Text_Internal_Command.Create("Text_Internal_Command"));
    inter.Add(Ov_CURSOR_OFFSET, Ov_No_Value);
    inter.Add(Ov_CURSOR_INDEX, Ov_No_Value).Set_Inherit_Rule(Ov_CURSOR_INDEX, 0);
    inter.Add(Ov_FEEDBACK_OBJECT, 0);
    // COMMAND is not added here: the new interactor already has one from Ov_Interactor, which is
    // relabelled in place.
    Ov_Object command = inter.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, "Text_Edit");
    command.Set_Name("Ov_Command_in_Text_Edit");
    Ov_Text_Interactor = inter;
}

void Make_Text_Create_Interactor()
{
    Ov_Object internal = Command_Prototype(Ov_Object_Create_Command, "Ov_Text_Create_Internal_Command", "Create Text",
                                           Ov_Text_Create_Command_Undo, Ov_Text_Create_Command_Selective_Undo,
                                           Ov_Text_Create_Command_Repeat_Same, Ov_Text_Create_Command_Repeat_New);
    // Ov_Text_Make_Internal_Command overwrites both after a creation: AS_LINE with false again,
    // START_OBJECT with the model of the new text.
    internal.Add(Ov_AS_LINE, false);
    internal.Add(Ov_START_OBJECT, 0);

    Ov_Object own_command = Ov_Object_Create_Command.Create("Ov_Command_in_Text_Create");
    own_command.Set(Ov_LABEL, "Text_Create");
    own_command.Set(Ov_SELECTIVE_REPEAT_SAME_ALLOWED, 0);
    own_command.Set(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, 0);

    // As an instance of Ov_Text_Interactor it keeps that one's state methods, interim DO method,
    // edit method and RETURN as stop event, so typing into a new text runs the same code as
    // editing an old one. Only what differs is set below.
    Ov_Object inter = Ov_Text_Interactor.Create("Ov_Text_Create_Interactor");
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_Not_In_Text_Object_Or_Part));
    inter.Add(Ov_CREATE_NEW_OBJECT_METHOD, 0);
    inter.Add(Ov_KEEP_EMPTY_TEXT, false);
    for (Ov_Slot_Key key : {Ov_GRID_X, Ov_GRID_Y, Ov_GRID_ORIGIN_X, Ov_GRID_ORIGIN_Y, Ov_GRID_METHOD})
        inter.Add(key, 0);
    inter.Set(Ov_START_DO_METHOD, Ov_Value(Ov_Text_Create_Start_Do));
    inter.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Text_Create_Abort_Do));
    inter.Set(Ov_DO_METHOD, Ov_Value(Ov_Text_Create_Do));
    // Set_Part, since the text interactor already has parts under both keys; left alone, they
    // would record a creation as an edit.
    inter.Set_Part(Ov_IMPLEMENTATION_COMMAND, internal.Create("Text_Create_Internal_Command"));
    inter.Set_Part(Ov_COMMAND, own_command);
    Ov_Text_Create_Interactor = inter;
}

void Inter_Text_Initialize()
{
    Ov_Make_Text_Interactor_Prototypes();
}

}  // namespace

void Ov_Make_Text_Interactor_Prototypes()
{
    Make_Edit_Command();
    Make_Text_Interactor();
    Make_Text_Create_Interactor();
}

Ov_Module_Init_Entry* const Inter_Text_Module = new Ov_Module_Init_Entry("Inter_Text", Inter_Text_Initialize, 3.4f);
