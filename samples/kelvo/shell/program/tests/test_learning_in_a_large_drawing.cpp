// Learning at the size of a game, in the whole program driven by injected input: a ball whose
// click moves it, stopped where it must stay, and the question answered with the ball and
// bricks highlighted. In a drawing of 200 objects with a row of bricks, the answer learns a
// decision while the "Working..." window shows its bar filling; with the bricks laid as people
// lay them for a breakout game, a wall whose bricks touch and a pile fanned out, the answer
// ends and keeps nothing it made but what the behaviour holds. The game then runs in run mode
// as the two demonstrations say. The other objects lie below the bricks, where the ball never
// goes.

#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>
#include <vector>

#include "Behaviour_Steps.h"
#include "Object_Count.h"
#include "Program_Test.h"
#include "behaviour_data/Progress_Bar_Service.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Question_Choice.h"
#include "descriptions/geometry/Connect.h"
#include "events/Event_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Progress_Bar.h"
#include "shell/Run_Mode.h"

using namespace program_test;

namespace {

// What the progress bar's window showed at each of its operations: whether the window was
// on the screen, and the red pixels of the bar's middle row as the display holds them.
struct Progress_Seen {
    int shows = 0, hides = 0;
    bool shown_on_screen = true;
    std::vector<int> red_pixels;
};
Progress_Seen seen;
const Progress_Bar_Window* real_window = nullptr;

int Red_Pixels_Shown()
{
    Ov_Object bar = Ov_Object(Ov_Value_List(Progress_Bar.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1));
    int x = 0, y = 0;
    Ov_Translate_Coordinates(bar, 0, int(bar.Get(Ov_HEIGHT)) / 2, Progress_Bar, x, y);
    int red = 0;
    COLORREF pixel = 0;
    for (int dx = 0; dx < int(bar.Get(Ov_WIDTH)); ++dx)
        if (Winapi_Display_Pixel(Handle(Progress_Bar), x + dx, y, &pixel) && pixel == RGB(255, 0, 0))
            ++red;
    return red;
}

void Note_Shown()
{
    seen.shown_on_screen = seen.shown_on_screen && IsWindowVisible(Handle(Progress_Bar));
    seen.red_pixels.push_back(Red_Pixels_Shown());
}
void Seen_Show(std::int32_t total)
{
    real_window->show(total);
    ++seen.shows;
    Note_Shown();
}
void Seen_Update(std::int32_t remaining)
{
    real_window->update(remaining);
    Note_Shown();
}
void Seen_Hide()
{
    real_window->hide();
    ++seen.hides;
}
const Progress_Bar_Window seen_window{Seen_Show, Seen_Update, Seen_Hide};

class Learning_In_A_Large_Drawing : public Program_Test {
protected:
    Learning_In_A_Large_Drawing()
    {
        seen = {};
        real_window = progress_bar_window;
        progress_bar_window = &seen_window;
    }
    ~Learning_In_A_Large_Drawing() override { progress_bar_window = real_window; }

    // A point of the drawing, from the view's top left.
    POINT In_View(int x, int y) const { return {view_left + x, view_top + y}; }
    Ov_Object Rectangle(int left, int top, int width, int height) const
    {
        Ov_Object rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LEFT, view_left + left).Set(Ov_TOP, view_top + top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        editor.drawing_area.Add_Part(rectangle);
        return rectangle;
    }
    int Ball_Left() const { return int(ball.Get(Ov_LEFT)) - view_left; }
    // In run mode (View > Hide Windows), a click on the ball; where it leaves the ball.
    int Ball_After_Click_In_Run_Mode()
    {
        Choose(View_Menu, Hide_Windows);
        EXPECT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
        Click(ball);
        const int left = Ball_Left();
        Winapi_User_Close(Handle(Run_Frame_Window));
        Settle();
        return left;
    }

