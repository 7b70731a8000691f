// Two games people build first, in the whole program as a person builds them: a number box
// that a button counts up, and a check box that a button turns on and off. The first
// demonstration only shows a new value; pressed again, the button gives that value again, a
// person stops it and shows the next value, and the program asks what the new value depends
// on. The answer is the box's ghost, which the box covers and which is therefore drawn 20
// pixels right of and below it: from then on the button toggles. The counter is cautious: the
// answer keeps "one more than the box" beside the plain number and still gives the number,
// until one press from another number is stopped and shown counting; that correction asks
// nothing, and from then on the button counts. Both games are saved and opened again. And a
// number box made with one click takes a typed value. Points are the drawing area's.

#include <gtest/gtest.h>
#include <windows.h>
#include <winapi_testing.h>

#include <string>
#include <utility>
#include <vector>

#include "Behaviour_Steps.h"
#include "Program_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Question_Choice.h"
#include "editor/Editor_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Type_Tags.h"

using namespace program_test;

namespace {

// A game: the widget whose value the button's behaviour sets, how it is drawn, the values a
// person shows, and where the taught button takes the widget from other values.
struct Game {
    const char* name;
    const char* tool;
    const Ov_Object& prototype;
    POINT from, to;  // the drag that draws the widget
    int start, first_shown, second_shown;
    // After the answer: a press from `before` gives `given`, is stopped and shown `shown`.
    struct Correction {
        int before, given, shown;
    };
    std::vector<Correction> corrections;
    std::vector<std::pair<int, int>> taught;  // (value before a press, value after it)
};

// What the program shows after each press is the widget's VALUE: a number, or true and false.
int Value_Of(const Ov_Object& widget)
{
    const Ov_Value& value = widget.Get(Ov_VALUE);
    return value.Get_Tag() == Ov_BOOL_TAG ? int(bool(value)) : int(value);
}

class Counter_And_Toggle : public Program_Test_In_Folder {
protected:
    Counter_And_Toggle() : Program_Test_In_Folder("kelvo-counter-and-toggle-", 1280, 1024) {}

    static int Left(const Ov_Object& object) { return int(object.Get(Ov_LEFT)); }
    static int Top(const Ov_Object& object) { return int(object.Get(Ov_TOP)); }
    static int Width(const Ov_Object& object) { return int(object.Get(Ov_WIDTH)); }
    static int Height(const Ov_Object& object) { return int(object.Get(Ov_HEIGHT)); }

    // The game's widget, drawn, and a button placed with a click at (300, 100).
    void Draw(const Game& game)
    {
        program.Choose(game.tool);
        program.Drag(game.from, game.to);
        widget = Newest_Drawn();
        program.Choose("Button");
        program.Click(program.In_Window({300, 100}));
        button = Newest_Drawn();
        ASSERT_TRUE(widget.Is_Instance_Of(game.prototype));
        ASSERT_TRUE(button.Is_Instance_Of(Button_Proto));
    }
    // Return after the text, in the entry of the number box clicked near its right end.
    void Type_Into(const Ov_Object& box, int value) const
    {
        program.Click(program.In_Window({Left(box) + Width(box) - 10, Top(box) + Height(box) / 2}));
        Winapi_Inject_Text(std::to_string(value).c_str());
        Winapi_Inject_Key(VK_RETURN, TRUE);
        Winapi_Inject_Key(VK_RETURN, FALSE);
        Settle();
    }
    // In mouse mode, as a person gives the widget the value: typed into a number box, a click
    // on the check box when it shows the other state.
    void Set(int value)
    {
        program.Click_Mode(true);
        if (widget.Is_Instance_Of(Number_Proto))
            Type_Into(widget, value);
        else if (Value_Of(widget) != value)
            program.Click(program.In_Window({Left(widget) + 8, Top(widget) + Height(widget) / 2}));
        ASSERT_EQ(Value_Of(widget), value);
    }
    // In mouse mode, a press on the button; the value it leaves.
    int Press()
    {
        program.Click_Mode(true);
        program.Click(program.Centre_Of(button));
        return Value_Of(widget);
    }
    // In select mode, the widget selected by a click at its right end, clear of the working
    // area where a press would edit or toggle it.
    void Select_Widget() const
    {
        program.Click_Mode(false);
        program.Click(program.In_Window({Left(widget) + Width(widget) - 3, Top(widget) + Height(widget) / 2}));
    }
    // The first demonstration: the start value, a press, Do Something!, the first value, Done.
    void Teach_The_First_Value(const Game& game)
    {
        Set(game.start);
        Press();
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        Set(game.first_shown);
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0);
    }
    // The ghost of the widget among the objects the behaviour dialog highlights.
    bool Ghost_Marked() const
    {
        for (const Ov_Value& item : Ov_Items_In(editor.behavior_control.Get(HIGHLIGHTED_OBJECTS))) {
            const Ov_Object marked = Ov_Object_In(item);
            if (marked.Is_Valid() && marked.Get_Without_Error(ACTUAL_OBJECT) == Ov_Value_Of(widget))
                return true;
        }
        return false;
    }
    std::string Question() const { return editor.behavior_control.Get(DIALOG_TEXT).As_Text(); }

