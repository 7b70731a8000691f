/*
 * Checks the editor's document commands by running them on a drawing built in memory and then
 * asking the drawing area, the events, the history, the file name and the alerts what became of
 * it. A test sets the answer to the file name question first and runs the command after it,
 * because the command asks while it runs. Round trips save, clear with New and open again. Other
 * tests write a file by hand from saved values, some of them damaged, and compare the editor
 * before and after opening it. Counts of the objects below ROOT show whether a refused or
 * shortened document leaves anything behind.
 */
#include "Document_Test.h"
#include "Object_Count.h"

#include <algorithm>

#include "Ov_Test_Support.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Leaf_Expressions.h"

#include "objects/Ov_Slot_Name_Registry.h"

namespace document_test {
namespace {

// Tests that need content call Draw() first; the others start from the drawing the base fixture
// gives, which already holds the view. Numbers set in Draw() are repeated in the expectations of
// several tests, so a change here has to be carried there.
class Document_Files : public Document_Test {
protected:
    // The drawing of a document: a view 300 by 200 at (50, 40), a rectangle, a text, a
    // group of two rectangles, a delete marker; a click behaviour that puts what it acts on
    // into the drawing area and a drag behaviour; one marked object inside the drawing and
    // one outside any.
    void Draw()
    {
        // The tests read 50, 200 and 300 back after opening, which shows that the view's own slots
        // went through the file and that the view was not merely made anew.
        View().Set(Ov_LEFT, 50).Set(Ov_TOP, 40).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
        rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LEFT, 10).Set(Ov_TOP, 20);
        text = Text_Proto.Create();
        text.Set(Ov_TEXT, "hello");
        group = Resize_Proto.Create();
        group.Add_Part(Rectangle_Proto.Create()).Add_Part(Rectangle_Proto.Create());
        area.Add_Part(rectangle).Add_Part(text).Add_Part(group).Add_Part(Delete_Marker.Create());
        // Events are addressed by index, 0 to 8. Only 0 and 4 get a behaviour, and the round trip
        // expects exactly these two to be valid afterwards, so another one installed here breaks
        // that check.
        Event(0).Set(ACTIONS, Holder_Of(Reparent_Action, area));
        Event(4).Set(ACTIONS, Holder_Of(Move_Grow_Action, Ov_Object()));
        outside = Keep(Rectangle_Proto.Create());
        // Two objects are marked, but only the rectangle is part of the drawing. After saving and
        // opening, the marks are expected to hold the rectangle alone.
        control.Set(MARKED_CARD_OBJECTS, Objects({rectangle, outside}));
    }
    // The view put inside the groups (each inside the next), the outermost in the drawing,
    // then cut: the application's window cannot be cut or cleared, but a group holding it can.
    Ov_Object Cut_With_The_View(std::initializer_list<Ov_Object> groups)
    {
        // The list runs from the innermost group to the outermost. For {a, b} the view goes into
        // a, a into b and b into the drawing, so held ends as b, which is what gets selected, cut
        // and returned. The view leaves the drawing before it enters a group, so that it has one
        // owner at a time.
        Ov_Object held = View();
        area.Remove_Part(held);
        for (Ov_Object group : groups) {
            group.Add_Part(held);
            held = group;
        }
        area.Add_Part(held);
        Ov_Object cut = Keep(Cut_Command.Create());
        cut.Set(Ov_SELECTION_WIDGET, selection);
        Select({held});
        Run(cut);
        return held;
    }
    // Save As, New and Open of the document, which must open without a word.
    void Save_New_And_Open(const std::string& path)
    {
        // The path is given twice because Save As and Open each ask for a name, and New in between
        // leaves the document without one.
        Answer(path);
        Run(Save_As());
        Run(File_Command(New_Command));
        Answer(path);
        // Capturing starts right before Open, so only what Open itself writes to the error stream
        // counts against the expected silence.
        testing::internal::CaptureStderr();
        Run(File_Command(Open_File_Command));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(alerts.empty());
        EXPECT_EQ(File_Name(), path);
    }
    static Ov_Object Holder_Of(const Ov_Object& kind, const Ov_Object& value)
    {
        // An invalid value leaves Ov_VALUE unset on the action instead of storing an empty object
        // there; callers pass Ov_Object() for an action that needs no value.
        Ov_Object action = kind.Create();
        if (value.Is_Valid())
            action.Set(Ov_VALUE, value);
        Ov_Object holder = Behavior_Holder.Create();
        holder.Set(ACTIONS, action);
        return holder;
    }

