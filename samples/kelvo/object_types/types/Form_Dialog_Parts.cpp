/*
 * Builds the grey groups, buttons and windows that modal dialogs are put together from. A dialog
 * starts from Modal_Dialog_Window, adds its own panels and then the row from Modal_Dialog_Buttons.
 * A command of that row gets back to its window through Window_Of_Button_Command, which relies on
 * the row being a direct part of the window. The window's waiting slot ties each showing to the
 * formulas that call Note_Showing.
 */
#include "object_types/types/Form_Dialog_Parts_internal.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace form_dialog_parts {

void Give_Size_Of_Parts(Ov_Object& object)
{
    // Unlike the plain formulas in Group_Of_Parts_Size, these stay in place when something later
    // sets WIDTH or HEIGHT.
    object.Set(Ov_WIDTH, Ov_Width_Of_Parts.Persistent_Constraint());
    object.Set(Ov_HEIGHT, Ov_Height_Of_Parts.Persistent_Constraint());
}

Ov_Object Group_Of_Parts_Size(const Ov_Formula& layout)
{
    Ov_Object group = Ov_Group.Create();
    group.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    group.Set(Ov_LAYOUT, layout, Ov_SET_MAY_CREATE);
    return group;
}

Ov_Object Framed(const Ov_Object& panel)
{
    Ov_Object frame = Ov_Group.Create();
    Ov_Object border = Border_Rectangle.Create();
    // The border follows the frame, so the frame's size must come from the caller or the panel;
    // sizing the frame by the border would make the two depend on each other.
    border.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    border.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    frame.Add_Part(border);
    frame.Add_Part(PART, panel);
    return frame;
}

Ov_Object Dialog_Button(const char* label, const Ov_Object_Method& method, bool unrecorded)
{
    Ov_Object button = Button.Create();
    button.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    Ov_Object command = button.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, label).Set(Ov_DO_METHOD, Ov_Value(method), Ov_SET_MAY_CREATE);
    // The slot holds true here instead of a parent command object, which is what keeps the command
    // out of the undo history.
    if (unrecorded)
        command.Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
    return button;
}

void Make_Default(Ov_Object& command)
{
    command.Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE);
    command.Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char("RETURN", true)), Ov_SET_MAY_CREATE);
}

void Give_Property_Command_Slots(Ov_Object& command)
{
    command.Set(Ov_OBJECT_MODIFIED, Ov_Object(), Ov_SET_MAY_CREATE);
    command.Set(Ov_OLD_VALUE, Ov_No_Value, Ov_SET_MAY_CREATE).Set(Ov_VALUE, Ov_No_Value, Ov_SET_MAY_CREATE);
    command.Set(Ov_SLOT_FOR_VALUE, 0, Ov_SET_MAY_CREATE);
}

Ov_Object Button_Row(const Ov_Object& okay, const Ov_Object& cancel)
{
    Ov_Object row = Group_Of_Parts_Size(Ov_Horizontal_Layout);
    row.Set(Ov_H_SPACING, 10);
    row.Add_Part(okay);
    row.Add_Part(cancel);
    return row;
}

void Give_Waiting_Slot(Ov_Object& window)
{
    window.Set(Ov_WAITING_FOR_COMPLETION, 0, Ov_SET_MAY_CREATE);
}

void Note_Showing(const Ov_Object& window)
{
    // The value is dropped because only the read matters: done inside a running formula, it makes
    // that formula depend on the slot, so the next wait has it computed again even if OPERATES_ON
    // receives an equal list.
    if (window.Is_Valid())
        (void)window.Get(Ov_WAITING_FOR_COMPLETION, Ov_LENIENT_READ);
}

Ov_Object Modal_Dialog_Window(const char* name, const char* title, const Ov_Object_Method& cancel)
{
    Ov_Object window = Ov_Window.Create(name);
    window.Set(Ov_OPERATES_ON, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()), Ov_SET_MAY_CREATE);
    window.Set(Ov_TITLE, title).Set(Ov_QUERY_POSITION, true);
    window.Set(Ov_LAYOUT, Ov_Vertical_Layout, Ov_SET_MAY_CREATE).Set(Ov_BOTTOM_OFFSET, 10);
    window.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper()).Set(Ov_VISIBLE, false);
    // Closing by the window frame matches the Cancel button only if the caller passes this same
    // method to Modal_Dialog_Buttons.
    window.Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(cancel));
    Give_Waiting_Slot(window);
    return window;
}

Ov_Object Modal_Dialog_Buttons(const Ov_Object_Method& okay, const Ov_Object_Method& cancel)
{
    Ov_Object okay_button = Dialog_Button("  OK  ", okay, true);
    Ov_Object command = okay_button.Get_Object(Ov_COMMAND);
    Make_Default(command);
    Give_Property_Command_Slots(command);
    Ov_Object row = Button_Row(okay_button, Dialog_Button("Cancel", cancel, true));
    row.Set(Ov_TOP_OFFSET, 10);
    return row;
}

Ov_Object Window_Of_Button_Command(const Ov_Object& command)
{
    // The three steps go from command to button, button to row and row to window. With one more
    // group between row and window, the result would be that group.
    return command.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ);
}

}  // namespace form_dialog_parts
