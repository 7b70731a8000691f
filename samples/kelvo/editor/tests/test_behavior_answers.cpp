// Done and the answers Learn, Replace and Wrong as the dialog runs them: the behaviour
// installed on the event or the next question shown, and undo and redo taking both back and
// putting them back.

#include <set>
#include <sstream>

#include "Behaviour_Command_Test.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Select.h"
#include "descriptions/Description_Prototypes.h"
#include "editor/Behavior_Answers.h"
#include "events/Behaviour_Revision.h"

namespace {

using namespace behaviour_command_test;
using Strings = std::vector<std::string>;

// Puts the behaviour control into a known dialog state, runs one answer through the fixture's Run,
// and reads the result back from the control's slots and from the event's ACTIONS holder. Asking
// sets up the state by hand, so an answer can be tested without a whole demonstration before it;
// the two Done tests start from Do_Something_Command instead. Undo and redo are then checked
// against the same slots, and holders are compared as objects, so a rebuilt copy would not pass.
// The headings below filter the printed output down to the stages a command went through.
const std::set<std::string> headings = {
    "Started Behavior Creation", "Unfiltered Demonstration", "Original Description", "Reduced Demonstration",
    "History", "Original Paths", "Identical Actions", "Similar Actions", "Remaining Paths",
    "Remaining Demonstration", "New Description", "Changes", "Completed Behavior Creation"};

class Behavior_Answers_Test : public Behaviour_Command_Test {
protected:
    // The user's edit of the object's VALUE from 1 to 7, recorded.
    Ov_Object Edit(Ov_Object object)
    {
        Ov_Object edit = Keep(Change_Property_Event.Create("edit"));
        // The recorded old value is fixed at 1, so the object must hold 1 beforehand, as
        // Object_With_Value gives it.
        edit.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object)).Set(Ov_OLD_VALUE, 1).Set(Ov_VALUE, 7).Add(Ov_SLOT_FOR_VALUE,
                                                                                              int{Ov_VALUE});
        // The event only describes the change; the object is set here as well so that it agrees
        // with the history entry pushed next.
        object.Set(Ov_VALUE, 7);
        Ov_Push_History_Entry(Handler(), edit, false);
        return edit;
    }
    // Runs the command, keeping the headings it printed.
    Ov_Object Run_Printing(const Ov_Object& prototype)
    {
        // The capture has to be ended by GetCapturedStdout before another one starts, so
        // Run_Printing cannot be nested in another capture.
        testing::internal::CaptureStdout();
        Ov_Object command = Run(prototype);
        std::istringstream printed(testing::internal::GetCapturedStdout());
        trace.clear();
        // A line counts only when it equals a heading in full. Order and repeats are kept, so the
        // trace shows the stages as they happened.
        for (std::string line; std::getline(printed, line);)
            if (headings.count(line))
                trace.push_back(line);
        return command;
    }
    // A question about picking another object, which nothing settles by itself.
    Ov_Value Selecting(const char* name)
    {
        return Ov_Value(::Select(context, Ov_Object(), Ov_Value_List::New_Empty_List(), Object("old"), Object(name))
                            .To_Wrapper());
    }
    // The dialog in the middle of a question about the event: the new holder waiting, the
    // differences in UNRESOLVED, the question's lists shown.
    void Asking(const Ov_Object& event, const Ov_Value& unresolved)
    {
        new_holder = Keep(Behavior_Holder.Create("new holder"));
        // HIGHLIGHTED_OBJECTS is not set here; a test that needs a highlight sets it after this
        // call.
        control.Set(DIALOG_NAME, 4)
            .Set(SOURCE_EVENT, event)
            .Set(NEW_ACTIONS, new_holder)
            .Set(UNRESOLVED, unresolved)
            .Set(DIALOG_TEXT, Ov_Value("Why?"))
            .Set(CONTEXT_OBJECTS, List({Object("context")}))
            .Set(PRIMARY_OBJECTS, List({Object("primary")}));
    }
    Ov_Object Object_With_Value(const char* name)
    {
        Ov_Object object = Object(name);
        object.Add(Ov_VALUE, 1);
        editor.drawing_area.Add_Part(object);
        return object;
    }
    // Reads the slot afresh at each call, so it follows undo and redo; the result is not valid
    // while the event has no holder.
    Ov_Object Holder_Of(const Ov_Object& event) { return event.Get_Object(ACTIONS); }

    Strings trace;
    Ov_Object new_holder;
    // Declared before the context, which is built from the event and the layer: members are
    // initialised in the order of declaration.
    Ov_Object event = Keep(Event_Command.Create("event"));
    Context_Slot_Access layer;
    Context context{event, Ov_No_Value, layer};
};

