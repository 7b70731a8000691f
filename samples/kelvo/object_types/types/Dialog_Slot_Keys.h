#pragma once

// The slot keys of the colour and highlight dialogs, registered by name (a library that asks
// for the same name shares the key). COLOR_SLOT and STYLE_SLOT are the base's
// (base/Object_Type_Slot_Keys.h); PALETTE, DIALOG and TOOL_ITEM_VALUE the editor's
// (editor/Editor_Slot_Keys.h); MENUBAR the events'; GUIDE_OBJECT the descriptions'.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key FILL_SLOT;          // on a dialog and its groups: the fill style chosen
extern const Ov_Slot_Key LINE_SLOT;          // on a dialog and its groups: the line style chosen
extern const Ov_Slot_Key FILL_SRC;           // the colour dialog's fill section
extern const Ov_Slot_Key LINE_SRC;           // the colour dialog's line section
extern const Ov_Slot_Key COLOR_SRC;          // a section's colour box, its map and the map's chooser
extern const Ov_Slot_Key STYLE_SRC;          // a section's style box, its map and the map's chooser
extern const Ov_Slot_Key TOOLBAR;            // on a selection widget: the tool panel; on Apply: the colour selector
extern const Ov_Slot_Key OLD_GUIDE_OBJECT;   // on Apply: the GUIDE_OBJECT (or list of them) before
extern const Ov_Slot_Key OLD_TOOLBAR_VALUE;  // on Apply: the colour selector's VALUE before
extern const Ov_Slot_Key NEW_TOOLBAR_VALUE;  // on Apply: the colour selector's item made current
extern const Ov_Slot_Key COLOR_DIALOG;       // on the menu bar: the colour dialog
extern const Ov_Slot_Key GUIDE_DIALOG;       // on the menu bar: the highlight dialog
