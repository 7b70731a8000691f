// The two animation modules within the toolkit's start: where they run, the names and types
// they register, the prototypes they make, and the clean-up.

#include <cstdlib>
#include <sstream>

#include <algorithm>

#include "Animation_Test.h"
#include "animation/Animation_Constraint.h"
#include "animation/Ov_Anim_Constraint_Module.h"
#include "animation/Ov_Animation_End_Commands.h"
#include "animation/Ov_Exaggerated_Animator.h"
#include "animation/Ov_Fly_Apart_Animator.h"
#include "animation/Ov_Visible_Animator.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Object_Iterators.h"
#include "animation/Ov_Animation_Commands.h"
#include "animation/Ov_Animation_End_Action.h"
#include "animation/Ov_Animation_Interactor.h"
#include "animation/Ov_Animation_Method_Types.h"
#include "animation/Ov_Animator_Methods.h"
#include "animation/Ov_Path_Functions.h"
#include "animation/Ov_Point_List_Morph.h"
#include "animation/Ov_Simple_Animators.h"
#include "animation/Ov_Timing_Functions.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "graphics/Ov_Initialize.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace animation_test {
namespace {

using Animation_Modules = Animation_Test;

// The entries form a linked list. The test finds the text interactors' entry and expects the two
// animation modules as its direct successors, so a module slipped in between fails it, even one
// with a fitting priority.
TEST_F(Animation_Modules, RunAfterTheInteractorsOneAfterTheOther)
{
    Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head();
    // Compares the text through std::string, since comparing two C strings would compare
    // addresses. A missing name ends the loop with null instead of running off the list.
    while (entry && std::string(entry->Name()) != "Inter_Text")
        entry = entry->Next();
    // An ASSERT, as the lines below read through this pointer; an EXPECT would go on and
    // dereference null.
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Next(), nullptr);
    EXPECT_STREQ(entry->Next()->Name(), "Inter_Anim");
    // The f suffix matters: 4.1f and the double 4.1 are different numbers, and EXPECT_EQ allows no
    // tolerance.
    EXPECT_EQ(entry->Next()->Priority(), 4.1f);
    ASSERT_NE(entry->Next()->Next(), nullptr);
    EXPECT_STREQ(entry->Next()->Next()->Name(), "Anim_Constraint");
    EXPECT_EQ(entry->Next()->Next()->Priority(), 4.2f);
}

// Checks the table both ways, key to name and name to key, so a name that has ended up under
// another key shows even when its own key still gives the right text.
TEST_F(Animation_Modules, RegisterTheirSlotNamesAndLeaveTheWidgetsTheirs)
{
    struct Case {
        Ov_Slot_Key key;
        const char* name;
    };
    // The keys are written as plain numbers, not as the Ov_ constants, so that renumbering a
    // constant fails here instead of passing unnoticed. The rows need no order.
    const Case cases[] = {
        {243, "~Ov_ANIMATE_FORWARD~"}, {233, "ANIMATION_METHOD"}, {239, "INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE"},
        {242, "ANIMATE_END_METHOD"},
        // The animators' keys, every one.
        {245, "ANIM_UPDATE_METHOD"}, {246, "INTERRUPT_METHOD"}, {247, "ANIM_CONSTRAINT"}, {248, "~RUNNING~"},
        {249, "PATH_LENGTH"}, {251, "VALUES"}, {252, "CURRENT_PHASE"}, {250, "INTERRUPTIBLE"},
        {265, "SUB_ANIMATOR"}, {253, "VELOCITY"}, {255, "CURRENT_VELOCITY"}, {254, "DURATION"},
        {256, "CURRENT_DURATION"}, {257, "~TIMING_MODE~"}, {258, "MIN_REPEAT_DELAY"}, {259, "TIMING_FUNCTION"},
        {260, "PATH_FUNCTION"}, {261, "INITIAL_DELAY"}, {262, "SHARPNESS_1"}, {263, "SHARPNESS_2"},
        {264, "RGB_COLOR"}, {270, "WINDUP_DELAY"}, {269, "WINDUP_AMOUNT"}, {273, "WIGGLE_DELAY"},
        {272, "WIGGLE_AMOUNT"}, {271, "WIGGLES"}, {274, "~EXAGGERATOR_STATE~"}, {266, "VISIBLE_LOCATION"},
        {267, "INVISIBLE_LOCATION"}, {275, "~POINT_VALUE_1~"}, {276, "~POINT_VALUE_2~"}, {278, "~CURRENT_PATH~"},
        {277, "LIST_OF_VALUES"},
    };
    for (const Case& c : cases) {
        // STREQ takes a null name as a mismatch, so a key with no name fails its row and the loop
        // goes on to the next one.
        EXPECT_STREQ(Ov_Get_Slot_Name(c.key), c.name);
        EXPECT_EQ(Ov_Get_Slot_Key(c.name), c.key);
    }
    // These five keys have constants but no registered name, and asking for one has to give null,
    // not an empty string. Whoever names one of them has to move it to the table above.
    for (Ov_Slot_Key unnamed : {Ov_FADE_WITH_VALUE, Ov_VALUE_1, Ov_VALUE_2, Ov_SMALL_INCREMENT, Ov_OPERATES_ON})
        EXPECT_EQ(Ov_Get_Slot_Name(unnamed), nullptr) << unnamed;
}

