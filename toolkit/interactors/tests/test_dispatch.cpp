// The dispatch of events to the interactors of a window and to the multi-window
// interactors: who sees an event after an interactor took it, users, the crash guard, walks
// whose interactors change the lists, and click and drag starts that wait for the next event.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Interactor_Test.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_State_Machine.h"
#include "interactors/Ov_Start_Index_internal.h"
#include "interactors/Ov_Start_Place_internal.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// A window with a box at (10, 10) of 20 x 20.
class Dispatch_Test : public Interactor_Test {
protected:
    Dispatch_Test()
    {
        window = Realized_Window("win");
        box = Box_In(window, 10, 10);
        box.Set_Name("box");
    }

    // An interactor on the box, of that main priority.
    Ov_Object Interactor(const char* name, float priority = 1)
    {
        Ov_Object interactor = Interactor_On(box, name);
        interactor.Set(Ov_PRIORITY, priority);
        Settle();
        return interactor;
    }

    Ov_Object window;
    Ov_Object box;
};

TEST_F(Dispatch_Test, EqualPriorityInteractorSeesATakenEventOnlyWithItsOwnRunAlso)
{
    Ov_Object first = Interactor("first");
    Ov_Object second = Interactor("second");  // added later: offered the event first
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start second box"));
    Send(window, "LEFT_UP", 15, 15);
    actions.clear();
    first.Set(Ov_RUN_ALSO, true);
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start second box", "start first box"));
}

TEST_F(Dispatch_Test, LowerPriorityEndsTheWalkOnceTakenUnlessTheTakerLetsEverythingRun)
{
    Ov_Object low = Interactor("low", 0.5f);
    low.Set(Ov_RUN_ALSO, true);
    Ov_Object high = Interactor("high");
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start high box"));
    Send(window, "LEFT_UP", 15, 15);
    actions.clear();
    high.Set(Ov_RUN_ALSO, 1);  // a taker whose RUN_ALSO is true took nothing
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start high box", "start low box"));
}

TEST_F(Dispatch_Test, RunAlsoNamingInteractorsLetsOnlyThoseRunAfterTheTaker)
{
    Ov_Object low = Interactor("low", 0.5f);
    Ov_Object equal = Interactor("equal");
    equal.Set(Ov_RUN_ALSO, true);
    Ov_Object taker = Interactor("taker", 2);
    taker.Set(Ov_RUN_ALSO, low);
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start taker box", "start low box"));
    Send(window, "LEFT_UP", 15, 15);
    actions.clear();
    Ov_Value_List allowed;
    allowed.Add(equal.To_Wrapper());
    taker.Set(Ov_RUN_ALSO, allowed.To_Wrapper());
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start taker box", "start equal box"));
}

TEST_F(Dispatch_Test, MultiWindowInteractorsAreMergedInByPriorityAndWinTies)
{
    Ov_Object global = Interactor("global");
    global.Set(Ov_MULTI_OWNERS, true).Set(Ov_RUN_ALSO, true);
    global.Set(Ov_START_WHERE_TEST, true);
    Ov_Object local = Interactor("local");
    local.Set(Ov_RUN_ALSO, true);
    Settle();
    Ov_Object other = Realized_Window("other", 400);
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start global box", "start local box"));
    Send(other, "LEFT_UP", 15, 15);  // seen in the other window too
    EXPECT_THAT(actions, ElementsAre("start global box", "start local box", "stop global other"));
}

TEST_F(Dispatch_Test, LocalUserIsTheScreensUserAndTheScreenRemembersIt)
{
    Ov_Object mine = Interactor("mine");
    mine.Set(Ov_USER_ID, 7);
    Ov_Object theirs = Interactor("theirs");
    theirs.Set(Ov_USER_ID, 3).Set(Ov_RUN_ALSO, true);
    Ov_Screen.Add(Ov_USER_ID, 7);
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_EQ(int(Ov_Screen.Get(Ov_LAST_USER_ID)), 7);
    EXPECT_THAT(actions, ElementsAre("start mine box"));
}

