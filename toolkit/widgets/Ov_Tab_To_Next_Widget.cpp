/*
 * Moves keyboard editing from one text field to another among the parts of one owner. A formula
 * collects the text fields in part order, and the tab command's do method reads that list from its
 * interactor as a ring, picks the neighbour of the field being edited or last tabbed to, ends the
 * running edit and starts the next. The command remembers the last field reached between calls,
 * and KEY_SELECTED marks it. An edit that its check does not let finish stops the move before the
 * mark or the memory changes.
 */
#include "widgets/Ov_Tab_To_Next_Widget.h"

#include <cstring>
#include <vector>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Edit_Methods.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using Field_Ring = std::vector<Ov_Object>;

// Looks only at the owner's direct parts, so a field nested in a group inside the owner is not
// found. The order of GRAPHICAL_PARTS becomes the tab order. A missing owner, prototype or part
// list gives an empty list.
Ov_Value_List Text_Fields_Of(Ov_Object& interactor)
{
    Ov_Value_List fields;
    Ov_Object owner = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!owner.Is_Valid() || !Text_Input_Widget.Is_Valid())
        return fields;
    const Ov_Value& parts_value = owner.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE);
    if (!Ov_Value_List::Holds_Type(parts_value) || !parts_value.Is_Valid())
        return fields;
    Ov_Value_List parts(parts_value);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (part.Is_Valid() && part.Is_Instance_Of(Text_Input_Widget))
            fields.Add(part.To_Wrapper());
    }
    return fields;
}

// The handles are copied into a vector, so the ring stays the same while ending an edit changes
// slots. A value that is no list gives an empty ring, on which a tab does nothing.
Field_Ring Ring_Of(const Ov_Value& list_value)
{
    Field_Ring ring;
    if (!Ov_Value_List::Holds_Type(list_value))
        return ring;
    Ov_Value_List list(list_value);
    for (list.Start(); !list.Past_Last(); list.Next())
        ring.push_back(Ov_Object_In(list.Get()));
    return ring;
}

// The place of the field in the ring, or the ring's size when it is not there.
std::size_t Place_Of(const Field_Ring& ring, const Ov_Object& field)
{
    std::size_t place = 0;
    while (place < ring.size() && ring[place] != field)
        ++place;
    return place;
}

// The ring must not be empty, as the size is the divisor. Adding the size before taking 1 keeps
// the unsigned place from wrapping: in a ring of 3, back from 0 is (0 + 3 - 1) % 3 = 2, and
// forward from 2 is 0.
std::size_t Step(const Field_Ring& ring, std::size_t place, bool forward)
{
    return forward ? (place + 1) % ring.size() : (place + ring.size() - 1) % ring.size();
}

Ov_Object Interactor_Of(const Ov_Object& field)
{
    return Ov_Object_In(field.Get(Ov_INTERACTOR, Ov_GET_ERROR_VALUE));
}

// A field is edited while its interactor runs, the pointer over it or not.
bool Is_Editing(const Ov_Object& field)
{
    Ov_Object interactor = Interactor_Of(field);
    if (!interactor.Is_Valid())
        return false;
    int state = Ov_Inter_Get_State(interactor);
    return state == Ov_INTER_RUNNING_INSIDE || state == Ov_INTER_RUNNING_OUTSIDE;
}

// Finishes the edit of the field: false when its check keeps it going or aborts it, and the
// tab goes nowhere.
bool Finish_Edit(const Ov_Object& field)
{
    Ov_Object interactor = Interactor_Of(field);
    Ov_Object text = Ov_Object_In(interactor.Get(Ov_OBJECT_MODIFIED, Ov_GET_ERROR_VALUE));
    // Code 1 aborts the edit, 0 and 3 let it end, and other codes leave it running.
    int code = Ov_Text_Check_Legal_Code(interactor, text);
    if (code == 1) {
        Ov_Inter_Explicit_Abort(interactor, true);
        return false;
    }
    if (code != 0 && code != 3)
        return false;
    Ov_String old_text(interactor.Get(Ov_OLD_VALUE, Ov_GET_ERROR_VALUE));
    Ov_String new_text(text.Get(Ov_TEXT, Ov_GET_ERROR_VALUE));
    // A handle without text counts as "". Unchanged text ends by an abort, so passing through a
    // field does not complete an edit there.
    bool unchanged = std::strcmp(old_text.Is_Valid() ? old_text : "", new_text.Is_Valid() ? new_text : "") == 0;
    if (unchanged) {
        Ov_Inter_Explicit_Abort(interactor, true);
    } else {
        // The stop asks the check again; it has just let this edit end, and a check that sets
        // values (a number field's) must run once.
        Ov_Text_Check_Passed passed(interactor);
        Ov_Widget_Run_Stop_Method(field, Ov_No_Value);
    }
    Ov_Object(field).Set(Ov_KEY_SELECTED, false);
    return true;
}

