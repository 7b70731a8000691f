#include "interactors/Ov_Text_Command.h"

#include <iostream>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_String.h"

namespace {

Ov_String String_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_String(object.Get(key, Ov_QUIET_READ));
}

// What every form of the edit command's undo does: writes the older text (undo) or the
// command's text, or the new value (repeats), into the text, and keeps in the command what
// it replaced: the text shown now (selective forms) or the command's own VALUE.
void Undo_Or_Repeat(const Ov_Object& command, bool undo, bool selective, bool use_new, const Ov_Object& new_object,
                    const Ov_Value& new_value)
{
    Ov_Object inter = Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER);
    Ov_Object text = new_object;
    if (use_new)
        Ov_Set_Creating(command, Ov_OBJECT_MODIFIED, text);
    else
        text = Ov_Quiet_Object(command, Ov_OBJECT_MODIFIED);
    if (inter.Is_Valid() && Ov_Inter_Trace_Object_On(inter))
        std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "Repeat") << " command " << command
                  << " on obj " << text << std::endl;
    // A text destroyed since the edit has nothing left to change.
    if (!text.Is_Valid())
        return;
    Ov_String current = selective ? String_Slot(text, Ov_TEXT) : String_Slot(command, Ov_VALUE);
    Ov_String new_text;
    if (undo)
        new_text = String_Slot(command, Ov_OLD_VALUE);
    else if (use_new && new_value.Is_Valid())
        new_text = Ov_String(new_value);
    else
        new_text = String_Slot(command, Ov_VALUE);
    text.Set(Ov_TEXT, new_text);
    Ov_Set_Creating(command, Ov_VALUE, Ov_Value(new_text));
    Ov_Set_Creating(command, Ov_OLD_VALUE, Ov_Value(current));
    if (inter.Is_Valid())
        Ov_Set_Creating(inter, Ov_VALUE, Ov_Value(new_text));
}

void Undo(Ov_Object command)
{
    Undo_Or_Repeat(command, true, false, false, Ov_Object(), Ov_No_Value);
}

void Selective_Undo(Ov_Object command)
{
    Undo_Or_Repeat(command, true, true, false, Ov_Object(), Ov_No_Value);
}

void Repeat_Same(Ov_Object command)
{
    Undo_Or_Repeat(command, false, true, false, Ov_Object(), Ov_No_Value);
}

void Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value new_value)
{
    if (new_selection.Is_Valid() && new_selection.Get_Tag() != Ov_OBJECT_TAG)
        Ov_Fatal_Error("Ov_Text_Command_Repeat_New called with non-object");
    if (new_value.Is_Valid() && new_value.Get_Tag() != Ov_STRING_TAG) {
        std::cerr << "** Orvane_Error: Selective repeat on " << command << " but new value not string " << new_value
                  << std::endl;
        Ov_Object_Abort(command, NO_SLOT);
    }
    Ov_Object selected = Ov_Object_In(new_selection);
    // Only a text can take a text; anything else selected is left as it is, and so is the command.
    if (!selected.Is_Valid() || !Ov_Text.Is_Valid() || !selected.Is_Instance_Of(Ov_Text))
        return;
    Undo_Or_Repeat(command, false, true, true, selected, new_value);
}

Ov_Object_Method::Wrapper undo_wrapper(Undo, "Ov_Text_Command_Undo");
Ov_Object_Method::Wrapper selective_undo_wrapper(Selective_Undo, "Ov_Text_Command_Selective_Undo");
Ov_Object_Method::Wrapper repeat_same_wrapper(Repeat_Same, "Ov_Text_Command_Repeat_Same");
Ov_Selective_Repeat_New_Method::Wrapper repeat_new_wrapper(Repeat_New, "Ov_Text_Command_Repeat_New");

}  // namespace

const Ov_Object_Method Ov_Text_Command_Undo(&undo_wrapper, Undo);
const Ov_Object_Method Ov_Text_Command_Selective_Undo(&selective_undo_wrapper, Selective_Undo);
const Ov_Object_Method Ov_Text_Command_Repeat_Same(&repeat_same_wrapper, Repeat_Same);
const Ov_Selective_Repeat_New_Method Ov_Text_Command_Repeat_New(&repeat_new_wrapper, Repeat_New);
