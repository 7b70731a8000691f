// A saved game damaged in its behaviours or its marks opens with its drawing: a rectangle and
// a ball with behaviours taught on Click, Down and Up and the rectangle marked, saved through
// File > Save As, then the file cut or changed inside what follows the drawing. Each opens
// without an alert, with its shapes in place and the behaviours of the events before the
// damage, and saves and opens again; a file damaged inside the drawing is still refused. A
// learnt creation whose count a damaged file made huge makes only as many objects as one
// creation may, and one whose object a damaged file made a card's contents leaves them out
// of the drawing, where no save keeps them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Program_Test.h"
#include "Random_Program_User.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Action_Kind_Methods.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"

using namespace program_test;

namespace {

void Write_Text(const char* name, const std::string& text)
{
    std::ofstream(name, std::ios::binary) << text;
}

// Where each top-level value of the document ends in its text, found by reading it as the
// program does; what the reading made is taken back.
std::vector<std::size_t> Value_Ends(const std::string& text)
{
    Ov_Load_Save_Context& context = Ov_Default_Load_Save_Context;
    std::vector<std::size_t> ends;
    std::istringstream in(text);
    context.Forget_Items();
    context.Keep_Undo_Steps();
    for (context.Load(in); in; context.Load(in))
        ends.push_back(std::size_t(in.tellg()));
    context.Undo_Kept_Steps();
    context.Forget_Items();
    return ends;
}

class Damaged_Games : public Program_Test_In_Folder {
protected:
    Damaged_Games() : Program_Test_In_Folder("kelvo-damaged-games-") {}

    // In select mode, the arrow dropped on `at`, Do Something!, the shape under `at` dragged
    // 60 pixels right, Done, and the shape dragged back.
    void Teach_A_Move(const char* arrow, POINT at)
    {
        program.Choose(arrow);
        program.Click(program.In_Window(at));
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Drag({at.x, at.y - 10}, {at.x + 60, at.y - 10});
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0);
        program.Drag({at.x + 60, at.y - 10}, {at.x, at.y - 10});
    }

    // The events that hold a behaviour, in key order.
    std::vector<int> Taught_Events() const
    {
        std::vector<int> taught;
        for (int n = 0; n < 9; ++n)
            if (Ov_Object::Holds_Type(Behaviour(n)) && Ov_Object(Behaviour(n)).Is_Valid())
                taught.push_back(n);
        return taught;
    }
    Ov_Value Behaviour(int n) const
    {
        return program.Drop_Command().Get_Object(Mouse_Event_Keys()[std::size_t(n)]).Get(ACTIONS);
    }
    std::vector<Ov_Object> Marked() const
    {
        std::vector<Ov_Object> marked;
        Ov_Value_List list(editor.behavior_control.Get(MARKED_CARD_OBJECTS));
        for (list.Start(); !list.Past_Last(); list.Next())
            marked.push_back(Ov_Object::Holds_Type(list.Get()) ? Ov_Object(list.Get()) : Ov_Object());
        return marked;
    }
    // The rectangle alone, or nothing.
    std::vector<Ov_Object> Marked_Rectangle(bool marked) const
    {
        if (!marked)
            return {};
        return {Part_Of_Kind(Rectangle_Proto)};
    }
    // The click's creation of a rectangle taught (Demonstrate_A_Rectangle_Drawn_On_Click) and
    // saved as game.kvo; a copy in which the last `line` before the reparent that places the
    // rectangle reads `damaged`, opened with no alert and with the behaviour on Click.
    void Open_The_Taught_Creation_With(const std::string& line, const std::string& damaged)
    {
        ASSERT_NO_FATAL_FAILURE(Demonstrate_A_Rectangle_Drawn_On_Click());
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0);
        File(Save_As, "game.kvo");
        std::string game = File_Text("game.kvo");
        const std::size_t at = game.rfind(line, game.find("PREPARENT"));
        ASSERT_NE(at, std::string::npos);
        game.replace(at, line.size(), damaged);
        Write_Text("damaged.kvo", game);
        Choose(0, New);
        Alerts_Of_File_Commands alerts;
        File(Open, "damaged.kvo");
        EXPECT_TRUE(alerts.texts.empty());
        ASSERT_EQ(Taught_Events(), std::vector<int>{0});
    }
    // The rectangle at (120, 120) and the ball at (240, 120), each 60 by 40, as drawn.
    void Expect_The_Drawing(const std::string& what) const
    {
        Ov_Object rectangle = Part_Of_Kind(Rectangle_Proto), ball = Part_Of_Kind(Arc_Proto);
        ASSERT_TRUE(rectangle.Is_Valid() && ball.Is_Valid()) << what;
        int shapes = 0;
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            shapes += Ov_Object(parts.Get()).Is_Instance_Of(Rectangle_Proto) || Ov_Object(parts.Get()).Is_Instance_Of(Arc_Proto);
        EXPECT_EQ(shapes, 2) << what;
        for (const Ov_Object& shape : {rectangle, ball}) {
            EXPECT_EQ(int(shape.Get(Ov_TOP)), 120) << what;
            EXPECT_EQ(int(shape.Get(Ov_WIDTH)), 60) << what;
            EXPECT_EQ(int(shape.Get(Ov_HEIGHT)), 40) << what;
        }
        EXPECT_EQ(int(rectangle.Get(Ov_LEFT)), 120) << what;
        EXPECT_EQ(int(ball.Get(Ov_LEFT)), 240) << what;
    }
};

