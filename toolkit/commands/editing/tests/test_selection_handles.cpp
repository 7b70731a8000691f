// The handle sets of selected objects: where they lie, what they draw (read back from the
// headless display's pixels) and which presses hit a handle.

#include <string>
#include <utility>
#include <vector>

#include "Selection_Test.h"
#include "commands/editing/Ov_Selection_Handles.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "interactors/Ov_Interactor_Method_Types.h"

using namespace selection_test;

namespace {

using Selection_Handles = Selection_Test;

struct Handle_Box {
    int left, top, width, height;
    bool operator==(const Handle_Box&) const = default;
};

// GoogleTest finds this function by its name and signature and uses it to show the four numbers
// when a comparison fails.
void PrintTo(const Handle_Box& box, std::ostream* stream)
{
    *stream << "(" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << ")";
}

Handle_Box Handle_Box_Of(const Ov_Object& object)
{
    return {int(object.Get(Ov_LEFT)), int(object.Get(Ov_TOP)), int(object.Get(Ov_WIDTH)), int(object.Get(Ov_HEIGHT))};
}

// With 9 x 9 handles the set reaches 4 pixels beyond the object on each side: left 100 - 4 = 96,
// top 50 - 4 = 46, width 40 + 8 = 48, height 20 + 8 = 28.
TEST_F(Selection_Handles, ARectangleGetsEightHandlesAroundIt)
{
    Ov_Object box = Rectangle("box", 100, 50, 40, 20);
    box.Set(Ov_LINE_STYLE, Ov_Style().To_Wrapper()).Set(Ov_FILL_STYLE, Ov_Style(1.0, 1.0, 0.0).To_Wrapper());
    Settle();
    COLORREF background = Background();
    // Read before the selection, at the centre of the rectangle, where the centre dot will later
    // cover it.
    COLORREF yellow = Pixel(120, 60);
    Select({box});
    std::vector<Ov_Object> sets = Handle_Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Get_Object(Ov_ITEM), box);
    EXPECT_EQ(Handle_Box_Of(sets[0]), (Handle_Box{96, 46, 48, 28}));

    Expect_Handle(96, 46, Black);    // NW
    // The last handle ends with the set: 96 + 48 - 9 = 135 and 46 + 28 - 9 = 65.
    Expect_Handle(135, 65, Black);   // SE
    Expect_Handle(116, 46, Black);   // N: 96 + 48 / 2 - 4
    Expect_Handle(135, 56, Black);   // E: 46 + 28 / 2 - 4
    // Points just outside the set: one column left of 96, one row above 46, and 144 = 96 + 48, the
    // first column past its right side.
    for (auto [x, y] : {std::pair{95, 50}, std::pair{100, 45}, std::pair{144, 70}})
        EXPECT_EQ(Pixel(x, y), background) << x << ", " << y;
    // The first pixel diagonally past the NW handle, which covers 96 to 104 and 46 to 54, so the
    // object's own fill must show.
    EXPECT_EQ(Pixel(105, 55), yellow);

    // The centre dot, in the handles' style.
    widget.Set(Ov_SELECT_CENTER_DOT, true);
    Settle();
    // The dot is 3 x 3 around the centre (120, 60), so it covers columns 119 to 121, and 118 and
    // 122 stay yellow.
    EXPECT_THAT(Pixels_Unlike(119, 59, 3, 3, Black), ::testing::IsEmpty());
    EXPECT_EQ(Pixel(118, 60), yellow);
    EXPECT_EQ(Pixel(122, 60), yellow);
}

TEST_F(Selection_Handles, ALineGetsAHandleAtEachEnd)
{
    Ov_Object line = Line("line", 20, 20, 60, 40);
    Select({line});
    // Each handle is centred on an end of the line: 20 - 4 = 16 for the first, 60 - 4 = 56 and 40
    // - 4 = 36 for the second.
    Expect_Handle(16, 16, Black);
    Expect_Handle(56, 36, Black);
    // Nowhere else: not at the box's other corners nor its middle.
    COLORREF background = Background();
    // Both points lie where a rectangle's handles would be, at the top-right and bottom-left
    // corners of the line's box.
    EXPECT_EQ(Pixel(58, 18), background);
    EXPECT_EQ(Pixel(18, 38), background);
}

