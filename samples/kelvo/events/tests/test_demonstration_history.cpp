// Reading a demonstration back from the undo history: the event it is about, the steps in
// the order they happened, and the list helpers the revision uses.

#include <gtest/gtest.h>

#include "Revision_Test.h"
#include "events/Demonstration_History.h"

namespace {

using namespace revision_test;

// Builds undo histories by hand, newest entry first, and checks what is read back from them. The
// collecting function finds the event the demonstration is about and turns the steps round to
// oldest first, while the scans find single events by passing over what later commands hide. The
// fixture's two events serve most tests: E, which ran a1 and a2, and S, an edit made afterwards,
// which ran b1. The last tests cover the helpers that flatten, filter and replace lists of
// actions.
class History_Test : public Revision_Test {
public:
    Ov_Object a1 = Named("a1"), a2 = Named("a2"), b1 = Named("b1");
    Ov_Object e = Ran(Input_Event, "E", {a1, a2});
    Ov_Object s = Ran(Move_Grow_Event, "S", {b1});

    std::vector<std::string> Collected(Ov_Value_List history, Ov_Object& event)
    {
        // The call fills both the list and the caller's event, so a test can look at either after
        // one collection.
        Ov_Value_List demonstration = Ov_Value_List::New_Empty_List();
        collect_demonstration(history, event, demonstration);
        return Names(demonstration);
    }
};

TEST_F(History_Test, TheDemonstrationIsWhatRanOldestFirstWithACopyOfEachEditStep)
{
    // Read from the right: E happened, the demonstration was started, then S was made. E is
    // returned as the event and adds only what it ran, while S adds a copy of itself followed by
    // b1.
    Ov_Value_List history = List({s, Do_Something_Command, e});
    Ov_Value_List demonstration = Ov_Value_List::New_Empty_List();
    Ov_Object event;
    collect_demonstration(history, event, demonstration);

    EXPECT_EQ(Names(demonstration), (std::vector<std::string>{"a1", "a2", "copy of S", "b1"}));
    EXPECT_EQ(event, e);
    Ov_Object copy = Nth(demonstration, 2);
    EXPECT_FALSE(copy == s);
    EXPECT_TRUE(copy.Is_Instance_Of(Move_Grow_Event));
    // What S ran is listed on its own after the copy, so the copy's history is emptied; otherwise
    // b1 would be there twice.
    EXPECT_EQ(Ov_Value_List(copy.Get(HISTORY)).Length(), 0);
    EXPECT_EQ(Ov_Value_List(s.Get(HISTORY)).Length(), 1);  // the recorded event keeps what it ran
}

TEST_F(History_Test, WhatStopThatStoppedIsLeftOutAndWhatItGuessedIsPutIn)
{
    Ov_Object stop = Command(Stop_That_Command, "stop");
    Ov_Object guess = Named("guess");
    // Of E's steps a1 and a2 the second was stopped, so a1 remains, and the guess comes after it
    // but before the later S.
    stop.Set(STOPPED_ACTIONS, Objects({a2})).Set(GUESSED_ACTIONS, Objects({guess}));
    Ov_Object event;
    EXPECT_EQ(Collected(List({s, stop, e}), event), (std::vector<std::string>{"a1", "guess", "copy of S", "b1"}));
    EXPECT_EQ(event, e);
}

TEST_F(History_Test, OnlyTheStepsBeforeTheOldestDoneAfterTheStartRemain)
{
    Ov_Object c1 = Named("c1"), c2 = Named("c2");
    Ov_Object t = Ran(Move_Grow_Event, "T", {c1});
    Ov_Object u = Ran(Move_Grow_Event, "U", {c2});
    Ov_Object done1 = Command(Done_Command), done2 = Command(Done_Command);
    // The older Done closes the demonstration of E. T, the second Done and U are all newer than
    // it, so none of them may appear.
    done1.Set(SOURCE_EVENT, Ov_Value_Of(e));
    Ov_Object event;
    EXPECT_EQ(Collected(List({u, done2, t, done1, s, Do_Something_Command, e}), event),
              (std::vector<std::string>{"a1", "a2", "copy of S", "b1"}));
}

TEST_F(History_Test, TheScanFindsTheEventByTheCommandsBetween)
{
    Ov_Object older = Ran(Input_Event, "older", {});
    Ov_Object advanced = Ran(Input_Event, "advanced", {});
    Ov_Object advance = Command(Advance_Command), holder = Named("holder");
    // The advanced event is reached in two steps: the command operates on the holder, and the
    // holder operates on the event.
    holder.Add(Ov_OPERATES_ON, Ov_Value_Of(advanced));
    advance.Set(Ov_OPERATES_ON, Ov_Value_Of(holder));
    Ov_Object reshuffle = Command(Reshuffle_Command);
    reshuffle.Set(Ov_OPERATES_ON, Ov_Value_Of(older));
    Ov_Object done = Command(Done_Command);
    done.Set(SOURCE_EVENT, Ov_Value_Of(older));
    Ov_Object response = Command(Do_Something_Command);

    // In the case with a hidden Done, the Back Up hides the Done together with its response and E,
    // then also hides the advanced event, which leaves the older one.
    struct Case {
        const char* what;
        Ov_Value_List history;
        Ov_Object expected;
    } cases[] = {
        {"a Back Up hides the event just older", List({Back_Up_Command, e, older}), older},
        {"an Advance gives the event it advanced to", List({advance, e}), advanced},
        {"a Back Up hides an Advance too", List({Back_Up_Command, advance, e}), e},
        {"a New or Open stops the scan", List({Contents_Command, e}), Ov_Object()},
        {"a Cancel hides its demonstration", List({Cancel_Command, e, response, older}), older},
        {"a hidden Done hides its demonstration, and the Back Up still hides one more",
         List({Back_Up_Command, done, e, response, advanced, older}), older},
        {"nothing at all", List({}), Ov_Object()},
    };
    for (Case& c : cases) {
        // The scan goes on from the list's current position, so it has to be set to the newest
        // entry first.
        c.history.Start();
        EXPECT_EQ(scan_history_for_event(c.history), c.expected) << c.what;
    }

    Ov_Object event;
    // The collected steps are dropped here, as only the event that comes back matters.
    Collected(List({Do_Something_Command, reshuffle}), event);
    EXPECT_EQ(event, older) << "a Reshuffle gives the event it re-ran";
    Collected(List({Do_Something_Command, done}), event);
    EXPECT_EQ(event, older) << "a Done gives its source event";
}

TEST_F(History_Test, TheEditorsScansStartAtTheirCommand)
{
    Ov_Object handler = Named("handler");
    Ov_Object response = Command(Do_Something_Command);
    handler.Add(Ov_COMMAND, Objects({s, response, e}));
    EXPECT_EQ(latest_event(handler), s);
    // Given an event the search begins behind it, so S leads to E; a null object puts no bound on
    // it and gives the latest, S.
    EXPECT_EQ(latest_event_before(handler, s), e);
    EXPECT_EQ(latest_event_before(handler, Ov_Object()), s);
    // S is newer than the response and is passed over, although it is the latest event.
    EXPECT_EQ(event_before_response(handler), e);
}

TEST_F(History_Test, FlatteningListsEveryBranchAtEveryDepthInBranchOrder)
{
    Ov_Object x = Made(Action_Command, "x"), y = Made(Action_Command, "y"), z = Made(Action_Command, "z");
    Ov_Object inner = Made(Choice_Command, "inner");
    // The slot holds a list of alternatives, each of them a list of actions.
    inner.Set(ALL_ACTIONS, List_Value({Objects({y}), Objects({x})}));
    Ov_Object outer = Made(Choice_Command, "outer");
    outer.Set(ALL_ACTIONS, List_Value({Objects({x, inner}), Objects({z})}));
    Ov_Value_List actions = Ov_Value_List::New_Empty_List();
    // The first branch of outer gives x and then inner's y and x, its second gives z, and the last
    // z is the one beside outer. The choices themselves are not listed, and repeats stay.
    flatten_all_actions(Objects({outer, z}), actions);
    EXPECT_EQ(Names(actions), (std::vector<std::string>{"x", "y", "x", "z", "z"}));
}

TEST_F(History_Test, ADescriptionHoldingItselfIsFlattenedOnce)
{
    Ov_Object x = Made(Action_Command, "x");
    Ov_Object loop = Made(Choice_Command, "loop");
    Ov_Value_List alternative = Ov_Value_List(Objects({x}));
    // The list goes into the loop before the loop goes into the list, so that the addition below
    // changes the data the loop already holds.
    loop.Set(ALL_ACTIONS, List_Value({Ov_Value(alternative.To_Wrapper())}));
    alternative.Add(Ov_Value_Of(loop), true, false);  // the alternative now holds its own decision
    Ov_Value_List actions = Ov_Value_List::New_Empty_List();
    testing::internal::CaptureStdout();
    // On meeting the loop again inside itself, the walk prints the error and goes no deeper, so it
    // ends with x listed once.
    flatten_all_actions(Ov_Value_Of(loop), actions);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Names(actions), (std::vector<std::string>{"x"}));
    EXPECT_NE(printed.find("** Error ** behaviour refers to itself: "), std::string::npos);
}