TEST_F(Dispatch_Test, InteractorStartedByOneUserIgnoresTheOthersUntilItStops)
{
    Ov_Object shared = Interactor("shared");
    Ov_Input_Event down = Event("LEFT_DOWN", 15, 15);
    down.user_id = 5;
    Ov_Dispatch_Window_Event(window, down);
    Ov_Input_Event other_up = Event("LEFT_UP", 15, 15);
    other_up.user_id = 6;
    Ov_Dispatch_Window_Event(window, other_up);
    EXPECT_EQ(State(shared), Ov_INTER_RUNNING_INSIDE);
    Ov_Input_Event up = Event("LEFT_UP", 15, 15);
    up.user_id = 5;
    Ov_Dispatch_Window_Event(window, up);
    EXPECT_EQ(State(shared), Ov_INTER_WAITING);
    shared.Set(Ov_USER_ID, -1);
    Ov_Dispatch_Window_Event(window, down);
    Ov_Dispatch_Window_Event(window, other_up);
    EXPECT_EQ(State(shared), Ov_INTER_WAITING);
}

TEST_F(Dispatch_Test, WindowLeftInTheMiddleOfAnEventIsSkipped)
{
    Interactor("inter");
    window.Set(Ov_OBJECT_IN_PROGRESS, 2);
    testing::internal::CaptureStderr();
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "** Processing events for window <win> but crashed last time, so skipping it.\n");
    EXPECT_THAT(actions, IsEmpty());
    window.Set(Ov_OBJECT_IN_PROGRESS, 0);
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start inter box"));
    EXPECT_EQ(int(window.Get(Ov_OBJECT_IN_PROGRESS)), 0);
}

// [SECTION] Interactors passed over without their step

Ov_Object Hit_Everywhere(Ov_Object object, int, int, Ov_Object)
{
    return object;
}
Ov_Point_In_Method::Wrapper hit_everywhere_wrapper(Hit_Everywhere, "test_hit_everywhere");

// The dispatch passes over a waiting interactor whose start event or box rules the event
// out; anything else it cannot judge from the slots alone still gets the step: an owner
// hit outside its box, a traced interactor (whose step prints), a start event given by name
// (parsed and kept as a character on the first try).
TEST_F(Dispatch_Test, InteractorsThatMightStartStillTakeTheirStep)
{
    Ov_Object inter = Interactor("inter");
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    Send(window, "LEFT_DOWN", 50, 50);
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start inter box"));
    Send(window, "LEFT_UP", 15, 15);
    actions.clear();

    box.Set(Ov_POINT_IN_OBJ_METHOD, Ov_Value(&hit_everywhere_wrapper));
    Send(window, "LEFT_DOWN", 50, 50);
    EXPECT_THAT(actions, ElementsAre("start inter box"));
    Send(window, "LEFT_UP", 50, 50);
    actions.clear();

    inter.Set(Ov_START_WHEN, "RIGHT_DOWN");
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_TRUE(Ov_Input_Char::Holds_Type(inter.Get(Ov_START_WHEN)));
    testing::internal::CaptureStdout();
    Ov_Add_Inter_Trace_Object(inter);
    Send(window, "LEFT_DOWN", 15, 15);
    Ov_Stop_Inter_Trace();
    std::string traced = testing::internal::GetCapturedStdout();
    EXPECT_NE(traced.find("Enter GO for <inter>, state=0"), std::string::npos) << traced;
    EXPECT_NE(traced.find("Checking start event = RIGHT_DOWN * FAILED"), std::string::npos) << traced;
    EXPECT_THAT(actions, IsEmpty());
}

// [SECTION] What the window's list remembers of where its interactors can start

// A LEFT 40 to the right of the source's.
Ov_Object left_source;
int Left_Of_Source(Ov_Object&)
{
    return Ov_Lenient_Int(left_source, Ov_LEFT) + 40;
}
Ov_Formula left_of_source_formula(Left_Of_Source, "test_left_of_source");

