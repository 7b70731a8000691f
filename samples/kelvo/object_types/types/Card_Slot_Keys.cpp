/*
 * Registers by name the slot keys that cards, decks and page-flip controls share; the keys are
 * ordinary static objects filled at start-up, so a static initializer in another source file
 * cannot count on finding them filled, while code run after start-up can.
 */
#include "object_types/types/Card_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key SHUFFLE = Ov_Register_Slot_Name("SHUFFLE");
const Ov_Slot_Key PAGE_FLIP = Ov_Register_Slot_Name("PAGE_FLIP");
const Ov_Slot_Key PARENT_VISIBLE = Ov_Register_Slot_Name("PARENT_VISIBLE");
const Ov_Slot_Key RESHUFFLE_COMMAND = Ov_Register_Slot_Name("RESHUFFLE_COMMAND");
const Ov_Slot_Key FLIP_COMMAND = Ov_Register_Slot_Name("FLIP_COMMAND");
const Ov_Slot_Key BORDER = Ov_Register_Slot_Name("BORDER");
const Ov_Slot_Key SATELLITE_REMOVER = Ov_Register_Slot_Name("SATELLITE_REMOVER");

const Ov_Slot_Key SUB_VISIBLE = Ov_Register_Slot_Name("SUB_VISIBLE");
const Ov_Slot_Key VIEWER_OBJECT = Ov_Register_Slot_Name("VIEWER_OBJECT");
const Ov_Slot_Key CONTENTS = Ov_Register_Slot_Name("CONTENTS");
const Ov_Slot_Key VIEW_LOCATION = Ov_Register_Slot_Name("VIEW_LOCATION");
