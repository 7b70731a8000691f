/*
 * Registers the program's slot names during static initialization and keeps the keys it gets back;
 * within this file the registrations run from top to bottom.
 */
#include "object_types/base/Object_Type_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key PROPERTY_MENU = Ov_Register_Slot_Name("PROPERTY_MENU");
const Ov_Slot_Key TEXT_TO_VALUE_METHOD = Ov_Register_Slot_Name("TEXT_TO_VALUE_METHOD");
const Ov_Slot_Key VALUE_TO_TEXT_METHOD = Ov_Register_Slot_Name("VALUE_TO_TEXT_METHOD");
const Ov_Slot_Key COLOR_SLOT = Ov_Register_Slot_Name("COLOR_SLOT");
const Ov_Slot_Key STYLE_SLOT = Ov_Register_Slot_Name("STYLE_SLOT");
