#pragma once

// The command prototypes of the Edit menu that the shell's own commands stand behind, made by
// the command prototypes' start-up procedure (Command_Prototypes.h) in its order, and the
// property editor's opener installed for the editor's double click.
//
//   handle (object name)                  what it does
//   Edit_Prop_Command ("Edit_Prop_Command")  "Edit Properties...": edit_properties, ACTIVE
//                                         selected_has_properties, never recorded
//   Edit_Font_Command ("Edit_Font_Command")  "Change Font...": change_font_do/undo/redo, ACTIVE
//                                         selected_has_font; its EVENT, "font property", a
//                                         Change_Property_Event of FONT, records a confirmed change
//   Copy_Command ("copy")                 the toolkit's Copy, then duplicate_behavior_do on the
//                                         clipboard's contents
//   Paste_Command ("paste")               the toolkit's Paste, then duplicate_behavior_do on the
//                                         pasted objects, recorded as a Create_Object_Event
//   Duplicate_Command ("duplicate")       the toolkit's Duplicate, recorded as a
//                                         Create_Object_Event that runs duplicate_behavior_do
// Each SELECTION_WIDGET is a placeholder that a menu or panel instance fills. Each parent of a
// chain is a part of the command below it, whose slots it reads through owner formulas.

#include "objects/Ov_Object.h"

extern Ov_Object Edit_Prop_Command;
extern Ov_Object Edit_Font_Command;
extern Ov_Object Copy_Command;
extern Ov_Object Paste_Command;
extern Ov_Object Duplicate_Command;

// Makes Edit_Prop_Command, the "font property" event and Edit_Font_Command, and installs
// open_property_editor as the editor's way to open a property editor.
void make_property_command_prototypes();
// Makes Copy_Command, Paste_Command and Duplicate_Command. The editing commands' module and
// the event prototypes must have been made.
void make_copy_command_prototypes();
// Destroys the prototypes above, empties their handles, gives the editor back its former
// property editor opener and lets go of the pool of property editors.
void cleanup_edit_menu_prototypes();
