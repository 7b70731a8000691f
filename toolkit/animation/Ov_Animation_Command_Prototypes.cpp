// The prototypes of the animation commands.

#include "animation/Ov_Animation_Commands.h"
#include "animation/Ov_Animation_End_Action.h"
#include "animation/Ov_Animation_Interactor.h"
#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Time.h"

// Constant initialization, which constinit makes the compiler enforce, leaves no constructor of
// this file to run during start-up and blank a handle that other start-up code has already filled.
constinit Ov_Object Animation_Command;
constinit Ov_Object Incrementer_Animation_Command;
constinit Ov_Object Animation_Object_In_Owner_Command;
constinit Ov_Object Animator_Animation_Command;
constinit Ov_Object Constant_Velocity_Command;
constinit Ov_Object Animation_Through_List_Command;
constinit Ov_Object Animation_Blink_Command;

namespace {

// An instance of Animation_Command stepping with the method, on the interactor's object.
Ov_Object Stepping_Command(const char* name, const Ov_Object_Method& step)
{
    // Reads the global handle, so Make_Animation_Command must have stored it first.
    Ov_Object command = Animation_Command.Create(name);
    command.Set(Ov_INTERIM_DO_METHOD, Ov_Value(step));
    command.Add(Ov_OPERATES_ON, Ov_Get_Inter_Object);
    return command;
}

void Make_Animation_Command()
{
    Ov_Object command = Ov_Command.Create("Animation_Command");
    // Zeroing the methods here leaves INTERIM_DO_METHOD as the one that Stepping_Command fills in
    // for each derived prototype.
    for (Ov_Slot_Key key : {Ov_INTERIM_DO_METHOD, Ov_DO_METHOD, Ov_UNDO_METHOD, Ov_REDO_METHOD,
                            Ov_SELECTIVE_UNDO_METHOD, Ov_SELECTIVE_REPEAT_SAME_METHOD,
                            Ov_SELECTIVE_REPEAT_ON_NEW_METHOD})
        command.Set(key, 0);
    command.Set(Ov_SELECTIVE_UNDO_ALLOWED, Ov_Value(Ov_Selective_Allowed_Return_False));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_ALLOWED, Ov_Value(Ov_Selective_Allowed_Return_False));
    command.Set(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(Ov_Selective_New_Allowed_Return_False));
    command.Set(Ov_LABEL, "Animation command");
    command.Add(Ov_ELAPSED_TIME, 0);
    Animation_Command = command;
}

}  // namespace

void Ov_Make_Animation_Commands()
{
    Make_Animation_Command();

    Ov_Object incrementer = Stepping_Command("Incrementer_Animation_Command", Ov_Slot_Incrementer_Do);
    // The key is stored as a plain int; the step methods turn it back into a slot key with Key_In.
    incrementer.Add(Ov_SLOT_TO_ANIMATE, int(Ov_LEFT));
    incrementer.Add(Ov_SMALL_INCREMENT, 1);
    Incrementer_Animation_Command = incrementer;

    Ov_Object in_owner = Stepping_Command("Animation_Object_In_Owner_Command", Ov_Inc_Object_In_Owner_Do);
    in_owner.Add(Ov_X_OFFSET, 1);
    in_owner.Add(Ov_Y_OFFSET, 1);
    in_owner.Add(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_BOUNCE));
    Animation_Object_In_Owner_Command = in_owner;

    Ov_Object interpolating = Stepping_Command("Animator_Animation_Command", Ov_Slot_Animator_Do);
    interpolating.Add(Ov_SLOT_TO_ANIMATE, int(Ov_LEFT));
    interpolating.Add(Ov_VALUE_1, 0);
    interpolating.Add(Ov_VALUE_2, 100);
    interpolating.Add(Ov_ANIMATE_FORWARD, true);
    interpolating.Add(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_STOP));
    // With these defaults a tick at 1500 ms of the 3000 puts LEFT at 50, as an int because both
    // ends are ints.
    interpolating.Add(Ov_TIME_FOR_ANIMATION, Ov_Anim_Time_Value(3000));
    Animator_Animation_Command = interpolating;

    // Made from the interpolating command, so that the animated slot, both end values, the
    // direction and the stop action are inherited.
    Ov_Object velocity = interpolating.Create("Constant_Velocity_Command");
    velocity.Set(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Constant_Velocity_Do));
    // At a REPEAT_DELAY of 50 ms this gives steps of 50 units, 1000 * 50 / 1000.
    velocity.Add(Ov_VELOCITY, 1000);
    // The velocity decides how long the motion lasts, so the inherited 3000 ms must not show up
    // here.
    velocity.Disinherit_Slot(Ov_TIME_FOR_ANIMATION);
    Constant_Velocity_Command = velocity;

    Ov_Object through_list = Stepping_Command("Animation_Through_List_Command", Ov_Slot_List_Setter_Do);
    through_list.Add(Ov_SLOT_TO_ANIMATE, int(Ov_IMAGE));
    // Zero is no list, so the step does nothing until a list of values is set.
    through_list.Add(Ov_VALUES_FOR_SLOT_TO_ANIMATE, 0);
    through_list.Add(Ov_INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE, 0);
    through_list.Add(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_BOUNCE));
    through_list.Add(Ov_CURRENT_DIRECTION, 1);
    // The step adds the direction before it looks up a value, so the first tick shows item 1, not
    // item 0.
    through_list.Add(Ov_CURRENT_STATE, 0);
    Animation_Through_List_Command = through_list;

    Ov_Object blink = Stepping_Command("Animation_Blink_Command", Ov_Slot_Blink_Do);
    blink.Add(Ov_SLOT_TO_ANIMATE, int(Ov_VISIBLE));
    blink.Add(Ov_VALUE_1, true);
    blink.Add(Ov_VALUE_2, false);
    blink.Add(Ov_TIME_FOR_ANIMATION, Ov_Anim_Time_Value(3000));
    Animation_Blink_Command = blink;
}
