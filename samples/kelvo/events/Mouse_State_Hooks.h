#pragma once

// The demonstration editor's mouse-state services, which events call when they run, are
// undone and redone. The editor lives above this library, so events reach them through
// these hooks; the editor installs its procedures at start-up.
//
// Least form until the demonstration editor lands: the defaults note each call in
// Mouse_State_Calls, and the save stores a list of four items in the command's MOUSE_STATE
// (the holder's state and its three arrows, all 0 here).

#include <string>
#include <vector>

#include "objects/Ov_Object.h"

// save_and_reset_mouse_state, restore_mouse_state: (command, the object whose MOUSE_STATE
// names the holder). reset_mouse_state: (that object).
struct Mouse_State_Procedures {
    void (*save_and_reset)(Ov_Object& command, Ov_Object& holder_owner);
    void (*restore)(Ov_Object& command, Ov_Object& holder_owner);
    void (*reset)(Ov_Object& holder_owner);
};

// The installed procedures; the least defaults until the editor installs its own.
extern Mouse_State_Procedures mouse_state_procedures;

// One call of a least default: which service ("save", "restore", "reset") and its objects
// (the command is null for a reset).
struct Mouse_State_Call {
    std::string service;
    Ov_Object command;
    Ov_Object holder_owner;
};
// The calls of the least defaults, oldest first. Whoever reads them empties them.
extern std::vector<Mouse_State_Call> Mouse_State_Calls;

void save_and_reset_mouse_state(Ov_Object& command, Ov_Object& holder_owner);
void restore_mouse_state(Ov_Object& command, Ov_Object& holder_owner);
void reset_mouse_state(Ov_Object& holder_owner);
