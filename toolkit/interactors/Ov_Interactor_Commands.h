#pragma once

// From a stopping interactor into its command. The stop methods of the specific interactors
// run the DO chain: the interactor's DO_METHOD and then its command's, then (unless the
// interactor was aborted meanwhile) the registration of the commands with the undo handler
// of the interactor's window and the run of the command's implementation parents.
//
// The DO-family slots (START_DO_METHOD, INTERIM_DO_METHOD, ABORT_DO_METHOD, DO_METHOD) hold
// an Ov_Object_Method (called with the interactor or command), an Ov_Mouse_Event_Method
// (with the position, window and character of the event) or an Ov_Current_Location_Method
// (with the object modified and its location); an empty slot does nothing.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

// Makes the command that stands for what the interactor did, for the undo history (the
// move/grow, new-points and text interactors each have one); null for none.
using Ov_Command_Maker = Ov_Object(const Ov_Object& interactor, const Ov_Object& object_modified,
                                   const Ov_Inter_Location& location);

// Calls the DO-family method in the slot of the key, of the interactor and then, unless the
// interactor was aborted (~CURRENT_STATE~ 3) meanwhile, of its command (the command's
// ABORT_DO_METHOD is called in any case). False when the interactor is no longer valid or was
// aborted before or after the command's method.
bool Ov_Call_Inter_And_Command_Method(const Ov_Object& interactor, const Ov_Object& command, Ov_Slot_Key key, int x,
                                      int y, const Ov_Object& window, const Ov_Input_Char& character,
                                      const Ov_Object& object_modified, const Ov_Inter_Location& location);

// The DO step of a stopping interactor: the DO_METHODs, then, unless they aborted the
// interactor, Ov_Inter_Register_Commands.
void Ov_Inter_Do_Commands(const Ov_Object& interactor, const Ov_Object& command, int x, int y,
                          const Ov_Object& window, const Ov_Input_Char& character, const Ov_Object& object_modified,
                          const Ov_Inter_Location& location, Ov_Command_Maker* command_maker);

// Registers, with the undo handler of the interactor's window (when it has one with a valid
// REGISTER_COMMAND), the command the maker makes (its implementation parent the interactor's
// command, its SAVED_OLD_OWNER the interactor) and then the interactor's command; then runs
// the implementation parents of the interactor's command (commands/undo/Ov_Command_Execution.h).
// A maker that aborts the interactor (it found nothing left to record) stops it all there.
void Ov_Inter_Register_Commands(const Ov_Object& interactor, const Ov_Object& command,
                                const Ov_Object& object_modified, const Ov_Inter_Location& location,
                                Ov_Command_Maker* command_maker);

// Copies VALUE, OBJECT_MODIFIED and OLD_VALUE of a valid interactor into its COMMAND (an
// empty value for a slot without one).
void Ov_Copy_Values_To_Command(const Ov_Object& interactor);
