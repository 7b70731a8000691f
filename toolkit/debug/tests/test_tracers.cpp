/*
 * Drives slot, object and method tracers through two rectangles and compares what they write to
 * the error stream, word for word where the whole text matters. A test adds tracers to the one
 * list that Ov_Tracers() returns, then sets, reads, copies or destroys an object; the hooks offer
 * the event to the tracers, and those that match report it. Tracers are added before the action,
 * since only later events reach them. Tests that count the list rely on it being empty when they
 * start.
 */
#include <string>
#include <vector>

#include "Debug_Test.h"
#include "debug/Ov_Inspector_Module.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

using debug_test::Debug_Test;
using ::testing::HasSubstr;
using ::testing::Not;

// Two objects made from the same prototype let a test show that a tracer on r1 stays silent about
// r2.
class Tracers : public Debug_Test {
protected:
    Tracers()
    {
        r1 = Kept(Ov_Rectangle.Create("R1"));
        r2 = Kept(Ov_Rectangle.Create("R2"));
    }

    // The error stream written while the action runs.
    template <typename Action>
    static std::string Errors_Of(Action action)
    {
        ::testing::internal::CaptureStderr();
        // Calls of Errors_Of must not be nested, because gtest allows one capturer of a stream at
        // a time. An action that throws would leave the capture open.
        action();
        return ::testing::internal::GetCapturedStderr();
    }

    // Copies the list into a vector so that one EXPECT_EQ checks length, order and values
    // together.
    static std::vector<Ov_Value> Items(const Ov_Value_List& list)
    {
        std::vector<Ov_Value> items;
        for (std::int32_t n = 0; n < list.Length(); ++n)
            items.push_back(list.Get_Nth(n));
        return items;
    }

    Ov_Object r1, r2;
};

TEST_F(Tracers, ASlotTracerReportsTheSetWithItsReason)
{
    Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    EXPECT_EQ(Errors_Of([&] { r1.Set(Ov_LEFT, 5); }),
              "%% Slot LEFT in object <R1> has been set to 5\n   Reason: the slot was set.\n");
    // Object and key must both match: the same slot of r2 and another slot of r1 are each silent.
    EXPECT_EQ(Errors_Of([&] { r2.Set(Ov_LEFT, 6); r1.Set(Ov_TOP, 6); }), "");
}

TEST_F(Tracers, ATracerWithoutObjectHearsEveryObjectButNamesItsOwn)
{
    // A null object matches any object, but the report prints the tracer's own object, so a set on
    // R2 is reported under "NULL Object".
    Ov_Add_Slot_Tracer(Ov_Object(), Ov_LEFT, Ov_Value());
    EXPECT_EQ(Errors_Of([&] { r2.Set(Ov_LEFT, 8); }),
              "%% Slot LEFT in object NULL Object has been set to 8\n   Reason: the slot was set.\n");
}

TEST_F(Tracers, ATracerHoldingAValueHearsOnlySetsToAnEqualValue)
{
    // The value is a filter; the empty Ov_Value in the other tests lets any value through.
    Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value(7));
    EXPECT_EQ(Errors_Of([&] { r1.Set(Ov_LEFT, 6); }), "");
    EXPECT_THAT(Errors_Of([&] { r1.Set(Ov_LEFT, 7); }), HasSubstr("has been set to 7\n"));
}

TEST_F(Tracers, ReasonTexts)
{
    // The 0x80 bit decides before the low bits do: 0x81 and 0x82 would otherwise read as set and
    // changed. -1 has that bit too, so it counts as inherited, while 64 lacks it and is outside 0
    // to 4, so it is invalid.
    const std::pair<int, const char*> cases[] = {
        {0, "no reason specified."},         {1, "the slot was set."},
        {2, "the slot was changed."},        {3, "a constraint was evaluated."},
        {4, "the slot was destroyed."},      {0x80, "the slot inherited a value."},
        {0x81, "the slot inherited a value."}, {0x82, "the slot inherited a value."},
        {5, "invalid reason."},              {-1, "the slot inherited a value."},
        {64, "invalid reason."},
    };
    for (auto [reason, text] : cases)
        EXPECT_STREQ(trace_reason_text(reason), text) << reason;
}

TEST_F(Tracers, AChangePassedDownToAnInstanceSaysTheSlotInheritedAValue)
{
    Ov_Object instance = Kept(r1.Create("R1_instance"));
    instance.Get(Ov_LEFT);
    Ov_Add_Slot_Tracer(instance, Ov_LEFT, Ov_Value());
    // The set is made on the prototype while the tracer watches the instance, so the reported
    // event is the one passed down.
    EXPECT_THAT(Errors_Of([&] { r1.Set(Ov_LEFT, 33); }),
                HasSubstr("%% Slot LEFT in object <R1_instance> has been set to 33\n"
                          "   Reason: the slot inherited a value.\n"));
}

