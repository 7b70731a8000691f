/*
 * Gives an inspector window its mouse and keyboard commands. Ov_Add_Inspector_Interactors fills a
 * group with interactors; the where tests pick the text under the pointer that a mouse interactor
 * may work on, and the command methods read that text from Ov_VALUE and follow its
 * Ov_INSPECTING_OBJECT slot to the object it shows. Commands started in an auxiliary window act on
 * the main inspector window it belongs to. Selecting and editing exclude each other: a selection
 * aborts the edit, and accepting a text for editing clears the selection. Going back relies on the
 * object list kept in the window's Ov_INSPECT_OBJ_LIST slot.
 */
#include "debug/Ov_Inspector_Interactors.h"

#include <iostream>

#include "debug/Ov_Debug_Secrets.h"
#include "debug/Ov_Flash.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Value_Parsing.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Interactor.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"

namespace {

// Whether ^i has switched the tracing of every interactor on.
bool tracing_interactors = false;

Ov_Object Text_At(Ov_Object window, int x, int y)
{
    // The tag is tested before the value is turned into an object. A window without a valid group
    // is a fatal error, not a miss, while a point over no part gives a null object.
    const Ov_Value& group = window.Get_Without_Error(Ov_GROUP_OBJECT);
    if (group.Get_Tag() != Ov_OBJECT_TAG || !Ov_Object(group).Is_Valid())
        Ov_Fatal_Error("where did the group go?");
    return Ov_Point_In_Part(Ov_Object(group), x, y, window, false, true);
}

// The plainest test: it also accepts texts that stand for neither an object nor a value, since any
// text may be selected.
Ov_Object Inter_Over_Any(Ov_Object, Ov_Object, Ov_Object window, int x, int y)
{
    return Text_At(window, x, y);
}

// Refuses a text whose Ov_INSPECTING_OBJECT slot is missing or holds no valid object, such as one
// showing a plain number.
Ov_Object Inter_Over_Object(Ov_Object, Ov_Object, Ov_Object window, int x, int y)
{
    Ov_Object text = Text_At(window, x, y);
    if (text.Is_Valid() && Ov_Object_In(text.Get_Without_Error(Ov_INSPECTING_OBJECT)).Is_Valid())
        return text;
    return Ov_Object();
}

// The slot is read as a number, so a missing slot and a zero both mean that the text shows no
// value.
Ov_Object Inter_Over_Value(Ov_Object, Ov_Object, Ov_Object window, int x, int y)
{
    Ov_Object text = Text_At(window, x, y);
    if (text.Is_Valid() && Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_VALUE)))
        return text;
    return Ov_Object();
}

// This test has a side effect: when it accepts a text, it clears the window's selection. The
// refusals come first, so that a click on a label or a hidden value leaves the selection alone.
Ov_Object Inter_Over_Value_For_Edit(Ov_Object interactor, Ov_Object owner, Ov_Object window, int x, int y)
{
    Ov_Object text = Inter_Over_Value(interactor, owner, window, x, y);
    if (!text.Is_Valid())
        return text;
    // A secret is shown as "<hidden>" and cannot be edited in place.
    const Ov_Value& shown = text.Get_Without_Error(Ov_TEXT);
    if (shown.Get_Tag() == Ov_STRING_TAG && shown == Ov_HIDDEN_VALUE_TEXT)
        return Ov_Object();
    select_display_text(window, Ov_Object());
    return text;
}

// The inspector window a text or interactor acts on: its own window, or the inspector
// window an auxiliary window belongs to.
Ov_Object Acting_Window(Ov_Object object)
{
    // A main inspector window has no valid Ov_MAIN_INSPECTOR_WINDOW of its own and is returned
    // itself. The result is null for an object that is in no window.
    Ov_Object window = object.Get_Object(Ov_WINDOW, Ov_GET_ERROR_VALUE);
    Ov_Object main = window.Is_Valid() ? Ov_Object_In(window.Get_Without_Error(Ov_MAIN_INSPECTOR_WINDOW)) : Ov_Object();
    return main.Is_Valid() ? main : window;
}

// The object of the chosen text, or null after saying why there is none.
Ov_Object Chosen_Object(Ov_Object text)
{
    if (!text.Is_Valid()) {
        std::cout << "** Nothing selected?\n" << std::flush;
        return Ov_Object();
    }
    // Looked up again although the where test has already checked it, because the command runs
    // later and reads the slot afresh.
    Ov_Object object = Ov_Object_In(text.Get_Without_Error(Ov_INSPECTING_OBJECT));
    if (!object.Is_Valid())
        std::cout << "** Not an object\n" << std::flush;
    return object;
}

