// Invalidation and redraw: changed objects report their old and new areas, the window
// redraws exactly their union once, through the screen's shared buffer or directly.

#include "Graphics_Test.h"
#include "objects/Ov_Value_List.h"

using namespace graphics_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every test starts with one realized window holding one box of 20 by 20 at 10,10, already drawn,
// and with an empty log. The first update matters: it gives the box an old area, which later
// changes report along with the new one. What the log then holds comes from the test's own
// changes.
class Invalidation_Test : public Graphics_Test {
protected:
    Invalidation_Test()
    {
        window = Realized_Window("win");
        box = Box_In(window, 10, 10);
        Update();  // draws the box where it is, then starts each test with an empty log
        surface_log.clear();
    }
    ~Invalidation_Test() override { window.Destroy(); }

    // The clip rectangles the window's surface was given.
    static std::vector<std::string> Window_Clips() { return Lines_Starting("win Clip"); }
    // The rectangles drawn into the shared buffer.
    static std::vector<std::string> Drawn() { return Lines_Starting("offscreen Rect"); }

    Ov_Object window;
    Ov_Object box;
};

TEST_F(Invalidation_Test, MovingAnObjectRedrawsItsOldAndNewAreasOnce)
{
    box.Set(Ov_LEFT, 50).Set(Ov_TOP, 50);
    Update();
    // The box leaves 10 to 30 and arrives at 50 to 70 on both axes, so one rectangle, 10,10,60,60,
    // encloses both places. Buffer and window are clipped to the same rectangle; the buffer is
    // cleared and drawn first, and the window then gets a single copy.
    EXPECT_THAT(surface_log, ElementsAre("offscreen Set_Background", "offscreen Clip 10,10,60,60",
                                         "offscreen Clear 10,10,60,60", "offscreen Rect 50,50,20,20",
                                         "win Clip 10,10,60,60", "win Bitblt 10,10,60,60 from offscreen 10,10",
                                         "win Flush"));
    surface_log.clear();
    // The first update used up the pending area, so a second one does nothing at all, not even a
    // flush.
    Update();
    EXPECT_THAT(surface_log, IsEmpty());
}

TEST_F(Invalidation_Test, HidingReportsTheOldAreaOnlyAndShowingTheNewOnly)
{
    box.Set(Ov_VISIBLE, false);
    Update();
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 10,10,20,20"));
    EXPECT_THAT(Drawn(), IsEmpty());
    surface_log.clear();
    box.Set(Ov_LEFT, 40);  // moved while hidden: nothing to redraw
    Update();
    EXPECT_THAT(surface_log, IsEmpty());
    box.Set(Ov_VISIBLE, true);
    Update();
    // The area at 10,10 was dealt with when the box was hidden. Reporting it again here would
    // widen the clip to 10,10,50,20.
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 40,10,20,20"));
    EXPECT_THAT(Drawn(), ElementsAre("offscreen Rect 40,10,20,20"));
}

TEST_F(Invalidation_Test, AreasAreClippedAtTheOriginAndEmptyOnesDropped)
{
    box.Set(Ov_LEFT, -5).Set(Ov_TOP, 100);
    Update();
    // The new place spans -5 to 15 and is cut to 0 to 15. Together with the old 10 to 30 this
    // gives 0 to 30 across and 10 to 120 down, hence 30 by 110.
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 0,10,30,110"));
    surface_log.clear();
    Ov_Object outside = Box_In(window, -30, -30);
    Update();
    EXPECT_THAT(surface_log, IsEmpty());
    // An area that is empty after clipping must not even list the window for redrawing, or the
    // next update would clip and flush for nothing.
    EXPECT_FALSE(Ov_Window_Change::Of(window)->Is_Listed());
    outside.Destroy();
}

TEST_F(Invalidation_Test, InvisibleObjectsAreNeverDrawn)
{
    Ov_Object hidden = Box_In(window, 15, 15);
    hidden.Set(Ov_VISIBLE, false);
    Update();
    surface_log.clear();
    box.Set(Ov_WIDTH, 30);  // the redrawn area covers the hidden box
    Update();
    EXPECT_THAT(Drawn(), ElementsAre("offscreen Rect 10,10,30,20"));
    hidden.Destroy();
}

