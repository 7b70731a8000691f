/*
 * Runs the interaction that creates an object, from the press to the registered command. Each
 * state method calls the general interactor method for its state and adds the work on the shape:
 * Start prepares the slots, the events after it go through Ov_New_Points_Interim_Step, and Stop
 * hands the last location to the DO step. The state between events lives in the interactor's
 * slots, chiefly INTERIM_VALUE, SAVED_OLD_OWNER and TOO_SMALL. Start has to run first, since the
 * later methods rely on what it puts there. The initializer at the end builds the prototype that
 * connects these methods.
 */
#include "interactors/Ov_New_Points_Interactor.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Create_Command_Undo.h"
#include "interactors/Ov_Inter_Event_Point_internal.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Feedback.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Move_Grow_Owners.h"
#include "interactors/Ov_New_Points_Command.h"
#include "interactors/Ov_New_Points_Do_Methods.h"
#include "interactors/Ov_New_Points_Geometry.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "platform_windows/Ov_Input_Event.h"

// Constant initialization makes this null before any dynamic initializer runs, so start-up code in
// another file cannot find it half made.
constinit Ov_Object Ov_New_Points_Interactor;

namespace {

int Points_Of(const Ov_Object& interactor)
{
    // A missing slot counts as 0, which Start rejects; the later state methods therefore only ask
    // whether the number is 1.
    return Ov_Int_Or_Zero(interactor.Get(Ov_HOW_MANY_POINTS, Ov_QUIET_READ));
}

Ov_Object Command_Of(const Ov_Object& interactor)
{
    return Ov_Quiet_Object(interactor, Ov_COMMAND);
}

// What the start, outside, back-inside and abort DO calls are given: no object, and a
// location with no place (the DO chain refuses an empty one to location methods).
Ov_Inter_Location No_Place()
{
    return Ov_Inter_Location(false, Ov_Object(), 0, 0, 0, 0);
}

void Call_Without_Place(const Ov_Object& interactor, Ov_Slot_Key key, const Ov_Object& window,
                        const Ov_Inter_Event_Point& point)
{
    Ov_Call_Inter_And_Command_Method(interactor, Command_Of(interactor), key, point.x, point.y, window,
                                     point.character, Ov_Object(), No_Place());
}

// An interim step for the event; a point-sized shape restarts at the mouse every time.
Ov_Inter_Location Step_For(const Ov_Object& interactor, bool first, const Ov_Object& window,
                           const Ov_Inter_Event_Point& point)
{
    return Ov_New_Points_Interim_Step(Command_Of(interactor), first, interactor, point.x, point.y, window,
                                      point.character);
}

// INTERIM_VALUE of this interaction is the interactor's own: a command registered by the
// last one keeps the data it was given.
void Prepare_Interim_Value(const Ov_Object& interactor)
{
    // Interim steps overwrite the location's data in place. Without a copy of its own, the next
    // drag would also change the place stored in the command registered by the last one, and a
    // repeat of that command would use the wrong location. A slot that holds no location yet gets
    // an empty one, so the first step already finds data to write into.
    if (Ov_Inter_Location::Holds_Type(interactor.Get(Ov_INTERIM_VALUE, Ov_QUIET_READ)))
        interactor.Unshared_Copy(Ov_INTERIM_VALUE);
    else
        Ov_Set_Creating(interactor, Ov_INTERIM_VALUE, Ov_Value(No_Place().To_Wrapper()));
}

// Places the feedback under the mouse and decides the object the points are taken in: the
// feedback's new owner, else the interactor's own.
void Prepare_Owner_And_Feedback(const Ov_Object& interactor)
{
    Ov_Object feedback = Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT);
    Ov_Object new_owner;
    if (feedback.Is_Valid()) {
        // This only warns: the interaction goes on and can still make its object without visible
        // feedback.
        if (!feedback.Get_Owner(Ov_QUIET_READ).Is_Valid() || !Ov_Quiet_Object(feedback, Ov_WINDOW).Is_Valid())
            std::cout << "** ORVANE WARNING: feedback object " << feedback << " in interactor " << interactor
                      << " does not seem to be in a group or window," << " so it won't be visible\n";
        // The move comes before SAVED_OLD_OWNER is set, because the owner it gives decides the
        // coordinates of the points that follow.
        new_owner = Ov_Move_Feedback_To_New_Owner(feedback, interactor);
        // A feedback window under the mouse gets the events; they must reach the interactor.
        if (Ov_Is_Feedback_Window(feedback))
            Ov_Inter_Attach_To_Window(interactor, feedback, true, true);
    }
    // Ov_New_Points_Interim_Step translates the mouse into this object. When the interactor has no
    // owner either, the slot holds no object and the points stay in window coordinates.
    Ov_Set_Creating(interactor, Ov_SAVED_OLD_OWNER,
                   new_owner.Is_Valid() ? new_owner : interactor.Get_Owner(Ov_QUIET_READ));
}

