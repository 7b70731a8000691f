// Pens and shapes: the edge rules of Windows that the drawing code relies on, pixel by pixel.

#include "Gdi_Test_Canvas.h"

#include "gdi/gdi_internal.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

using gdi_test::Basic_Legend;
using gdi_test::Canvas;
using testing::ElementsAre;

namespace {

// Selects a pen or brush for the life of the object, then deletes it.
class Selected {
public:
    // Takes over the object, so the caller must not delete it. The members are initialised in
    // declaration order, and old_ receives what SelectObject replaced. Declare it after the canvas
    // whose context it uses, so that it ends before the context does. Several on one context end
    // in reverse order, each putting back what it found.
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(SelectObject(dc, object)) {}
    ~Selected()
    {
        // Put back first: a pen or brush should not be deleted while a context still has it
        // selected.
        SelectObject(dc_, old_);
        DeleteObject(object_);
    }
    // A copy would restore the old object and delete the selected one a second time.
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ old_;
};

// The box [left, right) x [top, bottom) of the pixels that are not `background`; empty
// when there are none.
RECT Painted_Box(const Canvas& canvas, COLORREF background)
{
    // Starts inside out, with left and top at their largest and right and bottom at 0, so the
    // first painted pixel sets all four sides. Remove any clip before calling: GetPixel returns
    // CLR_INVALID outside it, which differs from the background and would count as painted.
    RECT box{canvas.Width(), canvas.Height(), 0, 0};
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (GetPixel(canvas.Dc(), x, y) != background) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                // One past the pixel, because right and bottom are exclusive: a single pixel at
                // (3, 2) gives {3, 2, 4, 3}.
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    // Without a painted pixel left is still the canvas width and right still 0, so the zero
    // rectangle is returned, which IsRectEmpty accepts as empty.
    return box.left < box.right ? box : RECT{};
}

int Count_Of(const Canvas& canvas, COLORREF color)
{
    // Counts exact matches, so a pixel a shade off is missed. As in Painted_Box, pixels outside a
    // clip cannot be read and do not count.
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            count += GetPixel(canvas.Dc(), x, y) == color ? 1 : 0;
    return count;
}

bool Same_Rect(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

// Every figure of the stand-in, drawn across the whole of a canvas of that size.
std::vector<std::pair<const char*, void (*)(HDC, int, int)>> Figures()
{
    // Lambdas without captures convert to the plain function pointers of the table. Most figures
    // reach past the canvas, so a clip inside it has to cut them. The arc's two rays almost
    // coincide: on a 40 x 30 canvas they point from the centre (20, 20) to (40, 30) and (40, 31),
    // and counter-clockwise from the first to the second is nearly the whole ellipse.
    return {
        {"Rectangle", [](HDC dc, int w, int h) { Rectangle(dc, -5, -5, w + 5, h + 5); }},
        {"Ellipse", [](HDC dc, int w, int h) { Ellipse(dc, -5, -5, w + 5, h + 5); }},
        {"RoundRect", [](HDC dc, int w, int h) { RoundRect(dc, -5, -5, w + 5, h + 5, 20, 20); }},
        {"Arc",
         [](HDC dc, int w, int h) { Arc(dc, w * 3 / 10, 0, w * 7 / 10, h + 10, w, h, w, h + 1); }},
        {"Chord", [](HDC dc, int w, int h) { Chord(dc, -5, -5, w + 5, h + 5, 0, 0, w, h); }},
        {"Pie", [](HDC dc, int w, int h) { Pie(dc, -5, -5, w + 5, h + 5, 0, 0, w, 0); }},
        {"Polygon",
         [](HDC dc, int w, int h) {
             POINT points[3] = {{-10, -10}, {w + 10, 0}, {0, h + 10}};
             Polygon(dc, points, 3);
         }},
        {"Polyline",
         [](HDC dc, int w, int h) {
             // The first segment runs diagonally across the canvas; the second lies wholly beyond
             // its right side, at x = w + 10.
             POINT points[3] = {{-10, -10}, {w + 10, h + 10}, {w + 10, -10}};
             Polyline(dc, points, 3);
         }},
        {"LineTo",
         [](HDC dc, int w, int h) {
             // LineTo starts at the current position, so it is set here rather than taken from an
             // earlier figure. On a 40 x 30 canvas the line runs from (-10, 15) to (50, 18).
             MoveToEx(dc, -10, h / 2, nullptr);
             LineTo(dc, w + 10, h / 2 + 3);
         }},
    };
}

}  // namespace

TEST(GdiShapes, OutlinedAndNullPenRectanglesCoverTheSameWidthAndHeight)
{
    // Drawing code adds one to the right and bottom without a pen; both then cover 5 x 3.
    Canvas outlined(9, 6), filled(9, 6);
    for (Canvas* canvas : {&outlined, &filled})
        canvas->Fill(gdi_test::White);
    {
        Selected red(outlined.Dc(), CreateSolidBrush(gdi_test::Red));
        // Columns 2 to 6 and rows 1 to 3: the right and bottom sides are exclusive, and the
        // default black one-pixel pen draws its outline within that box.
        EXPECT_TRUE(Rectangle(outlined.Dc(), 2, 1, 7, 4));
    }
    {
        Selected red(filled.Dc(), CreateSolidBrush(gdi_test::Red));
        Selected none(filled.Dc(), CreatePen(PS_NULL, 1, 0));
        // Without a pen the figure loses one more column and row, so 8 and 5 end it at column 6
        // and row 3, like the outlined one.
        EXPECT_TRUE(Rectangle(filled.Dc(), 2, 1, 8, 5));
    }
    EXPECT_THAT(outlined.Picture(Basic_Legend()), ElementsAre(".........",
                                                              "..#####..",
                                                              "..#RRR#..",
                                                              "..#####..",
                                                              ".........",
                                                              "........."));
    EXPECT_THAT(filled.Picture(Basic_Legend()), ElementsAre(".........",
                                                            "..RRRRR..",
                                                            "..RRRRR..",
                                                            "..RRRRR..",
                                                            ".........",
                                                            "........."));
}

TEST(GdiShapes, EmptyOrReversedBoxesFollowWindows)
{
    Canvas canvas(8, 6);
    canvas.Fill(gdi_test::White);
    Selected red(canvas.Dc(), CreateSolidBrush(gdi_test::Red));
    EXPECT_TRUE(Rectangle(canvas.Dc(), 3, 1, 3, 5));  // no width: nothing
    EXPECT_TRUE(Ellipse(canvas.Dc(), 1, 1, 6, 1));    // no height: nothing
    // All 8 x 6 pixels are still white, although both calls reported success: an empty box is not
    // an error.
    EXPECT_EQ(Count_Of(canvas, gdi_test::White), 48);
    // The corners are sorted to (1, 1) and (5, 4), which covers columns 1 to 4 and rows 1 to 3.
    EXPECT_TRUE(Rectangle(canvas.Dc(), 5, 4, 1, 1));  // put in order first
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre("........",
                                                            ".####...",
                                                            ".#RR#...",
                                                            ".####...",
                                                            "........",
                                                            "........"));
}

