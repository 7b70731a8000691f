// Window objects and their surfaces: realization when placed under the screen or another
// window, destruction when removed (children first), and the mirroring of slots onto the
// surface in the order of the change flags.

#include "Graphics_Test.h"

using namespace graphics_test;
using ::testing::ElementsAre;

namespace {

using Window_Surface_Test = Graphics_Test;

// Placing a window under the screen only queues the work; the update creates the surface.
// Properties set by then travel in the single Create line, so no separate Set_ lines appear in the
// log. The maximum reads 640,0 because only USE_MAX_WIDTH is on, and a limit not in use is passed
// as 0.
TEST_F(Window_Surface_Test, WindowGetsItsSurfaceInTheNextUpdateWithItsSlots)
{
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_TITLE, "Main").Set(Ov_LEFT, 10).Set(Ov_TOP, 20).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
    window.Set(Ov_USE_MAX_WIDTH, true).Set(Ov_MAX_WIDTH, 640);
    Ov_Screen.Add_Part(window);
    EXPECT_EQ(Surface_Of(window), nullptr);
    Update();
    Fake_Surface* surface = Surface_Of(window);
    ASSERT_NE(surface, nullptr);
    EXPECT_THAT(surface_log, ElementsAre("root Create Main 10,20,300,200 visible=1 title_bar=1 min=1,1 max=640,0"));
    EXPECT_EQ(surface->Parent(), root);
    EXPECT_EQ(surface->Get_Background(), white);
    EXPECT_STREQ(surface->Get_Icon_Title(), "Main");  // no ICON_TITLE: the title serves
    EXPECT_EQ(surface->Get_Owner_Window_Data(), window.Get_Data());
    EXPECT_NE(surface->Handler(), nullptr);
    // Realization has to use up the pending changes and take the record off the list, or the next
    // update would send them again.
    EXPECT_FALSE(Ov_Window_Change::Of(window)->Is_Listed());
    EXPECT_EQ(Ov_Window_Change::Of(window)->flags, 0);
    // Unlike creation, destruction does not wait for an update: the log already has the line.
    window.Destroy();
    EXPECT_THAT(Lines_Starting("Main"), ElementsAre("Main Destroy"));
}

TEST_F(Window_Surface_Test, TitleBarFollowsOmitTitleBarOnlyOnTheScreen)
{
    Ov_Object bare = Ov_Window.Create();
    bare.Set(Ov_TITLE, "Bare").Set(Ov_OMIT_TITLE_BAR, true);
    Ov_Screen.Add_Part(bare);
    Ov_Object inner = Ov_Window.Create();
    inner.Set(Ov_TITLE, "Inner");
    bare.Add_Part(inner);
    Update();
    EXPECT_FALSE(Surface_Of(bare)->Get_Title_Bar());
    // The inner window never set OMIT_TITLE_BAR, yet has no title bar: being inside another window
    // is enough to rule one out.
    EXPECT_FALSE(Surface_Of(inner)->Get_Title_Bar());
    EXPECT_EQ(Surface_Of(inner)->Parent(), Surface_Of(bare));

    surface_log.clear();
    bare.Set(Ov_OMIT_TITLE_BAR, false);
    inner.Set(Ov_OMIT_TITLE_BAR, false);  // a window inside a window never has one
    Update();
    EXPECT_THAT(surface_log, ElementsAre("Bare Set_Title_Bar 1", "Bare Flush"));
    // The change on the inner window has no effect, so its record must not stay on the list
    // either.
    EXPECT_FALSE(Ov_Window_Change::Of(inner)->Is_Listed());
    bare.Destroy();
}

TEST_F(Window_Surface_Test, ChildAddedBeforeItsParentIsRealizedRightAfterIt)
{
    Ov_Object other = Ov_Window.Create();
    other.Set(Ov_TITLE, "Other");
    Ov_Object parent = Ov_Window.Create();
    parent.Set(Ov_TITLE, "Parent");
    Ov_Object child = Ov_Window.Create();
    child.Set(Ov_TITLE, "Child");
    parent.Add_Part(child);      // the child waits first, for a parent without a surface
    Ov_Screen.Add_Part(parent);
    Ov_Screen.Add_Part(other);
    Update();
    // The windows were queued as child, parent, other. The child has to be passed over until its
    // parent has a surface, then comes right after it, ahead of the unrelated window.
    EXPECT_THAT(surface_log, ElementsAre(testing::StartsWith("root Create Parent"),
                                         testing::StartsWith("Parent Create Child"),
                                         testing::StartsWith("root Create Other")));
    EXPECT_TRUE(Ov_No_Window_Changed());
    parent.Destroy();
    other.Destroy();
}