// The registry is queried by type tag for the class and the name. The three function types and the
// constraint belong to the method class, the end action to the enum class.
TEST_F(Animation_Modules, RegisterTheMethodTypesAndTheEndActions)
{
    for (Ov_ID_Tag tag : {Ov_Anim_Update_Method::Type_Tag(), Ov_Timing_Function::Type_Tag(), Ov_Path_Function::Type_Tag()})
        EXPECT_EQ(Ov_Type_Class(tag), Ov_METHOD_CLASS);
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_Timing_Function::Type_Tag()), "Ov_Timing_Function");
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_Animation_End_Action::Type_Tag()), "Ov_Animation_End_Action");
    EXPECT_EQ(Ov_Type_Class(Ov_Animation_End_Action::Type_Tag()), Ov_ENUM_CLASS);
    // Streaming an Ov_Value prints an enum by its value's name, so one string checks the three
    // labels together.
    std::ostringstream names;
    names << Ov_Value(Ov_ANIMATION_STOP) << ' ' << Ov_Value(Ov_ANIMATION_WRAP) << ' ' << Ov_Value(Ov_ANIMATION_BOUNCE);
    EXPECT_EQ(names.str(), "Ov_ANIMATION_STOP Ov_ANIMATION_WRAP Ov_ANIMATION_BOUNCE");
    // The enum made from the zero constant has to be STOP; reordering the end actions would change
    // what zero means.
    EXPECT_EQ(Ov_Animation_End_Action(Ov_Zero_Constant), Ov_ANIMATION_STOP);
    EXPECT_EQ(Ov_Type_Class(Animation_Constraint::Type_Tag()), Ov_METHOD_CLASS);
    EXPECT_STREQ(Ov_Type_Name_Of(Animation_Constraint::Type_Tag()), "Animation_Constraint");
}

// Reads the slots from the prototype itself. An animator made with Create and left alone works
// with these values, so a change to one of them also shifts the times that the animator tests
// compute.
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
    // A slot key serves as the mode: 253 is the key paired with VELOCITY in the name table above,
    // and the blink animator below holds 254, the key of DURATION.
    EXPECT_EQ(Int(Ov_Animator, Ov_TIMING_MODE), 253);
    // At 200 pixels per second a move from 0 to 100 takes 500 ms. One pixel takes 5 ms, less than
    // the minimum delay checked next, so the timer ticks every 25 ms.
    EXPECT_EQ(Float(Ov_Animator, Ov_VELOCITY), 200.0f);
    EXPECT_EQ(Milliseconds(Ov_Animator, Ov_MIN_REPEAT_DELAY), 25u);
    EXPECT_TRUE(bool(Ov_Animator.Get(Ov_INTERRUPTIBLE)));
    EXPECT_FALSE(bool(Ov_Animator.Get(Ov_RUNNING)));
    // The two slots are empty in different ways: VALUE has no value at all, while VALUES is a list
    // of length 0.
    EXPECT_FALSE(Ov_Animator.Get(Ov_VALUE).Has_Value());
    EXPECT_EQ(Ov_Value_List(Ov_Animator.Get(Ov_VALUES)).Length(), 0);
}

