#pragma once

// The program's own slot names. Every piece of Kelvo's state lives in slots of toolkit
// objects; besides the toolkit's fixed keys, the program names its keys here, each a global
// variable spelled as the name it is registered under and filled during static
// initialization. The numbers hold for one run only: documents name slots, never numbers.
//
// Most names are registered first by the library that reads them (the behaviour data, the
// descriptions, the events, the editor, the object types); their variables live there and
// their headers are included below, so every name has exactly one variable. The shell's
// registry asks for all of them again in one fixed order, so a registered name always gives
// back the key of its variable ("LOAD_COMMAND" registered at run time is LOAD_COMMAND).
//
// Code that runs before main from another file must register a name itself rather than
// read a variable.

#include <span>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "objects/Ov_Slot_Key.h"

// Shell and editor wiring. TOOLBAR, COLOR_DIALOG, GUIDE_DIALOG, LINE_SLOT, FILL_SLOT and the
// colour dialog's LINE_SRC, FILL_SRC, COLOR_SRC and STYLE_SRC belong to the dialogs.
extern const Ov_Slot_Key TEST_SLOT;     // registered, never read or written
extern const Ov_Slot_Key COLOR;         // the tool panel as the colour source of the creation interactor
extern const Ov_Slot_Key HIGHLIGHT;     // registered, never read or written

// Descriptions and learning.
extern const Ov_Slot_Key SELECTOR;  // on a run interactor: the frame it takes its presses in

// Editor state and document.
extern const Ov_Slot_Key DEFAULT_SELECTION;  // on the menu bar: the drawing's selection widget
extern const Ov_Slot_Key DEFAULT_OBJECT;     // registered, never read or written
extern const Ov_Slot_Key HOLDER_GROUP;       // registered, never read or written
extern const Ov_Slot_Key OLD_VIEW_LOCATION;  // on New and Open: the view location before

// The document file commands' own names.
extern const Ov_Slot_Key LOAD_COMMAND;     // on the undo handler: the marker of the last load or save
extern const Ov_Slot_Key OLD_MOUSE_EVENT;  // on New and Open: the nine event behaviours before
extern const Ov_Slot_Key MOUSE_EVENT;      // ... and after; a field of the editor-state record
extern const Ov_Slot_Key OLD_FILENAME;     // on New and Open: the file name before
extern const Ov_Slot_Key OLD_MENU_STATE;   // on New and Open: the editor-state record

// The program's 120 names in the order the registry registers them, followed by the four
// names its modules use without listing them (PROPERTY_MENU, TOP_CARD, TIMER_LIST,
// PAUSE_FLASH), registered last.
std::span<const char* const> Program_Slot_Names();
