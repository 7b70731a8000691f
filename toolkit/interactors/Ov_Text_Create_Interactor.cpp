/*
 * Lets the user make a new text object by pointing at an empty place and typing. The where-tests
 * answer with the interactor itself, the start method makes the text at the given location and
 * keeps it in OBJECT_MODIFIED, and the finishing method either hands over to the ordinary text
 * edit or aborts when nothing was typed. The abort method destroys what the start made, so
 * OBJECT_MODIFIED must name the new text from the start until then. The command methods all pass
 * through one shared undo-or-repeat function and differ only in its arguments.
 */
#include "interactors/Ov_Text_Create_Interactor.h"

#include <cstring>
#include <iostream>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Create_Command_Undo.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "interactors/Ov_Text_Interactor.h"
#include "interactors/Ov_Text_Interactor_internal.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Fatal_Error.h"

// Gives the creation point in the system of the interactor's owner, or of the window when there is
// no owner. x and y are changed for the caller too: they come in as window coordinates and go out
// translated and gridded. The location is the one held in INTERIM_VALUE, which is made on the
// first call and used again on later ones.
Ov_Inter_Location Ov_Text_Creation_Location(const Ov_Object& interactor, const Ov_Object& window, int& x, int& y)
{
    Ov_Inter_Location location;
    const Ov_Value& held = interactor.Get(Ov_INTERIM_VALUE, Ov_QUIET_READ);
    if (Ov_Type_Class(held.Get_Tag()) == Ov_WRAPPER_CLASS) {
        // Changed in place: whoever shares the slot's location sees the new point.
        interactor.Unshared_Copy(Ov_INTERIM_VALUE);
        // Read from the slot again rather than through held, since the copy just made may have
        // replaced the value.
        location = Ov_Inter_Location(interactor.Get(Ov_INTERIM_VALUE, Ov_QUIET_READ));
    } else {
        // The slot gets its location before the point is known; the point is written into that
        // location further down, without setting the slot again.
        location.Set_Location(false, Ov_Object(), 0, 0, 0, 0);
        Ov_Set_Creating(interactor, Ov_INTERIM_VALUE, Ov_Value(location.To_Wrapper()));
    }
    Ov_Object reference = Ov_Quiet_Object(interactor, Ov_OWNER);
    if (reference.Is_Valid()) {
        if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
            std::cout << "Translating coordinates from " << window << " to " << reference << std::endl;
        Ov_Translate_Coordinates(window, x, y, reference, x, y);
    } else {
        reference = window;
    }
    // Gridding comes after the translation, so the point is fitted to the grid in the reference's
    // coordinates, not the window's.
    Ov_Inter_Grid_Point(interactor, reference, x, y, x, y);
    // Width and height are 0 and growing is off, because a creation by typing starts from a point
    // and not from a dragged box.
    location.Set_Location(false, reference, x, y, 0, 0);
    location.Set_Growing(false);
    return location;
}

