// The ready-made where-tests, the interactor method types and the enumerations of
// interactors.

#include <sstream>

#include "Interactor_Test.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Where_Tests.h"

using namespace interactor_test;

namespace {

// A window with a group at (10, 10) of 100 x 100 holding a box at (0, 0) of 20 x 20 and a
// "text" at (50, 50) of 20 x 20 (a box standing in for the text prototype), and an
// interactor on the group.
class Where_Test : public Interactor_Test {
protected:
    // The group's corner at (10, 10) shifts its parts, so in window coordinates the box covers 10
    // to 30 both ways and the text 60 to 80. Ov_Text has to be set before the text is created from
    // it: being an instance of Ov_Text is what sets the text apart from the box in the text cases.
    Where_Test()
    {
        Ov_Text = test_box.Create("Test_Text");
        window = Realized_Window("win");
        group = Group_In(window, 10, 10, 100, 100);
        group.Set_Name("group");
        box = Box_In(group, 0, 0);
        text = Ov_Text.Create("text");
        text.Set(Ov_LEFT, 50).Set(Ov_TOP, 50).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
        group.Add_Part(text);
        interactor = Interactor_On(group, "inter");
    }
    ~Where_Test() override { Ov_Text = Ov_Object(); }

    // Runs a test as the interactor would, with x and y in window coordinates; an invalid object
    // as the result means that nothing was found.
    Ov_Object Where(const Ov_Where_Method& test, const Ov_Object& owner, int x, int y)
    {
        return test(interactor, owner, window, x, y);
    }

    Ov_Object window, group, box, text, interactor;
};

TEST_F(Where_Test, EachTestFindsItsKindOfObject)
{
    // The rows hold addresses of the fixture's objects, so one table can name the owner and the
    // expected result, with null for a miss.
    struct Case {
        const char* name;
        const Ov_Where_Method* test;
        const Ov_Object* owner;
        int x, y;
        const Ov_Object* found;  // null: nothing
    };
    // The points are picked by area: (15, 15) lies in the box, (65, 65) in the text, and (40, 40)
    // in the group but between its parts. At (15, 15) the window's own part is the group, while
    // the leaf test goes on down to the box. Over the background the part test finds nothing, but
    // the leaf test answers the group itself.
    const Case cases[] = {
        {"in the group", &Ov_Inter_In, &group, 100, 100, &group},
        {"in the box", &Ov_Inter_In, &box, 15, 15, &box},
        {"outside the box", &Ov_Inter_In, &box, 35, 35, nullptr},
        {"part: the member", &Ov_Inter_In_Part, &group, 15, 15, &box},
        {"part: the background", &Ov_Inter_In_Part, &group, 40, 40, nullptr},
        {"object or part of a group", &Ov_Inter_In_Object_Or_Part, &group, 65, 65, &text},
        {"object or part: background", &Ov_Inter_In_Object_Or_Part, &group, 40, 40, nullptr},
        {"object or part of a box", &Ov_Inter_In_Object_Or_Part, &box, 12, 12, &box},
        {"object or part of a window", &Ov_Inter_In_Object_Or_Part, &window, 15, 15, &group},
        {"leaf", &Ov_Inter_In_Leaf, &window, 15, 15, &box},
        {"leaf: the group itself", &Ov_Inter_In_Leaf, &group, 40, 40, &group},
        {"text", &Ov_Inter_In_Text, &text, 65, 65, &text},
        {"text: not a text", &Ov_Inter_In_Text, &box, 15, 15, nullptr},
        {"text part", &Ov_Inter_In_Text_Part, &group, 65, 65, &text},
        {"text part over a box", &Ov_Inter_In_Text_Part, &group, 15, 15, nullptr},
        {"text object or part", &Ov_Inter_In_Text_Object_Or_Part, &group, 65, 65, &text},
        {"text object or part of a box", &Ov_Inter_In_Text_Object_Or_Part, &box, 15, 15, nullptr},
        {"text leaf", &Ov_Inter_In_Text_Leaf, &window, 65, 65, &text},
        {"text leaf over a box", &Ov_Inter_In_Text_Leaf, &window, 15, 15, nullptr},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since every row fails at the same lines.
        SCOPED_TRACE(c.name);
        Ov_Object found = Where(*c.test, *c.owner, c.x, c.y);
        if (c.found)
            EXPECT_EQ(found, *c.found);
        else
            EXPECT_FALSE(found.Is_Valid()) << found;
    }
}

TEST_F(Where_Test, ObjectOutsideItsOwnersAreaIsNotFound)
{
    box.Set(Ov_LEFT, 95);  // reaches past the group's right edge at 110
    Settle();
    // The box now covers 105 to 125 across. At 107 it is inside the group too; at 112 it is still
    // inside its own area but beyond the group's edge, so both tests must miss it.
    EXPECT_EQ(Where(Ov_Inter_In, box, 107, 15), box);
    EXPECT_FALSE(Where(Ov_Inter_In, box, 112, 15).Is_Valid());
    EXPECT_FALSE(Where(Ov_Inter_In_Leaf, box, 112, 15).Is_Valid());
}

TEST_F(Where_Test, TracedInteractorSaysWhatItTests)
{
    // Output is captured in pairs, because only one capture may be open at a time. This first one
    // swallows whatever turning the trace on prints, so that the comparison below sees the tests'
    // lines alone.
    testing::internal::CaptureStdout();
    Ov_Add_Inter_Trace_Object(interactor);
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    // The owner is a group, so the trace must name the branch that looks at its parts; the objects
    // found don't matter here.
    Where(Ov_Inter_In_Object_Or_Part, group, 15, 15);
    Where(Ov_Inter_In_Text_Leaf, window, 15, 15);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " --attached to group, so testing part of <group>\n --testing text leaf of <win>\n");
    // Tracing is ended here so that it doesn't run on into later tests, and its output is dropped.
    testing::internal::CaptureStdout();
    Ov_Stop_Inter_Trace();
    testing::internal::GetCapturedStdout();
}

