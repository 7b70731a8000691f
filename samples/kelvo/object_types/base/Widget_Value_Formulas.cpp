/*
 * Derives plain bools from the VALUE and OLD_VALUE slots of an object's owner, copies a command's
 * truth into its owner, and picks an offset by widget look. The two bool formulas share
 * Owner_Slot_Is_True and differ only in the key they pass.
 */
#include "object_types/base/Widget_Value_Formulas.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Owner_Slot_Is_True(const Ov_Object& self, Ov_Slot_Key key)
{
    Ov_Object owner = self.Get_Owner();
    // The owner is tested first, so the slot is read only when there is one.
    return owner.Is_Valid() && owner.Get_Without_Error(key).Is_Valid();
}

bool Convert_Value_To_Bool(Ov_Object& self) { return Owner_Slot_Is_True(self, Ov_VALUE); }
bool Convert_Old_Value_To_Bool(Ov_Object& self) { return Owner_Slot_Is_True(self, Ov_OLD_VALUE); }

void Convert_To_Gbool(Ov_Object command)
{
    // Get_Without_Error lets a command without a usable VALUE count as false.
    bool truth = command.Get_Without_Error(Ov_VALUE).Is_Valid();
    command.Get_Owner().Set(Ov_VALUE, truth);
}
Ov_Object_Method::Wrapper convert_to_gbool_wrapper(Convert_To_Gbool, "convert_to_gbool");

int Shrink_For_Windows(Ov_Object& self)
{
    return Ov_Widget_Look(self.Get(Ov_WIDGET_LOOK)) == Ov_WINDOWS_LOOK ? -2 : 0;
}

}  // namespace

Ov_Formula convert_value_to_bool(Convert_Value_To_Bool, "convert_value_to_bool");
Ov_Formula convert_old_val_to_bool(Convert_Old_Value_To_Bool, "convert_old_val_to_bool");
const Ov_Object_Method convert_to_gbool(&convert_to_gbool_wrapper, Convert_To_Gbool);
Ov_Formula shrink_for_windows(Shrink_For_Windows, "shrink_for_windows");
