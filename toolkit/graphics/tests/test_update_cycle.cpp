// The update and the main loop: windows drawn in the order they changed, the crash guard of
// windows, demons queued by drawing held for the next update; passes of the loop with and
// without waiting, timers that stop the loop.

#include <windows.h>
#include <winapi_testing.h>

#include <chrono>
#include <functional>

#include "Graphics_Test.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Timers.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_Event_Wait.h"

using namespace graphics_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// [SECTION] The update

// The surfaces that copied a redrawn area from the shared buffer, in order.
std::vector<std::string> Windows_Redrawn()
{
    std::vector<std::string> windows;
    for (const std::string& line : surface_log)
        if (line.find(" Bitblt ") != std::string::npos)
            windows.push_back(line.substr(0, line.find(' ')));
    return windows;
}

using Update_Test = Graphics_Test;

TEST_F(Update_Test, WindowsAreDrawnInTheOrderTheyChanged)
{
    Ov_Object a = Realized_Window("A");
    Ov_Object b = Realized_Window("B", 400);
    b.Set(Ov_TITLE, "B2");
    a.Set(Ov_TITLE, "A2");
    Update();
    EXPECT_THAT(Lines_Starting(""), ElementsAre("B Set_Title B2", "B Set_Icon_Title B2", "B Flush", "A Set_Title A2",
                                                "A Set_Icon_Title A2", "A Flush"));
}

TEST_F(Update_Test, ChangedObjectsReportTheirAreasNewestFirst)
{
    // The invalidations of a pass are reported newest first, so the window of the object
    // changed last is the first to have something to draw.
    Ov_Object a = Realized_Window("A");
    Ov_Object b = Realized_Window("B", 400);
    Ov_Object in_a = Box_In(a, 10, 10);
    Ov_Object in_b = Box_In(b, 10, 10);
    Update();
    surface_log.clear();
    in_b.Set(Ov_LEFT, 20);
    in_a.Set(Ov_LEFT, 20);
    Update();
    EXPECT_THAT(Windows_Redrawn(), ElementsAre("A", "B"));
}

TEST_F(Update_Test, AWindowWhoseDrawNeverCameBackIsSkippedEveryTime)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 10, 10);
    Update();
    window.Set(Ov_OBJECT_IN_PROGRESS, 1);
    for (int left : {20, 30}) {
        surface_log.clear();
        box.Set(Ov_LEFT, left);
        testing::internal::CaptureStderr();
        Update();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "** Draw on window <win> but crashed last time, so skipping it.\n");
        EXPECT_THAT(Windows_Redrawn(), IsEmpty());
    }
    EXPECT_EQ(int(window.Get(Ov_OBJECT_IN_PROGRESS)), 1);
    window.Set(Ov_OBJECT_IN_PROGRESS, 0);
    box.Set(Ov_LEFT, 40);
    Update();
    EXPECT_THAT(Windows_Redrawn(), ElementsAre("win"));
    // The guard is down again once the window has drawn.
    EXPECT_EQ(int(window.Get(Ov_OBJECT_IN_PROGRESS)), 0);
}

// A draw method that moves the object named by its MOVED_BY_DRAW slot, when it has one, 50
// pixels right, once.
constexpr Ov_Slot_Key MOVED_BY_DRAW{29002};
void Draw_And_Move_Another(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Test_Box_Draw(object, surface, x_offset, y_offset);
    Ov_Object moved = object.Get_Object(MOVED_BY_DRAW, Ov_GET_ERROR_VALUE);
    if (moved.Is_Valid()) {
        moved.Set(Ov_LEFT, int(moved.Get(Ov_LEFT)) + 50);
        object.Set(MOVED_BY_DRAW, Ov_Object());
    }
}
Ov_Draw_Method::Wrapper draw_and_move_wrapper(Draw_And_Move_Another, "test_draw_and_move_another");

TEST_F(Update_Test, ChangesMadeWhileDrawingAreDrawnAtTheNextUpdate)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object mover = Box_In(window, 10, 10);
    Ov_Object moved = Box_In(window, 10, 100);
    mover.Set(Ov_DRAW_METHOD, Ov_Draw_Method(&draw_and_move_wrapper, Draw_And_Move_Another));
    Update();
    mover.Add(MOVED_BY_DRAW, moved);
    mover.Set(Ov_TOP, 20);
    surface_log.clear();
    Update();
    // The move's demons wait in the queue (any read of a slot would run them): nothing was
    // drawn at the new place yet.
    EXPECT_FALSE(Ov_Graphics_Demon_Queue().Empty());
    EXPECT_THAT(Lines_Starting("offscreen Rect 60"), IsEmpty());
    Update();
    EXPECT_THAT(Lines_Starting("offscreen Rect 60"), ElementsAre("offscreen Rect 60,100,20,20"));
}

// A formula kept for its side effect: notes its object's name and its WATCHED slot.
std::vector<std::string> eager_reads;
const Ov_Slot_Key WATCHED = Ov_Register_Slot_Name("UPDATE_TEST_WATCHED");
const Ov_Slot_Key BOOKKEEPING = Ov_Register_Slot_Name("UPDATE_TEST_BOOKKEEPING");
int Note_Eager_Read(Ov_Object& self)
{
    eager_reads.push_back(std::string(self.Get_Name()) + " " + std::to_string(int(self.Get(WATCHED))));
    return 0;
}
Ov_Formula note_eager_read(Note_Eager_Read, "test_note_eager_read");

