/*
 * Registers the slot names and keeps the resulting keys in constants, each spelled like the name
 * it registers. The keys are set by function calls during static initialisation, and C++ does not
 * fix the order of that between source files. Code that runs in another file's static initialisers
 * therefore cannot count on these keys being set yet.
 */
#include "events/Revision_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key IS_START_COMMAND = Ov_Register_Slot_Name("IS_START_COMMAND");
const Ov_Slot_Key IS_DONE_COMMAND = Ov_Register_Slot_Name("IS_DONE_COMMAND");
const Ov_Slot_Key STOPPED_ACTIONS = Ov_Register_Slot_Name("STOPPED_ACTIONS");
const Ov_Slot_Key GUESSED_ACTIONS = Ov_Register_Slot_Name("GUESSED_ACTIONS");
const Ov_Slot_Key OLD_UNRESOLVED = Ov_Register_Slot_Name("OLD_UNRESOLVED");
const Ov_Slot_Key OLD_DIALOG_TEXT = Ov_Register_Slot_Name("OLD_DIALOG_TEXT");
const Ov_Slot_Key OLD_PRIMARY_OBJECTS = Ov_Register_Slot_Name("OLD_PRIMARY_OBJECTS");
const Ov_Slot_Key OLD_SECONDARY_OBJECTS = Ov_Register_Slot_Name("OLD_SECONDARY_OBJECTS");
const Ov_Slot_Key OLD_CONTEXT_OBJECTS = Ov_Register_Slot_Name("OLD_CONTEXT_OBJECTS");
const Ov_Slot_Key OLD_NOTICED_OBJECTS = Ov_Register_Slot_Name("OLD_NOTICED_OBJECTS");
const Ov_Slot_Key OLD_HIGHLIGHTED_OBJECTS = Ov_Register_Slot_Name("OLD_HIGHLIGHTED_OBJECTS");
const Ov_Slot_Key OLD_LEAF_EXPRESSIONS = Ov_Register_Slot_Name("OLD_LEAF_EXPRESSIONS");
const Ov_Slot_Key OLD_ACTIONS = Ov_Register_Slot_Name("OLD_ACTIONS");
const Ov_Slot_Key PREV_DIALOG = Ov_Register_Slot_Name("PREV_DIALOG");
const Ov_Slot_Key NEW_ACTIONS = Ov_Register_Slot_Name("NEW_ACTIONS");
