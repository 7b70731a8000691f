// The two animation modules within the toolkit's start: where they run, the names and types
// they register, the prototypes they make, and the clean-up.

#include <cstdlib>
#include <sstream>

#include "Animation_Test.h"
#include "animation/Ov_Animation_Commands.h"
#include "animation/Ov_Animation_End_Action.h"
#include "animation/Ov_Animation_Interactor.h"
#include "animation/Ov_Animation_Method_Types.h"
#include "animation/Ov_Animator_Methods.h"
#include "animation/Ov_Path_Functions.h"
#include "animation/Ov_Point_List_Morph.h"
#include "animation/Ov_Simple_Animators.h"
#include "animation/Ov_Timing_Functions.h"
#include "commands/Ov_Selective_Undo.h"
#include "graphics/Ov_Initialize.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace animation_test {
namespace {

using Animation_Modules = Animation_Test;

TEST_F(Animation_Modules, RunAfterTheInteractorsOneAfterTheOther)
{
    Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head();
    while (entry && std::string(entry->Name()) != "Inter_Text")
        entry = entry->Next();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Next(), nullptr);
    EXPECT_STREQ(entry->Next()->Name(), "Inter_Anim");
    EXPECT_EQ(entry->Next()->Priority(), 4.1f);
    ASSERT_NE(entry->Next()->Next(), nullptr);
    EXPECT_STREQ(entry->Next()->Next()->Name(), "Anim_Constraint");
    EXPECT_EQ(entry->Next()->Next()->Priority(), 4.2f);
}

TEST_F(Animation_Modules, RegisterTheirSlotNamesAndLeaveTheWidgetsTheirs)
{
    struct Case {
        Ov_Slot_Key key;
        const char* name;
    };
    const Case cases[] = {
        {243, "~Ov_ANIMATE_FORWARD~"}, {233, "ANIMATION_METHOD"},      {239, "INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE"},
        {242, "ANIMATE_END_METHOD"},   {245, "ANIM_UPDATE_METHOD"},    {248, "~RUNNING~"},
        {257, "~TIMING_MODE~"},        {264, "RGB_COLOR"},             {274, "~EXAGGERATOR_STATE~"},
        {276, "~POINT_VALUE_2~"},      {278, "~CURRENT_PATH~"},        {277, "LIST_OF_VALUES"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Ov_Get_Slot_Name(c.key), c.name);
        EXPECT_EQ(Ov_Get_Slot_Key(c.name), c.key);
    }
    for (Ov_Slot_Key unnamed : {Ov_FADE_WITH_VALUE, Ov_VALUE_1, Ov_VALUE_2, Ov_SMALL_INCREMENT, Ov_OPERATES_ON})
        EXPECT_EQ(Ov_Get_Slot_Name(unnamed), nullptr) << unnamed;
}

TEST_F(Animation_Modules, RegisterTheMethodTypesAndTheEndActions)
{
    for (Ov_ID_Tag tag : {Ov_Anim_Update_Method::Type_Tag(), Ov_Timing_Function::Type_Tag(), Ov_Path_Function::Type_Tag()})
        EXPECT_EQ(Ov_Type_Class(tag), Ov_METHOD_CLASS);
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_Timing_Function::Type_Tag()), "Ov_Timing_Function");
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_Animation_End_Action::Type_Tag()), "Ov_Animation_End_Action");
    EXPECT_EQ(Ov_Type_Class(Ov_Animation_End_Action::Type_Tag()), Ov_ENUM_CLASS);
    std::ostringstream names;
    names << Ov_Value(Ov_ANIMATION_STOP) << ' ' << Ov_Value(Ov_ANIMATION_WRAP) << ' ' << Ov_Value(Ov_ANIMATION_BOUNCE);
    EXPECT_EQ(names.str(), "Ov_ANIMATION_STOP Ov_ANIMATION_WRAP Ov_ANIMATION_BOUNCE");
    EXPECT_EQ(Ov_Animation_End_Action(Ov_Zero_Constant), Ov_ANIMATION_STOP);
}

TEST_F(Animation_Modules, MakeTheAnimatorWithItsDefaults)
{
    ASSERT_TRUE(Ov_Animator.Is_Valid());
    EXPECT_STREQ(Ov_Animator.Get_Name(), "Ov_Animator");
    EXPECT_EQ(Ov_Animator.Get_Object(Ov_COMMAND), Ov_Animator_Command);
    EXPECT_TRUE(Ov_Animator_Command.Is_Instance_Of(Ov_Command));
    EXPECT_EQ(Ov_Animator.Get(Ov_START_DO_METHOD), Ov_Value(Ov_Animator_Start_Do));
    EXPECT_EQ(Ov_Animator.Get(Ov_ANIMATION_METHOD), Ov_Value(Ov_Animator_Animation));
    EXPECT_EQ(Ov_Animator.Get(Ov_PATH_FUNCTION), Ov_Value(Ov_Linear_Path));
    EXPECT_EQ(Ov_Animator.Get(Ov_TIMING_FUNCTION), Ov_Value(Ov_Linear_Timing));
    EXPECT_EQ(Int(Ov_Animator, Ov_TIMING_MODE), 253);
    EXPECT_EQ(Float(Ov_Animator, Ov_VELOCITY), 200.0f);
    EXPECT_EQ(Milliseconds(Ov_Animator, Ov_MIN_REPEAT_DELAY), 25u);
    EXPECT_TRUE(bool(Ov_Animator.Get(Ov_INTERRUPTIBLE)));
    EXPECT_FALSE(bool(Ov_Animator.Get(Ov_RUNNING)));
    EXPECT_FALSE(Ov_Animator.Get(Ov_VALUE).Has_Value());
    EXPECT_EQ(Ov_Value_List(Ov_Animator.Get(Ov_VALUES)).Length(), 0);
}