    // The ball drawn at (20, 60), a click arrow dropped on it, a click taught to put it 60 to
    // the right, and the click stopped where the ball stands at 200: Done asks its question.
    void Teach_And_Stop()
    {
        program.Choose("Circle");
        program.Drag(In_View(20, 60), In_View(60, 100));
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        ball = Ov_Object(parts.Get_Nth(parts.Length() - 1));
        ASSERT_TRUE(ball.Is_Instance_Of(Arc_Proto));
        program.Choose("Click");
        program.Click(program.In_Window(In_View(40, 80)));
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        ASSERT_TRUE(steps.Put_At(ball, view_left + 80, {10, 10}));
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0);
        ASSERT_TRUE(steps.Put_At(ball, view_left + 200, {10, 10}));
        steps.Click_On(ball, {10, 10});
        ASSERT_EQ(Ball_Left(), 80);
        ASSERT_TRUE(program.Click_Button("Stop That!"));
        program.Click(program.Centre_Of(ball));
        ASSERT_TRUE(program.Click_Button("Stop"));
        ASSERT_EQ(Ball_Left(), 200);
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), Question_Dialog);
    }

    int view_left = int(editor.view.Get(Ov_LEFT));
    int view_top = int(editor.view.Get(Ov_TOP));
    Behaviour_Steps steps{program};
    Ov_Object ball;
};

TEST_F(Learning_In_A_Large_Drawing, TwentyHighlightedOfTwoHundredObjectsLearnADecisionWithItsProgressShown)
{
    std::vector<Ov_Object> bricks;
    for (int i = 0; i < 19; ++i)
        bricks.push_back(Rectangle(10 + 15 * i, 15, 10, 8));
    for (int i = 0; i < 180; ++i)
        Rectangle(10 + (i * 13) % 270, 160 + (i * 7) % 170, 12, 9);
    ASSERT_EQ(Ov_Value_List(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS)).Length(), 200) << "199 objects and the view";
    // With the ball, 200 objects.
    ASSERT_NO_FATAL_FAILURE(Teach_And_Stop());

    // Clear of the click arrow over the ball's middle.
    program.Right_Click(program.In_Window(In_View(235, 80)));
    for (const Ov_Object& brick : bricks)
        program.Right_Click(program.Centre_Of(brick));
    ASSERT_EQ(Ov_Value_List(editor.behavior_control.Get(HIGHLIGHTED_OBJECTS)).Length(), 20);
    ASSERT_TRUE(steps.Marked(ball));
    seen = {};
    ASSERT_TRUE(program.Click_Button("Learn"));
    ASSERT_EQ(program.Dialog(), 0) << editor.behavior_control.Get(DIALOG_TEXT).As_Text();

    // The window came up, stayed on the screen while it worked, and its red bar grew.
    EXPECT_EQ(seen.shows, 1);
    EXPECT_EQ(seen.hides, 1);
    EXPECT_TRUE(seen.shown_on_screen);
    ASSERT_GE(seen.red_pixels.size(), 2u);
    EXPECT_LT(seen.red_pixels.front(), seen.red_pixels.back());
    for (std::size_t i = 1; i < seen.red_pixels.size(); ++i)
        EXPECT_LE(seen.red_pixels[i - 1], seen.red_pixels[i]) << "update " << i;

    EXPECT_EQ(Ball_After_Click_In_Run_Mode(), 200) << "where it was stopped";
    ASSERT_TRUE(steps.Put_At(ball, view_left + 20, {10, 10}));
    EXPECT_EQ(Ball_After_Click_In_Run_Mode(), 80) << "where it started";
}

// How bricks lie, and where a person right-clicks each to highlight it: its middle, or the
// edge of it that the bricks over it leave visible.
struct Brick_Layout {
    const char* name;
    int count;
    // Left, top, width and height of brick i, in the view.
    std::function<RECT(int)> place;
    std::function<POINT(const RECT&)> highlight_at;
};

std::vector<Brick_Layout> Brick_Layouts()
{
    auto middle = [](const RECT& brick) { return POINT{(brick.left + brick.right) / 2, (brick.top + brick.bottom) / 2}; };
    return {
        {"AWallOfTouchingBricks", 20,
         [](int i) {
             const int left = 10 + (i % 5) * 40, top = 150 + (i / 5) * 15;
             return RECT{left, top, left + 40, top + 15};
         },
         middle},
        {"APileFannedOut", 40, [](int i) { return RECT{10 + i, 130 + i, 10 + i + 90, 130 + i + 85}; },
         [](const RECT& brick) { return POINT{brick.left, brick.top + 42}; }},
    };
}