namespace {

// [SECTION] Where-tests

// The interactor itself where the point is in the owner but the text test finds no text.
Ov_Object Not_In(const Ov_Where_Method& text_test, const Ov_Object& interactor, const Ov_Object& object,
                 const Ov_Object& window, int x, int y)
{
    // A text under the point rules the place out, whatever the owner's box says, so a press on an
    // existing text does not start a new one on top of it.
    if (text_test(interactor, object, window, x, y).Is_Valid())
        return Ov_Object();
    return Ov_Point_In_All_Owners(object, x, y, window) ? interactor : Ov_Object();
}

Ov_Object Not_In_Text_Object_Or_Part(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    return Not_In(Ov_Inter_In_Text_Object_Or_Part, interactor, object, window, x, y);
}

Ov_Object Not_In_Text_Leaf(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    return Not_In(Ov_Inter_In_Text_Leaf, interactor, object, window, x, y);
}

// [SECTION] DO-family methods

void Create_Start_Do(Ov_Object interactor, Ov_Object object, const Ov_Inter_Location& location)
{
    // The where-tests above answer with the interactor, so any other object means that the
    // interactor was set up with a start test that picks existing objects; that ends the program.
    if (object != interactor) {
        std::cerr << "** Orvane_Error: Text_Create but not inter: " << object << std::endl;
        Ov_Fatal_Error();
    }
    Ov_Object made = Ov_New_Points_Create_Object(interactor, Ov_Object(), location, Ov_Object(), false);
    // Stored before the check, so when nothing was made the slot no longer names an object for
    // Create_Abort_Do to destroy.
    Ov_Set_Creating(interactor, Ov_OBJECT_MODIFIED, made);
    // Without a create method (or when it makes nothing) there is no text to type into.
    if (!made.Is_Valid()) {
        Ov_Inter_Explicit_Abort(interactor, false);
        return;
    }
    Ov_Text_Set_Cursor(made, 0);
    Ov_Set_Creating(interactor, Ov_CREATED_GROUP, true);
}

void Create_Abort_Do(Ov_Object interactor)
{
    // The text is destroyed only when it was made by this run, which the comparison with the
    // interactor tells.
    Ov_Object made = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    // Before the text is made, the object of a creation is the interactor itself.
    if (made.Is_Valid() && made != interactor)
        made.Destroy();
}

void Create_Do(Ov_Object interactor)
{
    Ov_Object made = Ov_Quiet_Object(interactor, Ov_OBJECT_MODIFIED);
    Ov_String text = Ov_Text_String_In(made.Get(Ov_TEXT, Ov_QUIET_READ));
    // An empty result counts as no creation unless KEEP_EMPTY_TEXT holds a valid value. Returning
    // after the abort matters: Ov_Text_Do must not finish an edit that was just given up.
    if (!interactor.Get(Ov_KEEP_EMPTY_TEXT, Ov_QUIET_READ).Is_Valid() && std::strlen(text) == 0) {
        Ov_Inter_Explicit_Abort(interactor, true);
        return;
    }
    Ov_Text_Do(interactor);
}

// [SECTION] Command methods

void Command_Undo(Ov_Object command)
{
    // Across the four methods the first flag is true for the two undos, the second is false for
    // the plain undo alone, and the third is true only for the repeat that takes a new value.
    Ov_Create_Command_Undo_Or_Repeat(command, true, false, false, Ov_Object(), Ov_No_Value);
}

void Command_Selective_Undo(Ov_Object command)
{
    Ov_Create_Command_Undo_Or_Repeat(command, true, true, false, Ov_Object(), Ov_No_Value);
}

void Command_Repeat_Same(Ov_Object command)
{
    Ov_Create_Command_Undo_Or_Repeat(command, false, true, false, Ov_Object(), Ov_No_Value);
}

// The new selection is ignored and an empty object passed in its place; only the new value reaches
// the shared function.
void Command_Repeat_New(Ov_Object command, Ov_Value, Ov_Value new_value)
{
    Ov_Create_Command_Undo_Or_Repeat(command, false, true, true, Ov_Object(), new_value);
}

Ov_Where_Method::Wrapper not_in_text_object_or_part_wrapper(Not_In_Text_Object_Or_Part,
                                                             "Ov_Inter_Not_In_Text_Object_Or_Part");
Ov_Where_Method::Wrapper not_in_text_leaf_wrapper(Not_In_Text_Leaf, "Ov_Inter_Not_In_Text_Leaf");
Ov_Current_Location_Method::Wrapper create_start_do_wrapper(Create_Start_Do, "Ov_Text_Create_Start_Do");
Ov_Object_Method::Wrapper create_abort_do_wrapper(Create_Abort_Do, "Ov_Text_Create_Abort_Do");
Ov_Object_Method::Wrapper create_do_wrapper(Create_Do, "Ov_Text_Create_Do");
Ov_Object_Method::Wrapper command_undo_wrapper(Command_Undo, "Ov_Text_Create_Command_Undo");
Ov_Object_Method::Wrapper command_selective_undo_wrapper(Command_Selective_Undo,
                                                         "Ov_Text_Create_Command_Selective_Undo");
Ov_Object_Method::Wrapper command_repeat_same_wrapper(Command_Repeat_Same, "Ov_Text_Create_Command_Repeat_Same");
Ov_Selective_Repeat_New_Method::Wrapper command_repeat_new_wrapper(Command_Repeat_New,
                                                                   "Ov_Text_Create_Command_Repeat_New");

}  // namespace

// Each exported method joins a function with the wrapper built from that same function, so a
// change to one has to be made in both places.
const Ov_Where_Method Ov_Inter_Not_In_Text_Object_Or_Part(&not_in_text_object_or_part_wrapper,
                                                          Not_In_Text_Object_Or_Part);
const Ov_Where_Method Ov_Inter_Not_In_Text_Leaf(&not_in_text_leaf_wrapper, Not_In_Text_Leaf);
const Ov_Current_Location_Method Ov_Text_Create_Start_Do(&create_start_do_wrapper, Create_Start_Do);
const Ov_Object_Method Ov_Text_Create_Abort_Do(&create_abort_do_wrapper, Create_Abort_Do);
const Ov_Object_Method Ov_Text_Create_Do(&create_do_wrapper, Create_Do);
const Ov_Object_Method Ov_Text_Create_Command_Undo(&command_undo_wrapper, Command_Undo);
const Ov_Object_Method Ov_Text_Create_Command_Selective_Undo(&command_selective_undo_wrapper, Command_Selective_Undo);
const Ov_Object_Method Ov_Text_Create_Command_Repeat_Same(&command_repeat_same_wrapper, Command_Repeat_Same);
const Ov_Selective_Repeat_New_Method Ov_Text_Create_Command_Repeat_New(&command_repeat_new_wrapper,
                                                                       Command_Repeat_New);
