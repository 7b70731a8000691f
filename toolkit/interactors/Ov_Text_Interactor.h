#pragma once

// Ov_Text_Interactor: edits the TEXT of a text object (Ov_Text, Ov_Hidden_Text) in place. A
// press on a text starts it with the cursor at the nearest character boundary; every later
// event goes to its TEXT_EDIT_METHOD (by default the table-driven editor,
// Ov_Text_Edit_Methods.h); RETURN stops the edit, and so does a press outside the text when
// the text changed (an unchanged text is aborted instead, and the press goes on to the
// interactors behind this one). A stop registers an undoable edit command holding the
// text before (OLD_VALUE) and after (VALUE); an abort puts the old text back.
//
// TEXT_CHECK_LEGAL_METHOD, when the application installs one, is asked before an edit ends:
//   0, 3  the edit ends (a stop, or an abort of an unchanged text after a press outside);
//   1     the edit is aborted and the old text put back;
//   2     the edit goes on (the RETURN or the press is ignored);
//   else  the program ends.
//
// Ov_Text_Create_Interactor (Ov_Text_Create_Interactor.h) is the same interactor with other
// DO methods: it makes a new text where there is none and lets the user type it.
//
// Slots of its own:
//   TEXT_EDIT_METHOD          an Ov_Text_Edit_Method, applies one key;
//   EDIT_TRANSLATION_TABLE    the key bindings of the default edit method;
//   TEXT_CHECK_LEGAL_METHOD   an Ov_Text_Check_Legal_Method, or 0 for none;
//   WANT_PENDING_DELETE       true: a double press in the text selects all of it (and copies
//                             it to the clipboard, unless it is a hidden text);
//   FEEDBACK_OBJECT           an object that shows the cursor instead of the text object; the
//                             cursor is then the interactor's CURSOR_INDEX;
//   CURSOR_OFFSET             the cursor kept while the pointer is outside the text;
//   ~REAL_RUN_ALSO~           the application's RUN_ALSO while it is lent out (by a press
//                             outside, or Ov_Text_Lend_Run_Also); no value while nothing is
//                             lent; put back at the next start.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

class Ov_Module_Init_Entry;

// The prototypes, null until the module "Inter_Text" has made them.
extern Ov_Object Ov_Edit_Text_Internal_Command;  // of the edit commands registered for undo
extern Ov_Object Ov_Text_Interactor;
extern Ov_Object Ov_Text_Create_Interactor;

// Registers nothing new (the methods register themselves) and makes the prototypes above,
// with the creation commands, in the module's order. Needs Ov_Interactor and the command
// prototypes.
void Ov_Make_Text_Interactor_Prototypes();

// The module's entry in the program's list (priority 3.4, no cleanup: its prototypes go
// with Ov_Interactor and Ov_Command).
extern Ov_Module_Init_Entry* const Inter_Text_Module;

// [SECTION] State methods (interactor, object, event window, event)
// Outside, back inside, running and stop abort instead when the text being edited (the
// interactor's OBJECT_MODIFIED) was destroyed or taken out of its window.

// Puts back a lent RUN_ALSO, takes the text (refused by its INACTIVE_COMMANDS under
// TEXT_EDIT_INACTIVE), starts, places the cursor, keeps the old text, and runs
// START_DO_METHOD (for a creation, at the gridded point in the owner, with its location).
extern const Ov_Inter_Internal_Method Ov_Text_Start_Method;
// Hides a cursor that is past 0 (kept in CURSOR_OFFSET) and the feedback.
extern const Ov_Inter_Internal_Method Ov_Text_Outside_Method;
// Shows the kept cursor and the feedback again, and runs START_DO_METHOD.
extern const Ov_Inter_Internal_Method Ov_Text_Back_Inside_Method;
// Aborts, hides the feedback and the interactor's cursor, and runs ABORT_DO_METHOD.
extern const Ov_Inter_Internal_Method Ov_Text_Abort_Method;
// Runs INTERIM_DO_METHOD for the event.
extern const Ov_Inter_Internal_Method Ov_Text_Running_Method;
// Asks the check code: ends the edit through the DO chain (0, 3), aborts (1) or goes on (2).
extern const Ov_Inter_Internal_Method Ov_Text_Stop_Method;

// [SECTION] RUN_ALSO lent out

// Lends RUN_ALSO out as `lent` until the interactor's next start, which puts the
// application's own value back: the event being handled goes on where `lent` says (Ov_Dispatch.h)
// and later edits are as the application set them. A value already kept stays kept.
void Ov_Text_Lend_Run_Also(const Ov_Object& interactor, const Ov_Value& lent);
// Puts back a RUN_ALSO lent out, if any.
void Ov_Text_Restore_Run_Also(const Ov_Object& interactor);

// [SECTION] DO-family methods

// Applies one event to the text: a press places the cursor (a double press selects the
// whole text when WANT_PENDING_DELETE), a press outside ends or aborts the edit and lends
// RUN_ALSO, everything else goes to TEXT_EDIT_METHOD.
extern const Ov_Mouse_Event_Method Ov_Text_Interim_Do;
// Puts the old text back and hides the cursor.
extern const Ov_Object_Method Ov_Text_Abort_Do;
// Records the new text in VALUE (and the interactor's values in its command).
extern const Ov_Object_Method Ov_Text_Do;
