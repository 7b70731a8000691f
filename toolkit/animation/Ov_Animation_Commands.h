#pragma once

// The animation commands: commands whose INTERIM_DO_METHOD does one step of motion each time
// an animation interactor (Ov_Animation_Interactor.h) ticks. Each works on its OPERATES_ON,
// by default the object the interactor started over (Ov_Get_Inter_Object), and does nothing
// when that is no valid object. At an end of its motion it stops the interactor, wraps
// around or turns back, by its ANIMATE_END_ACTION (Ov_Animation_End_Action.h); an end
// action of another value ends the program with "** Orvane_Error: Bad
// Ov_ANIMATE_END_ACTION <value> in <command>". Animation steps can be neither undone nor
// repeated. Each writes "Animation command <command> operating on <object>" when tracing
// is on for it or its interactor, and its "++ " line of what it sets when the tracing of
// slots is on.
//
// Prototypes, with what they add to Animation_Command:
//   Animation_Command                     label "Animation command", ELAPSED_TIME; no methods
//   Incrementer_Animation_Command         adds SMALL_INCREMENT (int 1) to SLOT_TO_ANIMATE
//                                         (LEFT), or each increment of a list to each slot
//   Animation_Object_In_Owner_Command     moves the object by X_OFFSET, Y_OFFSET (1, 1)
//                                         inside its owner (bounce)
//   Animator_Animation_Command            interpolates SLOT_TO_ANIMATE (LEFT) from VALUE_1
//                                         (0) to VALUE_2 (100) over TIME_FOR_ANIMATION
//                                         (3000 ms), ~Ov_ANIMATE_FORWARD~ (true) (stop)
//   Constant_Velocity_Command             the same at VELOCITY (1000) units per second,
//                                         without TIME_FOR_ANIMATION
//   Animation_Through_List_Command        sets SLOT_TO_ANIMATE (IMAGE) to the items of
//                                         VALUES_FOR_SLOT_TO_ANIMATE in turn (or in the
//                                         order of INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE),
//                                         CURRENT_DIRECTION 1, ~CURRENT_STATE~ 0 (bounce)
//   Animation_Blink_Command               switches SLOT_TO_ANIMATE (VISIBLE) between VALUE_1
//                                         (true) and VALUE_2 (false)

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The prototypes; null objects until the module "Inter_Anim" makes them.
extern Ov_Object Animation_Command;
extern Ov_Object Incrementer_Animation_Command;
extern Ov_Object Animation_Object_In_Owner_Command;
extern Ov_Object Animator_Animation_Command;
extern Ov_Object Constant_Velocity_Command;
extern Ov_Object Animation_Through_List_Command;
extern Ov_Object Animation_Blink_Command;

// Makes the seven prototypes, Animation_Command (an instance of Ov_Command) first.
void Ov_Make_Animation_Commands();

// The INTERIM_DO_METHODs of the prototypes above, in their order.
// Ends the program when a list of slots comes with a list of increments of another length
// ("length of list of slots not equal to length of list of  increment values in "), with
// one slot and a list of increments ("Ov_SMALL_INCREMENT can only be a list when
// Ov_SLOT_TO_ANIMATE is a list; for ") or with an increment that is neither int nor float
// ("Ov_SMALL_INCREMENT should be of type int or float, but it is <value> in <command>").
extern const Ov_Object_Method Ov_Slot_Incrementer_Do;
// Stop: refuses a step that would leave the owner. Wrap: an object beyond one side comes
// back on the other. Bounce: the step that finds an edge turns the offset and moves on.
extern const Ov_Object_Method Ov_Inc_Object_In_Owner_Do;
// A list of slots needs lists of values of the same length (else the program ends). Past
// the time: stop; wrap restarts the interactor's time; bounce also turns the direction.
extern const Ov_Object_Method Ov_Slot_Animator_Do;
// Accumulates the exact position in the command's VALUE (a float). At an end: stop (without
// writing), wrap to the other end or bounce; after a wrap or bounce ANIMATE_END_METHOD runs.
extern const Ov_Object_Method Ov_Constant_Velocity_Do;
// With no values does nothing; with one value stays at it; an index outside the values
// stops the interactor without writing.
extern const Ov_Object_Method Ov_Slot_List_Setter_Do;
// VALUE_2 when the slot holds VALUE_1, else VALUE_1.
extern const Ov_Object_Method Ov_Slot_Blink_Do;
