// The Done command's revision, end to end through an undo history: the trace, a first
// behaviour, an exact repeat, and what the pass leaves as it was.

#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "Revision_Test.h"
#include "descriptions/Behaviour_Printers.h"
#include "events/Behaviour_Revision.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

using namespace revision_test;

// Runs done_do_method on small undo histories and checks the headings it prints as well as what it
// leaves in the source event, the dialog and the done command. A history is given with the latest
// command first: an edit, a Do_Something_Command, then the event whose behaviour is revised.
// Behaviour, where a test needs one, must come before Happened, which copies the source and runs
// what is installed. Done keeps just the printed lines that equal one of these headings, so other
// output does not disturb the expected sequences.
const std::set<std::string> headings = {
    "Started Behavior Creation", "Unfiltered Demonstration", "Original Description", "Reduced Demonstration",
    "History", "Original Paths", "Identical Actions", "Similar Actions", "Remaining Paths",
    "Remaining Demonstration", "New Description", "Changes", "Completed Behavior Creation"};

class Revision_Pass_Test : public Revision_Test {
public:
    Ov_Object a = Rectangle_In(drawing, 0, 0, 10, 10).Set_Name("A");
    Ov_Object b = Rectangle_In(drawing, 50, 0, 10, 10).Set_Name("B");
    Key_Holder value_holder{"VALUE", Ov_VALUE};
    Ov_Object source = Made(Input_Event, "source");  // the event whose behaviour is revised
    Ov_Object dialog = Named("dialog");
    Ov_Object handler = Named("handler");
    Ov_Object done = Command(Done_Command, "done");
    std::vector<std::string> trace;

    Revision_Pass_Test()
    {
        // Both objects start at 1 so that the behaviour's 5 on A and the edit's 7 on B are real
        // changes.
        a.Set(Ov_VALUE, 1, Ov_SET_MAY_CREATE);
        b.Set(Ov_VALUE, 1, Ov_SET_MAY_CREATE);
        // The pass reaches the history from the done command through the dialog to its undo
        // handler. One object is highlighted at the start so that a test can see the highlighting
        // taken away and kept.
        dialog.Add(Ov_UNDO_HANDLER, Ov_Value_Of(handler)).Add(DIALOG_NAME, 0).Add(HIGHLIGHTED_OBJECTS, Objects({a}));
        done.Set(Ov_OPERATES_ON, Ov_Value_Of(dialog));
    }

    // The old behaviour: set A's VALUE to 5.
    Ov_Object Behaviour()
    {
        Ov_Object set = Made(Change_Property_Action, "set");
        set.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(a)).Set(Ov_SLOT_FOR_VALUE, Ov_Value(value_holder.To_Wrapper())).Set(Ov_VALUE, 5);
        Ov_Object holder = Made(Behavior_Holder, "old_holder");
        holder.Set(ACTIONS, Objects({set}));
        // Installing the holder is part of this helper, since Happened runs whatever the source's
        // ACTIONS hold at that moment.
        source.Set(ACTIONS, Ov_Value_Of(holder));
        return holder;
    }
    // The copy of the source event the undo history keeps, after its behaviour ran.
    Ov_Object Happened()
    {
        Ov_Object happened = source.Copy_Without_Constraints();
        // The behaviour runs on the copy, so its HISTORY is found there and not on the source. In
        // the tests of a first demonstration nothing is installed, and the holder passed here is
        // not valid.
        run_event_behavior(happened, Ov_Object_In(source.Get(ACTIONS)));
        return happened;
    }
    // A user's edit: B's VALUE set from 1 to 7.
    Ov_Object Edit()
    {
        Ov_Object edit = Step(Change_Property_Event, b, 1, 7);
        edit.Add(Ov_SLOT_FOR_VALUE, int{Ov_VALUE});
        // The event is put together by hand, so B is set here too; otherwise the drawing would
        // contradict the history.
        b.Set(Ov_VALUE, 7);
        return edit;
    }
    // The trace is added to and not cleared, so a second call in one test would append its
    // headings to those of the first.
    void Done(std::initializer_list<Ov_Object> history)
    {
        handler.Set(Ov_COMMAND, Objects(history), Ov_SET_MAY_CREATE);
        testing::internal::CaptureStdout();
        done_do_method(done);
        std::istringstream printed(testing::internal::GetCapturedStdout());
        for (std::string line; std::getline(printed, line);)
            if (headings.count(line))
                trace.push_back(line);
    }
    static std::string Description_Text(const Ov_Value& description)
    {
        // Comparing this text before and after a pass shows changes inside a description, which
        // comparing the holder objects would miss.
        std::ostringstream text;
        print_description(text, description);
        return text.str();
    }
};