TEST_F(Invalidation_Test, OnlyPartsMeetingTheAreaAreDrawnBottomFirst)
{
    Ov_Object far_away = Box_In(window, 150, 100);
    Ov_Object above = Box_In(window, 20, 20);
    Update();
    surface_log.clear();
    box.Set(Ov_HEIGHT, 25);
    Update();
    // The area spans 10 to 30 across and 10 to 35 down, which meets the box at 20,20 but not the
    // one at 150,100. The higher rank is drawn later, so it stays on top where the two overlap.
    EXPECT_THAT(Drawn(), ElementsAre("offscreen Rect 10,10,20,25", "offscreen Rect 20,20,20,20"));
    EXPECT_EQ(int(box.Get(Ov_RANK)), 0);
    EXPECT_EQ(int(above.Get(Ov_RANK)), 2);
    far_away.Destroy();
    // Destroying the part of rank 1 closes the gap: the one above moves from 2 to 1, and ranks
    // stay consecutive.
    EXPECT_EQ(int(above.Get(Ov_RANK)), 1);
    EXPECT_EQ(Ov_Value_List(window.Get(Ov_GRAPHICAL_PARTS)).Length(), 2);
    above.Destroy();
}

TEST_F(Invalidation_Test, DestroyingAQueuedObjectRedrawsItsOldArea)
{
    box.Set(Ov_LEFT, 50);
    box.Destroy();
    Update();
    // The box was never drawn at 50, so that place needs no redraw; the area comes from where it
    // was last drawn, not from its current slots.
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 10,10,20,20"));
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_TRUE(Ov_Invalidation_Queue_Empty());
}

TEST_F(Invalidation_Test, MarkObjectChangedRedrawsTheCurrentAreaOnce)
{
    Ov_Mark_Object_Changed(box);
    Ov_Mark_Object_Changed(window);  // not a graphical object: ignored
    Update();
    // No slot was changed, so old and new area coincide and their union is just the box.
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 10,10,20,20"));
    EXPECT_THAT(Drawn(), ElementsAre("offscreen Rect 10,10,20,20"));
    surface_log.clear();
    Update();
    EXPECT_THAT(surface_log, IsEmpty());
}

TEST_F(Invalidation_Test, WhileShuttingDownOnlyOldAreasAreReported)
{
    box.Set(Ov_LEFT, 50);
    Ov_Graphics_Shutting_Down = true;
    Update();
    // The flag is global, so it is put back before anything else runs, the fixture's destructor
    // included.
    Ov_Graphics_Shutting_Down = false;
    // With the new place at 50 counted, the clip would be 60 wide.
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 10,10,20,20"));
}

TEST_F(Invalidation_Test, PropertyFlagsAloneDrawNothing)
{
    window.Set(Ov_TITLE, "renamed");
    Update();
    // Checks the drawing lines only, not that the log is empty: a new title may still reach the
    // window's surface in another way.
    EXPECT_THAT(Lines_Starting("offscreen"), IsEmpty());
    EXPECT_THAT(Window_Clips(), IsEmpty());
}

// A group-like owner whose invalid method passes reports on to its window, and whose first
// report of the update changes another object: the record queued in the middle of the flush
// must be flushed too.
Ov_Object second_box;
void Invalid_And_Move_Other(Ov_Object owner, Ov_Object part, int left, int top, int width, int height)
{
    // Passes the area on first; without this call the window would not learn of it.
    window_invalid(Ov_Object(owner.Get(Ov_WINDOW)), part, left, top, width, height);
    if (second_box.Is_Valid()) {
        Ov_Object moved = second_box;
        // Emptied before the change, so the move happens on the first report only; later reports
        // find no second box and are just passed on.
        second_box = Ov_Object();
        moved.Set(Ov_LEFT, 100);
        Ov_Prev_State::Of(moved)->Mark(Ov_PREV_STATE_GEOMETRY);  // demons are held back during the flush
    }
}
Ov_Invalid_Method::Wrapper invalid_and_move_other_wrapper(Invalid_And_Move_Other, "invalid_and_move_other");

