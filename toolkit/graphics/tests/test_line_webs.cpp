// The webs of lines and arrow lines: the box around the ends, the ends at the edges of the
// box, the pads of thick lines and heads, and a slot the web never asked for.

#include "Shape_Test.h"
#include "graphics/Ov_Line_Web.h"
#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object_Iterators.h"

using namespace shape_test;

namespace {

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Box& box)
{
    return stream << "(" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << ")";
}

Box Box_Of(const Ov_Object& shape)
{
    return {shape.Get(Ov_LEFT), shape.Get(Ov_TOP), shape.Get(Ov_WIDTH), shape.Get(Ov_HEIGHT)};
}

struct Ends {
    int x1, y1, x2, y2;
    bool operator==(const Ends&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Ends& ends)
{
    return stream << "(" << ends.x1 << ", " << ends.y1 << ")-(" << ends.x2 << ", " << ends.y2 << ")";
}

Ends Ends_Of(const Ov_Object& line)
{
    return {line.Get(Ov_X1), line.Get(Ov_Y1), line.Get(Ov_X2), line.Get(Ov_Y2)};
}

using Line_Webs = Shape_Test;

TEST_F(Line_Webs, ALineGetsTheBoxAroundItsEnds)
{
    // Ov_Black is thickness 0 (counted as 1) with round ends: pads 0 and 1.
    Ov_Object line = Make_Line(10, 20, 50, 5);
    EXPECT_EQ(Box_Of(line), (Box{10, 5, 41, 16}));
    line.Set(Ov_Y2, 40);
    EXPECT_EQ(Box_Of(line), (Box{10, 20, 41, 21}));
}

TEST_F(Line_Webs, MovingTheBoxMovesBothEnds)
{
    Ov_Object line = Make_Line(10, 20, 50, 5);
    line.Set(Ov_LEFT, 100);
    EXPECT_EQ(Ends_Of(line), (Ends{100, 20, 140, 5}));
    line.Set(Ov_TOP, 0);
    EXPECT_EQ(Ends_Of(line), (Ends{100, 15, 140, 0})) << "Y1 stays the lower end";
    EXPECT_EQ(Box_Of(line), (Box{100, 0, 41, 16}));
}

TEST_F(Line_Webs, ResizingTheBoxKeepsEachEndOnItsSide)
{
    Ov_Object line = Make_Line(50, 5, 10, 5);  // right to left
    line.Set(Ov_WIDTH, 61);
    EXPECT_EQ(Ends_Of(line), (Ends{70, 5, 10, 5}));
    line.Set(Ov_WIDTH, 11);
    EXPECT_EQ(Ends_Of(line), (Ends{20, 5, 10, 5}));
}

TEST_F(Line_Webs, ChangesBeforeAReadAreAppliedInTheOrderMade)
{
    Ov_Object line = Make_Line(10, 20, 50, 5);
    line.Set(Ov_X2, 20).Set(Ov_LEFT, 0);  // the box around the new end, then moved
    EXPECT_EQ(Ends_Of(line).x1, 0);
    EXPECT_EQ(Ends_Of(line).x2, 10);
    EXPECT_EQ(Box_Of(line).width, 11);
    line.Set(Ov_LEFT, 30).Set(Ov_X1, 5);  // moved, then the box around the new end
    EXPECT_EQ(Box_Of(line), (Box{5, 5, 36, 16}));
    EXPECT_EQ(Ends_Of(line).x2, 40);
}

TEST_F(Line_Webs, ANewStyleEntersAtTheNextChangeOfAnEnd)
{
    Ov_Object line = Make_Line(10, 10, 30, 10);
    EXPECT_EQ(Box_Of(line), (Box{10, 10, 21, 1}));
    line.Set(Ov_LINE_STYLE, Ov_Line_4.To_Wrapper());
    EXPECT_EQ(Box_Of(line), (Box{10, 10, 21, 1}));
    line.Set(Ov_X2, 40);
    EXPECT_EQ(Box_Of(line), (Box{8, 10, 34, 1})) << "pads 2 and 2 now, on the x axis only";
    line.Set(Ov_Y2, 10 + 1);
    EXPECT_EQ(Box_Of(line).height, 5);
}

TEST_F(Line_Webs, PadsFollowTheThicknessAndTheEnds)
{
    struct Case {
        Ov_Style style;
        Ov_Line_Pads pads;
    };
    const Case cases[] = {
        {Ov_Null_Style, {0, 0, 1}},
        {Ov_Black, {0, 1, 1}},
        {Ov_Line_4, {2, 2, 4}},
        {Ov_Style(0.0, 0.0, 0.0, 5, 1), {2, 3, 5}},
        {Ov_Style(0.0, 0.0, 0.0, 3, 0), {1, 2, 3}},   // butt ends
        {Ov_Style(0.0, 0.0, 0.0, 5, 3), {5, 5, 10}},  // projecting ends
        {Ov_Style(0.0, 0.0, 0.0, 0, 3), {1, 1, 2}},
    };
    for (const Case& c : cases) {
        Ov_Line_Pads pads = Ov_Line_Thickness_Offsets(c.style);
        EXPECT_EQ(pads.left, c.pads.left) << c.style;
        EXPECT_EQ(pads.right, c.pads.right) << c.style;
        EXPECT_EQ(pads.total, c.pads.total) << c.style;
    }
}

TEST_F(Line_Webs, AnArrowLinesBoxHoldsItsHead)
{
    // Pads 0 and 1 of the line, plus the head's 5 on each side.
    Ov_Object arrow = Make_Line(0, 0, 20, 0, Ov_Arrow_Line);
    EXPECT_EQ(Box_Of(arrow), (Box{-5, -5, 31, 11}));
    arrow.Set(Ov_HEAD_WIDTH, 8);
    EXPECT_EQ(Box_Of(arrow), (Box{-5, -5, 31, 11})) << "the head enters at the next change";
    arrow.Set(Ov_LEFT, 0);
    EXPECT_EQ(Ends_Of(arrow), (Ends{8, 0, 22, 0}));
    EXPECT_EQ(Box_Of(Ov_Arrow_Line.Create()), (Box{-5, -5, 11, 11})) << "a new arrow line's box holds its head";
}

TEST_F(Line_Webs, InstancesAndCopiesKeepTheirOwnBoxes)
{
    Ov_Object line = Make_Line(10, 20, 50, 5);
    Ov_Object copy = line.Copy();
    Ov_Object instance = line.Create();
    copy.Set(Ov_X1, 0);
    instance.Set(Ov_LEFT, 200);
    EXPECT_EQ(Box_Of(copy), (Box{0, 5, 51, 16}));
    EXPECT_EQ(Ends_Of(instance), (Ends{200, 20, 240, 5}));
    EXPECT_EQ(Box_Of(line), (Box{10, 5, 41, 16}));
    EXPECT_EQ(Box_Of(Ov_Line), (Box{0, 0, 1, 1}));
}

TEST_F(Line_Webs, AChangeOfASlotTheWebNeverAskedForEndsTheProgram)
{
    Ov_Object line = Make_Line(10, 20, 50, 5);
    Ov_Constraint_Iterator constraints(line.Get_Slot(Ov_X1));
    constraints.Start();
    Ov_Constraint* web = constraints.Get();
    // The change of VISIBLE reaches the web at once: its validation demon reads the box.
    EXPECT_OV_FATAL(line.Get_Slot(Ov_VISIBLE).Add_Dependency(web); line.Set(Ov_VISIBLE, false); line.Get(Ov_LEFT),
                    ov_test::Fatal_Text_After("** Orvane_Error: ** Bug: unexpected slot in line_x_validate: VISIBLE\n"));
}

}  // namespace