void Refill_With_Object(Ov_Object command)
{
    Ov_Object text = Ov_Object_In(command.Get_Without_Error(Ov_VALUE));
    Ov_Object object = Chosen_Object(text);
    // Acting_Window gets a valid text here, since Chosen_Object returns null for a null one. The
    // key 0 names no slot to show.
    if (object.Is_Valid())
        inspect_in_window(Acting_Window(text), object, 0);
}

void New_Win_For_Object(Ov_Object command)
{
    Ov_Object text = Ov_Object_In(command.Get_Without_Error(Ov_VALUE));
    Ov_Object object = Chosen_Object(text);
    if (!object.Is_Valid())
        return;
    Ov_Object window = Acting_Window(text);
    // Shifted by 50 both ways so that the old window stays visible: from one at left 100, top 80,
    // the new one opens at 150, 130.
    make_inspector_window(object, Ov_Int_Or_Zero(window.Get(Ov_LEFT)) + 50, Ov_Int_Or_Zero(window.Get(Ov_TOP)) + 50, 0);
}

void Select_Any(Ov_Object command)
{
    // The edit is aborted before the selection changes, so the two are not active on the window
    // together. Ov_EDIT_INTER holds a null object in groups made without value editing, hence the
    // test.
    Ov_Object interactor = command.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Object edit = Ov_Object_In(interactor.Get_Without_Error(Ov_EDIT_INTER));
    if (edit.Is_Valid())
        Ov_Inter_Explicit_Abort(edit, true);
    Ov_Object text = Ov_Object_In(command.Get_Without_Error(Ov_VALUE));
    // Without a text there is no window to take from it, so the interactor's own is used; the null
    // text is then passed on to both calls below.
    Ov_Object window = text.Is_Valid() ? Acting_Window(text) : Acting_Window(interactor);
    select_display_text(window, text);
    update_aux_windows(window, text);
}

bool Is_Key(const Ov_Input_Char& key, const char* name)
{
    return key.Matches(Ov_Input_Char(name, true));
}

void Key_Handler(Ov_Object command)
{
    Ov_Object interactor = command.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Object window = Acting_Window(interactor);
    // The slot may hold something other than an input character; a default one then goes through
    // the comparisons instead.
    const Ov_Value& start_char = interactor.Get_Without_Error(Ov_START_CHAR);
    Ov_Input_Char key = Ov_Input_Char::Holds_Type(start_char) ? Ov_Input_Char(start_char) : Ov_Input_Char();
    if (Is_Key(key, "CONTROL_q")) {
        // The window must not be used after this call; the other branches are skipped, so nothing
        // below touches it.
        Ov_Kill_Inspector_Window(window);
    } else if (Is_Key(key, "CONTROL_p")) {
        Ov_Inspect_Previous(window);
    } else if (Is_Key(key, "CONTROL_f")) {
        Ov_Flash(Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT)), std::cout, true);
    } else if (Is_Key(key, "CONTROL_r")) {
        // Shows the current object again, which reads its slots anew; the history is not popped as
        // it is for ^p.
        refill_inspector_window(window, Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT)), 0);
    } else if (Is_Key(key, "CONTROL_i")) {
        // One flag serves all inspector windows: after ^i in one window, ^i in another switches
        // the tracing off again.
        tracing_interactors = !tracing_interactors;
        if (tracing_interactors)
            Ov_Add_Inter_Trace_Kind(1);
        else
            Ov_Stop_Inter_Trace();
    } else {
        std::cout << "** Commands = ^q for quit, ^p = previous, ^f = flash, ^r = refresh, ^i = inter debug\n"
                  << std::flush;
    }
}

// Each wrapper ties a function to its printed name, and the constant further down pairs that
// wrapper with the same function. A replaced function has to be changed in both places.
Ov_Where_Method::Wrapper inter_over_any_wrapper(Inter_Over_Any, "inter_over_any");
Ov_Where_Method::Wrapper inter_over_object_wrapper(Inter_Over_Object, "inter_over_object");
Ov_Where_Method::Wrapper inter_over_value_wrapper(Inter_Over_Value, "inter_over_value");
Ov_Where_Method::Wrapper inter_over_value_for_edit_wrapper(Inter_Over_Value_For_Edit, "inter_over_value_for_edit");
Ov_Object_Method::Wrapper refill_with_object_wrapper(Refill_With_Object, "inspector_refill_with_object");
Ov_Object_Method::Wrapper new_win_for_object_wrapper(New_Win_For_Object, "inspector_new_win_for_object");
Ov_Object_Method::Wrapper select_any_wrapper(Select_Any, "inspector_select_any");
Ov_Object_Method::Wrapper key_handler_wrapper(Key_Handler, "inspector_key_handler");

