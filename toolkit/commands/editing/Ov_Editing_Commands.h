#pragma once

// The module "Editing_Commands" (priority 5.5, after the selection widgets; no cleanup: its
// prototypes descend from the commands' and go with them). It registers the editing method
// types, makes Global_Clipboard, and makes the ready-made editing commands, in this order,
// each with its label, accelerator, ACTIVE, the inactive flag it honours (in
// SLOT_FOR_THIS_COMMAND_INACTIVE) and its methods:
//
//   prototype                  label              accelerator      ACTIVE
//   Set_Property_Command       "Change Property"                   true
//   Delete_Objects_Command     "Clear"            DELETE           Ov_Active_If_Selection
//   Delete_All_Objects_Command "Clear All"        CONTROL_DELETE   active_if_any
//   Cut_Objects_Command        "Cut"              CONTROL_x        Ov_Active_If_Selection
//   Copy_Objects_Command       "Copy"             CONTROL_c        Ov_Active_If_Selection
//   Paste_Objects_Command      "Paste"            CONTROL_v        active_if_clipboard
//   Duplicate_Objects_Command  "Duplicate"        CONTROL_d        Ov_Active_If_Selection
//   Group_Objects_Command      "Group"            CONTROL_p        Ov_Active_If_Selection
//   Ungroup_Objects_Command    "Ungroup"          CONTROL_h        ungroup_active
//   Undo_Command               "Undo"             CONTROL_z        undo_cmd_active
//   Redo_Command               "Redo"             CONTROL_SHIFT_Z  redo_cmd_active
//   To_Top_Objects_Command     "To Top"           CONTROL_>        Ov_Active_If_Selection
//   To_Bottom_Objects_Command  "To Bottom"        CONTROL_<        Ov_Active_If_Selection
//   Quit_No_Ask_Command        quit_or_exit       CONTROL_q        true
//   Cycle_Value_Command        the current label                   true
//   Open_Command               "Open..."          CONTROL_o        true
//   Save_Command               "Save"             CONTROL_s        true
//   Save_As_Command            "Save As..."                        true
//
// A menu item or button uses one by instancing it and, for the first thirteen, pointing its
// SELECTION_WIDGET at a selection-handles widget (or a list of them, one per user); the
// commands find their objects through it (Ov_Editing_Helpers.h).

#include "objects/Ov_Object.h"

class Ov_Module_Init_Entry;

// [SECTION] The clipboard and the prototypes (null objects until the module starts)

// The toolkit's own clipboard (not the system's text clipboard): its VALUE is the list of
// objects of no group that Copy and Cut put there.
extern Ov_Object Global_Clipboard;

extern Ov_Object Set_Property_Command;
extern Ov_Object Delete_Objects_Command;
extern Ov_Object Delete_All_Objects_Command;
extern Ov_Object Cut_Objects_Command;
extern Ov_Object Copy_Objects_Command;
extern Ov_Object Paste_Objects_Command;
extern Ov_Object Duplicate_Objects_Command;
extern Ov_Object Group_Objects_Command;
extern Ov_Object Ungroup_Objects_Command;
extern Ov_Object Undo_Command;
extern Ov_Object Redo_Command;
extern Ov_Object To_Top_Objects_Command;
extern Ov_Object To_Bottom_Objects_Command;
extern Ov_Object Quit_No_Ask_Command;
extern Ov_Object Cycle_Value_Command;
extern Ov_Object Open_Command;
extern Ov_Object Save_Command;
extern Ov_Object Save_As_Command;

// The module's initializer.
void Editing_Commands_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Editing_Commands_Module;
