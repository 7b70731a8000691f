// The behaviour dialog's start, Stop, Cancel and OK buttons run as the buttons run them in
// the assembled editor: the dialog number and lists they set, what they stop, undo and redo.

#include "Behaviour_Command_Test.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Mouse_Events.h"

namespace {

using namespace behaviour_command_test;
using Strings = std::vector<std::string>;

// Adds an OK press to the shared command fixture. The tests run a command, then read the dialog
// number, the lists on the control and noted, the log of what the test actions were told to do,
// undo or redo. Noted is cleared between steps so that each check sees one step's entries.
class Dialog_Buttons_Test : public Behaviour_Command_Test {
protected:
    void Ok() { Ov_Execute_Command(Record_Button(7, "okay"), runner); }
};

// Starts a demonstration twice, first after a plain event and then after a mouse click. Both open
// dialog 1, but the click also turns MOUSE_STATE on and puts its arrow into the editor's arrow
// group.
TEST_F(Dialog_Buttons_Test, DoSomethingStartsADemonstrationAndAfterAMouseEventShowsItsArrow)
{
    Ov_Object a = Object("a");
    Event("E", {});
    Select({a});
    Ov_Object command = Run(Do_Something_Command);
    EXPECT_EQ(Dialog(), 1);
    EXPECT_EQ(control.Get(MOUSE_STATE), false);
    // The selection at the moment of the press is copied into the noticed objects, and undoing the
    // press empties the list again.
    EXPECT_EQ(Names(control.Get(NOTICED_OBJECTS)), Strings{"a"});
    EXPECT_TRUE(command.Is_Instance_Of(Do_Something_Command));
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Dialog(), 0);
    EXPECT_EQ(Names(control.Get(NOTICED_OBJECTS)), Strings{});

    // A click in mouse mode is the latest event: its arrow appears where the click was.
    Ov_Object click = editor.Click_Event();
    click.Get_Object(LAST_ARROW).Set(Ov_LEFT, 100).Set(Ov_TOP, 90);
    Ov_Push_History_Entry(Handler(), click, false);
    Run(Do_Something_Command);
    EXPECT_EQ(Dialog(), 1);
    EXPECT_EQ(control.Get(MOUSE_STATE), true);
    Ov_Object arrow = editor.arrow_group.Get_Object(LAST_ARROW);
    ASSERT_TRUE(arrow.Is_Valid());
    EXPECT_TRUE(arrow.Is_Instance_Of(Click_Arrow_Proto));
    // The click's place is relative to the drawing, while the arrow group needs the holder's
    // offset added: 100 becomes 100 + Holder_Left, and 90 becomes 90 + Holder_Top.
    EXPECT_EQ(int(arrow.Get(Ov_LEFT)), 100 + ov_editor::Holder_Left);
    EXPECT_EQ(int(arrow.Get(Ov_TOP)), 90 + ov_editor::Holder_Top);
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Dialog(), 0);
    EXPECT_FALSE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());
    // Undo takes the arrow out of its group without destroying it, because Redo has to put the
    // same arrow object back.
    EXPECT_FALSE(arrow.Get_Owner().Is_Valid());
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(Dialog(), 1);
    EXPECT_TRUE(editor.arrow_group.Get_Object(LAST_ARROW) == arrow);
    EXPECT_TRUE(arrow.Get_Owner() == editor.arrow_group);
    EXPECT_EQ(control.Get(MOUSE_STATE), true);
}

// With a selection but no event the dialog still goes on to 2, having nothing to stop. With an
// event but no selection it goes to 3, and the event's move must stay in force.
TEST_F(Dialog_Buttons_Test, StopThatWithoutAnEventOrWithoutASelectionStopsNothing)
{
    Ov_Object a = Object("a");
    Select({a});
    Run(Stop_That_Command);
    EXPECT_EQ(Dialog(), 2);
    EXPECT_EQ(noted, Strings{});
    EXPECT_TRUE(editor.Undo());

    Event("E", {Action("move", a)});
    Select({});
    Run(Stop_That_Command);
    EXPECT_EQ(Dialog(), 3);
    EXPECT_EQ(noted, Strings{});
}

