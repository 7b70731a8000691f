/*
 * Reads from a widget's slots what the button-like widgets need to draw and size themselves:
 * label, colours, state flags, font and text extents. Slots are read afresh on each call; the one
 * thing held between calls is the installed test that tells whether a widget without a window is
 * shown elsewhere. A size formula such as Checkbox_Width first asks for a measuring surface and
 * measures its text only when it gets one.
 */
#include <cstring>
#include <utility>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Ov_Button_Reads_internal.h"
#include "widgets/Ov_Widget_Measuring.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Shown_Elsewhere_Test shown_elsewhere = nullptr;

}  // namespace

bool Ov_Read_Widget_Label(const Ov_Object& widget, Ov_Widget_Label& label)
{
    // A missing slot comes back as an error value, whose tag matches neither test below, so the
    // function returns false. label.value is filled even then, and Draw_Box_Widget prints it in
    // its error message.
    label.value = widget.Get(Ov_REAL_STRING_OR_OBJ, Ov_GET_ERROR_VALUE);
    if (label.value.Get_Tag() == Ov_STRING_TAG) {
        label.text = Ov_String(label.value);
        return true;
    }
    // The null object is stored as the null wrapper.
    if (label.value.Get_Tag() == Ov_OBJECT_TAG || label.value.Get_Tag() == Ov_NULL_WRAPPER_TAG) {
        label.object = Ov_Object_In(label.value);
        return true;
    }
    return false;
}

Computed_Colors_Record Ov_Widget_Colors(const Ov_Object& widget)
{
    const Ov_Value& value = widget.Get(Ov_STYLE_RECORD, Ov_GET_ERROR_VALUE);
    if (Computed_Colors_Record::Holds_Type(value))
        return Computed_Colors_Record(value);
    return Computed_Colors_Record(Ov_Null_Style);
}

Ov_Button_Widget_Args Ov_Read_Button_Widget_Args(const Ov_Object& widget, int x_offset, int y_offset)
{
    Ov_Button_Widget_Args args;
    args.area = Ov_Widget_Area(widget, x_offset, y_offset);
    args.selected = widget.Get(Ov_SELECTED).Is_Valid() && widget.Get(Ov_FINAL_FEEDBACK_WANTED).Is_Valid();
    args.interim_selected = widget.Get(Ov_INTERIM_SELECTED).Is_Valid();
    args.active = widget.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid();
    args.key_selected = widget.Get(Ov_KEY_SELECTED).Is_Valid();
    args.font = Ov_Font(widget.Get(Ov_FONT));
    args.h_align = Ov_Alignment(widget.Get(Ov_H_ALIGN));
    args.colors = Ov_Widget_Colors(widget);
    args.look = Ov_Widget_Look(widget.Get(Ov_WIDGET_LOOK));
    return args;
}

Ov_Shown_Elsewhere_Test Ov_Set_Shown_Elsewhere_Test(Ov_Shown_Elsewhere_Test test)
{
    // The previous test, null at first, goes back to the caller, who can reinstall it later.
    return std::exchange(shown_elsewhere, test);
}

Ov_Drawonable* Ov_Widget_Measuring_Surface(const Ov_Object& widget)
{
    // Without a window Ov_Get_Drawonable_For_Object gives the screen's surface.
    if (!Ov_Object_In(widget.Get(Ov_WINDOW, Ov_GET_ERROR_VALUE)).Is_Valid() &&
        !(shown_elsewhere && shown_elsewhere(widget)))
        return nullptr;
    return Ov_Get_Drawonable_For_Object(widget);
}

// The surface is dereferenced unchecked, so a caller must first handle the null that
// Ov_Widget_Measuring_Surface can return.
Ov_Text_Extents Ov_Measure_Text(Ov_Drawonable* surface, const Ov_Object& widget, const char* text)
{
    Ov_Font font(widget.Get(Ov_FONT));
    Ov_Text_Extents extents;
    // The call needs somewhere to put the bearings; they are dropped here.
    int left_bearing, right_bearing;
    surface->Get_String_Extents(font, text, int(std::strlen(text)), extents.width, extents.ascent, extents.descent,
                                left_bearing, right_bearing);
    return extents;
}