TEST(GdiShapes, LineToLeavesOutTheEndPixelAndMovesTheCurrentPosition)
{
    Canvas canvas(7, 4);
    canvas.Fill(gdi_test::White);
    POINT previous{};
    EXPECT_TRUE(MoveToEx(canvas.Dc(), 1, 1, &previous));
    // A new context starts with its current position at the origin.
    EXPECT_EQ(previous.x, 0);
    // Lights columns 1 to 4. Pixel (5, 1) is left for the next line, which begins there, so joined
    // lines paint their shared pixel once; this matters with operations such as XOR.
    EXPECT_TRUE(LineTo(canvas.Dc(), 5, 1));
    EXPECT_TRUE(LineTo(canvas.Dc(), 5, 3));  // starts where the last one stopped
    POINT now{};
    EXPECT_TRUE(GetCurrentPositionEx(canvas.Dc(), &now));
    // The position is the end point itself, even though that pixel was not painted.
    EXPECT_EQ(now.x, 5);
    EXPECT_EQ(now.y, 3);
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre(".......",
                                                            ".#####.",  // (5, 1) from the second
                                                            ".....#.",
                                                            "......."));
}

TEST(GdiShapes, LinesRoundHalfwayPixelsToTheSmallerCoordinateBothWays)
{
    Canvas forward(7, 3), backward(7, 3);
    for (Canvas* canvas : {&forward, &backward})
        canvas->Fill(gdi_test::White);
    // From (0, 0) to (6, 1) the line is halfway between rows at x = 3.
    MoveToEx(forward.Dc(), 0, 0, nullptr);
    // At column x the exact height is x / 6. Column 3 gives 0.5 and goes to row 0, so row 0 holds
    // columns 0 to 3 and row 1 the rest.
    LineTo(forward.Dc(), 6, 1);
    // LineTo leaves out its end, and the two directions end at opposite pixels. Adding the missing
    // one to each makes the pictures comparable.
    SetPixel(forward.Dc(), 6, 1, gdi_test::Black);
    MoveToEx(backward.Dc(), 6, 1, nullptr);
    LineTo(backward.Dc(), 0, 0);
    SetPixel(backward.Dc(), 0, 0, gdi_test::Black);
    EXPECT_THAT(forward.Picture(Basic_Legend()), ElementsAre("####...", "....###", "......."));
    // Rounding relative to the direction of travel would put the pixel at column 3 in different
    // rows. Equal pictures show that the tie goes to the smaller coordinate both ways.
    EXPECT_EQ(forward.Picture(Basic_Legend()), backward.Picture(Basic_Legend()));
}