// Where a handle object is drawn: the offsets its draw method is given.
std::vector<std::pair<int, int>> drawn_at;

void Recording_Handle_Draw(Ov_Object handle, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    // Records the place and then draws through the rectangle's own method, so the test can check
    // the pixels as well as the offsets.
    drawn_at.emplace_back(x_offset, y_offset);
    Ov_Draw_Method draw = Ov_Rectangle.Get(Ov_DRAW_METHOD);
    draw(handle, surface, x_offset, y_offset);
}
Ov_Draw_Method::Wrapper recording_handle_draw_wrapper(Recording_Handle_Draw, "test_recording_handle_draw");

TEST_F(Selection_Handles, ASpecialHandleSetsTheSizeAndIsDrawnAtEachPlace)
{
    Ov_Object box = Rectangle("box", 100, 50, 40, 20);
    Ov_Object handle = Ov_Rectangle.Create("special_handle");
    handle.Set(Ov_WIDTH, 11).Set(Ov_HEIGHT, 7);
    handle.Set(Ov_DRAW_METHOD, Ov_Value(&recording_handle_draw_wrapper));
    widget.Set(Ov_SPECIAL_HANDLE, handle);
    // The vector is shared at namespace scope, so earlier drawings are dropped before the
    // selection causes new ones.
    drawn_at.clear();
    Select({box});
    // Half the handle, rounded down, is added on each side: 11 / 2 = 5 and 7 / 2 = 3. That gives
    // left 95, top 47, width 40 + 10 and height 20 + 6.
    EXPECT_EQ(Handle_Box_Of(Handle_Sets().at(0)), (Handle_Box{95, 47, 50, 26}));
    // Drawn once per place at least (an update may draw the set more than once).
    const std::vector<std::pair<int, int>> places = {{95, 47}, {95, 57}, {95, 66}, {115, 47},
                                                     {115, 66}, {134, 47}, {134, 57}, {134, 66}};
    // An assertion that stops the test, because the next line steps back eight entries from the
    // end and must not pass the beginning.
    ASSERT_GE(drawn_at.size(), places.size());
    // Places go column by column, each from top to bottom. The middle column is at 95 + 50 / 2 - 5
    // = 115 and the right one at 95 + 50 - 11 = 134.
    std::vector<std::pair<int, int>> last_drawing(drawn_at.end() - places.size(), drawn_at.end());
    EXPECT_EQ(last_drawing, places);
    EXPECT_THAT(Pixels_Unlike(95, 47, 11, 7, Black), ::testing::IsEmpty());
    EXPECT_EQ(handle.Get(Ov_FILL_STYLE), widget.Get(Ov_FILL_STYLE));
    handle.Destroy();
}

TEST_F(Selection_Handles, ChangesOfTheSelectedObjectMoveOrRemoveItsHandles)
{
    Ov_Object box = Rectangle("box", 100, 50, 40, 20);
    Ov_Object other = Rectangle("other", 10, 10, 20, 20);
    Select({box, other});
    box.Set(Ov_LEFT, 150);
    Settle();
    EXPECT_EQ(Handle_Box_Of(Handle_Sets().at(0)), (Handle_Box{146, 46, 48, 28}));
    Expect_Handle(146, 46, Black);

    // Hidden, out of its group, or its group hidden: out of the selection, handles gone.
    COLORREF background = Background();
    box.Set(Ov_VISIBLE, false);
    Settle();
    EXPECT_EQ(Selected(), std::vector<std::string>{"other"});
    ASSERT_EQ(Handle_Sets().size(), 1u);
    // The set that remains belongs to the object still selected, so the sets move up when an
    // earlier object leaves the selection.
    EXPECT_EQ(Handle_Sets()[0].Get_Object(Ov_ITEM), other);
    EXPECT_EQ(Pixel(146, 46), background);

    box.Set(Ov_VISIBLE, true);
    Select({box, other});
    group.Remove_Part(box);
    Settle();
    EXPECT_EQ(Selected(), std::vector<std::string>{"other"});

    group.Add_Part(box);
    Select({box, other});
    group.Set(Ov_VISIBLE, false);
    Settle();
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(Handle_Sets().empty());
    // (6, 6) is the corner of the set around the other rectangle, 10 - 4 both ways, so its handles
    // are wiped from the display too.
    EXPECT_EQ(Pixel(6, 6), background);
}

