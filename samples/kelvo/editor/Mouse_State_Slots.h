#pragma once

// The editor's mouse-state helpers, which the events reach through mouse_state_procedures.
//
// The mouse-state holder is the group that shows the demonstration arrows: its MOUSE_STATE
// is a Mouse_State, its DOWN_ARROW, LAST_ARROW and MOVE_ARROW the arrows shown (parts of the
// holder) or the empty object. Each helper takes the object whose MOUSE_STATE names the
// holder. Slots are read with plain Get: a holder, object or command without them ends the
// program, as does a saved list whose items have the wrong types.

#include "editor/Mouse_State.h"
#include "events/Mouse_State_Services.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// The arrows of a gesture in their roles: where the button went down, the last arrow, and
// the one before it in a drag (or a move). Each may be the empty object.
struct Gesture_Arrows {
    Ov_Object down;
    Ov_Object last;
    Ov_Object move;
};

// The arrows in the object's three arrow slots (a holder, an event or a command).
Gesture_Arrows arrows_of(const Ov_Object& object);

// Sets the object's three arrow slots: the down arrow, then the last, then the move one.
void set_arrows(Ov_Object object, const Gesture_Arrows& arrows);

// A gesture as a command keeps it: a new list [state, down, last, move].
Ov_Value gesture_list(Mouse_State state, const Gesture_Arrows& arrows);

// Reads such a list: an arrow item with a null payload is the empty object; items of other
// types end the program.
void read_gesture_list(const Ov_Value& saved, Mouse_State& state, Gesture_Arrows& arrows);

// Takes the arrow out of whatever holds it (the empty object is left alone); it is not
// destroyed: an undo may show it again.
void detach_arrow(Ov_Object arrow);

// Makes the holder show exactly these arrows: an arrow of its three slots that is not
// among them is detached, and each valid one that is not yet a part of the holder is added,
// the down arrow first, then the last and the move arrow (the move arrow before the last
// when move_before_last). The holder's state and arrow slots are left to the caller.
void show_only_arrows(Ov_Object& holder, const Gesture_Arrows& arrows, bool move_before_last);

// Detaches the holder's arrows from their owners (they are not destroyed: they go away with
// their last reference), sets MOUSE_UP and empties the three arrow slots.
void editor_reset_mouse_state(Ov_Object& holder_owner);

// Stores in the command's MOUSE_STATE a new list [state, down, last, move] of the holder's
// state and arrows (empty objects included), then resets the holder as above.
void editor_save_and_reset_mouse_state(Ov_Object& command, Ov_Object& holder_owner);

// Puts back the state and arrows saved in the command: each saved arrow that is a valid
// object becomes an unnamed, inheriting part of the holder again, unless the holder shows
// it already; the arrows the holder shows in its three slots that the command did not save
// are detached, so that every arrow shown has its role.
void editor_restore_mouse_state(Ov_Object& command, Ov_Object& holder_owner);

// The three helpers above, as the events' hooks take them.
inline constexpr Mouse_State_Procedures editor_mouse_state_procedures{
    editor_save_and_reset_mouse_state, editor_restore_mouse_state, editor_reset_mouse_state};

// Makes the events call the helpers above.
void install_editor_mouse_state_procedures();
