/*
 * Registers the card editor's own slot names during static initialization.
 */
#include "object_types/card_editor/Card_Editor_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key PART2 = Ov_Register_Slot_Name("PART2");
const Ov_Slot_Key WATCHER = Ov_Register_Slot_Name("WATCHER");
