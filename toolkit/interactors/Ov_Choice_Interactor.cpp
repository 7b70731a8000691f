/*
 * Turns the events of a press, drag and release into a choice among objects. The state methods
 * first run the default method of the same state, then move the interim choice through
 * Ov_Choice_Set_Interim or make the final one through Choose. These in turn call the DO-family
 * methods, which do the highlighting and write VALUE. The two layers share no variables: they talk
 * through the interactor's slots, above all INTERIM_VALUE and OLD_INTERIM_VALUE. The order
 * therefore matters: Start_Do empties those slots before the first move, and INTERIM_VALUE must
 * hold the final object before Do runs.
 */
#include "interactors/Ov_Choice_Interactor.h"

#include "commands/undo/Ov_Inactive_Commands.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Choice_Command.h"
#include "interactors/Ov_Choice_Interactor_internal.h"
#include "interactors/Ov_Inter_Choice.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Formula.h"
#include "platform_windows/Ov_Input_Event.h"

constinit Ov_Object Ov_Choice_Interactor;
constinit Ov_Object Ov_One_Shot_Interactor;
constinit Ov_Object Choice_Interactor_Repeat_Same;

namespace {

// What the DO-family methods are given of the event: its position and character (none
// for a state method called without an event).
struct Event_Facts {
    int x = 0, y = 0;
    Ov_Input_Char character;
};

// A null event gives position 0, 0 and a default character, so the callers need no check of their
// own.
Event_Facts Facts_Of(const Ov_Input_Event* event)
{
    if (!event)
        return {};
    return {event->x, event->y, event->input_char};
}

Ov_Object Command_Of(const Ov_Object& interactor)
{
    return Ov_Quiet_Object(interactor, Ov_COMMAND);
}

// Is_Valid is used as a test for true, not for the slot being there: a slot set to false counts as
// off, as FIRST_ONE_ONLY does on the prototype.
bool Sets_Selected(const Ov_Object& interactor)
{
    return interactor.Get(Ov_SET_SELECTED, Ov_QUIET_READ).Is_Valid();
}

// Moves the interim choice to the object, with what the event says.
void Move_Interim(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& window,
                  const Ov_Input_Event* event)
{
    Event_Facts facts = Facts_Of(event);
    Ov_Choice_Set_Interim(Command_Of(interactor), object, interactor, facts.x, facts.y, window, facts.character);
}

// Makes the choice of the object and runs the DO chain with its command.
void Choose(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& window,
            const Ov_Input_Event* event)
{
    // The object goes along as an argument, but Do takes its object from INTERIM_VALUE, so that
    // slot must be set before this is called. Ov_Choice_Make_Internal_Command is handed over as a
    // function because it reads the VALUE that Do writes, and so has to run after it.
    Event_Facts facts = Facts_Of(event);
    Ov_Inter_Do_Commands(interactor, Command_Of(interactor), facts.x, facts.y, window, facts.character, object,
                         Ov_No_Location, Ov_Choice_Make_Internal_Command);
}

// [SECTION] State methods

void Start(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Choice starting over ", object);
    // Tested before the default start method, so that a refused press starts nothing that would
    // have to be undone.
    if (!Ov_Command_Allowed_On_Object(object, Ov_SELECT_INACTIVE, interactor))
        return;
    Ov_Inter_Start_Method(interactor, object, window, event);
    Event_Facts facts = Facts_Of(event);
    // Must come before the interim choice moves: Start_Do sets both interim slots to 0, and run
    // afterwards it would forget an object that is already highlighted.
    Ov_Call_Inter_And_Command_Method(interactor, Command_Of(interactor), Ov_START_DO_METHOD, facts.x, facts.y, window,
                                     facts.character, object, Ov_No_Location);
    if (interactor.Get(Ov_CONTINUOUS, Ov_QUIET_READ).Is_Valid()) {
        Move_Interim(interactor, object, window, event);
    } else {
        // A one-shot: the press is the whole interaction.
        Ov_Set_Creating(interactor, Ov_INTERIM_VALUE, object);
        // The slot was written directly and not through Ov_Choice_Set_Interim, so no
        // INTERIM_DO_METHOD runs and the object is never highlighted on the way to being chosen.
        Choose(interactor, object, window, event);
    }
}

void Running(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Choice running over ", object);
    Ov_Inter_Running_Method(interactor, object, window, event);
    Move_Interim(interactor, object, window, event);
}

void Back_Inside(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Choice back inside over ", object);
    Ov_Inter_Back_Inside_Method(interactor, object, window, event);
    Move_Interim(interactor, object, window, event);
}

// Given a null object while A is the interim choice, the move leaves OLD_INTERIM_VALUE A and
// INTERIM_VALUE null, and Interim_Do takes the highlight off A.
void Outside(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Choice Outside");
    Ov_Inter_Outside_Method(interactor, object, window, event);
    Move_Interim(interactor, object, window, event);
}

// VALUE is not touched, so the choice made before the press stands. The interim slots are not
// emptied here either; the next Start_Do does that.
void Abort(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Choice Aborting");
    Ov_Inter_Abort_Method(interactor, object, window, event);
    Event_Facts facts = Facts_Of(event);
    Ov_Call_Inter_And_Command_Method(interactor, Command_Of(interactor), Ov_ABORT_DO_METHOD, facts.x, facts.y, window,
                                     facts.character, Ov_Object(), Ov_No_Location);
}

void Stop(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Choice stopping over ", object);
    Ov_Inter_Stop_Method(interactor, object, window, event);
    // The release may be over another object than the last move, so the interim choice is brought
    // up to date first. With FIRST_ONE_ONLY, a press on A released over B leaves INTERIM_VALUE
    // null here, and Do then works with no object.
    Move_Interim(interactor, object, window, event);
    Choose(interactor, object, window, event);
}

// [SECTION] DO-family methods

void Start_Do(Ov_Object interactor)
{
    // The 0 reads back as a null object. Without this reset INTERIM_VALUE could still hold A from
    // the last interaction; a new press on A would then look like no change to
    // Ov_Choice_Set_Interim, which would return without highlighting it.
    Ov_Set_Creating(interactor, Ov_OLD_INTERIM_VALUE, 0);
    Ov_Set_Creating(interactor, Ov_INTERIM_VALUE, 0);
}

void Interim_Do(Ov_Object interactor)
{
    if (!Sets_Selected(interactor))
        return;
    // Both slots are written before this runs. Moving from A to B, it turns INTERIM_SELECTED off
    // on A and then on for B, so the highlight is on one object at a time.
    Ov_Choice_Mark(interactor, Ov_Quiet_Object(interactor, Ov_OLD_INTERIM_VALUE), false, false);
    Ov_Choice_Mark(interactor, Ov_Quiet_Object(interactor, Ov_INTERIM_VALUE), false, true);
}

// Takes the highlight off the object without a trace line.
void Unhighlight(const Ov_Object& object)
{
    // Null is usual here: after the first move of an interaction OLD_INTERIM_VALUE is still empty.
    if (object.Is_Valid())
        Ov_Set_Creating(object, Ov_INTERIM_SELECTED, false);
}

void Abort_Do(Ov_Object interactor)
{
    if (!Sets_Selected(interactor))
        return;
    Unhighlight(Ov_Quiet_Object(interactor, Ov_OLD_INTERIM_VALUE));
    Unhighlight(Ov_Quiet_Object(interactor, Ov_INTERIM_VALUE));
}

void Do(Ov_Object interactor)
{
    bool set_selected = Sets_Selected(interactor);
    if (set_selected)
        Unhighlight(Ov_Quiet_Object(interactor, Ov_INTERIM_VALUE));
    // Reads INTERIM_VALUE and writes VALUE and OLD_VALUE, so copying to the command has to wait
    // until last; done earlier, the command would get the values of the choice before.
    Ov_Choice_Set_Value(interactor, set_selected);
    Ov_Set_Creating(interactor, Ov_OBJECT_MODIFIED, Ov_Quiet_Object(interactor, Ov_INTERIM_VALUE));
    Ov_Copy_Values_To_Command(interactor);
}

// [SECTION] Registered names

// An interactor is inside exactly where it could start.
const Ov_Value& Same_As_Start_Where_Test(Ov_Object& interactor)
{
    return interactor.Get(Ov_START_WHERE_TEST);
}
Ov_Formula same_as_start_where_test(Same_As_Start_Where_Test, "same_as_start_where_test");

Ov_Inter_Internal_Method::Wrapper start_wrapper(Start, "Ov_Choice_Start_Method");
Ov_Inter_Internal_Method::Wrapper running_wrapper(Running, "Ov_Choice_Running_Method");
Ov_Inter_Internal_Method::Wrapper back_inside_wrapper(Back_Inside, "Ov_Choice_Back_Inside_Method");
Ov_Inter_Internal_Method::Wrapper outside_wrapper(Outside, "Ov_Choice_Outside_Method");
Ov_Inter_Internal_Method::Wrapper abort_wrapper(Abort, "Ov_Choice_Abort_Method");
Ov_Inter_Internal_Method::Wrapper stop_wrapper(Stop, "Ov_Choice_Stop_Method");
Ov_Object_Method::Wrapper start_do_wrapper(Start_Do, "Ov_Choice_Start_Do");
Ov_Object_Method::Wrapper interim_do_wrapper(Interim_Do, "Ov_Choice_Interim_Do");
Ov_Object_Method::Wrapper abort_do_wrapper(Abort_Do, "Ov_Choice_Abort_Do");
Ov_Object_Method::Wrapper do_wrapper(Do, "Ov_Choice_Do");

}  // namespace

