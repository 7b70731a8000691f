// Scrolling a group through its bars: the bars' range and activity follow the inner area,
// the offset and the bar's value follow each other, and scrolls are recorded, undone,
// redone and selectively undone when the group's COMMAND is a command, never otherwise.

#include <vector>

#include "Scroll_Test.h"
#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "widgets/Ov_Scroll_Widgets.h"

using namespace widget_test;

namespace {

// Scrolls a group by setting its slots, clicking or holding an arrow and dragging the indicator,
// then checks that the group's offset, the vertical bar's value and the undo history agree. The
// group starts without a command of its own; tests that expect recorded scrolls call
// Record_Scrolls first. Settle follows changes made by the program, before the results are read.
class Scroll_Group_Commands : public Scroll_Test {
protected:
    Scroll_Group_Commands()
    {
        group = Kept(Placed(Scrolling_Group, Ov_WINDOWS_LOOK, 10, 10));
        v_bar = group.Get_Object(Ov_V_SCROLLER);
    }

    void Record_Scrolls()
    {
        group.Set(Ov_COMMAND, Kept(Ov_Command.Create("group_command")));
        Settle();
    }

    // The vertical bar's arrows and indicator in the window (the bar at (144, 10), 16 x 132).
    static constexpr int Bar_X = 152;
    // 124 is counted from the top of the bar: 8 pixels short of its 132, the middle of a 16-pixel
    // arrow.
    static constexpr int Down_Arrow_Y = 10 + 124;
    static constexpr int Up_Arrow_Y = 10 + 8;

    void Click_Down_Arrow()
    {
        // Keeps this press a second away from earlier input, so two calls in a row count as two
        // clicks and give two history entries.
        Wait(1000);
        Press(Bar_X, Down_Arrow_Y);
        // Released at once, before a held arrow would repeat, so one click is one step.
        Release(Bar_X, Down_Arrow_Y);
    }

    int Offset() const { return Int(group, Ov_Y_OFFSET); }

    Ov_Object group;
    Ov_Object v_bar;
};

TEST_F(Scroll_Group_Commands, TheBarsRangeAndActivityFollowTheInnerArea)
{
    // The group shows 130 pixels of an inner height of 400: 400 - 130 gives the range of 270, and
    // 130 / 400 the visible share of 0.325.
    EXPECT_EQ(Int(v_bar, Ov_VALUE_2), 270);
    EXPECT_NEAR(float(v_bar.Get(Ov_PERCENT_VISIBLE)), 0.325f, 1e-6f);
    EXPECT_TRUE(v_bar.Get(Ov_ACTIVE).Is_Valid());
    EXPECT_EQ(Int(v_bar, Ov_SMALL_INCREMENT), 10);
    EXPECT_EQ(Int(v_bar, Ov_LARGE_INCREMENT), 140);
    group.Set(Ov_Y_OFFSET, 50);
    group.Set(Ov_INNER_HEIGHT, 130);
    Settle();
    EXPECT_TRUE(v_bar.Get(Ov_ACTIVE).Is_Valid());
    // Content exactly as high as the view is the edge case: the range is 1 rather than 0, the bar
    // stays active and the offset of 50 is kept. Only content smaller than the view, 100 below,
    // resets it.
    EXPECT_EQ(Int(v_bar, Ov_VALUE_2), 1);
    EXPECT_FLOAT_EQ(float(v_bar.Get(Ov_PERCENT_VISIBLE)), 1.0f);
    EXPECT_EQ(Offset(), 50);
    // Content that fits does not scroll: back to the top.
    group.Set(Ov_INNER_HEIGHT, 100);
    Settle();
    EXPECT_FALSE(v_bar.Get(Ov_ACTIVE).Is_Valid());
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Int(v_bar, Ov_VALUE), 0);
    // The bar's command holds the value as well and has to go back to 0 with the bar.
    EXPECT_EQ(Int(v_bar.Get_Object(Ov_COMMAND), Ov_VALUE), 0);
    // The horizontal bar follows the inner width the same way.
    Ov_Object h_bar = group.Get_Object(Ov_H_SCROLLER);
    group.Set(Ov_INNER_WIDTH, 1000);
    Settle();
    // 1000 - 130 = 870, the same sum as for the vertical bar.
    EXPECT_EQ(Int(h_bar, Ov_VALUE_2), 870);
    EXPECT_TRUE(h_bar.Get(Ov_ACTIVE).Is_Valid());
}

TEST_F(Scroll_Group_Commands, AnOffsetSetByTheProgramMovesTheIndicatorAtOnce)
{
    Ov_Object indicator = v_bar.Get_Object(Ov_SCROLL_INDICATOR);
    const int top_at_start = Int(indicator, Ov_TOP);
    group.Set(Ov_Y_OFFSET, 270);
    Settle();
    EXPECT_EQ(Int(v_bar, Ov_VALUE), 270);
    // The value must jump: an animator still running would mean the indicator was on its way.
    EXPECT_FALSE(Ov_Get_Animator_Of_Slot(v_bar, Ov_VALUE).Get(Ov_RUNNING).Is_Valid());
    EXPECT_GT(Int(indicator, Ov_TOP), top_at_start);
    // 270 is the end of the range, so the bottom of the indicator must meet the end of the scroll
    // area.
    EXPECT_EQ(Int(indicator, Ov_TOP) + Int(indicator, Ov_HEIGHT), Int(v_bar, Ov_SCROLL_AREA_MIN) +
                                                                      Int(v_bar, Ov_SCROLL_AREA_SIZE));
    EXPECT_TRUE(No_Timer_Left());
}

