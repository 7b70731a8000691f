#pragma once

// Ov_Choice_Interactor: chooses among objects. Pressing on an object highlights it while the
// button is down (its INTERIM_SELECTED is true: the interim choice follows the mouse over
// the objects the interactor could start on); releasing over an object makes the choice,
// which goes into VALUE by HOW_SET (Ov_Choice_How_Set):
//   Ov_CHOICE_SET          the object becomes the choice
//   Ov_CHOICE_CLEAR        the choice becomes empty
//   Ov_CHOICE_TOGGLE       as SET, but choosing the chosen object again empties the choice
//                          (the default)
//   Ov_CHOICE_LIST_TOGGLE  VALUE is a list of objects that the object joins or leaves
// With SET_SELECTED true (the default) the chosen objects' SELECTED follows VALUE. With
// FIRST_ONE_ONLY only the object the press started on can become the interim choice.
// Buttons, menus, check boxes and the editor's selection are made of it.
//
// Ov_One_Shot_Interactor is a choice interactor that is not CONTINUOUS: it chooses the
// object pressed on at once, on the button going down, and takes no further events.
// Choice_Interactor_Repeat_Same is a choice interactor whose command, repeated on new
// objects, repeats the same choice.
//
// Each choice is recorded for undo by the interactor's IMPLEMENTATION_COMMAND, an instance
// of Ov_Choice_Command (Ov_Choice_Command.h), under its COMMAND, an instance of
// Ov_Select_Command. VALUE, OLD_VALUE and OBJECT_MODIFIED go to both.

#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "platform_windows/Ov_Input_Char.h"

// The prototypes; null objects until Ov_Make_Choice_Interactor_Prototypes.
extern Ov_Object Ov_Choice_Interactor;
extern Ov_Object Ov_One_Shot_Interactor;
extern Ov_Object Choice_Interactor_Repeat_Same;

// Makes the three prototypes (an instance of Ov_Interactor and two of it). Needs
// Ov_Interactor, Ov_Select_Command and Ov_Choice_Command.
void Ov_Make_Choice_Interactor_Prototypes();
// Empties the three globals (the objects go with Ov_Interactor).
void Ov_Release_Choice_Interactor_Prototypes();

// Applies the interim choice (INTERIM_VALUE) to VALUE by HOW_SET, keeping the former value
// in OLD_VALUE; with set_selected the objects' SELECTED follow. A VALUE that is neither an
// object nor a list ends the program ("** Orvane Error: Bad type ..."), as does a HOW_SET
// that names no mode.
void Ov_Choice_Set_Value(const Ov_Object& interactor, bool set_selected);

// Moves the interim choice to the object (to none with FIRST_ONE_ONLY when it is not the
// START_OBJECT); when that changes it, runs the INTERIM_DO_METHODs of the interactor and the
// command, which move the highlight.
void Ov_Choice_Set_Interim(const Ov_Object& command, const Ov_Object& object, const Ov_Object& interactor, int x,
                           int y, const Ov_Object& window, const Ov_Input_Char& character);

// The command that records a choice for undo: the interactor's IMPLEMENTATION_COMMAND with
// the interactor's VALUE (also as OBJECT_MODIFIED) and OLD_VALUE; null without one.
Ov_Object Ov_Choice_Make_Internal_Command(const Ov_Object& interactor, const Ov_Object& object_modified,
                                          const Ov_Inter_Location& location);

// With the tracing of slot settings on, writes "++ Object <interactor> setting Ov_SELECTED
// of <object> to true" (Ov_INTERIM_SELECTED when not `selected`; "false" for false).
void Ov_Trace_Selected_Setting(bool selected, const Ov_Object& interactor, const Ov_Object& object, bool value);

// The state methods of choice interactors. Each writes its trace line for a traced
// interactor, then does what the default one does (Ov_Interactor.h) and:
// Start: nothing at all on an object whose INACTIVE_COMMANDS has SELECT_INACTIVE; runs
// the START_DO_METHODs, then moves the interim choice to the object, or, when not
// CONTINUOUS, chooses it at once and runs the DO chain.
extern const Ov_Inter_Internal_Method Ov_Choice_Start_Method;
// Running, back inside and outside: moves the interim choice to the object (to none outside).
extern const Ov_Inter_Internal_Method Ov_Choice_Running_Method;
extern const Ov_Inter_Internal_Method Ov_Choice_Back_Inside_Method;
extern const Ov_Inter_Internal_Method Ov_Choice_Outside_Method;
// Abort: runs the ABORT_DO_METHODs, which take the highlight away.
extern const Ov_Inter_Internal_Method Ov_Choice_Abort_Method;
// Stop: moves the interim choice to the object, then runs the DO chain, which makes the
// choice and registers its command.
extern const Ov_Inter_Internal_Method Ov_Choice_Stop_Method;

// The DO-family methods of choice interactors, called with the interactor. With
// SET_SELECTED false they change no object's SELECTED or INTERIM_SELECTED.
// No interim choice yet.
extern const Ov_Object_Method Ov_Choice_Start_Do;
// The highlight moves from OLD_INTERIM_VALUE to INTERIM_VALUE.
extern const Ov_Object_Method Ov_Choice_Interim_Do;
// No highlight on either.
extern const Ov_Object_Method Ov_Choice_Abort_Do;
// No highlight; the choice is made (Ov_Choice_Set_Value), OBJECT_MODIFIED becomes the
// interim choice, and the values go to the COMMAND.
extern const Ov_Object_Method Ov_Choice_Do;