// What a window's list item remembers of its interactor is never the opposite of what the
// interactor's slots say: after each change of a slot that decides where or on what the
// interactor starts (its own, its owner's, the owner's place in the window), a record kept
// from before answers as the slots do or not at all, and a record taken afresh answers as
// the slots do wherever its owner is placed by its own LEFT and TOP.
TEST_F(Dispatch_Test, RememberedStartPlaceAnswersAsTheSlotsAfterEveryChange)
{
    Ov_Object inter = Interactor("inter");
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    Ov_Object other = Group_In(window, 60, 60, 50, 50);
    left_source = Box_In(window, 0, 0);
    State(inter);  // its state slot made its own, as its first event makes it
    Settle();
    struct Change {
        const char* name;
        std::function<void()> make;
        bool taken_afresh;  // a fresh record can tell (the owner placed by its LEFT and TOP)
    };
    const Change changes[] = {
        {"as made", [] {}, true},
        {"box moved", [&] { box.Set(Ov_LEFT, 100); }, true},
        {"box narrowed", [&] { box.Set(Ov_WIDTH, 5); }, true},
        {"box hidden", [&] { box.Set(Ov_VISIBLE, false); }, true},
        {"box shown", [&] { box.Set(Ov_VISIBLE, true); }, true},
        {"start event changed", [&] { inter.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("RIGHT_DOWN", true))); },
         true},
        {"start test false", [&] { inter.Set(Ov_START_WHERE_TEST, false); }, true},
        {"start test true", [&] { inter.Set(Ov_START_WHERE_TEST, true); }, true},
        {"start test the box", [&] { inter.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In)); }, true},
        {"box placed by a formula", [&] { box.Set(Ov_LEFT, left_of_source_formula); }, true},
        {"the formula's source moved", [&] { left_source.Set(Ov_LEFT, 60); }, true},
        {"box into a group", [&] { other.Add_Part(box.Detach_From_Owner()); }, false},
        {"box back in the window", [&] { window.Add_Part(box.Detach_From_Owner()); }, true},
        {"box hit everywhere", [&] { box.Set(Ov_POINT_IN_OBJ_METHOD, Ov_Value(&hit_everywhere_wrapper)); }, true},
        {"interactor running", [&] { Ov_Inter_Set_State(inter, Ov_INTER_RUNNING_INSIDE); }, true},
    };
    const char* events[] = {"LEFT_DOWN", "RIGHT_DOWN", "LEFT_UP"};
    Ov_Start_Place* kept = Ov_Start_Place::Take(inter, window);
    for (const Change& change : changes) {
        change.make();
        Settle();
        Ov_Start_Place* fresh = Ov_Start_Place::Take(inter, window);
        for (const char* name : events) {
            for (int x = 0; x < 200; x += 4) {
                for (int y : {5, 15, 25, 65}) {
                    Ov_Input_Event event = Event(name, x, y);
                    auto slots_say = Ov_Inter_Cannot_Start(inter, event, window) ? Ov_Start_Place::Answer::Cannot_Start
                                                                                 : Ov_Start_Place::Answer::May_Start;
                    Ov_Start_Place::Matched_Events kept_matched, fresh_matched;
                    auto kept_says = kept->Ask(inter, event, window, kept_matched);
                    auto fresh_says = fresh->Ask(inter, event, window, fresh_matched);
                    ASSERT_TRUE(kept_says == Ov_Start_Place::Answer::Unknown || kept_says == slots_say)
                        << change.name << " " << name << " at " << x << "," << y;
                    ASSERT_EQ(fresh_says == Ov_Start_Place::Answer::Unknown ? slots_say : fresh_says, slots_say)
                        << change.name << " " << name << " at " << x << "," << y;
                    if (change.taken_afresh) {
                        ASSERT_NE(fresh_says, Ov_Start_Place::Answer::Unknown) << change.name;
                    }
                }
            }
        }
        Ov_Start_Place::Drop(kept);
        kept = fresh;
    }
    Ov_Start_Place::Drop(kept);
    left_source = Ov_Object();
}