TEST_F(Damaged_Games, OpenWithTheirDrawingAndTheBehavioursBeforeTheDamage)
{
    program.Choose("Rect");
    program.Drag({120, 120}, {180, 160});
    program.Choose("Circle");
    program.Drag({240, 120}, {300, 160});
    Teach_A_Move("Click", {150, 140});
    Teach_A_Move("Down", {270, 140});
    Teach_A_Move("Up", {135, 150});
    // Marked as the card editor marks what a card's behaviour works on.
    Ov_Value_List marked = Ov_Value_List::New_Empty_List();
    marked.Add(Ov_Value_Of(Part_Of_Kind(Rectangle_Proto)));
    editor.behavior_control.Set(MARKED_CARD_OBJECTS, Ov_Value_Of(marked));
    const std::vector<int> all_taught = {0, 2, 6};
    ASSERT_EQ(Taught_Events(), all_taught);
    Expect_The_Drawing("as drawn");
    File(Save_As, "game.kvo");

    const std::string game = File_Text("game.kvo");
    // The values: 0 the bool, 1 the view, 2 the parts, 3 to 11 the nine events, 12 the marks.
    const std::vector<std::size_t> ends = Value_Ends(game);
    ASSERT_EQ(ends.size(), 13u);
    auto value = [&](int n) { return game.substr(ends[n - 1], ends[n] - ends[n - 1]); };
    auto cut_inside = [&](int n) { return game.substr(0, (ends[n - 1] + ends[n]) / 2); };
    // The text with value n given as `text`.
    auto replaced = [&](int n, const std::string& text) { return game.substr(0, ends[n - 1]) + text + game.substr(ends[n]); };
    // The value's second line (a type name after a D line) given as `line`.
    auto second_line_of = [&](int n, const std::string& line) {
        const std::string old = value(n);
        const std::size_t first_end = old.find('\n', old.find_first_not_of("\r\n"));
        const std::size_t second_end = old.find('\n', first_end + 1);
        return replaced(n, old.substr(0, first_end + 1) + line + old.substr(second_end));
    };
    ASSERT_EQ(value(4), "\nN") << "the Double Click event has no behaviour";

    const struct {
        const char* what;
        std::string text;
        std::vector<int> taught;  // the events with a behaviour once open
        bool marked;
    } cases[] = {
        {"the whole game", game, all_taught, true},
        {"cut inside the Click behaviour", cut_inside(3), {}, false},
        {"cut inside the Down behaviour", cut_inside(5), {0}, false},
        {"a letter no value starts with for Double Click", replaced(4, "\nQ\n"), {0}, false},
        {"a type no loader reads in the Up behaviour", second_line_of(9, "NO_SUCH_TYPE"), {0, 2}, false},
        {"a number for the Down behaviour", replaced(5, "\nD9000\nOv_INT\n7\n"), {0}, false},
        {"the marks cut", cut_inside(12), all_taught, false},
        {"the marks garbled", second_line_of(12, "Ov_VALUE_LUST"), all_taught, false},
    };
    for (const auto& c : cases) {
        Choose(0, New);
        Write_Text("damaged.kvo", c.text);
        Alerts_Of_File_Commands alerts;
        File(Open, "damaged.kvo");
        EXPECT_TRUE(alerts.texts.empty()) << c.what;
        EXPECT_EQ(Title(), "Kelvo Main Window [damaged.kvo]") << c.what;
        Expect_The_Drawing(c.what);
        EXPECT_EQ(Taught_Events(), c.taught) << c.what;
        EXPECT_EQ(Marked(), Marked_Rectangle(c.marked)) << c.what;

        // What opened saves whole and opens again as it was.
        File(Save_As, "saved.kvo");
        Choose(0, New);
        File(Open, "saved.kvo");
        EXPECT_TRUE(alerts.texts.empty()) << c.what;
        Expect_The_Drawing(std::string(c.what) + ", saved and opened again");
        EXPECT_EQ(Taught_Events(), c.taught) << c.what << ", saved and opened again";
        EXPECT_EQ(Marked(), Marked_Rectangle(c.marked)) << c.what << ", saved and opened again";
    }

    // Damaged inside the drawing, the game is refused and what was open stays.
    Write_Text("damaged.kvo", cut_inside(2));
    Alerts_Of_File_Commands alerts;
    File(Open, "damaged.kvo");
    EXPECT_EQ(alerts.texts, std::vector<std::string>{"File does not contain valid data."});
    EXPECT_EQ(Title(), "Kelvo Main Window [saved.kvo]");
    Expect_The_Drawing("after a refused game");
}