TEST_F(Tracers, TraceAndBreakOnOneSlotAreTwoTracersThatOneRemovalTakes)
{
    Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    Ov_Add_Slot_Break(r1, Ov_LEFT, Ov_Value());
    Ov_Add_Slot_Tracer(r1, Ov_TOP, Ov_Value());
    ASSERT_EQ(Ov_Tracers().size(), 3u);
    // Tracers stand in the order they were added, so index 1 is the break; it carries the active
    // flag as well as its own.
    EXPECT_EQ(Ov_Tracers()[1]->Flags(), Ov_TRACER_ACTIVE | Ov_TRACER_BREAK);
    // Without a debugger the break says so and the program goes on.
    EXPECT_THAT(Errors_Of([&] { r1.Set(Ov_LEFT, 1); }),
                HasSubstr("** Break requested, but no debugger is attached.\n"));
    // Removal goes by object and key, not by kind: both LEFT tracers go, 3 - 2 = 1, and TOP stays.
    Ov_Remove_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    ASSERT_EQ(Ov_Tracers().size(), 1u);
    EXPECT_EQ(Ov_Tracers()[0]->Key(), Ov_TOP);
}

TEST_F(Tracers, AnEmptyRequestClearsTheList)
{
    Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    Ov_Add_Object_Tracer(r1, Ov_HOOK_COPIED, false);
    // No object and key 0 is a request to clear: nothing is added, null is returned, and object
    // tracers go along with slot tracers.
    EXPECT_EQ(Ov_Add_Slot_Break(Ov_Object(), 0, Ov_Value()), nullptr);
    EXPECT_TRUE(Ov_Tracers().empty());
}

TEST_F(Tracers, OldValuesAreKeptNewestFirstOncePerChange)
{
    // Gives the slot a known value before tracing starts, which the first change then records as
    // the old one.
    r1.Set(Ov_LEFT, 1);
    Ov_Start_Slot_Value_Tracing(r1, Ov_LEFT);
    // A second start finds the existing tracer and adds no other, so the size below is 1.
    Ov_Start_Slot_Value_Tracing(r1, Ov_LEFT);
    ASSERT_EQ(Ov_Tracers().size(), 1u);
    EXPECT_EQ(Ov_Slot_Value_Tracing_State(r1, Ov_LEFT), Ov_TRACER_ACTIVE | Ov_TRACER_OLD_VALUES);
    // 1 to 2 records 1, setting 2 again records nothing, and 2 to 3 records 2. Newest first that
    // is {2, 1}; the current 3 is not an old value yet.
    std::string errors = Errors_Of([&] {
        r1.Set(Ov_LEFT, 2);
        r1.Set(Ov_LEFT, 2);
        r1.Set(Ov_LEFT, 3);
    });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(Items(Ov_Slot_Old_Values(r1, Ov_LEFT, Ov_Object())), (std::vector<Ov_Value>{2, 1}));

    // Stopped, the tracer stays and records nothing; started again, it keeps what it had.
    Ov_Stop_Slot_Value_Tracing(r1, Ov_LEFT);
    EXPECT_EQ(Ov_Slot_Value_Tracing_State(r1, Ov_LEFT), Ov_TRACER_OLD_VALUES);
    // An active tracer would record the 3 replaced here; its absence from the list below shows
    // that the stop held.
    r1.Set(Ov_LEFT, 4);
    Ov_Start_Slot_Value_Tracing(r1, Ov_LEFT);
    ASSERT_EQ(Ov_Tracers().size(), 1u);
    EXPECT_EQ(Items(Ov_Slot_Old_Values(r1, Ov_LEFT, Ov_Object())), (std::vector<Ov_Value>{2, 1}));
}

TEST_F(Tracers, ValueTracingNeedsAnObjectAndAKey)
{
    EXPECT_EQ(Errors_Of([&] { Ov_Start_Slot_Value_Tracing(r1, 0); }),
              "** Ov_Start_Slot_Value_Tracing:\n"
              "   You must specify both an object and a slot key to trace values.\n");
    EXPECT_TRUE(Ov_Tracers().empty());
}

TEST_F(Tracers, ADisplayTextShowsTheTracedValue)
{
    Ov_Object text = Kept(Ov_Text.Create());
    Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    // Besides returning the flags, this call ties the text object to the tracer, which is why the
    // text follows the next set.
    EXPECT_EQ(Ov_Slot_Trace_State(r1, Ov_LEFT, text), Ov_TRACER_ACTIVE);
    // The captured report is dropped; only the text object matters here.
    Errors_Of([&] { r1.Set(Ov_LEFT, 42); });
    EXPECT_EQ(text.Get(Ov_TEXT), "42");
    // Forgotten, the text is left alone.
    Ov_Forget_Trace_Displays(r1);
    Errors_Of([&] { r1.Set(Ov_LEFT, 43); });
    EXPECT_EQ(text.Get(Ov_TEXT), "42");
}

