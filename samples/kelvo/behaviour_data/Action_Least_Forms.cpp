#include "behaviour_data/Action_Least_Forms.h"

#include "commands/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

Ov_Object Action_Command;

void Make_Action_Prototypes()
{
    if (Action_Command.Is_Valid())
        return;
    Ov_Value_List parts = Ov_Value_List::New_Empty_List();
    parts.Add(int{Ov_OBJECT_MODIFIED}).Add(int{Ov_VALUE});
    Action_Command = ROOT.Create("Action_Command");
    Action_Command.Add(Ov_OBJECT_MODIFIED, Ov_Object())
        .Add(Ov_VALUE, Ov_No_Value)
        .Add(DESCRIPTION_SLOTS, Ov_Value(parts.To_Wrapper()));
}