// A null start_when sets no key, so the new interactor keeps what its prototype provides.
Ov_Object Interactor(Ov_Object prototype, const char* name, const char* start_when,
                     const Ov_Object_Method& do_method)
{
    Ov_Object interactor = prototype.Create(name);
    if (start_when)
        interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char(start_when, true)));
    interactor.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, Ov_Value(do_method));
    return interactor;
}

}  // namespace

const Ov_Where_Method inter_over_any(&inter_over_any_wrapper, Inter_Over_Any);
const Ov_Where_Method inter_over_object(&inter_over_object_wrapper, Inter_Over_Object);
const Ov_Where_Method inter_over_value(&inter_over_value_wrapper, Inter_Over_Value);
const Ov_Where_Method inter_over_value_for_edit(&inter_over_value_for_edit_wrapper, Inter_Over_Value_For_Edit);
const Ov_Object_Method inspector_refill_with_object(&refill_with_object_wrapper, Refill_With_Object);
const Ov_Object_Method inspector_new_win_for_object(&new_win_for_object_wrapper, New_Win_For_Object);
const Ov_Object_Method inspector_select_any(&select_any_wrapper, Select_Any);
const Ov_Object_Method inspector_key_handler(&key_handler_wrapper, Key_Handler);

void Ov_Add_Inspector_Interactors(Ov_Object group, bool value_editing)
{
    // Starts on any key, which is why Key_Handler ends with a line listing the commands for keys
    // it does not know.
    Ov_Object keyboard =
        Interactor(Ov_One_Shot_Interactor, "inspector_keyboard", "ANY_KEYBOARD", inspector_key_handler);
    group.Add_Part(keyboard);

    Ov_Object choose = Interactor(Ov_Choice_Interactor, "choose_object", "RIGHT_DOWN", inspector_refill_with_object);
    choose.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET)).Set(Ov_START_WHERE_TEST, Ov_Value(inter_over_object));
    group.Add_Part(choose);

    // Stays null without value editing. It is declared out here because the double-click
    // interactor below stores it, so the edit interactor has to be made first.
    Ov_Object edit;
    if (value_editing) {
        edit = Interactor(Ov_Text_Interactor, "edit_value", nullptr, inspector_edit_value);
        edit.Set(Ov_START_WHERE_TEST, Ov_Value(inter_over_value_for_edit));
        group.Add_Part(edit);
    }

    Ov_Object new_window =
        Interactor(Ov_Choice_Interactor, "choose_object_new_win", "SHIFT_RIGHT_DOWN", inspector_new_win_for_object);
    new_window.Set(Ov_START_WHERE_TEST, Ov_Value(inter_over_object));
    group.Add_Part(new_window);

    Ov_Object any = Interactor(Ov_One_Shot_Interactor, "choose_any", "DOUBLE_LEFT_DOWN", inspector_select_any);
    any.Set(Ov_START_WHERE_TEST, Ov_Value(inter_over_any)).Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    any.Set(Ov_PRIORITY, 200.0);
    // Select_Any finds the edit to abort through this slot; it is set even when the object is
    // null.
    any.Set(Ov_EDIT_INTER, edit, Ov_SET_MAY_CREATE);
    group.Add_Part(any);
}

void Ov_Inspect_Previous(Ov_Object window)
{
    if (!window.Is_Valid())
        Ov_Fatal_Error("window not valid");
    Ov_Value_List history(window.Get_Without_Error(Ov_INSPECT_OBJ_LIST));
    // Both complaints return before anything is popped, so the stored history stays as it was.
    if (history.Length() == 0) {
        inspector_complaint(window, "** No current object");
        return;
    }
    if (history.Length() == 1) {
        inspector_complaint(window, "** No previous object");
        return;
    }
    // The first pop drops the object now shown and the second yields the one before it. With A, B
    // and C shown in that order, C is dropped, B is taken, and the list stored back holds only A
    // when B is shown.
    history.Pop();
    Ov_Object previous = Ov_Object_In(history.Pop());
    window.Set(Ov_INSPECT_OBJ_LIST, Ov_Value(history.To_Wrapper()));
    if (!previous.Is_Valid()) {
        inspector_complaint(window, "** Previous object is empty");
        return;
    }
    inspect_in_window(window, previous, 0);
}