TEST(GdiShapes, LineDdaVisitsThePixelsLineToLights)
{
    // A local struct gives the test a static function with the CALLBACK convention. The vector to
    // fill travels through the LPARAM, so it must outlive the LineDDA call.
    struct Visit {
        static void CALLBACK Add(int x, int y, LPARAM data)
        {
            reinterpret_cast<std::vector<POINT>*>(data)->push_back(POINT{x, y});
        }
    };
    std::vector<POINT> visited;
    EXPECT_TRUE(LineDDA(1, 5, 8, 1, &Visit::Add, reinterpret_cast<LPARAM>(&visited)));
    Canvas canvas(10, 7);
    canvas.Fill(gdi_test::White);
    MoveToEx(canvas.Dc(), 1, 5, nullptr);
    LineTo(canvas.Dc(), 8, 1);
    // The longer distance is 7, from x = 1 to 8, giving one pixel for each step. The end point (8,
    // 1) is left out, as with LineTo.
    ASSERT_EQ(visited.size(), 7u);
    EXPECT_EQ(visited.front().x, 1);
    EXPECT_EQ(visited.front().y, 5);
    for (const POINT& p : visited)
        EXPECT_EQ(GetPixel(canvas.Dc(), p.x, p.y), gdi_test::Black) << p.x << "," << p.y;
    // Together with the loop above, this shows that LineTo lit no pixels besides the visited ones.
    EXPECT_EQ(Count_Of(canvas, gdi_test::Black), 7);
    // The data is null here, so Add would write through a null vector if it were called.
    EXPECT_TRUE(LineDDA(3, 3, 3, 3, &Visit::Add, 0));  // no length: no call
    EXPECT_FALSE(LineDDA(0, 0, 5, 5, nullptr, 0));
}

