/*
 * Runs Open, Save and Save As, from choosing a file name to loading or writing the document. Each
 * command method takes a name from a dialog or from the selection widget and passes it to
 * Ov_Open_File or Ov_Save_File; an empty name ends the command with nothing done. Those two
 * exchange items with the application through the command's HANDLE_OPEN_SAVE_METHOD and share one
 * load/save context.
 */
#include "commands/editing/Ov_File_Commands.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "commands/editing/Ov_Editing_Method_Types.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_After_Fatal_Error.h"
#include "objects/Ov_Checked_Save.h"
#include "objects/Ov_Object_Errors.h"
#include "platform_windows/Ov_Disk_Files.h"
#include "widgets/Ov_Standard_Dialogs.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// The order must match the struct's fields: the two name dialogs have the same signature, so
// swapping them would still compile.
Ov_File_Command_Dialogs Ov_File_Dialogs = {Ov_Run_Alert_Dialog, Ov_Ask_File_Name_For_Read,
                                           Ov_Ask_File_Name_For_Write};

namespace {

// Centres the alert on the screen.
constexpr int Centred = -10000;

bool Has_Text(const Ov_String& name)
{
    return name.Length() > 0;
}

void Alert(const char* line, const Ov_String& name)
{
    Ov_Value_List lines = Ov_Value_List::New_Empty_List();
    lines.Add(Ov_Value(line));
    lines.Add(Ov_Value(static_cast<const char*>(name)));
    Ov_File_Dialogs.alert(lines, Centred, Centred, true);
}

// Both callers use the method handle straight after their validity test, with no return between,
// so control must not come back from here.
[[noreturn]] void No_Method(const char* which, const Ov_Object& command)
{
    std::cerr << "** Orvane_Error: " << which << command << " must have a method in Ov_HANDLE_OPEN_SAVE_METHOD slot"
              << std::endl;
    Ov_Object_Abort(command, Ov_HANDLE_OPEN_SAVE_METHOD);
}

void Open_Do(Ov_Object command)
{
    Ov_String name = Ov_File_Dialogs.ask_for_read(Ov_Default_File_Name(command));
    if (Has_Text(name))
        Ov_Open_File(command, name);
}

void Save_As_Do(Ov_Object command)
{
    Ov_String name = Ov_File_Dialogs.ask_for_write(Ov_Default_File_Name(command));
    if (Has_Text(name))
        Ov_Save_File(command, name);
}

void Save_Do(Ov_Object command)
{
    Ov_String name = Ov_Default_File_Name(command);
    // With no remembered name, Save asks for one as Save As does; an empty answer leaves without
    // saving.
    if (!Has_Text(name)) {
        name = Ov_File_Dialogs.ask_for_write(name);
        if (!Has_Text(name))
            return;
    }
    Ov_Save_File(command, name);
}

Ov_Object_Method::Wrapper open_do_wrapper(Open_Do, "open_do");
Ov_Object_Method::Wrapper save_do_wrapper(Save_Do, "save_do");
Ov_Object_Method::Wrapper save_as_do_wrapper(Save_As_Do, "save_as_do");

}  // namespace

// These take the addresses of the wrappers, which are defined above them so that they are
// initialized first.
const Ov_Object_Method open_do(&open_do_wrapper, Open_Do);
const Ov_Object_Method save_do(&save_do_wrapper, Save_Do);
const Ov_Object_Method save_as_do(&save_as_do_wrapper, Save_As_Do);

Ov_String Ov_Default_File_Name(const Ov_Object& command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    const Ov_Value& name = widget.Get(Ov_DEFAULT_LOAD_SAVE_FILENAME, Ov_QUIET_READ);
    // A slot holding anything but a string counts as no name, so callers need only test the
    // length.
    return widget.Is_Valid() && name.Get_Tag() == Ov_STRING_TAG ? Ov_String(name) : Ov_String();
}

void Ov_Set_Default_File_Name(const Ov_Object& command, const Ov_String& name)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    if (widget.Is_Valid())
        Ov_Set_Creating(widget, Ov_DEFAULT_LOAD_SAVE_FILENAME, Ov_Value(name.To_Wrapper()));
}

