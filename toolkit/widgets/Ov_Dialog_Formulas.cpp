/*
 * Supplies the formulas that size a dialog window and link its parts to its command and value. The
 * two size formulas look down from the window to its visible parts, while most of the others climb
 * from a part through its owner to the window and read one slot there. A missing owner or window
 * passes along the chain as the null object and ends in a neutral result. In the text dialog the
 * values form a ring: the entry text follows the window, the window its command, and the command
 * the entry field.
 */
#include "widgets/Ov_Dialog_Formulas.h"

#include <algorithm>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// A dialog is never smaller than this.
constexpr int Least_Width = 120;
constexpr int Least_Height = 75;

// An invalid object gives the null object without any read, so calls can be nested and only the
// last result needs a check.
Ov_Object Object_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = Ov_GET_ERROR_VALUE)
{
    return object.Is_Valid() ? Ov_Object_In(object.Get(key, flags)) : Ov_Object();
}

// The WINDOW of p's owner, the null object without either.
Ov_Object Window_Of_Owner(Ov_Object& self, int flags = Ov_GET_ERROR_VALUE)
{
    return Object_Slot(self.Get_Owner(Ov_GET_ERROR_VALUE), Ov_WINDOW, flags);
}

// The largest size of the window's visible parts, with a margin on either side.
int Layout_Size(Ov_Object& window, Ov_Slot_Key size, Ov_Slot_Key margin, int least)
{
    // Starting from 0, a window without a parts list or without visible parts falls back to its
    // margins or the least size.
    int largest = 0;
    const Ov_Value& parts_value = window.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ);
    if (Ov_Value_List::Holds_Type(parts_value)) {
        Ov_Value_List parts(parts_value);
        for (parts.Start(); !parts.Past_Last(); parts.Next()) {
            Ov_Object part = Ov_Object_In(parts.Get());
            if (part.Is_Valid() && part.Get(Ov_VISIBLE, Ov_GET_ERROR_VALUE).Is_Valid())
                largest = std::max(largest, Ov_Int_Or_Zero(part.Get(size, Ov_LENIENT_READ)));
        }
    }
    // With a margin of 5, a widest part of 200 gives 210; one of 90 gives 100, which is raised to
    // 120.
    return std::max(least, largest + 2 * Ov_Int_Or_Zero(window.Get(margin, Ov_LENIENT_READ)));
}

int Width_Of_Layout(Ov_Object& window)
{
    return Layout_Size(window, Ov_WIDTH, Ov_LEFT_OFFSET, Least_Width);
}

int Height_Of_Layout(Ov_Object& window)
{
    return Layout_Size(window, Ov_HEIGHT, Ov_TOP_OFFSET, Least_Height);
}

// Climbs two owners, so the map must sit directly in the group and the group directly in the
// window. Without a window the result is 0, not a list.
Ov_Value Dialog_Items(Ov_Object& map)
{
    Ov_Object window = Object_Slot(map.Get_Owner(Ov_GET_ERROR_VALUE), Ov_OWNER);
    return window.Is_Valid() ? Ov_Value(window.Get(Ov_ITEMS, Ov_LENIENT_READ)) : Ov_Value(0);
}

bool Valid_Input(Ov_Object& self)
{
    Ov_Object window = Window_Of_Owner(self);
    return window.Is_Valid() && window.Get(Ov_VALID_INPUT, Ov_GET_ERROR_VALUE).Is_Valid();
}

Ov_Wrapper* Command_From_Dialog(Ov_Object& self)
{
    return Object_Slot(Window_Of_Owner(self), Ov_COMMAND).To_Wrapper();
}

Ov_Value Value_From_Command(Ov_Object& window)
{
    Ov_Object command = Object_Slot(window, Ov_COMMAND);
    return command.Is_Valid() ? Ov_Value(command.Get(Ov_VALUE, Ov_GET_ERROR_VALUE)) : Ov_Value("");
}

Ov_Value Value_From_Dialog(Ov_Object& text)
{
    Ov_Object window = Window_Of_Owner(text, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    return window.Is_Valid() ? Ov_Value(window.Get(Ov_VALUE, Ov_GET_ERROR_VALUE)) : Ov_Value("");
}

// The dialog's command is owned by the window itself, so the first step reads the window's own
// WINDOW slot.
Ov_Value Value_From_Text_Part(Ov_Object& command)
{
    Ov_Object field = Object_Slot(Object_Slot(Window_Of_Owner(command), Ov_DIALOG_GROUP), Ov_TEXT_WIDGET);
    return field.Is_Valid() ? Ov_Value(field.Get(Ov_VALUE, Ov_GET_ERROR_VALUE)) : Ov_Value("");
}

// The place along one axis: centred for -10000.
int Placed(int requested, int screen_size, int window_size)
{
    // A screen of 1024 and a window of 210 give 407; a window larger than the screen gives a
    // negative place.
    return requested == -10000 ? (screen_size - window_size) / 2 : requested;
}

}  // namespace

Ov_Formula width_of_layout(Width_Of_Layout, "width_of_layout");
Ov_Formula height_of_layout(Height_Of_Layout, "height_of_layout");
Ov_Formula dialog_items(Dialog_Items, "dialog_items");
Ov_Formula valid_input(Valid_Input, "valid_input");
Ov_Formula cmd_from_dialog(Command_From_Dialog, "cmd_from_dialog");
Ov_Formula value_from_command(Value_From_Command, "value_from_command");
Ov_Formula value_from_dialog(Value_From_Dialog, "value_from_dialog");
Ov_Formula value_from_text_part(Value_From_Text_Part, "value_from_text_part");

// The size is read once, at the call, and plain numbers are stored, so set prompt lines and other
// contents that change the size before centring.
void Ov_Set_Dialog_Position(const Ov_Object& window, int x, int y)
{
    Ov_Object placed = window;
    placed.Set(Ov_LEFT, Placed(x, Ov_Screen.Get(Ov_WIDTH), window.Get(Ov_WIDTH)));
    placed.Set(Ov_TOP, Placed(y, Ov_Screen.Get(Ov_HEIGHT), window.Get(Ov_HEIGHT)));
}
