#pragma once

// The demonstration editor's mouse-state services, which events call when they run, are
// undone and redone: a demonstrated mouse event leaves arrows and a pressed state on the
// drawing that the next demonstration must not inherit. The editor lives above this
// library, so events reach the services through these hooks; the editor installs its
// procedures when it makes its prototypes (install_editor_mouse_state_procedures) and puts
// the ones it found back when it is cleaned up.
//
// Without an editor there is no holder to save or restore: the defaults keep the shape of
// what a save leaves (a list of four items in the command's MOUSE_STATE: the holder's state
// and its three arrows, all 0) and otherwise do nothing.

#include "objects/Ov_Object.h"

// save_and_reset_mouse_state, restore_mouse_state: (command, the object whose MOUSE_STATE
// names the holder). reset_mouse_state: (that object).
struct Mouse_State_Procedures {
    void (*save_and_reset)(Ov_Object& command, Ov_Object& holder_owner);
    void (*restore)(Ov_Object& command, Ov_Object& holder_owner);
    void (*reset)(Ov_Object& holder_owner);
};

// The procedures the editor's absence leaves, described above.
extern const Mouse_State_Procedures default_mouse_state_procedures;

// The installed procedures; the defaults until the editor installs its own.
extern Mouse_State_Procedures mouse_state_procedures;

void save_and_reset_mouse_state(Ov_Object& command, Ov_Object& holder_owner);
void restore_mouse_state(Ov_Object& command, Ov_Object& holder_owner);
void reset_mouse_state(Ov_Object& holder_owner);