TEST_F(Revision_Pass_Test, WithNoEventNothingChanges)
{
    // The history holds no event, so the pass ends after its second heading and neither names an
    // event nor installs a behaviour.
    Done({Do_Something_Command});
    EXPECT_EQ(trace, (std::vector<std::string>{"Started Behavior Creation", "Unfiltered Demonstration",
                                               "Completed Behavior Creation"}));
    EXPECT_FALSE(Ov_Object_In(done.Get(Ov_OBJECT_MODIFIED)).Is_Valid());
    EXPECT_FALSE(Ov_Object_In(source.Get(ACTIONS)).Is_Valid());
    EXPECT_EQ(done.Get(Ov_VALUE), 0);
}

TEST_F(Revision_Pass_Test, AFirstDemonstrationInstallsTheReducedMergedSteps)
{
    Ov_Object happened = Happened();
    Done({Edit(), Do_Something_Command, happened});
    // With no old behaviour there is nothing to match, so the headings from "History" to "Changes"
    // are missing.
    EXPECT_EQ(trace, (std::vector<std::string>{"Started Behavior Creation", "Unfiltered Demonstration",
                                               "Original Description", "Reduced Demonstration",
                                               "Completed Behavior Creation"}));
    Ov_Object holder = Ov_Object_In(source.Get(ACTIONS));
    ASSERT_TRUE(holder.Is_Valid());
    EXPECT_EQ(Ov_Object_In(done.Get(ACTIONS)), holder);
    EXPECT_EQ(Ov_Object_In(done.Get(Ov_OBJECT_MODIFIED)), source);
    Ov_Value_List steps(holder.Get(ACTIONS));
    ASSERT_EQ(steps.Length(), 1);
    Ov_Object step = Nth(steps, 0);
    // The history held a Change_Property_Event; the installed step is the matching action, which
    // can be run again.
    EXPECT_TRUE(step.Is_Instance_Of(Change_Property_Action));
    EXPECT_EQ(Ov_Object_In(step.Get(Ov_OBJECT_MODIFIED)), b);
    EXPECT_TRUE(Holds_Instance_Of(step.Get(Ov_VALUE), Description_Command))
        << "the demonstrated value is described by its leaf expression";
}

// The objects a first behaviour's situation names, each once, in the order of its entries.
std::vector<Ov_Object> Situated_Objects(const Ov_Object& holder)
{
    std::vector<Ov_Object> objects;
    for (const Ov_Value& entry : Ov_Items_In(holder.Get(START_SITUATION, Ov_LENIENT_READ))) {
        // An object has an entry for each slot kept of it, so it can turn up several times; only
        // the first one counts for the order.
        Ov_Object object = Ov_Object_In(Ov_Value_List(entry).Get_First());
        if (std::find(objects.begin(), objects.end(), object) == objects.end())
            objects.push_back(object);
    }
    return objects;
}
// The value the situation gives the object's slot of that name; no value when none.
Ov_Value Situated_Value(const Ov_Object& holder, const Ov_Object& object, const std::string& slot)
{
    for (const Ov_Value& entry : Ov_Items_In(holder.Get(START_SITUATION, Ov_LENIENT_READ))) {
        std::vector<Ov_Value> triple = Ov_Items_In(entry);
        // The entry is the object, the slot's name and the value. The size is tested first because
        // the three items are then read by index.
        if (triple.size() == 3 && Ov_Object_In(triple[0]) == object && triple[1].As_Text() == slot)
            return triple[2];
    }
    return Ov_No_Value;
}

