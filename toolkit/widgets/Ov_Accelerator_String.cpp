#include "widgets/Ov_Accelerator_String.h"

#include <string>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Accelerators.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The registration the widget remembers: the command and the window, both valid, or none.
struct Registration {
    Ov_Object command;
    Ov_Object window;

    bool Is_Valid() const { return command.Is_Valid() && window.Is_Valid(); }
};

// What the widget remembers, read without making the formula depend on it (the formula
// writes it).
Registration Remembered(const Ov_Object& widget)
{
    const Ov_Value& command = widget.Get(Ov_ACCELERATOR_LIST, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    const Ov_Value& window = widget.Get(Ov_ACCELERATOR_INTER, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    return {command.Is_Valid() ? Ov_Object_In(command) : Ov_Object(),
            window.Is_Valid() ? Ov_Object_In(window) : Ov_Object()};
}

void Remember(Ov_Object& widget, const Ov_Object& command, const Ov_Object& window)
{
    widget.Set(Ov_ACCELERATOR_LIST, command, Ov_SET_MAY_CREATE);
    widget.Set(Ov_ACCELERATOR_INTER, window, Ov_SET_MAY_CREATE);
}

// Remembers 0 in both slots, writing only those that hold something: a widget that never
// had an accelerator gets no slots.
void Forget(Ov_Object& widget)
{
    for (Ov_Slot_Key key : {Ov_ACCELERATOR_LIST, Ov_ACCELERATOR_INTER}) {
        const Ov_Value& value = widget.Get(key, Ov_WIDGET_QUIET_KEEPING_ERRORS);
        if (value.Has_Value() && !(value.Get_Tag() == Ov_INT_TAG && value.Payload_Int() == 0))
            widget.Set(key, 0, Ov_SET_MAY_CREATE);
    }
}

void Unregister(const Registration& registration)
{
    if (registration.Is_Valid())
        Ov_Remove_Accelerator_Command(registration.command, registration.window);
}

// The command's accelerator character; a name stored there is parsed and the character
// put in its place. The empty character for anything else.
Ov_Input_Char Accelerator_Of(Ov_Object& command)
{
    const Ov_Value& value = command.Get(Ov_ACCELERATOR, Ov_GET_ERROR_VALUE);
    if (Ov_Input_Char::Holds_Type(value))
        return Ov_Input_Char(value);
    if (value.Get_Tag() == Ov_STRING_TAG) {
        Ov_Input_Char parsed(Ov_String(value), true);
        command.Set(Ov_ACCELERATOR, Ov_Value(parsed), Ov_SET_MAY_CREATE);
        return parsed;
    }
    return Ov_Input_Char();
}

// The window whose key presses reach the widget: its own, or for an item of a pop-up menu
// window the window of the widget the pop-up belongs to.
Ov_Object Target_Window(const Ov_Object& widget)
{
    Ov_Object window = Ov_Object_In(widget.Get(Ov_WINDOW, Ov_GET_ERROR_VALUE));
    if (window.Is_Valid() && window.Is_Instance_Of(Pop_Up_Menu_From_Widget)) {
        Ov_Object for_item = Ov_Object_In(window.Get(Ov_FOR_ITEM, Ov_GET_ERROR_VALUE));
        return for_item.Is_Valid() ? Ov_Object_In(for_item.Get(Ov_WINDOW, Ov_GET_ERROR_VALUE)) : Ov_Object();
    }
    return window;
}

Ov_Value Check_Accel_String(Ov_Object& widget)
{
    Registration old = Remembered(widget);
    bool active = widget.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid() &&
                  widget.Get(Ov_ACTIVE_2, Ov_GET_ERROR_VALUE).Is_Valid();
    Ov_Object command = Ov_Object_In(widget.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    Ov_Input_Char character;
    if (command.Is_Valid() && command.Is_Instance_Of(Ov_Command))
        character = Accelerator_Of(command);
    if (!character.Is_Valid()) {
        Unregister(old);
        Forget(widget);
        return Ov_No_Value;
    }
    std::string short_name = character.As_Short_String();
    Ov_Object window = Target_Window(widget);
    if (command != old.command || window != old.window) {
        Unregister(old);
        if (window.Is_Valid() && active) {
            Ov_Add_Accelerator_Command(command, window);
            Remember(widget, command, window);
        } else {
            Forget(widget);
        }
    } else if (!active && old.Is_Valid()) {
        Unregister(old);
        Forget(widget);
    }
    return Ov_Value(short_name.c_str());
}

}  // namespace

Ov_Formula check_accel_string(Check_Accel_String, "check_accel_string");
