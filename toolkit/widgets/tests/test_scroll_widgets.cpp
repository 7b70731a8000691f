// The scroll widgets' module within the toolkit's start: its place among the modules, the
// prototypes it makes in their descent, and what new bars, counters and groups are like.

#include <cstdint>
#include <limits>
#include <string>

#include "Scroll_Test.h"
#include "animation/Animation_Constraint.h"
#include "animation/Ov_Simple_Animators.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Move_Grow_Interactor.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Time.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Scroll_Widgets.h"

using namespace widget_test;

namespace {

using Scroll_Widgets = Scroll_Test;

// Checks what the scroll module leaves behind once the toolkit has started: its rank in the list
// of modules, the descent and names of its prototypes, and the defaults of new instances. Two
// further tests go beyond defaults, one working the counter's arrows with the mouse and simulated
// waits, the other sending extreme coordinates through a group and a button. The tests use the
// shared fixture as it is, under a local name.
TEST_F(Scroll_Widgets, ModuleRunsBetweenTheWidgetsFoundationAndTheButtons)
{
    // A rank is a module's position in the list, counted from 0, so -1 can mark a name that was
    // not met.
    int rank = 0, basics_rank = -1, scroll_rank = -1, buttons_rank = -1;
    for (Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head(); entry; entry = entry->Next(), ++rank) {
        std::string name = entry->Name();
        if (name == "Widgets_Basics")
            basics_rank = rank;
        if (name == "Button_Widgets")
            buttons_rank = rank;
        if (name == "Scroll_Widgets") {
            scroll_rank = rank;
            // The f suffix matters: 5.1 as a double differs from the nearest float, so an exact
            // comparison of the two would fail.
            EXPECT_EQ(entry->Priority(), 5.1f);
        }
    }
    // Stops here if the module was not found, since comparing ranks would then mean nothing.
    ASSERT_GE(scroll_rank, 0);
    EXPECT_LT(basics_rank, scroll_rank);
    EXPECT_LT(scroll_rank, buttons_rank);
}

TEST_F(Scroll_Widgets, PrototypesDescendAsTheyShould)
{
    struct Case {
        const Ov_Object& prototype;
        const Ov_Object& parent;
        const char* name;
    };
    const Case cases[] = {
        {Scroll_Inter_Command, Ov_Command, "Scroll_Inter_Command"},
        {Ov_Scroll_Arrow, Ov_Graphical_Object, "Ov_Scroll_Arrow"},
        {Ov_Scroll_Indicator, Ov_Graphical_Object, "Ov_Scroll_Indicator"},
        {Scroll_Bar_Animator, Ov_Stepping_Animator, "Scroll_Bar_Animator"},
        {Scroll_Bar, Widget_Group, "Scroll_Bar"},
        {Vertical_Scroll_Bar, Scroll_Bar, "Vertical_Scroll_Bar"},
        {Ov_Vertical_Up_Down_Counter, Vertical_Scroll_Bar, "Ov_Vertical_Up_Down_Counter"},
        {Horizontal_Scroll_Bar, Scroll_Bar, "Horizontal_Scroll_Bar"},
        {V_Scroll_In_Group, Vertical_Scroll_Bar, "V_Scroll_In_Group"},
        {H_Scroll_In_Group, Horizontal_Scroll_Bar, "H_Scroll_In_Group"},
        {Scrolling_Group, Widget_Group, "Scrolling_Group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An assertion, not an expectation: the checks below ask the object for its prototype and
        // name, which needs a valid object. A failure ends the whole test, later rows included.
        ASSERT_TRUE(c.prototype.Is_Valid());
        EXPECT_EQ(c.prototype.Get_Prototype(), c.parent);
        EXPECT_EQ(std::string(c.prototype.Get_Name()), c.name);
    }
    // Two steps up, because the interactor is read from Vertical_Scroll_Bar, itself an instance of
    // Scroll_Bar. The arrow and background interactors below are read from Scroll_Bar and are one
    // step from their prototype.
    EXPECT_EQ(Vertical_Scroll_Bar.Get_Object(Ov_INTERACTOR).Get_Prototype().Get_Prototype(), Ov_Move_Grow_Interactor);
    for (Ov_Slot_Key key : {Ov_ARROW_INTERACTOR, Ov_BACKGROUND_INTERACTOR})
        EXPECT_EQ(Scroll_Bar.Get_Object(key).Get_Prototype(), Ov_Choice_Interactor);
    for (Ov_Slot_Key key : {Ov_INTERACTOR, Ov_ARROW_INTERACTOR, Ov_BACKGROUND_INTERACTOR})
        EXPECT_TRUE(Scroll_Bar.Get_Object(key).Get_Object(Ov_COMMAND).Is_Instance_Of(Scroll_Inter_Command));
    EXPECT_EQ(std::string(Horizontal_Scroll_Bar.Get_Object(Ov_SCROLL_INDICATOR).Get_Name()), "H_Scroll_Indicator");
    // The prototype bar's value is driven by Scroll_Bar_Animator itself; a new bar gets an
    // instance of it.
    EXPECT_EQ(Ov_Get_Animator_Of_Slot(Scroll_Bar, Ov_VALUE), Scroll_Bar_Animator);
}

TEST_F(Scroll_Widgets, ANewVerticalBarShowsHalfOfItsRangeAndStepsByOneAndPagesByTen)
{
    Ov_Object bar = Kept(Placed(Vertical_Scroll_Bar, Ov_WINDOWS_LOOK));
    EXPECT_EQ(Box_Of(bar), (Box{20, 20, 16, 200}));
    EXPECT_EQ(Int(bar, Ov_VALUE), 50);
    EXPECT_EQ(Int(bar, Ov_VALUE_1), 0);
    EXPECT_EQ(Int(bar, Ov_VALUE_2), 100);
    EXPECT_FLOAT_EQ(float(bar.Get(Ov_PERCENT_VISIBLE)), 0.2f);
    EXPECT_EQ(Int(bar.Get_Object(Ov_SCROLL_INDICATOR), Ov_HEIGHT), 33);  // a fifth of the trough's 168
    EXPECT_EQ(Int(bar, Ov_SMALL_INCREMENT), 1);
    EXPECT_EQ(Int(bar, Ov_LARGE_INCREMENT), 10);
    // A held arrow steps at the press, waits this long for its first repeat, and then repeats at
    // the shorter delay below.
    EXPECT_EQ(Ov_Time(bar.Get(Ov_INITIAL_DELAY)).Get_Milliseconds(), 500u);
    EXPECT_EQ(Ov_Time(bar.Get(Ov_REPEAT_DELAY)).Get_Milliseconds(), 50u);
    EXPECT_EQ(std::string(Ov_String(bar.Get_Object(Ov_COMMAND).Get(Ov_LABEL))), "Scrollbar");
    // Each bar has an animator of its own.
    Ov_Object animator = Ov_Get_Animator_Of_Slot(bar, Ov_VALUE);
    EXPECT_TRUE(animator.Is_Instance_Of(Scroll_Bar_Animator));
    // Rules out a bar that merely shares the prototype's animator. The animator names the object
    // it works on in Ov_OPERATES_ON, so it has to be this bar's own.
    EXPECT_NE(animator, Scroll_Bar_Animator);
    EXPECT_EQ(animator.Get_Object(Ov_OPERATES_ON), bar);
}

TEST_F(Scroll_Widgets, ANewScrollingGroupShowsAFrameOntoFourHundredSquare)
{
    Ov_Object group = Kept(Placed(Scrolling_Group, Ov_WINDOWS_LOOK));
    EXPECT_EQ(Box_Of(group), (Box{20, 20, 150, 150}));
    EXPECT_EQ(Int(group, Ov_INNER_WIDTH), 400);
    EXPECT_EQ(Int(group, Ov_INNER_HEIGHT), 400);
    EXPECT_EQ(Ov_Style(group.Get(Ov_LINE_STYLE)), Ov_Black);
    // The one pixel is the black border's; with no line style the clip starts at 0.
    EXPECT_EQ(Int(group, Ov_CLIP_LEFT), 1);
    // The group's own slot holds a number and not a command object; the commands that act are
    // those of its two bars.
    EXPECT_EQ(Int(group, Ov_COMMAND), -1);
    Ov_Object v_bar = group.Get_Object(Ov_V_SCROLLER);
    Ov_Object h_bar = group.Get_Object(Ov_H_SCROLLER);
    EXPECT_TRUE(v_bar.Is_Instance_Of(V_Scroll_In_Group));
    EXPECT_TRUE(h_bar.Is_Instance_Of(H_Scroll_In_Group));
    // The group's width less the bar's: 150 - 16 = 134. The horizontal bar's top comes from the
    // height in the same way.
    EXPECT_EQ(Int(v_bar, Ov_LEFT), 134);  // at the right
    EXPECT_EQ(Int(h_bar, Ov_TOP), 134);   // at the bottom
    for (const Ov_Object& bar : {v_bar, h_bar}) {
        EXPECT_EQ(Int(bar, Ov_SMALL_INCREMENT), 10);
        EXPECT_EQ(Int(bar, Ov_LARGE_INCREMENT), 140);
        EXPECT_EQ(bar.Get_Object(Ov_COMMAND).Get(Ov_IMPLEMENTATION_PARENT), Ov_Value(-1));
    }
    EXPECT_EQ(std::string(Ov_String(v_bar.Get_Object(Ov_COMMAND).Get(Ov_LABEL))), "Scroll Vertical");
    EXPECT_EQ(std::string(Ov_String(h_bar.Get_Object(Ov_COMMAND).Get(Ov_LABEL))), "Scroll Horizontal");
    // The bars are not content: neither the prototype's parts list nor an instance's holds them.
    for (const Ov_Object& scrolling : {Scrolling_Group, group})
        EXPECT_TRUE(Ov_Value_List(scrolling.Get(Ov_GRAPHICAL_PARTS)).Empty());
}

TEST_F(Scroll_Widgets, TheUpDownCounterHasTwoArrowsThatStepAndRepeat)
{
    Ov_Object counter = Kept(Placed(Ov_Vertical_Up_Down_Counter, Ov_WINDOWS_LOOK));
    EXPECT_EQ(Box_Of(counter), (Box{20, 20, 16, 32}));
    // The counter descends from Vertical_Scroll_Bar, which has these parts, so they must be gone
    // from it and not just hidden. Asking with Ov_GET_ERROR_VALUE makes a missing slot come back
    // as an invalid value that can be tested.
    for (Ov_Slot_Key key : {Ov_SCROLL_INDICATOR, Ov_INTERACTOR, Ov_BACKGROUND_INTERACTOR})
        EXPECT_FALSE(counter.Get(key, Ov_GET_ERROR_VALUE).Is_Valid());
    Wait(1000);
    // The counter's corner is at (20, 20) and its second arrow covers 16 to 32 down, so this is
    // the arrow's middle. The first arrow's middle is 8 down.
    Press(28, 20 + 24);
    EXPECT_EQ(Int(counter, Ov_VALUE), 51);
    Wait(630);  // at 510, 570 and 620 ms
    // The press gave 51 and the three repeats give 52, 53 and 54. Another 50 ms after 620 is 670,
    // past the end of the wait.
    EXPECT_EQ(Int(counter, Ov_VALUE), 54);
    Release(28, 20 + 24);
    Press(28, 20 + 8);
    Release(28, 20 + 8);
    // The first arrow steps back once, from 54, and is let go before the initial delay can pass.
    EXPECT_EQ(Int(counter, Ov_VALUE), 53);
    EXPECT_TRUE(No_Timer_Left());
}

}  // namespace

namespace {

// A point far out (a behaviour may move a group or its parts to the edge of the coordinates)
// goes through a scrolling group and a button clamped to the range, without overflowing.
TEST_F(Scroll_Widgets, PointsAtTheEdgeOfTheCoordinatesAreClampedThroughGroupsAndButtons)
{
    Ov_Object group = Kept(Placed(Scrolling_Group, Ov_WINDOWS_LOOK));
    Ov_Object part = Ov_Rectangle.Create();
    group.Add_Part(part);
    Ov_Object button = Kept(Placed(Button, Ov_WINDOWS_LOOK));
    // The largest 32-bit coordinate, 2147483647. Adding even the 20 of the object's place would
    // overflow an int, which is undefined behaviour in C++.
    constexpr int most = std::numeric_limits<std::int32_t>::max();
    for (const Ov_Object& object : {group, button}) {
        Ov_Translate_Coordinates_Method translate = object.Get(Ov_TRANSLATE_COORDINATES_METHOD);
        // Starting from 0 makes the checks fail if the method leaves its outputs unset.
        int x = 0, y = 0;
        // The destination is a null object, so the point is not translated into any particular
        // object's coordinates.
        translate(object, Ov_Object(), most, most, x, y);
        EXPECT_EQ(x, most);
        EXPECT_EQ(y, most);
    }
}

}  // namespace