// Actions are picked by the object they changed, so the selection of a leaves out fill, which
// changed b. Move and resize are undone newest first, and undoing the command redoes them oldest
// first.
TEST_F(Dialog_Buttons_Test, StopThatUndoesWhatTheEventDidToTheSelectionNewestFirstOrRunsTheReplacement)
{
    Ov_Object a = Object("a"), b = Object("b");
    Ov_Object move = Action("move", a), fill = Action("fill", b), resize = Action("resize", a);
    Event("E", {move, fill, resize});
    Select({a});
    Ov_Object command = Run(Stop_That_Command);
    EXPECT_EQ(Dialog(), 2);
    EXPECT_EQ(noted, (Strings{"undo resize", "undo move"}));
    // The stopped actions are listed in the event's order, move then resize, which is the reverse
    // of the order in which they were undone.
    EXPECT_EQ(Names(command.Get(STOPPED_ACTIONS)), (Strings{"move", "resize"}));
    EXPECT_EQ(Names(command.Get(GUESSED_ACTIONS)), Strings{});
    noted.clear();
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(noted, (Strings{"redo move", "redo resize"}));
    noted.clear();
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(noted, (Strings{"undo resize", "undo move"}));
}

// A demonstration, as a Done holds it, has the user's own events beside the actions.
TEST_F(Dialog_Buttons_Test, StopThatPassesOverTheEventsOfADemonstration)
{
    Ov_Object a = Object("a");
    Ov_Object made = Keep(Event_Command.Create("made"));
    // This event command names the selected object just as the move does, so it would match by
    // object alone. It must be passed over because it is an event and not an action.
    made.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(a));
    Event("E", {made, Action("move", a)});
    Select({a});
    Ov_Object command = Run(Stop_That_Command);
    EXPECT_EQ(Dialog(), 2);
    EXPECT_EQ(noted, Strings{"undo move"});
    EXPECT_EQ(Names(command.Get(STOPPED_ACTIONS)), Strings{"move"});
}

// An action with a replacement is not itself undone; its replacement is run in its place. Going
// newest first through move, resize and turn, this gives guess2 for turn, an undo of resize, and
// guess1 for move.
TEST_F(Dialog_Buttons_Test, AStoppedActionWithAReplacementRunsItAndUndoTakesItBack)
{
    Ov_Object a = Object("a");
    Ov_Object guess1 = Action("guess1", a), guess2 = Action("guess2", a);
    Event("E", {Action("move", a, guess1), Action("resize", a), Action("turn", a, guess2)});
    Select({a});
    Ov_Object command = Run(Stop_That_Command);
    EXPECT_EQ(noted, (Strings{"do guess2", "undo resize", "do guess1"}));
    EXPECT_EQ(Names(command.Get(GUESSED_ACTIONS)), (Strings{"guess2", "guess1"}));
    EXPECT_EQ(Names(command.Get(STOPPED_ACTIONS)), Strings{"resize"});
    noted.clear();
    EXPECT_TRUE(editor.Undo());
    // Undo redoes the stopped actions first and then undoes the replacements, last one run first.
    EXPECT_EQ(noted, (Strings{"redo resize", "undo guess1", "undo guess2"}));
    noted.clear();
    EXPECT_TRUE(editor.Redo());
    // Redo handles the stopped action before the replacements, so resize now comes ahead of
    // guess2, unlike in the first run, where the two kinds were mixed in the event's order.
    EXPECT_EQ(noted, (Strings{"undo resize", "redo guess2", "redo guess1"}));
}

