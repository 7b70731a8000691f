#pragma once

// The module "Button_Widgets" (priority 5.2, after the scroll widgets and before the text
// widgets; no cleanup: its prototypes descend from the commands', interactors' and widget
// foundation's and go with them). It makes the prototypes of the button family in this
// order:
//   1. the lines of menu check marks (Ov_Button_Styles.h);
//   2. Menu_Line_Command, the command of menu separators (Ov_Button_Labels.h);
//   3. inter_in_button, the interactor of buttons: a choice interactor that toggles;
//   4. Button_Command, the command a button runs unless given another;
//   5. Button, the push button, with its command glue (Ov_Button_Commands.h);
//   6. Checkbox and
//   7. Radio_Button, buttons with a box beside the label;
//   8. Menu_Item, the item of menus.
// The panels, menus and the menu bar, the option button and the scrolling menu continue the
// same initializer after these steps.
//
// Applications make widgets by instancing Button, Checkbox, Radio_Button and Menu_Item and
// setting COMMAND (a command, or a text or graphical object to show), LEFT and TOP; the size
// follows the label and the look follows the screen.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Button_Labels.h"

class Ov_Module_Init_Entry;

// [SECTION] Prototypes (null objects until the module starts)

extern Ov_Object inter_in_button;
extern Ov_Object Button_Command;
extern Ov_Object Button;
extern Ov_Object Checkbox;
extern Ov_Object Radio_Button;
extern Ov_Object Menu_Item;

// Prototypes of the menus that the button drawing tells apart; null until the menus are
// made (no object is an instance of the null object).
extern Ov_Object Menu_Bar;                    // items in it are spaced as in a bar
extern Ov_Object Ov_Menu_In_Scrolling_Menu;   // drawn without a frame in the Macintosh look
extern Ov_Object Pop_Up_Menu_From_Widget;     // a window whose items' keys go to ~FOR_ITEM~'s window

// The module's initializer: the steps above in their order.
void Button_Widgets_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Button_Widgets_Module;
