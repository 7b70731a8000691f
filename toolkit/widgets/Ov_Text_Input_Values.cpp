/*
 * Joins a text field's value, its text part, its interactor and its command. Two formulas let
 * VALUE and TEXT follow each other; text_input_in turns a press into the text part to edit,
 * text_input_start_method then begins the edit there, and text_widget_start_method begins one from
 * program code. When the edit ends, Commit moves the field's VALUE into the field's COMMAND, and
 * Undo and Redo write a recorded value back through Put_Back. These last three receive the
 * interactor's command and find the field through the text part it edited.
 */
#include "widgets/Ov_Text_Input_Values.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "interactors/Ov_Text_Interactor.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_String.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Object Text_Part_Of(const Ov_Object& field, int flags = Ov_GET_ERROR_VALUE)
{
    return Ov_Object_In(field.Get(Ov_TEXT_WIDGET_TEXT_OBJ, flags));
}

// [SECTION] Formulas

Ov_Value Text_Part_Value(Ov_Object& field)
{
    Ov_Object text = Text_Part_Of(field);
    if (!text.Is_Valid())
        return Ov_Value("");
    return text.Get(Ov_TEXT, Ov_GET_ERROR_VALUE);
}

// A string passes through unchanged and other values are printed, so a VALUE of 42 shows as the
// text 42. The field is found as the text's owner, which lets one formula serve any number of
// fields.
Ov_Value Text_Widget_Value(Ov_Object& text)
{
    Ov_Object field = text.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!field.Is_Valid())
        return Ov_Value("");
    const Ov_Value& value = field.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    if (value.Get_Tag() == Ov_STRING_TAG)
        return value;
    return Ov_Printed_Value_Text(value);
}

// [SECTION] Starting an edit

Ov_Object Text_Input_In(Ov_Object, Ov_Object field, Ov_Object window, int x, int y)
{
    // The hit tests take x and y in the window's coordinates, so they must come before the
    // translation, which turns both into the field's own. TEXT_WIDGET_BOX_LEFT is relative to the
    // field too: with a box left of 30, a press at 30 gives the null object and one at 31 the text
    // part.
    if (!Ov_Point_In_All_Owners(field, x, y, window) || !Ov_Point_In_Obj(field, x, y, window).Is_Valid())
        return Ov_Object();
    Ov_Translate_Into_Object(field, window, x, y);
    if (x <= int(field.Get(Ov_TEXT_WIDGET_BOX_LEFT)))
        return Ov_Object();
    return Text_Part_Of(field);
}

bool Wants_Pending_Delete(const Ov_Object& field)
{
    return field.Get(Ov_WANT_PENDING_DELETE, Ov_GET_ERROR_VALUE).Is_Valid();
}

void Text_Input_Start(Ov_Object interactor, Ov_Object text, Ov_Object window, Ov_Input_Event* event)
{
    // The ordinary start goes first, because the state tested next shows whether the edit began,
    // and only a begun edit gets its text selected.
    Ov_Text_Start_Method(interactor, text, window, event);
    // A start refused (the text's commands inactive) leaves the interactor waiting.
    if (Ov_Inter_Get_State(interactor) == Ov_INTER_WAITING)
        return;
    Ov_Object field = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    if (field.Is_Valid() && text.Is_Valid() && Wants_Pending_Delete(field))
        Ov_Text_Set_Pending_Delete(text, true);
}

void Text_Widget_Start(Ov_Object field, Ov_Value initial_value)
{
    // An invalid initial value leaves VALUE alone, and the edit begins on the present text. A
    // valid one is stored before the interactor starts, so that the text part's formula can bring
    // it into the edit.
    if (initial_value.Is_Valid())
        field.Set(Ov_VALUE, initial_value);
    Ov_Object text = Text_Part_Of(field);
    Ov_Inter_Explicit_Start(field.Get_Object(Ov_INTERACTOR), text, Ov_Inter_Default_Start_Char, Ov_Object(), 0, 0,
                            true);
    if (Wants_Pending_Delete(field))
        Ov_Text_Set_Pending_Delete(text, true);
}

// [SECTION] Committing, undoing and redoing an edit

