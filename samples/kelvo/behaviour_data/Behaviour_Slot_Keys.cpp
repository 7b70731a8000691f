#include "behaviour_data/Behaviour_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key ACTUAL_OBJECT = Ov_Register_Slot_Name("ACTUAL_OBJECT");
const Ov_Slot_Key GHOST_OBJECT = Ov_Register_Slot_Name("GHOST_OBJECT");
const Ov_Slot_Key REVERSE_OBJECT = Ov_Register_Slot_Name("REVERSE_OBJECT");
const Ov_Slot_Key WINDOW_GROUP = Ov_Register_Slot_Name("WINDOW_GROUP");
const Ov_Slot_Key FLIP_BOOK = Ov_Register_Slot_Name("FLIP_BOOK");
const Ov_Slot_Key FILENAME = Ov_Register_Slot_Name("FILENAME");
const Ov_Slot_Key CREATE_RANK = Ov_Register_Slot_Name("CREATE_RANK");
const Ov_Slot_Key TOP_CARD = Ov_Register_Slot_Name("TOP_CARD");
