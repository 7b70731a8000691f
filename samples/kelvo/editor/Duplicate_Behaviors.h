#pragma once

// The behaviours of duplicated objects. When the user copies objects, the copies' events
// are copies of the sources' events and still hold their behaviours, whose descriptions name
// the source objects. duplicate_behaviors rewrites the behaviours of the copied events so
// that each reference to a duplicated object (or to anything inside one) names its copy;
// references to objects outside the duplicated set stay as they are.
//
// Where each kind of object keeps its events (only events whose ACTIONS hold a valid object
// are taken):
//   string boxes, number boxes, check boxes, radio buttons and buttons: the
//     IMPLEMENTATION_PARENT of their COMMAND part;
//   timers: that of the COMMAND of the PART of their BUTTONS part, then that of the COMMAND
//     of the BUTTONS of their BUTTONS part;
//   window views: the nine mouse events of their MOUSE_STATE object (CLICK_EVENT,
//     DBLCLICK_EVENT, DOWN_EVENT, DBLDOWN_EVENT, DRAG_EVENT, DBLDRAG_EVENT, UP_EVENT,
//     DBLUP_EVENT, MOVE_EVENT), only when that object is the copy's own: a window view copied
//     inside a group shares it with its source, whose behaviours must not be pointed at the
//     copies;
//   stand-alone page-flip controls: the events of their shuffle button and of their flip
//     arrows (page_flip_events).
// Groups, decks (the cards of their flip book) and cards (the contents of their view) are
// looked into; every other object carries no events.

#include "descriptions/Object_Value_Map.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The events of a page-flip control's shuffle button and flip arrows (null objects when it
// has none). The object types install their procedure when they make their prototypes;
// without them there are no page-flip controls, and the default finds none.
struct Page_Flip_Event_Pair {
    Ov_Object shuffle;
    Ov_Object select;
};
using Page_Flip_Events_Procedure = Page_Flip_Event_Pair(const Ov_Object& control);
extern Page_Flip_Events_Procedure* page_flip_events_procedure;

// For each object of the list in order: maps its SOURCE_OF_COPY to it, then looks into it
// (groups, decks, cards) or appends its events whose ACTIONS hold a valid object.
void collect_copied_events(const Ov_Value_List& objects, Ov_Value_List& events, Object_Value_Map& map);

// Rewrites the behaviours of the events of the new objects (copies) through the map from
// their sources to them; when no copied event has a behaviour nothing is rewritten.
void duplicate_behaviors(const Ov_Value_List& new_objects);