TEST_F(Invalidation_Test, RecordQueuedDuringAFlushIsNotLost)
{
    Ov_Object group = Ov_Graphical_Object.Create();
    group.Set(Ov_INVALID_METHOD, Ov_Invalid_Method(&invalid_and_move_other_wrapper, Invalid_And_Move_Other));
    // Gives the group an empty area of its own, so the clip expected below comes from the boxes
    // alone.
    group.Set(Ov_WIDTH, 0);
    Ov_Object inner = Box_In(group, 60, 60);
    window.Add_Part(group);
    Ov_Object other = Box_In(window, 0, 100);
    Update();
    surface_log.clear();
    // Set only after the first update, so that drawing the boxes for the first time does not set
    // off the move.
    second_box = other;
    inner.Set(Ov_LEFT, 61);
    Update();
    // Both the inner box's areas and the other box's old and new ones are redrawn.
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 0,60,120,60"));
    EXPECT_TRUE(Ov_Invalidation_Queue_Empty());
    group.Destroy();
    other.Destroy();
}

// An invalid method that destroys the object whose report it receives.
void Invalid_And_Destroy_Part(Ov_Object owner, Ov_Object part, int left, int top, int width, int height)
{
    window_invalid(Ov_Object(owner.Get(Ov_WINDOW)), part, left, top, width, height);
    // A report can arrive for a part that is already gone; the check keeps it from being destroyed
    // twice.
    if (part.Is_Valid())
        part.Destroy();
}
Ov_Invalid_Method::Wrapper invalid_and_destroy_part_wrapper(Invalid_And_Destroy_Part, "invalid_and_destroy_part");

TEST_F(Invalidation_Test, ObjectDestroyedByItsOwnReportLeavesTheFlushSound)
{
    Ov_Object group = Ov_Graphical_Object.Create();
    group.Set(Ov_WIDTH, 0);
    window.Add_Part(group);
    Ov_Object doomed = Box_In(group, 30, 30);
    Ov_Object survivor = Box_In(window, 80, 80);
    group.Set(Ov_INVALID_METHOD, Ov_Invalid_Method(&invalid_and_destroy_part_wrapper, Invalid_And_Destroy_Part));
    survivor.Set(Ov_LEFT, 90);
    Update();
    EXPECT_FALSE(doomed.Is_Valid());
    EXPECT_TRUE(Ov_Invalidation_Queue_Empty());
    // The doomed box covers 30 to 50 both ways, the survivor 90 to 110 across and 80 to 100 down.
    // Their union, 110 - 30 by 100 - 30, shows that neither report was lost although one object
    // vanished during the flush.
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 30,30,80,70"));
    group.Destroy();
    survivor.Destroy();
}

TEST_F(Invalidation_Test, CrashedObjectIsSkippedOnceWithAMessage)
{
    // Leaves the box as a crash in the middle of its invalidation would. The slot is not there
    // yet, so the set must be allowed to create it.
    box.Set(Ov_OBJECT_IN_PROGRESS, 1, Ov_SET_MAY_CREATE);
    box.Set(Ov_LEFT, 50);
    testing::internal::CaptureStderr();
    Update();
    std::string error = testing::internal::GetCapturedStderr();
    // The box has no name set here, so the text it prints as is taken from the stream operator.
    std::ostringstream name;
    name << box;
    EXPECT_EQ(error, "** Invalidate on object " + name.str() + " but crashed last time, so skipping it.\n");
    EXPECT_THAT(Window_Clips(), IsEmpty());
    EXPECT_EQ(int(box.Get(Ov_OBJECT_IN_PROGRESS)), 0);
    box.Set(Ov_TOP, 50);
    Update();
    // The skipped move to 50 is not lost: the old area is still the one last drawn, 10,10, and the
    // new one is at 50,50.
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 10,10,60,60"));
}

TEST_F(Invalidation_Test, ExposureMergesUnclippedIntoThePendingArea)
{
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    Ov_Merge_Window_Area(record, 5, 5, 10, 10);
    Ov_Merge_Window_Area(record, 20, -3, 4, 4);
    EXPECT_EQ(record->left, 5);
    EXPECT_EQ(record->top, -3);
    // The areas end at 15 and 24 across and at 15 and 1 down, so the union runs from 5 to 24 and
    // from -3 to 15. The negative top is kept, unlike in areas reported by objects.
    EXPECT_EQ(record->width, 19);
    EXPECT_EQ(record->height, 18);
    // No update ran to use up the area, so it is emptied by hand before the window is destroyed.
    record->width = 0;
}