// The field whose text part the interactor's command edited.
Ov_Object Field_Edited_By(const Ov_Object& command)
{
    Ov_Object text = Ov_Object_In(command.Get(Ov_OBJECT_MODIFIED, Ov_GET_ERROR_VALUE));
    return text.Is_Valid() ? text.Get_Owner(Ov_GET_ERROR_VALUE) : Ov_Object();
}

void Commit(Ov_Object command)
{
    Ov_Object field = Field_Edited_By(command);
    if (!field.Is_Valid())
        return;
    Ov_Value value = field.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    const Ov_Value& command_value = field.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE);
    Ov_Object field_command = Ov_Object_In(command_value);
    if (!field_command.Is_Valid()) {
        std::cout << "**No widget for " << command << " in " << field << std::endl;
        return;
    }
    if (!field_command.Is_Instance_Of(Ov_Command)) {
        std::cerr << "** Orvane_Error: " << "Ov_COMMAND slot of widget " << field
                  << " must contain an Ov_Command object, but it contains " << command_value << std::endl;
        Ov_Object_Abort(field, Ov_COMMAND);
    }
    // The command's VALUE still holds what the previous commit left, so it is read before the
    // second Set replaces it. After a commit of ab, an edit to abc leaves OLD_VALUE ab and VALUE
    // abc.
    Ov_Value old_value = field_command.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    field_command.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
    field_command.Set(Ov_VALUE, value, Ov_SET_MAY_CREATE);
}

// Undo and redo: the field and its command take the implementation parent's slot.
void Put_Back(const Ov_Object& command, Ov_Slot_Key key)
{
    // The parent is the record whose values are wanted, while field_command below is the field's
    // present COMMAND. For a copy kept in the history the two can be different objects.
    Ov_Object parent = Ov_Object_In(command.Get(Ov_IMPLEMENTATION_PARENT, Ov_GET_ERROR_VALUE));
    Ov_Object field = Field_Edited_By(command);
    if (!parent.Is_Valid() || !field.Is_Valid())
        return;
    Ov_Object field_command = Ov_Object_In(field.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    if (!field_command.Is_Valid())
        return;
    // For a record with OLD_VALUE ab and VALUE abc, Undo puts ab into both command and field, and
    // Redo puts abc. The text part needs no Set of its own, since its formula follows the field's
    // VALUE.
    Ov_Value value = parent.Get(key, Ov_GET_ERROR_VALUE);
    field_command.Set(Ov_VALUE, value, Ov_SET_MAY_CREATE);
    field.Set(Ov_VALUE, value);
}

void Undo(Ov_Object command)
{
    Put_Back(command, Ov_OLD_VALUE);
}

void Redo(Ov_Object command)
{
    Put_Back(command, Ov_VALUE);
}

Ov_Where_Method::Wrapper in_wrapper(Text_Input_In, "text_input_in");
Ov_Inter_Internal_Method::Wrapper start_wrapper(Text_Input_Start, "text_input_start_method");
Ov_Explicit_Widget_Run_Method::Wrapper widget_start_wrapper(Text_Widget_Start, "text_widget_start_method");
Ov_Object_Method::Wrapper do_wrapper(Commit, "text_input_command_inter_do");
Ov_Object_Method::Wrapper undo_wrapper(Undo, "text_input_command_inter_undo");
Ov_Object_Method::Wrapper redo_wrapper(Redo, "text_input_command_inter_redo");

}  // namespace

Ov_Formula get_text_part_value(Text_Part_Value, "get_text_part_value");
Ov_Formula get_text_widget_value(Text_Widget_Value, "get_text_widget_value");
const Ov_Where_Method text_input_in(&in_wrapper, Text_Input_In);
const Ov_Inter_Internal_Method text_input_start_method(&start_wrapper, Text_Input_Start);
const Ov_Explicit_Widget_Run_Method text_widget_start_method(&widget_start_wrapper, Text_Widget_Start);
const Ov_Object_Method text_input_command_inter_do(&do_wrapper, Commit);
const Ov_Object_Method text_input_command_inter_undo(&undo_wrapper, Undo);
const Ov_Object_Method text_input_command_inter_redo(&redo_wrapper, Redo);
