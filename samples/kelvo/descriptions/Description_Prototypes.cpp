/*
 * Defines the handles that kinds of description are recognised by, and the tests against them.
 * Both tests on a value check that it holds an object before they convert it, then end in
 * Is_Instance_Of_Prototype, so a null prototype gives a plain no or a null object.
 */
#include "descriptions/Description_Prototypes.h"

Ov_Object Behavior_Holder;
Ov_Object Description_Command;

Ov_Object Choice_Command;
Ov_Object Select_Command;
Ov_Object Align_Command;
Ov_Object Connect_Command;
Ov_Object Chain_Command;
Ov_Object Top_Card_Command;
Ov_Object In_Group_Command;
Ov_Object Fetch_Command;
Ov_Object Add_Command;
Ov_Object Holder_Command;
Ov_Object Anticipate_Command;
Ov_Object Prototype_Command;
Ov_Object Distance_Squared_Command;
Ov_Object Equal_Command;
Ov_Object Number_Test_Comand;
Ov_Object Connect_Test_Comand;
Ov_Object Min_Max_Command;
Ov_Object Reversed_Command;
Ov_Object Action_Parts;
Ov_Object Virtual_Deck;
Ov_Object Object_Temp;
Ov_Object Variable_Command;
Ov_Object Default_Command;
Ov_Object Select_Object;
Ov_Object Create_Variable;
Ov_Object Mouse_Down_Event;
Ov_Object Mouse_Last_Event;
Ov_Object Mouse_Move_Event;

bool Is_Instance_Of_Prototype(const Ov_Object& object, const Ov_Object& prototype)
{
    return prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

bool Holds_Instance_Of(const Ov_Value& value, const Ov_Object& prototype)
{
    return Ov_Object::Holds_Type(value) && Is_Instance_Of_Prototype(Ov_Object(value), prototype);
}

Ov_Object Description_In(const Ov_Value& value)
{
    if (!Ov_Object::Holds_Type(value))
        return Ov_Object();
    // The value may hold the object type and still give a null object, so validity is checked
    // before the instance test.
    Ov_Object object(value);
    return object.Is_Valid() && Is_Instance_Of_Prototype(object, Description_Command) ? object : Ov_Object();
}
