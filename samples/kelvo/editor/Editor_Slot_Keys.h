#pragma once

// The editor's own slot names. MOUSE_STATE (events) and DOWN_ARROW, LAST_ARROW, MOVE_ARROW
// (descriptions) are registered below this library and used here as they are.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key MOUSE_STATE_METHOD;  // the method of a demonstrated mouse event
extern const Ov_Slot_Key GRIDDING;            // on the menu bar: points go to a grid
extern const Ov_Slot_Key SNAPPING;            // on the menu bar: points snap
extern const Ov_Slot_Key SATELLITE_FINDER;     // on the drawing area: find_satellite_objects
extern const Ov_Slot_Key SATELLITE_OBJECT;     // on the drawing area: its parts with satellites; on such a part, its satellite
extern const Ov_Slot_Key SATELLITE_GENERATOR;  // on the drawing area: generate_satellites
extern const Ov_Slot_Key SATELLITE_PROTOTYPE;  // on a part: the object to copy as its satellite
extern const Ov_Slot_Key GHOST_INDENTER;       // on the drawing area: indent_ghosts
extern const Ov_Slot_Key FLASH;            // an object drawn flashing while true
extern const Ov_Slot_Key TOOL_ITEM_VALUE;  // the tool kind of an object of the drawing (5 a line, 6 an event arrow)
extern const Ov_Slot_Key DIALOG;           // on a card editor's drawing: its dialog
extern const Ov_Slot_Key PALETTE;          // the part holding a palette (the mode toggle and its holder)
extern const Ov_Slot_Key DEFAULT_VALUE;    // a panel's value at start
extern const Ov_Slot_Key CLICK_EVENT;      // on the mouse-events command: the event of a click
extern const Ov_Slot_Key DOWN_EVENT;       // ... of a press
extern const Ov_Slot_Key DRAG_EVENT;       // ... of each drag step
extern const Ov_Slot_Key UP_EVENT;         // ... of the release
extern const Ov_Slot_Key DBLCLICK_EVENT;   // ... of a double click
extern const Ov_Slot_Key DBLDOWN_EVENT;    // ... of a double press
extern const Ov_Slot_Key DBLDRAG_EVENT;    // ... of each drag step after a double press
extern const Ov_Slot_Key DBLUP_EVENT;      // ... of the release after a double press
extern const Ov_Slot_Key MOVE_EVENT;       // ... of a move with no button down
extern const Ov_Slot_Key DOUBLE_MOUSE;     // on an event arrow: it stands for a double-click gesture
extern const Ov_Slot_Key PAUSED;           // on the menu bar: the running application is paused
extern const Ov_Slot_Key PART;             // the part key of a behaviour display row's parts
extern const Ov_Slot_Key CREATE_MARK;      // on the menu bar: creation and delete markers are shown
extern const Ov_Slot_Key CENTER_X;         // on a creation marker: the marked object's centre in the marker's owner
extern const Ov_Slot_Key CENTER_Y;
extern const Ov_Slot_Key SIBLING;          // the part key of a line feedback's lower outline
extern const Ov_Slot_Key CREATED_OBJECT;       // objects the demonstration created

// The behaviour control's own slots (its dialog state is the events' and descriptions').
extern const Ov_Slot_Key DIALOG_LIST;          // the dialog records, four items each
extern const Ov_Slot_Key HISTORY_EVENT;        // the event that started the current demonstration
extern const Ov_Slot_Key MARKED_CARD_OBJECTS;  // objects marked on card faces
extern const Ov_Slot_Key DELETED_OBJECT;       // objects the demonstration deleted
extern const Ov_Slot_Key DELETE_MARKERS;       // the markers shown for them
extern const Ov_Slot_Key SHUFFLED_OBJECT;      // decks the latest step shuffled
extern const Ov_Slot_Key MARKED_DECKS;         // decks whose reshuffle control is on
extern const Ov_Slot_Key GHOST_FINDER;         // keeps GHOST_OBJECT in step with the demonstration
extern const Ov_Slot_Key GHOST_GENERATOR;      // the ghosts
extern const Ov_Slot_Key GHOST_GROUPS;         // the groups that show the ghosts
extern const Ov_Slot_Key FEEDBACK_HIDDEN;      // no ghosts or markers are shown (run mode)
extern const Ov_Slot_Key MARKER_OBJECT;    // on a deleted object: the delete marker that stands for it
extern const Ov_Slot_Key RESHUFFLE_ACTIVE;  // on a deck: its Reshuffle control is on (the latest step shuffled it)