    // Handles to the objects Draw() made. Once a document has been opened the drawing holds what
    // was read from the file, so the tests then go through Parts() instead of these.
    Ov_Object rectangle, text, group, outside;
};

// The text of a document of the values, as the program's writer writes values.
std::string Document_Text(const std::vector<Ov_Value>& values)
{
    // The context is shared by the whole program and remembers items between calls to Save. It is
    // cleared before the first value, so that nothing from an earlier document influences this
    // text, and after the last, so that nothing of this one stays. It is not cleared between
    // values: they form one document, in which the view may stand as a value and again inside the
    // list of parts.
    std::ostringstream text;
    Ov_Default_Load_Save_Context.Forget_Items();
    for (const Ov_Value& value : values)
        Ov_Default_Load_Save_Context.Save(text, value);
    Ov_Default_Load_Save_Context.Forget_Items();
    return text.str();
}

// Registering a name that already has a key must give that same key back, otherwise code that
// registers the name and code that uses the variable would work on different slots.
TEST_F(Document_Files, LoadCommandRegisteredAgainIsTheKeyOfItsVariable)
{
    EXPECT_EQ(Ov_Register_Slot_Name("LOAD_COMMAND"), LOAD_COMMAND);
}

// The full round trip: geometry, text, nesting, behaviours, marks and the history are each
// compared with what Draw() set up.
TEST_F(Document_Files, SaveAsNewAndOpenGiveTheDocumentBack)
{
    Draw();
    std::string path = Path("game.kelvo");
    Answer(path);
    Run(Save_As());
    EXPECT_EQ(File_Name(), path);
    std::string saved = Read_File(path);
    EXPECT_NE(saved.find("PDRAWING_AREA"), std::string::npos);
    EXPECT_NE(saved.find("PRESIZE_RECT"), std::string::npos);

    Run(File_Command(New_Command));
    // New leaves a single part, the view, and clears the name and the behaviours. Checking this
    // first proves that what is found after Open came from the file.
    ASSERT_EQ(Parts().size(), 1u);
    EXPECT_EQ(File_Name(), "");
    EXPECT_FALSE(Behaviour(0).Is_Valid());

    Answer(path);
    Run(File_Command(Open_File_Command));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(File_Name(), path);
    std::vector<Ov_Object> parts = Parts();
    // Draw() put four things beside the view, and the delete marker does not come back. That
    // leaves the view, the rectangle, the text and the group, in this order, which the indexes
    // below rely on.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], View());
    EXPECT_EQ(int(View().Get(Ov_LEFT)), 50);
    EXPECT_EQ(int(View().Get(Ov_HEIGHT)), 200);
    // The view read from the file must be tied to the editor's existing events object, not to one
    // of its own.
    EXPECT_EQ(View().Get_Object(MOUSE_STATE), events);
    EXPECT_TRUE(parts[1].Is_Instance_Of(Rectangle_Proto));
    EXPECT_EQ(int(parts[1].Get(Ov_TOP)), 20);
    EXPECT_EQ(std::string(static_cast<const char*>(Ov_String(parts[2].Get(Ov_TEXT)))), "hello");
    EXPECT_TRUE(parts[3].Is_Instance_Of(Resize_Proto));
    EXPECT_EQ(Objects_Of(parts[3].Get(Ov_GRAPHICAL_PARTS)).size(), 2u);
    // Holds_Type is asked before the conversion, so a value that is no object counts as no
    // behaviour. The comparison is with n == 0 || n == 4, so a behaviour that turns up at a wrong
    // event fails as well as a lost one.
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(Ov_Object::Holds_Type(Behaviour(n)) && Ov_Object(Behaviour(n)).Is_Valid(), n == 0 || n == 4) << n;
    Ov_Object action = Ov_Object(Behaviour(0)).Get_Object(ACTIONS);
    // The action referred to the drawing area, which belongs to the editor. The reference must
    // lead to that same area after reading, not to a copy.
    EXPECT_EQ(action.Get_Object(Ov_VALUE), area);
    EXPECT_EQ(Marked(), std::vector<Ov_Object>{parts[1]});
    // One entry for New and one for Open; Save As adds none.
    EXPECT_EQ(Entries(), 2);
}

// The learner describes an object by its connection to a guide through a stand-in for the
// guide, which has no saved form; a behaviour installed while the guide's leaf was given up
// holds the guide itself instead, and saves and opens again.
TEST_F(Document_Files, ABehaviourInstalledAfterItsGuidesLeafWasGivenUpSavesAndOpensAgain)
{
    Draw();
    Ov_Object stand_in = Object_Temp.Create();
    stand_in.Set(Ov_OBJECT_MODIFIED, rectangle);
    Ov_Object connected = Connect_Command.Create();
    connected.Set(GUIDE_OBJECT, stand_in);
    Ov_Object holder = Holder_Of(Move_Grow_Action, Ov_Object());
    holder.Get_Object(ACTIONS).Set(Ov_OBJECT_MODIFIED, connected);
    Ov_Value_List given_up = Ov_Value_List::New_Empty_List();
    evaluate_leaf_expressions(holder, given_up);
    Event(2).Set(ACTIONS, holder);

    Save_New_And_Open(Path("guide.kelvo"));
    Ov_Object read = Ov_Object(Behaviour(2)).Get_Object(ACTIONS).Get_Object(Ov_OBJECT_MODIFIED);
    ASSERT_TRUE(read.Is_Instance_Of(Connect_Command));
    // Part 0 is the view and part 1 the rectangle read from the file, so the guide must be the
    // very object in the drawing and not a second rectangle.
    EXPECT_EQ(read.Get_Object(GUIDE_OBJECT), Parts()[1]);
}

// The view is a thing of the drawing like any other: grouped with the rectangle it is saved
// inside the group, and the document opens again with the view where it was.
TEST_F(Document_Files, AViewGroupedWithOtherThingsIsSavedAndOpensAgain)
{
    Draw();
    Ov_Object grouped = Resize_Proto.Create();
    Ov_Object view = View();
    // Both leave the drawing before they join the group. The drawing then holds the text, the old
    // group, the delete marker and, added last, the new group; without the marker three parts are
    // read back and the new group is parts[2].
    area.Remove_Part(view).Remove_Part(rectangle);
    grouped.Add_Part(view).Add_Part(rectangle);
    area.Add_Part(grouped);
    std::string path = Path("grouped.kelvo");
    Answer(path);
    Run(Save_As());
    Run(File_Command(New_Command));

    Answer(path);
    Run(File_Command(Open_File_Command));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(File_Name(), path);
    std::vector<Ov_Object> parts = Parts();
    ASSERT_EQ(parts.size(), 3u);
    ASSERT_TRUE(parts[2].Is_Instance_Of(Resize_Proto));
    // View() must find the view although it is no longer a direct part of the drawing, and its
    // owner must be the group that was read.
    EXPECT_EQ(View().Get_Owner(), parts[2]);
    EXPECT_EQ(int(View().Get(Ov_LEFT)), 50);
    EXPECT_EQ(View().Get_Object(MOUSE_STATE), events);
    EXPECT_EQ(Objects_Of(parts[2].Get(Ov_GRAPHICAL_PARTS)).size(), 2u);
}

// A group holding the application's window can be cut; the view still gives the run window.
// The document keeps the view so and opens again with the view outside the drawing, as it was.
TEST_F(Document_Files, AViewTakenOutOfTheDrawingIsSavedAndOpensAgainOutsideIt)
{
    Draw();
    Ov_Object grouped = Cut_With_The_View({Resize_Proto.Create()});
    // Makes sure the cut really took the group out; otherwise the rest would only test a view that
    // is still in the drawing.
    ASSERT_FALSE(grouped.Get_Owner().Is_Valid());
    Save_New_And_Open(Path("no view.kelvo"));
    ASSERT_TRUE(View().Is_Instance_Of(Window_View_Proto));
    EXPECT_FALSE(View().Get_Owner().Is_Valid());
    EXPECT_EQ(int(View().Get(Ov_WIDTH)), 300);
    EXPECT_EQ(View().Get_Object(MOUSE_STATE), events);
    std::vector<Ov_Object> parts = Parts();
    // The rectangle, the text and the first group. With no view in front, the rectangle moves up
    // to index 0.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(parts[0].Is_Instance_Of(Rectangle_Proto));
    EXPECT_TRUE(Ov_Object(Behaviour(0)).Is_Valid());
}

// Taken out of the drawing inside two groups, the view is written where a behaviour names the
// outer group, and the document opens again with the view in those groups, outside the drawing.
TEST_F(Document_Files, AViewInGroupsABehaviourNamesOpensAgainInThoseGroups)
{
    Draw();
    // The first group becomes the inner one and the second the outer one, which is returned.
    Ov_Object outer = Cut_With_The_View({Resize_Proto.Create(), Resize_Proto.Create()});
    // Replaces the behaviour Draw() gave event 4. Its action's value is now a reference from the
    // document to the outer group, which the drawing itself no longer holds.
    Event(4).Set(ACTIONS, Holder_Of(Move_Grow_Action, outer));
    Save_New_And_Open(Path("named view.kelvo"));
    ASSERT_TRUE(View().Is_Instance_Of(Window_View_Proto));
    Ov_Object read_inner = View().Get_Owner();
    ASSERT_TRUE(read_inner.Is_Instance_Of(Resize_Proto));
    Ov_Object read_outer = read_inner.Get_Owner();
    EXPECT_FALSE(read_outer.Get_Owner().Is_Valid());
    // The behaviour and the view's chain of owners must meet in one object. Two equal groups, one
    // read for the behaviour and one for the view, would fail here.
    EXPECT_EQ(Ov_Object(Behaviour(4)).Get_Object(ACTIONS).Get_Object(Ov_VALUE), read_outer);
    EXPECT_EQ(View().Get_Object(MOUSE_STATE), events);
    EXPECT_EQ(Parts().size(), 3u);
}

// A first value of true announces a file of parts only, so the list follows directly; with false
// the view stands between the two. Such a file adds to the open document, which therefore keeps
// its view and its name.
TEST_F(Document_Files, APartsOnlyFileAddsItsPartsAndKeepsTheViewAndName)
{
    Draw();
    Answer(Path("whole"));
    Run(Save_As());
    Ov_Object view = View();
    std::size_t before = Parts().size();
    Write_File("parts", Document_Text({Ov_Value(true), Objects({Rectangle_Proto.Create(), Text_Proto.Create()})}));
    Answer(Path("parts"));
    Run(File_Command(Open_File_Command));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(View(), view);
    EXPECT_EQ(File_Name(), Path("whole"));
    // The two new parts go behind the existing ones, in the order of the file, so the text is the
    // last.
    ASSERT_EQ(Parts().size(), before + 2);
    EXPECT_TRUE(Parts().back().Is_Instance_Of(Text_Proto));
    // The file ends after its parts: the events are left without behaviours.
    EXPECT_FALSE(Ov_Object(Behaviour(0)).Is_Valid());
    Undo();
    EXPECT_EQ(Parts().size(), before);
    EXPECT_EQ(File_Name(), Path("whole"));
}

// Opening a whole document resets the editor state and keeps the former state for Undo, while
// opening parts does neither. Since one command object does both in turn, anything it kept from
// the first run could leak into the Undo or Redo of the second.
TEST_F(Document_Files, UndoOfAPartsOnlyOpenLeavesTheEditorStateAsItIs)
{
    Answer(Path("whole"));
    Run(Save_As());
    Write_File("parts", Document_Text({Ov_Value(true), Objects({Rectangle_Proto.Create()})}));
    // One Open command of the menu opens the whole document, then the parts.
    Ov_Object open = File_Command(Open_File_Command);
    Answer(Path("whole"));
    Run(open);
    // Changed between the two runs, so that a state put back from the first Open, or a reset
    // repeated by Redo, would show as gridding switched on again.
    menubar.Set(GRIDDING, false);
    Answer(Path("parts"));
    Run(open);
    Undo();
    EXPECT_FALSE(bool(menubar.Get(GRIDDING)));
    Redo();
    EXPECT_FALSE(bool(menubar.Get(GRIDDING)));
}

// Save As and Save leave the history at 0 entries; New makes it 1 and Open 2.
TEST_F(Document_Files, SaveAndEditPropertiesAddNoEntryWhileNewAndOpenAddOne)
{
    Draw();
    Answer(Path("a"));
    Run(Save_As());
    Run(File_Command(Save_File_Command));
    EXPECT_EQ(Entries(), 0);
    Run(File_Command(New_Command));
    EXPECT_EQ(Entries(), 1);
    Answer(Path("a"));
    Run(File_Command(Open_File_Command));
    EXPECT_EQ(Entries(), 2);
}

TEST_F(Document_Files, CutIsRecordedAsADeleteEvent)
{
    Draw();
    Ov_Object cut = Keep(Cut_Command.Create());
    cut.Set(Ov_SELECTION_WIDGET, selection);
    Select({rectangle});
    Run(cut);
    ASSERT_EQ(Entries(), 1);
    // The history has exactly one entry, asserted just before, so index 0 is the cut.
    Ov_Object entry = Objects_Of(history.Get(Ov_COMMAND))[0];
    EXPECT_TRUE(entry.Is_Instance_Of(Delete_Object_Event));
    EXPECT_FALSE(rectangle.Get_Owner().Is_Valid());
}

// What a refused Open must leave as it was.
struct Editor_Snapshot {
    // The fields hold handles and values, not copies of the objects behind them. A comparison
    // notices a part, view or behaviour that was replaced, added or lost, but not a slot changed
    // inside an object that stayed.
    std::vector<Ov_Object> parts;
    Ov_Object view;
    std::string file_name;
    std::vector<Ov_Value> behaviours;
    std::vector<Ov_Object> marked;
    Ov_Object load_command;
    int entries;
};

// Adds the comparison of the editor before and after a command that must have no effect. The tests
// take a snapshot, run the command and pass the snapshot on with the name of the case, which is
// printed with each mismatch.
class Refused_Documents : public Document_Files {
protected:
    Editor_Snapshot Snapshot()
    {
        // The order of the values follows the order of the fields in the struct; the empty braces
        // are the behaviours, filled by the loop for the nine events.
        Editor_Snapshot s{Parts(), View(), File_Name(), {}, Marked(), history.Get_Object(LOAD_COMMAND), Entries()};
        for (int n = 0; n < 9; ++n)
            s.behaviours.push_back(Behaviour(n));
        return s;
    }
    void Expect_Unchanged(const Editor_Snapshot& before, const std::string& what)
    {
        Editor_Snapshot after = Snapshot();
        EXPECT_EQ(after.parts, before.parts) << what;
        EXPECT_EQ(after.view, before.view) << what;
        EXPECT_EQ(after.file_name, before.file_name) << what;
        EXPECT_TRUE(after.behaviours == before.behaviours) << what;
        EXPECT_EQ(after.marked, before.marked) << what;
        EXPECT_EQ(after.load_command, before.load_command) << what;
        EXPECT_EQ(after.entries, before.entries) << what;
    }
};

TEST_F(Refused_Documents, ChangeNothingAndSayWhy)
{
    Draw();
    // Saving, clearing and opening again makes the current document one that came from a file. It
    // then has a name and a history that a refused Open could spoil, and its text serves for the
    // case that is cut off.
    Answer(Path("current"));
    Run(Save_As());
    Run(File_Command(New_Command));
    Answer(Path("current"));
    Run(File_Command(Open_File_Command));
    std::string whole = Read_File(Path("current"));
    // The group among the parts: the document is cut inside value 3.
    std::size_t group_at = whole.find("PRESIZE_RECT");
    ASSERT_NE(group_at, std::string::npos);

    auto free_view = [] { return Ov_Value_Of(Window_View_Proto.Create()); };
    // The view is added as a value, so the list refers to the same view that stands before it in
    // the document. Given a different view in the two places, a case could be refused for another
    // reason than the one it names.
    auto view_and = [](const Ov_Value& view, std::initializer_list<Ov_Object> others) {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        list.Add(view, true, false);
        for (const Ov_Object& other : others)
            list.Add(Ov_Value_Of(other), true, false);
        return Ov_Value(list.To_Wrapper());
    };
    Ov_Object twice = Rectangle_Proto.Create();
    // These objects, like all the texts below, are made before the loop starts, so they do not
    // disturb the object count taken in each case.
    Ov_Value view1 = free_view(), view2 = free_view(), view3 = free_view(), view4 = free_view();
    // Each document has one flaw, named by what. The cut one ends five characters into the name of
    // the group's type, after "PRESI", so the reader runs out in the middle of an item rather than
    // between two.
    const struct {
        const char* what;
        std::string text;  // empty: no file
        const char* alert;
    } cases[] = {
        {"a missing file", "", "File could not be opened."},
        {"a first value that is a string", Document_Text({Ov_Value("no"), view1, view_and(view1, {})}),
         "File does not contain valid data."},
        {"a view that is the int 5", Document_Text({Ov_Value(false), Ov_Value(5), List({})}),
         "File does not contain valid data."},
        {"a view that is the program's prototype",
         Document_Text({Ov_Value(false), Ov_Value_Of(Window_View_Proto), view_and(view3, {})}),
         "File does not contain valid data."},
        {"parts that are no list", Document_Text({Ov_Value(false), view2, Ov_Value(3)}),
         "File does not contain valid data."},
        {"parts cut off inside an item", whole.substr(0, group_at + 5), "File does not contain valid data."},
        {"parts holding the drawing area", Document_Text({Ov_Value(false), view3, view_and(view3, {area})}),
         "File does not contain valid data."},
        {"parts holding the resize prototype",
         Document_Text({Ov_Value(false), view4, view_and(view4, {Resize_Proto})}), "File does not contain valid data."},
        {"parts holding one object twice",
         Document_Text({Ov_Value(false), view1, view_and(view1, {twice, twice})}), "File does not contain valid data."},
    };
    for (const auto& c : cases) {
        Editor_Snapshot before = Snapshot();
        // Each case has a file of its own, so the missing file is really missing and not left over
        // from an earlier case.
        std::string name = std::string("case ") + c.what;
        if (!c.text.empty())
            Write_File(name.c_str(), c.text);
        alerts.clear();
        Answer(Path(name.c_str()));
        // The command is itself an object, so it is made before the count. Only what the run
        // creates and fails to remove can then make the two counts differ.
        Ov_Object open = File_Command(Open_File_Command);
        const int objects = ov_test::Count_Below(ROOT);
        testing::internal::CaptureStderr();
        Run(open);
        const std::string reason = testing::internal::GetCapturedStderr();
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert}) << c.what;
        // The reason on the error stream is required only where the contents were refused; for the
        // file that could not be opened the alert is enough.
        if (c.alert == std::string("File does not contain valid data.")) {
            EXPECT_NE(reason.find("** Document refused: "), std::string::npos) << c.what << ": " << reason;
        }
        Expect_Unchanged(before, c.what);
        EXPECT_EQ(ov_test::Count_Below(ROOT), objects) << c.what << ": what the document made is gone again";
    }
}

