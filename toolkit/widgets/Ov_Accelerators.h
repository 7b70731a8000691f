#pragma once

// Keyboard accelerators of commands. A command whose ACCELERATOR holds an Ov_Input_Char can
// be run by that key in each window it was added to. Each such window keeps, in two slots of
// its own (instances of the window do not inherit them), its list of commands
// (~ACCELERATOR_LIST~, an Ov_Value_List that starts with a placeholder command named "dummy"
// and is changed in place, each change announced) and one Accelerator interactor
// (~ACCELERATOR_INTER~), which watches every key in the window and runs the command it
// finds through the ordinary DO chain, so that the window's undo handler records it like a
// click on its button. Two commands of one list with equal accelerators end the program when
// the second is added. A destroyed command is dropped from a list by the next key pressed.
//
// Trace lines (on the standard output, while interactor tracing covers the object named in
// brackets): "Creating accel inter for " window [window], "Adding " command " to accel list
// for " window [the window's interactor], "Removing " command " from accel list of " window
// [window], "Sharing accel inter " interactor " with " window [the target window], and the
// key's lines "testing ", "Found accelerator ", "-> but not active" [the interactor] and
// "Executing accelerator for " [the interactor's command].

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"

// Adds the command to the window's list (the list and interactor made first when missing);
// nothing for an invalid window or a command already listed. A command whose accelerator
// another listed command has ends the program.
void Ov_Add_Accelerator_Command(const Ov_Object& command, const Ov_Object& window);
// Removes the command from the window's list; nothing when it is not listed.
void Ov_Remove_Accelerator_Command(const Ov_Object& command, const Ov_Object& window);
// The window's interactor and list, each made (and given to the window) when missing.
void Ov_Ensure_Accelerator_Inter(const Ov_Object& window, Ov_Object& interactor, Ov_Value_List& list);
// When the new command's ACCELERATOR is an Ov_Input_Char that another command of the list
// has too, writes "** Orvane Error, In window ..." naming both commands (and their widgets,
// the SAVED_OLD_OWNER of each, where valid) and ends the program through an object abort on
// the window and ~ACCELERATOR_LIST~.
void Ov_Check_Accelerator_Conflict(const Ov_Object& command, const Ov_Value_List& list, const Ov_Object& window);
// The listed command of the window whose accelerator matches the character; the null
// object for none. Destroyed commands met on the way are dropped.
Ov_Object Ov_Find_Accelerator_Command(const Ov_Object& window, const Ov_Input_Char& character);
// Gives the target window an Accelerator interactor of its own and the source window's list
// itself, so that commands added to either later are found in both.
void Ov_Share_Accelerators(const Ov_Object& source, const Ov_Object& target);

// "accelerator_start_where", the START_WHEN of Accelerator: whether the key matches an
// active command of the event window's list; the command found goes into the interactor's
// ACCELERATOR. An inactive command lets the key go on to the other interactors.
extern const Ov_Event_Method accelerator_start_where;
// "do_accelerator_action", the DO_METHOD of Accelerator's command: makes the command found
// its implementation parent, so that the found command runs next and is the one recorded.
extern const Ov_Object_Method do_accelerator_action;
