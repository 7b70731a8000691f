/*
 * Keeps the current look in one slot of the screen and hands it to widgets through a formula, so a
 * single write there restyles those without a look of their own. The cycle method reads the look
 * back through the widget prototype and writes its successor to the screen. Code that depends on
 * the look branches over the three known values and ends the program on any other.
 */
#include "widgets/Ov_Widget_Look.h"

#include <cstring>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Enum_Handler.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// The look's names, with the platform's own look read by its alias.
class Widget_Look_Handler final : public Ov_Enum_Handler {
public:
    Widget_Look_Handler() : Ov_Enum_Handler(Ov_Widget_Look::Value_Names, Ov_Widget_Look::Type_Tag()) {}

    Ov_Value From_Text(const char* text) const override
    {
        // Null is tested first because strcmp may not be given it; null and the ordinary names go
        // to the base handler.
        if (text && std::strcmp(text, "Ov_NATIVE_LOOK") == 0)
            return Ov_NATIVE_LOOK;
        return Ov_Enum_Handler::From_Text(text);
    }
};

Ov_Value Default_Widget_Look(Ov_Object&)
{
    // A plain read counts as a dependency, so the formula is computed again when the screen's look
    // changes.
    return Ov_Screen.Get(Ov_WIDGET_LOOK);
}

void Cycle_Widget_Look(Ov_Object)
{
    Ov_Widget_Look look = Widget_Group.Get(Ov_WIDGET_LOOK);
    if (look == Ov_MOTIF_LOOK)
        Ov_Set_Default_Widget_Look(Ov_WINDOWS_LOOK);
    else if (look == Ov_WINDOWS_LOOK)
        Ov_Set_Default_Widget_Look(Ov_MACINTOSH_LOOK);
    else if (look == Ov_MACINTOSH_LOOK)
        Ov_Set_Default_Widget_Look(Ov_MOTIF_LOOK);
    else
        Ov_Unknown_Look();
}
Ov_Object_Method::Wrapper cycle_widget_look_wrapper(Cycle_Widget_Look, "ov_cycle_widget_look");

Ov_Wrapper* Default_Motif_Fill_Style(Ov_Object& object)
{
    Ov_Object window = object.Get_Object(Ov_WINDOW);
    // An object in no window is treated as if in colour and gets the purple.
    if (window.Is_Valid() && !window.Get(Ov_IS_COLOR).Is_Valid())
        return Ov_White.To_Wrapper();
    return Ov_Orvane_Purple.To_Wrapper();
}

}  // namespace

void Ov_Register_Widget_Look_Handler()
{
    // Made once and never destroyed: looks are printed until the very end.
    static Widget_Look_Handler* const handler = new Widget_Look_Handler;
    // Registered again in case another handler was registered for the tag since.
    Ov_Set_Type_Handler(Ov_Widget_Look::Type_Tag(), handler);
}

void Ov_Unknown_Look()
{
    Ov_Fatal_Error("Unknown Look parameter");
}

int Ov_By_Look(Ov_Widget_Look look, int motif, int windows, int macintosh)
{
    if (look == Ov_MOTIF_LOOK)
        return motif;
    if (look == Ov_WINDOWS_LOOK)
        return windows;
    if (look == Ov_MACINTOSH_LOOK)
        return macintosh;
    // No return follows, since this call is declared never to come back.
    Ov_Unknown_Look();
}

Ov_Formula Ov_Default_Widget_Look(Default_Widget_Look, "Ov_Default_Widget_Look");

void Ov_Set_Default_Widget_Look(Ov_Widget_Look look)
{
    Ov_Screen.Set(Ov_WIDGET_LOOK, Ov_Value(look), Ov_SET_MAY_CREATE);
}

const Ov_Object_Method ov_cycle_widget_look(&cycle_widget_look_wrapper, Cycle_Widget_Look);

Ov_Formula Ov_Default_Motif_Fill_Style(Default_Motif_Fill_Style, "Ov_Default_Motif_Fill_Style");