TEST_F(Refused_Documents, CancellingTheNameChangesNothingAndSaysNothing)
{
    Draw();
    // The three answers differ in type, an int 0, no value and an empty string, and each has to be
    // taken as a cancel.
    const struct {
        const char* what;
        Ov_Value answer;
    } cases[] = {{"Cancel", Ov_Value(0)}, {"the close box", Ov_Value()}, {"an empty name", Ov_Value("")}};
    for (const auto& c : cases) {
        Editor_Snapshot before = Snapshot();
        Answer(c.answer);
        Run(File_Command(Open_File_Command));
        EXPECT_TRUE(alerts.empty()) << c.what;
        Expect_Unchanged(before, c.what);
    }
    // One question for each of the three cases, which shows that the command did ask and was not
    // simply inactive.
    EXPECT_EQ(titles, std::vector<std::string>(3, "Open File"));
}

TEST_F(Document_Files, AFileEndingAfterItsPartsOpensWithoutBehaviours)
{
    // Gives the editor behaviours and marks beforehand, so that finding none after Open means they
    // were cleared.
    Draw();
    Ov_Value view = Ov_Value_Of(Window_View_Proto.Create());
    Ov_Value_List parts = Ov_Value_List::New_Empty_List();
    // The same view value is written before the list and inside it, and after reading both must be
    // one object: the view is also part 0.
    parts.Add(view);
    Write_File("short", Document_Text({Ov_Value(false), view, Ov_Value(parts.To_Wrapper())}));
    Answer(Path("short"));
    Run(File_Command(Open_File_Command));
    EXPECT_TRUE(alerts.empty());
    ASSERT_EQ(Parts().size(), 1u);
    EXPECT_EQ(Parts()[0], View());
    EXPECT_TRUE(View().Is_Instance_Of(Window_View_Proto));
    for (int n = 0; n < 9; ++n)
        EXPECT_FALSE(Ov_Object(Behaviour(n)).Is_Valid()) << n;
    EXPECT_TRUE(Marked().empty());
}