// A learnt creation whose count of objects a damaged copy set to the largest int: the game
// opens with the behaviour, and a click in mouse mode makes as many rectangles as one creation
// makes at most, all taken back by one Edit > Undo.
TEST_F(Damaged_Games, ACreationCountAtTheEndOfTheRangeMakesNoMoreThanTheMost)
{
    // The creation's count is the number just before the reparent that places its object.
    ASSERT_NO_FATAL_FAILURE(Open_The_Taught_Creation_With("\nOv_INT\n1\n", "\nOv_INT\n2147483647\n"));

    program.Click_Mode(true);
    auto rectangles = [this] {
        int found = 0;
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            found += Ov_Object(parts.Get()).Is_Instance_Of(Rectangle_Proto);
        return found;
    };
    const int drawn = rectangles();
    ASSERT_EQ(drawn, 2) << "the one clicked and the one the demonstration drew";
    testing::internal::CaptureStdout();
    program.Click(program.In_Window({150, 140}));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("** Error ** a creation asks for 2147483647 objects; it makes 100"), std::string::npos);
    EXPECT_EQ(rectangles(), drawn + Most_Objects_Created_At_Once);
    constexpr int Edit_Menu = 1, Undo_Entry = 0;
    Choose(Edit_Menu, Undo_Entry);
    EXPECT_EQ(rectangles(), drawn);
}

// A learnt creation whose object a damaged copy made a card's contents (the line that names
// the creation's object names REAL_CARD instead): a click in mouse mode runs the behaviour,
// whose move to the drawing leaves the contents with no card, and what was open, with a drag
// where they would lie, saves and opens again as it was. (The random user's seed 11509024:
// the contents went into the drawing, a learnt move placed them, and the game saved then
// opened with them at 0,0, since a document keeps a card's contents only inside their card.)
TEST_F(Damaged_Games, ACardsContentsALearntCreationNamesStayOutOfTheDrawing)
{
    ASSERT_NO_FATAL_FAILURE(Open_The_Taught_Creation_With("\nPCREATE_VAR\n", "\nPREAL_CARD\n"));

    program.Click_Mode(true);
    program.Click(program.In_Window({150, 140}));
    program.Click_Mode(false);
    Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        EXPECT_FALSE(Ov_Object(parts.Get()).Is_Instance_Of(Card_View)) << "a card's contents in the drawing";
    program.Drag({60, 60}, {100, 100});
    const std::vector<std::string> drawn = ov_program_user::Describe_Drawing(editor);

    Alerts_Of_File_Commands alerts;
    File(Save_As, "again.kvo");
    Choose(0, New);
    File(Open, "again.kvo");
    EXPECT_TRUE(alerts.texts.empty());
    EXPECT_EQ(ov_program_user::Describe_Drawing(editor), drawn);
}