TEST(GdiShapes, ThickInsideFramePenStaysInsideTheBox)
{
    using Draw = void (*)(HDC);
    // The box is 30 x 20 with its centre at (20, 14). The chord's rays cut off just a small part
    // at the lower right, so it still touches all four sides. The pie goes from the right to the
    // top and covers the upper right quarter.
    const std::vector<std::pair<const char*, Draw>> figures = {
        {"Rectangle", [](HDC dc) { Rectangle(dc, 5, 4, 35, 24); }},
        {"Ellipse", [](HDC dc) { Ellipse(dc, 5, 4, 35, 24); }},
        {"RoundRect", [](HDC dc) { RoundRect(dc, 5, 4, 35, 24, 12, 8); }},
        {"Chord", [](HDC dc) { Chord(dc, 5, 4, 35, 24, 35, 18, 35, 24); }},
        {"Pie", [](HDC dc) { Pie(dc, 5, 4, 35, 24, 35, 14, 20, 4); }},
    };
    for (const auto& [name, draw] : figures) {
        // One even and one odd width, since an odd one does not split into two equal halves of
        // whole pixels.
        for (int width : {6, 7}) {
            Canvas canvas(40, 28);
            canvas.Fill(gdi_test::White);
            // PS_INSIDEFRAME moves the outline inward by the pen's width. A PS_SOLID pen of this
            // width would be centred on the outline and cross the box.
            Selected pen(canvas.Dc(), CreatePen(PS_INSIDEFRAME, width, gdi_test::Blue));
            Selected brush(canvas.Dc(), CreateSolidBrush(gdi_test::Red));
            draw(canvas.Dc());
            RECT box = Painted_Box(canvas, gdi_test::White);
            EXPECT_GE(box.left, 5) << name << " " << width;
            EXPECT_GE(box.top, 4) << name << " " << width;
            EXPECT_LE(box.right, 35) << name << " " << width;
            EXPECT_LE(box.bottom, 24) << name << " " << width;
            if (std::string(name) != "Pie") {  // a quarter pie does not reach every side
                // The limits above would also accept a figure that shrank too far; an equal box
                // shows that the outline still reaches each side.
                EXPECT_TRUE(Same_Rect(box, RECT{5, 4, 35, 24})) << name << " " << width;
            }
        }
    }
}

TEST(GdiShapes, ThickSolidPenIsCenteredOnTheOutlineWithRoundEnds)
{
    Canvas canvas(12, 9);
    canvas.Fill(gdi_test::White);
    // Five pixels centred on row 4 are rows 2 to 6.
    Selected pen(canvas.Dc(), CreatePen(PS_SOLID, 5, gdi_test::Blue));
    MoveToEx(canvas.Dc(), 3, 4, nullptr);
    // The caps reach two pixels past the ends at x = 3 and x = 8, so the line covers columns 1 to
    // 10. Their rounding leaves out one pixel at each corner.
    LineTo(canvas.Dc(), 8, 4);  // thick lines keep their end, with a round cap on each
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre("............",
                                                            "............",
                                                            "..BBBBBBBB..",
                                                            ".BBBBBBBBBB.",
                                                            ".BBBBBBBBBB.",
                                                            ".BBBBBBBBBB.",
                                                            "..BBBBBBBB..",
                                                            "............",
                                                            "............"));
}

