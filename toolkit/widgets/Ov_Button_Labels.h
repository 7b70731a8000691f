#pragma once

// The label and the command of button-like widgets (buttons, check boxes, radio buttons,
// menu items, option buttons, and the items of panels and menus). Both come from COMMAND:
// a command object (an instance of Ov_Command, usually a part of the widget) shows its
// LABEL and runs when the widget is operated; a string or a graphical object there is shown
// itself. In panels and menus each item's ITEM, an element of the panel's ITEMS, is copied
// into its COMMAND. Commands are marked with the widget that runs them (SAVED_OLD_OWNER),
// so that undo and abort find the widget again.
//
// The formulas below change other slots and parts while they compute their value: they run
// whenever a slot they read changes (the demon queue validates them at the next update).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The command that stands for a separator line in a menu. The null object until the button
// widgets' module makes it; its instances label their widget with true.
extern Ov_Object Menu_Line_Command;

// "Ov_Get_Real_String_Or_Obj", the formula of ~REAL_STRING_OR_OBJ~: the label to draw. A
// string stays a string, any other value is printed into text (at most 99 characters), a
// command gives its LABEL (true for a separator), a graphical object becomes the widget's
// only graphical part and ~ATTACHED OBJECT~ (an object that belongs to another owner is
// shown as a new instance of it, the object staying where it is, and the instance shown
// already is kept when the label is computed again), replacing the label object shown before. Without a COMMAND the label is the null object. A COMMAND object
// that is neither a command nor a graphical object, or an ~ATTACHED OBJECT~ that left the
// widget, ends the program.
extern Ov_Formula Ov_Get_Real_String_Or_Obj;

// "Ov_Get_Label_Or_ID", the formula of ~LABEL_OR_ID~: what the widget gives its panel as
// value: a command's ID when it has a valid one, else its LABEL; else COMMAND itself.
extern Ov_Formula Ov_Get_Label_Or_ID;

// "Ov_Copy_Item_To_Command", the formula of ~ITEM_TO_COMMAND~ of panel and menu items:
// installs ITEM into COMMAND (set_command_from_item) and gives ITEM.
extern Ov_Formula Ov_Copy_Item_To_Command;

// "Ov_Panel_Set_Old_Owner_To_Me", the integer formula of a panel's ~SET_COMMAND_OLD_OWNER~:
// the panel's own command and the commands of its graphical parts name the panel as their
// SAVED_OLD_OWNER; the number of part commands marked.
extern Ov_Formula Ov_Panel_Set_Old_Owner_To_Me;

// Makes the value the widget's COMMAND. A command becomes the widget's COMMAND part (and
// its ~ATTACHED COMMAND~): one that belongs to another item of the widget's own panel or
// menu moves here (the panel's ITEMS were reordered); one that belongs to anything else
// stays there, and the widget gets a new instance of it, so that panels listing one command
// each run their own. The part the widget held under COMMAND is taken off it. Any other
// value is set into COMMAND as it is.
void set_command_from_item(const Ov_Object& widget, const Ov_Value& item);

// Whether the label object is a copy the widget made to show a label that belongs elsewhere
// (an instance of the graphical object its COMMAND, or its command's LABEL, holds now), not
// that object itself. Only the widget refers to such a copy, so it goes with the widget.
bool label_object_is_copy(const Ov_Object& widget, const Ov_Object& label_object);

// Sets the SAVED_OLD_OWNER of the command each element of the list holds in its COMMAND to
// the owner; the number of commands marked.
int set_parts_commands_old_owner(const Ov_Value_List& parts, const Ov_Object& owner);