TEST_F(Behavior_Answers_Test, DoneAfterAMouseModeClickInstallsTheFirstBehaviourAndPutsTheArrowsAway)
{
    Ov_Object click = editor.Click_Event();
    click.Get_Object(LAST_ARROW).Set(Ov_LEFT, 100).Set(Ov_TOP, 90);
    Ov_Push_History_Entry(Handler(), click, false);
    // The click is already in the history and the edit is still to come, so the click can serve as
    // the event and the edit as the demonstration.
    Run(Do_Something_Command);
    ASSERT_TRUE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());
    Edit(Object_With_Value("b"));

    Ov_Object done = Run_Printing(Done_Command);
    // With an event found, the description stages are printed too; compare the shorter trace of
    // the test without an event.
    EXPECT_EQ(trace, (Strings{"Started Behavior Creation", "Unfiltered Demonstration", "Original Description",
                              "Reduced Demonstration", "Completed Behavior Creation"}));
    // Done keeps the event it changed in its own OBJECT_MODIFIED, which is how the test reaches
    // the holder.
    Ov_Object source = done.Get_Object(Ov_OBJECT_MODIFIED);
    ASSERT_TRUE(source.Is_Valid());
    Ov_Object holder = Holder_Of(source);
    ASSERT_TRUE(holder.Is_Valid());
    EXPECT_EQ(Ov_Value_List(holder.Get(ACTIONS)).Length(), 1);
    EXPECT_EQ(Dialog(), 0);
    EXPECT_FALSE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());

    EXPECT_TRUE(editor.Undo());
    EXPECT_FALSE(Holder_Of(source).Is_Valid());
    EXPECT_EQ(Dialog(), 1);
    EXPECT_TRUE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());
    EXPECT_TRUE(editor.Redo());
    // Redo must bring back the very holder that Done installed, not an equal new one.
    EXPECT_TRUE(Holder_Of(source) == holder);
    EXPECT_EQ(Dialog(), 0);
    EXPECT_FALSE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());
}

TEST_F(Behavior_Answers_Test, DoneWithoutAnEventChangesNoBehaviour)
{
    Run(Do_Something_Command);
    Ov_Object done = Run_Printing(Done_Command);
    // With neither a click nor an edit in front of Done, the original and reduced description
    // stages are missing.
    EXPECT_EQ(trace, (Strings{"Started Behavior Creation", "Unfiltered Demonstration", "Completed Behavior Creation"}));
    EXPECT_FALSE(done.Get_Object(Ov_OBJECT_MODIFIED).Is_Valid());
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Dialog(), 1);
}

TEST_F(Behavior_Answers_Test, LearnWithNothingHighlightedOnlyAsksForAHighlight)
{
    Asking(event, List({}));
    Ov_Object learn = Run(Record_Button(4, "learn"));
    EXPECT_EQ(Dialog(), 8);
    // The question's number is kept so that OK can lead from message 8 back to dialog 4.
    EXPECT_EQ(control.Get(PREV_DIALOG), 4);
    EXPECT_STREQ(control.Get(DIALOG_TEXT).As_Text(), "Why?");
    EXPECT_EQ(Names(control.Get(PRIMARY_OBJECTS)), Strings{"primary"});
    EXPECT_FALSE(Holder_Of(event).Is_Valid());
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(Dialog(), 8);
    EXPECT_STREQ(control.Get(DIALOG_TEXT).As_Text(), "Why?") << "a redo keeps the question";
    Ov_Object okay = Keep(Ov_Command.Create("okay"));
    okay.Set(Ov_DO_METHOD, Ov_Value(okay_do)).Set(Ov_OPERATES_ON, control, Ov_SET_MAY_CREATE);
    // The method is called directly on a command built by hand, which needs just the control as
    // its OPERATES_ON.
    okay_do(okay);
    EXPECT_EQ(Dialog(), 4);
    (void)learn;
}