// Walks the Stop button through its sources of objects: first the selection, then the objects
// noticed earlier, and failing both a request to select, numbered 3 the first time and 7 the
// second.
TEST_F(Dialog_Buttons_Test, StopFindsItsObjectsOrAsksAgainAndOkReturns)
{
    Ov_Object a = Object("a"), b = Object("b");
    Event("E", {Action("move", a), Action("fill", b)});
    Run(Do_Something_Command);
    ASSERT_EQ(Dialog(), 1);

    // Nothing selected and nothing noticed: forgot to select (3), then forgot again (7).
    Run(Behavior_Command);  // a plain dialog command in between is passed over
    Ov_Object stop = Keep(Behavior_Command.Create("stop"));
    stop.Set(Ov_DO_METHOD, Ov_Value(stop_do)).Set(Ov_UNDO_METHOD, Ov_Value(dialog_undo)).Set(Ov_REDO_METHOD,
                                                                                              Ov_Value(dialog_redo));
    Run(stop);
    EXPECT_EQ(Dialog(), 3);
    Run(stop);
    EXPECT_EQ(Dialog(), 7);
    // OK leads from the repeated request, 7, back to the first one, 3, and stops nothing.
    Ok();
    EXPECT_EQ(Dialog(), 3);

    // Objects noticed before stand in for an empty selection.
    control.Set(NOTICED_OBJECTS, List({b}));
    Ov_Object command = Run(stop);
    EXPECT_EQ(Dialog(), 2);
    EXPECT_EQ(noted, Strings{"undo fill"});
    EXPECT_EQ(Names(command.Get(STOPPED_ACTIONS)), Strings{"fill"});

    // A selected deletion marker stands for the object it marks.
    Ov_Object marker = Keep(Delete_Marker.Create("marker"));
    marker.Set(Ov_OPERATES_ON, a);
    Select({marker});
    EXPECT_EQ(Names(Ov_Value(collect_selected_objects(control).To_Wrapper())), Strings{"a"});
    noted.clear();
    // The fill stopped by the run before stays stopped. With a as the object found, this run
    // undoes just the move.
    command = Run(stop);
    EXPECT_EQ(noted, Strings{"undo move"});
    EXPECT_EQ(Names(control.Get(NOTICED_OBJECTS)), Strings{"a"});
    noted.clear();
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(noted, Strings{"redo move"});
    // Undo brings back the noticed list from before this run, which held b, not an empty one.
    EXPECT_EQ(Names(control.Get(NOTICED_OBJECTS)), Strings{"b"});
}

// The history holds the event E, then the Stop, M1 and M2. Cancel goes back through the last
// three, newest first, and leaves E in place. Undoing the Stop means redoing the move it had
// stopped, hence "redo move" at the end.
TEST_F(Dialog_Buttons_Test, CancelTakesBackTheWholeDemonstrationAndItsUndoPutsItBack)
{
    Ov_Object a = Object("a"), b = Object("b");
    Ov_Object move = Action("move", a);
    Event("E", {move, Action("fill", b)});
    Select({a});
    Run(Stop_That_Command);
    Ov_Object m1 = Event("M1", {}), m2 = Event("M2", {});
    // These lists are filled by hand so that Cancel has something to clear and its undo something
    // to restore.
    control.Set(HIGHLIGHTED_OBJECTS, List({b})).Set(UNRESOLVED, List({a}));
    noted.clear();
    Ov_Object cancel = Run(Cancel_Command);
    EXPECT_EQ(noted, (Strings{"undo M2", "undo M1", "redo move"}));
    EXPECT_EQ(Dialog(), 0);
    for (Ov_Slot_Key key : {DIALOG_TEXT, HIGHLIGHTED_OBJECTS, NOTICED_OBJECTS, CONTEXT_OBJECTS, PRIMARY_OBJECTS,
                            SECONDARY_OBJECTS, UNRESOLVED, LEAF_EXPRESSIONS})
        EXPECT_EQ(Names(control.Get(key)), Strings{}) << Ov_Get_Slot_Name(key);
    Strings undone = Names(cancel.Get(ACTIONS));
    // The three are M2, M1 and the Stop command, in the order they were undone.
    ASSERT_EQ(undone.size(), 3u);
    EXPECT_EQ(undone[0], "M2");
    EXPECT_EQ(undone[1], "M1");
    EXPECT_TRUE(cancel.Get_Object(Ov_LAST_UNDONE_COMMAND) == m2);

    noted.clear();
    EXPECT_TRUE(editor.Undo());
    // Undoing the Cancel replays them oldest first: the Stop runs again, which undoes the move,
    // and then M1 and M2 are redone.
    EXPECT_EQ(noted, (Strings{"undo move", "redo M1", "redo M2"}));
    EXPECT_EQ(Dialog(), 2);
    EXPECT_EQ(Names(control.Get(HIGHLIGHTED_OBJECTS)), Strings{"b"});
    EXPECT_EQ(Names(control.Get(NOTICED_OBJECTS)), Strings{"a"});
    EXPECT_EQ(Names(control.Get(UNRESOLVED)), Strings{"a"});
    noted.clear();
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(noted, (Strings{"undo M2", "undo M1", "redo move"}));
    EXPECT_EQ(Dialog(), 0);
}

