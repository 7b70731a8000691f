#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <winapi_testing.h>

#include "Ov_Test_Support.h"
#include "graphics/Ov_Timers.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

using ::testing::ElementsAre;

// What the timer methods saw: which object fired, with what elapsed time.
struct Tick {
    std::string name;
    std::uint32_t elapsed;
    bool operator==(const Tick&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const Tick& tick)
{
    return stream << tick.name << '@' << tick.elapsed;
}

std::vector<Tick> ticks;
// What a firing does besides recording, for the tests of methods that change the timers.
std::function<void(const Ov_Object&)> on_tick;

void record_tick(Ov_Object object, Ov_Time& elapsed)
{
    ticks.push_back({object.Get_Name(), elapsed.Get_Milliseconds()});
    if (on_tick)
        on_tick(object);
}
Ov_Timer_Method::Wrapper record_tick_wrapper(record_tick, "record_tick");

void not_a_timer_method(Ov_Object) {}
Ov_Object_Method::Wrapper not_a_timer_method_wrapper(not_a_timer_method, "not_a_timer_method");

constexpr DWORD Start_Time = 1000;

// Each test starts on a manual clock at Start_Time with the service running, and leaves no
// timer behind: every timer it registers goes through Start, and the fixture stops them all.
class Timers : public ::testing::Test {
protected:
    Timers()
    {
        if (!Ov_Slot_Name_Exists("NO_SLOT"))
            Ov_Register_Object_Slot_Keys();
        Ov_Start_Object_System();
        Winapi_Use_Manual_Clock(Start_Time);
        Ov_Set_Timer_State(Ov_TIMERS_RUNNING);
        ticks.clear();
        on_tick = nullptr;
        tick_key = Ov_Slot_Name_Exists("TEST_TICK") ? Ov_Get_Slot_Key("TEST_TICK") : Ov_Register_Slot_Name("TEST_TICK");
    }
    ~Timers() override
    {
        on_tick = nullptr;
        for (const auto& [object, key] : started)
            Ov_Stop_Timer(object, key);
        Ov_Set_Timer_State(Ov_TIMERS_RUNNING);
        Winapi_Use_Real_Clock();
    }

    // An object whose tick slot records its firings.
    Ov_Object Ticker(const char* name)
    {
        Ov_Object ticker = ROOT.Create(name);
        ticker.Add(tick_key, &record_tick_wrapper);
        return ticker;
    }
    void Start(std::uint32_t interval, const Ov_Object& object, bool once = false)
    {
        Ov_Register_Timer(Ov_Time(interval), object, tick_key, once);
        started.emplace_back(object, tick_key);
    }
    static std::uint32_t Fire() { return Ov_Fire_Timers().Get_Milliseconds(); }