TEST_F(Behavior_Answers_Test, AnAnswerThatSettlesTheLastDifferenceInstallsTheBehaviourAndItsUndoTakesItBack)
{
    // An earlier holder on the event lets the undo show that it restores what was there rather
    // than merely clearing the slot.
    Ov_Object old_holder = Keep(Behavior_Holder.Create("old holder"));
    event.Set(ACTIONS, old_holder);
    Ov_Object highlighted = Object("highlighted");
    Asking(event, List({}));
    // Wrong drops the first alternative, and with it the whole tree.
    Ov_Value_List alternatives = Ov_Value_List::New_Empty_List();
    alternatives.Add(Selecting("b"));
    Ov_Value_List tree = Ov_Value_List::New_Empty_List();
    // The tree is now [a, [b]], two entries long, which is the length expected again after the
    // undo.
    tree.Add(Selecting("a")).Add(Ov_Value(alternatives.To_Wrapper()));
    control.Set(UNRESOLVED, Ov_Value(tree.To_Wrapper()));
    control.Set(HIGHLIGHTED_OBJECTS, List({highlighted}));

    Ov_Object wrong = Run(Record_Button(4, "wrong"));
    EXPECT_TRUE(Holder_Of(event) == new_holder);
    EXPECT_TRUE(wrong.Get_Object(Ov_OBJECT_MODIFIED) == event);
    EXPECT_EQ(Dialog(), 0);
    // A slot that holds no list counts as -1, so each slot must hold an empty list. DIALOG_TEXT
    // held the plain text "Why?" and has to change type to pass.
    for (Ov_Slot_Key key : {DIALOG_TEXT, HIGHLIGHTED_OBJECTS, NOTICED_OBJECTS, CONTEXT_OBJECTS, PRIMARY_OBJECTS,
                            SECONDARY_OBJECTS, UNRESOLVED})
        EXPECT_EQ(Ov_Value_List::Holds_Type(control.Get(key)) ? Ov_Value_List(control.Get(key)).Length() : -1, 0)
            << Ov_Get_Slot_Name(key);

    // The highlighted object deleted meanwhile is left out when the answer is undone.
    highlighted.Destroy();
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(Holder_Of(event) == old_holder);
    EXPECT_EQ(Dialog(), 4);
    EXPECT_EQ(Ov_Value_List(control.Get(UNRESOLVED)).Length(), 2);
    // One object was highlighted when Wrong ran; with that one destroyed, the restored list has no
    // entries.
    EXPECT_EQ(Ov_Value_List(control.Get(HIGHLIGHTED_OBJECTS)).Length(), 0);
    EXPECT_EQ(Names(control.Get(CONTEXT_OBJECTS)), Strings{"context"});
    EXPECT_TRUE(editor.Redo());
    EXPECT_TRUE(Holder_Of(event) == new_holder);
}

TEST_F(Behavior_Answers_Test, ReplaceEmptiesItsContextAndLeavesThePreviousDialogAlone)
{
    Asking(event, List({}));
    Ov_Value_List first = Ov_Value_List::New_Empty_List();
    first.Add(Selecting("a")).Add(Selecting("b"));
    Ov_Value_List tree = Ov_Value_List::New_Empty_List();
    // The tree is [[a, b], c], so one answer still leaves differences and the dialog has more to
    // ask.
    tree.Add(Ov_Value(first.To_Wrapper())).Add(Selecting("c"));
    // The 3 differs from the current dialog 4, so an answer that stored its own dialog number here
    // would be noticed.
    control.Set(UNRESOLVED, Ov_Value(tree.To_Wrapper())).Set(PREV_DIALOG, 3);
    testing::internal::CaptureStdout();
    Ov_Object replace = Run(Record_Button(4, "replace"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Ov_Value_List(replace.Get(CONTEXT_OBJECTS)).Length(), 0);
    EXPECT_EQ(control.Get(PREV_DIALOG), 3);
    // The event is recorded on the command even though its ACTIONS stay empty.
    EXPECT_TRUE(replace.Get_Object(Ov_OBJECT_MODIFIED) == event);
    EXPECT_GT(Ov_Value_List(control.Get(UNRESOLVED)).Length(), 0);
    EXPECT_FALSE(Holder_Of(event).Is_Valid()) << "nothing is installed while questions are left";
}

}  // namespace