// A later question may be answered with the object the user clicked, which the first
// demonstration need not touch: where it lay then tells the two situations apart.
TEST_F(Revision_Pass_Test, AFirstBehaviourKeepsTheSituationOfTheObjectsUnderTheClick)
{
    // This rectangle is neither changed nor under the click, so the situation must leave it out.
    Rectangle_In(drawing, 200, 200, 10, 10);
    Ov_Object arrow = Arrow_Proto.Create();
    arrow.Set(Ov_LEFT, 5).Set(Ov_TOP, 5);
    drawing.Add_Part(arrow);
    // The arrow at 5, 5 lies within A, which covers 0 to 10, and well away from B at 50. It has to
    // be set on the source before Happened copies it.
    source.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(arrow), Ov_SET_MAY_CREATE);
    Done({Edit(), Do_Something_Command, Happened()});
    // A is moved after the pass, so the 0 expected below shows that the situation holds the value
    // of that time and does not read the object anew.
    a.Set(Ov_LEFT, 30);
    Ov_Object holder = Ov_Object_In(source.Get(ACTIONS));
    EXPECT_EQ(Situated_Objects(holder), (std::vector<Ov_Object>{b, a}))
        << "what the demonstration changed, then what was clicked, and nothing else";
    EXPECT_EQ(Situated_Value(holder, a, "LEFT"), 0);
}

// A button's or a timer's event names its own object.
TEST_F(Revision_Pass_Test, AFirstBehaviourKeepsTheSituationOfTheObjectItsEventHappenedTo)
{
    source.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(a), Ov_SET_MAY_CREATE);
    Done({Edit(), Do_Something_Command, Happened()});
    // The edit touches B alone, so A can be here only because the event names it.
    EXPECT_EQ(Situated_Objects(Ov_Object_In(source.Get(ACTIONS))), (std::vector<Ov_Object>{b, a}));
}

TEST_F(Revision_Pass_Test, AnExactRepeatInstallsAtOnceAndLeavesTheOldAsItWas)
{
    Ov_Object old_holder = Behaviour();
    std::string old_text = Description_Text(old_holder.Get(ACTIONS));
    Ov_Object happened = Happened();
    // The step that ran is remembered to check later that the pass has not put another object in
    // its place in the event's history.
    Ov_Object ran = Nth(Ov_Value_List(happened.Get(HISTORY)), 0);
    // The page differs from the 0 set up by the fixture, so that both the reset to 0 and the kept
    // 4 can be told from a dialog left alone.
    dialog.Set(DIALOG_NAME, 4);
    Done({Do_Something_Command, happened});

    EXPECT_EQ(trace, std::vector<std::string>(
                         {"Started Behavior Creation", "Unfiltered Demonstration", "Original Description",
                          "Reduced Demonstration", "History", "Original Paths", "Identical Actions", "Similar Actions",
                          "Remaining Paths", "Remaining Demonstration", "New Description", "Changes",
                          "Completed Behavior Creation"}));
    Ov_Object holder = Ov_Object_In(source.Get(ACTIONS));
    // Even an exact repeat installs a new holder. The old one is kept in OLD_ACTIONS, and the
    // equal texts below show that only the holder differs, not what it describes.
    EXPECT_FALSE(holder == old_holder);
    EXPECT_EQ(Ov_Object_In(done.Get(ACTIONS)), holder);
    EXPECT_EQ(Ov_Object_In(done.Get(OLD_ACTIONS)), old_holder);
    EXPECT_EQ(done.Get(Ov_VALUE), 0);
    EXPECT_EQ(dialog.Get(DIALOG_NAME), 0);
    EXPECT_EQ(done.Get(Ov_OLD_VALUE), 4) << "the dialog's page is kept for the undo";
    EXPECT_EQ(Ov_Value_List(done.Get(UNRESOLVED)).Length(), 0);
    EXPECT_EQ(Description_Text(holder.Get(ACTIONS)), old_text);
    EXPECT_EQ(Description_Text(old_holder.Get(ACTIONS)), old_text);
    EXPECT_EQ(Nth(Ov_Value_List(happened.Get(HISTORY)), 0), ran) << "the event keeps the copy that ran";
    // The highlighted object has gone from the dialog to the done command's
    // OLD_HIGHLIGHTED_OBJECTS.
    EXPECT_EQ(Ov_Value_List(dialog.Get(HIGHLIGHTED_OBJECTS)).Length(), 0);
    EXPECT_EQ(Ov_Value_List(done.Get(OLD_HIGHLIGHTED_OBJECTS)).Length(), 1);
}