// Covers a demonstrated command that has no undo or redo of its own and leaves them to an
// implementation child. Both the Cancel and its redo have to reach the child.
TEST_F(Dialog_Buttons_Test, RedoingACancelOverAMouseModeClickUndoesItThroughItsImplementation)
{
    Ov_Object click = editor.Click_Event();
    Ov_Object a = Object("a");
    // The click's own action lies before the demonstration. Its name must not turn up in noted,
    // which would show that Cancel had gone back too far.
    click.Set(HISTORY, List({Action("moved by click", a)}));
    Ov_Push_History_Entry(Handler(), click, false);
    Run(Do_Something_Command);
    ASSERT_EQ(control.Get(MOUSE_STATE), true);
    Ov_Object inner = Keep(Ov_Command.Create("inner"));
    inner.Set(Ov_UNDO_METHOD, Ov_Value(&note_undo_wrapper)).Set(Ov_REDO_METHOD, Ov_Value(&note_redo_wrapper));
    Ov_Object demonstrated = Event("M", {});
    // The event's own methods are emptied, so whatever is noted for this step can come from inner
    // alone.
    demonstrated.Set(Ov_UNDO_METHOD, Ov_Value()).Set(Ov_REDO_METHOD, Ov_Value());
    demonstrated.Set(Ov_IMPLEMENTATION_CHILD, inner, Ov_SET_MAY_CREATE);
    inner.Set(Ov_IMPLEMENTATION_PARENT, demonstrated);
    Run(Cancel_Command);
    EXPECT_EQ(noted, Strings{"undo inner"});
    // The arrow came with the start of the demonstration, so Cancel removes it and undoing the
    // Cancel shows it again.
    EXPECT_FALSE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());
    noted.clear();
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(noted, Strings{"undo inner"});
    EXPECT_EQ(Dialog(), 0);
}

TEST_F(Dialog_Buttons_Test, ThePanelsButtonsStartAndCancelADemonstrationAndUndoBringsItBack)
{
    Ov_Object a = Object("a");
    Event("E", {Action("move", a)});
    Click_Button("Do Something!");
    EXPECT_EQ(Dialog(), 1);
    EXPECT_TRUE(Newest().Is_Instance_Of(Do_Something_Command));
    Event("M", {});
    noted.clear();
    Click_Button("Cancel");
    EXPECT_EQ(Dialog(), 0);
    // Cancel undoes what was done since the start, here M. The move of E came before it and stays.
    EXPECT_EQ(noted, Strings{"undo M"});
    EXPECT_TRUE(Newest().Is_Instance_Of(Cancel_Command));
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Dialog(), 1);
    // The dialog came back through an undo and not through a button, so the editor is settled
    // before the panel's Cancel is pressed again.
    editor.Settle();
    Click_Button("Cancel");
    EXPECT_EQ(Dialog(), 0);
}

}  // namespace
