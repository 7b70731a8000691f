/*
 * Asks which of a list of named events to include and gives the answer as bools. The caller's
 * names and flags on the window pass through fetch_event_names into the checkbox panel; on OK the
 * ticked labels are matched by text against the full list of names, and the result ends the wait.
 * Names should differ from one another, since two equal ones get the same answer.
 */
#include "object_types/types/Event_Select.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Modal_Wait.h"
#include "object_types/types/Form_Dialog_Parts_internal.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_String.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace form_dialog_parts;

constinit Ov_Object Event_Select;

namespace {

// [SECTION] Formulas

Ov_Wrapper* Fetch_Event_Names(Ov_Object& self)
{
    // Two levels up: the panel sits in its frame, and the frame in the window.
    Ov_Object window = self.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ);
    Note_Showing(window);
    Ov_Value_List names = Ov_Lenient_List(window, Ov_OPERATES_ON);
    Ov_Value_List offered = Ov_Lenient_List(window, Ov_VALUE);
    Ov_Value_List shown = Ov_Value_List::New_Empty_List();
    // Names A, B, C with flags true, false, true give A, C; with the single flag true they give A.
    // An error value among the flags counts as not offered.
    for (names.Start(), offered.Start(); !names.Past_Last() && !offered.Past_Last(); names.Next(), offered.Next())
        if (offered.Get().Not_Error() && bool(offered.Get()))
            shown.Add(names.Get(), true, false);
    return shown.To_Wrapper();
}

// The framed panel is as wide as the window, so using its WIDTH here would be circular; its
// MIN_WIDTH depends on the checkboxes alone. With a panel of 150 that is 170, and beside buttons
// 200 wide the window becomes 200 and the frame widens to match.
int Maximum_Of_Min_Widths(Ov_Object& self)
{
    int widest = 0;
    Ov_Value_List parts = Ov_Lenient_List(self, Ov_GRAPHICAL_PARTS);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        const Ov_Value& minimum = part.Get(Ov_MIN_WIDTH, Ov_LENIENT_READ);
        int width = minimum.Has_Value() && minimum.Get_Tag() != Ov_ZERO_TAG ? Ov_Lenient_Int(part, Ov_MIN_WIDTH)
                                                                              : Ov_Lenient_Int(part, Ov_WIDTH);
        widest = std::max(widest, width);
    }
    return widest;
}

// [SECTION] Methods

bool Among(Ov_Value_List labels, const Ov_Value& name)
{
    // A name that is not a string matches nothing, so its answer is false.
    if (!Ov_String::Holds_Type(name))
        return false;
    for (labels.Start(); !labels.Past_Last(); labels.Next())
        if (Ov_String::Holds_Type(labels.Get()) && Ov_String(labels.Get()) == Ov_String(name))
            return true;
    return false;
}

void Event_Okay_Do(Ov_Object command)
{
    Ov_Object window = Window_Of_Button_Command(command);
    Ov_Value_List names = Ov_Lenient_List(window, Ov_OPERATES_ON);
    // From the window to the frame (PART), then to the panel (PART again), whose VALUE lists the
    // ticked labels.
    Ov_Value_List ticked = Ov_Lenient_List(Ov_Lenient_Object(Ov_Lenient_Object(window, PART), PART), Ov_VALUE);
    Ov_Value_List answer = Ov_Value_List::New_Empty_List();
    // Goes through the full list of names to keep the answer's places. For names A, B, C with A
    // and C offered and C unticked, the answer is true, false, false.
    for (names.Start(); !names.Past_Last(); names.Next())
        answer.Add(Ov_Value(Among(ticked, names.Get())), true, false);
    Ov_Finish_Pop_Up_Waiting(window, Ov_Value_Of(answer));
}

void Event_Cancel_Do(Ov_Object)
{
    // Names Event_Select instead of finding the window from the argument, so the method works the
    // same from the Cancel button and from the window frame.
    Ov_Finish_Pop_Up_Waiting(Event_Select, Ov_No_Value);
}

Ov_Object_Method::Wrapper event_okay_do_wrapper(Event_Okay_Do, "event_okay_do");
Ov_Object_Method::Wrapper event_cancel_do_wrapper(Event_Cancel_Do, "event_cancel_do");

}  // namespace

Ov_Formula fetch_event_names(Fetch_Event_Names, "fetch_event_names");
Ov_Formula maximum_of_min_widths(Maximum_Of_Min_Widths, "maximum_of_min_widths");
const Ov_Object_Method event_okay_do(&event_okay_do_wrapper, Event_Okay_Do);
const Ov_Object_Method event_cancel_do(&event_cancel_do_wrapper, Event_Cancel_Do);

namespace {

Ov_Object Framed_Names()
{
    Ov_Object panel = Checkbox_Panel.Create();
    panel.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    // One formula for both slots, so what is offered starts ticked. As a persistent constraint it
    // survives the user's clicks on VALUE and sets the ticks afresh when the names or flags
    // change.
    panel.Set(Ov_ITEMS, fetch_event_names).Set(Ov_VALUE, fetch_event_names.Persistent_Constraint());
    Ov_Object frame = Framed(panel);
    frame.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH));
    // The panel's width times 1 plus 20, which leaves 10 pixels on either side: 150 gives 170.
    // maximum_of_min_widths reads this slot.
    frame.Set(Ov_MIN_WIDTH, Ov_From_Part(PART, Ov_WIDTH, 20, 1), Ov_SET_MAY_CREATE);
    frame.Set(Ov_HEIGHT, Ov_From_Part(PART, Ov_HEIGHT, 20, 1));
    return frame;
}

}  // namespace

void make_event_select()
{
    Ov_Object window = Modal_Dialog_Window("Event Select", "Choose Events", event_cancel_do);
    // An empty list to begin with, so no names are offered until the caller sets the flags.
    window.Set(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
    window.Set(Ov_WIDTH, maximum_of_min_widths.Persistent_Constraint());
    window.Set(Ov_HEIGHT, Ov_Height_Of_Parts.Persistent_Constraint());
    window.Add_Part(PART, Framed_Names());
    window.Add_Part(Modal_Dialog_Buttons(event_okay_do, event_cancel_do));
    Event_Select = window;
}

void cleanup_event_select()
{
    if (Event_Select.Is_Valid())
        Event_Select.Destroy();
    Event_Select = Ov_Object();
}
