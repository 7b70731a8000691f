/*
 * Registers the editor's slot names and keeps the resulting keys as constants for the rest of the
 * program. The registrations run during static initialization, from top to bottom here, but C++
 * fixes no order between separate source files. A global elsewhere whose constructor reads one of
 * these keys may therefore see it before it is set; code that runs from main onwards does not have
 * that problem. The header's extern declarations must be included, because a const at namespace
 * scope is otherwise private to its source file.
 */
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
const Ov_Slot_Key FLASH = Ov_Register_Slot_Name("FLASH");
const Ov_Slot_Key TOOL_ITEM_VALUE = Ov_Register_Slot_Name("TOOL_ITEM_VALUE");
const Ov_Slot_Key DIALOG = Ov_Register_Slot_Name("DIALOG");
const Ov_Slot_Key PALETTE = Ov_Register_Slot_Name("PALETTE");
const Ov_Slot_Key DEFAULT_VALUE = Ov_Register_Slot_Name("DEFAULT_VALUE");
// The nine keys from here to MOVE_EVENT are the set that Duplicate_Behaviors.h lists for a window
// view's MOUSE_STATE object, so a further mouse event would have to be considered there too.
const Ov_Slot_Key CLICK_EVENT = Ov_Register_Slot_Name("CLICK_EVENT");
const Ov_Slot_Key DOWN_EVENT = Ov_Register_Slot_Name("DOWN_EVENT");
const Ov_Slot_Key DRAG_EVENT = Ov_Register_Slot_Name("DRAG_EVENT");
const Ov_Slot_Key UP_EVENT = Ov_Register_Slot_Name("UP_EVENT");
const Ov_Slot_Key DBLCLICK_EVENT = Ov_Register_Slot_Name("DBLCLICK_EVENT");
const Ov_Slot_Key DBLDOWN_EVENT = Ov_Register_Slot_Name("DBLDOWN_EVENT");
const Ov_Slot_Key DBLDRAG_EVENT = Ov_Register_Slot_Name("DBLDRAG_EVENT");
const Ov_Slot_Key DBLUP_EVENT = Ov_Register_Slot_Name("DBLUP_EVENT");
const Ov_Slot_Key MOVE_EVENT = Ov_Register_Slot_Name("MOVE_EVENT");
const Ov_Slot_Key DOUBLE_MOUSE = Ov_Register_Slot_Name("DOUBLE_MOUSE");
const Ov_Slot_Key PAUSED = Ov_Register_Slot_Name("PAUSED");
// Timers use this key as well: the events of a timer are first looked for at the COMMAND of the
// PART of its BUTTONS part.
const Ov_Slot_Key PART = Ov_Register_Slot_Name("PART");
const Ov_Slot_Key CREATE_MARK = Ov_Register_Slot_Name("CREATE_MARK");
const Ov_Slot_Key CENTER_X = Ov_Register_Slot_Name("CENTER_X");
const Ov_Slot_Key CENTER_Y = Ov_Register_Slot_Name("CENTER_Y");
const Ov_Slot_Key SIBLING = Ov_Register_Slot_Name("SIBLING");
const Ov_Slot_Key CREATED_OBJECT = Ov_Register_Slot_Name("CREATED_OBJECT");
const Ov_Slot_Key DIALOG_LIST = Ov_Register_Slot_Name("DIALOG_LIST");
const Ov_Slot_Key HISTORY_EVENT = Ov_Register_Slot_Name("HISTORY_EVENT");
const Ov_Slot_Key MARKED_CARD_OBJECTS = Ov_Register_Slot_Name("MARKED_CARD_OBJECTS");
const Ov_Slot_Key DELETED_OBJECT = Ov_Register_Slot_Name("DELETED_OBJECT");
const Ov_Slot_Key DELETE_MARKERS = Ov_Register_Slot_Name("DELETE_MARKERS");
const Ov_Slot_Key SHUFFLED_OBJECT = Ov_Register_Slot_Name("SHUFFLED_OBJECT");
const Ov_Slot_Key MARKED_DECKS = Ov_Register_Slot_Name("MARKED_DECKS");
const Ov_Slot_Key GHOST_FINDER = Ov_Register_Slot_Name("GHOST_FINDER");
const Ov_Slot_Key GHOST_GENERATOR = Ov_Register_Slot_Name("GHOST_GENERATOR");
const Ov_Slot_Key GHOST_GROUPS = Ov_Register_Slot_Name("GHOST_GROUPS");
const Ov_Slot_Key FEEDBACK_HIDDEN = Ov_Register_Slot_Name("FEEDBACK_HIDDEN");
const Ov_Slot_Key MARKER_OBJECT = Ov_Register_Slot_Name("MARKER_OBJECT");
const Ov_Slot_Key RESHUFFLE_ACTIVE = Ov_Register_Slot_Name("RESHUFFLE_ACTIVE");