TEST(Interactor_Types, MethodTypesAndEnumerationsCarryTheirNames)
{
    Ov_Register_Interactor_Types();
    // The list's element type is deduced from the first row, which is why only that one spells out
    // std::pair.
    for (auto [tag, name] : {std::pair{Ov_Where_Method::Type_Tag(), "Ov_Where_Method"},
                             {Ov_Event_Method::Type_Tag(), "Ov_Event_Method"},
                             {Ov_Custom_Gridding_Method::Type_Tag(), "Ov_Custom_Gridding_Method"},
                             {Ov_Create_New_Object_Method::Type_Tag(), "Ov_Create_New_Object_Method"},
                             {Ov_Text_Edit_Method::Type_Tag(), "Ov_Text_Edit_Method"},
                             {Ov_Register_Command_Method::Type_Tag(), "Ov_Register_Command_Method"},
                             {Ov_Mouse_Event_Method::Type_Tag(), "Ov_Mouse_Event_Method"},
                             {Ov_Current_Location_Method::Type_Tag(), "Ov_Current_Location_Method"},
                             {Ov_Text_Check_Legal_Method::Type_Tag(), "Ov_Text_Check_Legal_Method"},
                             {Ov_Inter_Internal_Method::Type_Tag(), "Ov_Inter_Internal_Method"}}) {
        EXPECT_STREQ(Ov_Type_Name_Of(tag), name);
        EXPECT_EQ(Ov_Type_Class(tag), Ov_METHOD_CLASS);
    }
    std::ostringstream printed;
    printed << Ov_CHOICE_LIST_TOGGLE << " " << Ov_ATTACH_CENTER << " " << Ov_ATTACH_WHERE_HIT;
    EXPECT_EQ(printed.str(), "Ov_CHOICE_LIST_TOGGLE Ov_ATTACH_CENTER Ov_ATTACH_WHERE_HIT");
    // The reverse of the printing above: a name and the type's tag give back the value.
    EXPECT_EQ(Ov_Value_From_Text("Ov_ATTACH_END_2", Ov_Move_Grow_Where_Attach::Type_Tag()), Ov_Value(Ov_ATTACH_END_2));
    EXPECT_TRUE(Ov_Move_Grow_Where_Attach(Ov_Value(Ov_ATTACH_SW)) == Ov_ATTACH_SW);
    // A plain zero is accepted and reads as Ov_ATTACH_WHERE_HIT, whereas the plain 4 below is
    // fatal.
    EXPECT_TRUE(Ov_Move_Grow_Where_Attach(Ov_Zero_Constant) == Ov_ATTACH_WHERE_HIT);
    EXPECT_OV_FATAL((void)Ov_Move_Grow_Where_Attach(Ov_Value(4)),
                    ov_test::Fatal_Text_After("** Tried to set a Ov_Move_Grow_Where_Attach enum with a non "
                                              "Ov_Move_Grow_Where_Attach wrapper: 4\n"));
    // Being a method isn't enough: a where-test's wrapper carries another method type's tag and is
    // refused.
    EXPECT_OV_FATAL(Ov_Inter_Internal_Method{Ov_Value(Ov_Inter_In)},
                    ov_test::Fatal_Text_After("** Tried to assign a Ov_Inter_Internal_Method method with a non "
                                              "Ov_Inter_Internal_Method wrapper: Ov_Inter_In\n"));
}

}  // namespace