const Ov_Inter_Internal_Method Ov_Choice_Start_Method(&start_wrapper, Start);
const Ov_Inter_Internal_Method Ov_Choice_Running_Method(&running_wrapper, Running);
const Ov_Inter_Internal_Method Ov_Choice_Back_Inside_Method(&back_inside_wrapper, Back_Inside);
const Ov_Inter_Internal_Method Ov_Choice_Outside_Method(&outside_wrapper, Outside);
const Ov_Inter_Internal_Method Ov_Choice_Abort_Method(&abort_wrapper, Abort);
const Ov_Inter_Internal_Method Ov_Choice_Stop_Method(&stop_wrapper, Stop);
const Ov_Object_Method Ov_Choice_Start_Do(&start_do_wrapper, Start_Do);
const Ov_Object_Method Ov_Choice_Interim_Do(&interim_do_wrapper, Interim_Do);
const Ov_Object_Method Ov_Choice_Abort_Do(&abort_do_wrapper, Abort_Do);
const Ov_Object_Method Ov_Choice_Do(&do_wrapper, Do);

void Ov_Choice_Set_Interim(const Ov_Object& command, const Ov_Object& object, const Ov_Object& interactor, int x,
                           int y, const Ov_Object& window, const Ov_Input_Char& character)
{
    Ov_Object interim = object;
    // START_OBJECT is compared at each move, so it must be in place before the first one. With a
    // press on A, moving over B makes the interim choice null, going on to C changes nothing, and
    // coming back to A highlights it again.
    if (interactor.Get(Ov_FIRST_ONE_ONLY, Ov_QUIET_READ).Is_Valid() &&
        interim != Ov_Quiet_Object(interactor, Ov_START_OBJECT))
        interim = Ov_Object();
    Ov_Object former = Ov_Quiet_Object(interactor, Ov_INTERIM_VALUE);
    // Mouse moves within one object end here, so the INTERIM_DO_METHODs run once for each change
    // and not for each event.
    if (interim == former)
        return;
    // The former object is saved before INTERIM_VALUE is overwritten, and both slots are set
    // before the call, since Interim_Do learns from them which object to clear and which to mark.
    Ov_Set_Creating(interactor, Ov_OLD_INTERIM_VALUE, former);
    Ov_Set_Creating(interactor, Ov_INTERIM_VALUE, interim);
    Ov_Call_Inter_And_Command_Method(interactor, command, Ov_INTERIM_DO_METHOD, x, y, window, character, interim,
                                     Ov_No_Location);
}