// The first active field from the candidate on, forward round the ring; the null object
// when none is.
Ov_Object First_Active_From(const Field_Ring& ring, const Ov_Object& candidate)
{
    // The candidate must come from this same ring; a stranger is a fatal error, not a null result.
    std::size_t start = Place_Of(ring, candidate);
    if (start == ring.size())
        Ov_Fatal_Error("Next widget not in list");
    std::size_t place = start;
    do {
        // The candidate itself is tested first and the loop ends on coming back to it. In a ring
        // of 4 with places 2 and 3 inactive, a candidate at 2 leads to place 0.
        if (ring[place].Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid())
            return ring[place];
        place = Step(ring, place, true);
    } while (place != start);
    return Ov_Object();
}

void Tab_To_Next_Widget(Ov_Object command)
{
    Ov_Object interactor = command.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!interactor.Is_Valid())
        return;
    Field_Ring ring = Ring_Of(interactor.Get(Ov_LIST_OF_TEXT_WIDGETS, Ov_GET_ERROR_VALUE));
    if (ring.empty())
        return;
    const Ov_Value& start_char = interactor.Get(Ov_START_CHAR, Ov_GET_ERROR_VALUE);
    // Shift reverses the direction; a START_CHAR that is no input character counts as forward.
    bool forward = !(Ov_Input_Char::Holds_Type(start_char) && Ov_Input_Char(start_char).Shift());

    // Ends equal to the ring's size when no field is being edited, which the tests below rely on.
    std::size_t editing = 0;
    while (editing < ring.size() && !Is_Editing(ring[editing]))
        ++editing;
    Ov_Object last = Ov_Object_In(command.Get(Ov_LAST_TABBED_FIELD_KEY, Ov_GET_ERROR_VALUE));
    Ov_Object candidate;
    if (editing < ring.size()) {
        candidate = ring[Step(ring, editing, forward)];
    } else {
        // With no edit running, the move continues from the last tabbed field: from place 2 of 3,
        // forward gives 0 and backward 1. If that field is unknown or has left the ring, the first
        // field is taken in either direction.
        std::size_t after = last.Is_Valid() ? Place_Of(ring, last) : ring.size();
        candidate = after < ring.size() ? ring[Step(ring, after, forward)] : ring.front();
    }
    if (editing < ring.size() && !Finish_Edit(ring[editing]))
        return;
    // The last tabbed field can differ from the one just edited, for instance after a click into
    // another field, so its mark is cleared separately.
    if (last.Is_Valid())
        last.Set(Ov_KEY_SELECTED, false);
    Ov_Object next = First_Active_From(ring, candidate);
    if (!next.Is_Valid())
        return;
    // Created by the first tab that reaches a field; later calls read it as their starting point.
    command.Set(Ov_LAST_TABBED_FIELD_KEY, next, Ov_SET_MAY_CREATE);
    next.Set(Ov_KEY_SELECTED, true);
    Ov_Widget_Run_Start_Method(next, Ov_No_Value);
}

// Defined ahead of tab_to_next_widget, which takes its address; objects within one source file are
// initialized in order.
Ov_Object_Method::Wrapper tab_wrapper(Tab_To_Next_Widget, "tab_to_next_widget");

}  // namespace

// The unary plus turns the captureless lambda into a plain function pointer.
Ov_Formula generate_list_of_text_widgets(+[](Ov_Object& interactor) -> Ov_Wrapper* {
    return Text_Fields_Of(interactor).To_Wrapper();
}, "generate_list_of_text_widgets");
const Ov_Object_Method tab_to_next_widget(&tab_wrapper, Tab_To_Next_Widget);