void Start(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Event_Point point(event);
    Ov_Inter_Trace_Line(interactor, "New_Points starting over ", object);
    Ov_Inter_Start_Method(interactor, object, window, event);
    int points = Points_Of(interactor);
    // The check comes before INTERIM_VALUE, the owner and the feedback are touched. The geometry
    // knows only a placed point and a shape between two points, so 0, 3 or a missing number cannot
    // be carried out.
    if (points < 1 || points > 2) {
        std::cerr << "** Orvane Error: Number of points for " << interactor << " is " << points
                  << " but only 1 or 2 are implemented\n";
        Ov_Fatal_Error();
    }
    Prepare_Interim_Value(interactor);
    Prepare_Owner_And_Feedback(interactor);
    // The feedback is shown first, then the first step gives it its location, or hides it again
    // when the minimum-size shape counts as too small.
    Call_Without_Place(interactor, Ov_START_DO_METHOD, window, point);
    Ov_Inter_Location location = Step_For(interactor, true, window, point);
    // An interactor that is not continuous makes its object on the press.
    if (!interactor.Get(Ov_CONTINUOUS, Ov_QUIET_READ).Is_Valid())
        Ov_Inter_Do_Commands(interactor, Command_Of(interactor), point.x, point.y, window, point.character,
                             Ov_Object(), location, Ov_New_Points_Prepare_Command);
}

void Running(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Running_Method(interactor, object, window, event);
    Ov_Inter_Trace_Line(interactor, "New_Points running over ", object);
    // The flag says whether this is a first point. For two points it must be false here: a true
    // value would store the mouse as the new FIRST_X and FIRST_Y, and the shape would lose its
    // fixed corner. For one point it is true at each event, so the object simply moves along.
    Step_For(interactor, Points_Of(interactor) == 1, window, Ov_Inter_Event_Point(event));
}

void Outside(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Outside_Method(interactor, object, window, event);
    Ov_Inter_Trace_Line(interactor, "New_Points Outside");
    // Only the feedback is put away. FIRST_X, FIRST_Y, INTERIM_VALUE and SAVED_OLD_OWNER stay as
    // they are, so Back_Inside can take up the same shape again.
    Call_Without_Place(interactor, Ov_ABORT_DO_METHOD, window, Ov_Inter_Event_Point(event));
}

void Back_Inside(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Event_Point point(event);
    Ov_Inter_Back_Inside_Method(interactor, object, window, event);
    Ov_Inter_Trace_Line(interactor, "New_Points back inside over ", object);
    // The feedback was hidden on leaving, so it is shown and raised again before the step moves it
    // to the mouse. With two points the shape still starts at its old first point.
    Call_Without_Place(interactor, Ov_START_DO_METHOD, window, point);
    Step_For(interactor, Points_Of(interactor) == 1, window, point);
}

void Abort(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Abort_Method(interactor, object, window, event);
    Ov_Inter_Trace_Line(interactor, "New_Points Aborting");
    Call_Without_Place(interactor, Ov_ABORT_DO_METHOD, window, Ov_Inter_Event_Point(event));
}

void Stop(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Event_Point point(event);
    Ov_Inter_Trace_Line(interactor, "New_Points stopping over ", object);
    // The release may lie elsewhere than the last move, so the shape is computed once more. This
    // also refreshes TOO_SMALL, which is tested next.
    Ov_Inter_Location location = Step_For(interactor, Points_Of(interactor) == 1, window, point);
    if (interactor.Get(Ov_TOO_SMALL, Ov_QUIET_READ).Is_Valid()) {
        // Refused: nothing is made and nothing registered; the interim step has hidden the
        // feedback already.
        if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SHORT))
            std::cout << "Aborting " << interactor << std::endl;
        Ov_Inter_Abort_Method(interactor, object, window, event);
        return;
    }
    // The DO step comes before the general stop method, so the object is made and its command
    // filled while the interaction's slots still describe this shape.
    Ov_Inter_Do_Commands(interactor, Command_Of(interactor), point.x, point.y, window, point.character,
                         Ov_Object(), location, Ov_New_Points_Prepare_Command);
    Ov_Inter_Stop_Method(interactor, object, window, event);
}