TEST(GdiShapes, DashedPensAreOnePixelWideAndTheirGapsTakeAnOpaqueBackground)
{
    Canvas canvas(40, 6);
    canvas.Fill(gdi_test::White);
    // A new context has an opaque background mode, so the gaps of the first line take this green.
    SetBkColor(canvas.Dc(), gdi_test::Green);
    {
        Selected dash(canvas.Dc(), CreatePen(PS_DASH, 1, gdi_test::Black));
        MoveToEx(canvas.Dc(), 0, 0, nullptr);
        // The 40 pixels hold a dash of 18, a gap of 6 and 16 pixels of the next dash. The second
        // line starts with a full 18 again, so the pattern is not carried over between calls.
        LineTo(canvas.Dc(), 40, 0);  // 18 on, 6 off, from the start of each call
        // The gaps now leave the canvas as it is, so row 1 shows white where row 0 has green.
        SetBkMode(canvas.Dc(), TRANSPARENT);
        MoveToEx(canvas.Dc(), 0, 1, nullptr);
        LineTo(canvas.Dc(), 40, 1);
    }
    {
        // Windows draws a dashed pen wider than a pixel solid.
        Selected wide(canvas.Dc(), CreatePen(PS_DOT, 3, gdi_test::Blue));
        // The mode is still TRANSPARENT, so a gap in this line would show as white. Three pixels
        // wide, it reaches one pixel past x = 1 and x = 38 and fills row 4 from column 0 to 39.
        MoveToEx(canvas.Dc(), 1, 4, nullptr);
        LineTo(canvas.Dc(), 38, 4);
    }
    std::vector<std::string> picture = canvas.Picture(Basic_Legend());
    EXPECT_EQ(picture[0], std::string(18, '#') + std::string(6, 'G') + std::string(16, '#'));
    EXPECT_EQ(picture[1], std::string(18, '#') + std::string(6, '.') + std::string(16, '#'));
    EXPECT_EQ(picture[4], "B" + std::string(38, 'B') + "B");
}

TEST(GdiShapes, AlternateAndWindingDifferOnAFivePointedStar)
{
    // Each point is joined to the next but one, so the edges cross and run twice round the middle.
    // A count of 2 is even, which ALTERNATE leaves out, but not zero, which WINDING fills. The
    // tips are enclosed once, so both modes paint them.
    const POINT star[5] = {{20, 1}, {32, 38}, {1, 14}, {39, 14}, {8, 38}};
    int filled[2] = {};
    int center[2] = {};
    for (int mode : {ALTERNATE, WINDING}) {
        Canvas canvas(40, 40);
        canvas.Fill(gdi_test::White);
        Selected none(canvas.Dc(), CreatePen(PS_NULL, 1, 0));
        Selected red(canvas.Dc(), CreateSolidBrush(gdi_test::Red));
        SetPolyFillMode(canvas.Dc(), mode);
        EXPECT_TRUE(Polygon(canvas.Dc(), star, 5));
        // ALTERNATE is 1 and WINDING 2, so mode - 1 indexes the two results.
        filled[mode - 1] = Count_Of(canvas, gdi_test::Red);
        center[mode - 1] = GetPixel(canvas.Dc(), 20, 20) == gdi_test::Red ? 1 : 0;
        EXPECT_EQ(GetPixel(canvas.Dc(), 20, 5), gdi_test::Red);  // a point of the star
    }
    EXPECT_EQ(center[0], 0);  // ALTERNATE leaves the inner pentagon empty
    EXPECT_EQ(center[1], 1);  // WINDING fills it
    // The tips are the same in both modes; the difference is the inner pentagon.
    EXPECT_GT(filled[1], filled[0]);
}

TEST(GdiShapes, PolygonsCoverTheirLeftAndTopEdgesButNotTheRightAndBottomOnes)
{
    Canvas canvas(8, 7);
    canvas.Fill(gdi_test::White);
    Selected none(canvas.Dc(), CreatePen(PS_NULL, 1, 0));
    Selected red(canvas.Dc(), CreateSolidBrush(gdi_test::Red));
    const POINT square[4] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    // Covers columns 1 to 4 and rows 1 to 3: the edges at x = 5 and y = 4 are not painted.
    EXPECT_TRUE(Polygon(canvas.Dc(), square, 4));
    const POINT touching[4] = {{5, 1}, {7, 1}, {7, 4}, {5, 4}};  // shares an edge
    // Column 5 is the left edge of this one and is painted here, so neighbours meet without a gap.
    EXPECT_TRUE(Polygon(canvas.Dc(), touching, 4));
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre("........",
                                                            ".RRRRRR.",
                                                            ".RRRRRR.",
                                                            ".RRRRRR.",
                                                            "........",
                                                            "........",
                                                            "........"));
    // A single point does not make a polygon, so the call fails instead of drawing nothing.
    EXPECT_FALSE(Polygon(canvas.Dc(), square, 1));
}