TEST_F(History_Test, TheListHelpers)
{
    Ov_Object deck1 = Named("deck1"), deck2 = Named("deck2");
    Ov_Object shuffle = Step(Shuffle_Action, deck1, Ov_No_Value, Ov_No_Value);
    Ov_Object shuffled = Made(Shuffle_Event);
    // deck1 is in both the action and the event but is listed once, at its first place; a1 is no
    // shuffle and adds nothing.
    shuffled.Set(Ov_OBJECT_MODIFIED, Objects({deck2, deck1}));
    EXPECT_EQ(Names(shuffled_objects(List({shuffle, a1, shuffled}))), (std::vector<std::string>{"deck1", "deck2"}));

    Ov_Object behaving = Ran(Input_Event, "behaving", {});
    behaving.Set(ACTIONS, Ov_Value_Of(Made(Behavior_Holder)));
    // The Done lies between the two events with behaviours, so the newer one is dropped and this
    // one stays.
    Ov_Object before_done = Ran(Input_Event, "before_done", {});
    before_done.Set(ACTIONS, Ov_Value_Of(Made(Behavior_Holder)));
    EXPECT_EQ(Names(events_with_behaviors(List({behaving, s, Done_Command, before_done, Do_Something_Command, e}))),
              (std::vector<std::string>{"before_done"}))
        << "a Done keeps only the events before it";

    Ov_Object source = Made(Action_Command, "source");
    Ov_Object copy = source.Copy_Without_Constraints();
    Ov_Value_List ran = List({copy});
    // Both handles share one list, so the replacement must not write into the shared data: ran
    // gets the source while kept still has the copy.
    Ov_Value_List kept = ran;
    replace_copies_by_sources(ran, true);
    EXPECT_EQ(Nth(ran, 0), source);
    EXPECT_EQ(Ov_Object(source.Get(MATCHING_ACTION)), copy);
    EXPECT_EQ(Nth(kept, 0), copy) << "a list sharing the data keeps the copies";
}

}  // namespace
