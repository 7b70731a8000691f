#pragma once

// Quit_No_Ask_Command ends the main event loop at once, asking and saving nothing; its label
// is "Exit" for a widget in the Windows look and "Quit" otherwise. Cycle_Value_Command steps
// its VALUE through the indexes of its LABEL_LIST and shows the current label as its own (a
// button that cycles through states); ~COMPUTE_INTER_VALUE~ holds the index the label shows.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// The DO_METHOD of Quit: stops the main loop.
extern const Ov_Object_Method quit_no_ask;
// "quit_or_exit", the LABEL of Quit: "Exit" when the WIDGET_LOOK of the command's
// SAVED_OLD_OWNER is the Windows look, else "Quit".
extern Ov_Formula quit_or_exit;
// "control_q_or_none", an accelerator formula: no value in the Windows look, else CONTROL_q.
extern Ov_Formula control_q_or_none;

// Undo, redo, the selective undo and the repeats of Cycle_Value. A plain undo swaps VALUE and
// OLD_VALUE. The selective forms write the new index into the command and into the command
// it was copied from (its SOURCE_OF_COPY), whose VALUE becomes the old one: an undo gives
// OLD_VALUE, a repeat VALUE, a repeat on new `new_index`.
void Ov_Cycle_Value_Undo_Repeat(const Ov_Object& command, bool undo, bool selective, bool use_new, int new_index);

// The DO_METHOD of Cycle_Value: the next index, back to 0 after the last (0 with no labels).
extern const Ov_Object_Method cycle_value_do;
extern const Ov_Object_Method cycle_value_undo;
extern const Ov_Object_Method cycle_value_sel_undo;
extern const Ov_Object_Method cycle_value_sel_repeat;
extern const Ov_Selective_Repeat_New_Method cycle_value_repeat_new;
// "cycle_value_get_string", the LABEL of Cycle_Value: the label at VALUE (which it writes
// into ~COMPUTE_INTER_VALUE~), "**ERROR**" for an index outside the list, no value when
// VALUE holds no integer.
extern Ov_Formula cycle_value_get_string;