TEST(GdiShapes, PieAndChordCoverTheUpperHalfOfACircle)
{
    // From the ray to the right to the ray to the left, counter-clockwise: over the top.
    for (bool pie : {true, false}) {
        // The two rays point in opposite directions, so the pie's two radii lie almost on the
        // chord's closing line. Both figures can therefore be held to the same limits.
        Canvas canvas(30, 30);
        canvas.Fill(gdi_test::White);
        Selected none(canvas.Dc(), CreatePen(PS_NULL, 1, 0));
        Selected red(canvas.Dc(), CreateSolidBrush(gdi_test::Red));
        (pie ? Pie : Chord)(canvas.Dc(), 5, 5, 26, 26, 30, 15, 0, 15);
        RECT box = Painted_Box(canvas, gdi_test::White);
        EXPECT_EQ(box.top, 5) << pie;
        EXPECT_LE(box.bottom, 16) << pie;  // nothing below the centre row
        EXPECT_GE(box.left, 5) << pie;
        EXPECT_LE(box.right, 26) << pie;
        // About half of the circle's 21 x 21 pixels (pi * 10.5^2 / 2 is 173).
        EXPECT_NEAR(Count_Of(canvas, gdi_test::Red), 173, 25) << pie;
        EXPECT_EQ(GetPixel(canvas.Dc(), 15, 8), gdi_test::Red) << pie;
        // The matching point in the lower half stays unpainted, which would fail if the arc ran
        // clockwise.
        EXPECT_NE(GetPixel(canvas.Dc(), 15, 20), gdi_test::Red) << pie;
    }
}

TEST(GdiShapes, AnArcWhoseRaysMeetTheSamePointIsTheWholeEllipse)
{
    Canvas whole(24, 18), ellipse(24, 18);
    for (Canvas* canvas : {&whole, &ellipse})
        canvas->Fill(gdi_test::White);
    // Both rays go through (30, 9), so start and end fall on the same point. That counts as a full
    // turn, not as an arc of no length.
    EXPECT_TRUE(Arc(whole.Dc(), 2, 2, 22, 16, 30, 9, 30, 9));
    // Without a brush Ellipse draws its outline alone, like Arc. Passing a stock object to
    // Selected is allowed: DeleteObject has no effect on it.
    Selected none(ellipse.Dc(), GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(Ellipse(ellipse.Dc(), 2, 2, 22, 16));
    // The arc leaves out its last point, the one just before where it started.
    EXPECT_EQ(Count_Of(whole, gdi_test::Black) + 1, Count_Of(ellipse, gdi_test::Black));
}

TEST(GdiShapes, OneThinOutlineIsDrawnOverTheInteriorAsWindowsDoes)
{
    // Through R2_XORPEN the ellipse's interior and outline combine where both paint; a
    // rectangle's interior stops inside its outline.
    Canvas canvas(20, 10);
    // XOR with black gives the colour itself, so a pixel painted once shows the plain pen or brush
    // colour, and one painted by both shows their mix.
    canvas.Fill(gdi_test::Black);
    SetROP2(canvas.Dc(), R2_XORPEN);
    Selected pen(canvas.Dc(), CreatePen(PS_SOLID, 1, gdi_test::Red));
    Selected brush(canvas.Dc(), CreateSolidBrush(gdi_test::Blue));
    Rectangle(canvas.Dc(), 0, 0, 8, 8);
    // Pure red: the brush did not reach this outline pixel, or it would be magenta as on the
    // ellipse below.
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), gdi_test::Red);
    EXPECT_EQ(GetPixel(canvas.Dc(), 3, 3), gdi_test::Blue);
    Ellipse(canvas.Dc(), 10, 0, 19, 9);
    // The leftmost pixel of the ellipse. The blue interior was painted here too, and red XOR blue
    // gives magenta.
    EXPECT_EQ(GetPixel(canvas.Dc(), 10, 4), RGB(255, 0, 255));  // outline over the interior
    EXPECT_EQ(GetPixel(canvas.Dc(), 14, 4), gdi_test::Blue);
}

