// The window event handler: what the window manager reports about a window reaches its
// window object as slot changes, redraws, destroy methods and input dispatch.

#include "Graphics_Test.h"
#include "graphics/Ov_Window_Event_Handler.h"
#include "objects/Ov_Object_Hooks.h"
#include "platform_windows/Ov_Input_Event.h"

using namespace graphics_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The keys of the slots set explicitly while the hook is installed.
std::vector<int> keys_set;
// Installed as Ov_Slot_Hook, so it sees slot activity of each object while the hook is set, not
// just of the window under test. Filtering on Ov_REASON_SET leaves out changes that arrive with
// another reason. Keys are appended in call order, which lets the tests check the order of the
// sets as well as the number.
void Record_Set(Ov_Slot slot, int reason)
{
    if (reason == Ov_REASON_SET)
        keys_set.push_back(slot.Get_Key());
}

class Event_Handler_Test : public Graphics_Test {
protected:
    Event_Handler_Test()
    {
        // The window is realized before the hook goes in, and the list is emptied in between, so
        // the sets that build the window never show up in keys_set.
        window = Realized_Window("win");
        surface = Surface_Of(window);
        keys_set.clear();
        Ov_Slot_Hook = Record_Set;
    }
    ~Event_Handler_Test() override
    {
        // The hook comes off before the window is destroyed, so nothing set during teardown is
        // recorded. The validity check is needed because the close test destroys the window
        // itself.
        Ov_Slot_Hook = nullptr;
        if (window.Is_Valid())
            window.Destroy();
    }

    Ov_Object window;
    // Borrowed from the window, whose destruction also ends the surface; it must not be used after
    // that.
    Fake_Surface* surface = nullptr;
};

TEST_F(Event_Handler_Test, ResizeSetsWidthAndHeightOncePerReport)
{
    surface->Report_Configure(100, 100, 320, 240);
    EXPECT_THAT(keys_set, ElementsAre(Ov_WIDTH, Ov_HEIGHT));
    // The list is not cleared between the two reports, so finding the same two keys again proves
    // that the repeated report set nothing. LEFT and TOP are absent because the window already
    // stands at 100,100.
    surface->Report_Configure(100, 100, 320, 240);
    EXPECT_THAT(keys_set, ElementsAre(Ov_WIDTH, Ov_HEIGHT));
    EXPECT_EQ(int(window.Get(Ov_WIDTH)), 320);
    // The surface already has the new size: nothing is mirrored back to it.
    Update();
    EXPECT_THAT(Lines_Starting("win Set_"), IsEmpty());
}

TEST_F(Event_Handler_Test, MoveSetsLeftAndTopOnly)
{
    // The size 200 x 150 is the one the window already has, so only the position differs.
    surface->Report_Configure(130, 90, 200, 150);
    EXPECT_THAT(keys_set, ElementsAre(Ov_LEFT, Ov_TOP));
    EXPECT_EQ(int(window.Get(Ov_LEFT)), 130);
    EXPECT_EQ(int(window.Get(Ov_TOP)), 90);
}

TEST_F(Event_Handler_Test, IconifyAndBordersSetWhatDiffers)
{
    Ov_Window_Event_Handler_Instance.Iconify_Notify(surface, false);
    // Two of the four widths are zero, which the slots already hold, so just the two others are
    // set. The Iconify_Notify before it adds no key either, since the window was not iconified.
    Ov_Window_Event_Handler_Instance.Border_Size_Notify(surface, 0, 23, 4, 0);
    EXPECT_THAT(keys_set, ElementsAre(Ov_TOP_BORDER_WIDTH, Ov_RIGHT_BORDER_WIDTH));
    Ov_Window_Event_Handler_Instance.Iconify_Notify(surface, true);
    EXPECT_TRUE(bool(window.Get(Ov_ICONIFIED)));
}

TEST_F(Event_Handler_Test, ExposureRedrawsExactlyTheUncoveredRectangle)
{
    // The box covers the whole window, so any exposed rectangle has something to draw. The first
    // update and the cleared log then leave the exposure as the sole cause of what follows.
    Box_In(window, 0, 0, 200, 150);
    Update();
    surface_log.clear();
    Ov_Window_Event_Handler_Instance.Exposure_Notify(surface, 30, 40, 50, 20);
    Update();
    EXPECT_THAT(Lines_Starting("win Clip"), ElementsAre("win Clip 30,40,50,20"));
    EXPECT_THAT(Lines_Starting("win Bitblt"), ElementsAre("win Bitblt 30,40,50,20 from offscreen 30,40"));
}

TEST_F(Event_Handler_Test, CloseCallsTheDestroyMethod)
{
    window.Set(Ov_DESTROY_WINDOW_METHOD, Ov_Window_Hide_Method);
    // What a close does is decided by the slot alone: the hide method leaves the object alive and
    // just turns VISIBLE off.
    Ov_Window_Event_Handler_Instance.Destroy_Notify(surface);
    EXPECT_TRUE(window.Is_Valid());
    EXPECT_FALSE(bool(window.Get(Ov_VISIBLE)));
    window.Set(Ov_DESTROY_WINDOW_METHOD, 0);
    Ov_Window_Event_Handler_Instance.Destroy_Notify(surface);  // no method: nothing happens
    EXPECT_TRUE(window.Is_Valid());
    window.Set(Ov_DESTROY_WINDOW_METHOD, Ov_Default_Window_Destroy_Method);
    Ov_Window_Event_Handler_Instance.Destroy_Notify(surface);
    EXPECT_FALSE(window.Is_Valid());
}

int dispatched = 0;
void Count_Dispatch(const Ov_Object&, Ov_Input_Event&)
{
    ++dispatched;
}

TEST_F(Event_Handler_Test, InputGoesToTheDispatchUnlessTheWindowIsGone)
{
    ov_test::Scoped_Value dispatch_hook(Ov_Window_Input_Dispatch, Count_Dispatch);
    dispatched = 0;
    Ov_Input_Event event;
    Ov_Window_Event_Handler_Instance.Input_Notify(surface, event);
    EXPECT_EQ(dispatched, 1);

    // A surface whose window object was destroyed (a handle keeps its record).
    Fake_Surface* orphan = new Fake_Surface("orphan", 0, 0, 10, 10);
    Ov_Object gone = Ov_Window.Create();
    orphan->Set_Owner_Window_Data(gone.Get_Data());
    // The second handle has to be taken before Destroy: the orphan holds a bare pointer to the
    // record, and this handle keeps that memory there for the two reports that follow.
    Ov_Object kept = gone;
    gone.Destroy();
    Ov_Window_Event_Handler_Instance.Input_Notify(orphan, event);
    // No expectation follows this call directly; it has to come back without touching the
    // destroyed object.
    Ov_Window_Event_Handler_Instance.Configure_Notify(orphan, 1, 2, 3, 4);
    // The second way to have no window: the surface has no owner data at all, instead of data of a
    // destroyed object. The count stays at the 1 from the first input.
    orphan->Set_Owner_Window_Data(nullptr);
    Ov_Window_Event_Handler_Instance.Input_Notify(orphan, event);
    EXPECT_EQ(dispatched, 1);
    orphan->Destroy();
}

}  // namespace