TEST_F(Window_Surface_Test, ChildOfAnUnplacedWindowWaitsWithoutEndlessRetries)
{
    Ov_Object parent = Ov_Window.Create();
    Ov_Screen.Add_Part(parent);
    Ov_Screen.Remove_Part(parent);  // still flagged to get a surface, but has nowhere to go
    Ov_Object child = Ov_Window.Create();
    child.Set(Ov_TITLE, "Child");
    parent.Add_Part(child);
    // That this call returns at all is part of the test: retrying a child whose parent can get no
    // surface would loop forever.
    Update();
    EXPECT_EQ(Surface_Of(parent), nullptr);
    EXPECT_EQ(Surface_Of(child), nullptr);
    // The list is empty although both windows still lack a surface, so waiting windows do not keep
    // later updates busy.
    EXPECT_TRUE(Ov_No_Window_Changed());
    // Placed again, both get their surfaces.
    Ov_Screen.Add_Part(parent);
    // The child is not touched again, so placing the parent alone has to bring the child back into
    // the work.
    Update();
    ASSERT_NE(Surface_Of(child), nullptr);
    EXPECT_EQ(Surface_Of(child)->Parent(), Surface_Of(parent));
    parent.Destroy();
}

TEST_F(Window_Surface_Test, RemovingAWindowDestroysTheChildSurfacesFirst)
{
    Ov_Object parent = Ov_Window.Create();
    parent.Set(Ov_TITLE, "Parent");
    Ov_Object child = Ov_Window.Create();
    child.Set(Ov_TITLE, "Child");
    Ov_Object grandchild = Ov_Window.Create();
    grandchild.Set(Ov_TITLE, "Grandchild");
    child.Add_Part(grandchild);
    parent.Add_Part(child);
    Ov_Screen.Add_Part(parent);
    Update();
    surface_log.clear();

    // Removal queues the work and the update carries it out. Children must go first: on Windows,
    // destroying a window takes its child windows along, so the reverse order would leave child
    // surfaces with dead handles.
    Ov_Screen.Remove_Part(parent);
    Update();
    EXPECT_THAT(surface_log, ElementsAre("Grandchild Destroy", "Child Destroy", "Parent Destroy"));
    // Only the surfaces are gone. The window objects live on outside the screen, so the test still
    // has to destroy the parent.
    EXPECT_EQ(Surface_Of(parent), nullptr);
    EXPECT_EQ(Surface_Of(grandchild), nullptr);
    EXPECT_EQ(Ov_Window_Change::Of(parent)->flags, 0);
    EXPECT_TRUE(Ov_No_Window_Changed());
    parent.Destroy();
}

TEST_F(Window_Surface_Test, DestroyingAWindowDestroysItsWindowPartsAndSurfacesAtOnce)
{
    Ov_Object parent = Realized_Window("Parent");
    Ov_Object child = Ov_Window.Create();
    child.Set(Ov_TITLE, "Child");
    parent.Add_Part(child);
    Update();
    surface_log.clear();
    // No update follows: Destroy takes the child object and both surfaces down right here,
    // children first. No record may remain on the changed list, since the next update would then
    // reach a destroyed window.
    parent.Destroy();
    EXPECT_THAT(surface_log, ElementsAre("Child Destroy", "Parent Destroy"));
    EXPECT_FALSE(child.Is_Valid());
    EXPECT_TRUE(Ov_No_Window_Changed());
}

TEST_F(Window_Surface_Test, WindowMovedToAnotherOwnerBeforeTheUpdateGetsANewSurface)
{
    Ov_Object first = Realized_Window("First");
    Ov_Object second = Realized_Window("Second");
    Ov_Object moved = Ov_Window.Create();
    moved.Set(Ov_TITLE, "Moved");
    first.Add_Part(moved);
    Update();
    surface_log.clear();
    // Both steps happen before one update, so at its start the window is placed and still has a
    // surface. Looking at just that would keep the surface under the first window; the change of
    // owner has to force a destroy and a new create.
    first.Remove_Part(moved);
    second.Add_Part(moved);
    Update();
    EXPECT_THAT(surface_log, ElementsAre("Moved Destroy", testing::StartsWith("Second Create Moved")));
    EXPECT_EQ(Surface_Of(moved)->Parent(), Surface_Of(second));
    first.Destroy();
    second.Destroy();
}