TEST(GdiShapes, ClippingStopsEveryFigureAtTheClipRectangle)
{
    for (const auto& [name, draw] : Figures()) {
        // Width 1 draws the thin outline and width 4 a thick one that spreads to both sides of the
        // curve, so the clip is tested against both.
        for (int width : {1, 4}) {
            Canvas canvas(40, 30);
            canvas.Fill(gdi_test::White);
            HRGN clip = CreateRectRgn(10, 8, 30, 20);
            SelectClipRgn(canvas.Dc(), clip);
            // The context keeps its own copy of the region, so the handle can go before anything
            // is drawn.
            DeleteObject(clip);
            Selected pen(canvas.Dc(), CreatePen(PS_SOLID, width, gdi_test::Blue));
            Selected brush(canvas.Dc(), CreateSolidBrush(gdi_test::Red));
            draw(canvas.Dc(), 40, 30);
            // Also needed by Painted_Box, which would take the unreadable pixels outside the clip
            // for painted ones.
            SelectClipRgn(canvas.Dc(), nullptr);  // to read every pixel back
            RECT box = Painted_Box(canvas, gdi_test::White);
            // Something must be visible inside the clip, otherwise the test would say nothing
            // about where drawing stops.
            EXPECT_FALSE(IsRectEmpty(&box)) << name << " " << width;
            EXPECT_GE(box.left, 10) << name << " " << width;
            EXPECT_GE(box.top, 8) << name << " " << width;
            EXPECT_LE(box.right, 30) << name << " " << width;
            EXPECT_LE(box.bottom, 20) << name << " " << width;
        }
    }
}

TEST(GdiShapes, FarCoordinatesDrawOnlyTheVisiblePartAndOutOfRangeOnesFail)
{
    Canvas canvas(20, 10);
    canvas.Fill(gdi_test::White);
    Selected brush(canvas.Dc(), CreateSolidBrush(gdi_test::Red));
    // A hundred million pixels across: clipped before rasterising, so this is quick.
    EXPECT_TRUE(Rectangle(canvas.Dc(), -100000000, -100000000, 100000000, 5));
    // The centre is near (0, 2), so the red interior covers the whole canvas, including the
    // rectangle's black bottom edge on row 4.
    EXPECT_TRUE(Ellipse(canvas.Dc(), -100000000, -50000000, 100000000, 50000005));
    MoveToEx(canvas.Dc(), -100000000, 7, nullptr);
    // Both ends lie far outside, so row 7 is black from side to side, with no missing end pixel in
    // view.
    EXPECT_TRUE(LineTo(canvas.Dc(), 100000000, 7));
    Selected wide(canvas.Dc(), CreatePen(PS_SOLID, 3, gdi_test::Blue));
    // The curve is 90 million pixels from the centre at (0, 0), far from the canvas. The call
    // succeeds and must leave no blue on the rows checked next.
    EXPECT_TRUE(Arc(canvas.Dc(), -90000000, -90000000, 90000000, 90000000, 0, 0, 1, 0));
    EXPECT_THAT(canvas.Picture(Basic_Legend())[3], testing::Eq(std::string(20, 'R')));
    EXPECT_THAT(canvas.Picture(Basic_Legend())[7], testing::Eq(std::string(20, '#')));
    {
        // A pen two billion pixels wide covers the canvas, quickly.
        Selected huge(canvas.Dc(), CreatePen(PS_SOLID, 2000000000, gdi_test::Green));
        // The line itself is thousands of pixels from the canvas, but half the pen's width is a
        // billion, so the canvas lies well within the stroke. A test of the line's ends alone
        // would wrongly skip it.
        MoveToEx(canvas.Dc(), 5000, 5000, nullptr);
        EXPECT_TRUE(LineTo(canvas.Dc(), 6000, 5000));
        EXPECT_EQ(Count_Of(canvas, gdi_test::Green), 20 * 10);
    }
    // Beyond 2^27 Windows refuses device coordinates.
    EXPECT_FALSE(Rectangle(canvas.Dc(), 0, 0, 1 << 28, 5));
    // 1 << 28 is twice the limit, while the hundred million used above is below 2^27, which is
    // 134217728. One coordinate out of range is enough to refuse the figure.
    EXPECT_FALSE(Ellipse(canvas.Dc(), -(1 << 28), 0, 5, 5));
    // Sets a valid start, so that the failure of LineTo comes from its end point.
    EXPECT_TRUE(MoveToEx(canvas.Dc(), 0, 0, nullptr));
    EXPECT_FALSE(LineTo(canvas.Dc(), 1 << 28, 0));
}

