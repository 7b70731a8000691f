// The behaviour control's panel in the assembled editor: the dialog number picks the text,
// the background and the buttons from the records, and a button runs its command.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Editor_Harness.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Measuring.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using Strings = std::vector<std::string>;

// Drives the control through DIALOG_NAME and reads back what the panel then shows. The number is
// looked up in the records of DIALOG_LIST, which decide the text, the background colour and the
// buttons; where a dialog has no text of its own, DIALOG_TEXT is shown. Show sets the number and
// lets the editor settle, and has to come before the helpers that read lines, colour and labels.
// The last test goes the other way: a mouse click on a button changes the number.
const char* const demonstrating_text =
    "Please modify the objects that you want to have do something. If you would like to undo the behavior of some "
    "objects, select them and press Stop. Otherwise, edit the objects so that they appear as they should and press "
    "Done when you finish.";
const char* const stopped_text =
    "I have stopped the objects outlined in purple. If you would like to stop more objects, select them and press "
    "Stop. If you want objects to perform a new behavior or something different from before, edit the objects so "
    "that thay appear as they should. When you are finished editing press Done.";
const char* const forgot_text =
    "Oops, you forgot to select the objects you wanted to stop. Please select the objects you want to stop and press "
    "the Stop button. You may also simply edit the objects yourself so that they appear as you want, in which case, "
    "you press Done when you finish.";

// Builds a list value from the pieces, the form in which DIALOG_TEXT carries a question of several
// parts.
Ov_Value Strings_Value(const Strings& strings)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const std::string& text : strings)
        list.Add(Ov_Value(text.c_str()));
    return Ov_Value(list.To_Wrapper());
}

