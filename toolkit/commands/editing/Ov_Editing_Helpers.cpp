#include "editing/Ov_Editing_Helpers.h"

#include "commands/Ov_Command_Slot_Keys.h"
#include "editing/Ov_Selection_Reads_internal.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Ov_Get_Selection_Widget_For_Command(const Ov_Object& command)
{
    Ov_Value found = command.Get(Ov_SELECTION_WIDGET, Ov_SEL_LENIENT);
    if (!found.Is_Valid()) {
        Ov_Object runner = Ov_Sel_Object_Slot(command, Ov_SAVED_OLD_OWNER);
        found = runner.Get(Ov_SELECTION_WIDGET, Ov_SEL_LENIENT);
        if (!found.Is_Valid())
            return Ov_Object();
    }
    return Ov_Widget_For_Current_User(found);
}

Ov_Object Ov_Widget_For_Current_User(const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return Ov_Sel_Object_In(value);
    const Ov_Value& user = Ov_Screen.Get(Ov_LAST_USER_ID, Ov_SEL_QUIET);
    Ov_Value_List widgets(value);
    for (widgets.Start(); !widgets.Past_Last(); widgets.Next()) {
        Ov_Object widget = Ov_Sel_Object_In(widgets.Get());
        if (widget.Is_Valid() && widget.Get(Ov_USER_ID, Ov_SEL_QUIET) == user)
            return widget;
    }
    return Ov_Object();
}