// The behaviours are read up to the first that is missing, damaged or no behaviour of its
// own, and the marks only after all nine: the drawing opens with what came before, as the
// document cut right before the damage would, and what a value left out made is gone again.
TEST_F(Document_Files, ADamagedBehaviourOrMarkListLosesOnlyWhatFollowsIt)
{
    const Ov_Value view = Ov_Value_Of(Keep(Window_View_Proto.Create()));
    Ov_Object loose = Keep(Rectangle_Proto.Create());
    const std::vector<Ov_Value> drawing = {Ov_Value(false), view, List({view, Ov_Value_Of(loose)})};
    const Ov_Value click = Ov_Value_Of(Keep(Holder_Of(Move_Grow_Action, Ov_Object())));
    const Ov_Value double_click = Ov_Value_Of(Keep(Holder_Of(Reparent_Action, area)));
    // An object value without an object, written for an event that has no behaviour. It holds the
    // place, so that later behaviours and the marks keep their position.
    const Ov_Value none = Ov_Value_Of(Ov_Object());
    // A group that takes the drawing's rectangle as its own part when it is read.
    Ov_Object taker = Keep(Resize_Proto.Create());
    taker.Add_Part(loose);
    const Ov_Value made_rectangle = Ov_Value_Of(Keep(Rectangle_Proto.Create()));

    // The drawing followed by the values.
    auto text = [&drawing](std::vector<Ov_Value> values) {
        values.insert(values.begin(), drawing.begin(), drawing.end());
        return Document_Text(values);
    };
    // The text of the values with the last one cut in its middle.
    auto cut = [&text](std::vector<Ov_Value> values) {
        const std::string whole = text(values);
        values.pop_back();
        const std::size_t before = text(values).size();
        return whole.substr(0, before + (whole.size() - before) / 2);
    };
    // One value for each event, two with a behaviour and seven without, so the value after them is
    // read as the marks.
    const std::vector<Ov_Value> nine = {click, double_click, none, none, none, none, none, none, none};
    auto nine_and = [&nine](const Ov_Value& marks) {
        std::vector<Ov_Value> values = nine;
        values.push_back(marks);
        return values;
    };
    const std::string no_marks = "** Document read in part: it has no marked card objects\n";
    // The event named is the first without a readable behaviour: damage in the first value gives
    // CLICK_EVENT, in the second DBLCLICK_EVENT, in the third DOWN_EVENT. The text is compared
    // whole, so wording and line end count.
    auto from = [](const char* event) {
        return "** Document read in part: the events from " + std::string(event) + " on have no behaviour\n";
    };

    // For a second behaviour cut in half, damaged is the drawing, click and half of double_click,
    // clean is the drawing and click, and behaviours is 1. Damage in the marks leaves both
    // behaviours in place but no mark at all, even when the list also holds a usable entry.
    const struct {
        const char* what;
        std::string damaged, clean;  // the document, and the same cut right before the damage
        std::string said;
        int behaviours;  // how many events get one
        bool marked;
    } cases[] = {
        {"the file ending inside the first behaviour", cut({click}), text({}), from("CLICK_EVENT"), 0, false},
        {"the file ending inside the second behaviour", cut({click, double_click}), text({click}),
         from("DBLCLICK_EVENT"), 1, false},
        {"a type without loader in the second behaviour", text({click}) + "D70\nNO_SUCH_TYPE\n1\nN\n",
         text({click}), from("DBLCLICK_EVENT"), 1, false},
        {"an unknown letter starting the third", text({click, double_click}) + "X12\nN\n",
         text({click, double_click}), from("DOWN_EVENT"), 2, false},
        {"an int for the second", text({click, Ov_Value(7)}), text({click}), from("DBLCLICK_EVENT"), 1, false},
        {"a rectangle for the second", text({click, made_rectangle}), text({click}), from("DBLCLICK_EVENT"), 1, false},
        {"a group taking a part of the drawing for the second", text({click, Ov_Value_Of(taker)}), text({click}),
         from("DBLCLICK_EVENT"), 1, false},
        {"the marks cut", cut(nine_and(Objects({loose}))), text(nine), no_marks, 2, false},
        {"marks holding an int and a rectangle of their own", text(nine_and(List({made_rectangle, Ov_Value(5)}))),
         text(nine), no_marks, 2, false},
        {"marks that are no list", text(nine_and(Ov_Value(3))), text(nine), no_marks, 2, false},
        {"no marks", text(nine), text(nine), "", 2, false},
        {"the whole document", text(nine_and(Objects({loose}))), text(nine_and(Objects({loose}))), "", 2, true},
    };
    for (const auto& c : cases) {
        // The document cut before the damage: what it makes, and which events get a behaviour.
        Write_File("clean", c.clean);
        Answer(Path("clean"));
        int objects = ov_test::Count_Below(ROOT);
        testing::internal::CaptureStderr();
        Run(File_Command(Open_File_Command));
        // Ends the capture and drops the text: the clean document may itself stop early and say
        // so, which is not under test here.
        testing::internal::GetCapturedStderr();
        // The growth from opening the clean document is the measure for the damaged one. Comparing
        // growth and not totals keeps the objects of earlier cases out of it.
        const int made_by_clean = ov_test::Count_Below(ROOT) - objects;
        std::vector<bool> clean_behaviours;
        for (int n = 0; n < 9; ++n)
            clean_behaviours.push_back(Ov_Object(Behaviour(n)).Is_Valid());

        Write_File("damaged", c.damaged);
        Answer(Path("damaged"));
        objects = ov_test::Count_Below(ROOT);
        testing::internal::CaptureStderr();
        Run(File_Command(Open_File_Command));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.what;
        EXPECT_TRUE(alerts.empty()) << c.what;
        EXPECT_EQ(File_Name(), Path("damaged")) << c.what;
        std::vector<Ov_Object> parts = Parts();
        ASSERT_EQ(parts.size(), 2u) << c.what;
        EXPECT_EQ(parts[0], View()) << c.what;
        EXPECT_TRUE(parts[1].Is_Instance_Of(Rectangle_Proto)) << c.what;
        // Matters most for the group that claims the rectangle: when that behaviour is left out,
        // the rectangle must still belong to the drawing area.
        EXPECT_EQ(parts[1].Get_Owner(), area) << c.what;
        std::vector<bool> behaviours;
        for (int n = 0; n < 9; ++n)
            behaviours.push_back(Ov_Object(Behaviour(n)).Is_Valid());
        EXPECT_EQ(behaviours, clean_behaviours) << c.what;
        EXPECT_EQ(std::count(behaviours.begin(), behaviours.end(), true), c.behaviours) << c.what;
        EXPECT_EQ(Marked(), c.marked ? std::vector<Ov_Object>{parts[1]} : std::vector<Ov_Object>{}) << c.what;
        // Any surplus over the clean document would be something made while reading the damaged
        // value and not removed again.
        EXPECT_EQ(ov_test::Count_Below(ROOT) - objects, made_by_clean) << c.what << ": what was left out is gone";
    }
}

