// The state methods of the text-editing interactors, and what they share.

#include "interactors/Ov_Text_Interactor.h"

#include <cstring>
#include <iostream>

#include "commands/undo/Ov_Inactive_Commands.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Lost_Objects.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Create_Interactor.h"
#include "interactors/Ov_Text_Edit_Methods.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "interactors/Ov_Text_Interactor_internal.h"
#include "objects/Ov_Object_Errors.h"
#include "platform_windows/Ov_Input_Event.h"

// [SECTION] Shared helpers

Ov_Object Ov_Text_Feedback_Of(const Ov_Object& interactor)
{
    return Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT);
}

Ov_String Ov_Text_String_In(const Ov_Value& value)
{
    Ov_String string(value);
    // An invalid handle is replaced here so that callers can compare or store the result without a
    // test of their own.
    return string.Is_Valid() ? string : Ov_String("");
}

bool Ov_Text_Changed(const Ov_Object& interactor, const Ov_Object& text)
{
    Ov_String old_text = Ov_Text_String_In(interactor.Get(Ov_OLD_VALUE, Ov_QUIET_READ));
    Ov_String new_text = Ov_Text_String_In(text.Get(Ov_TEXT, Ov_QUIET_READ));
    // Compares the bytes, not the handles: each edit stores a new string, so typing a letter and
    // deleting it again still counts as unchanged.
    return std::strcmp(old_text, new_text) != 0;
}

void Ov_Text_Place_Cursor_At(const Ov_Object& interactor, const Ov_Object& feedback, const Ov_Object& text, int x,
                             int y)
{
    // The index is measured on the text in both cases, but with a feedback object only the
    // interactor's CURSOR_INDEX changes. Without one, Ov_Text_Set_Cursor also takes the selection
    // off the text.
    int index = Ov_Text_Index_At(text, x, y);
    if (feedback.Is_Valid())
        Ov_Set_Creating(interactor, Ov_CURSOR_INDEX, index);
    else
        Ov_Text_Set_Cursor(text, index);
}

void Ov_Text_Start_Setup(const Ov_Object& interactor, const Ov_Object& command, const Ov_Object& text, int x, int y)
{
    Ov_Object feedback = Ov_Text_Feedback_Of(interactor);
    if (feedback.Is_Valid()) {
        // A creation start skips the placement below, so this 0 is then the cursor it begins with;
        // for an existing text the measured index replaces it.
        Ov_Set_Creating(interactor, Ov_CURSOR_INDEX, 0);
        Ov_Object(feedback).Set(Ov_VISIBLE, true);
    }
    Ov_Value old_text;
    // A creation start passes the interactor itself as the text. There is no TEXT to check or
    // point into yet, and old_text stays without a value, which Ov_Text_Changed reads as an empty
    // string.
    if (text != interactor) {
        const Ov_Value& value = text.Get(Ov_TEXT, Ov_GET_ERROR_VALUE);
        // The empty string handle is a text object's way of holding no text: it is edited as "".
        if (value.Get_Tag() != Ov_STRING_TAG) {
            std::cerr << "** Orvane_Error: For text interactor " << interactor << " the Ov_TEXT slot of its object "
                      << text << " must contain a value of type string, but it contains " << value << std::endl;
            Ov_Object_Abort(text, Ov_TEXT);
        }
        old_text = Ov_Value(Ov_Text_String_In(value));
        Ov_Text_Place_Cursor_At(interactor, feedback, text, x, y);
    }
    // Written even when old_text has no value, so that a creation does not keep the OLD_VALUE of
    // an earlier edit. Ov_Text_Changed compares the text with this one.
    Ov_Set_Creating(interactor, Ov_OLD_VALUE, old_text);
    if (command.Is_Valid())
        Ov_Set_Creating(command, Ov_OLD_VALUE, old_text);
}

