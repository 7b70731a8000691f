// The incrementer's forms, and the misuses of animation commands and animator slots that end
// the program, with their exact texts.

#include <sstream>

#include "Animation_Test.h"
#include "animation/Ov_Animation_Commands.h"
#include "animation/Ov_Animation_End_Action.h"
#include "animation/Ov_Animation_Interactor.h"
#include "animation/Ov_Path_Functions.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"

namespace animation_test {
namespace {

using ::testing::ElementsAre;
using ov_test::Fatal_Text_After;

// The three handles are members, so a test that goes through a table can call Make for each case
// and then work on the newest objects.
class Animation_Commands : public Animation_Test {
protected:
    // A plain object with LEFT and TOP (in a group of 100 x 200), and an animation
    // interactor on it running an instance of the command prototype, named "step".
    void Make(const Ov_Object& command_prototype)
    {
        // The thing gets an owner with a size because one of the prototypes used below,
        // Animation_Object_In_Owner_Command, moves an object within its owner.
        Ov_Object room = Keep(Ov_Group.Create());
        room.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 200);
        thing = ROOT.Create("thing");
        // The place starts as the integer 0 in both slots, so a slot that a command leaves alone
        // prints as "0".
        thing.Add(Ov_LEFT, 0).Add(Ov_TOP, 0).Add(Ov_WIDTH, 10).Add(Ov_HEIGHT, 10);
        room.Add_Part(thing);
        interactor = Keep(Ov_Animation_Interactor.Create("animation"));
        // The name matters: the expected messages below contain it as <step>.
        command = command_prototype.Create("step");
        interactor.Set_Part(Ov_COMMAND, command);
        thing.Add_Part(interactor);
    }
    // Starts the interactor over the thing and lets one tick pass.
    void One_Tick()
    {
        Ov_Inter_Explicit_Start(interactor, thing, Ov_Inter_Default_Start_Char, Ov_Object(), 0, 0, false);
        // The interactor's timer runs every 100 ms, so 101 lies just past the first tick and well
        // before the second.
        At(101);
    }

    Ov_Object thing, interactor, command;
};

TEST_F(Animation_Commands, IncrementerAddsEachIncrementToItsSlot)
{
    // The expected places are texts, so that a slot's printed form is compared: 0 plus 3 prints
    // "3", while 0 plus 0.5 prints "0.5".
    struct Case {
        Ov_Value slots, increments;
        const char* left;
        const char* top;
    };
    // In the last case the two lists are matched by position: LEFT becomes 0 - 2 = -2 and TOP
    // becomes 0 + 1.25 = 1.25.
    const Case cases[] = {
        {int(Ov_LEFT), 3, "3", "0"},
        {int(Ov_TOP), 0.5f, "0", "0.5"},
        {List({int(Ov_LEFT), int(Ov_TOP)}), List({-2, 1.25f}), "-2", "1.25"},
    };
    for (const Case& c : cases) {
        // One_Tick goes to the same moment, 101, in every case, so the clock must go back to the
        // start first.
        Winapi_Use_Manual_Clock(Start_Time);
        Make(Incrementer_Animation_Command);
        command.Set(Ov_SLOT_TO_ANIMATE, c.slots).Set(Ov_SMALL_INCREMENT, c.increments);
        One_Tick();
        std::ostringstream left, top;
        left << thing.Get(Ov_LEFT);
        top << thing.Get(Ov_TOP);
        EXPECT_EQ(left.str(), c.left) << c.slots << " by " << c.increments;
        EXPECT_EQ(top.str(), c.top) << c.slots << " by " << c.increments;
        // A continuous interactor would go on ticking into the next case, so it is ended here.
        Ov_Inter_Explicit_Abort(interactor, false);
    }
}

TEST_F(Animation_Commands, MisusedCommandSlotsEndTheProgram)
{
    // This value has the type tag of an end action but a number that is refused. It gets past the
    // type check and fails on its value, while the plain 2 in the second case already fails on its
    // type.
    const Ov_Value bad_action(7, Ov_Animation_End_Action::Type_Tag());
    std::ostringstream bad_action_text;
    bad_action_text << bad_action;
    struct Case {
        const char* what;
        const Ov_Object* prototype;
        Ov_Slot_Key key;
        Ov_Value value;
        std::string message;
    };
    // Each case sets one slot and leaves the others as the prototype has them, so the list cases
    // fail by disagreeing with an inherited value. In the last one, Ov_SLOT_TO_ANIMATE becomes a
    // list while Ov_VALUE_1 is still 0.
    const Case cases[] = {
        {"end action", &Animation_Object_In_Owner_Command, Ov_ANIMATE_END_ACTION, bad_action,
         "** Orvane_Error: Bad Ov_ANIMATE_END_ACTION " + bad_action_text.str() + " in <step>\n"},
        {"end action of another type", &Animation_Object_In_Owner_Command, Ov_ANIMATE_END_ACTION, 2,
         "** Tried to assign a Ov_Animation_End_Action enum with a non Ov_Animation_End_Action wrapper: 2\n"},
        {"increments for slots", &Incrementer_Animation_Command, Ov_SLOT_TO_ANIMATE,
         List({int(Ov_LEFT), int(Ov_TOP)}),
         "** Orvane_Error: length of list of slots not equal to length of list of  increment values in <step>\n"},
        {"increments for a slot", &Incrementer_Animation_Command, Ov_SMALL_INCREMENT, List({1}),
         "** Orvane_Error: Ov_SMALL_INCREMENT can only be a list when Ov_SLOT_TO_ANIMATE is a list; for <step>\n"},
        {"increment", &Incrementer_Animation_Command, Ov_SMALL_INCREMENT, "two",
         "** Orvane_Error: Ov_SMALL_INCREMENT should be of type int or float, but it is two in <step>\n"},
        {"values for slots", &Animator_Animation_Command, Ov_SLOT_TO_ANIMATE, List({int(Ov_LEFT)}),
         "** Orvane_Error: In <step> Ov_SLOT_TO_ANIMATE is a list LIST(1) [100] but Ov_VALUE_1 is not:0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(*c.prototype);
        // The set stands outside the expectation because a slot accepts a bad value; the program
        // ends only when the command is run.
        command.Set(c.key, c.value);
        EXPECT_OV_FATAL(One_Tick(), Fatal_Text_After(c.message));
    }
}

TEST_F(Animation_Commands, MethodOfAnotherTypeInAnAnimatorSlotEndsTheProgram)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    // Setting the wrong kind of method is accepted too. Its type is checked when the animation
    // begins and the animator needs its timing function.
    animator.Set(Ov_TIMING_FUNCTION, Ov_Value(Ov_Linear_Path));
    EXPECT_OV_FATAL(Ov_Begin_Animation(animator, 0, 10),
                    Fatal_Text_After("** Tried to assign a Ov_Timing_Function method with a non Ov_Timing_Function "
                                     "wrapper: Ov_Linear_Path\n"));
}

}  // namespace
}  // namespace animation_test
