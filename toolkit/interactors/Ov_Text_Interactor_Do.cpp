// The DO-family methods of the text interactor: each event applied to the text, the old
// text put back on an abort, the new text recorded on a stop, and the command made for the
// undo history.

#include <iostream>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Create_Command_Undo.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Edit_Methods.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "interactors/Ov_Text_Interactor.h"
#include "interactors/Ov_Text_Interactor_internal.h"
#include "objects/Ov_Fatal_Error.h"

namespace {

// A press outside the text ends the edit: stopped when the text changed, aborted when not,
// unless the check code keeps it going.
void Press_Outside(const Ov_Object& interactor, const Ov_Object& text, const Ov_Input_Char& character)
{
    int code = Ov_Text_Check_Legal_Code(interactor, text);
    switch (code) {
    case 0:
    case 3:
        // The press goes on to the interactors behind this one.
        Ov_Text_Lend_Run_Also(interactor, true);
        if (Ov_Text_Changed(interactor, text)) {
            // The stop method asks the check again; the code just given holds for it too.
            Ov_Text_Check_Passed passed(interactor);
            Ov_Inter_Explicit_Stop(interactor, text, character, Ov_Object(), 0, 0, true);
        } else {
            Ov_Inter_Explicit_Abort(interactor, true);
        }
        break;
    case 1:
        Ov_Inter_Explicit_Abort(interactor, true);
        break;
    case 2:
        break;
    default:
        std::cerr << "** Orvane_Error: Illegal code=" << code << std::endl;
        Ov_Fatal_Error();
    }
}

void Interim_Do(Ov_Object interactor, int x, int y, Ov_Object window, Ov_Input_Char character)
{
    Ov_Object text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    // A text destroyed while it was being edited takes the edit with it.
    if (!text.Is_Valid()) {
        Ov_Inter_Explicit_Abort(interactor, true);
        return;
    }
    Ov_Object feedback = Ov_Text_Feedback_Of(interactor);
    if (character.Button_State() == Ov_STATE_DOWN && character.Click_Count() >= 1) {
        if (!Ov_Point_In_Obj(text, x, y, window).Is_Valid()) {
            Press_Outside(interactor, text, character);
            return;
        }
        if (character.Click_Count() >= 2 && interactor.Get(Ov_WANT_PENDING_DELETE, Ov_QUIET_READ).Is_Valid()) {
            Ov_Text_Set_Pending_Delete(text, true);
            Ov_Text_Copy(text);
        } else {
            Ov_Text_Place_Cursor_At(interactor, feedback, text, x, y);
        }
    }
    // With a feedback object the text is lent the interactor's cursor only while the key
    // is applied, so that the text itself never shows one.
    Ov_Value own_cursor;
    if (feedback.Is_Valid()) {
        own_cursor = text.Get(Ov_CURSOR_INDEX, Ov_QUIET_READ);
        text.Set(Ov_CURSOR_INDEX, Ov_Int_Or_Zero(interactor.Get(Ov_CURSOR_INDEX, Ov_QUIET_READ)));
    }
    Ov_Text_Edit_Method edit = interactor.Get(Ov_TEXT_EDIT_METHOD, Ov_QUIET_READ);
    edit(text, character, interactor);
    if (feedback.Is_Valid() && text.Is_Valid()) {
        Ov_Set_Creating(interactor, Ov_CURSOR_INDEX, Ov_Value(text.Get(Ov_CURSOR_INDEX, Ov_QUIET_READ)));
        text.Set(Ov_CURSOR_INDEX, own_cursor);
    }
}

void Abort_Do(Ov_Object interactor)
{
    Ov_Set_Creating(interactor, Ov_CURSOR_INDEX, -1);
    Ov_Object text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    if (!text.Is_Valid())
        return;
    Ov_Text_Set_Pending_Delete(text, false);
    text.Set(Ov_TEXT, Ov_Text_String_In(interactor.Get(Ov_OLD_VALUE, Ov_QUIET_READ)));
    if (!Ov_Text_Feedback_Of(interactor).Is_Valid())
        text.Set(Ov_CURSOR_INDEX, -1);
}

void Do(Ov_Object interactor)
{
    Ov_Object text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    if (text.Is_Valid()) {
        Ov_Text_Set_Pending_Delete(text, false);
        Ov_Set_Creating(interactor, Ov_VALUE, Ov_Value(Ov_Text_String_In(text.Get(Ov_TEXT, Ov_QUIET_READ))));
        if (!Ov_Text_Feedback_Of(interactor).Is_Valid())
            text.Set(Ov_CURSOR_INDEX, -1);
    }
    Ov_Set_Creating(interactor, Ov_CURSOR_INDEX, -1);
    Ov_Copy_Values_To_Command(interactor);
}

Ov_Mouse_Event_Method::Wrapper interim_do_wrapper(Interim_Do, "Ov_Text_Interim_Do");
Ov_Object_Method::Wrapper abort_do_wrapper(Abort_Do, "Ov_Text_Abort_Do");
Ov_Object_Method::Wrapper do_wrapper(Do, "Ov_Text_Do");

}  // namespace

const Ov_Mouse_Event_Method Ov_Text_Interim_Do(&interim_do_wrapper, Interim_Do);
const Ov_Object_Method Ov_Text_Abort_Do(&abort_do_wrapper, Abort_Do);
const Ov_Object_Method Ov_Text_Do(&do_wrapper, Do);

Ov_Object Ov_Text_Make_Internal_Command(const Ov_Object& interactor, const Ov_Object& object_modified,
                                        const Ov_Inter_Location&)
{
    Ov_Object made = Ov_Quiet_Object(interactor, Ov_IMPLEMENTATION_COMMAND);
    bool created = interactor.Get(Ov_CREATED_GROUP, Ov_QUIET_READ).Is_Valid();
    if (made.Is_Valid())
        Ov_Set_Creating(made, Ov_CREATED_GROUP, created);
    if (created) {
        Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
        if (made.Is_Valid()) {
            Ov_Object new_text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
            Ov_Object model = Ov_Creation_Model(new_text);
            Ov_Set_Creating(made, Ov_OBJECT_MODIFIED, new_text);
            Ov_Set_Creating(made, Ov_VALUE, new_text);
            Ov_Set_Creating(made, Ov_START_OBJECT, model);
            Ov_Set_Creating(made, Ov_AS_LINE, false);
            Ov_Set_Creating(made, Ov_HAS_BEEN_UNDONE, false);
            if (command.Is_Valid())
                Ov_Set_Creating(command, Ov_START_OBJECT, model);
        }
    } else if (made.Is_Valid()) {
        Ov_Set_Creating(made, Ov_OBJECT_MODIFIED, object_modified);
        Ov_Set_Creating(made, Ov_OLD_VALUE, Ov_Value(Ov_String(interactor.Get(Ov_OLD_VALUE, Ov_QUIET_READ))));
        Ov_Set_Creating(made, Ov_VALUE, Ov_Value(Ov_String(interactor.Get(Ov_VALUE, Ov_QUIET_READ))));
    }
    return made;
}