// A command recorded in the history that changes nothing.
void Nothing(Ov_Object) {}
Ov_Object_Method::Wrapper nothing_wrapper(Nothing, "document test nothing");
// Tests pass this for all three methods of a command, which then adds to the history without
// touching the drawing.
const Ov_Object_Method nothing_method(&nothing_wrapper, Nothing);

// Writes the first 100 bytes of the document, then fails the stream.
void Fail_After_100_Bytes(std::ostream& file, const std::string& text)
{
    file.write(text.data(), 100);
    // The stream reports failure although some bytes went through, so the save has a partly
    // written file to deal with and not just one that could not be opened.
    file.setstate(std::ios::badbit);
}

TEST_F(Document_Files, AFailedSaveLeavesTheOldFileAndNoTemporary)
{
    Draw();
    std::string path = Path("game");
    Answer(path);
    Run(Save_As());
    std::string old = Read_File(path);
    // Adds an unsaved change, so that Save has a reason to be active and can be seen to stay so
    // after the failure.
    Run(Command("change", &nothing_method, &nothing_method, &nothing_method));
    {
        // The filter is in force only inside these braces. The Save As further down must fail
        // because of its folder and not because of the filter.
        ov_test::Scoped_Value<Document_Write_Filter> failing(document_write_filter, Fail_After_100_Bytes);
        Run(File_Command(Save_File_Command));
    }
    EXPECT_EQ(alerts, std::vector<std::string>{"File could not be saved."});
    EXPECT_EQ(Read_File(path), old);
    // The folder holds nothing but the old file, so whatever the failed save had begun to write is
    // gone.
    EXPECT_EQ(Files(), std::vector<std::string>{"game"});
    EXPECT_TRUE(Save_Active());

    // Save As into a folder that does not exist keeps the old name.
    alerts.clear();
    Answer(Path("missing/game"));
    Run(Save_As());
    EXPECT_EQ(alerts, std::vector<std::string>{"File could not be saved."});
    EXPECT_EQ(File_Name(), path);
}