// A row checks one slot, so a prototype with several settings takes several rows. The linear path
// of the object-in-owner animator equals the one in Ov_Animator, so its row holds whether the slot
// is set or inherited.
TEST_F(Animation_Modules, MakeTheSimpleAnimators)
{
    struct Case {
        const Ov_Object* prototype;
        const char* name;
        Ov_Slot_Key key;
        Ov_Value value;
    };
    // Built inside the test body, so the method values are made when the test runs and not during
    // static initialization, whose order across source files is not fixed.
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
        // ASSERT leaves the whole test at the first invalid prototype, as the lines below would
        // read slots of an object that is not there.
        ASSERT_TRUE(c.prototype->Is_Valid()) << c.name;
        EXPECT_STREQ(c.prototype->Get_Name(), c.name);
        // Asks for the direct prototype, so putting another animator in between fails here even if
        // the inherited slots look the same.
        EXPECT_EQ(c.prototype->Get_Prototype(), Ov_Animator) << c.name;
        // The stream adds the name, the key and the value found, as EXPECT_TRUE alone would report
        // only false.
        EXPECT_TRUE(c.prototype->Get(c.key) == c.value) << c.name << " " << c.key << " " << c.prototype->Get(c.key);
    }
}

// The order of making is read back from the instance list of Ov_Animator. Each sub-animator stands
// just before the compound animator that uses it, so it exists by the time its owner is made.
TEST_F(Animation_Modules, MakeTheAnimatorsInTheirOrder)
{
    const std::vector<std::string> order = {
        "Ov_Stepping_Animator",     "Ov_Style_Animator",        "Ov_Exaggerated_Sub_Animator",
        "Ov_Exaggerated_Animator",  "Ov_Visible_Sub_Animator",  "Ov_Visible_Animator",
        "Ov_Fly_Apart_Animator",    "Ov_Blink_Animator",        "Ov_Through_List_Animator",
        "Ov_Object_In_Owner_Animator", "Ov_Point_List_Animator",
    };
    // The instances of Ov_Animator come newest first.
    std::vector<std::string> made;
    Ov_Instance_Iterator instances(Ov_Animator);
    // Inserting at the front turns the newest-first walk around: Ov_Point_List_Animator is visited
    // first and Ov_Stepping_Animator last, so the stepping animator ends up at index 0, as in the
    // expected list.
    for (instances.Start(); !instances.Past_Last(); instances.Next()) {
        const char* name = instances.Get().Get_Name();
        // Names outside the expected list are passed over, so other instances do no harm. The null
        // test has to come first: std::find would otherwise compare a std::string with a null
        // pointer, which is undefined.
        if (name && std::find(order.begin(), order.end(), name) != order.end())
            made.insert(made.begin(), name);
    }
    // Comparing whole vectors also catches a missing or repeated name, not just a swapped pair.
    EXPECT_EQ(made, order);
}

