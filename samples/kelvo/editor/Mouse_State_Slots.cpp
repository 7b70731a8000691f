#include "editor/Mouse_State_Slots.h"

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

// A saved item as an object: an empty one for a null payload, else the object it holds;
// anything else ends the program.
Ov_Object Object_Item(const Ov_Value& item)
{
    Ov_Object object;
    if (item.Get_Payload())
        object = item;
    return object;
}

void Reset_Holder(Ov_Object& holder)
{
    const Gesture_Arrows shown = arrows_of(holder);
    detach_arrow(shown.down);
    detach_arrow(shown.last);
    detach_arrow(shown.move);
    holder.Set(MOUSE_STATE, Ov_Value(MOUSE_UP));
    set_arrows(holder, {});
}

}  // namespace

Gesture_Arrows arrows_of(const Ov_Object& object)
{
    return {object.Get_Object(DOWN_ARROW), object.Get_Object(LAST_ARROW), object.Get_Object(MOVE_ARROW)};
}

void set_arrows(Ov_Object object, const Gesture_Arrows& arrows)
{
    object.Set(DOWN_ARROW, arrows.down).Set(LAST_ARROW, arrows.last).Set(MOVE_ARROW, arrows.move);
}

void detach_arrow(Ov_Object arrow)
{
    arrow.Detach_From_Owner();
}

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
    command.Set(MOUSE_STATE, gesture_list(state, arrows_of(holder)));
    Reset_Holder(holder);
}

void editor_restore_mouse_state(Ov_Object& command, Ov_Object& holder_owner)
{
    Ov_Object holder = Holder_Of(holder_owner);
    Mouse_State state;
    Gesture_Arrows arrows;
    read_gesture_list(command.Get(MOUSE_STATE), state, arrows);
    holder.Set(MOUSE_STATE, Ov_Value(state));
    // The holder may show a gesture of its own by now (an arrow dropped since the save, or a
    // drop redone): those arrows are taken out, or they would stay on the screen with no
    // role, and a later undo or redo that shows one of them again would add it twice.
    show_only_arrows(holder, arrows, false);
    set_arrows(holder, arrows);
}

Ov_Value gesture_list(Mouse_State state, const Gesture_Arrows& arrows)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    list.Add(Ov_Value(state));
    list.Add(Ov_Value_Of(arrows.down));
    list.Add(Ov_Value_Of(arrows.last));
    list.Add(Ov_Value_Of(arrows.move));
    return Ov_Value(list.To_Wrapper());
}

void read_gesture_list(const Ov_Value& saved, Mouse_State& state, Gesture_Arrows& arrows)
{
    const Ov_Value_List list(saved);
    state = list.Get_Nth(0);
    arrows = {Object_Item(list.Get_Nth(1)), Object_Item(list.Get_Nth(2)), Object_Item(list.Get_Nth(3))};
}

void show_only_arrows(Ov_Object& holder, const Gesture_Arrows& arrows, bool move_before_last)
{
    for (Ov_Slot_Key role : {DOWN_ARROW, LAST_ARROW, MOVE_ARROW}) {
        Ov_Object shown = holder.Get_Object(role);
        if (shown != arrows.down && shown != arrows.last && shown != arrows.move)
            detach_arrow(shown);
    }
    // An arrow already shown stays where it is, whatever its role now: undo and redo may find
    // the holder showing arrows their command did not leave there (a Cancel taken back,
    // history stepped through).
    for (const Ov_Object& arrow : {arrows.down, move_before_last ? arrows.move : arrows.last,
                                   move_before_last ? arrows.last : arrows.move})
        if (arrow.Is_Valid() && arrow.Get_Owner() != holder)
            holder.Add_Part(arrow);
}

void install_editor_mouse_state_procedures()
{
    mouse_state_procedures = editor_mouse_state_procedures;
}