// Save follows the distance from the last saved or new state and not the mere presence of entries:
// after New the history is not empty, yet Save is inactive.
TEST_F(Document_Files, SaveIsActiveWhileTheHistoryHoldsUnsavedChanges)
{
    auto change = [this] { Run(Command("change", &nothing_method, &nothing_method, &nothing_method)); };
    EXPECT_FALSE(Save_Active());
    // Save As on an empty history marks nothing, and Save stays inactive.
    Answer(Path("empty"));
    Run(Save_As());
    EXPECT_FALSE(Save_Active());
    change();
    EXPECT_TRUE(Save_Active());
    Run(File_Command(Save_File_Command));
    EXPECT_FALSE(Save_Active());
    Run(File_Command(New_Command));
    EXPECT_FALSE(Save_Active());
    change();
    EXPECT_TRUE(Save_Active());
    // Taking back the one change since New returns to that state, so Save becomes inactive without
    // anything being saved.
    Undo();
    EXPECT_FALSE(Save_Active());
    change();
    // The change just made is still unsaved, so it is this slot alone that switches Save off.
    control.Set(DIALOG_NAME, 2);
    EXPECT_FALSE(Save_Active());
}

TEST_F(Document_Files, NewUndoAndRedoLeaveAnEmptyDrawing)
{
    Draw();
    std::vector<Ov_Object> drawn = Parts();
    Run(File_Command(New_Command));
    Undo();
    // Undo must bring back the very same objects in the same order, not new ones like them.
    EXPECT_EQ(Parts(), drawn);
    EXPECT_TRUE(Ov_Object(Behaviour(0)).Is_Valid());
    Redo();
    ASSERT_EQ(Parts().size(), 1u);
    EXPECT_EQ(Parts()[0], View());
    for (int n = 0; n < 9; ++n)
        EXPECT_FALSE(Ov_Object(Behaviour(n)).Is_Valid()) << n;
}

