#pragma once

// Drop targets of a selection-handles widget's drags (Ov_Selection_Moving.h). While the
// widget's DROP_TARGET_TEST holds a where-test (usually Ov_In_Target), the object under the
// pointer, one of its owners or an object below it that carries a command in DROP_TARGET
// is highlighted while the selection is dragged over it (the command's INTERIM_SELECTED,
// the move interactor's DROP_TARGET), and a drop there runs that command's DO_METHOD with
// the selection instead of the move; the command is then recorded like any other.
//
// A target's command is normally an instance of Drop_Target_Command. Its DROP_TARGET_TEST
// may ask whether it takes the selection (an Ov_Drop_Target_Interim_Do_Method), or be the
// test of a background that follows the drag itself (an
// Ov_Drop_Target_Background_Interim_Do_Method, asked when the drag enters its owner); its
// DO_METHOD is one of the two drop methods (Ov_Selection_Method_Types.h). A DROP_TARGET
// holding anything but an object, met while highlighting, ends the program.

#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// The prototype of drop-target commands: an Ov_Command named "Drop_Target_Command" with
// INTERIM_SELECTED false; null until the selection module starts.
extern Ov_Object Drop_Target_Command;

// Makes Drop_Target_Command.
void Ov_Make_Drop_Target_Command();

// "Ov_In_Target" (interactor, object, window, x, y): where the search for a target starts
// is the object (the move interactor passes its window); the target under the point, or the
// null object when the point is outside the object or one of its owners. The search does
// not look into the interactor's owner (the selection widget, whose handles and feedback
// are no targets), so that it takes as long however many objects are selected.
extern const Ov_Where_Method Ov_In_Target;

// The object with a DROP_TARGET from the leaf under the point up to the root: the leaf
// itself, else, from the leaf's owner up, the parts below the way up that the point hits
// (searched the same way, so that an object covered by others is found), then that owner.
// The null object when none is found by the root.
Ov_Object Ov_Find_Drop_Target(const Ov_Object& root, const Ov_Object& leaf, const Ov_Object& window, int x, int y);

// Offers the target command to the undo handler of the interactor's window and runs its
// implementation parents, as a finished interaction's command is; then aborts the
// interactor, so that its own command is not executed. The target names no child first.
void Ov_Register_Drop_Command(const Ov_Object& interactor, const Ov_Object& target);

// [SECTION] The steps of a drag

// Whether the drop target of the owner the drag just entered takes the drag over: its
// DROP_TARGET_TEST is a background test answering 1 for the location and the selection.
bool Ov_Drop_Target_Takes_Over(const Ov_Object& owner, const Ov_Inter_Location& location,
                               const Ov_Value& selection);

// Highlights the target under the move interactor's latest position, found by the widget's
// DROP_TARGET_TEST, when it accepts the selection; unhighlights the one before.
void Ov_Highlight_Drop_Target(const Ov_Object& interactor, const Ov_Object& widget,
                              const Ov_Inter_Location& location);

enum class Ov_Drop_Outcome {
    Move,     // no target ran: the objects are moved as usual
    Dropped,  // a target ran and was recorded: nothing moves
    Refused,  // the drop is refused: beep and abort
};

// The drop: the highlighted target, or the background target of the new owner, runs with
// the selection when it has a DO_METHOD. Without a DO_METHOD, a drop over no owner is refused.
Ov_Drop_Outcome Ov_Drop_On_Target(const Ov_Object& interactor, const Ov_Object& new_owner,
                                  const Ov_Inter_Location& location, const Ov_Value& selection);