Ov_Inter_Internal_Method::Wrapper start_wrapper(Start, "Ov_New_Points_Start_Method");
Ov_Inter_Internal_Method::Wrapper running_wrapper(Running, "Ov_New_Points_Running_Method");
Ov_Inter_Internal_Method::Wrapper outside_wrapper(Outside, "Ov_New_Points_Outside_Method");
Ov_Inter_Internal_Method::Wrapper back_inside_wrapper(Back_Inside, "Ov_New_Points_Back_Inside_Method");
Ov_Inter_Internal_Method::Wrapper abort_wrapper(Abort, "Ov_New_Points_Abort_Method");
Ov_Inter_Internal_Method::Wrapper stop_wrapper(Stop, "Ov_New_Points_Stop_Method");

}  // namespace

const Ov_Inter_Internal_Method Ov_New_Points_Start_Method(&start_wrapper, Start);
const Ov_Inter_Internal_Method Ov_New_Points_Running_Method(&running_wrapper, Running);
const Ov_Inter_Internal_Method Ov_New_Points_Outside_Method(&outside_wrapper, Outside);
const Ov_Inter_Internal_Method Ov_New_Points_Back_Inside_Method(&back_inside_wrapper, Back_Inside);
const Ov_Inter_Internal_Method Ov_New_Points_Abort_Method(&abort_wrapper, Abort);
const Ov_Inter_Internal_Method Ov_New_Points_Stop_Method(&stop_wrapper, Stop);

// Works in a fixed order: translate, grid, compute, store, then tell the DO chain. The coordinates
// are passed by value and rewritten on the way, so from the translation on they belong to the
// reference object and no longer to the window.
Ov_Inter_Location Ov_New_Points_Interim_Step(const Ov_Object& command, bool first, const Ov_Object& interactor,
                                             int x, int y, const Ov_Object& window, const Ov_Input_Char& character)
{
    // The data in INTERIM_VALUE is recomputed where it is.
    Ov_Inter_Location location = Ov_Location_In_Slot(interactor, Ov_INTERIM_VALUE);
    // A slot without a location cannot be updated in place; a new location is filled instead and
    // stored once it is complete.
    bool fresh = !location.Is_Valid();
    if (fresh)
        location = No_Place();
    Ov_Object reference = window;
    Ov_Object owner = Ov_Quiet_Object(interactor, Ov_SAVED_OLD_OWNER);
    if (owner.Is_Valid()) {
        if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
            std::cout << "Translating coordinates from " << window << " to " << owner << std::endl;
        // For an owner whose origin lies at (100, 50) in the window, a mouse at (130, 70) becomes
        // (30, 20).
        Ov_Translate_Coordinates(window, x, y, owner, x, y);
        reference = owner;
    }
    // Gridding follows the translation so that the grid is laid out in the owner's coordinates;
    // done earlier, the snapped points would shift with the owner's place in the window.
    Ov_Inter_Grid_Point(interactor, reference, x, y, x, y);
    bool too_small = Ov_New_Points_Compute_Location(interactor, reference, first, x, y, location);
    // This has to be stored before INTERIM_DO_METHOD is called, since that method reads the slot
    // to decide between showing and hiding the feedback.
    Ov_Set_Creating(interactor, Ov_TOO_SMALL, too_small);
    if (fresh)
        Ov_Set_Creating(interactor, Ov_INTERIM_VALUE, Ov_Value(location.To_Wrapper()));
    else
        Ov_Object(interactor).Note_Changed(Ov_INTERIM_VALUE);
    // The reference goes along in place of the window, because x and y are now in its coordinates.
    Ov_Call_Inter_And_Command_Method(interactor, command, Ov_INTERIM_DO_METHOD, x, y, reference, character,
                                     Ov_Object(), location);
    return location;
}

// Runs as the command maker of the DO step, after the DO method has stored the new object in
// VALUE. The object argument is ignored in favour of that slot.
Ov_Object Ov_New_Points_Prepare_Command(const Ov_Object& interactor, const Ov_Object&,
                                        const Ov_Inter_Location& location)
{
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_IMPLEMENTATION_COMMAND);
    if (!command.Is_Valid())
        return command;
    Ov_Object created = Ov_Quiet_Object(interactor, Ov_VALUE);
    // Later repeats work from this model instead of the created object, which the user may change
    // or delete in the meantime.
    Ov_Object model = Ov_Creation_Model(created);
    Ov_Set_Creating(command, Ov_OBJECT_MODIFIED, created);
    Ov_Set_Creating(command, Ov_VALUE, created);
    Ov_Set_Creating(command, Ov_START_OBJECT, model);
    Ov_Set_Creating(command, Ov_AS_LINE, interactor.Get(Ov_AS_LINE, Ov_QUIET_READ));
    // The command receives the location's data as it stands now. It stays unchanged because the
    // next interaction first gives the interactor a copy of its own.
    Ov_Set_Creating(command, Ov_INTERIM_VALUE, Ov_Value(location.To_Wrapper()));
    // The same command object is filled at each stop. The flag is cleared so that the next call of
    // the shared undo and redo method takes the object out instead of putting it back.
    Ov_Set_Creating(command, Ov_HAS_BEEN_UNDONE, false);
    Ov_Set_Creating(command, Ov_HOW_MANY_POINTS, interactor.Get(Ov_HOW_MANY_POINTS, Ov_QUIET_READ));
    // The interactor's COMMAND is optional here; the implementation command is complete without
    // it.
    Ov_Object own = Command_Of(interactor);
    if (own.Is_Valid())
        Ov_Set_Creating(own, Ov_START_OBJECT, model);
    return command;
}

