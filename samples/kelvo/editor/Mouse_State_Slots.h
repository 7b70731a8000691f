#pragma once

// The editor's mouse-state helpers, which the events reach through mouse_state_procedures.
//
// The mouse-state holder is the group that shows the demonstration arrows: its MOUSE_STATE
// is a Mouse_State, its DOWN_ARROW, LAST_ARROW and MOVE_ARROW the arrows shown (parts of the
// holder) or the empty object. Each helper takes the object whose MOUSE_STATE names the
// holder. Slots are read with plain Get: a holder, object or command without them ends the
// program, as does a saved list whose items have the wrong types.

#include "events/Mouse_State_Services.h"
#include "objects/Ov_Object.h"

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