// Refills the interactor's one IMPLEMENTATION_COMMAND in place, so each call replaces the values
// of the last. The unnamed parameters only fit the signature that Ov_Inter_Do_Commands is given.
Ov_Object Ov_Choice_Make_Internal_Command(const Ov_Object& interactor, const Ov_Object&, const Ov_Inter_Location&)
{
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_IMPLEMENTATION_COMMAND);
    if (!command.Is_Valid())
        return command;
    const Ov_Value& value = interactor.Get(Ov_VALUE, Ov_QUIET_READ);
    // An interactor with no value still causes a write, of Ov_No_Value, so the command does not
    // keep the VALUE of an earlier choice.
    Ov_Set_Creating(command, Ov_VALUE, value.Has_Value() ? value : Ov_No_Value);
    // This is the resulting choice, while Do gives the interactor the object acted on. Toggling
    // the chosen A off leaves OBJECT_MODIFIED A on the interactor and an empty one on this
    // command.
    Ov_Set_Creating(command, Ov_OBJECT_MODIFIED, interactor.Get(Ov_VALUE, Ov_QUIET_READ));
    const Ov_Value& old_value = interactor.Get(Ov_OLD_VALUE, Ov_QUIET_READ);
    Ov_Set_Creating(command, Ov_OLD_VALUE, old_value.Has_Value() ? old_value : Ov_No_Value);
    return command;
}