// The state is changed after saving, so the values that Open sets cannot be those the user last
// chose.
TEST_F(Document_Files, OpenResetsTheEditorStateAndItsUndoPutsItBack)
{
    Answer(Path("doc"));
    Run(Save_As());
    menubar.Set(GRIDDING, false);
    Ov_Object mode = Mode_Switch();
    mode.Set(Ov_VALUE, Ov_Value_Of(Mouse_Picture));
    // Each choice differs from what the reset gives: 12 against 0, 6 against 4 and 5 against 0. A
    // reset that skipped one of these palettes would therefore be seen.
    Choose(Line_Colors(), color_src, 12);
    Choose(Fill_Styles(), style_src, 6);
    Choose(Guide_Colors(), color_src, 5);
    Answer(Path("doc"));
    Run(File_Command(Open_File_Command));
    // Used after Open and again after Redo, which must reach the same state. It also covers the
    // three palettes the test did not touch.
    auto expect_reset = [&] {
        EXPECT_TRUE(bool(menubar.Get(GRIDDING)));
        EXPECT_EQ(Ov_Object(mode.Get(Ov_VALUE)), Select_Picture);
        EXPECT_EQ(Chosen(Line_Colors(), color_src), 0);
        EXPECT_EQ(Chosen(Line_Styles(), style_src), 1);
        EXPECT_EQ(Chosen(Fill_Styles(), style_src), 4);
        EXPECT_EQ(Chosen(Fill_Colors(), color_src), 63);
        EXPECT_EQ(Chosen(Guide_Styles(), style_src), 1);
        EXPECT_EQ(Chosen(Guide_Colors(), color_src), 0);
    };
    expect_reset();
    Undo();
    EXPECT_FALSE(bool(menubar.Get(GRIDDING)));
    EXPECT_EQ(Ov_Object(mode.Get(Ov_VALUE)), Mouse_Picture);
    EXPECT_EQ(Chosen(Line_Colors(), color_src), 12);
    EXPECT_EQ(Chosen(Fill_Styles(), style_src), 6);
    EXPECT_EQ(Chosen(Guide_Colors(), color_src), 5);
    Redo();
    expect_reset();
}

