/*
 * Routes three mouse-state calls through a replaceable table of function pointers, whose initial
 * entries append each call to one shared log.
 */
#include "events/Mouse_State_Hooks.h"

#include "events/Event_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

std::vector<Mouse_State_Call> Mouse_State_Calls;

namespace {

void least_save_and_reset(Ov_Object& command, Ov_Object& holder_owner)
{
    Mouse_State_Calls.push_back({"save", command, holder_owner});
    Ov_Value_List saved = Ov_Value_List::New_Empty_List();
    for (int item = 0; item < 4; ++item)
        saved.Add(0);
    command.Set(MOUSE_STATE, Ov_Value(saved.To_Wrapper()));
}

// Only logs the call: the command's MOUSE_STATE is neither read nor cleared, so a saved list stays
// there.
void least_restore(Ov_Object& command, Ov_Object& holder_owner)
{
    Mouse_State_Calls.push_back({"restore", command, holder_owner});
}

void least_reset(Ov_Object& holder_owner)
{
    Mouse_State_Calls.push_back({"reset", Ov_Object(), holder_owner});
}

}  // namespace

// Reassigning an entry redirects later calls; none may be null, as the forwarding functions call
// through them unchecked.
Mouse_State_Procedures mouse_state_procedures{least_save_and_reset, least_restore, least_reset};

void save_and_reset_mouse_state(Ov_Object& command, Ov_Object& holder_owner)
{
    mouse_state_procedures.save_and_reset(command, holder_owner);
}

void restore_mouse_state(Ov_Object& command, Ov_Object& holder_owner)
{
    mouse_state_procedures.restore(command, holder_owner);
}

void reset_mouse_state(Ov_Object& holder_owner)
{
    mouse_state_procedures.reset(holder_owner);
}