TEST_F(Revision_Pass_Test, ANewStepAfterTheRepeatedBehaviourIsAddedToIt)
{
    Ov_Object old_holder = Behaviour();
    Ov_Object happened = Happened();
    Done({Edit(), Do_Something_Command, happened});
    // A complete pass prints each heading once, so the count alone tells that it was not cut
    // short; the exact repeat checks the order.
    EXPECT_EQ(trace.size(), headings.size());
    Ov_Object holder = Ov_Object_In(source.Get(ACTIONS));
    ASSERT_FALSE(holder == old_holder);
    Ov_Value_List steps(holder.Get(ACTIONS));
    // The repeated "set" comes first and the edit of B after it, in the order in which they were
    // done.
    ASSERT_EQ(steps.Length(), 2);
    EXPECT_EQ(Name_Of(Nth(steps, 0)), "set");
    EXPECT_EQ(Ov_Object_In(Nth(steps, 1).Get(Ov_OBJECT_MODIFIED)), b);
    // The new step must not reach the old holder, whose list would otherwise have two entries as
    // well.
    EXPECT_EQ(Names(Ov_Value_List(old_holder.Get(ACTIONS))), (std::vector<std::string>{"set"}));
}

TEST_F(Revision_Pass_Test, AStoppedActionAndANewStepBecomeADecisionLeftForTheQuestions)
{
    Ov_Object old_holder = Behaviour();
    std::string old_text = Description_Text(old_holder.Get(ACTIONS));
    Ov_Object happened = Happened();
    Ov_Object stop = Command(Stop_That_Command, "stop");
    // The event's whole history is stopped, which here is the single action that set A to 5.
    stop.Set(STOPPED_ACTIONS, happened.Get(HISTORY));
    a.Set(Ov_VALUE, 1);  // what stopping the action undid
    Done({Edit(), stop, happened});

    EXPECT_EQ(trace.size(), headings.size());
    EXPECT_EQ(Ov_Object_In(source.Get(ACTIONS)), old_holder) << "nothing is installed while questions are left";
    EXPECT_EQ(Description_Text(old_holder.Get(ACTIONS)), old_text);
    EXPECT_GT(Ov_Value_List(done.Get(UNRESOLVED)).Length(), 0);
    // While questions are open, the revised behaviour is found in the dialog's NEW_ACTIONS and the
    // source still has the old one.
    Ov_Object holder = Ov_Object_In(dialog.Get(NEW_ACTIONS));
    ASSERT_TRUE(holder.Is_Valid());
    Ov_Value_List description(holder.Get(ACTIONS));
    ASSERT_EQ(description.Length(), 1);
    Ov_Object decision = Nth(description, 0);
    EXPECT_TRUE(decision.Is_Instance_Of(Choice_Command));
    // One alternative is for the stopped action and one for the new edit, and both sit in a single
    // decision instead of following each other.
    EXPECT_EQ(Ov_Value_List(decision.Get(ALL_ACTIONS)).Length(), 2);
}

}  // namespace