void Ov_Make_Choice_Interactor_Prototypes()
{
    Ov_Object choice = Ov_Interactor.Create("Ov_Choice_Interactor");
    choice.Set(Ov_INTER_START_METHOD, Ov_Value(Ov_Choice_Start_Method));
    choice.Set(Ov_INTER_ABORT_METHOD, Ov_Value(Ov_Choice_Abort_Method));
    choice.Set(Ov_INTER_OUTSIDE_METHOD, Ov_Value(Ov_Choice_Outside_Method));
    choice.Set(Ov_INTER_BACK_INSIDE_METHOD, Ov_Value(Ov_Choice_Back_Inside_Method));
    choice.Set(Ov_INTER_RUNNING_METHOD, Ov_Value(Ov_Choice_Running_Method));
    choice.Set(Ov_INTER_STOP_METHOD, Ov_Value(Ov_Choice_Stop_Method));
    choice.Set(Ov_START_DO_METHOD, Ov_Value(Ov_Choice_Start_Do));
    choice.Set(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Choice_Interim_Do));
    choice.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Choice_Abort_Do));
    choice.Set(Ov_DO_METHOD, Ov_Value(Ov_Choice_Do));
    choice.Add(Ov_FIRST_ONE_ONLY, false);
    // A formula and not a fixed test: it is worked out from the interactor it is called with, so
    // one that sets its own START_WHERE_TEST, as the one-shot below does, needs no matching
    // RUNNING_WHERE_TEST.
    choice.Set(Ov_RUNNING_WHERE_TEST, same_as_start_where_test);
    choice.Add(Ov_HOW_SET, Ov_Value(Ov_CHOICE_TOGGLE));
    choice.Add(Ov_SET_SELECTED, true);
    choice.Add_Part(Ov_IMPLEMENTATION_COMMAND, Ov_Choice_Command.Create("Choice_Internal_Command"));
    Ov_Object command = Ov_Select_Command.Create("Ov_Command_in_Choice");
    command.Set(Ov_LABEL, "Choice");
    choice.Set_Part(Ov_COMMAND, command);
    Ov_Choice_Interactor = choice;

    // Made only after choice has its methods and both command parts, because the lines below
    // rename and relabel parts that the one-shot gets from choice and does not add itself.
    Ov_Object one_shot = choice.Create("Ov_One_Shot_Interactor");
    one_shot.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    one_shot.Set(Ov_CONTINUOUS, false);
    Command_Of(one_shot).Set_Name("Ov_Command_in_One_Shot").Set(Ov_LABEL, "One_Shot");
    Ov_Quiet_Object(one_shot, Ov_IMPLEMENTATION_COMMAND).Set_Name("One_Shot_Internal_Command").Set(Ov_LABEL,
                                                                                                        "One_Shot");
    Ov_One_Shot_Interactor = one_shot;

    Ov_Object repeat_same = choice.Create("Choice_Interactor_Repeat_Same");
    // Only this one method differs from choice. When a command that chose A is repeated on a new
    // selection B, it ignores B and chooses A again.
    Ov_Quiet_Object(repeat_same, Ov_IMPLEMENTATION_COMMAND)
        .Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(Ov_Choice_Command_Repeat_New_As_Same));
    Choice_Interactor_Repeat_Same = repeat_same;
}

void Ov_Release_Choice_Interactor_Prototypes()
{
    Ov_Choice_Interactor = Ov_Object();
    Ov_One_Shot_Interactor = Ov_Object();
    Choice_Interactor_Repeat_Same = Ov_Object();
}