TEST_F(Document_Files, LoadImageAddsTheSelectedPictureOrSaysItCouldNot)
{
    Ov_Object load = Keep(Ov_Command.Create());
    // The load method is put into a plain command that works on the selection, so the test needs
    // no menu entry.
    load.Set(Ov_OPERATES_ON, selection, Ov_SET_MAY_CREATE).Set(Ov_DO_METHOD, Ov_Value(load_image_do));
    std::size_t before = Parts().size();
    Answer(Path("no picture here"));
    Run(load);
    EXPECT_EQ(alerts, std::vector<std::string>{"Image could not be opened."});
    EXPECT_EQ(Parts().size(), before);

    std::string picture = (ov_test::Source_Dir() / "lib" / "images" / "aboutorvane.gif").string();
    Answer(picture);
    Run(load);
    EXPECT_EQ(titles, std::vector<std::string>(2, "Load Image"));
    // The name that did not load is the next default.
    EXPECT_EQ(defaults.back(), Path("no picture here"));
    // Only the second run adds a part; the failed one left the count as it was.
    ASSERT_EQ(Parts().size(), before + 1);
    Ov_Object loaded = Parts().back();
    EXPECT_TRUE(loaded.Is_Instance_Of(Image_Proto));
    EXPECT_EQ(std::string(static_cast<const char*>(Ov_String(loaded.Get(FILENAME)))), picture);
    // The new picture becomes the whole selection, replacing whatever was selected before.
    EXPECT_EQ(Objects_Of(selection.Get(Ov_VALUE)), std::vector<Ov_Object>{loaded});
}

}  // namespace
}  // namespace document_test
