#pragma once

// The two button panels that choose what a press in the drawing area does, sharing one
// choice: the tool palette's VALUE, which the editor's creation and event-arrow interactors
// read. Whatever the user picks in either panel becomes that VALUE, and picking empties the
// selection. Neither choice is undoable.
//
// The tool palette ("tool palette") lists, two to a row, the selection arrow and one tool per
// kind of object; each item is the face the button shows, carrying TOOL_ITEM_VALUE (1 the
// arrow, 2 placed by a rubber band, 3 a string or number box, 5 a line from two end points,
// 8 placed by a click) and ITEM_PROTOTYPE (what is made; none on the arrow):
//   "Arrow" 1, "Text" 2 Text_Proto, "Rect" 2 Rectangle_Proto, "Circle" 2 Arc_Proto,
//   "Line" 5 Line_Proto, "Arrow Line" 5 Arrow_Line_Proto, "String_Box" 3 String_Proto,
//   "Number_Box" 3 Number_Proto, "Checkbox Widget" 2 Check_Proto, "Radio Button Widget" 2
//   Radio_Proto, "Button" 8 Button_Proto, "Timer Widget" 8 Timer_Proto, and with cards
//   "Card" 8 Card_Proto, "Deck" 8 Deck_Proto.
// DEFAULT_VALUE and VALUE are the "Arrow" item at start.
//
// The mouse-event palette ("arrow palette") lists the six event arrows, instances of the
// editor's Arrow_Proto with MOUSE_STATE (and DOUBLE_MOUSE for the click and press pairs),
// which documents name by their registered names (an arrow is saved as an instance of its
// prototype with no slots of its own):
//   "Click" CLICK_PROTO, "Dbl Click" DBL_CLICK_PROTO, "Down" DOWN_PROTO,
//   "Dbl Down" DBL_DOWN_PROTO, "Drag" DRAG_PROTO, "Up" UP_PROTO.
// Its VALUE follows the tool palette's (its PALETTE), so an arrow is highlighted exactly while
// it is the shared choice; it is greyed, and refuses a press, while a demonstration or its
// dialogs are under way (the DIALOG_NAME of its MENUBAR's BEHAVIOR_CONTROL is not 0).
//
// The callers set both panels' SELECTION_WIDGET, the mouse-event palette's PALETTE and
// MENUBAR, and place the panels. The faces and arrows become parts of the panels' buttons
// and go with them.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The arrows of the mouse-event palette besides the editor's Click_Arrow_Proto,
// Down_Arrow_Proto and Up_Arrow_Proto (editor/Mouse_Events.h), which make_mouse_event_palette
// fills as well; null objects until it runs and after release_event_arrow_prototypes.
extern Ov_Object Dbl_Click_Arrow_Proto;
extern Ov_Object Dbl_Down_Arrow_Proto;
extern Ov_Object Drag_Arrow_Proto;

// "clear_selection", the tool palette's command: the VALUE of its OPERATES_ON (the selection
// widget) becomes 0, which empties the selection. Nothing without a selection widget.
extern const Ov_Object_Method clear_selection;
// "select_arrow", the mouse-event palette's command: empties the selection as
// clear_selection does, then makes the chosen arrow (its VALUE) the VALUE of its PALETTE.
extern const Ov_Object_Method select_arrow;

// Builds the tool palette at (10, 10), fourteen items with cards, twelve without "Card" and
// "Deck". The object prototypes (and, with cards, the card prototypes) must have been made.
Ov_Object make_tool_palette(bool with_cards);
// Makes the six event arrows into their handles, registers them with the default load/save
// context and builds the mouse-event palette on them. The editor's prototypes must have been
// made.
Ov_Object make_mouse_event_palette();
// Destroys the arrows that are still there (the palette's destruction takes them) and empties
// the six handles; for shut-down, after the palettes are gone.
void release_event_arrow_prototypes();
