#include "editor/Editor_State_Formulas.h"

#include "behaviour_data/Editor_Services.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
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

// The drawing the widget is part of: its first owner with a SELECTION_WIDGET slot; the null
// object inside a ghost or outside any drawing.
Ov_Object Drawing_Holding(const Ov_Object& widget)
{
    Ov_Object holder = widget.Get_Owner();
    while (holder.Is_Valid() && !Has_Slot(holder, Ov_SELECTION_WIDGET)) {
        if (Ghost_Group.Is_Valid() && holder.Is_Instance_Of(Ghost_Group))
            return Ov_Object();
        holder = holder.Get_Owner();
    }
    return holder;
}

bool Widgets_Are_Active_Procedure(Ov_Object& self)
{
    Ov_Object holder = Drawing_Holding(self);
    if (!holder.Is_Valid())
        return false;
    return !Is_Selected_Or_Inside_Selected(self, Selected_By(holder.Get_Object(Ov_SELECTION_WIDGET)));
}

bool No_Dialog_Up(const Ov_Object& behaviour_control)
{
    return int(behaviour_control.Get(DIALOG_NAME)) == 0;
}

// Whether a press on the widget is the application's rather than the editor's: the drawing
// is shown in a window of its own, away from the editor's selection (run mode), or the editor
// is in mouse mode (the drawing's mouse-state holder is active) and no behaviour dialog is up.
bool Runs_The_Application(const Ov_Object& widget, const Ov_Object& drawing)
{
    const Ov_Object selection = Ov_Lenient_Object(drawing, Ov_SELECTION_WIDGET);
    if (selection.Is_Valid() && Ov_Lenient_Object(widget, Ov_WINDOW) != Ov_Lenient_Object(selection, Ov_WINDOW))
        return true;
    const Ov_Object control = Ov_Lenient_Object(Ov_Lenient_Object(selection, MENUBAR), BEHAVIOR_CONTROL);
    return Ov_Lenient_Bool(Ov_Lenient_Object(drawing, MOUSE_STATE), Ov_ACTIVE) &&
           Ov_Lenient_Int(control, DIALOG_NAME) == 0;
}

// Windows reports the second press of a double click with a click count of 2. Where the
// application runs, that press is one more press of the widget, as every press is; in the
// editor it stays the editor's, whose double click opens the property editor.
Ov_Value Widget_Start_Char_Procedure(Ov_Object& interactor)
{
    // Made on the first evaluation and kept for the run.
    static const Ov_Value first_press(Ov_Input_Char("LEFT_DOWN", true));
    static const Ov_Value any_press(
        Ov_Input_Char(Ov_CODE_LEFT, false, false, false, Ov_STATE_DOWN, Ov_ANY_CLICK_COUNT));
    const Ov_Object widget = interactor.Get_Owner();
    const Ov_Object drawing = Drawing_Holding(widget);
    return drawing.Is_Valid() && Runs_The_Application(widget, drawing) ? any_press : first_press;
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
Ov_Formula Widget_Start_Char(Widget_Start_Char_Procedure, "Widget_Start_Char");
