#pragma once

// Writing locations into objects. An object that lies inside a group (below the owner that
// shows the application) does not move by itself: its moved ancestor, the group, is moved
// and scaled so that the part lands where it should. A location is four numbers, left, top,
// width and height, or x1, y1, x2, y2 for a line, relative to its reference object.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// Writes the location's numbers into the object as they stand: X1, Y1, X2, Y2 for a line;
// else LEFT and TOP, and WIDTH and HEIGHT (of a growing location, not for a text, whose size
// is its text's) only where they differ from the object's, so that a plain move wakes no
// size demons.
void set_object_location(const Ov_Object& object, const Ov_Inter_Location& location);

// How a group was moved for its part: where it stood before and after, and the sizes its
// parts were mirrored in (0: not mirrored that way). Mirroring in one size is its own
// inverse, so with both places kept the move can be taken back and done again exactly,
// which working it out again from the part's places cannot do (the arithmetic truncates,
// and the places were recorded where the group stood before). An empty `before` means no
// group was moved; a group that could not be moved has `after` equal to `before`.
struct Group_Move {
    Ov_Inter_Location before, after;
    int mirror_width = 0, mirror_height = 0;
};

// Gives the object the location (nothing for an empty location) and returns where it was:
// its own location, or, for an object inside a group, re-expressed relative to the group.
// For an object inside a group, *move (when given) receives how the group was moved. A
// move passed in that starts where the group stands is followed as it stands instead of
// being worked out from the part (a stop's take-back gives one).
Ov_Inter_Location apply_location(const Ov_Object& object, const Ov_Inter_Location& location,
                                 Group_Move* move = nullptr);

// The move that resize_group_for_part makes, worked out without moving anything. A part
// that cannot scale writes "trouble moving group" and gives a move that stays in place.
Group_Move group_move_for_part(const Ov_Object& group, const Ov_Inter_Location& new_part,
                               const Ov_Inter_Location& old_part);

// Makes the move: the parts mirrored, then the group put at `after`. Taking it back mirrors
// the parts in the same sizes and puts the group at `before`. Nothing for an empty move.
void move_group(const Ov_Object& group, const Group_Move& move);
void move_group_back(const Ov_Object& group, const Group_Move& move);

// Moves and scales the group so that its part at old_part comes to new_part. Both part
// locations are first re-expressed in the coordinates of the group's owner, in which the
// group's own location is. For lines the scale is the ratio of the ends' spans, and a group
// turned inside out is made positive again with its parts mirrored (nested groups by their
// own size); for rectangles the ratio of the sizes, in integers. A recorded old part with no
// span or no size cannot scale: "trouble moving group" is written and nothing moves.
void resize_group_for_part(const Ov_Object& group, const Ov_Inter_Location& new_part,
                           const Ov_Inter_Location& old_part);

// Puts the object at the target (nothing for an empty target): by itself when it is its
// own moved ancestor, else by resizing that group from the current location.
void restore_location(const Ov_Object& object, const Ov_Inter_Location& current, const Ov_Inter_Location& target);

// Gives the target's ghost the earlier location, the same way (the ghost resized as a group
// when the target lies inside one). Nothing for a null ghost or an empty earlier location.
// With the group's move (when known), locations relative to the group are first taken from
// where the group stood before that move to where it stands now, where the ghost's copy of
// it is.
void restore_ghost_location(const Ov_Object& ghost, const Ov_Object& target, const Ov_Inter_Location& current,
                            const Ov_Inter_Location& earlier, const Group_Move& move = {});

// The location a value holds. No value, and the null wrapper an empty location is kept as,
// give the empty location; a value of another type writes "** Error ** action value of the
// wrong type: " and the value and gives false.
bool location_in(const Ov_Value& value, Ov_Inter_Location& location);