TEST_F(Update_Test, EagerSlotsAreReadFirstInRegistrationOrderAndAgainOnlyAfterAChange)
{
    eager_reads.clear();
    Ov_Object first = ROOT.Create("first"), second = ROOT.Create("second");
    for (Ov_Object* object : {&second, &first})
        object->Add(WATCHED, 1).Add(BOOKKEEPING, note_eager_read);
    std::size_t before = Ov_Eager_Slot_Count();
    Ov_Register_Eager_Slot(second, BOOKKEEPING);
    Ov_Register_Eager_Slot(first, BOOKKEEPING);
    Ov_Register_Eager_Slot(second, BOOKKEEPING);
    EXPECT_EQ(Ov_Eager_Slot_Count(), before + 2);
    Update();
    EXPECT_THAT(eager_reads, ElementsAre("second 1", "first 1"));
    Update();
    EXPECT_EQ(eager_reads.size(), 2u) << "nothing the formulas read changed";
    first.Set(WATCHED, 2);
    Update();
    EXPECT_THAT(eager_reads, ElementsAre("second 1", "first 1", "first 2"));

    second.Destroy();
    Update();
    EXPECT_EQ(Ov_Eager_Slot_Count(), before + 1) << "a destroyed object's slots are dropped";
    Ov_Unregister_Eager_Slots(first);
    EXPECT_EQ(Ov_Eager_Slot_Count(), before);
    first.Destroy();
    eager_reads.clear();
}

// [SECTION] The main loop

std::function<void()> on_loop_tick;
void Run_On_Tick(Ov_Object, Ov_Time&)
{
    if (on_loop_tick)
        on_loop_tick();
}
Ov_Timer_Method::Wrapper run_on_tick_wrapper(Run_On_Tick, "test_run_on_tick");

// The loop on the headless window system, with a running flag set and no timer left behind.
class Main_Loop_Test : public ::testing::Test {
protected:
    Main_Loop_Test()
    {
        EXPECT_TRUE(Winapi_Use_Headless_Back_End());
        Winapi_Reset_Window_System();
        Start_Graphics_For_Test();
        Ov_Main_Loop_Running = true;
        tick_key = Ov_Register_Slot_Name("TEST_LOOP_TICK");
        ticker = ROOT.Create("Ticker");
        ticker.Add(tick_key, &run_on_tick_wrapper);
    }
    ~Main_Loop_Test() override
    {
        while (timers-- > 0)
            Ov_Stop_Timer(ticker, tick_key);
        on_loop_tick = nullptr;
        ticker.Destroy();
        Ov_Main_Loop_Running = true;
        Winapi_Use_Real_Clock();
        Winapi_Reset_Window_System();
    }

    void Start_Timer(std::uint32_t interval, bool once)
    {
        Ov_Register_Timer(Ov_Time(interval), ticker, tick_key, once);
        ++timers;
    }

    // How long the call took, in milliseconds.
    template <typename Call>
    static long long Milliseconds_Taken(Call call)
    {
        auto start = std::chrono::steady_clock::now();
        call();
        auto taken = std::chrono::steady_clock::now() - start;
        return std::chrono::duration_cast<std::chrono::milliseconds>(taken).count();
    }

    Ov_Slot_Key tick_key;
    Ov_Object ticker;
    int timers = 0;
};

TEST_F(Main_Loop_Test, OnePassWaitsForAboutATenthOfASecondWhenAsked)
{
    bool running = false;
    long long taken = Milliseconds_Taken([&] { running = Ov_Handle_Events_Once(true); });
    EXPECT_TRUE(running);
    EXPECT_GE(taken, 90);
    EXPECT_LT(taken, 5000) << "the pass must not wait for a message that never comes";
}

TEST_F(Main_Loop_Test, OnePassWithoutWaitingReturnsAtOnce)
{
    // No message is queued: a pass that waited for one would never come back.
    long long taken = Milliseconds_Taken([] { Ov_Handle_Events_Once(false); });
    EXPECT_LT(taken, 1000);
    Ov_Stop_Main_Loop();
    EXPECT_FALSE(Ov_Handle_Events_Once(false));
}

TEST_F(Main_Loop_Test, OnePassFiresTheDueTimers)
{
    // On a clock that stands still unless moved, a timer without interval is due again one
    // millisecond after each firing: each pass fires it once, never more.
    Winapi_Use_Manual_Clock(1000);
    int fired = 0;
    on_loop_tick = [&] { ++fired; };
    Start_Timer(0, false);
    for (int pass = 1; pass <= 2; ++pass) {
        Winapi_Advance_Clock(1);
        Ov_Handle_Events_Once(false);
        EXPECT_EQ(fired, pass);
    }
    Winapi_Use_Real_Clock();
}

TEST_F(Main_Loop_Test, ATimerThatStopsTheLoopEndsItAfterItsPass)
{
    // A once-timer: after it no timer is left, and a pass that went on to wait would wait
    // for a message that never comes.
    int fired = 0;
    on_loop_tick = [&] {
        ++fired;
        Ov_Stop_Main_Loop();
    };
    Start_Timer(5, true);
    Ov_Run_Main_Loop();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(Ov_Main_Loop_Is_Running());
}

TEST_F(Main_Loop_Test, ATimerWithoutIntervalKeepsTheLoopTurning)
{
    // While it is due the loop does not sleep: no message comes, yet it fires again.
    int fired = 0;
    on_loop_tick = [&] {
        if (++fired == 3)
            Ov_Stop_Main_Loop();
    };
    Start_Timer(0, false);
    Ov_Run_Main_Loop();
    EXPECT_EQ(fired, 3);
}

}  // namespace