// Presses against the rectangle at (100, 50) of size 40 x 20, whose set lies at (96, 46).
struct Press_Case {
    const char* where;
    int x, y;
    bool hit;
};

// The where function yields the selected object whose handle was pressed. A press between the
// handles misses, even on the object's edge: (108, 50) is 12 columns into the set, past the left
// handle and before the centre one at 20.
TEST_F(Selection_Handles, APressHitsAHandleOfTheSetsBox)
{
    Ov_Object box = Rectangle("box", 100, 50, 40, 20);
    Select({box});
    Ov_Object grower = Part(Ov_GROW_INTERACTOR);
    const Press_Case cases[] = {
        {"centre", 120, 60, false},           {"top-centre handle", 120, 48, true},
        {"right-middle handle", 141, 60, true}, {"middle of the left edge", 100, 60, true},
        {"top edge between handles", 108, 50, false}, {"bottom-right corner", 139, 69, true},
        {"outside the set", 90, 60, false},
    };
    for (const Press_Case& press : cases)
        EXPECT_EQ(selection_handles_where_function(grower, widget, window, press.x, press.y) == box, press.hit)
            << press.where;
}

TEST_F(Selection_Handles, OfOverlappingSetsTheObjectSelectedFirstIsHit)
{
    Ov_Object box = Rectangle("box", 100, 50, 40, 20);
    Ov_Object over = Rectangle("over", 100, 50, 40, 20);
    Ov_Object line = Line("line", 20, 20, 60, 40);
    Select({box, over, line});
    Ov_Object grower = Part(Ov_GROW_INTERACTOR);
    EXPECT_EQ(selection_handles_where_function(grower, widget, window, 100, 50), box);
    // The two rectangles lie in the same place, so only the order of selection can change the
    // answer.
    Select({over, box, line});
    EXPECT_EQ(selection_handles_where_function(grower, widget, window, 100, 50), over);
    // The line's second handle starts at (56, 36) and reaches 64 and 44, so it takes this press
    // beyond the line's end. The next press is on the line itself but on no handle, and gives no
    // object.
    EXPECT_EQ(selection_handles_where_function(grower, widget, window, 63, 43), line);
    EXPECT_EQ(selection_handles_where_function(grower, widget, window, 40, 30), Ov_Object());
}

TEST(Selection_Handle_Hits, BoxColumnsAreTriedLeftCentreRightAndTheFirstDecides)
{
    // A set 48 x 28 with 9 x 9 handles: the left column is 0..9, the centre 20..28, the right
    // 40..; rows 0..9, 10..18 and 20...
    const struct {
        // Counted from the top-left corner of the set, not of the window as in Press_Case.
        int px, py;
        bool hit;
    } cases[] = {
        {0, 0, true},  {9, 14, true},   {9, 19, false}, {24, 14, false}, {20, 9, true},
        {28, 27, true}, {29, 0, false}, {40, 14, true}, {39, 14, false}, {47, 19, false},
    };
    for (const auto& press : cases)
        EXPECT_EQ(Ov_Rect_Handle_Hit(press.px, press.py, 48, 28, 9, 9), press.hit) << press.px << ", " << press.py;
    // The line test takes window coordinates and the two ends. The handle at (20, 20) covers 16 to
    // 24, so 24 is its last column and 25 misses.
    EXPECT_TRUE(Ov_Line_Handle_Hit(24, 16, 20, 20, 60, 40, 9, 9));
    EXPECT_FALSE(Ov_Line_Handle_Hit(25, 20, 20, 20, 60, 40, 9, 9));
}

}  // namespace
