#pragma once

// The module "Text_Widgets" (priority 5.3, after the button widgets; no cleanup: its
// prototypes descend from the widget foundation's, the text interactor's and the commands',
// and go with them). It makes, in this order:
//   1. inter_in_text_input, the text fields' interactor (a text interactor on the text part);
//   2. the text part "Value Text in Text_Widget" and the command "Text_Input_Command";
//   3. Text_Input_Widget, the one-line text field (Ov_Text_Input_Drawing.h,
//      Ov_Text_Input_Values.h), with its parts and its interactor's command;
//   4. Ov_Password_Input_Widget, a text field that shows its text hidden;
//   5. Ov_Number_Input_Widget, a text field that takes numbers (Ov_Number_Input.h);
//   6. Tab_To_Next_Widget_Cmd and Tab_To_Next_Widget_Interactor (Ov_Tab_To_Next_Widget.h).
//
// Applications make a field by instancing one of the three field prototypes, adding it to a
// window or group, giving its command a LABEL (a text, a graphical object, or "" for none)
// and reading or setting VALUE. To tab between the fields of a window or group, they add an
// instance of Tab_To_Next_Widget_Interactor to it.
//
// A password field never records its text anywhere but in itself: its command keeps no copy
// (its VALUE and OLD_VALUE stay empty) and stays out of the undo history, and its text
// cannot be copied to the clipboard.

#include "objects/Ov_Object.h"

class Ov_Module_Init_Entry;

// [SECTION] Prototypes (null objects until the module starts)

extern Ov_Object Text_Input_Widget;
extern Ov_Object Ov_Password_Input_Widget;
extern Ov_Object Ov_Number_Input_Widget;
extern Ov_Object Tab_To_Next_Widget_Cmd;
extern Ov_Object Tab_To_Next_Widget_Interactor;

// The module's initializer: the steps above in their order.
void Text_Widgets_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Text_Widgets_Module;