namespace {

// [SECTION] State methods

// Runs the DO-family slot of the interactor and then of its COMMAND for the event, on the
// text object, with the location (empty unless a creation gives one).
void Run_Slot(const Ov_Object& interactor, Ov_Slot_Key key, int x, int y, const Ov_Object& window,
              const Ov_Input_Char& character, const Ov_Object& text, const Ov_Inter_Location& location = Ov_No_Location)
{
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
    Ov_Call_Inter_And_Command_Method(interactor, command, key, x, y, window, character, text, location);
}

// Runs the DO-family slot for the event (a position of 0, 0 and no character without one)
// on the text.
void Run_Slot_For(const Ov_Object& interactor, Ov_Slot_Key key, const Ov_Object& window, const Ov_Input_Event* event,
                  const Ov_Object& text)
{
    Run_Slot(interactor, key, event ? event->x : 0, event ? event->y : 0, window,
             event ? event->input_char : Ov_Input_Char(), text);
}

void Start(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Text starting over ", object);
    // Comes before the permission test, so that even a refused start ends the loan made during the
    // previous edit.
    Ov_Text_Restore_Run_Also(interactor);
    // The later states take their text from this slot and not from their object argument. It is
    // set before the permission test, so after a refusal it names the refused object.
    Ov_Set_Creating(interactor, Ov_OBJECT_MODIFIED, object);
    // A refusal returns before the general start method, so the cursor, OLD_VALUE and
    // START_DO_METHOD are all left alone.
    if (!Ov_Command_Allowed_On_Object(object, Ov_TEXT_EDIT_INACTIVE, interactor))
        return;
    Ov_Inter_Start_Method(interactor, object, window, event);
    int x = event ? event->x : 0;
    int y = event ? event->y : 0;
    Ov_Input_Char character = event ? event->input_char : Ov_Input_Char();
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
    // Must come before START_DO_METHOD runs: a method that changed the text first would have its
    // change recorded as the old text, and the edit could not be taken back to what stood there
    // before.
    Ov_Text_Start_Setup(interactor, command, object, x, y);
    Ov_Inter_Location location;
    // The prototype is null until its module has made it, hence the validity test first. An edit
    // of an existing text hands on an empty location.
    if (Ov_Text_Create_Interactor.Is_Valid() && interactor.Is_Instance_Of(Ov_Text_Create_Interactor))
        location = Ov_Text_Creation_Location(interactor, window, x, y);
    Run_Slot(interactor, Ov_START_DO_METHOD, x, y, window, character, object, location);
}

void Abort(Ov_Object interactor, Ov_Object, Ov_Object window, Ov_Input_Event* event);

// A text destroyed, or taken out of its window, while it was edited takes the edit with it:
// the interactor aborts, with what is still there, instead of taking the event.
bool Aborted_Without_Text(const Ov_Object& interactor, const Ov_Object& window, Ov_Input_Event* event)
{
    if (!Ov_Inter_Is_Gone(Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED)))
        return false;
    Abort(interactor, Ov_Object(), window, event);
    // True means that the edit is over, and the calling state must return without doing its own
    // work.
    return true;
}

void Outside(Ov_Object interactor, Ov_Object, Ov_Object window, Ov_Input_Event* event)
{
    if (Aborted_Without_Text(interactor, window, event))
        return;
    Ov_Object text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    Ov_Inter_Outside_Method(interactor, text, window, event);
    if (text.Is_Valid()) {
        int cursor = Ov_Int_Or_Zero(text.Get(Ov_CURSOR_INDEX, Ov_QUIET_READ));
        // A cursor at 5 is kept as 5 in CURSOR_OFFSET and becomes -1, and Back_Inside sets 5
        // again. A cursor at 0 stays as it is, because Back_Inside takes a kept value only when it
        // is above 0. A cursor already at -1 fails the test too, so a second leave does not
        // overwrite the kept 5.
        if (cursor > 0) {
            Ov_Set_Creating(interactor, Ov_CURSOR_OFFSET, cursor);
            text.Set(Ov_CURSOR_INDEX, -1);
        }
    }
    if (Ov_Object feedback = Ov_Text_Feedback_Of(interactor); feedback.Is_Valid())
        feedback.Set(Ov_VISIBLE, false);
}

