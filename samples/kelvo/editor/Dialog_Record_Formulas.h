#pragma once

// The formulas that show the behaviour dialog's current record. Each is on an object whose
// BEHAVIOR_CONTROL holds the behaviour control; it reads the control's DIALOG_NAME n and
// DIALOG_LIST (ten records of four items: number, kind, text, buttons) and looks for the
// first item, from the list's first, equal to n. A number without a record shows record 0
// (the search leaves the first item current). Kinds: 0 idle, 1 demonstrating, 2 a question,
// 3 a message to acknowledge.

#include "objects/Ov_Formula.h"

// "choose_dialog_text": the record's text; a record without one (no value or an empty
// string) shows the control's DIALOG_TEXT (a string or a list of strings). The empty string
// with an empty DIALOG_LIST.
extern Ov_Formula choose_dialog_text;
// "choose_dialog_buttons": the record's list of button commands; the empty list with an
// empty DIALOG_LIST.
extern Ov_Formula choose_dialog_buttons;
// "choose_dialog_color": the style of the record's kind: 0 Ov_Motif_Gray, 1 Ov_Cyan,
// 2 Ov_Purple, 3 Ov_Yellow, any other the null style; Ov_Motif_Gray with an empty
// DIALOG_LIST.
extern Ov_Formula choose_dialog_color;
// "choose_dialog_type" (int): 1 when the record's kind is not 0, else 0 (0 with an empty
// DIALOG_LIST).
extern Ov_Formula choose_dialog_type;
