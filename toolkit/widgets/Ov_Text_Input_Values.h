#pragma once

// How a text input field edits its value. The field's VALUE and its text part's TEXT follow
// each other through two persistent formulas: VALUE is the text, and the text is VALUE
// written out (so a number shows as its digits); setting either stores the new value and
// keeps the formula. The field's interactor (~INTERACTOR~, a text interactor) edits the text
// part; when it stops, its command (the interactor's COMMAND part) commits the edit into the
// field's COMMAND, its implementation parent, which the window's undo handler records; undo
// and redo of that record put the old or new text back into field and command.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "widgets/Ov_Widget_Run_Methods.h"

// [SECTION] Formulas

// "get_text_part_value", the field's VALUE: the text part's TEXT; "" without a text part.
extern Ov_Formula get_text_part_value;
// "get_text_widget_value", the text part's TEXT: the owner's VALUE, a value that is no string
// printed into text (at most 99 characters); "" without owner.
extern Ov_Formula get_text_widget_value;

// [SECTION] Methods

// "text_input_in", the interactor's START_WHERE_TEST: the field's text part, when the point
// lies in every owner of the field, in the field, and strictly right of the entry box's left
// edge (a press on the label starts nothing); else the null object.
extern const Ov_Where_Method text_input_in;

// "text_input_start_method", the interactor's ~INTER_START_METHOD~: the text interactor's
// start, after which the whole text is selected (pending delete) when the field's
// WANT_PENDING_DELETE is true, so that typing replaces it, however the edit was started.
extern const Ov_Inter_Internal_Method text_input_start_method;

// "text_widget_start_method", the field's ~WIDGET_START_METHOD~: a valid initial value (a
// string, even empty) becomes VALUE; the interactor starts on the text part with the
// interactors' default start character at (0, 0) and updates the screen; the whole text is
// selected when WANT_PENDING_DELETE is true.
extern const Ov_Explicit_Widget_Run_Method text_widget_start_method;

// "text_input_command_inter_do", the DO_METHOD of the interactor's command, whose
// OBJECT_MODIFIED is the text part: the field's COMMAND takes its VALUE as OLD_VALUE and the
// field's VALUE as VALUE. A COMMAND object that is no command ends the program with
// "** Orvane_Error: Ov_COMMAND slot of widget <field> must contain an Ov_Command object, but
// it contains <value>"; a field without a command object writes "**No widget for <command>
// in <field>" on the standard output and changes nothing.
extern const Ov_Object_Method text_input_command_inter_do;
// "text_input_command_inter_undo" and "text_input_command_inter_redo", called with the
// interactor's command (or its copy in the history): the field's COMMAND and VALUE both take
// the implementation parent's OLD_VALUE (undo) or VALUE (redo). Nothing without a parent or a
// COMMAND object.
extern const Ov_Object_Method text_input_command_inter_undo;
extern const Ov_Object_Method text_input_command_inter_redo;