void Back_Inside(Ov_Object interactor, Ov_Object, Ov_Object window, Ov_Input_Event* event)
{
    if (Aborted_Without_Text(interactor, window, event))
        return;
    Ov_Object text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    Ov_Inter_Back_Inside_Method(interactor, text, window, event);
    const Ov_Value& kept = interactor.Get(Ov_CURSOR_OFFSET, Ov_QUIET_READ);
    // A missing or zero offset means that the leave hid no cursor, and the text's cursor is then
    // left where it is. The kept value is a reference, so its last use comes before the slot is
    // cleared.
    if (Ov_Inter_Is_Integer_Or_Zero(kept) && kept.Payload_Int() > 0 && text.Is_Valid()) {
        text.Set(Ov_CURSOR_INDEX, kept.Payload_Int());
        // Used up: a later return from a leave that hid nothing must not bring back this cursor.
        Ov_Set_Creating(interactor, Ov_CURSOR_OFFSET, Ov_No_Value);
    }
    if (Ov_Object feedback = Ov_Text_Feedback_Of(interactor); feedback.Is_Valid())
        feedback.Set(Ov_VISIBLE, true);
    // Only the DO method runs again, not Ov_Text_Start_Setup: OLD_VALUE still holds the text from
    // before the whole edit, not the text at the return.
    Run_Slot_For(interactor, Ov_START_DO_METHOD, window, event, text);
}

// Makes no test for a lost text, unlike the other states: Aborted_Without_Text ends the edit
// through this function, and testing here would make the two call each other without end. The
// object argument is ignored, so callers may pass a null one.
void Abort(Ov_Object interactor, Ov_Object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Text Aborting");
    Ov_Object text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    Ov_Inter_Abort_Method(interactor, text, window, event);
    if (Ov_Object feedback = Ov_Text_Feedback_Of(interactor); feedback.Is_Valid())
        feedback.Set(Ov_VISIBLE, false);
    // Turns off the cursor that a feedback object shows. The text's own CURSOR_INDEX is not
    // touched here but left to ABORT_DO_METHOD, which runs last.
    Ov_Set_Creating(interactor, Ov_CURSOR_INDEX, -1);
    Run_Slot_For(interactor, Ov_ABORT_DO_METHOD, window, event, text);
}

void Running(Ov_Object interactor, Ov_Object, Ov_Object window, Ov_Input_Event* event)
{
    if (Aborted_Without_Text(interactor, window, event))
        return;
    Ov_Inter_Trace_Line(interactor, "Text running");
    Ov_Object text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    Ov_Inter_Running_Method(interactor, text, window, event);
    // The state changes no text itself; what the key or press does is up to the method in this
    // slot.
    Run_Slot_For(interactor, Ov_INTERIM_DO_METHOD, window, event, text);
}

void Stop(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    if (Aborted_Without_Text(interactor, window, event))
        return;
    Ov_Object text = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    Ov_Inter_Trace_Line(interactor, "Text stopping ", text);
    // Asked before anything is changed, so that code 2 can leave the feedback, the cursor and the
    // kept text exactly as they were. While an Ov_Text_Check_Passed lives for this interactor the
    // answer is 0, and the edit ends without a second run of the check.
    int code = Ov_Text_Check_Legal_Code(interactor, text);
    switch (code) {
    case 0:
    case 3: {
        if (Ov_Object feedback = Ov_Text_Feedback_Of(interactor); feedback.Is_Valid())
            feedback.Set(Ov_VISIBLE, false);
        Ov_Set_Creating(interactor, Ov_CURSOR_INDEX, -1);
        Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
        // The final DO methods run before the general stop method, the reverse of Abort, where the
        // general method goes first and the DO method last.
        Ov_Inter_Do_Commands(interactor, command, event ? event->x : 0, event ? event->y : 0, window,
                             event ? event->input_char : Ov_Input_Char(), text, Ov_No_Location,
                             Ov_Text_Make_Internal_Command);
        Ov_Inter_Stop_Method(interactor, text, window, event);
        break;
    }
    case 1:
        // The object passed on does not matter, since Abort finds the text in OBJECT_MODIFIED.
        Ov_Text_Abort_Method(interactor, object, window, event);
        break;
    case 2:
        break;
    default:
        std::cerr << "** Orvane_Error: Illegal code=" << code << " returned by method in Ov_TEXT_CHECK_LEGAL_METHOD of "
                  << interactor << std::endl;
        Ov_Object_Abort(interactor, Ov_TEXT_CHECK_LEGAL_METHOD);
    }
}

