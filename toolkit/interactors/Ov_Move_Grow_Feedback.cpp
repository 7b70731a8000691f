/*
 * Shows a move or grow while it runs and completes or cancels it at the end, through DO methods
 * for start, interim steps, abort and stop. With a feedback object the drag moves only that, and
 * the real object changes at the stop; without one the object itself follows the mouse. A feedback
 * window is attached to the interactor at the start and detached again by the abort or the stop.
 * The stop can still turn into an abort, and then returns before storing a result. Throughout, an
 * object gets its owner first and its location second.
 */
#include "interactors/Ov_Move_Grow_Feedback.h"

#include <iostream>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Move_Grow_Interactor.h"
#include "interactors/Ov_Move_Grow_Owners.h"
#include "objects/Ov_Object_Errors.h"

namespace {

// Reads the slot as a truth value: 0 counts as false.
bool Flag_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_QUIET_READ).Is_Valid();
}

// Ends the interaction without doing it: a beep when asked for, and the abort, which runs the
// abort DO methods and keeps every command out of the undo handler.
void Refuse(const Ov_Object& interactor, const char* because, bool beep)
{
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << "Aborting " << interactor << because << std::endl;
    if (beep)
        Ov_Beep(Ov_Object());
    // Control comes back here after the abort, so a caller must return at once, or it would store
    // a result for an interaction that has been cancelled.
    Ov_Inter_Explicit_Abort(interactor, true);
}

// A drop the owner under the mouse refused leaves the object where the drag left it, in the
// owner it has now: the place the abort sends it back to becomes that place.
void Keep_Where_The_Drag_Left(const Ov_Object& interactor, const Ov_Object& object)
{
    // With no start location recorded there is nothing to rewrite.
    if (!Ov_Location_In_Slot(interactor, Ov_OLD_VALUE).Is_Valid())
        return;
    // The location is overwritten in place below, so it is made private first; otherwise whatever
    // shares it would change too. Note_Changed then announces the change, as no Set is made.
    interactor.Unshared_Copy(Ov_OLD_VALUE);
    Ov_Inter_Location start = Ov_Location_In_Slot(interactor, Ov_OLD_VALUE);
    Ov_Read_Location_Of_Object(object, start, start.Get_Growing());
    Ov_Object(interactor).Note_Changed(Ov_OLD_VALUE);
}

void Start_Do(Ov_Object interactor, Ov_Object object, const Ov_Inter_Location& location)
{
    // Without a feedback object there is nothing to show yet: the object itself moves from the
    // first interim step on.
    Ov_Object feedback = Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT);
    if (!feedback.Is_Valid())
        return;
    // Only a warning: the interaction goes on with the feedback unseen.
    if (!feedback.Get_Owner(Ov_QUIET_READ).Is_Valid() || !Ov_Quiet_Object(feedback, Ov_WINDOW).Is_Valid())
        std::cout << "** ORVANE WARNING: feedback object " << feedback << " in interactor " << interactor
                  << " does not seem to be in a group or window," << " so it won't be visible\n";
    bool growing = Flag_Slot(interactor, Ov_GROWING);
    // The ends are copied only when both the interactor and its feedback work as lines; a line
    // shown by a box takes the box's location instead.
    bool line_to_line = Flag_Slot(interactor, Ov_AS_LINE) && Flag_Slot(feedback, Ov_AS_LINE);
    bool is_window = Ov_Is_Feedback_Window(feedback);
    Ov_Move_Feedback_To_New_Owner(feedback, interactor);
    // A feedback window under the mouse gets the events; they must reach the interactor.
    if (is_window)
        Ov_Inter_Attach_To_Window(interactor, feedback, true, true);
    Ov_Show_Feedback(interactor, feedback, true);
    Ov_To_Top(feedback);
    // A window is not given the location here; Interim_Do installs it.
    if (is_window)
        return;
    if (!line_to_line || growing) {
        // True installs the size as well, even for a move, since the feedback has a size of its
        // own. Later steps of a move then need to change only the position.
        location.Install(feedback, true);
        return;
    }
    // A line showing a moved line takes the line's ends.
    Ov_Object from = object.Get_Owner(Ov_QUIET_READ), to = feedback.Get_Owner(Ov_QUIET_READ);
    // The ends are in the coordinates of the object's owner and must be turned into those of the
    // feedback's owner. If the first owner lies 100 to the right of the second, an end at x 10
    // becomes 110.
    int x1 = object.Get(Ov_X1), y1 = object.Get(Ov_Y1), x2 = object.Get(Ov_X2), y2 = object.Get(Ov_Y2);
    Ov_Translate_Coordinates(from, x1, y1, to, x1, y1);
    Ov_Translate_Coordinates(from, x2, y2, to, x2, y2);
    feedback.Set(Ov_X1, x1).Set(Ov_Y1, y1).Set(Ov_X2, x2).Set(Ov_Y2, y2);
}