// A game whose drawing holds a card's contents outside any card (as such a creation's run
// put them there before, and saves wrote them so): it opens, but no save writes it, since a
// document keeps the place, size and parts of a card's contents only inside their card; the
// alert says the file was not saved, the error stream why, and the file is not made. With the
// contents cleared the game saves and opens again.
TEST_F(Damaged_Games, AGameWithACardsContentsInItsDrawingSavesOnlyWithoutThem)
{
    program.Choose("Rect");
    program.Drag({120, 120}, {180, 160});
    program.Choose("Circle");
    program.Drag({240, 120}, {300, 160});
    File(Save_As, "game.kvo");
    std::string game = File_Text("game.kvo");
    // The parts, value 2, with the contents after the last.
    const std::vector<std::size_t> ends = Value_Ends(game);
    ASSERT_GE(ends.size(), 3u);
    const std::string count = "\nOv_VALUE_LIST\n3\n";
    ASSERT_EQ(game.find(count, ends[1]), game.find('\n', ends[1] + 1)) << "the view and the two shapes";
    game.insert(ends[2], "D9000\nOv_STANDARD_SAVE\nPREAL_CARD\n");
    game.replace(game.find(count, ends[1]), count.size(), "\nOv_VALUE_LIST\n4\n");
    Write_Text("damaged.kvo", game);
    Choose(0, New);
    Alerts_Of_File_Commands alerts;
    File(Open, "damaged.kvo");
    ASSERT_TRUE(alerts.texts.empty());
    const Ov_Object contents = Part_Of_Kind(Card_View);
    ASSERT_TRUE(contents.Is_Valid());

    testing::internal::CaptureStderr();
    File(Save_As, "saved.kvo");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(alerts.texts, std::vector<std::string>{"File could not be saved."});
    EXPECT_NE(said.find("** A card's contents lie outside their card, where no document keeps them: <Real_Card_Proto"),
              std::string::npos)
        << said;
    EXPECT_FALSE(std::filesystem::exists("saved.kvo"));

    // They lie over the whole drawing: a click selects them.
    program.Click(program.In_Window({60, 60}));
    ASSERT_EQ(Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Get_First(), Ov_Value_Of(contents));
    enum { Edit_Menu = 1, Clear = 6 };
    Choose(Edit_Menu, Clear);
    alerts.texts.clear();
    File(Save_As, "saved.kvo");
    Choose(0, New);
    File(Open, "saved.kvo");
    EXPECT_TRUE(alerts.texts.empty());
    EXPECT_FALSE(Part_Of_Kind(Card_View).Is_Valid());
    Expect_The_Drawing("the contents cleared, saved and opened again");
}

