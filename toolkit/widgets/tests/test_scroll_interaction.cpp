// Operating a scroll bar with the mouse: arrow and trough presses that step or page at once
// and then repeat while held, dragging the indicator, the abort that puts the value back,
// and the one undoable change each whole press or drag makes.

#include <string>
#include <vector>

#include "Scroll_Test.h"
#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "widgets/Ov_Scroll_Widgets.h"

using namespace widget_test;

namespace {

// The values the bar's command is told of, one per DO of an intermediate or final step.
std::vector<int> scroll_reports;
void Report_Bar_Value(Ov_Object command)
{
    scroll_reports.push_back(int(command.Get_Owner().Get(Ov_VALUE)));
}
Ov_Object_Method::Wrapper report_wrapper(Report_Bar_Value, "test_report_bar_value");

class Scroll_Interaction : public Scroll_Test {
protected:
    Scroll_Interaction()
    {
        scroll_reports.clear();
        bar = Kept(Placed(Vertical_Scroll_Bar, Ov_WINDOWS_LOOK, 20, 20));
    }

    // A press and release at once, a second after the last action.
    void Click(int x, int y)
    {
        Wait(1000);
        Press(x, y);
        Release(x, y);
    }

    int Value() const { return Int(bar, Ov_VALUE); }
    Ov_Object Command() const { return bar.Get_Object(Ov_COMMAND); }
    Ov_Object Animator() const { return Ov_Get_Animator_Of_Slot(bar, Ov_VALUE); }

    // The window points of the bar's pieces (the bar at (20, 20), 16 x 200, Windows look).
    static constexpr int X = 28;
    static constexpr int First_Arrow_Y = 28;
    static constexpr int Second_Arrow_Y = 212;
    static constexpr int Indicator_Y = 20 + 83 + 10;  // 10 pixels into the indicator at 50

