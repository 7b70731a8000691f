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
//   8. Menu_Item, the item of menus;
//   9 to 15. the panels: Command_In_Button_Panel, Button_In_Panel_Proto,
//      inter_in_button_panel, Button_Panel, Radio_Button_Panel, Checkbox_Panel and Menu
//      (Ov_Button_Panels.h);
//   16 to 19. the menu bar: Sub_Menu, Pop_Up_Menu_From_Widget, Sub_Menu_Window and Menu_Bar
//      (Ov_Menu_Bar.h);
//   20 to 23. Option_Sub_Window, Option_Button, Pop_Up_Menu_Sub_Window and
//      Ov_Pop_Up_Menu_Interactor (Ov_Option_Button.h);
//   24 to 27. the scrolling menu: Ov_Menu_In_Scrolling_Menu, Scroll_menu_click_background,
//      Command_In_Scrolling_Menu and Ov_Scrolling_Menu (Ov_Scrolling_Menu.h).
//
// Applications make widgets by instancing Button, Checkbox, Radio_Button and Menu_Item and
// setting COMMAND (a command, or a text or graphical object to show), LEFT and TOP; the size
// follows the label and the look follows the screen. Panels and menus (Button_Panel,
// Radio_Button_Panel, Checkbox_Panel, Menu, Menu_Bar, Option_Button, the pop-up menu
// interactor and the scrolling menu) are given ITEMS, one item per element, and a COMMAND
// (or DO_METHOD on it) to run with their VALUE.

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

// Panels (debugging names "Button Panel", "Radio button Panel", "Checkbox Panel") and menus,
// with their parts.
extern Ov_Object Command_In_Button_Panel;  // the COMMAND part of panels, "Panel Button"
extern Ov_Object Button_In_Panel_Proto;
extern Ov_Object inter_in_button_panel;    // the ~INTERACTOR~ part of panels
extern Ov_Object Button_Panel;
extern Ov_Object Radio_Button_In_Panel_Proto;
extern Ov_Object Radio_Button_Panel;
extern Ov_Object Checkbox_In_Panel_Proto;
extern Ov_Object Checkbox_Panel;
extern Ov_Object Item_In_Menu_Proto;
extern Ov_Object Menu;

// The menu bar and its pop-up windows.
extern Ov_Object Sub_Menu;                 // the menu in a pop-up window
extern Ov_Object Pop_Up_Menu_From_Widget;  // a window whose items' keys go to ~FOR_ITEM~'s window
extern Ov_Object Sub_Menu_Window;          // the pop-up of a bar item
extern Ov_Object Menu_Bar;                 // items in it are spaced as in a bar

// The option button and the pop-up menu interactor.
extern Ov_Object Option_Sub_Window;
extern Ov_Object Inter_In_Option_PopUp;    // the interactor of the menu in Option_Sub_Window
extern Ov_Object Option_Button;
extern Ov_Object Pop_Up_Menu_Sub_Window;
extern Ov_Object Ov_Pop_Up_Menu_Interactor;

// The scrolling menu.
extern Ov_Object Ov_Menu_In_Scrolling_Menu;  // drawn without a frame in the Macintosh look
extern Ov_Object Scroll_menu_click_background;
extern Ov_Object Command_In_Scrolling_Menu;
extern Ov_Object Ov_Scrolling_Menu;

// The module's initializer: the steps above in their order.
void Button_Widgets_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Button_Widgets_Module;