TEST_F(Window_Surface_Test, SettingTheTitleShownQueuesNoWork)
{
    Ov_Object window = Realized_Window("Shown");
    window.Set(Ov_TITLE, "Shown");
    window.Set(Ov_TITLE, "Else").Set(Ov_TITLE, "Shown");  // changed and back before the demon ran
    // Runs only the queued demons, not a whole update. An update would clear the flags and the
    // list, and the checks below could no longer tell that no work was queued.
    Ov_Graphics_Demon_Queue().Invoke();
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    EXPECT_EQ(record->flags, 0);
    EXPECT_FALSE(record->Is_Listed());
    window.Set(Ov_TITLE, "New");
    Update();
    // No ICON_TITLE is set, so a new title is sent a second time as the icon title.
    EXPECT_THAT(surface_log, ElementsAre("Shown Set_Title New", "Shown Set_Icon_Title New", "Shown Flush"));
    window.Destroy();
}

TEST_F(Window_Surface_Test, MinimumWidthCountsOnlyWithUseMinWidth)
{
    Ov_Object window = Realized_Window("W");
    int min_width, min_height;
    Surface_Of(window)->Get_Min_Size(min_width, min_height);
    EXPECT_EQ(min_width, 1);
    // The slot alone has no effect while USE_MIN_WIDTH is off; the minimum stays 1 and nothing
    // reaches the surface.
    window.Set(Ov_MIN_WIDTH, 50);
    Update();
    EXPECT_TRUE(surface_log.empty());
    window.Set(Ov_USE_MIN_WIDTH, true);
    Update();
    EXPECT_THAT(surface_log, ElementsAre("W Set_Min_Size 50,1"));
    window.Set(Ov_USE_MIN_WIDTH, false);
    // Clearing the log after the Set loses nothing, because a slot change reaches the surface only
    // in the update. With the switch off the minimum returns to 1, though MIN_WIDTH still holds
    // 50.
    surface_log.clear();
    Update();
    EXPECT_THAT(surface_log, ElementsAre("W Set_Min_Size 1,1"));
    window.Destroy();
}

TEST_F(Window_Surface_Test, ChangedPropertiesApplyInTheirFixedOrder)
{
    Ov_Object window = Realized_Window("W");
    Ov_Style gray(0.5, 0.5, 0.5);
    // The slots are set in exactly the reverse of the order expected below, so the order in the
    // log cannot come from the order of the calls.
    window.Set(Ov_USE_MAX_HEIGHT, true).Set(Ov_MAX_HEIGHT, 400);
    window.Set(Ov_USE_MIN_HEIGHT, true).Set(Ov_MIN_HEIGHT, 30);
    window.Set(Ov_FILL_STYLE, gray.To_Wrapper());
    window.Set(Ov_ICONIFIED, true);
    window.Set(Ov_OMIT_TITLE_BAR, true);
    window.Set(Ov_ICON_TITLE, "Icon");
    window.Set(Ov_TITLE, "Title");
    window.Set(Ov_VISIBLE, false);
    window.Set(Ov_WIDTH, 250);
    window.Set(Ov_LEFT, 5);
    Update();
    // Pairs are sent whole even when one half changed: setting LEFT to 5 gives 5,100, with TOP
    // taken from its slot, and WIDTH 250 gives 250,150. The maximum width stays 0 because only
    // USE_MAX_HEIGHT is on. A single Flush closes the whole batch.
    EXPECT_THAT(surface_log,
                ElementsAre("W Set_Position 5,100", "W Set_Size 250,150", "W Set_Visible 0", "W Set_Title Title",
                            "W Set_Icon_Title Icon", "W Set_Title_Bar 0", "W Set_Iconify 1", "W Set_Background",
                            "W Set_Min_Size 1,30", "W Set_Max_Size 0,400", "W Flush"));
    // The icon title goes back to the title when ICON_TITLE holds no value.
    surface_log.clear();
    window.Set(Ov_ICON_TITLE, Ov_No_Value);
    Update();
    EXPECT_THAT(surface_log, ElementsAre("W Set_Icon_Title Title", "W Flush"));
    window.Destroy();
}

TEST_F(Window_Surface_Test, InputFlagsAndCursorReachTheNewSurface)
{
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_TITLE, "W");
    window.Add(Ov_INIT_WANT_ENTER_LEAVE, true).Add(Ov_INIT_WANT_MULTI_WINDOW, true);
    window.Set(Ov_WINDOW_WANT_MOVE_CNT, 2, Ov_SET_MAY_CREATE);
    Ov_Screen.Add_Part(window);
    Update();
    // These settings are not part of the Create line but follow it as calls of their own. The move
    // count of 2 arrives as plain 1: the surface is told only whether move events are wanted, not
    // by how many.
    EXPECT_THAT(surface_log, ElementsAre(testing::StartsWith("root Create W"), "W Set_Want_Enter_Leave 1",
                                         "W Set_Multi_Window 1", "W Set_Want_Move_Events 1"));
    window.Destroy();
}

}  // namespace