// A card whose record names one of its parts twice, as a copy with one line dropped did (a
// text and an arrow on a card, and the arrow's next line read as one more part: the random
// user's seed 12302070, where Open ended the program): Open says the file holds no valid data
// and the game that was open stays, as it was.
TEST_F(Damaged_Games, ACardThatNamesOnePartTwiceIsRefusedAndTheOpenGameStays)
{
    program.Choose("Card");
    program.Drag({120, 220}, {160, 260});
    const Ov_Object card = Newest_Drawn();
    ASSERT_TRUE(card.Is_Instance_Of(Card_Proto));
    File(Save_As, "game.kvo");
    std::string game = File_Text("game.kvo");
    // The card's parts: their count, then each part, then the view location, which is the
    // first part named again.
    const std::string list = "Ov_VALUE_LIST\n";
    const std::size_t count = game.find(list, game.find("PREAL_CARD")) + list.size();
    ASSERT_EQ(game.substr(count, 2), "1\n");
    const std::size_t first = count + 2;
    ASSERT_EQ(game[first], 'D');
    const std::string index = game.substr(first + 1, game.find('\n', first) - first - 1);
    const std::size_t view = game.find("\nR" + index + "\n", first);
    ASSERT_NE(view, std::string::npos);
    game.insert(view + 1, "R" + index + "\n");
    game[count] = '2';
    Write_Text("damaged.kvo", game);
    const std::vector<std::string> drawn = ov_program_user::Describe_Drawing(editor);

    Alerts_Of_File_Commands alerts;
    File(Open, "damaged.kvo");
    EXPECT_EQ(alerts.texts, std::vector<std::string>{"File does not contain valid data."});
    EXPECT_EQ(ov_program_user::Describe_Drawing(editor), drawn);
    EXPECT_TRUE(card.Is_Valid());
}

// The text with the first style line (a P line naming a registered value) after the line
// `marker` naming the window view instead; the empty text when there is none.
std::string With_View_For_Style(const std::string& text, const std::string& marker)
{
    std::size_t at = text.find("\n" + marker + "\n");
    if (at == std::string::npos)
        return "";
    at = text.find("\nP", at + marker.size() + 1);
    if (at == std::string::npos)
        return "";
    return text.substr(0, at + 1) + "PWINDOW_VIEW" + text.substr(text.find('\n', at + 1));
}

TEST_F(Damaged_Games, AStyleNamingAnotherKindOfObjectIsRefusedWhereItIsRead)
{
    program.Choose("Rect");
    program.Drag({120, 120}, {180, 160});
    program.Choose("Card");
    program.Drag({120, 220}, {160, 260});
    program.Choose("Circle");
    program.Drag({240, 120}, {300, 160});
    Teach_A_Move("Click", {270, 140});
    File(Save_As, "game.kvo");
    const std::string game = File_Text("game.kvo");

    const struct {
        const char* what;
        const char* marker;  // the line the style follows
        bool refused;        // the whole game, else the behaviour
        const char* reason;  // on the error stream
    } cases[] = {
        {"the window view's fill", "PWINDOW_VIEW", true, "** Document refused: the slot FILL_STYLE of <Window_View_Proto_"},
        {"a rectangle's fill", "PRECTANGLE", true, "** Document refused: the slot FILL_STYLE of <Rectangle_Proto_"},
        {"a card view's line", "PCARD_VIEW1", true, "** Document refused: the slot LINE_STYLE of <"},
        {"the ball's fill where the behaviour was shown", "FILL_STYLE", false,
         "** Document refused: the slot FILL_STYLE of <Arc_Proto_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damaged = With_View_For_Style(game, c.marker);
        ASSERT_FALSE(damaged.empty());
        Choose(0, New);
        File(Open, "game.kvo");
        Write_Text("damaged.kvo", damaged);
        Alerts_Of_File_Commands alerts;
        ::testing::internal::CaptureStderr();
        File(Open, "damaged.kvo");
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_NE(said.find("can't hold <Window_View_Proto>: Ov_Style type check error"), std::string::npos) << said;
        if (c.refused) {
            EXPECT_EQ(alerts.texts, std::vector<std::string>{"File does not contain valid data."});
            EXPECT_EQ(Title(), "Kelvo Main Window [game.kvo]");
            EXPECT_EQ(Taught_Events(), std::vector<int>{0});
        } else {
            EXPECT_TRUE(alerts.texts.empty());
            EXPECT_EQ(Title(), "Kelvo Main Window [damaged.kvo]");
            EXPECT_TRUE(Taught_Events().empty());
        }
        // What is open is drawn and takes a click in mouse mode on the ball.
        ASSERT_TRUE(Part_Of_Kind(Arc_Proto).Is_Valid());
        program.Click_Mode(true);
        program.Click(program.In_Window({270, 140}));
        program.Click_Mode(false);
    }
}

}  // namespace