TEST_F(Tracers, ObjectTracersReportCreateCopyAndDestroy)
{
    Ov_Add_Object_Tracer(r1, Ov_HOOK_CREATED, false);
    Ov_Add_Object_Tracer(r1, Ov_HOOK_COPIED, false);
    Ov_Add_Object_Tracer(r1, Ov_HOOK_DESTROYING, false);
    // Reports come in the order of the events. Creating from r2 adds no line, and r1 is destroyed
    // last because the calls before it need it.
    std::string errors = Errors_Of([&] {
        Kept(r1.Create("R1_made"));
        Kept(r1.Copy("R1_copy"));
        Kept(r2.Create("R2_made"));
        r1.Destroy();
    });
    EXPECT_EQ(errors,
              "%% Creating a new object <R1_made> from old object <R1> by regular Create\n"
              "%% Creating a new object <R1_copy> from old object <R1> by Copy\n"
              "%% Object <R1> is about to be destroyed\n");
}

Ov_ID_Tag Traced_Method_Tag = 0x3ABE;
void Traced_Method_Procedure() {}
// The report prints the name given here. The slot holds the wrapper's address and the wrapper is
// given the tag's address, so both are namespace-scope variables that outlive the test's objects.
Ov_Method_Wrapper traced_method(&Traced_Method_Tag, Traced_Method_Procedure, "traced_method");

TEST_F(Tracers, AMethodTracerReportsReadsOfMethods)
{
    r1.Set(Ov_LEFT, 1);
    r1.Add(Ov_TEXT, &traced_method);
    Ov_Add_Method_Tracer(r1, Ov_TEXT, false);
    EXPECT_EQ(Errors_Of([&] { r1.Get(Ov_TEXT); r1.Get(Ov_LEFT); }),
              "%% Method in slot TEXT in object <R1> = traced_method was accessed\n.");
}

TEST_F(Tracers, ATracerMayRemoveAnotherMatchingTracerWhileTheEventIsOffered)
{
    // The first tracer's event removes every tracer of the slot, the one after it included,
    // which the walk under way must pass over and which is deleted when the walk ends.
    struct Removing_Tracer : Ov_Tracer {
        using Ov_Tracer::Ov_Tracer;
        void Slot_Event(const Ov_Value&, int, const Ov_Object& object, Ov_Slot_Key key) override
        {
            ++events;
            // The object passed in is r1, so tracers registered on r1 are removed. The remover
            // itself was registered without an object and stays in the list, which keeps its event
            // count readable afterwards.
            Ov_Remove_Slot_Tracer(object, key, Ov_Value());
        }
        int events = 0;
    };
    auto* remover = new Removing_Tracer(Ov_Object(), Ov_LEFT, Ov_Value());
    Ov_Add_Tracer(remover);
    // Added after the remover, so the walk reaches it second, when it has already been removed;
    // otherwise it would print a report.
    Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    Ov_Add_Slot_Tracer(r1, Ov_TOP, Ov_Value());
    std::string errors = Errors_Of([&] { r1.Set(Ov_LEFT, 9); });
    EXPECT_EQ(remover->events, 1);
    EXPECT_THAT(errors, Not(HasSubstr("%% Slot")));
    ASSERT_EQ(Ov_Tracers().size(), 2u);
    EXPECT_EQ(Ov_Tracers()[1]->Key(), Ov_TOP);
}

TEST_F(Tracers, TheModuleInstallsTheHooksAndItsCleanupTakesThemOutWithTheTracers)
{
    // Cleared first, so that the check after the init does not depend on what the fixture left in
    // the hook.
    Ov_Slot_Hook = nullptr;
    Ov_Inspector_Init();
    // With no tracer and no inspector window, tracing costs nothing: the hooks stay empty.
    EXPECT_EQ(Ov_Slot_Hook, nullptr);
    EXPECT_EQ(Ov_Object_Hook, nullptr);
    EXPECT_EQ(Ov_Method_Read_Hook, nullptr);
    // The first tracer installs all three hooks, whatever its kind, and removing the last one
    // empties them again.
    Ov_Tracer* tracer = Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    EXPECT_EQ(Ov_Slot_Hook, trace_slot_hook);
    EXPECT_EQ(Ov_Object_Hook, trace_object_hook);
    EXPECT_EQ(Ov_Method_Read_Hook, trace_method_hook);
    Ov_Remove_Tracer(tracer);
    EXPECT_EQ(Ov_Slot_Hook, nullptr);
    EXPECT_EQ(Ov_Object_Hook, nullptr);
    // Gives the cleanup both a tracer and installed hooks to take down.
    Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    Ov_Inspector_Cleanup();
    EXPECT_EQ(Ov_Slot_Hook, nullptr);
    EXPECT_EQ(Ov_Object_Hook, nullptr);
    EXPECT_EQ(Ov_Method_Read_Hook, nullptr);
    EXPECT_TRUE(Ov_Tracers().empty());
    // Started again, the module makes what it took down.
    Ov_Inspector_Init();
    Ov_Add_Slot_Tracer(r1, Ov_LEFT, Ov_Value());
    EXPECT_EQ(Ov_Slot_Hook, trace_slot_hook);
}

}  // namespace