// Builds from the bottom up: the creation command prototype comes first because the
// IMPLEMENTATION_COMMAND part is made from it further down.
void Inter_New_Points_Initialize()
{
    Ov_Make_New_Points_Command_Prototype();
    Ov_Object own_command = Ov_Object_Create_Command.Create("Ov_Command_in_New_Points");
    Ov_Set_Creating(own_command, Ov_LABEL, "Create");
    // The command visible to the application offers no selective repeat itself; the methods for
    // that sit on the implementation command, which is the one registered for undo.
    Ov_Set_Creating(own_command, Ov_SELECTIVE_REPEAT_SAME_ALLOWED, 0);
    Ov_Set_Creating(own_command, Ov_SELECTIVE_REPEAT_NEW_ALLOWED, 0);

    Ov_Object proto = Ov_Interactor.Create("Ov_New_Points_Interactor");
    proto.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    proto.Set(Ov_INTER_START_METHOD, Ov_Value(Ov_New_Points_Start_Method));
    proto.Set(Ov_INTER_ABORT_METHOD, Ov_Value(Ov_New_Points_Abort_Method));
    proto.Set(Ov_INTER_OUTSIDE_METHOD, Ov_Value(Ov_New_Points_Outside_Method));
    proto.Set(Ov_INTER_BACK_INSIDE_METHOD, Ov_Value(Ov_New_Points_Back_Inside_Method));
    proto.Set(Ov_INTER_RUNNING_METHOD, Ov_Value(Ov_New_Points_Running_Method));
    proto.Set(Ov_INTER_STOP_METHOD, Ov_Value(Ov_New_Points_Stop_Method));
    proto.Set(Ov_START_DO_METHOD, Ov_Value(Ov_New_Points_Start_Do));
    proto.Set(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_New_Points_Interim_Do));
    proto.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_New_Points_Abort_Do));
    proto.Set(Ov_DO_METHOD, Ov_Value(Ov_New_Points_Do));
    // With these at 0 there is no minimum size, the shape is a rectangle, and no feedback object
    // is shown until the application supplies one.
    for (Ov_Slot_Key key : {Ov_GRID_X, Ov_GRID_Y, Ov_GRID_ORIGIN_X, Ov_GRID_ORIGIN_Y, Ov_GRID_METHOD,
                            Ov_MINIMUM_WIDTH, Ov_MINIMUM_HEIGHT, Ov_MINIMUM_LENGTH, Ov_AS_LINE, Ov_FEEDBACK_OBJECT})
        Ov_Set_Creating(proto, key, 0);
    // With these defaults a drag from (50, 50) to (20, 80) flips to the left and gives a rectangle
    // at (20, 50), 30 wide and 30 high.
    Ov_Set_Creating(proto, Ov_HOW_MANY_POINTS, 2);
    Ov_Set_Creating(proto, Ov_FLIP_IF_CHANGE_SIDES, true);
    Ov_Set_Creating(proto, Ov_ABORT_IF_TOO_SMALL, false);
    Ov_Set_Creating(proto, Ov_TOO_SMALL, false);
    for (Ov_Slot_Key key : {Ov_CREATE_NEW_OBJECT_METHOD, Ov_SAVED_OLD_OWNER, Ov_INITIAL_REF_OBJECT})
        Ov_Set_Creating(proto, key, 0);
    // Start, Stop and the command maker look the two commands up by these part keys, so both must
    // be in place before an interaction runs.
    proto.Add_Part(Ov_IMPLEMENTATION_COMMAND, Ov_New_Points_Command_Prototype.Create("New_Points_Internal_Command"));
    proto.Set_Part(Ov_COMMAND, own_command);
    // The global is assigned last, so it stays null until the prototype has all its slots and
    // parts.
    Ov_New_Points_Interactor = proto;
}

// Constructing the entry during static initialization only hands over the function, its name and
// its priority; the prototype itself is made when the initializer is called.
Ov_Module_Init_Entry* const Inter_New_Points_Module =
    new Ov_Module_Init_Entry("Inter_New_Points", Inter_New_Points_Initialize, 3.3f);