    Ov_Object bar;
};

TEST_F(Scroll_Interaction, AHeldArrowStepsAtOnceThenAfterTheInitialDelayThenEveryRepeatDelay)
{
    Wait(1000);
    Press(X, Second_Arrow_Y);
    EXPECT_EQ(Value(), 51);
    EXPECT_TRUE(bar.Get_Object(Ov_SCROLL_ARROW2).Get(Ov_INTERIM_SELECTED).Is_Valid());
    Wait(490);
    EXPECT_EQ(Value(), 51);
    Wait(20);  // 510 ms
    EXPECT_EQ(Value(), 52);
    Wait(25);
    EXPECT_EQ(Value(), 52);
    Wait(50);
    EXPECT_EQ(Value(), 53);
    Wait(50);
    EXPECT_EQ(Value(), 54);
    Release(X, Second_Arrow_Y);
    EXPECT_EQ(Value(), 54);
    EXPECT_FALSE(bar.Get_Object(Ov_SCROLL_ARROW2).Get(Ov_INTERIM_SELECTED).Is_Valid());
    EXPECT_TRUE(No_Timer_Left());
    Wait(200);
    EXPECT_EQ(Value(), 54);
    EXPECT_EQ(Int(Command(), Ov_VALUE), 54);

    ASSERT_EQ(History().size(), 1u);
    Undo();
    EXPECT_EQ(Value(), 50);
    Redo();
    EXPECT_EQ(Value(), 54);
}

TEST_F(Scroll_Interaction, PressesStepAndPageTowardTheEndTheyAreNearest)
{
    struct Case {
        const char* what;
        int first, last, value;
        int y;  // of the press, in the window
        int expected;
    };
    const Case cases[] = {
        {"second arrow", 0, 100, 50, Second_Arrow_Y, 51},
        {"first arrow", 0, 100, 50, First_Arrow_Y, 49},
        {"first arrow with VALUE_1 the larger", 100, 0, 50, First_Arrow_Y, 51},
        {"trough below the indicator", 0, 100, 50, 20 + 150, 60},
        {"trough above the indicator", 0, 100, 50, 20 + 50, 40},
        {"trough below, VALUE_2 the smaller", 100, 0, 50, 20 + 150, 40},
        {"a value beyond the range is clamped first", 0, 100, 150, First_Arrow_Y, 99},
        {"at the end", 0, 100, 100, Second_Arrow_Y, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.Set(Ov_VALUE_1, c.first).Set(Ov_VALUE_2, c.last).Set(Ov_VALUE, c.value);
        Settle();
        Click(X, c.y);
        EXPECT_EQ(Value(), c.expected);
        EXPECT_TRUE(No_Timer_Left());
    }
}

TEST_F(Scroll_Interaction, AnAbortDuringTheRepeatsPutsTheValueBackAndRecordsNothing)
{
    Wait(1000);
    Press(X, Second_Arrow_Y);
    Wait(600);
    ASSERT_GT(Value(), 52);
    Type_Abort_Key();
    EXPECT_EQ(Value(), 50);
    EXPECT_TRUE(No_Timer_Left());
    Wait(200);
    Release(X, Second_Arrow_Y);
    EXPECT_EQ(Value(), 50);
    EXPECT_TRUE(History().empty());
    // The undo mark is cleared: the next press is recorded.
    EXPECT_EQ(Int(Command(), Ov_IMPLEMENTATION_PARENT), 0);
    Click(X, Second_Arrow_Y);
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(Scroll_Interaction, DraggingTheIndicatorReportsEveryValueAndRecordsOneChange)
{
    Command().Set(Ov_DO_METHOD, Ov_Value(&report_wrapper));
    Wait(1000);
    Press(X, Indicator_Y);
    for (int y : {Indicator_Y + 10, Indicator_Y + 20, Indicator_Y + 40})
        Move(X, y);
    Release(X, Indicator_Y + 40);
    // The indicator's top went from 83 to 93, 103 and 123 of the trough's 16..151; the
    // press reports its place as found (83 maps back to 49), the release's last step and
    // the final DO the last value again.
    EXPECT_EQ(Value(), 79);
    EXPECT_EQ(scroll_reports, (std::vector<int>{49, 57, 64, 79, 79, 79}));
    EXPECT_EQ(Int(bar.Get_Object(Ov_SCROLL_INDICATOR), Ov_TOP), 122);
    ASSERT_EQ(History().size(), 1u);
    Undo();
    EXPECT_EQ(Value(), 50);
    EXPECT_EQ(Int(bar.Get_Object(Ov_SCROLL_INDICATOR), Ov_TOP), 83);
}

TEST_F(Scroll_Interaction, DraggingOverAFloatRangeGivesFloats)
{
    bar.Set(Ov_VALUE_1, 0.0f).Set(Ov_VALUE_2, 1.0f).Set(Ov_VALUE, 0.5f);
    Settle();
    Wait(1000);
    Press(X, Indicator_Y);
    Move(X, Indicator_Y + 10);
    Release(X, Indicator_Y + 10);
    const Ov_Value value = bar.Get(Ov_VALUE);
    ASSERT_EQ(value.Get_Tag(), Ov_FLOAT_TAG);
    EXPECT_FLOAT_EQ(float(value), 77.0f / 135.0f);
}

TEST_F(Scroll_Interaction, AnAbortedDragPutsTheValueBackAndRecordsNothing)
{
    Wait(1000);
    Press(X, Indicator_Y);
    Move(X, Indicator_Y + 30);
    ASSERT_NE(Value(), 50);
    Type_Abort_Key();
    Release(X, Indicator_Y + 30);
    EXPECT_EQ(Value(), 50);
    EXPECT_TRUE(History().empty());
    // The indicator still follows the value.
    bar.Set(Ov_VALUE, 100);
    Settle();
    EXPECT_EQ(Int(bar.Get_Object(Ov_SCROLL_INDICATOR), Ov_TOP), 151);
}

}  // namespace