// Every object below the value: the values of its objects' own slots, the items of lists and
// the guides of connections, each object once.
void Collect_Reached(const Ov_Value& value, std::unordered_set<const void*>& reached,
                     std::unordered_set<const void*>& lists)
{
    if (Ov_Value_List::Holds_Type(value)) {
        if (!lists.insert(value.Payload_Wrapper()).second)
            return;
        for (const Ov_Value& item : Ov_Items_In(Ov_Value_List(value)))
            Collect_Reached(item, reached, lists);
        return;
    }
    if (Connect::Holds_Type(value)) {
        Collect_Reached(Connect(value).Get_Guide(), reached, lists);
        return;
    }
    if (!Ov_Object::Holds_Type(value) || !reached.insert(Ov_Object(value).Get_Data()).second)
        return;
    const Ov_Object object(value);
    Ov_Slot_Iterator slots(object);
    for (slots.Start(); !slots.Past_Last(); slots.Next())
        if (slots.Get() != Ov_OWNER && !object.Is_Slot_Inherited(slots.Get()))
            Collect_Reached(object.Get(slots.Get(), Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY), reached, lists);
}

Ov_Object_Data* Record_Of(const void* record)
{
    return const_cast<Ov_Object_Data*>(static_cast<const Ov_Object_Data*>(record));
}

void PrintTo(const Brick_Layout& layout, std::ostream* stream)
{
    *stream << layout.name;
}

class Learning_Among_Bricks : public Learning_In_A_Large_Drawing,
                              public ::testing::WithParamInterface<Brick_Layout> {};

TEST_P(Learning_Among_Bricks, TheAnswerEndsKeepingOnlyWhatTheBehaviourHoldsAndTheGameRunsAsShown)
{
    const Brick_Layout& layout = GetParam();
    std::vector<RECT> bricks;
    for (int i = 0; i < layout.count; ++i) {
        const RECT brick = layout.place(i);
        Rectangle(brick.left, brick.top, brick.right - brick.left, brick.bottom - brick.top);
        bricks.push_back(brick);
    }
    ASSERT_NO_FATAL_FAILURE(Teach_And_Stop());
    program.Right_Click(program.In_Window(In_View(235, 80)));
    for (const RECT& brick : bricks)
        program.Right_Click(program.In_Window(In_View(layout.highlight_at(brick).x, layout.highlight_at(brick).y)));
    ASSERT_EQ(Ov_Value_List(editor.behavior_control.Get(HIGHLIGHTED_OBJECTS)).Length(), layout.count + 1);

    const std::unordered_set<const void*> before = ov_test::Records_Below(ROOT);
    ASSERT_TRUE(program.Click_Button("Learn"));
    ASSERT_EQ(program.Dialog(), 0) << editor.behavior_control.Get(DIALOG_TEXT).As_Text();
    std::unordered_set<const void*> held, lists;
    Collect_Reached(program.Drop_Command().Get_Object(CLICK_EVENT).Get(ACTIONS), held, lists);
    // Marks the editor shows are parts of its windows, which hold them.
    int made = 0, not_held = 0;
    for (const void* record : ov_test::Records_Below(ROOT)) {
        if (before.contains(record))
            continue;
        ++made;
        if (!held.contains(record) && !Ov_Object::Of(Record_Of(record)).Get_Owner().Is_Valid())
            ++not_held;
    }
    EXPECT_GT(made, 0);
    EXPECT_EQ(not_held, 0) << "of " << made << " objects the answer made and left alive, held by nothing";

    EXPECT_EQ(Ball_After_Click_In_Run_Mode(), 200) << "where it was stopped";
    ASSERT_TRUE(steps.Put_At(ball, view_left + 20, {10, 10}));
    EXPECT_EQ(Ball_After_Click_In_Run_Mode(), 80) << "where it started";
}

INSTANTIATE_TEST_SUITE_P(Bricks, Learning_Among_Bricks, ::testing::ValuesIn(Brick_Layouts()),
                         [](const ::testing::TestParamInfo<Brick_Layout>& info) { return info.param.name; });

}  // namespace
