#pragma once

// Creation and delete markers. While a behaviour runs or is reviewed, every object it
// created is ringed in each window by a creation marker, and every object it deleted is
// stood in for by a delete marker (Delete_Marker, made with the editor's prototypes)
// centred where the object was.
//
// The creation-marker map ("Creation Marker", an Ov_Map) has one marker per created object
// lying in the map's owner: a group "create_mark" of two 270-degree rings (a yellow one
// under a dark stippled one) centred on the object. Markers on objects with one centre nest:
// the first is 20 plus 10 for every later marker with the same centre, so all stay
// visible. The map shows only while its MENUBAR's CREATE_MARK is on; the shell fills its
// BEHAVIOR_CONTROL and MENUBAR (empty objects until then: no markers).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// The map's ITEMS: the control's CREATED_OBJECT that lie in the map's owner (the owner is
// the object or one of its owners), in order; the empty list without a control.
extern Ov_Formula separate_creates_for_window;
// A marker's CENTER_X: the centre of its ITEM in the marker's owner's coordinates (the
// middle of a line's ends, or left + width / 2 of a box, truncating); sets CENTER_Y.
extern Ov_Formula set_marker_center;
// A marker's WIDTH: 20, plus 10 for each later marker of its owner with the same centre;
// sets HEIGHT to the same. 0 for an invalid object.
extern Ov_Formula set_marker_size;
// A marker's LEFT: CENTER_X - WIDTH / 2; sets TOP to CENTER_Y - HEIGHT / 2.
extern Ov_Formula set_marker_position;
// A delete marker's LEFT: centred on its OPERATES_ON (same owner) by its own size; sets TOP
// likewise. 0, with TOP left alone, while it stands for no object.
extern Ov_Formula set_delete_marker_position;

// A new creation-marker map as described above; it makes its own styles.
Ov_Object make_creation_marker();