// The press is offered through what the list remembers: an interactor whose owner moved, or
// whose start event changed, between two presses starts where and on what it now says.
TEST_F(Dispatch_Test, RememberedStartPlaceFollowsTheOwnerAndTheStartEvent)
{
    Ov_Object inter = Interactor("inter");
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    Ov_Object bystander = Interactor("bystander");
    bystander.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    bystander.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("MIDDLE_DOWN", true)));
    Send(window, "LEFT_DOWN", 15, 15);
    Send(window, "LEFT_UP", 15, 15);
    box.Set(Ov_LEFT, 100);
    Send(window, "LEFT_DOWN", 15, 15);
    Send(window, "LEFT_DOWN", 105, 15);
    Send(window, "LEFT_UP", 105, 15);
    inter.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("RIGHT_DOWN", true)));
    Send(window, "LEFT_DOWN", 105, 15);
    Send(window, "RIGHT_DOWN", 105, 15);
    Send(window, "RIGHT_UP", 105, 15);
    EXPECT_THAT(actions, ElementsAre("start inter box", "stop inter win", "start inter box", "stop inter win",
                                     "start inter box", "stop inter win"));
}

// The names of the window's interactors that its start index offers an event at the point,
// walking from the first item as the dispatch does.
std::vector<std::string> Offered_At(const Ov_Object& window, int x, int y)
{
    Ov_Priority_List* list = Ov_Window_Inter_List(window);
    Ov_Start_Index* index = list->Start_Index(window.Get_Data());
    std::vector<std::string> names;
    for (Ov_Priority_List::Item* item = index->Next_To_Offer(list->First(), x, y); item;
         item = index->Next_To_Offer(item->next, x, y))
        names.push_back(Name_Of(item->object));
    return names;
}

// The window's start index never leaves out an interactor whose slots say it may start, and
// offers in the list's order, after every change that decides where, on what and in which
// order interactors start (records kept from before, then taken again by the next event); and
// it does leave out the interactors whose boxes the point misses.
TEST_F(Dispatch_Test, StartIndexOffersEveryInteractorThatMayStartInTheListsOrder)
{
    std::vector<Ov_Object> boxes;
    std::vector<Ov_Object> inters;
    auto on_box = [&](const char* name, int left, int top, int width = 20, int height = 20) {
        boxes.push_back(Box_In(window, left, top, width, height));
        inters.push_back(Interactor_On(boxes.back(), name));
        inters.back().Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
        return inters.back();
    };
    const char* grid_names[] = {"g0", "g1", "g2", "g3", "g4", "g5", "g6", "g7"};
    for (int i = 0; i < 8; ++i)
        on_box(grid_names[i], 10 + 150 * (i % 4), 10 + 150 * (i / 4));
    on_box("big", 0, 0, 600, 600);  // too many cells: offered every event
    on_box("right", 200, 200).Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("RIGHT_DOWN", true)));
    on_box("never", 250, 250).Set(Ov_START_WHERE_TEST, false);
    on_box("anywhere", 300, 300).Set(Ov_START_WHERE_TEST, true);
    Ov_Object group = Group_In(window, 400, 400, 100, 100);
    Ov_Object added;
    // Events no interactor starts on; the first after a change may leave records stale (the
    // slots it makes its own), the second takes them again.
    auto retake = [&] {
        Send(window, "MIDDLE_DOWN", 990, 700);
        Send(window, "MIDDLE_DOWN", 990, 700);
    };
    retake();
    EXPECT_THAT(Offered_At(window, 990, 700), UnorderedElementsAre("anywhere", "big"));
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"as made", [] {}},
        {"box moved", [&] { boxes[0].Set(Ov_LEFT, 330); }},
        {"box hidden", [&] { boxes[1].Set(Ov_VISIBLE, false); }},
        {"box widened over cells", [&] { boxes[2].Set(Ov_WIDTH, 300); }},
        {"start event changed",
         [&] { inters[3].Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("RIGHT_DOWN", true))); }},
        {"start test true", [&] { inters[4].Set(Ov_START_WHERE_TEST, true); }},
        {"box raised", [&] { window.Add_Part(boxes[5].Detach_From_Owner()); }},
        {"priority raised", [&] { inters[6].Set(Ov_PRIORITY, 3); }},
        {"interactor added", [&] { added = Interactor_On(Box_In(window, 30, 30), "added"); }},
        {"interactor destroyed", [&] { inters[7].Destroy(); }},
        {"box into a group", [&] { group.Add_Part(boxes[0].Detach_From_Owner()); }},
        {"box hit everywhere", [&] { boxes[8].Set(Ov_POINT_IN_OBJ_METHOD, Ov_Value(&hit_everywhere_wrapper)); }},
        {"big box shrunk", [&] { boxes[8].Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20); }},
        {"interactor running", [&] { Ov_Inter_Set_State(inters[9], Ov_INTER_RUNNING_INSIDE); }},
    };
    for (const Change& change : changes) {
        change.make();
        Settle();
        for (bool taken_again : {false, true}) {
            if (taken_again)
                retake();
            std::vector<std::string> listed = List_Of(window);
            for (const char* name : {"LEFT_DOWN", "RIGHT_DOWN"}) {
                for (int x = 0; x < 700; x += 10) {
                    for (int y : {15, 165, 205, 305, 410}) {
                        Ov_Input_Event event = Event(name, x, y);
                        std::vector<std::string> may_start;
                        for (Ov_Priority_List::Item* item = Ov_Window_Inter_List(window)->First(); item;
                             item = item->next)
                            if (!Ov_Inter_Cannot_Start(item->object, event, window))
                                may_start.push_back(Name_Of(item->object));
                        std::vector<std::string> offered = Offered_At(window, x, y);
                        // Both in the list's order: the offered hold the others in that order.
                        auto next = offered.begin();
                        for (const std::string& starter : may_start) {
                            next = std::find(next, offered.end(), starter);
                            ASSERT_TRUE(next != offered.end())
                                << change.name << (taken_again ? " taken again " : " ") << name << " at " << x
                                << "," << y << ": " << starter << " left out";
                        }
                        auto in_list = listed.begin();
                        for (const std::string& one : offered) {
                            in_list = std::find(in_list, listed.end(), one);
                            ASSERT_TRUE(in_list != listed.end()) << change.name << ": offered out of order " << one;
                        }
                    }
                }
            }
        }
    }
}

