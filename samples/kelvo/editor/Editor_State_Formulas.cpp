#include "editor/Editor_State_Formulas.h"

#include "behaviour_data/Editor_Services.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Has_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get_Without_Error(key).Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG;
}

// The selected objects; a VALUE of 0 is the empty list.
Ov_Value_List Selected_By(const Ov_Object& selection_widget)
{
    return Ov_Value_List(selection_widget.Get(Ov_VALUE));
}

bool Is_Selected_Or_Inside_Selected(const Ov_Object& self, Ov_Value_List selected)
{
    for (selected.Start(); !selected.Past_Last(); selected.Next()) {
        const Ov_Value& item = selected.Get();
        if (item.Get_Tag() != Ov_OBJECT_TAG)
            continue;
        Ov_Object object;
        object = item;
        if (self.Is_Part_Of(object))
            return true;
    }
    return false;
}

bool Widgets_Are_Active_Procedure(Ov_Object& self)
{
    Ov_Object holder = self.Get_Owner();
    while (holder.Is_Valid() && !Has_Slot(holder, Ov_SELECTION_WIDGET)) {
        if (Ghost_Group.Is_Valid() && holder.Is_Instance_Of(Ghost_Group))
            return false;
        holder = holder.Get_Owner();
    }
    if (!holder.Is_Valid())
        return false;
    return !Is_Selected_Or_Inside_Selected(self, Selected_By(holder.Get_Object(Ov_SELECTION_WIDGET)));
}

bool No_Dialog_Up(const Ov_Object& behaviour_control)
{
    return int(behaviour_control.Get(DIALOG_NAME)) == 0;
}

bool Not_Currently_Demonstrating_Procedure(Ov_Object& self)
{
    return No_Dialog_Up(self.Get_Object(MENUBAR).Get_Object(BEHAVIOR_CONTROL));
}

bool Object_Is_Selected_Procedure(Ov_Object& self)
{
    return Selected_By(self.Get_Object(Ov_SELECTION_WIDGET)).Length() > 0;
}

Ov_Wrapper* Editor_Background_Color_Procedure(Ov_Object& self)
{
    const Ov_Style& style = No_Dialog_Up(self.Get_Object(BEHAVIOR_CONTROL)) ? Ov_Motif_Gray : Ov_Motif_Light_Gray;
    return style.To_Wrapper();
}

}  // namespace

Ov_Formula Widgets_Are_Active(Widgets_Are_Active_Procedure, "Widgets_Are_Active");
Ov_Formula Not_Currently_Demonstrating(Not_Currently_Demonstrating_Procedure, "Not_Currently_Demonstrating");
Ov_Formula Object_Is_Selected(Object_Is_Selected_Procedure, "Object_Is_Selected");
Ov_Formula Editor_Background_Color(Editor_Background_Color_Procedure, "Editor_Background_Color");