void Interim_Do(Ov_Object interactor, Ov_Object object, const Ov_Inter_Location& location)
{
    bool growing = Flag_Slot(interactor, Ov_GROWING);
    Ov_Object feedback = Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT);
    Ov_Object target = feedback.Is_Valid() ? feedback : object;
    // Growing never changes the owner; only a move can carry the object into another one.
    if (!growing) {
        Ov_Object new_owner;
        if (feedback.Is_Valid())
            Ov_Move_Feedback_To_New_Owner(feedback, interactor);
        else if (object.Is_Valid())
            Ov_Move_Object_To_Owner_Under_Mouse(object, interactor, new_owner);
    }
    // The size is left alone during a move, as growing is then false.
    if (target.Is_Valid())
        location.Install(target, growing);
}

void Abort_Do(Ov_Object interactor, Ov_Object object, const Ov_Inter_Location& location)
{
    Ov_Object feedback = Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT);
    if (!feedback.Is_Valid()) {
        // An object taken out of its owner during the drag (deleted, its creation undone)
        // stays out: putting it back would undo that.
        if (object.Is_Valid() && object.Get_Owner(Ov_QUIET_READ).Is_Valid()) {
            // Without feedback the object has been moving itself, so both its owner and its
            // location are put back.
            Ov_Move_Object_To_New_Owner(object, location);
            location.Install(object, Flag_Slot(interactor, Ov_GROWING));
        }
        return;
    }
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
        std::cout << "++Object " << interactor << " setting Ov_VISIBLE of " << feedback << " to " << "false\n";
    // From here on only the feedback is cleaned up: the drag never touched the object, so it is
    // already where it should be.
    if (Ov_Is_Feedback_Window(feedback))
        Ov_Inter_Attach_To_Window(interactor, feedback, false, false);
    feedback.Set(Ov_VISIBLE, false);
}

