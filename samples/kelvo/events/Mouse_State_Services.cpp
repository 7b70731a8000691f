/*
 * Forwards mouse-state saves, restores and resets to whichever procedures the mutable table holds,
 * starting with ones that only store four zeros on a save.
 */
#include "events/Mouse_State_Services.h"

#include "events/Event_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

namespace {

void save_empty_mouse_state(Ov_Object& command, Ov_Object&)
{
    Ov_Value_List saved = Ov_Value_List::New_Empty_List();
    for (int item = 0; item < 4; ++item)
        saved.Add(0);
    command.Set(MOUSE_STATE, Ov_Value(saved.To_Wrapper()));
}

// An empty function rather than a null pointer, because the forwarding functions call their entry
// without testing it.
void restore_nothing(Ov_Object&, Ov_Object&)
{
}

void reset_nothing(Ov_Object&)
{
}

}  // namespace

const Mouse_State_Procedures default_mouse_state_procedures{save_empty_mouse_state, restore_nothing, reset_nothing};

// Names the same three functions as the constant table, so a changed default must be changed in
// both.
Mouse_State_Procedures mouse_state_procedures{save_empty_mouse_state, restore_nothing, reset_nothing};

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