// [SECTION] Walks whose interactors change the lists

Ov_Object doomed;
void Destroy_Doomed(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    actions.push_back("destroying " + Name_Of(doomed));
    doomed.Destroy();
    if (interactor.Is_Valid())
        Ov_Inter_Start_Method(interactor, object, window, event);
}
Ov_Inter_Internal_Method::Wrapper destroy_doomed_wrapper(Destroy_Doomed, "test_destroy_doomed");

// The walk holds the window's list and walks it with a cursor that the removal of the item
// it would visit next moves on: an interactor may destroy the next interactor, or the whole
// window, while the walk goes on.
TEST_F(Dispatch_Test, InteractorThatDestroysTheNextOneOrItsWindowLeavesTheWalkSound)
{
    Ov_Object last = Interactor("last");
    last.Set(Ov_RUN_ALSO, true);
    Ov_Object next = Interactor("next");
    next.Set(Ov_RUN_ALSO, true);
    Ov_Object killer = Interactor("killer");
    killer.Set(Ov_INTER_START_METHOD, Ov_Value(&destroy_doomed_wrapper));
    doomed = next;
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("destroying next", "start last box"));
    Send(window, "LEFT_UP", 15, 15);
    actions.clear();
    doomed = window;
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, ElementsAre("destroying win"));
    doomed = Ov_Object();
}

// [SECTION] Deferred click and drag starts

class Deferred_Test : public Dispatch_Test {
protected:
    Deferred_Test()
    {
        clicker = Interactor("clicker");
        clicker.Set(Ov_START_WHEN, "LEFT_CLICK");
        surface_log.clear();
    }
    Ov_Object clicker;
};