TEST_F(Animation_Modules, MakeTheSimpleAnimators)
{
    struct Case {
        const Ov_Object* prototype;
        const char* name;
        Ov_Slot_Key key;
        Ov_Value value;
    };
    const Case cases[] = {
        {&Ov_Stepping_Animator, "Ov_Stepping_Animator", Ov_ANIMATION_METHOD, Ov_Value(Ov_Stepping_Animator_Animation)},
        {&Ov_Stepping_Animator, "Ov_Stepping_Animator", Ov_SMALL_INCREMENT, 5},
        {&Ov_Style_Animator, "Ov_Style_Animator", Ov_PATH_FUNCTION, Ov_Value(Ov_Style_Path)},
        {&Ov_Style_Animator, "Ov_Style_Animator", Ov_RGB_COLOR, true},
        {&Ov_Blink_Animator, "Ov_Blink_Animator", Ov_ANIMATION_METHOD, Ov_Value(Ov_Blink_Animator_Animation)},
        {&Ov_Blink_Animator, "Ov_Blink_Animator", Ov_TIMING_MODE, 254},
        {&Ov_Blink_Animator, "Ov_Blink_Animator", Ov_VALUE_1, true},
        {&Ov_Through_List_Animator, "Ov_Through_List_Animator", Ov_PATH_FUNCTION, Ov_Value(Ov_Through_List_Path)},
        {&Ov_Through_List_Animator, "Ov_Through_List_Animator", Ov_VELOCITY, 10},
        {&Ov_Object_In_Owner_Animator, "Ov_Object_In_Owner_Animator", Ov_PATH_FUNCTION, Ov_Value(Ov_Linear_Path)},
        {&Ov_Point_List_Animator, "Ov_Point_List_Animator", Ov_PATH_FUNCTION, Ov_Value(Ov_Point_List_Path)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.prototype->Is_Valid()) << c.name;
        EXPECT_STREQ(c.prototype->Get_Name(), c.name);
        EXPECT_EQ(c.prototype->Get_Prototype(), Ov_Animator) << c.name;
        EXPECT_TRUE(c.prototype->Get(c.key) == c.value) << c.name << " " << c.key << " " << c.prototype->Get(c.key);
    }
}

TEST_F(Animation_Modules, MakeTheCommandsAndTheInteractor)
{
    EXPECT_TRUE(Animation_Command.Is_Instance_Of(Ov_Command));
    EXPECT_EQ(Animation_Command.Get(Ov_SELECTIVE_UNDO_ALLOWED), Ov_Value(Ov_Selective_Allowed_Return_False));
    EXPECT_EQ(Animation_Command.Get(Ov_SELECTIVE_REPEAT_NEW_ALLOWED), Ov_Value(Ov_Selective_New_Allowed_Return_False));
    struct Case {
        const Ov_Object* prototype;
        const char* name;
        const Ov_Object_Method* step;
    };
    const Case cases[] = {
        {&Incrementer_Animation_Command, "Incrementer_Animation_Command", &Ov_Slot_Incrementer_Do},
        {&Animation_Object_In_Owner_Command, "Animation_Object_In_Owner_Command", &Ov_Inc_Object_In_Owner_Do},
        {&Animator_Animation_Command, "Animator_Animation_Command", &Ov_Slot_Animator_Do},
        {&Constant_Velocity_Command, "Constant_Velocity_Command", &Ov_Constant_Velocity_Do},
        {&Animation_Through_List_Command, "Animation_Through_List_Command", &Ov_Slot_List_Setter_Do},
        {&Animation_Blink_Command, "Animation_Blink_Command", &Ov_Slot_Blink_Do},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.prototype->Get_Name(), c.name);
        EXPECT_TRUE(c.prototype->Is_Instance_Of(Animation_Command)) << c.name;
        EXPECT_EQ(c.prototype->Get(Ov_INTERIM_DO_METHOD), Ov_Value(*c.step)) << c.name;
        EXPECT_TRUE(c.prototype->Get(Ov_LABEL) == "Animation command") << c.name;
    }
    EXPECT_TRUE(Constant_Velocity_Command.Is_Instance_Of(Animator_Animation_Command));
    EXPECT_EQ(Ov_Animation_Interactor.Get_Prototype(), Ov_Interactor);
    EXPECT_EQ(Ov_Animation_Interactor.Get(Ov_INTER_STOP_METHOD), Ov_Value(Ov_Animation_Stop_Method));
    EXPECT_FALSE(bool(Ov_Animation_Interactor.Get(Ov_STOP_WHEN)));
}

// In a child process, so that the other tests keep their toolkit.
TEST(Animation_Cleanup, DestroysTheAnimatorsAndEmptiesTheirGlobals)
{
    EXPECT_EXIT(
        {
            Ov_Object animator = Ov_Stepping_Animator.Create();
            Ov_Cleanup();
            bool clean = !Ov_Animator.Get_Data() && !Ov_Animator_Command.Get_Data() &&
                         !Ov_Stepping_Animator.Get_Data() && !Ov_Point_List_Animator.Get_Data() &&
                         !animator.Is_Valid();
            std::_Exit(clean ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace animation_test
