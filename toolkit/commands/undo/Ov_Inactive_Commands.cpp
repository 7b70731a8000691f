/*
 * Answers two questions about the objects a command works on: whether they still exist, and
 * whether they permit the command. A value is sorted by its tag into object or list, and each
 * object is then tested alone. For permission, the forms ending in _For first turn the command
 * into a flag key, allow everything on NO_SLOT, and otherwise pass the key to the plain forms.
 * Interactors have a test of their own, which also reports a refusal.
 */
#include "commands/undo/Ov_Inactive_Commands.h"

#include <iostream>
#include <utility>

#include "commands/undo/Ov_Command_Reads_internal.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Screen.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

bool Object_Still_Valid(const Ov_Object& object, bool up_to_screen)
{
    return up_to_screen ? Ov_Visible_Up_To_Screen(object) : Ov_Valid_Removed_Object(object);
}

void Beep_On_Screen()
{
    if (Ov_Drawonable* surface = Ov_Window_Surface_Of(Ov_Screen)) {
        surface->Beep();
        // The flush sends the beep out now instead of leaving it in buffered output until
        // something else is drawn.
        surface->Flush_Output();
    }
}

}  // namespace

bool Ov_Objects_Still_Valid(const Ov_Value& value, bool up_to_screen)
{
    if (!value.Is_Valid())
        return true;
    if (value.Get_Tag() == Ov_OBJECT_TAG)
        return Object_Still_Valid(Ov_Object_In(value), up_to_screen);
    if (value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return true;
    // Only object items can fail the list. An empty list passes, and so does a number or a nested
    // list inside it, which is not looked into.
    Ov_Value_List list(value);
    for (list.Start(); !list.Past_Last(); list.Next()) {
        const Ov_Value& item = list.Get();
        if (item.Get_Tag() == Ov_OBJECT_TAG && !Object_Still_Valid(Ov_Object_In(item), up_to_screen))
            return false;
    }
    return true;
}

bool Ov_Valid_Removed_Object(const Ov_Object& object)
{
    return object.Is_Valid() && Ov_Quiet_Value(object, Ov_VISIBLE).Is_Valid() &&
           !Ov_Quiet_Object(object, Ov_OWNER).Is_Valid();
}

Ov_Slot_Key Ov_Inactive_Slot_Of_Command(const Ov_Object& command)
{
    if (!Ov_Quiet_Value(command, Ov_CHECK_INACTIVE_COMMANDS).Is_Valid())
        return NO_SLOT;
    const Ov_Value& slot = Ov_Quiet_Value(command, Ov_SLOT_FOR_THIS_COMMAND_INACTIVE);
    if (!slot.Is_Valid() || (slot.Get_Tag() != Ov_INT_TAG && slot.Get_Tag() != Ov_LONG_TAG))
        return NO_SLOT;
    // The slot holds the flag's key as a plain number, cut to 16 bits here, so it must lie within
    // 0 to 65535 to name the intended slot.
    return Ov_Slot_Key(static_cast<std::uint16_t>(slot.Payload_Int()));
}

bool Ov_Command_Active_On_Object(const Ov_Object& object, Ov_Slot_Key key)
{
    // Read with dependencies: a command's ACTIVE formula (a menu entry's greying) must follow
    // the flags when a part is given an INACTIVE_COMMANDS object or one of its flags changes.
    constexpr int lenient = Ov_LENIENT_READ;
    Ov_Object inactive = Ov_Object_In(object.Get(Ov_INACTIVE_COMMANDS, lenient));
    // The flag is read only when there is an object to hold it. A formula that found none still
    // depends on INACTIVE_COMMANDS, so it is worked out again when one is attached.
    return !inactive.Is_Valid() || !inactive.Get(key, lenient).Is_Valid();
}

bool Ov_Command_Active_On_List(Ov_Value_List list, Ov_Slot_Key key)
{
    // Stopping at the first refusal is enough for a formula too: the flag that refused has been
    // read with a dependency, so clearing it brings a new walk. An empty list is allowed.
    for (list.Start(); !list.Past_Last(); list.Next())
        if (!Ov_Command_Active_On_Object(Ov_Object_In(list.Get()), key))
            return false;
    return true;
}

bool Ov_Command_Active_On_Value(const Ov_Value& value, Ov_Slot_Key key)
{
    if (!value.Is_Valid())
        return true;
    if (value.Get_Tag() == Ov_OBJECT_TAG)
        return Ov_Command_Active_On_Object(Ov_Object_In(value), key);
    if (value.Get_Tag() == Ov_VALUE_LIST_TAG)
        return Ov_Command_Active_On_List(Ov_Value_List(value), key);
    // Unlike Ov_Objects_Still_Valid, which passes other types, this test treats them as a caller's
    // error. No return follows because Ov_Fatal_Error ends the program.
    std::cerr << "** Orvane_Error: " << "Wrong type value " << value << ".  Should be obj or list" << std::endl;
    Ov_Fatal_Error();
}

bool Ov_Command_Active_On_Object_For(const Ov_Object& object, const Ov_Object& command)
{
    Ov_Slot_Key key = Ov_Inactive_Slot_Of_Command(command);
    return key == NO_SLOT || Ov_Command_Active_On_Object(object, key);
}

bool Ov_Command_Active_On_List_For(Ov_Value_List list, const Ov_Object& command)
{
    Ov_Slot_Key key = Ov_Inactive_Slot_Of_Command(command);
    return key == NO_SLOT || Ov_Command_Active_On_List(std::move(list), key);
}

bool Ov_Command_Active_On_Value_For(const Ov_Value& value, const Ov_Object& command)
{
    // With NO_SLOT the value is not examined at all, so a value of the wrong type ends the program
    // only when the command names a flag.
    Ov_Slot_Key key = Ov_Inactive_Slot_Of_Command(command);
    return key == NO_SLOT || Ov_Command_Active_On_Value(value, key);
}

bool Ov_Command_Allowed_On_Object(const Ov_Object& object, Ov_Slot_Key key, const Ov_Object& interactor)
{
    if (!Ov_Quiet_Value(interactor, Ov_CHECK_INACTIVE_COMMANDS).Is_Valid() || Ov_Command_Active_On_Object(object, key))
        return true;
    if (Ov_Quiet_Value(interactor, Ov_INTER_BEEP_ON_ABORT).Is_Valid())
        Beep_On_Screen();
    if (Ov_Command_Traced(interactor))
        std::cout << "Inter " << interactor << " aborting because Ov_SLOT_FOR_THIS_COMMAND_INACTIVE of object "
                  << object << std::endl;
    return false;
}
