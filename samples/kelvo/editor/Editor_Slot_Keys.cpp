#include "editor/Editor_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key MOUSE_STATE_METHOD = Ov_Register_Slot_Name("MOUSE_STATE_METHOD");
const Ov_Slot_Key GRIDDING = Ov_Register_Slot_Name("GRIDDING");
const Ov_Slot_Key SNAPPING = Ov_Register_Slot_Name("SNAPPING");
const Ov_Slot_Key SATELLITE_FINDER = Ov_Register_Slot_Name("SATELLITE_FINDER");
const Ov_Slot_Key SATELLITE_OBJECT = Ov_Register_Slot_Name("SATELLITE_OBJECT");
const Ov_Slot_Key SATELLITE_GENERATOR = Ov_Register_Slot_Name("SATELLITE_GENERATOR");
const Ov_Slot_Key SATELLITE_PROTOTYPE = Ov_Register_Slot_Name("SATELLITE_PROTOTYPE");
const Ov_Slot_Key GHOST_INDENTER = Ov_Register_Slot_Name("GHOST_INDENTER");
