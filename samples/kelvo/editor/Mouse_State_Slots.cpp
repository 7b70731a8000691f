#include "editor/Mouse_State_Slots.h"

#include <algorithm>
#include <iterator>

#include "descriptions/Description_Slot_Keys.h"
#include "editor/Mouse_State.h"
#include "events/Event_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"

namespace {

Ov_Object Holder_Of(const Ov_Object& holder_owner)
{
    return holder_owner.Get_Object(MOUSE_STATE);
}

Ov_Object Object_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get_Object(key);
}

// A saved item as an object: an empty one for a null payload, else the object it holds;
// anything else ends the program.
Ov_Object Object_Item(const Ov_Value& item)
{
    Ov_Object object;
    if (item.Get_Payload())
        object = item;
    return object;
}

void Detach(Ov_Object arrow)
{
    arrow.Detach_From_Owner();
}

void Reset_Holder(Ov_Object& holder)
{
    Detach(Object_Slot(holder, DOWN_ARROW));
    Detach(Object_Slot(holder, LAST_ARROW));
    Detach(Object_Slot(holder, MOVE_ARROW));
    holder.Set(MOUSE_STATE, Ov_Value(MOUSE_UP));
    holder.Set(DOWN_ARROW, Ov_Object());
    holder.Set(LAST_ARROW, Ov_Object());
    holder.Set(MOVE_ARROW, Ov_Object());
}

}  // namespace

void editor_reset_mouse_state(Ov_Object& holder_owner)
{
    Ov_Object holder = Holder_Of(holder_owner);
    Reset_Holder(holder);
}

void editor_save_and_reset_mouse_state(Ov_Object& command, Ov_Object& holder_owner)
{
    Ov_Object holder = Holder_Of(holder_owner);
    Mouse_State state;
    state = holder.Get(MOUSE_STATE);
    Ov_Value_List saved = Ov_Value_List::New_Empty_List();
    saved.Add(Ov_Value(state));
    saved.Add(Ov_Value_Of(Object_Slot(holder, DOWN_ARROW)));
    saved.Add(Ov_Value_Of(Object_Slot(holder, LAST_ARROW)));
    saved.Add(Ov_Value_Of(Object_Slot(holder, MOVE_ARROW)));
    command.Set(MOUSE_STATE, Ov_Value(saved.To_Wrapper()));
    Reset_Holder(holder);
}

void editor_restore_mouse_state(Ov_Object& command, Ov_Object& holder_owner)
{
    Ov_Object holder = Holder_Of(holder_owner);
    const Ov_Value_List saved(command.Get(MOUSE_STATE));
    Mouse_State state;
    state = saved.Get_Nth(0);
    Ov_Object arrows[3];
    for (int item = 0; item < 3; ++item)
        arrows[item] = Object_Item(saved.Get_Nth(item + 1));
    holder.Set(MOUSE_STATE, Ov_Value(state));
    // The holder may show a gesture of its own by now (an arrow dropped since the save, or a
    // drop redone): those arrows are taken out, or they would stay on the screen with no
    // role, and a later undo or redo that shows one of them again would add it twice.
    for (Ov_Slot_Key role : {DOWN_ARROW, LAST_ARROW, MOVE_ARROW}) {
        Ov_Object shown = Object_Slot(holder, role);
        if (std::find(std::begin(arrows), std::end(arrows), shown) == std::end(arrows))
            Detach(shown);
    }
    for (const Ov_Object& arrow : arrows)
        if (arrow.Is_Valid() && arrow.Get_Owner() != holder)
            holder.Add_Part(arrow);
    holder.Set(DOWN_ARROW, arrows[0]);
    holder.Set(LAST_ARROW, arrows[1]);
    holder.Set(MOVE_ARROW, arrows[2]);
}

void install_editor_mouse_state_procedures()
{
    mouse_state_procedures = editor_mouse_state_procedures;
}