// Built on the plain fixture, because Invalidation_Test draws in its constructor and then clears
// the log, which would take the line that creates the buffer with it.
TEST_F(Graphics_Test, SharedBufferIsMadeOnceAndOnlyGrows)
{
    Ov_Object narrow = Realized_Window("narrow", 0, 0, 200, 150);
    Box_In(narrow, 0, 0);
    Update();
    EXPECT_THAT(Lines_Starting("root Create_Offscreen"), ElementsAre("root Create_Offscreen 20,20"));
    EXPECT_THAT(Lines_Starting("offscreen Set_Size"), ElementsAre("offscreen Set_Size 200,150"));
    // Wider but lower than the first window: each dimension grows by itself, to the larger of 200
    // and 500 and the larger of 150 and 80.
    Ov_Object wide = Realized_Window("wide", 0, 0, 500, 80);
    Box_In(wide, 0, 0);
    Update();
    // The wider window makes the buffer wider, not lower.
    EXPECT_THAT(Lines_Starting("offscreen Set_Size"), ElementsAre("offscreen Set_Size 500,150"));
    EXPECT_THAT(Lines_Starting("offscreen Bitblt"), IsEmpty());
    EXPECT_THAT(Lines_Starting("wide Bitblt"), ElementsAre("wide Bitblt 0,0,20,20 from offscreen 0,0"));
    surface_log.clear();
    // The first window, 200 by 150, fits in the buffer of 500 by 150, so drawing it again must not
    // resize anything.
    Box_In(narrow, 30, 0);
    Update();
    EXPECT_THAT(Lines_Starting("offscreen Set_Size"), IsEmpty());
    EXPECT_THAT(Lines_Starting("root Create_Offscreen"), IsEmpty());
    narrow.Destroy();
    wide.Destroy();
}

TEST_F(Invalidation_Test, WithoutDoubleBufferingTheWindowIsDrawnDirectly)
{
    window.Set(Ov_DOUBLE_BUFFER, 0);
    box.Set(Ov_LEFT, 50);
    Update();
    EXPECT_THAT(surface_log, ElementsAre("win Clip 10,10,60,20", "win Clear 10,10,60,20", "win Rect 50,10,20,20",
                                         "win Flush"));
}

TEST_F(Invalidation_Test, OwnOffscreenSurfaceIsDrawnWithoutClearing)
{
    Fake_Surface* own = new Fake_Surface("own", 0, 0, 200, 150);
    window.Add(Ov_OFFSCREEN_DRAWONABLE, Ov_Drawonable_Pointer(own));
    window.Set(Ov_DOUBLE_BUFFER, 2);
    box.Set(Ov_LEFT, 50);
    Update();
    // The window's surface gets no line at all: with its own offscreen surface it is drawn there
    // and not copied.
    EXPECT_THAT(surface_log, ElementsAre("own Clip 10,10,60,20", "own Rect 50,10,20,20", "own Flush"));
    own->Destroy();
}

TEST_F(Invalidation_Test, UpdateWindowDrawsAtOnce)
{
    box.Set(Ov_LEFT, 50);
    // Takes the steps before drawing by hand. They leave the window listed with its area merged
    // but undrawn, so the drawing seen below is the work of Ov_Update_Window.
    Ov_Graphics_Demon_Queue().Invoke();
    Ov_Flush_Invalidations();
    EXPECT_TRUE(Ov_Window_Change::Of(window)->Is_Listed());
    Ov_Update_Window(window);
    EXPECT_FALSE(Ov_Window_Change::Of(window)->Is_Listed());
    EXPECT_THAT(Window_Clips(), ElementsAre("win Clip 10,10,60,20"));
    surface_log.clear();
    Ov_Update_Window(window);  // nothing pending
    EXPECT_THAT(surface_log, IsEmpty());
}

TEST_F(Invalidation_Test, UpdatingAWindowOutsideAnyScreenEndsTheProgram)
{
    Ov_Object lost = Ov_Window.Create();
    // Borrows the root's surface, so that the window has one to draw on although it was added to
    // no screen.
    lost.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(root));
    Ov_Window_Change* record = Ov_Window_Change::Of(lost);
    Ov_Merge_Window_Area(record, 0, 0, 5, 5);
    // The record is filled in by hand, area and flag both, since no object in this window changes
    // to do it.
    record->flags = Ov_REDRAW_AREA;
    EXPECT_OV_FATAL(Ov_Update_Window(lost), ov_test::Fatal_Text_After("** updating a window not added to a screen?\n"));
    // The surface belongs to the root, so the window lets go of it before it is destroyed.
    lost.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr));
    lost.Destroy();
}

}  // namespace