TEST_F(Deferred_Test, ClickStartsOnTheReleaseAtThePressWhenTheMouseStayed)
{
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_EQ(Ov_Deferred_Start_Count(), 1);
    Send(window, "MOUSE_MOVED", 17, 13);  // 2 pixels: still undecided
    EXPECT_EQ(Ov_Deferred_Start_Count(), 1);
    Send(window, "LEFT_UP", 16, 16);
    EXPECT_THAT(actions, ElementsAre("start clicker box"));
    EXPECT_EQ(Ov_Deferred_Start_Count(), 0);
    EXPECT_EQ(int(clicker.Get(Ov_FIRST_X)), 15);
    EXPECT_TRUE(Ov_Input_Char(clicker.Get(Ov_START_CHAR)).Matches(Ov_Input_Char("LEFT_DOWN", true)));
    EXPECT_EQ(State(clicker), Ov_INTER_RUNNING_INSIDE);  // the release that started it went no further
    Send(window, "LEFT_DOWN", 15, 15);
    Send(window, "LEFT_UP", 15, 15);
    EXPECT_THAT(actions, ElementsAre("start clicker box", "running clicker win", "stop clicker win"));
    // Counted in while pending, and in again while running; the stop counts the last one out.
    EXPECT_THAT(Lines_Starting("win Set_Want_Move_Events"),
                ElementsAre("win Set_Want_Move_Events 1", "win Set_Want_Move_Events 1", "win Set_Want_Move_Events 0"));
}

TEST_F(Deferred_Test, ClickAndDragAreDecidedOppositelyByTheMouse)
{
    Ov_Object dragger = Interactor("dragger");
    dragger.Set(Ov_START_WHEN, "LEFT_DRAG").Set(Ov_RUN_ALSO, true);
    struct Case {
        const char* name;
        const char* character;
        int x, y;
        bool on_other_window;
        const char* started;  // null: none
    };
    const Case cases[] = {
        {"release in place", "LEFT_UP", 17, 17, false, "start clicker box"},
        {"move of 3", "MOUSE_MOVED", 15, 18, false, "start dragger box"},
        {"move of 3 the other way", "MOUSE_MOVED", 12, 15, false, "start dragger box"},
        {"in another window", "MOUSE_MOVED", 15, 15, true, "start dragger box"},
        {"a key", "a", 15, 15, false, nullptr},
        {"another press", "RIGHT_DOWN", 15, 15, false, nullptr},
    };
    Ov_Object other = Realized_Window("other", 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions.clear();
        Send(window, "LEFT_DOWN", 15, 15);
        EXPECT_EQ(Ov_Deferred_Start_Count(), 2);
        Send(c.on_other_window ? other : window, c.character, c.x, c.y);
        EXPECT_EQ(Ov_Deferred_Start_Count(), 0);
        if (c.started)
            EXPECT_THAT(actions, ElementsAre(c.started));
        else
            EXPECT_THAT(actions, IsEmpty());
        for (const Ov_Object& interactor : {clicker, dragger}) {
            Ov_Inter_Set_State(interactor, 0);
            Ov_Object(interactor).Set(Ov_PRIORITY, 1.0f);
        }
    }
}

TEST_F(Deferred_Test, PendingStartOfACrashedWindowIsDropped)
{
    Send(window, "LEFT_DOWN", 15, 15);
    window.Set(Ov_OBJECT_IN_PROGRESS, 2);
    testing::internal::CaptureStderr();
    Send(window, "LEFT_UP", 15, 15);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "** Processing events for window <win> but crashed last time, so aborting deferred.\n");
    EXPECT_EQ(Ov_Deferred_Start_Count(), 0);
    EXPECT_THAT(actions, IsEmpty());
}

TEST_F(Deferred_Test, PendingStartOfADestroyedInteractorIsDropped)
{
    Send(window, "LEFT_DOWN", 15, 15);
    clicker.Destroy();
    Send(window, "LEFT_UP", 15, 15);
    EXPECT_EQ(Ov_Deferred_Start_Count(), 0);
    EXPECT_THAT(actions, IsEmpty());
}

TEST_F(Deferred_Test, PendingStartOnADestroyedObjectIsDropped)
{
    Ov_Object picker = Interactor_On(window, "picker");
    picker.Set(Ov_START_WHEN, "LEFT_CLICK").Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Part));
    Send(window, "LEFT_DOWN", 15, 15);
    EXPECT_EQ(Ov_Deferred_Start_Count(), 2);
    box.Destroy();  // the clicker goes with it; the picker stays, with nothing to start on
    Send(window, "LEFT_UP", 15, 15);
    EXPECT_EQ(Ov_Deferred_Start_Count(), 0);
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_EQ(State(picker), Ov_INTER_WAITING);
}

}  // namespace