    Ov_Slot_Key tick_key;
    std::vector<std::pair<Ov_Object, Ov_Slot_Key>> started;
};

TEST_F(Timers, TimersDueTogetherFireInRegistrationOrderAfterEarlierOnes)
{
    Ov_Object first = Ticker("first"), second = Ticker("second"), third = Ticker("third"), quick = Ticker("quick");
    Start(50, first);
    Start(50, second);
    Start(50, third);
    Start(20, quick);  // registered last, due first
    Winapi_Advance_Clock(60);
    EXPECT_EQ(Fire(), Start_Time + 60);  // quick's third firing, due exactly now
    EXPECT_THAT(ticks, ElementsAre(Tick{"quick", 60}, Tick{"quick", 60}, Tick{"first", 60}, Tick{"second", 60},
                                   Tick{"third", 60}));
}

TEST_F(Timers, TimerDueExactlyNowWaitsForTheNextMillisecond)
{
    Start(10, Ticker("edge"));
    Winapi_Advance_Clock(10);
    EXPECT_EQ(Fire(), Start_Time + 10);
    EXPECT_TRUE(ticks.empty());
    Winapi_Advance_Clock(1);
    EXPECT_EQ(Fire(), Start_Time + 20);
    EXPECT_THAT(ticks, ElementsAre(Tick{"edge", 11}));
}

TEST_F(Timers, TimerFarBehindCatchesUpInOneCallWithOneElapsedTime)
{
    Start(10, Ticker("behind"));
    Winapi_Advance_Clock(110);  // first due at +10: 100 ms behind
    EXPECT_EQ(Fire(), Start_Time + 110);
    EXPECT_EQ(ticks, std::vector<Tick>(10, Tick{"behind", 110}));
    ticks.clear();
    EXPECT_EQ(Fire(), Start_Time + 110);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(Timers, OnceTimerFiresOnceAndIsGone)
{
    Ov_Object once = Ticker("once");
    Start(10, once, true);
    Winapi_Advance_Clock(100);
    EXPECT_EQ(Fire(), 0u);  // nothing left to wait for
    EXPECT_THAT(ticks, ElementsAre(Tick{"once", 100}));
    Ov_Stop_Timer(once, tick_key);
    Winapi_Advance_Clock(100);
    EXPECT_EQ(Fire(), 0u);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(Timers, EmptyListAndPausedServiceGiveNoDeadline)
{
    EXPECT_EQ(Fire(), 0u);
    Start(10, Ticker("frozen"));
    Ov_Set_Timer_State(Ov_TIMERS_PAUSED);
    Winapi_Advance_Clock(50);
    EXPECT_EQ(Fire(), 0u);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(Timers, PauseOwesNoFiringsAndIsLeftOutOfElapsedTime)
{
    Start(100, Ticker("paced"));
    Winapi_Advance_Clock(150);
    Fire();
    ASSERT_THAT(ticks, ElementsAre(Tick{"paced", 150}));

    Ov_Set_Timer_State(Ov_TIMERS_PAUSED);
    Winapi_Advance_Clock(5000);
    EXPECT_EQ(Ov_Timer_Clock().Get_Milliseconds(), Start_Time + 150);  // time stands still
    Ov_Set_Timer_State(Ov_TIMERS_RUNNING);
    // One interval after the last firing, on the shifted clock: 1200 becomes 6200.
    EXPECT_EQ(Fire(), Start_Time + 5200);
    EXPECT_EQ(ticks.size(), 1u);
    Winapi_Advance_Clock(60);
    EXPECT_EQ(Fire(), Start_Time + 5300);
    EXPECT_THAT(ticks, ElementsAre(Tick{"paced", 150}, Tick{"paced", 210}));
}

TEST_F(Timers, SingleStepFiresOnePassOfDueTimersThenPauses)
{
    Start(10, Ticker("fast"));
    Start(30, Ticker("slow"));
    Ov_Set_Timer_State(Ov_TIMERS_SINGLE_STEP);
    EXPECT_EQ(Fire(), Start_Time + 10);  // nothing due yet: still stepping
    EXPECT_EQ(Ov_Get_Timer_State(), Ov_TIMERS_SINGLE_STEP);
    Winapi_Advance_Clock(35);
    Fire();
    // fast's third firing falls due with slow's first and goes behind it.
    EXPECT_THAT(ticks, ElementsAre(Tick{"fast", 35}, Tick{"fast", 35}, Tick{"slow", 35}, Tick{"fast", 35}));
    EXPECT_EQ(Ov_Get_Timer_State(), Ov_TIMERS_PAUSED);
    Winapi_Advance_Clock(100);
    EXPECT_EQ(Fire(), 0u);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(Timers, ResettingTheStartRestartsElapsedTimeButNotTheNextFiring)
{
    Ov_Object reset = Ticker("reset"), other = Ticker("other");
    Start(100, reset);
    Start(100, other);
    Winapi_Advance_Clock(40);
    Ov_Reset_Timer_Start(reset, tick_key);
    Winapi_Advance_Clock(61);
    EXPECT_EQ(Fire(), Start_Time + 200);
    // Still fired first: the reset moved neither the firing nor the place in the list.
    EXPECT_THAT(ticks, ElementsAre(Tick{"reset", 61}, Tick{"other", 101}));
}

TEST_F(Timers, ResettingAnUnregisteredTimerEndsTheProgram)
{
    Ov_Object stranger = Ticker("stranger");
    const std::string text = ov_test::Fatal_Text_After(
        "** Orvane_Error: Ov_Reset_Timer_Start on <stranger> slot " + std::to_string(tick_key) +
        " but hasn't been registered\n");
    EXPECT_OV_FATAL(Ov_Reset_Timer_Start(stranger, tick_key), text);
}

TEST_F(Timers, StopRemovesOnlyTheFirstOfTwoRegistrations)
{
    Ov_Object twice = Ticker("twice");
    Start(10, twice);
    Start(10, twice);
    Ov_Stop_Timer(twice, tick_key);
    Ov_Stop_Timer(Ticker("never_started"), tick_key);  // nothing to stop
    Winapi_Advance_Clock(15);
    Fire();
    EXPECT_THAT(ticks, ElementsAre(Tick{"twice", 15}));
}

TEST_F(Timers, RepeatingTimerOfIntervalZeroFiresOncePerCall)
{
    Start(0, Ticker("busy"));
    Start(5, Ticker("steady"));
    EXPECT_EQ(Fire(), Start_Time);  // registered this millisecond: not due yet
    EXPECT_TRUE(ticks.empty());
    Winapi_Advance_Clock(10);
    // Due in the past: the main loop's wait does not sleep.
    EXPECT_EQ(Fire(), Start_Time);
    EXPECT_THAT(ticks, ElementsAre(Tick{"busy", 10}, Tick{"steady", 10}));
    ticks.clear();
    Fire();
    Fire();
    EXPECT_THAT(ticks, ElementsAre(Tick{"busy", 10}, Tick{"busy", 10}));
}

TEST_F(Timers, TimerMethodsMayChangeTheTimersWhileTheyFire)
{
    Ov_Object quitter = Ticker("quitter"), victim = Ticker("victim"), starter = Ticker("starter");
    Ov_Object late = Ticker("late");
    Start(10, quitter);
    Start(10, starter);
    Start(15, victim);
    on_tick = [&](const Ov_Object& object) {
        if (object == quitter && ticks.size() == 1) {
            Ov_Stop_Timer(quitter, tick_key);  // its own timer, in the middle of catching up
            Ov_Stop_Timer(victim, tick_key);   // another one, due later in this call
        }
        if (object == starter && ticks.size() == 2) {
            Start(5, late);  // five from now: not due in this call
            Ov_Reset_Timer_Start(starter, tick_key);
        }
    };
    Winapi_Advance_Clock(40);
    EXPECT_EQ(Fire(), Start_Time + 40);  // starter, caught up
    EXPECT_THAT(ticks, ElementsAre(Tick{"quitter", 40}, Tick{"starter", 40}, Tick{"starter", 0}, Tick{"starter", 0}));
    ticks.clear();
    Winapi_Advance_Clock(6);
    Fire();
    EXPECT_THAT(ticks, ElementsAre(Tick{"starter", 6}, Tick{"late", 6}));
}

TEST_F(Timers, TimerOfADestroyedObjectOrAnEmptySlotCallsNothingAndKeepsItsPace)
{
    Ov_Object doomed = Ticker("doomed");
    Ov_Object blank = ROOT.Create("blank");  // no tick slot at all
    Ov_Object zeroed = Ticker("zeroed");
    zeroed.Set(tick_key, Ov_Value(Ov_Timer_Method()));
    Start(10, doomed);
    Start(10, blank);
    Start(10, zeroed);
    doomed.Destroy();
    Winapi_Advance_Clock(25);
    EXPECT_EQ(Fire(), Start_Time + 30);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(Timers, SlotHoldingAnotherMethodTypeEndsTheProgramWhenItFires)
{
    Ov_Object wrong = ROOT.Create("wrong");
    wrong.Add(tick_key, &not_a_timer_method_wrapper);
    Start(10, wrong);
    Winapi_Advance_Clock(20);
    EXPECT_OV_FATAL(Fire(), ov_test::Fatal_Text_After("** Tried to assign a Ov_Timer_Method method with a non "
                                                      "Ov_Timer_Method wrapper: not_a_timer_method\n"));
}

TEST_F(Timers, TimersKeepTheirPaceAcrossTheClockWrap)
{
    Winapi_Use_Manual_Clock(0xFFFFFFF0u);
    Ov_Object early = Ticker("early"), wrapped = Ticker("wrapped");
    Start(30, wrapped);  // due at 14 after the wrap
    Start(10, early);    // due at 0xFFFFFFFA, before the wrap
    Winapi_Advance_Clock(20);  // the clock reads 4
    EXPECT_EQ(Fire(), 4u);
    EXPECT_THAT(ticks, ElementsAre(Tick{"early", 20}));
    Winapi_Advance_Clock(11);
    EXPECT_EQ(Fire(), 24u);
    EXPECT_THAT(ticks, ElementsAre(Tick{"early", 20}, Tick{"early", 31}, Tick{"wrapped", 31}, Tick{"early", 31}));
}

// A timer of the longest interval lies more than half the clock's circle ahead of one that
// fell behind; the others still fire in their turn, and the long one when its time comes.
TEST_F(Timers, ATimerOfTheLongestIntervalLetsTheOthersFire)
{
    Ov_Object busy = Ticker("busy"), steady = Ticker("steady");
    Start(0, busy);
    Start(10, steady);
    Winapi_Advance_Clock(20);  // both behind
    Start(0x7FFFFFFFu, Ticker("far"));
    Winapi_Advance_Clock(1);
    EXPECT_EQ(Fire(), Start_Time);  // busy, which stays due
    EXPECT_THAT(ticks, ElementsAre(Tick{"busy", 21}, Tick{"steady", 21}, Tick{"steady", 21}));
    ticks.clear();
    Ov_Stop_Timer(busy, tick_key);
    Ov_Stop_Timer(steady, tick_key);
    Winapi_Advance_Clock(0x7FFFFFFFu);
    EXPECT_EQ(Fire(), Start_Time + 20 + 2 * 0x7FFFFFFFu);
    EXPECT_THAT(ticks, ElementsAre(Tick{"far", 0x80000000u}));
}

}  // namespace