    Behaviour_Steps steps{program};
    Ov_Object widget, button;
};

class Taught_By_The_Answer : public Counter_And_Toggle, public ::testing::WithParamInterface<Game> {};

TEST_P(Taught_By_The_Answer, TheBoxsGhostTeachesTheNewValueFromTheOldOneAndTheGameKeepsIt)
{
    const Game& game = GetParam();
    Draw(game);
    Teach_The_First_Value(game);
    ASSERT_EQ(Press(), game.first_shown) << "the first demonstration shows one value";

    Select_Widget();
    ASSERT_TRUE(program.Click_Button("Stop That!"));
    ASSERT_EQ(program.Dialog(), 2);
    Set(game.second_shown);
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), Question_Dialog);

    // The widget covers the place its ghost shows, so the ghost is drawn 20 pixels right of
    // and below it; a right click on the part the widget leaves visible marks the ghost.
    program.Right_Click(program.In_Window({Left(widget) + Width(widget) + 10, Top(widget) + Height(widget) + 10}));
    ASSERT_TRUE(Ghost_Marked());
    ASSERT_FALSE(steps.Marked(widget));
    ASSERT_TRUE(program.Click_Button("Learn"));
    ASSERT_EQ(program.Dialog(), 0) << Question();
    for (const Game::Correction& correction : game.corrections) {
        Set(correction.before);
        ASSERT_EQ(Press(), correction.given) << "after the answer, from " << correction.before;
        Select_Widget();
        ASSERT_TRUE(program.Click_Button("Stop That!"));
        Set(correction.shown);
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0) << Question();
    }
    for (const auto& [before, after] : game.taught) {
        Set(before);
        EXPECT_EQ(Press(), after) << "from " << before;
    }

    File(Save_As, "game.kvo");
    Choose(0, New);
    File(Open, "game.kvo");
    widget = Part_Of_Kind(game.prototype);
    button = Part_Of_Kind(Button_Proto);
    ASSERT_TRUE(widget.Is_Valid() && button.Is_Valid());
    for (const auto& [before, after] : game.taught) {
        Set(before);
        EXPECT_EQ(Press(), after) << "opened again, from " << before;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, Taught_By_The_Answer,
    // The counter's box dragged out 120 wide; the check box placed with a click.
    ::testing::Values(Game{"Counter", "Number_Box", Number_Proto, {100, 100}, {220, 124}, 0, 1, 2, {{5, 2, 6}},
                           {{5, 6}, {9, 10}, {0, 1}}},
                      Game{"Toggle", "Checkbox Widget", Check_Proto, {100, 100}, {102, 102}, 0, 1, 0, {},
                           {{0, 1}, {1, 0}}}),
    [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });

// A number box made with a click, not dragged out, keeps the width that leaves its entry
// room beside its label, and takes the value typed into it in either mode.
TEST_F(Counter_And_Toggle, ANumberBoxMadeWithOneClickTakesATypedValue)
{
    program.Choose("Number_Box");
    program.Click(program.In_Window({100, 100}));
    const Ov_Object box = Newest_Drawn();
    ASSERT_TRUE(box.Is_Instance_Of(Number_Proto));
    EXPECT_EQ(Width(box), Width(Number_Proto));
    EXPECT_LT(int(box.Get(Ov_TEXT_WIDGET_BOX_LEFT)) + 10, Width(box));
    for (bool mouse_mode : {true, false}) {
        program.Click_Mode(mouse_mode);
        const int typed = mouse_mode ? 42 : 7;
        Type_Into(box, typed);
        EXPECT_EQ(Value_Of(box), typed) << (mouse_mode ? "in mouse mode" : "in select mode");
    }
}

}  // namespace
