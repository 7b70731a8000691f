#pragma once

// The prototypes of the behaviour commands, made once at start-up by init_behavior_commands
// (after init_editor_parts) and destroyed by cleanup_behavior_commands. Their handles
// (Behavior_Command, Response_Command, Do_Something_Command, Stop_That_Command,
// Back_Up_Command, Advance_Command, Reshuffle_Command) are the ones the history scans read
// (events/Revision_Prototypes.h), which init_behavior_commands fills.
//
// In the order they are made:
//   Behavior_Command ("Behavior_Command"), an Ov_Command with IS_START_COMMAND and
//     IS_DONE_COMMAND false and eighteen empty lists (the dialog's state and its OLD_ forms,
//     what a stop undid and guessed, the saved mouse state);
//   Back_Up_Command and Advance_Command, Reshuffle_Command (History_Stepping.h);
//   Response_Command, a Behavior_Command with nothing of its own;
//   Do_Something_Command ("Do Something!") and Stop_That_Command ("Stop That!"), response
//     commands that start a demonstration (Dialog_Buttons.h);
//   the "play.gif" and "down.gif" pictures, the PART slot name;
//   the behaviour display's row prototype and its window (Behavior_Display.h).

#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Image_Array.h"

// The pictures of a closed and of an open row of the behaviour display.
extern Ov_Image_Array Play_Picture;
extern Ov_Image_Array Down_Picture;

// Makes the prototypes above, in that order, and registers the slot names the dialog's
// commands use.
void init_behavior_commands();
// Destroys the prototypes init_behavior_commands made and empties their handles.
void cleanup_behavior_commands();
