/*
 * Lets the parts of a dialog follow the current choice and the current selection. Selection
 * feedbacks reach the chosen item in two steps, through the chooser they operate on, and copy its
 * geometry; the fetch formulas start at the object holding the choice and pass on one slot of the
 * chosen item. A separate formula decides from the drawing area's selection whether Apply can run,
 * using the same kind number that tool_kind_of gives other callers.
 */
#include "object_types/types/Dialog_Formulas.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace card_reads;

namespace {

// The chooser is in OPERATES_ON and its choice in VALUE. With nothing chosen the result is null,
// and the four formulas below give 0, which leaves a feedback of no size.
Ov_Object Chosen_Item(Ov_Object& feedback)
{
    return Ov_Lenient_Object(Ov_Lenient_Object(feedback, Ov_OPERATES_ON), Ov_VALUE);
}

int Feedback_Left(Ov_Object& self)
{
    return Ov_Lenient_Int(Chosen_Item(self), Ov_LEFT);
}

int Feedback_Top(Ov_Object& self)
{
    return Ov_Lenient_Int(Chosen_Item(self), Ov_TOP);
}

int Feedback_Width(Ov_Object& self)
{
    return Ov_Lenient_Int(Chosen_Item(self), Ov_WIDTH);
}

int Feedback_Height(Ov_Object& self)
{
    return Ov_Lenient_Int(Chosen_Item(self), Ov_HEIGHT);
}

// Taken from the owner's size, so it follows when the owner takes the size of another chosen item:
// an owner 30 wide gives 26.
int Inside_Width(Ov_Object& self)
{
    return Ov_Lenient_Int(Ov_Lenient_Object(self, Ov_OWNER), Ov_WIDTH) - 4;
}

int Inside_Height(Ov_Object& self)
{
    return Ov_Lenient_Int(Ov_Lenient_Object(self, Ov_OWNER), Ov_HEIGHT) - 4;
}

// The slot of the object in VALUE; no value without one.
Ov_Value Of_Value(Ov_Object& self, Ov_Slot_Key key)
{
    // The choice may be null, so it is checked before its slot is read; a missing slot is reported
    // through the returned value.
    Ov_Object chosen = Ov_Lenient_Object(self, Ov_VALUE);
    return chosen.Is_Valid() ? chosen.Get(key, Ov_GET_ERROR_VALUE) : Ov_No_Value;
}

Ov_Value Fetch_Color(Ov_Object& self)
{
    return Of_Value(self, Ov_FILL_STYLE);
}

Ov_Value Fetch_Item(Ov_Object& self)
{
    return Of_Value(self, Ov_ITEM);
}

Ov_Value Fetch_Line_Style(Ov_Object& self)
{
    return Of_Value(self, LINE_SLOT);
}

Ov_Value Fetch_Fill_Style(Ov_Object& self)
{
    return Of_Value(self, FILL_SLOT);
}

bool Fetch_Guide_Object(Ov_Object& self)
{
    return Whole_Or_Object_Truth(Ov_Lenient_Object(self, Ov_VALUE), GUIDE_OBJECT);
}

int Button_Height_Plus(Ov_Object& self)
{
    return Ov_Lenient_Int(Ov_Lenient_Object(Ov_Lenient_Object(self, Ov_OWNER), DIALOG), Ov_HEIGHT) + 15;
}

bool Apply_Active(Ov_Object& self)
{
    // One suitable object is enough. Kinds 8, 0 and 3 give true at the third object; 8 and 0
    // alone, or an empty selection, give false.
    for (const Ov_Object& object : Ov_Objects_In(Ov_Lenient_List(Ov_Lenient_Object(self, Ov_SELECTION_WIDGET), Ov_VALUE))) {
        const int kind = tool_kind_of(object);
        if (kind != 8 && kind != 0)
            return true;
    }
    return false;
}

}  // namespace

Ov_Formula feedback_left(Feedback_Left, "feedback_left");
Ov_Formula feedback_top(Feedback_Top, "feedback_top");
Ov_Formula feedback_width(Feedback_Width, "feedback_width");
Ov_Formula feedback_height(Feedback_Height, "feedback_height");
Ov_Formula feedback_inside_width(Inside_Width, "feedback_inside_width");
Ov_Formula feedback_inside_height(Inside_Height, "feedback_inside_height");
Ov_Formula fetch_color(Fetch_Color, "fetch_color");
Ov_Formula fetch_item(Fetch_Item, "fetch_item");
Ov_Formula apply_active(Apply_Active, "apply_active");
Ov_Formula fetch_line_style(Fetch_Line_Style, "fetch_line_style");
Ov_Formula fetch_fill_style(Fetch_Fill_Style, "fetch_fill_style");
Ov_Formula fetch_guide_object(Fetch_Guide_Object, "fetch_guide_object");
Ov_Formula button_height_plus(Button_Height_Plus, "button_height_plus");

// An object without the slot and one that holds 0 look the same here, and Apply_Active passes over
// both.
int tool_kind_of(const Ov_Object& object)
{
    return Ov_Lenient_Int(object, TOOL_ITEM_VALUE);
}
