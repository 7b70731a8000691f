#pragma once

// What a card shows: every card operates on a card view (a drawing area of its own with a
// visible region) and shows, at its own position, live instances of the view's objects
// that overlap the region, stacked in the view's order. Each formula is registered under
// its name; none ends the program on a missing slot or object (they give the empty list,
// 0 or false).

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Formula.h"

// Whether the location overlaps the region (read as left, top, width, height): a line by the
// box of its two ends, anything else as a rectangle. The near edge counts as touching, the
// far edge does not.
bool locations_overlap(const Ov_Inter_Location& location, const Ov_Inter_Location& region);

// Whether the object lies in a card view, at any depth: the cards that show the view draw
// it, at its own size, in their windows, while no window shows the view itself. Its owners
// are read with a dependency.
bool is_on_a_card_face(const Ov_Object& object);

// "find_visible_card_contents" (list), the card's CONTENTS: the objects of its card view that
// overlap the view's visible region (VIEW_LOCATION), in the view's order, the region itself
// never; for an OPERATES_ON that is no card view, that object alone when it overlaps itself.
// Every location is taken in the OPERATES_ON's coordinates.
extern Ov_Formula find_visible_card_contents;
// "generate_card_items" (list), the ITEMS of the card's "card contents" aggregate: keeps one
// instance (VIEWER_OBJECT true, its WIDTH and HEIGHT read from its object) of each object of
// the card's CONTENTS as an unnamed part of the aggregate. An instance whose object left the
// face, or whose drawn parts at any depth no longer are instances of its object's (the object
// gained, lost or restacked a part since the instance was made), is detached, and destroyed
// on the next evaluation; a new instance shows the object that stayed.
extern Ov_Formula generate_card_items;
// "sort_card_items" (list), the GRAPHICAL_PARTS of "card contents": its instances that are on
// the face, in the order of the card view's parts.
extern Ov_Formula sort_card_items;
// "card_view_left", "card_view_top" (int), on "card contents": minus the visible region's
// left and top, so the region's corner lands on the card's origin.
extern Ov_Formula card_view_left;
extern Ov_Formula card_view_top;
// "card_view_width", "card_view_height" (int), on the card: the visible region's size.
extern Ov_Formula card_view_width;
extern Ov_Formula card_view_height;
// "get_guide_object" (bool), on the card's background: takes over the region's LINE_STYLE and
// FILL_STYLE and answers its GUIDE_OBJECT; without a card view, no styles and false.
extern Ov_Formula get_guide_object;
