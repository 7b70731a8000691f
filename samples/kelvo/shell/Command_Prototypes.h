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
//   Toggle                      Ov_Command             toggle_do, toggle_undo, toggle_redo
//   Gridding, Snapping          Toggle                 the menu bar's GRIDDING or SNAPPING (SLOT_FOR_VALUE),
//                                                      labelled by gridding_label, snapping_label
//   Stop_Command                Ov_Command             "Stop All Timers": stop_timer_do, _undo, _redo
//   To_Top_Command,             Ov_Command             fetch_prior_order_do below the toolkit's To Top or
//   To_Bottom_Command                                  To Bottom, recorded as a Move_Z_Order_Event that
//                                                      fetches the order after (fetch_current_order_do)
//   Lower_Selected_Command,     Ov_Command             "Lower Selected" (^l) and "Raise Selected" (^r):
//   Raise_Selected_Command                             lower_ or raise_selected_do, shift_selected_undo/redo,
//                                                      recorded as a Move_Z_Order_Event
//   Group_Command               Ov_Command             store_selected_positions below the toolkit's Group,
//                                                      which makes an instance of Resize_Proto; recorded as a
//                                                      Create_Object_Event whose MOVED_PARTS are the grouped
//   Ungroup_Command             Ov_Command             store_parts_positions below the toolkit's Ungroup;
//                                                      recorded as a Delete_Object_Event whose MOVED_PARTS
//                                                      are the parts released (combine_ungrouped_parts)
//   the Edit menu's Edit Properties, Change Font, Copy, Paste and Duplicate (Edit_Menu_Prototypes.h)
//
// The commands below a toolkit editing command show its label, accelerator and activity.
//
// New and Open carry MENUBAR, MOUSE_STATE (an empty list), OLD_VIEW_LOCATION,
// OLD_MOUSE_EVENT, MOUSE_EVENT, VIEW_LOCATION, OLD_MENU_STATE (null objects), OLD_FILENAME
// and FILENAME (empty strings) and ACTIVE Not_Currently_Demonstrating. Resize_Proto (its
// handle is the object types') is the prototype of the groups Group makes: an
// Ov_Resize_Parts_Group with TOOL_ITEM_VALUE 2, GUIDE_OBJECT false, VISIBLE object_is_visible,
// no VALUE_SLOTS and the object types' save_group (which keeps a group's guide flag),
// registered for documents as "RESIZE_RECT".

#include "objects/Ov_Object.h"

// Contents_Command is the events' handle (events/Revision_Prototypes.h); the procedure fills it.
extern Ov_Object New_Command;
extern Ov_Object Open_File_Command;
extern Ov_Object Save_File_Command;
extern Ov_Object Cut_Command;
extern Ov_Object Toggle;
extern Ov_Object Gridding;
extern Ov_Object Snapping;
extern Ov_Object Stop_Command;
extern Ov_Object To_Top_Command;
extern Ov_Object To_Bottom_Command;
extern Ov_Object Lower_Selected_Command;
extern Ov_Object Raise_Selected_Command;
extern Ov_Object Group_Command;
extern Ov_Object Ungroup_Command;

// Makes the shared key holders (when not made yet) and the prototypes above: the Edit menu's
// property commands, Contents_Command, New, Open, Save, Cut, Copy, Paste, Duplicate, Toggle,
// Stop, Resize_Proto (registered), Gridding, Snapping, To Top, To Bottom, Lower, Raise, Group
// and Ungroup. The event prototypes, the editing commands' module and the object prototypes
// must have been made.
void init_command_prototypes();
// Destroys the prototypes and empties their handles.
void cleanup_command_prototypes();

// Puts a Delete_Object_Event on top of the deleting command, as its part, reading the
// command's OBJECT_MODIFIED and SAVED_OLD_OBJECT_OWNER: the deletion is then recorded as a
// demonstrable event.
void chain_deletion_event(Ov_Object& command);
