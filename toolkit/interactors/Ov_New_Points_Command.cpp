/*
 * Gives the command that records a newly created object its undo, redo and selective repeat
 * behaviour. The four action functions all end in Ov_Create_Command_Undo_Or_Repeat and differ only
 * in its flags and in the new model and place they pass. A predicate decides beforehand whether a
 * repeat on a new selection is offered, and the prototype ties these methods to slots that its
 * instances inherit.
 */
#include "interactors/Ov_New_Points_Command.h"

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "interactors/Ov_Create_Command_Undo.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"

constinit Ov_Object Ov_New_Points_Command_Prototype;

namespace {

// Serves as both UNDO_METHOD and REDO_METHOD, so one call with the same arguments has to work in
// both directions.
void Undo(Ov_Object command)
{
    Ov_Create_Command_Undo_Or_Repeat(command, true, false, false, Ov_Object(), Ov_No_Value);
}

void Selective_Undo(Ov_Object command)
{
    // Read across the four callers, the first flag separates undo from repeat, the second marks
    // the selective forms, and the third says that a new selection and value are supplied.
    Ov_Create_Command_Undo_Or_Repeat(command, true, true, false, Ov_Object(), Ov_No_Value);
}

void Repeat_Same(Ov_Object command)
{
    Ov_Create_Command_Undo_Or_Repeat(command, false, true, false, Ov_Object(), Ov_No_Value);
}

void Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value new_value)
{
    // Only one object can be the new model. The repeat is allowed for any selection when the
    // new value is a place, so a selection of several objects (a list) gives no model and the
    // command's own model is copied to the new place.
    Ov_Object new_object = Ov_Object_In(new_selection);
    Ov_Create_Command_Undo_Or_Repeat(command, false, true, true, new_object, new_value);
}

bool One_Object_Or_Location(Ov_Object, Ov_Value new_selection, Ov_Value new_value)
{
    // One selected object is enough without a place, and a place is enough without a single
    // object. A list of three objects is accepted with a location and refused without one.
    return Ov_Object_In(new_selection).Is_Valid() || Ov_Inter_Location::Holds_Type(new_value);
}

// Defined above the method constants because those store the wrapper addresses and are initialized
// after them.
Ov_Object_Method::Wrapper undo_wrapper(Undo, "Ov_New_Points_Command_Undo");
Ov_Object_Method::Wrapper selective_undo_wrapper(Selective_Undo, "Ov_New_Points_Command_Selective_Undo");
Ov_Object_Method::Wrapper repeat_same_wrapper(Repeat_Same, "Ov_New_Points_Command_Repeat_Same");
Ov_Selective_Repeat_New_Method::Wrapper repeat_new_wrapper(Repeat_New, "Ov_New_Points_Command_Repeat_New");
Ov_Selective_New_Allowed_Method::Wrapper one_object_wrapper(One_Object_Or_Location, "ok_if_value_is_one_object");

}  // namespace

const Ov_Object_Method Ov_New_Points_Command_Undo(&undo_wrapper, Undo);
const Ov_Object_Method Ov_New_Points_Command_Selective_Undo(&selective_undo_wrapper, Selective_Undo);
const Ov_Object_Method Ov_New_Points_Command_Repeat_Same(&repeat_same_wrapper, Repeat_Same);
const Ov_Selective_Repeat_New_Method Ov_New_Points_Command_Repeat_New(&repeat_new_wrapper, Repeat_New);
const Ov_Selective_New_Allowed_Method ok_if_value_is_one_object(&one_object_wrapper, One_Object_Or_Location);

void Ov_Make_New_Points_Command_Prototype()
{
    // Ov_Object_Create_Command must exist by now, since the prototype is created from it and
    // inherits what is not set here.
    Ov_Object proto = Ov_Object_Create_Command.Create("Ov_New_Points_Internal_Command");
    Ov_Set_Creating(proto, Ov_LABEL, "Create");
    Ov_Set_Creating(proto, Ov_AS_LINE, false);
    Ov_Set_Creating(proto, Ov_INTERIM_VALUE, 0);
    Ov_Set_Creating(proto, Ov_START_OBJECT, 0);
    Ov_Set_Creating(proto, Ov_UNDO_METHOD, Ov_Value(Ov_New_Points_Command_Undo));
    Ov_Set_Creating(proto, Ov_REDO_METHOD, Ov_Value(Ov_New_Points_Command_Undo));
    Ov_Set_Creating(proto, Ov_SELECTIVE_UNDO_METHOD, Ov_Value(Ov_New_Points_Command_Selective_Undo));
    Ov_Set_Creating(proto, Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(Ov_New_Points_Command_Repeat_Same));
    Ov_Set_Creating(proto, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(Ov_New_Points_Command_Repeat_New));
    Ov_Set_Creating(proto, Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(ok_if_value_is_one_object));
    // Repeating on the same object needs no test, so this slot gets the function that accepts
    // everything, unlike the repeat on a new selection.
    Ov_Set_Creating(proto, Ov_SELECTIVE_REPEAT_SAME_ALLOWED, Ov_Value(Ov_Selective_Allowed_Return_True));
    // The set is the prototype's own from here on; its instances share it.
    Ov_Demon_Set demons = proto.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, Ov_Create_Command_Destroy_Demon);
    proto.Set_Demons(demons);
    Ov_New_Points_Command_Prototype = proto;
}