TEST_F(Animation_Modules, MakeTheCompoundAnimatorsAndTheEndActionCommands)
{
    // The sub-animators are reached through their owners' slot. They are kept in named locals
    // because the table below stores addresses, which must stay valid until its loop ends.
    Ov_Object exaggerated_sub = Ov_Exaggerated_Animator.Get_Object(Ov_SUB_ANIMATOR);
    Ov_Object visible_sub = Ov_Visible_Animator.Get_Object(Ov_SUB_ANIMATOR);
    EXPECT_STREQ(exaggerated_sub.Get_Name(), "Ov_Exaggerated_Sub_Animator");
    EXPECT_STREQ(visible_sub.Get_Name(), "Ov_Visible_Sub_Animator");
    struct Case {
        const Ov_Object* object;
        Ov_Slot_Key key;
        Ov_Value value;
    };
    // The wrap and bounce commands differ in their do method but share the abort method, so a
    // change to discard_intermediate_values reaches both.
    const Case cases[] = {
        {&Ov_Exaggerated_Animator, Ov_START_DO_METHOD, Ov_Value(Ov_Exaggerated_Animator_Start_Do)},
        {&Ov_Exaggerated_Animator, Ov_ABORT_DO_METHOD, Ov_Value(Ov_Exaggerated_Animator_Abort_Do)},
        {&Ov_Exaggerated_Animator, Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Exaggerated_Animator_Interim_Do)},
        {&Ov_Exaggerated_Animator, Ov_DO_METHOD, Ov_Value(Ov_Exaggerated_Animator_Do)},
        {&Ov_Exaggerated_Animator, Ov_WINDUP_DELAY, Time(200)},
        {&Ov_Exaggerated_Animator, Ov_WINDUP_AMOUNT, 5},
        {&Ov_Exaggerated_Animator, Ov_WIGGLE_DELAY, Time(100)},
        {&Ov_Exaggerated_Animator, Ov_WIGGLE_AMOUNT, 2},
        {&Ov_Exaggerated_Animator, Ov_WIGGLES, 4},
        {&Ov_Exaggerated_Animator, Ov_EXAGGERATOR_STATE, -2},
        {&exaggerated_sub, Ov_DO_METHOD, Ov_Value(Ov_Exaggerated_Sub_Do)},
        {&Ov_Visible_Animator, Ov_START_DO_METHOD, Ov_Value(Ov_Visible_Animator_Start_Do)},
        {&Ov_Visible_Animator, Ov_INTERRUPT_METHOD, Ov_Value(Ov_Visible_Animator_Interrupt)},
        {&Ov_Visible_Animator, Ov_ABORT_DO_METHOD, Ov_Value(Ov_Visible_Animator_Abort_Do)},
        {&Ov_Visible_Animator, Ov_DO_METHOD, Ov_Value(Ov_Visible_Animator_Do)},
        {&Ov_Visible_Animator, Ov_PATH_FUNCTION, Ov_Value(Ov_Step_Path)},
        {&Ov_Visible_Animator, Ov_FADE_WITH_VALUE, false},
        {&Ov_Visible_Animator, Ov_VISIBLE_LOCATION, 0},
        {&visible_sub, Ov_DO_METHOD, Ov_Value(Ov_Visible_Sub_Do)},
        {&visible_sub, Ov_DURATION, Time(500)},
        {&Ov_Fly_Apart_Animator, Ov_START_DO_METHOD, Ov_Value(Ov_Visible_By_Fly_Apart_Start_Do)},
        {&Ov_Fly_Apart_Animator, Ov_ABORT_DO_METHOD, Ov_Value(Ov_Fly_Apart_Animator_Abort_Do)},
        {&Ov_Fly_Apart_Animator, Ov_DO_METHOD, Ov_Value(Ov_Fly_Apart_Animator_Do)},
        {&Ov_Fly_Apart_Animator, Ov_PATH_FUNCTION, Ov_Value(Ov_Step_Path)},
        {&Ov_Animation_Wrap_Command, Ov_DO_METHOD, Ov_Value(wrap_do)},
        {&Ov_Animation_Wrap_Command, Ov_ABORT_DO_METHOD, Ov_Value(discard_intermediate_values)},
        {&Ov_Animation_Bounce_Command, Ov_DO_METHOD, Ov_Value(bounce_do)},
        {&Ov_Animation_Bounce_Command, Ov_ABORT_DO_METHOD, Ov_Value(discard_intermediate_values)},
    };
    // Streams the object itself, since these rows carry no name of their own.
    for (const Case& c : cases)
        EXPECT_TRUE(c.object->Get(c.key) == c.value) << *c.object << " " << c.key << " " << c.object->Get(c.key);
    // The visible animator's hidden place and size are unset; its VALUE follows nothing.
    for (Ov_Slot_Key key : {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT})
        EXPECT_EQ(Ov_Visible_Animator.Get(key).Get_Tag(), Ov_NO_VALUE_TAG) << key;
    // The exaggerated animator's VALUE follows its sub-animator's, and stays a formula when set.
    Ov_Object exaggerated = Keep(Ov_Exaggerated_Animator.Create());
    // The 3 is set first and the 8 then comes through the sub-animator. Had setting VALUE replaced
    // the formula with a plain number, the read below would give 3.
    exaggerated.Set(Ov_VALUE, 3);
    exaggerated.Get_Object(Ov_SUB_ANIMATOR).Set(Ov_VALUE, 8);
    EXPECT_EQ(Int(exaggerated, Ov_VALUE), 8);
    // The two end-action commands are told apart by name.
    for (const Ov_Object* command : {&Ov_Animation_Wrap_Command, &Ov_Animation_Bounce_Command}) {
        EXPECT_EQ(command->Get_Prototype(), Ov_Command);
        // Looks the name up and expects this very object's data back. Two commands under one name
        // could not both pass, as a lookup gives one item.
        EXPECT_EQ(Ov_Item_With_Debug_Name(command->Get_Name()), static_cast<Ov_Registered_Type*>(command->Get_Data()));
    }
    EXPECT_STREQ(Ov_Animation_Wrap_Command.Get_Name(), "Ov_Animation_Wrap_Command");
    EXPECT_STREQ(Ov_Animation_Bounce_Command.Get_Name(), "Ov_Animation_Bounce_Command");
}