// Objects of one source file are initialized from top to bottom, so the wrappers stand above the
// method constants that take their addresses.
Ov_Inter_Internal_Method::Wrapper start_wrapper(Start, "Ov_Text_Start_Method");
Ov_Inter_Internal_Method::Wrapper outside_wrapper(Outside, "Ov_Text_Outside_Method");
Ov_Inter_Internal_Method::Wrapper back_inside_wrapper(Back_Inside, "Ov_Text_Back_Inside_Method");
Ov_Inter_Internal_Method::Wrapper abort_wrapper(Abort, "Ov_Text_Abort_Method");
Ov_Inter_Internal_Method::Wrapper running_wrapper(Running, "Ov_Text_Running_Method");
Ov_Inter_Internal_Method::Wrapper stop_wrapper(Stop, "Ov_Text_Stop_Method");

}  // namespace

void Ov_Text_Lend_Run_Also(const Ov_Object& interactor, const Ov_Value& lent)
{
    const Ov_Value& saved = interactor.Get(Ov_REAL_RUN_ALSO, Ov_QUIET_READ);
    // Saves only when nothing is kept. If RUN_ALSO is true and is lent out twice in one edit, the
    // second call finds true already kept; saving again would store the first lent value as the
    // application's own, and the next start would put that back.
    if (saved.Get_Tag() == Ov_ZERO_TAG || !saved.Has_Value()) {
        const Ov_Value& own = interactor.Get(Ov_RUN_ALSO, Ov_QUIET_READ);
        // Keeping "no value" would read as nothing kept; false says the same to the dispatch.
        Ov_Set_Creating(interactor, Ov_REAL_RUN_ALSO, own.Has_Value() ? Ov_Value(own) : Ov_Value(false));
    }
    Ov_Set_Creating(interactor, Ov_RUN_ALSO, lent);
}

void Ov_Text_Restore_Run_Also(const Ov_Object& interactor)
{
    const Ov_Value& saved = interactor.Get(Ov_REAL_RUN_ALSO, Ov_QUIET_READ);
    // With nothing lent, RUN_ALSO is left alone, so a value the application has set since then
    // survives. This also makes a second restore in a row do nothing.
    if (saved.Get_Tag() == Ov_ZERO_TAG || !saved.Has_Value())
        return;
    // Written back before the kept slot is cleared, because saved is a reference to what that slot
    // holds.
    Ov_Set_Creating(interactor, Ov_RUN_ALSO, Ov_Value(saved));
    Ov_Set_Creating(interactor, Ov_REAL_RUN_ALSO, Ov_No_Value);
}

const Ov_Inter_Internal_Method Ov_Text_Start_Method(&start_wrapper, Start);
const Ov_Inter_Internal_Method Ov_Text_Outside_Method(&outside_wrapper, Outside);
const Ov_Inter_Internal_Method Ov_Text_Back_Inside_Method(&back_inside_wrapper, Back_Inside);
const Ov_Inter_Internal_Method Ov_Text_Abort_Method(&abort_wrapper, Abort);
const Ov_Inter_Internal_Method Ov_Text_Running_Method(&running_wrapper, Running);
const Ov_Inter_Internal_Method Ov_Text_Stop_Method(&stop_wrapper, Stop);
