/*
 * Registers the dialogs' slot names while static objects are being initialised and keeps the keys
 * in constants. C++ does not fix that order between source files, so the initialiser of a static
 * object elsewhere must not count on these keys being set.
 */
#include "object_types/types/Dialog_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key FILL_SLOT = Ov_Register_Slot_Name("FILL_SLOT");
const Ov_Slot_Key LINE_SLOT = Ov_Register_Slot_Name("LINE_SLOT");
const Ov_Slot_Key FILL_SRC = Ov_Register_Slot_Name("FILL_SRC");
const Ov_Slot_Key LINE_SRC = Ov_Register_Slot_Name("LINE_SRC");
const Ov_Slot_Key COLOR_SRC = Ov_Register_Slot_Name("COLOR_SRC");
const Ov_Slot_Key STYLE_SRC = Ov_Register_Slot_Name("STYLE_SRC");
const Ov_Slot_Key TOOLBAR = Ov_Register_Slot_Name("TOOLBAR");
const Ov_Slot_Key OLD_GUIDE_OBJECT = Ov_Register_Slot_Name("OLD_GUIDE_OBJECT");
const Ov_Slot_Key OLD_TOOLBAR_VALUE = Ov_Register_Slot_Name("OLD_TOOLBAR_VALUE");
const Ov_Slot_Key NEW_TOOLBAR_VALUE = Ov_Register_Slot_Name("NEW_TOOLBAR_VALUE");
const Ov_Slot_Key COLOR_DIALOG = Ov_Register_Slot_Name("COLOR_DIALOG");
const Ov_Slot_Key GUIDE_DIALOG = Ov_Register_Slot_Name("GUIDE_DIALOG");