TEST(GdiShapes, FiguresDrawAtTheContextsOriginInsideItsSurface)
{
    // A child window's context at (4, 1) of a black framebuffer, drawing in white.
    auto framebuffer = gdi::Pixel_Buffer::Create(12, 6, 32);
    // Without a base clip just the framebuffer's edges limit drawing, so the context may paint
    // left of and above its origin.
    HDC child = gdi::Create_Surface_Dc(framebuffer.get(), POINT{4, 1}, std::nullopt);
    // A new context draws with a black pen, which would not show on the black framebuffer.
    SelectObject(child, GetStockObject(WHITE_PEN));
    SelectObject(child, GetStockObject(WHITE_BRUSH));
    // Columns 0 to 2 and rows 0 and 1 of the context become columns 4 to 6 and rows 1 and 2 of the
    // framebuffer.
    EXPECT_TRUE(Rectangle(child, 0, 0, 3, 2));
    // x = -4 is framebuffer column 0 and y = 3 is row 4. The end, at column 24, is past the 12
    // columns, so the whole row is painted.
    MoveToEx(child, -4, 3, nullptr);
    EXPECT_TRUE(LineTo(child, 20, 3));
    std::vector<std::string> rows;
    for (int y = 0; y < 6; ++y) {
        std::string row;
        for (int x = 0; x < 12; ++x)
            row += framebuffer->Get(x, y) == 0 ? '.' : '#';
        rows.push_back(row);
    }
    EXPECT_THAT(rows, ElementsAre("............",
                                  "....###.....",
                                  "....###.....",
                                  "............",
                                  "############",
                                  "............"));
    EXPECT_TRUE(DeleteDC(child));
}

TEST(GdiShapes, BadHandlesAndPointsFail)
{
    // Valid points, so that the calls with a null context fail because of the handle alone.
    POINT points[2] = {{0, 0}, {3, 3}};
    EXPECT_FALSE(Rectangle(nullptr, 0, 0, 3, 3));
    EXPECT_FALSE(Ellipse(nullptr, 0, 0, 3, 3));
    EXPECT_FALSE(Pie(nullptr, 0, 0, 3, 3, 0, 0, 1, 1));
    EXPECT_FALSE(Polygon(nullptr, points, 2));
    EXPECT_FALSE(Polyline(nullptr, points, 2));
    EXPECT_FALSE(LineTo(nullptr, 1, 1));
    EXPECT_FALSE(MoveToEx(nullptr, 1, 1, nullptr));
    Canvas canvas(4, 4);
    EXPECT_FALSE(Polyline(canvas.Dc(), nullptr, 2));
    // One point gives no segment, so a polyline needs at least two.
    EXPECT_FALSE(Polyline(canvas.Dc(), points, 1));
}