Ov_String Ov_Strip_Quotes(const Ov_String& name)
{
    const char* text = name;
    std::size_t length = name.Length();
    if (!text || length == 0 || text[0] != '"')
        return name;
    // Typing "my file.txt" in double quotes gives my file.txt, and a missing closing quote is
    // accepted. A lone quote leaves inner empty, and back() must not be called on an empty string.
    std::string inner(text + 1, length - 1);
    if (!inner.empty() && inner.back() == '"')
        inner.pop_back();
    return Ov_String(inner.c_str());
}

void Ov_Open_File(const Ov_Object& command, const Ov_String& typed_name)
{
    Ov_String name = Ov_Strip_Quotes(typed_name);
    std::ifstream file;
    if (!Ov_Open_Regular_File(file, name)) {
        // A file still to be made: a later Save makes it under this name.
        Ov_Set_Default_File_Name(command, name);
        Alert("File could not be opened:", name);
        return;
    }
    Ov_Default_Load_Save_Context.Forget_Items();
    Ov_Value loaded = Ov_Default_Load_Save_Context.Load(file);
    if (file.fail() || loaded.Get_Tag() != Ov_VALUE_LIST_TAG) {
        // Not a document: the name is not remembered, so that Save cannot overwrite it unasked.
        Alert("File does not contain valid data:", name);
        return;
    }
    // Set before the application's method runs, so a method that asks for the default file name
    // already gets this one.
    Ov_Set_Default_File_Name(command, name);
    // Looked up only after a successful load, so an Open command without a method still shows the
    // alerts above and stops the program only when a file has loaded.
    Ov_Handle_Loaded_Items_Method handle = command.Get(Ov_HANDLE_OPEN_SAVE_METHOD, Ov_QUIET_READ);
    if (!handle.Is_Valid())
        No_Method("Open Command ", command);
    handle(command, Ov_Value_List(loaded));
}

void Ov_Save_File(const Ov_Object& command, const Ov_String& name)
{
    Ov_Items_To_Save_Method items_to_save = command.Get(Ov_HANDLE_OPEN_SAVE_METHOD, Ov_QUIET_READ);
    if (!items_to_save.Is_Valid())
        No_Method("Save Command ", command);
    std::string target = static_cast<const char*>(name);
    // After a fatal error the objects may be inconsistent: what they hold goes beside the
    // chosen file, never over it.
    bool after_error = Ov_Running_After_Fatal_Error;
    // Only target gets the suffix: for plan.doc the items go to plan.doc.after-error while name
    // stays plan.doc. The plain name is what is remembered, so repeated saves do not pile up
    // suffixes.
    if (after_error)
        target += ".after-error";
    // The document is written whole into memory first: a value that cannot be written ends
    // the save before anything of the file, or a temporary beside it, exists.
    Ov_Value_List items = items_to_save(command);
    // A method that returns no list saves an empty document rather than stopping the save.
    if (!items.Has_Data())
        items = Ov_Value_List::New_Empty_List();
    std::ostringstream text;
    Ov_Default_Load_Save_Context.Forget_Items();
    // Must exist before Save runs, since Succeeded is asked afterwards whether that writing went
    // through.
    Ov_Checked_Save checked;
    Ov_Default_Load_Save_Context.Save(text, Ov_Value(items.To_Wrapper()));
    const bool complete = checked.Succeeded();
    Ov_Default_Load_Save_Context.Forget_Items();
    if (!complete) {
        Alert("File could not be saved:", Ov_String(target.c_str()));
        return;
    }
    if (!Ov_Replace_File(target.c_str(), text.str())) {
        Alert("File could not be opened for writing:", Ov_String(target.c_str()));
        return;
    }
    if (after_error)
        Alert("The program goes on after a fatal error, so the document was saved to:", Ov_String(target.c_str()));
    // Reached only once the file is written, so a failed Save As leaves the earlier remembered
    // name in place.
    Ov_Set_Default_File_Name(command, name);
}
