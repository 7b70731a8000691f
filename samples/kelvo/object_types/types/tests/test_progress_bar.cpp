// The progress window under the learner's progress-bar operations: how far its red bar
// fills, the nesting of shows and hides, suspending, its modal hold on the other windows, and
// when it takes time to handle events.

#include <gtest/gtest.h>

#include <climits>

#include "../../../../../toolkit/widgets/tests/Text_Field_Test.h"
#include "behaviour_data/Progress_Bar_Service.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "object_types/types/Progress_Bar.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace widget_test;

namespace {

class Progress_Bar_Test : public Text_Field_Test {
protected:
    // The window has to be made before it can join the screen, and Settle then lets it take effect
    // before a test measures it.
    Progress_Bar_Test()
    {
        make_progress_bar();
        Ov_Screen.Add_Part(Progress_Bar);
        Settle();
    }
    ~Progress_Bar_Test() override
    {
        // Puts the nesting count at 0 whatever shows or suspensions the test left open, before the
        // window is taken down.
        restore_progress_bar(0);
        cleanup_progress_bar();
    }

    static Ov_Object Bar() { return Ov_Object(Ov_Value_List(Progress_Bar.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1)); }
    // The red part is the second part of the bar, which is itself the second part of the window,
    // so both helpers depend on the order of the parts.
    static Ov_Object Red() { return Ov_Object(Ov_Value_List(Bar().Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1)); }
    static int Red_Width() { return int(Red().Get(Ov_WIDTH)); }
    static bool Shown() { return bool(Progress_Bar.Get(Ov_VISIBLE)); }
    // A press in the test's own window, queued until the progress window handles events (a
    // pass takes one input message).
    void Queue_Press_Elsewhere()
    {
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, TRUE, 20, 20);
    }
    void Release_Elsewhere()
    {
        // Each queued press needs its release before another is queued; Settle also handles
        // whatever input is still waiting.
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, FALSE, 20, 20);
        Settle();
    }
};

TEST_F(Progress_Bar_Test, TheRedBarFillsWithTheWorkDoneAndNeverShrinks)
{
    show_progress_bar(8);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Ov_Front_Modal_Window(), Progress_Bar);
    EXPECT_EQ(Red_Width(), 0);
    update_progress_bar(6);
    // The argument is the work remaining, not the work done: 2 of 8 are finished, and 250 * 2 / 8
    // = 62.5 is cut to 62.
    EXPECT_EQ(Red_Width(), 62);
    // More work remaining than before would shrink the bar, so the update is dropped and Ov_VALUE
    // stays at 6.
    update_progress_bar(7);
    EXPECT_EQ(int(Progress_Bar.Get(Ov_VALUE)), 6);
    EXPECT_EQ(Red_Width(), 62);
    update_progress_bar(0);
    EXPECT_EQ(Red_Width(), 250);
    EXPECT_EQ(hide_progress_bar(), 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Ov_Front_Modal_Window().Is_Valid());
}

TEST_F(Progress_Bar_Test, TheWidthFormulaKeepsWithinTheBarForAnyTotal)
{
    // Fractions are cut, so 250 * 2 / 3 gives 166. A total of zero or less counts as full, and a
    // negative remainder stops at 250. With INT_MAX the product of 250 and the work done does not
    // fit in 32 bits, yet the width must still come out as 249.
    struct Case {
        int total, remaining, width;
    } cases[] = {
        {8, 6, 62}, {8, 8, 0}, {3, 1, 166}, {0, 0, 250}, {-5, 3, 250}, {8, -4, 250}, {INT_MAX, 1, 249},
    };
    for (const Case& c : cases) {
        Progress_Bar.Set(Ov_VALUE_2, c.total).Set(Ov_VALUE, c.remaining);
        EXPECT_EQ(Red_Width(), c.width) << "total " << c.total << ", remaining " << c.remaining;
    }
}

TEST_F(Progress_Bar_Test, AnEmptyTotalStillCountsAndShowsAFullBar)
{
    show_progress_bar(0);
    EXPECT_EQ(progress_bar_nesting(), 1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Red_Width(), 250);
    EXPECT_EQ(hide_progress_bar(), 0);
}

TEST_F(Progress_Bar_Test, OnlyTheOutermostShowAndHideReachTheWindow)
{
    show_progress_bar(8);
    // The inner show only raises the count; the total stays 8, not 5.
    show_progress_bar(5);
    EXPECT_EQ(progress_bar_nesting(), 2);
    EXPECT_EQ(int(Progress_Bar.Get(Ov_VALUE_2)), 8);
    EXPECT_EQ(hide_progress_bar(), 1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Ov_Front_Modal_Window(), Progress_Bar);
    EXPECT_EQ(hide_progress_bar(), 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Ov_Front_Modal_Window().Is_Valid());
    // A hide too many leaves the count at 0, so that the next show shows.
    EXPECT_EQ(hide_progress_bar(), 0);
    show_progress_bar(4);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(hide_progress_bar(), 0);
}

TEST_F(Progress_Bar_Test, ASuspendedBarIgnoresShowsAndHidesUntilRestored)
{
    show_progress_bar(8);
    // Suspending returns the count to hand back later and leaves a higher one in force. The show
    // and hide that follow end at 2, so neither is outermost and the window keeps its total of 8.
    std::int32_t saved = suspend_progress_bar();
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(progress_bar_at_top_level());
    show_progress_bar(3);
    EXPECT_EQ(hide_progress_bar(), 2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(int(Progress_Bar.Get(Ov_VALUE_2)), 8);
    // With the saved 1 back in place, the next hide reaches 0 and closes the window.
    restore_progress_bar(saved);
    EXPECT_TRUE(progress_bar_at_top_level());
    EXPECT_EQ(hide_progress_bar(), 0);
    EXPECT_FALSE(Shown());
}

TEST_F(Progress_Bar_Test, WhileShownAPressInAnotherWindowBeepsAndTheFrameOnlyHidesIt)
{
    show_progress_bar(8);
    int beeps = Winapi_Beep_Count();
    Click_At(20, 20);
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    // Closing from the frame hides the window but neither destroys it nor touches the count, so
    // the caller's own hide still pairs with its show.
    Winapi_User_Close(Handle_Of(Progress_Bar));
    Settle();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Progress_Bar.Is_Valid());
    EXPECT_EQ(progress_bar_nesting(), 1);
    EXPECT_EQ(hide_progress_bar(), 0);
}

TEST_F(Progress_Bar_Test, UpdatesHandleEventsOnlyWhenTheBarGrowsAPixelOrFiftyMillisecondsPassed)
{
    show_progress_bar(1000);
    int beeps = Winapi_Beep_Count();
    // The waiting press serves as a probe: it beeps only once an update handles events, so the
    // beep count tells whether one did.
    Queue_Press_Elsewhere();
    // With a total of 1000 a pixel takes 4 units: 999 remaining gives 0.25, cut to 0, while 996
    // gives exactly 1.
    update_progress_bar(999);  // still no pixel
    EXPECT_EQ(Winapi_Beep_Count(), beeps);
    update_progress_bar(996);  // one pixel
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    Release_Elsewhere();
    Queue_Press_Elsewhere();
    // At 995 and 994 the width is still 1, so only time can trigger event handling. 49 ms is too
    // soon; one more makes 50, which is enough.
    Winapi_Advance_Clock(49);
    update_progress_bar(995);  // the same pixel, soon after
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    Winapi_Advance_Clock(1);
    update_progress_bar(994);
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 2);
    Release_Elsewhere();
    EXPECT_EQ(hide_progress_bar(), 0);
}

}  // namespace
