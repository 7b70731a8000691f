#pragma once

// The command prototypes that the menus, the tool panel and the editor share, and the key
// holders that name common slots, made by one start-up procedure after the program's other
// initializers. Each handle is the null object until the procedure runs and again after the
// clean-up.
//
// The editing commands are chains: the command a menu item runs, the toolkit's editing command
// and, at the top, an event, so that the edit is recorded as a demonstrable event; each
// parent is a part of the command below it (under IMPLEMENTATION_PARENT), whose slots it reads
// through owner formulas.
//
//   handle (object name)        base                   what it does
//   Contents_Command            Ov_Command             the prototype of New and Open
//   New_Command ("new")         Contents_Command       "New": new_contents, replace_contents_undo/redo
//   Open_File_Command ("open")  Contents_Command       "Open...": open_file, the same undo and redo
//   Save_File_Command ("save")  Ov_Command             "Save": save_to_file, never recorded, ACTIVE need_to_save
//   Cut_Command ("cut")         Cut_Objects_Command    recorded as a Delete_Object_Event
//   the Edit menu's Edit Properties, Change Font, Copy, Paste and Duplicate (Edit_Menu_Prototypes.h)
//
// New and Open carry MENUBAR, MOUSE_STATE (an empty list), OLD_VIEW_LOCATION,
// OLD_MOUSE_EVENT, MOUSE_EVENT, VIEW_LOCATION, OLD_MENU_STATE (null objects), OLD_FILENAME
// and FILENAME (empty strings) and ACTIVE Not_Currently_Demonstrating. Resize_Proto (its
// handle is the object types') is the prototype of the groups Group makes: an
// Ov_Resize_Parts_Group with TOOL_ITEM_VALUE 2, GUIDE_OBJECT false, VISIBLE object_is_visible
// and no VALUE_SLOTS, registered for documents as "RESIZE_RECT".

#include "objects/Ov_Object.h"

// Contents_Command is the events' handle (events/Revision_Least_Forms.h); the procedure fills it.
extern Ov_Object New_Command;
extern Ov_Object Open_File_Command;
extern Ov_Object Save_File_Command;
extern Ov_Object Cut_Command;

// Makes the fifteen key holders (when not made yet) and the prototypes above, in that order,
// Resize_Proto last. The event prototypes, the editing commands' module and the object
// prototypes must have been made.
void init_command_prototypes();
// Destroys the prototypes and empties their handles.
void cleanup_command_prototypes();
