/*
 * Gives the dialog command, line and contents prototype handles their definitions, each starting
 * out null.
 */
#include "events/Revision_Prototypes.h"

Ov_Object Behavior_Command;
Ov_Object Response_Command;
Ov_Object Do_Something_Command;
Ov_Object Stop_That_Command;
Ov_Object Done_Command;
Ov_Object Cancel_Command;
Ov_Object Back_Up_Command;
Ov_Object Advance_Command;
Ov_Object Reshuffle_Command;
Ov_Object Line_Proto;
Ov_Object Contents_Command;