// The helpers walk down from the control at every call instead of keeping parts, so they find the
// current ones after the dialog has changed.
class Behavior_Control_Dialog_Test : public ::testing::Test {
protected:
    Ov_Object Text_Area() const { return Ov_Value_List(control.Get(Ov_GRAPHICAL_PARTS)).Get_First(); }
    Ov_Object Text_Map() const { return Text_Area().Get_Object(DIALOG); }
    Ov_Object Panel() const
    {
        // Positions count from 0: the control's second part is a column, and the column's second
        // part holds the buttons. A change in the order of the parts breaks this path.
        Ov_Object column = Ov_Value_List(control.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1);
        return Ov_Value_List(column.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1);
    }
    // The lines shown, joined with blanks where a line had none.
    Strings Lines() const
    {
        Strings lines;
        Ov_Value_List parts(Text_Map().Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            lines.emplace_back(static_cast<const char*>(Ov_String(Ov_Object(parts.Get()).Get(Ov_TEXT))));
        return lines;
    }
    // The lines are joined without a separator because each line but the last keeps the blank it
    // was broken at.
    std::string Shown_Text() const
    {
        std::string text;
        for (const std::string& line : Lines())
            text += line;
        return text;
    }
    // The labels are read from the buttons' commands, in the order of the panel's parts, so a
    // changed order fails a comparison.
    Strings Button_Labels() const
    {
        Strings labels;
        Ov_Value_List buttons(Panel().Get(Ov_GRAPHICAL_PARTS));
        for (buttons.Start(); !buttons.Past_Last(); buttons.Next())
            labels.emplace_back(Ov_Object(buttons.Get()).Get_Object(Ov_COMMAND).Get(Ov_LABEL).As_Text());
        return labels;
    }
    bool Background_Is(const Ov_Style& style) const
    {
        return Text_Area().Get(Ov_INNER_FILL_STYLE) == Ov_Value(style.To_Wrapper());
    }
    void Show(int dialog)
    {
        control.Set(DIALOG_NAME, dialog);
        // The panel is read only after the editor has settled, so that it has caught up with the
        // new number.
        editor.Settle();
    }

    ov_editor::Editor_Harness editor;
    // Initialised from the editor, so it must stay declared after it.
    Ov_Object control = editor.behaviour_control;
};

TEST_F(Behavior_Control_Dialog_Test, TheControlHoldsItsSlotsInOrderAndTheRecordsOfTenDialogs)
{
    // Only the relative order counts: slots that are not named here may stand in between.
    const char* const order[] = {"DIALOG_NAME",       "ACTIONS",           "HISTORY_EVENT",   "MENUBAR",
                                 "DIALOG_TEXT",       "HIGHLIGHTED_OBJECTS", "NOTICED_OBJECTS", "MARKED_CARD_OBJECTS",
                                 "CONTEXT_OBJECTS",   "PRIMARY_OBJECTS",   "SECONDARY_OBJECTS", "MOUSE_STATE",
                                 "CREATED_OBJECT",    "UNDO_HANDLER",      "SOURCE_EVENT",    "NEW_ACTIONS",
                                 "UNRESOLVED",        "LEAF_EXPRESSIONS",  "PREV_DIALOG",     "GHOST_FINDER",
                                 "GHOST_OBJECT",      "GHOST_GENERATOR",   "GHOST_GROUPS",    "SHUFFLED_OBJECT",
                                 "MARKED_DECKS",      "DELETED_OBJECT",    "DELETE_MARKERS",  "DIALOG_LIST"};
    std::vector<std::string> names;
    Ov_Slot_Iterator keys(control);
    for (keys.Start(); !keys.Past_Last(); keys.Next()) {
        // A key without a registered name gives null, which a std::string must not be built from;
        // it becomes an empty entry.
        const char* name = Ov_Get_Slot_Name(keys.Get());
        names.emplace_back(name ? name : "");
    }
    std::size_t at = 0;
    for (const char* name : order) {
        // Each search starts just past the previous find. If DIALOG_NAME is at 3, ACTIONS is
        // looked for from 4 on, so a slot that comes too early counts as out of order.
        auto found = std::find(names.begin() + at, names.end(), name);
        ASSERT_NE(found, names.end()) << name << " missing or out of order";
        at = found - names.begin() + 1;
    }
    EXPECT_STREQ(control.Get_Name(), "Behavior Control");
    EXPECT_TRUE(control.Get_Object(Ov_UNDO_HANDLER) == editor.window.Get_Object(Ov_UNDO_HANDLER));
    Ov_Value_List records(control.Get(DIALOG_LIST));
    // Ten records of four entries each, laid flat in one list.
    ASSERT_EQ(records.Length(), 40);
    std::vector<int> numbers;
    // The dialog number is the first entry of its record: record 5 starts at entry 20 and holds 6,
    // since there is no record for dialog 5.
    for (int record = 0; record < 10; ++record)
        numbers.push_back(int(records.Get_Nth(record * 4)));
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_STREQ(Text_Area().Get_Name(), "Behavior Dialog");
    EXPECT_STREQ(Text_Map().Get_Name(), "text");
}

struct Panel_Case {
    int dialog;
    const char* text;  // null: the DIALOG_TEXT set below
    // Points at the shared style object, so the table must not outlive it.
    const Ov_Style* background;
    Strings buttons;
};

TEST_F(Behavior_Control_Dialog_Test, EachDialogShowsItsTextBackgroundAndButtons)
{
    const std::string question = "Which objects matter? Highlight them.";
    // Kept in a named string because the table stores its c_str(), which is valid only as long as
    // this string lives.
    const std::string message_8 =
        "Sorry, you forgot to highlight an object. To highlight an object, click on it with the rightmost mouse "
        "button.";
    // Dialogs 0 and 4 have no text of their own and show DIALOG_TEXT. Dialog 5 has no record and
    // looks like dialog 0. Dialogs 2 and 3 have the same buttons in a different order.
    const Panel_Case cases[] = {
        {0, nullptr, &Ov_Motif_Gray, {"Do Something!", "Stop That!"}},
        {1, demonstrating_text, &Ov_Cyan, {"Done", "Stop", "Cancel"}},
        {2, stopped_text, &Ov_Cyan, {"Done", "Stop", "Cancel"}},
        {3, forgot_text, &Ov_Cyan, {"Stop", "Done", "Cancel"}},
        {4, nullptr, &Ov_Purple, {"Learn", "Replace", "Wrong", "Cancel"}},
        {5, nullptr, &Ov_Motif_Gray, {"Do Something!", "Stop That!"}},
        {8, message_8.c_str(), &Ov_Yellow, {"OK"}},
    };
    // Set once for the whole loop, so the dialogs with their own text also show that they ignore
    // it. The three pieces join to the question above.
    control.Set(DIALOG_TEXT, Strings_Value({"Which objects ", "matter? ", "Highlight them."}));
    for (const Panel_Case& shown : cases) {
        SCOPED_TRACE(shown.dialog);
        Show(shown.dialog);
        EXPECT_EQ(Shown_Text(), shown.text ? std::string(shown.text) : question);
        EXPECT_TRUE(Background_Is(*shown.background));
        EXPECT_EQ(Button_Labels(), shown.buttons);
    }
    // The wording of these messages is left open, apart from 8 above; they share the yellow
    // background, the single OK and a text that takes more than one line.
    for (int message = 6; message <= 10; ++message) {
        Show(message);
        EXPECT_GT(Lines().size(), 1u) << message;
        EXPECT_TRUE(Background_Is(Ov_Yellow)) << message;
        EXPECT_EQ(Button_Labels(), Strings{"OK"}) << message;
    }

    // Without records even dialog 1 falls back to gray with no buttons, and DIALOG_TEXT, though
    // still set, is not shown.
    control.Set(DIALOG_LIST, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    Show(1);
    EXPECT_EQ(Lines(), Strings{});
    EXPECT_TRUE(Background_Is(Ov_Motif_Gray));
    EXPECT_EQ(Button_Labels(), Strings{});
}

TEST_F(Behavior_Control_Dialog_Test, TheLinesFitTheTextAreaAndEndJustAfterABlank)
{
    Show(1);
    Strings lines = Lines();
    // The loop below compares neighbouring lines, so the text has to be broken more than once for
    // it to prove much.
    ASSERT_GT(lines.size(), 2u);
    int max_width = int(Text_Map().Get(Ov_MAX_WIDTH));
    EXPECT_EQ(max_width, int(Text_Map().Get(Ov_WIDTH)) - 10);
    // A line may end on the blank just past the width: the blank stays in the line.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        const std::string& shown = lines[line];
        ASSERT_EQ(shown.back(), ' ') << shown;
        // Measured without its last character, the blank, which is allowed to stand past the
        // width.
        EXPECT_LE(Ov_Get_String_Width(Text_Map(), Ov_Default_Font, shown.c_str(), int(shown.size()) - 1), max_width);
        // Adds the first word of the next line: "ab cd " followed by "ef gh" gives "ab cd ef". If
        // the next line has no blank, find returns npos and substr takes all of it.
        std::string longer = shown + lines[line + 1].substr(0, lines[line + 1].find(' '));
        // The extra word must not fit, which shows that a line is broken as late as possible and
        // not merely early enough.
        EXPECT_GT(Ov_Get_String_Width(Text_Map(), Ov_Default_Font, longer.c_str(), int(longer.size())), max_width);
    }
}

TEST_F(Behavior_Control_Dialog_Test, AButtonOfThePanelRunsItsCommandOnTheControl)
{
    Show(8);
    // OK returns to the dialog stored here, so it has to be set before the click.
    control.Set(PREV_DIALOG, 4);
    Ov_Object ok = Ov_Value_List(Panel().Get(Ov_GRAPHICAL_PARTS)).Get_First();
    int x = 0, y = 0;
    // The button's position is in its owner's coordinates, so its centre is translated to the
    // window's, where the click is made. A failed translation ends the test before a click at a
    // meaningless point.
    ASSERT_TRUE(Ov_Translate_Coordinates(ok.Get_Owner(), int(ok.Get(Ov_LEFT)) + int(ok.Get(Ov_WIDTH)) / 2,
                                         int(ok.Get(Ov_TOP)) + int(ok.Get(Ov_HEIGHT)) / 2, editor.window, x, y));
    editor.Click({x, y});
    EXPECT_EQ(int(control.Get(DIALOG_NAME)), 4);
}

}  // namespace
