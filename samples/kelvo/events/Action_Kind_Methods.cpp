#include "events/Action_Kind_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

namespace {

template <Method_Name name>
void Unbuilt_Step(Ov_Object)
{
    Report_Unbuilt_Method(name.text);
}
template <Method_Name name>
Ov_Object Unbuilt_Stop(Ov_Object&, Ov_Value&)
{
    Report_Unbuilt_Method(name.text);
    return Ov_Object();
}
template <Method_Name name>
void Unbuilt_Restore(Ov_Object&, Ov_Object&, Ov_Object&)
{
    Report_Unbuilt_Method(name.text);
}
template <Method_Name name>
void Unbuilt_History(Ov_Object&, Context_Slot_Access&)
{
    Report_Unbuilt_Method(name.text);
}
template <Method_Name name>
Ov_Value_List Unbuilt_Action_Dialog(Context&, Ov_Object&, Ov_Slot_Key, Ov_Object&, std::uint16_t, Ov_Value&,
                                    Ov_Value&)
{
    Report_Unbuilt_Method(name.text);
    return Ov_Value_List::New_Empty_List();
}

// A z-order step only records an owner's order for the revision; performing it changes
// nothing.
void move_z_order_do(Ov_Object) {}
void move_z_order_undo(Ov_Object) {}
void move_z_order_redo(Ov_Object) {}

}  // namespace



KELVO_UNBUILT_METHOD(Ov_Object_Method, move_grow_do, Unbuilt_Step);
KELVO_UNBUILT_METHOD(Ov_Object_Method, move_grow_undo, Unbuilt_Step);
KELVO_UNBUILT_METHOD(Ov_Object_Method, move_grow_redo, Unbuilt_Step);
KELVO_UNBUILT_METHOD(Stop_Action_Method, move_grow_stop, Unbuilt_Stop);
KELVO_UNBUILT_METHOD(Restore_Ghost_Method, move_grow_restore, Unbuilt_Restore);
KELVO_UNBUILT_METHOD(History_Method, move_grow_history, Unbuilt_History);
KELVO_UNBUILT_METHOD(Dialog_Method, move_grow_dialog, Unbuilt_Action_Dialog);

KELVO_UNBUILT_METHOD(Dialog_Method, change_prop_dialog, Unbuilt_Action_Dialog);



KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_z_order_do);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_z_order_undo);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_z_order_redo);

KELVO_UNBUILT_METHOD(Restore_Ghost_Method, move_grow_event_restore, Unbuilt_Restore);
