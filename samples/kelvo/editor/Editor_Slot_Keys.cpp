#include "editor/Editor_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key MOUSE_STATE_METHOD = Ov_Register_Slot_Name("MOUSE_STATE_METHOD");
const Ov_Slot_Key GRIDDING = Ov_Register_Slot_Name("GRIDDING");
const Ov_Slot_Key SNAPPING = Ov_Register_Slot_Name("SNAPPING");