TEST_F(Scroll_Group_Commands, AHeldArrowScrollsTheContentAtEveryStep)
{
    Wait(1000);
    Press(Bar_X, Down_Arrow_Y);
    // The press itself scrolls by one small increment, 10. Holding for 510 ms gives a second step
    // and 60 ms more a third, so the first repeat takes much longer than the next.
    EXPECT_EQ(Offset(), 10);
    Wait(510);
    EXPECT_EQ(Offset(), 20);
    Wait(60);
    EXPECT_EQ(Offset(), 30);
    Release(Bar_X, Down_Arrow_Y);
    // Letting go adds no further step.
    EXPECT_EQ(Offset(), 30);
    EXPECT_EQ(Int(v_bar, Ov_VALUE), 30);
    EXPECT_TRUE(No_Timer_Left());
}

TEST_F(Scroll_Group_Commands, WithoutACommandObjectScrollsAreNotRecorded)
{
    Click_Down_Arrow();
    EXPECT_EQ(Offset(), 10);
    EXPECT_TRUE(History().empty());
}

TEST_F(Scroll_Group_Commands, AScrollIsOneEntryThatUndoAndRedoTakeBackAndForth)
{
    Record_Scrolls();
    // With steps of 100, two clicks reach 200 and stay within the range of 270.
    group.Set(Ov_V_SMALL_INCREMENT, 100);
    Settle();
    Click_Down_Arrow();
    EXPECT_EQ(Offset(), 100);
    ASSERT_EQ(History().size(), 1u);
    // The history holds a copy; SOURCE_OF_COPY leads back to the group's command that it was made
    // from.
    EXPECT_EQ(History()[0].Get_Object(SOURCE_OF_COPY), group.Get_Object(Ov_COMMAND));
    Undo();
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Int(v_bar, Ov_VALUE), 0);
    Redo();
    EXPECT_EQ(Offset(), 100);
    EXPECT_EQ(Int(v_bar, Ov_VALUE), 100);
}

TEST_F(Scroll_Group_Commands, ASelectiveUndoJumpsToTheOldOffsetAndKeepsTheCurrentOneAsItsOld)
{
    Record_Scrolls();
    group.Set(Ov_V_SMALL_INCREMENT, 100);
    Settle();
    Click_Down_Arrow();
    Click_Down_Arrow();
    ASSERT_EQ(Offset(), 200);
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 2u);
    // The newest entry comes first, so index 1 is the first click, which scrolled from 0 to 100.
    const Ov_Object older = history[1];
    Ov_Object copy = handler_perform_selective_undo(handler, older);
    Settle();
    ASSERT_TRUE(copy.Is_Valid());
    // The offset goes to the old value of that entry, 0; it is not 200 less the 100 that the entry
    // scrolled.
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Int(v_bar, Ov_VALUE), 0);
    Ov_Object scroll = copy.Get_Object(Ov_IMPLEMENTATION_CHILD);
    // The scroll's values are kept in the command's implementation child. Its old value is the
    // offset just before the selective undo, 200, not the 0 of the entry that was undone.
    EXPECT_EQ(Int(scroll, Ov_OLD_VALUE), 200);
    EXPECT_EQ(Int(scroll, Ov_VALUE), 0);
    // A selective undo adds an entry of its own and leaves the two scrolls in place.
    EXPECT_EQ(History().size(), 3u);
    // Repeating the later scroll goes back to its value.
    handler_perform_selective_repeat(handler, history[0]);
    Settle();
    EXPECT_EQ(Offset(), 200);
}

TEST_F(Scroll_Group_Commands, AnAbortedDragOfTheIndicatorRestoresBothBarAndOffset)
{
    Record_Scrolls();
    group.Set(Ov_Y_OFFSET, 100);
    Settle();
    // The indicator's top is relative to the bar, so the bar's own 10 is added; 5 more lands
    // inside the indicator.
    const int indicator_y = 10 + Int(v_bar.Get_Object(Ov_SCROLL_INDICATOR), Ov_TOP) + 5;
    Wait(1000);
    Press(Bar_X, indicator_y);
    Move(Bar_X, indicator_y + 30);
    // The content already follows during the drag, so the abort has a real change to take back.
    ASSERT_GT(Offset(), 100);
    Type_Abort_Key();
    // The button is still down after the abort, and releasing it must not scroll or record
    // anything.
    Release(Bar_X, indicator_y + 30);
    EXPECT_EQ(Offset(), 100);
    EXPECT_EQ(Int(v_bar, Ov_VALUE), 100);
    EXPECT_TRUE(History().empty());
    // The group's command is free of the mark again.
    EXPECT_EQ(Int(group.Get_Object(Ov_COMMAND), Ov_IMPLEMENTATION_PARENT), 0);
}

}  // namespace
