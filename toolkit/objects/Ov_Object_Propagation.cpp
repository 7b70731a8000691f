#include "objects/Ov_Object_Data.h"

// How changes of a prototype's slots reach the instances that hold copies of them.
//
// FIXME: The walks over the instances are not written yet: until they are, instances keep
// the values their copies of a prototype slot had, and a constraint put on a prototype
// slot does not reach instances made before it.

bool Ov_Object_Data::Propagate_Value(Ov_Slot_Key, Ov_Constraint*, const Ov_Value&, const Ov_Value&)
{
    return false;
}

bool Ov_Object_Data::Propagate_Change(Ov_Slot_Key, Ov_Constraint*)
{
    return false;
}

bool Ov_Object_Data::Propagate_Payload(Ov_Slot_Key, const Ov_Value&)
{
    return false;
}

void Ov_Object_Data::Propagate_Constraint(Ov_Slot_Key, Ov_Constraint*, Ov_Slot_Data*) {}

void Ov_Object_Data::Give_Copies(Ov_Slot_Data*) {}

void Ov_Object_Data::Change_Inherit_Rule(Ov_Slot_Data* slot, int rule)
{
    slot->inherit_rule = rule;
}
