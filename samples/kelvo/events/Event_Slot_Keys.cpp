/*
 * Registers each slot name and keeps the resulting key in a constant for the rest of the program.
 * This happens while static objects are initialised, from top to bottom here. The order between
 * source files is not fixed, so another file's static initialiser must not count on these keys
 * being set.
 */
#include "events/Event_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

// These constants are visible to other files only because the header declares them extern first; a
// const at this level is otherwise private to its file.
const Ov_Slot_Key ACTION_STOP_METHOD = Ov_Register_Slot_Name("ACTION_STOP_METHOD");
const Ov_Slot_Key ACTION_RESTORE_METHOD = Ov_Register_Slot_Name("ACTION_RESTORE_METHOD");
const Ov_Slot_Key ACTION_HISTORY_METHOD = Ov_Register_Slot_Name("ACTION_HISTORY_METHOD");
const Ov_Slot_Key CHANGED_SLOT = Ov_Register_Slot_Name("CHANGED_SLOT");
const Ov_Slot_Key CHANGED_VALUE = Ov_Register_Slot_Name("CHANGED_VALUE");
const Ov_Slot_Key MATCHING_LIST = Ov_Register_Slot_Name("MATCHING_LIST");
const Ov_Slot_Key MOVED_PARTS = Ov_Register_Slot_Name("MOVED_PARTS");
const Ov_Slot_Key GROUP_MOVES = Ov_Register_Slot_Name("GROUP_MOVES");
const Ov_Slot_Key GROUP_MOVES_BACK = Ov_Register_Slot_Name("GROUP_MOVES_BACK");
const Ov_Slot_Key OLD_ORDER = Ov_Register_Slot_Name("OLD_ORDER");
const Ov_Slot_Key NEW_ORDER = Ov_Register_Slot_Name("NEW_ORDER");
const Ov_Slot_Key OLD_PAGE = Ov_Register_Slot_Name("OLD_PAGE");
const Ov_Slot_Key OLD_OWNER = Ov_Register_Slot_Name("OLD_OWNER");
const Ov_Slot_Key NEW_OWNER = Ov_Register_Slot_Name("NEW_OWNER");
const Ov_Slot_Key PRE_EVALED_OBJECTS = Ov_Register_Slot_Name("PRE_EVALED_OBJECTS");
const Ov_Slot_Key PRE_EVALED_VALUES = Ov_Register_Slot_Name("PRE_EVALED_VALUES");
const Ov_Slot_Key HISTORY = Ov_Register_Slot_Name("HISTORY");
const Ov_Slot_Key BEHAVIOR_CONTROL = Ov_Register_Slot_Name("BEHAVIOR_CONTROL");
const Ov_Slot_Key MOUSE_STATE = Ov_Register_Slot_Name("MOUSE_STATE");
const Ov_Slot_Key SOURCE_EVENT = Ov_Register_Slot_Name("SOURCE_EVENT");
const Ov_Slot_Key DIALOG_NAME = Ov_Register_Slot_Name("DIALOG_NAME");
const Ov_Slot_Key MENUBAR = Ov_Register_Slot_Name("MENUBAR");
