// The method types of descriptions and context nodes: a method stored in a slot is called
// with its arguments in their order, a method of another type is refused, and the kinds of
// result print by name.

#include "Behaviour_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Type_Name.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

using behaviour_test::Printed;

// Function pointers wrapped with a name travel through Ov_Value and come back as typed methods.
// One test calls such a method from a slot and reads the order of its arguments out of the joined
// names; another converts each wrapper to the wrong method type and expects a fatal error that
// quotes the wrapper's name. The last turns kinds of result into text and back.
Ov_Value Compute_Names(Ov_Object& description, Evaluation_Environment& environment)
{
    return Ov_Value((std::string(description.Get_Name()) + " " + environment.event.Get_Name() + " " +
                     environment.current_object.Get_Name() + " " + environment.selected_item.Get_Name())
                        .c_str());
}
// The slot gets the address of this wrapper, so it lives at namespace scope and outlasts the
// objects that point to it.
Compute_Method::Wrapper compute_names_wrapper(Compute_Names, "test_compute_names");

bool Forbids_Nothing(Ov_Object&, Context&)
{
    return false;
}
Forbidden_Test_Method::Wrapper forbids_nothing_wrapper(Forbids_Nothing, "test_forbids_nothing");

using Method_Type_Test = behaviour_test::Behaviour_Test;

TEST_F(Method_Type_Test, AComputeMethodInASlotGetsItsEnvironmentInOrder)
{
    Register_Behaviour_Method_Types();
    Ov_Object description = ROOT.Create("description");
    description.Add(Ov_VALUE, Ov_Value(&compute_names_wrapper));
    Ov_Object event = ROOT.Create("event"), current = ROOT.Create("current"), selected = ROOT.Create("selected");
    Evaluation_Environment environment(event, current, selected);

    // The conversion from the slot's value to the typed method happens here, and the call below
    // then runs Compute_Names.
    Compute_Method compute = description.Get(Ov_VALUE);
    EXPECT_EQ(Printed(compute(description, environment)), "description event current selected");
    // These were created directly under ROOT, so the test destroys them itself.
    for (Ov_Object* object : {&description, &event, &current, &selected})
        object->Destroy();
}

TEST_F(Method_Type_Test, AMethodOfAnotherTypeIsRefused)
{
    // The conversion alone must be fatal: neither method is called, and the cast to void only
    // discards the result.
    Ov_Value forbidden_test(&forbids_nothing_wrapper);
    EXPECT_OV_FATAL((void)Context_Test_Method(forbidden_test),
                    ov_test::Fatal_Text_After("** Tried to assign a Context_Test_Method method with a non "
                                              "Context_Test_Method wrapper: test_forbids_nothing\n"));
    Ov_Value compute(&compute_names_wrapper);
    EXPECT_OV_FATAL((void)Forbidden_Test_Method(compute),
                    ov_test::Fatal_Text_After("** Tried to assign a Forbidden_Test_Method method with a non "
                                              "Forbidden_Test_Method wrapper: test_compute_names\n"));
}

TEST_F(Method_Type_Test, KindsOfResultPrintByName)
{
    EXPECT_EQ(Printed(Type_Name(2)), "LOCATION");
    EXPECT_EQ(Printed(Ov_Value(OBJECT)), "OBJECT");
    // A kind put into an Ov_Value must convert back to the same kind.
    EXPECT_EQ(Type_Name(Ov_Value(VALUE)), VALUE);
}

}  // namespace