TEST_F(Animation_Modules, MakeTheCommandsAndTheInteractor)
{
    EXPECT_TRUE(Animation_Command.Is_Instance_Of(Ov_Command));
    // These two methods sit on the base, where the commands derived from it can inherit them. The
    // loop below checks the descent, not these slots again.
    EXPECT_EQ(Animation_Command.Get(Ov_SELECTIVE_UNDO_ALLOWED), Ov_Value(Ov_Selective_Allowed_Return_False));
    EXPECT_EQ(Animation_Command.Get(Ov_SELECTIVE_REPEAT_NEW_ALLOWED), Ov_Value(Ov_Selective_New_Allowed_Return_False));
    // The step is held by address and dereferenced when the expected value is made, so a row
    // refers to the global method itself and not to a copy.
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
        // Is_Instance_Of accepts any depth. Constant_Velocity_Command comes from
        // Animator_Animation_Command, as checked after the loop, so comparing direct prototypes
        // would fail for it.
        EXPECT_TRUE(c.prototype->Is_Instance_Of(Animation_Command)) << c.name;
        EXPECT_EQ(c.prototype->Get(Ov_INTERIM_DO_METHOD), Ov_Value(*c.step)) << c.name;
        EXPECT_TRUE(c.prototype->Get(Ov_LABEL) == "Animation command") << c.name;
    }
    EXPECT_TRUE(Constant_Velocity_Command.Is_Instance_Of(Animator_Animation_Command));
    EXPECT_EQ(Ov_Animation_Interactor.Get_Prototype(), Ov_Interactor);
    EXPECT_EQ(Ov_Animation_Interactor.Get(Ov_INTER_STOP_METHOD), Ov_Value(Ov_Animation_Stop_Method));
    EXPECT_FALSE(bool(Ov_Animation_Interactor.Get(Ov_STOP_WHEN)));
}

// In child processes, so that the other tests keep their toolkit.
TEST(Animation_Cleanup, DestroysTheAnimatorsAndEmptiesTheirGlobals)
{
    // The exit code is the child's answer: an EXPECT failing in there would not reach the parent,
    // so the checks are folded into one bool. The globals must lose their data, while the instance
    // made just before the clean-up only has to turn invalid. std::_Exit ends the child without
    // running static destructors on what the clean-up has left.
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

// Names in the order of destruction, filled by the hook and read by the test below. It lives at
// namespace scope because the hook has no argument through which a local list could be passed.
std::vector<std::string> destroyed;

void Note_Destroyed(const Ov_Object& object, const Ov_Object&, int code)
{
    // The hook is told an event code, so it picks out destruction. Unnamed objects are skipped, as
    // making a std::string from null is undefined. The name is copied, since the object is about
    // to go.
    if (code == Ov_HOOK_DESTROYING && object.Get_Name())
        destroyed.push_back(object.Get_Name());
}

TEST(Animation_Cleanup, DestroysTheFlyApartAnimatorFirstAndTheModuleStartsAgain)
{
    // The hook is set for the clean-up call alone. The old handle to the fly-apart animator is
    // kept to tell a newly made object from the old one after the second start: a global equal to
    // it would fail. Last, a slot under the constraint is set from 0 to 40 and still reads 0 while
    // the animator runs, which shows that the change has become an animation starting at the old
    // value instead of a jump.
    EXPECT_EXIT(
        {
            Ov_Object_Hook = Note_Destroyed;
            Ov_Object fly_apart = Ov_Fly_Apart_Animator;
            Anim_Constraint_Cleanup();
            Ov_Object_Hook = nullptr;
            // The fly-apart animator goes first, then Ov_Animator with everything made from it.
            bool ok = !destroyed.empty() && destroyed[0] == "Ov_Fly_Apart_Animator" &&
                      std::find(destroyed.begin(), destroyed.end(), "Ov_Animator") != destroyed.end();
            for (const Ov_Object* global : {&Ov_Animator, &Ov_Exaggerated_Animator, &Ov_Visible_Animator,
                                            &Ov_Fly_Apart_Animator, &Ov_Blink_Animator, &Ov_Animation_Wrap_Command,
                                            &Ov_Animation_Bounce_Command})
                ok = ok && !global->Get_Data();
            Anim_Constraint_Initialize();
            ok = ok && Ov_Fly_Apart_Animator.Is_Valid() && Ov_Fly_Apart_Animator != fly_apart &&
                 Ov_Exaggerated_Animator.Get_Object(Ov_SUB_ANIMATOR).Is_Valid() &&
                 Ov_Animation_Bounce_Command.Is_Valid();
            // Animation through a constraint works as before.
            Ov_Object box = Ov_Rectangle.Create();
            box.Set(Ov_LEFT, 0);
            Ov_Object animator = Ov_Animator.Create();
            box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(animator));
            box.Set(Ov_LEFT, 40);
            ok = ok && int(box.Get(Ov_LEFT)) == 0 && bool(animator.Get(Ov_RUNNING));
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace animation_test