void Do(Ov_Object interactor, Ov_Object object, const Ov_Inter_Location& location)
{
    Ov_Object feedback = Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT);
    bool growing = Flag_Slot(interactor, Ov_GROWING);
    bool beep = Flag_Slot(interactor, Ov_INTER_BEEP_ON_ABORT);
    // Without the beep setting a zero size is accepted and installed. The feedback is still
    // showing at this point; the abort hides it.
    if (growing && beep && location.Is_Zero_Size()) {
        Refuse(interactor, " because zero size", true);
        return;
    }
    if (feedback.Is_Valid()) {
        Ov_Show_Feedback(interactor, feedback, false);
        if (Ov_Is_Feedback_Window(feedback)) {
            Ov_Inter_Attach_To_Window(interactor, feedback, false, false);
            // A drop outside all windows is looked for only when the feedback is itself a window.
            if (!Ov_Find_Drop_Window(interactor, feedback).Is_Valid()) {
                Refuse(interactor, " because stopped outside all windows", beep);
                return;
            }
        }
    }
    // Applies to growing as well, and is settled before the object is changed.
    if (!Ov_Mouse_Over_Multi_Owners_Windows(interactor)) {
        Refuse(interactor, " because stopped outside windows in Ov_MULTI_OWNERS", beep);
        return;
    }
    Ov_Inter_Location placed = location;
    if (object.Is_Valid()) {
        if (!growing) {
            Ov_Object new_owner;
            if (!Ov_Move_Object_To_Owner_Under_Mouse(object, interactor, new_owner)) {
                // Only without feedback has the object itself been dragged. The start location
                // must be rewritten before the abort, which sends the object back to it.
                if (!feedback.Is_Valid())
                    Keep_Where_The_Drag_Left(interactor, object);
                Refuse(interactor, " because no owner under the mouse takes the object", beep);
                return;
            }
            // Done after the change of owner, because the result must count from the owner the
            // object ended up in: x 130 becomes 30 in an owner that starts at 100. Growing skips
            // this, as the owner stays the same. A failure ends the program.
            if (!placed.Translate_To(object.Get_Owner(Ov_QUIET_READ))) {
                std::cerr << "** Orvane_Error: " << "Can't translate data to new owner of " << object << std::endl;
                Ov_Object_Abort(interactor, Ov_START_OBJECT);
            }
        }
        placed.Install(object, growing);
    }
    // Reached only when nothing was refused, so a refused drop leaves these slots alone. The copy
    // to the command is given just the interactor, so its slots are filled first. With no object,
    // the location is stored as it came.
    Ov_Store_Location_In_Slot(interactor, Ov_VALUE, placed);
    Ov_Set_Creating(interactor, Ov_OBJECT_MODIFIED, object);
    Ov_Copy_Values_To_Command(interactor);
}

Ov_Current_Location_Method::Wrapper start_do_wrapper(Start_Do, "Ov_Move_Grow_Start_Do");
Ov_Current_Location_Method::Wrapper interim_do_wrapper(Interim_Do, "Ov_Move_Grow_Interim_Do");
Ov_Current_Location_Method::Wrapper abort_do_wrapper(Abort_Do, "Ov_Move_Grow_Abort_Do");
Ov_Current_Location_Method::Wrapper do_wrapper(Do, "Ov_Move_Grow_Do");

}  // namespace

const Ov_Current_Location_Method Ov_Move_Grow_Start_Do(&start_do_wrapper, Start_Do);
const Ov_Current_Location_Method Ov_Move_Grow_Interim_Do(&interim_do_wrapper, Interim_Do);
const Ov_Current_Location_Method Ov_Move_Grow_Abort_Do(&abort_do_wrapper, Abort_Do);
const Ov_Current_Location_Method Ov_Move_Grow_Do(&do_wrapper, Do);

void Ov_Show_Feedback(const Ov_Object& interactor, const Ov_Object& feedback, bool visible)
{
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
        std::cout << "++Object " << interactor << " setting Ov_VISIBLE of " << feedback << " to "
                  << (visible ? "true\n" : "false\n");
    // Set is called on a copy of the handle, which stands for the same object.
    Ov_Object(feedback).Set(Ov_VISIBLE, visible);
}

bool Ov_Is_Feedback_Window(const Ov_Object& object)
{
    // False while the window prototype does not exist yet.
    return Ov_Window.Is_Valid() && object.Is_Instance_Of(Ov_Window);
}

void Ov_Move_Grow_Install_Location(const Ov_Object& object, const Ov_Inter_Location& location, bool growing)
{
    location.Install(object, growing);
}

void Ov_Move_Grow_Do_And_Register(const Ov_Object& interactor)
{
    // Works from the interactor's slots, so the start object and the last interim location must
    // still be there. The final argument is the function that fills the command.
    Ov_Inter_Register_Commands(interactor, Ov_Quiet_Object(interactor, Ov_COMMAND),
                               Ov_Quiet_Object(interactor, Ov_START_OBJECT),
                               Ov_Location_In_Slot(interactor, Ov_INTERIM_VALUE), Ov_Move_Grow_Prepare_Command);
}
