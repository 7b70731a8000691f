/*
 * Decides which inspector menu entries are active, by following an entry to its window and looking
 * at the text selected there. The formulas are thin covers over shared readers: menu_entry_window
 * finds the window, selected_text_of_entry its selection, and selected_object_of_entry the object
 * behind that. Each reader gives the null object when its step fails, so the tests answer false
 * instead of reading on.
 */
#include "debug/Ov_Selection_Tests.h"

#include "debug/Ov_Aux_Windows.h"
#include "debug/Ov_Debug_Reads_internal.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Object_Selected(Ov_Object& entry)
{
    return selected_object_of_entry(entry).Is_Valid();
}

bool Inter_Object_Selected(Ov_Object& entry)
{
    Ov_Object object = selected_object_of_entry(entry);
    return object.Is_Valid() && object.Is_Instance_Of(Ov_Interactor);
}

// The window is handed over together with the text, and an entry counts only when a constraint is
// actually found for the pair.
bool Constraint_Selected(Ov_Object& entry)
{
    Ov_Object text = selected_text_of_entry(entry);
    return text.Is_Valid() && Ov_Constraint_Of_Text(menu_entry_window(entry), text) != nullptr;
}

bool Is_There_Previous(Ov_Object& entry)
{
    Ov_Object window = menu_entry_window(entry);
    // The history includes the object now shown: one entry means there is nothing to go back to,
    // two mean one earlier object. Ov_No_Value takes the place of the history when there is no
    // window, and fails the list test below.
    const Ov_Value& history = window.Is_Valid() ? window.Get_Without_Error(Ov_INSPECT_OBJ_LIST) : Ov_No_Value;
    return Ov_Value_List::Holds_Type(history) && Ov_Value_List(history).Length() > 1;
}

bool Slot_Selected(Ov_Object& entry)
{
    return Ov_Entry_Slot_Selected(entry);
}

bool Method_Slot_Selected(Ov_Object& entry)
{
    return Ov_Entry_Method_Slot_Selected(entry);
}

}  // namespace

Ov_Formula object_selected(Object_Selected, "object_selected");
Ov_Formula inter_object_selected(Inter_Object_Selected, "inter_object_selected");
Ov_Formula constraint_selected(Constraint_Selected, "constraint_selected");
Ov_Formula is_there_previous(Is_There_Previous, "is_there_previous");
Ov_Formula slot_selected(Slot_Selected, "slot_selected");
Ov_Formula method_slot_selected(Method_Slot_Selected, "method_slot_selected");

Ov_Object menu_entry_window(const Ov_Object& entry)
{
    return window_of_menu_command(entry);
}

Ov_Object selected_text_of_entry(const Ov_Object& entry)
{
    Ov_Object window = menu_entry_window(entry);
    Ov_Object text = window.Is_Valid() ? Ov_Object_In(window.Get_Without_Error(Ov_SELECTED_ANY)) : Ov_Object();
    return text.Is_Valid() ? text : Ov_Object();
}

Ov_Object selected_object_of_entry(const Ov_Object& entry)
{
    Ov_Object text = selected_text_of_entry(entry);
    Ov_Object object = text.Is_Valid() ? Ov_Object_In(text.Get_Without_Error(Ov_INSPECTING_OBJECT)) : Ov_Object();
    return object.Is_Valid() ? object : Ov_Object();
}

bool Ov_Entry_Slot_Selected(const Ov_Object& entry)
{
    Ov_Object text = selected_text_of_entry(entry);
    return text.Is_Valid() && Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT_KEY, Ov_GET_NO_DEPENDENCY));
}

bool Ov_Entry_Method_Slot_Selected(const Ov_Object& entry)
{
    Ov_Object text = selected_text_of_entry(entry);
    if (!text.Is_Valid())
        return false;
    // Either mark is enough: the text may show the slot's value or name the slot. Other texts are
    // turned away before any slot is read.
    if (!Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_VALUE)) &&
        !Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT_KEY)))
        return false;
    // The slot is looked up on the object the window shows, not on the one the text names. A key
    // of 0 names no slot.
    Ov_Object shown = Ov_Object_In(menu_entry_window(entry).Get_Without_Error(Ov_INSPECTING_OBJECT));
    auto key = static_cast<Ov_Slot_Key>(Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT)));
    if (!shown.Is_Valid() || key == 0)
        return false;
    // Read without a dependency: the menu follows the selection, and the program's slot
    // never lists the inspector's menu among its uses.
    return (shown.Get_Without_Error(key, Ov_GET_NO_DEPENDENCY).Get_Tag() & Ov_CLASS_BITS) == Ov_METHOD_CLASS;
}
