#pragma once

// The events' mouse-state services recorded instead of performed, for tests of the events
// without the editor: while a Recorded_Mouse_State lives, each call is noted in
// Mouse_State_Calls (emptied when it starts and when it ends), and a save still leaves what
// the events' default leaves in the command (a MOUSE_STATE list of four zeros).

#include <string>
#include <vector>

#include "Scoped_Value.h"
#include "events/Mouse_State_Services.h"
#include "objects/Ov_Object.h"

namespace ov_test {

// One call: which service ("save", "restore", "reset") and its objects (the command is null
// for a reset).
struct Mouse_State_Call {
    std::string service;
    Ov_Object command;
    Ov_Object holder_owner;
};

// The calls noted, oldest first.
inline std::vector<Mouse_State_Call> Mouse_State_Calls;

inline void record_mouse_state_save(Ov_Object& command, Ov_Object& holder_owner)
{
    Mouse_State_Calls.push_back({"save", command, holder_owner});
    default_mouse_state_procedures.save_and_reset(command, holder_owner);
}

inline void record_mouse_state_restore(Ov_Object& command, Ov_Object& holder_owner)
{
    Mouse_State_Calls.push_back({"restore", command, holder_owner});
}

inline void record_mouse_state_reset(Ov_Object& holder_owner)
{
    Mouse_State_Calls.push_back({"reset", Ov_Object(), holder_owner});
}

class Recorded_Mouse_State {
public:
    Recorded_Mouse_State() { Mouse_State_Calls.clear(); }
    ~Recorded_Mouse_State() { Mouse_State_Calls.clear(); }
    Recorded_Mouse_State(const Recorded_Mouse_State&) = delete;
    Recorded_Mouse_State& operator=(const Recorded_Mouse_State&) = delete;

private:
    Scoped_Value<Mouse_State_Procedures> installed{
        mouse_state_procedures, {record_mouse_state_save, record_mouse_state_restore, record_mouse_state_reset}};
};

}  // namespace ov_test
