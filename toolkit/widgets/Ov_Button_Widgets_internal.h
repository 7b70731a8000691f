#pragma once

// Internal to the widgets: the parts of the "Button_Widgets" initializer that live in their
// own files, each making its prototypes in the module's order, and what they share.

#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// The undo, redo and selective methods of a widget interactor's command (the value
// exchange of Ov_Button_Commands.h), and no repeat on new objects.
void Ov_Give_Widget_Undo_Methods(Ov_Object& command);

// Takes the part under ~INTERACTOR~ off the item prototype and destroys it: the panel's
// interactor serves all its items.
void Ov_Drop_Own_Interactor(Ov_Object& item_prototype);

// Takes the COMMAND part off the menu and destroys it; COMMAND becomes the formula, which
// each instance of the menu evaluates for itself: the menu runs another object's command.
void Ov_Give_Command_Formula(Ov_Object& menu, const Ov_Formula& formula);

// The panels and menus: Command_In_Button_Panel, Button_In_Panel_Proto,
// inter_in_button_panel, Button_Panel, Radio_Button_Panel, Checkbox_Panel and Menu.
void Ov_Make_Panel_Prototypes();
// The menu bar: Sub_Menu, Pop_Up_Menu_From_Widget, Sub_Menu_Window and Menu_Bar.
void Ov_Make_Menu_Bar_Prototypes();
// The option button and the pop-up menu interactor: Option_Sub_Window with
// Inter_In_Option_PopUp, Option_Button, Pop_Up_Menu_Sub_Window and Ov_Pop_Up_Menu_Interactor.
void Ov_Make_Option_Prototypes();
// Their destroy demons end with the destroy demons that Button and Ov_One_Shot_Interactor
// had when the prototypes were made.
void Ov_Remember_Option_Prototype_Demons(Ov_Object_Demon button_demon, Ov_Object_Demon one_shot_demon);
// The scrolling menu: Ov_Menu_In_Scrolling_Menu, Scroll_menu_click_background,
// Command_In_Scrolling_Menu and Ov_Scrolling_Menu.
void Ov_Make_Scrolling_Menu_Prototypes();
