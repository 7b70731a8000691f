// The drawing surface on the headless window system: what its shapes cover pixel by pixel,
// its window operations, clipping, off-screen drawing and the clipboard.

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <sstream>

#include "Surface_Test.h"
#include "objects/Ov_Point_Array.h"
#include "objects/Ov_Point_List.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_TW_Region.h"

namespace {

using surface_test::Black;
using surface_test::Surface_Test;
using surface_test::White;

// The smallest rectangle holding every black pixel, as left, top, right, bottom (inclusive);
// all -1 when there is none.
struct Black_Bounds {
    // The -1 start marks a side as not yet found. A picture without black pixels therefore
    // compares unequal to every real box, whose coordinates start at 0.
    int left = -1, top = -1, right = -1, bottom = -1;
    bool operator==(const Black_Bounds&) const = default;
};

// googletest prints both boxes through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& stream, const Black_Bounds& box)
{
    return stream << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ")";
}

// Scans the rows from top to bottom and the pixels of each row from left to right, counting only
// '#' as black. Rows may differ in length, since each is measured by itself.
Black_Bounds Black_Box(const std::vector<std::string>& picture)
{
    Black_Bounds box;
    for (int y = 0; y < int(picture.size()); ++y) {
        for (int x = 0; x < int(picture[y].size()); ++x) {
            if (picture[y][x] != '#')
                continue;
            // A later row can reach further left than the first black one, so the left side needs
            // a minimum. The test for a negative value lets the first black pixel replace the -1.
            if (box.left < 0 || x < box.left)
                box.left = x;
            // Rows come in rising order, so the first black pixel settles the top for good, and
            // the last one seen sets the bottom below.
            if (box.top < 0)
                box.top = y;
            box.right = std::max(box.right, x);
            box.bottom = y;
        }
    }
    return box;
}

// Builds a black style that differs only in thickness, cap and line style. The fixed 0 between the
// last two is the join, mitred here; the bounding box test passes 1 there for a round one.
Ov_Style Black_Line(int thickness = 0, int cap_style = 1, int line_style = 0)
{
    return Ov_Style(0.0, 0.0, 0.0, std::int16_t(thickness), cap_style, 0, line_style);
}

// Gives each test a fresh top-level surface 40 pixels wide and 30 high, placed at (100, 100), and
// the handle of its window.
class Surface : public Surface_Test {
protected:
    // The base class is set up first, then the surface is made. A failed assertion here is fatal,
    // so googletest skips the test body and no test runs with a null window.
    void SetUp() override
    {
        Surface_Test::SetUp();
        surface = Top_Level(100, 100, 40, 30);
        window = surface->Window_Handle();
        ASSERT_NE(window, nullptr);
    }

    // This overload hides the base class's Picture, so tests that look at another window must call
    // Surface_Test::Picture by its full name.
    std::vector<std::string> Picture() const { return Surface_Test::Picture(window, 40, 30); }
    int Black_Pixels() const { return Black_Count(window, 40, 30); }

    // Tests that destroy a surface themselves take it off the list `made` first, and those that
    // create one to keep add it there.
    Ov_TW_Drawonable* surface = nullptr;
    // Taken once during set-up. An operation that makes the window again leaves this handle stale,
    // so such tests ask the surface for its handle afresh.
    HWND window = nullptr;
    const Ov_Style black = Black_Line();
};

// [SECTION] Shapes

TEST_F(Surface, RectanglesCoverExactlyTheirWidthAndHeight)
{
    struct Case {
        const char* name;
        Ov_Style line;
        Ov_Style fill;
        int black_pixels;
    };
    // The box is 10 by 7. A one-pixel outline has two rows of 10 and two columns of the 5 rows
    // between them, 30 in all. Two pixels thick, it leaves a hole of 6 by 3, so 70 - 18 = 52 are
    // black.
    const Case cases[] = {
        {"fill only", Ov_Null_Style, Black_Line(), 10 * 7},
        {"outline only", Black_Line(), Ov_Null_Style, 2 * 10 + 2 * 5},
        {"thick outline", Black_Line(2), Ov_Null_Style, 10 * 7 - 6 * 3},
        {"outline and fill", Black_Line(), Black_Line(), 10 * 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one window, so the pixels of the case before must go first or they would
        // be counted again.
        surface->Clear_Area(0, 0, 40, 30);
        surface->Draw_Rectangle(c.line, c.fill, 5, 6, 10, 7, 0);
        // Starting at (5, 6), a width of 10 ends at column 14 and a height of 7 at row 12. The
        // thick outline has the same box, so it grows inwards.
        EXPECT_EQ(Black_Box(Picture()), (Black_Bounds{5, 6, 14, 12}));
        EXPECT_EQ(Black_Pixels(), c.black_pixels);
    }
}

TEST_F(Surface, ShapesWithoutStylesOrSizeDrawNothing)
{
    // Each call lacks one thing: both styles, the width, the height, or the style of an arc or
    // line. One count at the end covers them all, since any black pixel would remain.
    surface->Draw_Rectangle(Ov_Null_Style, Ov_Null_Style, 5, 5, 10, 10, 0);
    surface->Draw_Rectangle(black, black, 5, 5, 0, 10, 0);
    surface->Draw_Roundtangle(black, black, 5, 5, 10, 0, 2, 2, 0);
    surface->Draw_Arc(Ov_Null_Style, Ov_Null_Style, 5, 5, 10, 10, 0, 90, 0, 1);
    surface->Draw_Line(Ov_Null_Style, 0, 0, 20, 20, 0);
    EXPECT_EQ(Black_Pixels(), 0);
}

TEST_F(Surface, ButtEndsLoseAPixelAtEachEndAndThinRoundEndsDoNot)
{
    struct Case {
        int thickness;
        int cap_style;
        Black_Bounds box;
    };
    const Case cases[] = {
        {1, 0, {3, 4, 10, 4}},  // shortened by one at each end; the last pixel is Windows' own loss
        {1, 1, {2, 4, 11, 4}},  // not shortened
        {0, 1, {2, 4, 11, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "thickness " << c.thickness << ", cap " << c.cap_style);
        surface->Clear_Area(0, 0, 40, 30);
        // Windows leaves out the end point of a line, so 2 to 12 covers columns 2 to 11. Shortened
        // by one at each end it runs from 3 to 11 and covers columns 3 to 10.
        surface->Draw_Line(Black_Line(c.thickness, c.cap_style), 2, 4, 12, 4, 0);
        EXPECT_EQ(Black_Box(Picture()), c.box);
    }
}

TEST_F(Surface, AZeroLengthLineThatWouldBeShortenedDrawsNothing)
{
    surface->Draw_Line(Black_Line(1, 0), 8, 8, 8, 8, 0);
    // This cap is round like the unshortened ones above, but the line is 3 thick, so it does not
    // count as thin.
    surface->Draw_Line(Black_Line(3, 1), 8, 8, 8, 8, 0);
    EXPECT_EQ(Black_Pixels(), 0);
}

TEST_F(Surface, DashedLinesDrawTheirDashListInStretches)
{
    static const unsigned char dashes[] = {3, 2};
    Ov_Style dashed(0.0, 0.0, 0.0, 0, 1, 0, 1, dashes, 2);
    // Three pixels on and two off give columns 0-2, 5-7 and 10-12. Column 13 falls in the next
    // gap, and 14 and 15 lie past the end of the line.
    surface->Draw_Line(dashed, 0, 3, 14, 3, 0);
    EXPECT_EQ(Picture()[3].substr(0, 16), "###..###..###...");
}

TEST_F(Surface, ArcsSweepingWholeTurnsDrawTheWholeEllipse)
{
    // The reference ellipse comes straight from Windows, with the default black pen and a null
    // brush so that only the outline is drawn.
    HDC dc = GetDC(window);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // Ellipse takes the right and bottom edges, not a size: 4 to 30 and 5 to 25 match the width of
    // 26 and height of 20 given to Draw_Arc below.
    Ellipse(dc, 4, 5, 30, 25);
    SelectObject(dc, old_brush);
    ReleaseDC(window, dc);
    std::vector<std::string> ellipse = Picture();
    // Without this check, an empty reference would match arcs that draw nothing.
    ASSERT_GT(Black_Pixels(), 0);
    // A sweep of 0 counts as a whole turn, as do several turns and a backward one. The start angle
    // of 45 must make no difference.
    for (int sweep : {0, 360, 720, -360}) {
        SCOPED_TRACE(sweep);
        surface->Clear_Area(0, 0, 40, 30);
        surface->Draw_Arc(black, Ov_Null_Style, 4, 5, 26, 20, 45, sweep, 0, 0);
        EXPECT_EQ(Picture(), ellipse);
    }
}

TEST_F(Surface, ArcsDrawOnlyTheirSweep)
{
    // A quarter from three o'clock counter-clockwise: the upper right of the ellipse.
    surface->Draw_Arc(black, Ov_Null_Style, 0, 0, 30, 30, 0, 90, 0, 0);
    Black_Bounds box = Black_Box(Picture());
    // The circle's centre is near (15, 15), so the quarter may reach one pixel past it to the left
    // and below.
    EXPECT_GE(box.left, 14);
    EXPECT_LE(box.bottom, 16);
    // An empty picture would pass the check on the bottom side with its -1, so a minimum of drawn
    // pixels is asked for too.
    EXPECT_GT(Black_Pixels(), 10);
    // A pie fills to the centre.
    surface->Clear_Area(0, 0, 40, 30);
    surface->Draw_Arc(Ov_Null_Style, black, 0, 0, 30, 30, 0, 90, 0, 1);
    // The picture is indexed by row, then column. Row 14 lies just above the centre and inside the
    // quarter; row 20 in the same column lies below it and must stay empty.
    EXPECT_EQ(Picture()[14][20], '#');
    EXPECT_EQ(Picture()[20][20], '.');
}

TEST_F(Surface, ArcsOfExtremeProportionsStayInRange)
{
    // Nothing is compared here: the test passes when both calls return, whatever pixels they
    // leave.
    surface->Draw_Arc(black, black, 0, 10, 30000, 1, 10, 100, 0, 1);
    surface->Draw_Arc(black, black, 10, 0, 1, 30000, 10, 100, 0, 0);
    SUCCEED();
}

TEST_F(Surface, PolylinesAreOpenAndFilledWhenAFillIsGiven)
{
    static const int corners[] = {2, 2, 20, 2, 20, 20};
    // The 6 counts integers, not points: they are read as the pairs (2, 2), (20, 2) and (20, 20).
    Ov_Point_Array points(corners, 6);
    surface->Draw_Lines(black, Ov_Null_Style, points, 0);
    EXPECT_EQ(Picture()[2][10], '#');
    // The line ends at (20, 20), so the row before is checked, and the result does not hang on
    // whether the end pixel is drawn.
    EXPECT_EQ(Picture()[19][20], '#');
    EXPECT_EQ(Picture()[11][11], '.');  // the closing edge is not drawn
    // The outline of the first call is still there, but the two pixels checked next lie away from
    // it. The fill closes the triangle along its diagonal: column 15, row 5 is inside, column 5,
    // row 15 outside.
    surface->Draw_Lines(Ov_Null_Style, black, points, 0);
    EXPECT_EQ(Picture()[5][15], '#');
    EXPECT_EQ(Picture()[15][5], '.');
}

TEST_F(Surface, MaskDrawingUsesTheColourOfSetBits)
{
    Ov_Style red("red");
    // On a black ground, a pixel that is no longer '#' proves that the mask drawing changed it.
    // Over white the same check would pass without any drawing.
    surface->Fill_Area(Black_Line(), 0, 0, 40, 30);
    surface->Draw_Rectangle(Ov_Null_Style, red, 2, 2, 5, 5, 7);
    surface->Draw_Line(Ov_Style("red", 1), 10, 3, 20, 3, 7);
    EXPECT_EQ(Picture()[4][4], '.');
    EXPECT_EQ(Picture()[3][15], '.');
}

TEST_F(Surface, TransparentStipplesKeepWhatIsUnderTheirSetBits)
{
    Ov_Style red("red");
    // The ground is red and the stipple blue, so a pixel's colour tells whether the stipple
    // painted it or kept what was there.
    surface->Fill_Area(red, 0, 0, 40, 30);
    Ov_Style stippled(0.0, 0.0, 1.0, 0, 1, 0, 0, Ov_Default_Dash_List, 2, 2, 0, Ov_Image_Array(50));
    surface->Draw_Rectangle(Ov_Null_Style, stippled, 0, 0, 16, 16, 0);
    int blue = 0, kept = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            COLORREF color = 0;
            Winapi_Display_Pixel(window, x, y, &color);
            blue += color == RGB(0, 0, 255);
            kept += color == RGB(255, 0, 0);
        }
    }
    // The area is 16 by 16. The sum demands that every pixel is exactly one of the two colours,
    // with no white or black from the stipple's own background.
    EXPECT_EQ(blue + kept, 256);
    EXPECT_GT(blue, 0);
    EXPECT_GT(kept, 0);
}

// [SECTION] Text and images

TEST_F(Surface, TextIsMeasuredAndDrawnInItsFont)
{
    Ov_Font font(2, false, false, false, 1);
    int width = surface->Get_String_Width(font, "Hello", 5);
    EXPECT_GT(width, 0);
    int extent_width, ascent, descent, left_bearing, right_bearing;
    surface->Get_String_Extents(font, "Hello", 5, extent_width, ascent, descent, left_bearing, right_bearing);
    // Both measuring calls must agree on the width, since they measure the same five characters.
    EXPECT_EQ(extent_width, width);
    EXPECT_GT(ascent, 0);
    // The null style still gives black text, unlike the shapes, which draw nothing with it.
    surface->Draw_Text(Ov_Null_Style, "Hi", 2, font, 2, 2, 0, Ov_Null_Style, false);
    EXPECT_GT(Black_Pixels(), 0);
    // Without a font nothing is measured or drawn.
    surface->Clear_Area(0, 0, 40, 30);
    EXPECT_EQ(surface->Get_String_Width(Ov_Font(), "Hello", 5), 0);
    surface->Draw_Text(black, "Hi", 2, Ov_Font(), 2, 2, 0, Ov_Null_Style, false);
    EXPECT_EQ(Black_Pixels(), 0);
}

// Text in a transparent stippled style shows its glyphs only where the stipple fills (the
// pixels a stippled rectangle colours), in the style's colour, and keeps what lies under the
// rest: the labels of inactive widgets come out grey, not black.
TEST_F(Surface, StippledTextDrawsItsGlyphsThroughTheStipple)
{
    Ov_Font font(2, true, false, false, 3);
    Ov_Style red("red");
    Ov_Style stippled_blue(0.0, 0.0, 1.0, 0, 1, 0, 0, Ov_Default_Dash_List, 2, 2, 0, Ov_Image_Array(50));
    // Turns the window into rows of letters: blue, red, black, or '.' for any other colour. It is
    // called after each drawing step, so one step's picture survives the next.
    auto pixels = [&] {
        std::vector<std::string> rows;
        for (int y = 0; y < 30; ++y) {
            std::string row;
            for (int x = 0; x < 40; ++x) {
                COLORREF color = 0;
                Winapi_Display_Pixel(window, x, y, &color);
                row += color == RGB(0, 0, 255) ? 'b' : color == RGB(255, 0, 0) ? 'r' : color == Black ? '#' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    };
    // Drawn on the untouched white window, this shows which pixels belong to the glyphs.
    surface->Draw_Text(black, "MW", 2, font, 2, 2, 0, Ov_Null_Style, false);
    std::vector<std::string> solid = pixels();
    surface->Fill_Area(red, 0, 0, 40, 30);
    // Records which pixels the stipple colours over the whole window. Comparing it with text drawn
    // at (2, 2) works only when the pattern is anchored at the same place for both.
    surface->Draw_Rectangle(Ov_Null_Style, stippled_blue, 0, 0, 40, 30, 0);
    std::vector<std::string> stipple = pixels();
    surface->Fill_Area(red, 0, 0, 40, 30);
    surface->Draw_Text(stippled_blue, "MW", 2, font, 2, 2, 0, Ov_Null_Style, false);
    // Copied for its dimensions only; the loop overwrites every character.
    std::vector<std::string> expected = solid;
    int glyph_pixels = 0, drawn = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            bool glyph = solid[y][x] == '#';
            glyph_pixels += glyph;
            // Blue is expected only where a glyph pixel and a stipple pixel meet; everywhere else
            // the red ground must remain.
            bool shown = glyph && stipple[y][x] == 'b';
            drawn += shown;
            expected[y][x] = shown ? 'b' : 'r';
        }
    }
    EXPECT_EQ(pixels(), expected);
    // About half the glyph should show: of 100 glyph pixels, more than 25 and fewer than 75. With
    // no glyph pixels at all, 0 > 0 fails, so missing text cannot pass.
    EXPECT_GT(drawn, glyph_pixels / 4);
    EXPECT_LT(drawn, glyph_pixels * 3 / 4);
}

TEST_F(Surface, ImagesDrawnAtSizeMinusOneTakeTheirOwnSize)
{
    static const unsigned short rows[4] = {0, 0, 0, 0};  // every pixel a cleared bit
    Ov_Image_Array image(rows, 5, 4);
    int width = 0, height = 0;
    surface->Get_Image_Size(image, width, height);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 4);
    EXPECT_TRUE(surface->Image_Is_Loaded(image));
    EXPECT_FALSE(surface->Image_Is_Loaded(Ov_Image_Array("missing.jpg")));
    surface->Draw_Image(3, 2, -1, -1, image, 0, 0, black, Ov_Style("white"), true, 0);
    // Placed at (3, 2), the image's own 5 by 4 pixels end at column 7 and row 5.
    EXPECT_EQ(Black_Box(Picture()), (Black_Bounds{3, 2, 7, 5}));
}

TEST_F(Surface, PolygonBoundingBoxesHoldTheLine)
{
    Ov_Point_List points;
    points.Add(10, 20).Add(30, 5).Add(15, 40);
    int left, top, width, height;
    surface->Get_Polygon_Bounding_Box(points, Ov_Style(0.0, 0.0, 0.0, 4, 1, 0), left, top, width, height);
    // The points span 10 to 30 and 5 to 40. A margin of 8 gives left 10 - 8 = 2 and top 5 - 8 =
    // -3, and the width is 20 + 16 + 1 = 37, the height 35 + 16 + 1 = 52. The top may be negative.
    EXPECT_EQ((std::vector<int>{left, top, width, height}), (std::vector<int>{2, -3, 37, 52}));  // mitred: 2 x 4
    surface->Get_Polygon_Bounding_Box(points, Ov_Style(0.0, 0.0, 0.0, 4, 1, 1), left, top, width, height);
    // With a margin of 2 the width is 20 + 4 + 1 = 25 and the height 35 + 4 + 1 = 40.
    EXPECT_EQ((std::vector<int>{left, top, width, height}), (std::vector<int>{8, 3, 25, 40}));  // round: 4 / 2
}

// [SECTION] Window operations

// Swallows the window's size and move reports, so that a test can change the window behind
// its surface's back.
LRESULT CALLBACK Deaf_Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_MOVE || message == WM_SIZE)
        return 0;
    // Everything else still reaches the toolkit's procedure, so the window goes on working
    // otherwise.
    return Ov_TW_Window_Proc(window, message, wparam, lparam);
}

TEST_F(Surface, SettingTheSamePositionOrSizeAgainMakesNoWindowCall)
{
    surface->Set_Position(150, 160);
    surface->Set_Size(60, 50);
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 150);
    EXPECT_EQ(outer.top, 160);
    // Set_Size gives the inner size. The frame adds 8 to the width, and frame and title bar
    // together add 27 to the height.
    EXPECT_EQ(outer.right - outer.left, 60 + 8);
    EXPECT_EQ(outer.bottom - outer.top, 50 + 27);
    // Moved and resized behind the surface's back, the window stays where it is when the
    // surface is told what it already holds.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Deaf_Procedure));
    // The procedure had to be replaced before this call; otherwise the surface would hear of the
    // new place, and the calls below would be real changes.
    MoveWindow(window, 10, 20, 100, 100, TRUE);
    surface->Set_Position(150, 160);
    surface->Set_Size(60, 50);
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 10);
    EXPECT_EQ(outer.right - outer.left, 100);
}

// A window's size may be any integer its slot holds (a document gives one); the window is
// made and resized with its borders all the same.
TEST_F(Surface_Test, AWindowAsWideAndHighAsAnIntegerGoesIsMadeAndResizedWithItsBorders)
{
    // Adding the borders to such a size would overflow an int. The base fixture is used, so no 40
    // by 30 surface is made beside this one.
    Ov_TW_Drawonable* surface = Top_Level(100, 100, INT_MAX, INT_MAX - 1);
    const HWND window = surface->Window_Handle();
    ASSERT_TRUE(IsWindow(window));
    RECT outer{};
    GetWindowRect(window, &outer);
    // Only a lower bound is checked, as the exact size given to so large a window is left open.
    EXPECT_GT(outer.right - outer.left, 60 + 8);
    EXPECT_GT(outer.bottom - outer.top, 50 + 27);

    surface->Set_Size(60, 50);
    // Goes from small to huge and back, so the resizing path meets the limits as well as the
    // creation path, and must still reach the exact small size afterwards.
    surface->Set_Size(INT_MAX - 1, INT_MAX);
    surface->Set_Size(60, 50);
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right - outer.left, 60 + 8);
    EXPECT_EQ(outer.bottom - outer.top, 50 + 27);
}

TEST_F(Surface, ChildrenAreMadeInsideTheirParentWithTheirBorders)
{
    auto* child = static_cast<Ov_TW_Drawonable*>(surface->Create(3, 4, 10, 8, "child", nullptr, true, false,
                                                                 Ov_Null_Style, false, 0, 0, 0, 0, false, false,
                                                                 false, false, &handler));
    made.push_back(child);
    EXPECT_EQ(GetParent(child->Window_Handle()), window);
    // The mask holds both bits, so this asks for a child window and for the absence of a border.
    EXPECT_EQ(GetWindowLongA(child->Window_Handle(), GWL_STYLE) & (WS_CHILD | WS_BORDER), WS_CHILD);
    // The handler gets its notices when messages are dispatched, so the list is read only after
    // this.
    Dispatch_All();
    std::vector<surface_test::Notice> borders = handler.Of("borders");
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ((std::vector<int>{borders[0].a, borders[0].b, borders[0].c, borders[0].d}),
              (std::vector<int>{0, 0, 0, 0}));
    int x = 0, y = 0;
    // The point is given in the parent's coordinates and comes back in the child's: the child sits
    // at (3, 4), so (5, 6) becomes (2, 2).
    child->Translate_Coordinates(5, 6, surface, x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
}

TEST_F(Surface, ReparentingMovesTheWindowAndToTheSameParentDoesNothing)
{
    Ov_TW_Drawonable* other = Top_Level(300, 100, 40, 30);
    auto* child = static_cast<Ov_TW_Drawonable*>(surface->Create(3, 4, 10, 8, "child", nullptr, true, false,
                                                                 Ov_Null_Style, false, 0, 0, 0, 0, false, false,
                                                                 false, false, nullptr));
    made.push_back(child);
    HWND before = child->Window_Handle();
    child->Reparent(surface);
    // An unchanged handle shows that the window was not made again.
    EXPECT_EQ(child->Window_Handle(), before);
    child->Reparent(other);
    EXPECT_EQ(GetParent(child->Window_Handle()), other->Window_Handle());
    EXPECT_EQ(child->Parent(), other);
    child->Reparent(nullptr);
    EXPECT_EQ(GetParent(child->Window_Handle()), nullptr);
    // Without a parent, the former child becomes a popup window at the top level.
    EXPECT_EQ(GetWindowLongA(child->Window_Handle(), GWL_STYLE) & WS_POPUP, WS_POPUP);
}

TEST_F(Surface, DestroyingAParentLeavesItsChildrenWithoutWindows)
{
    Ov_TW_Drawonable* parent = Top_Level(300, 100, 40, 30);
    // The parent leaves the list because the test destroys it; the child is never added, for the
    // same reason.
    made.pop_back();  // destroyed below
    Ov_Drawonable* child = parent->Create(3, 4, 10, 8, "child", nullptr, true, false, Ov_Null_Style, false, 0, 0, 0,
                                          0, false, false, false, false, &handler);
    // Kept in a local variable, since the surface forgets its handle when the window goes.
    HWND child_window = static_cast<Ov_TW_Drawonable*>(child)->Window_Handle();
    parent->Destroy();
    EXPECT_FALSE(IsWindow(child_window));
    EXPECT_EQ(static_cast<Ov_TW_Drawonable*>(child)->Window_Handle(), nullptr);
    EXPECT_EQ(Ov_Drawonable_Of_Window(child_window), nullptr);
    // Its notices are gone with it, and the child still draws nothing and goes quietly.
    Dispatch_All();
    child->Draw_Rectangle(black, black, 0, 0, 5, 5, 0);
    // Destroying the parent took only the child's window. The child surface still exists and needs
    // its own call.
    child->Destroy();
}

TEST_F(Surface, TitlesFollowTheIconifiedState)
{
    char text[32];
    surface->Set_Title("New title");
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ(text, "New title");
    surface->Set_Iconify(true);
    // The title changes as the window's messages arrive, so they must be dispatched before the
    // text is read.
    Dispatch_All();
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ(text, "Icon");
    surface->Set_Title("Another");  // kept for the restore
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ(text, "Icon");
    surface->Set_Iconify(false);
    Dispatch_All();
    GetWindowTextA(window, text, sizeof text);
    // The restored window shows the title set while it was iconified, not the one from before.
    EXPECT_STREQ(text, "Another");
}

TEST_F(Surface, VisibilityFollowsTheWindow)
{
    surface->Set_Visible(false);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(surface->Get_Visible());
    surface->Set_Visible(true);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(surface->Get_Visible());
}

TEST_F(Surface, TheBackgroundFillsClearedAreasAndRepaints)
{
    surface->Set_Background(Black_Line());
    // The new background shows once the repaint has been dispatched.
    Dispatch_All();
    EXPECT_EQ(Black_Pixels(), 40 * 30);
    surface->Set_Background(Ov_Null_Style);  // the class's white brush again
    Dispatch_All();
    EXPECT_EQ(Black_Pixels(), 0);
}

TEST_F(Surface, TitleBarsCanBeTakenAwayAndGivenBack)
{
    surface->Set_Title_Bar(false);
    // The window is made again without its title bar, so its handle is read anew here and below.
    HWND bare = surface->Window_Handle();
    EXPECT_EQ(GetWindowLongA(bare, GWL_STYLE) & WS_CAPTION, 0);
    surface->Set_Title_Bar(true);
    EXPECT_EQ(GetWindowLongA(surface->Window_Handle(), GWL_STYLE) & WS_CAPTION, WS_CAPTION);
    int outer_width = 0, outer_height = 0;
    surface->Get_Outer_Size(40, 30, true, true, outer_width, outer_height);
    // 40 + 8 and 30 + 27, the same borders that Set_Size adds.
    EXPECT_EQ(outer_width, 48);
    EXPECT_EQ(outer_height, 57);
}

TEST_F(Surface, BeepSoundsTheSystemBeep)
{
    // The count runs on across tests, so only its growth is compared.
    int before = Winapi_Beep_Count();
    surface->Beep();
    EXPECT_EQ(Winapi_Beep_Count(), before + 1);
}

// [SECTION] Clipping

TEST_F(Surface, ClipsLimitDrawingAndPopBackToNoClip)
{
    surface->Push_Clip_Rect(0, 0, 10, 10);
    surface->Fill_Area(black, 0, 0, 40, 30);
    EXPECT_EQ(Black_Pixels(), 100);
    bool inside = false;
    // The return value says whether the rectangle touches the clip, and `inside` whether it lies
    // wholly within it, as columns 2 to 4 do here.
    EXPECT_TRUE(surface->In_Clip_Rect(2, 2, 3, 3, inside));
    EXPECT_TRUE(inside);
    EXPECT_FALSE(surface->In_Clip_Point(12, 2));
    surface->Pop_Clip();
    // A null region stands for no clipping at all, not for an empty clip.
    EXPECT_EQ(surface->Clip_Region(), nullptr);
    EXPECT_TRUE(surface->In_Clip_Point(12, 2));
    surface->Fill_Area(black, 0, 0, 40, 30);
    EXPECT_EQ(Black_Pixels(), 40 * 30);
}

TEST_F(Surface, NestedClipsIntersectAndRestore)
{
    surface->Set_Clip_Rect(0, 0, 20, 20);
    surface->Push_Clip_Rect(10, 10, 20, 20);
    surface->Fill_Area(black, 0, 0, 40, 30);
    // The pushed clip alone would reach column and row 29. The one below it ends at 19, so only 10
    // to 19 is left.
    EXPECT_EQ(Black_Box(Picture()), (Black_Bounds{10, 10, 19, 19}));
    surface->Pop_Clip();
    surface->Fill_Area(black, 0, 0, 40, 30);
    EXPECT_EQ(Black_Box(Picture()), (Black_Bounds{0, 0, 19, 19}));
    // The clip must go before the area is cleared, or black pixels outside it would stay and spoil
    // the next box.
    surface->Clear_Clip();
    surface->Clear_Area(0, 0, 40, 30);
    Ov_TW_Region region(1, 2, 3, 4);
    surface->Set_Clip_Region(region);
    surface->Fill_Area(black, 0, 0, 40, 30);
    // The region is given as place and size: 3 wide from column 1 and 4 high from row 2.
    EXPECT_EQ(Black_Box(Picture()), (Black_Bounds{1, 2, 3, 5}));
    surface->Clear_Clip();
    EXPECT_EQ(surface->Clip_Region(), nullptr);
}

// [SECTION] Off-screen surfaces

TEST_F(Surface, OffscreenSurfacesDrawIntoTheirBitmapAndCopyOut)
{
    Ov_Drawonable* buffer = root->Create_Offscreen(20, 20, Ov_Style("white"));
    auto* offscreen = static_cast<Ov_TW_Drawonable*>(buffer);
    made.push_back(offscreen);
    EXPECT_TRUE(offscreen->Is_Offscreen());
    EXPECT_TRUE(offscreen->Is_Double_Buffered());
    EXPECT_FALSE(IsWindowVisible(offscreen->Window_Handle()));
    offscreen->Draw_Rectangle(Ov_Null_Style, black, 2, 3, 4, 5, 0);
    surface->Bitblt(10, 10, 20, 20, offscreen, 0, 0, 0);
    // The rectangle covers columns 2 to 5 and rows 3 to 7 of the buffer; copied to (10, 10), each
    // moves on by 10.
    EXPECT_EQ(Black_Box(Picture()), (Black_Bounds{12, 13, 15, 17}));
}

TEST_F(Surface, OffscreenSurfacesShowTheirBitmapWhenFirstPaintedVisible)
{
    auto* offscreen = static_cast<Ov_TW_Drawonable*>(root->Create_Offscreen(20, 20, Ov_Style("white")));
    made.push_back(offscreen);
    offscreen->Draw_Rectangle(Ov_Null_Style, black, 2, 3, 4, 5, 0);
    offscreen->Set_Size(25, 25);  // the drawing survives a new bitmap
    offscreen->Set_Visible(true);
    Dispatch_All();
    // Once shown and painted, the surface draws to its window and no longer to a bitmap.
    EXPECT_FALSE(offscreen->Is_Double_Buffered());
    EXPECT_EQ(Black_Box(Surface_Test::Picture(offscreen->Window_Handle(), 25, 25)), (Black_Bounds{2, 3, 5, 7}));
}

// A buffer asked to grow past what a bitmap can hold (as wide as the drawing reaches at the
// far end of its range) cannot: it keeps the size and the drawing it has, and grows later.
TEST_F(Surface, AnOffscreenSurfaceTooLargeToMakeKeepsTheSizeAndDrawingItHas)
{
    auto* offscreen = static_cast<Ov_TW_Drawonable*>(root->Create_Offscreen(20, 20, Ov_Style("white")));
    made.push_back(offscreen);
    offscreen->Draw_Rectangle(Ov_Null_Style, black, 2, 3, 4, 5, 0);
    // The width is 536870904 pixels. The refusal shows only in the size read back below.
    offscreen->Set_Size((1 << 29) - 8, 614);
    int width = 0, height = 0;
    offscreen->Get_Size(width, height);
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 20);
    offscreen->Set_Size(30, 30);
    offscreen->Get_Size(width, height);
    EXPECT_EQ(width, 30);
    // This square lies beyond the old width of 20, so it can appear only if the bitmap really
    // grew.
    offscreen->Draw_Rectangle(Ov_Null_Style, black, 24, 15, 2, 2, 0);
    surface->Bitblt(10, 10, 30, 30, offscreen, 0, 0, 0);
    // The first drawing gives the left and top sides, 12 and 13. The square gives the others: its
    // last column 25 and last row 16 move to 35 and 26.
    EXPECT_EQ(Black_Box(Picture()), (Black_Bounds{12, 13, 35, 26}));
}

// [SECTION] Clipboard

TEST_F(Surface, ClipboardTextRoundTripsWithDoubleByteText)
{
    for (const char* text : {"plain text", "\x82\xa0\x82\xa2 mixed \x93\xfa\x96\x7b", ""}) {
        SCOPED_TRACE(text);
        surface->Put_Clipboard_Text(text);
        std::unique_ptr<char[]> back = surface->Get_Clipboard_Text();
        // A null pointer means a clipboard without text, as the next test shows.
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back.get(), text);
    }
}

TEST_F(Surface, AnEmptyClipboardGivesNoText)
{
    // Windows lets the clipboard be emptied only while it is open, and it must be closed again
    // before the surface can open it.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(surface->Get_Clipboard_Text(), nullptr);
    // Putting a null text on the empty clipboard leaves it without text.
    surface->Put_Clipboard_Text(nullptr);
    EXPECT_EQ(surface->Get_Clipboard_Text(), nullptr);
}

TEST_F(Surface, PrintShowsTheTitle)
{
    std::ostringstream text;
    surface->Print(text);
    EXPECT_THAT(text.str(), testing::StartsWith("Top ("));
}

}  // namespace

// Windows gives a window its owner when it makes it: the owned window is made again, owned
// and as it was; when the owner's window is made again (its title bar taken away) the owned
// one comes back with it, owned by the new window; the owner destroyed, the owned surface
// stays without a window and goes quietly.
TEST_F(Surface, AnOwnedWindowIsMadeAgainOwnedAndFollowsItsOwnersWindow)
{
    Ov_TW_Drawonable* owner = Top_Level(300, 100, 40, 30);
    made.pop_back();  // destroyed below
    surface->Set_Title("Tool");
    surface->Set_Owner(owner);
    Settle();
    // The owned window is a new one, so the fixture's `window` no longer names it.
    HWND owned = surface->Window_Handle();
    ASSERT_NE(owned, window);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner->Window_Handle());
    EXPECT_TRUE(IsWindowVisible(owned));
    char text[32];
    GetWindowTextA(owned, text, sizeof text);
    EXPECT_STREQ(text, "Tool");
    // Windows keeps an owned window above its owner, so the remade window is the topmost.
    EXPECT_EQ(GetTopWindow(nullptr), owned);

    // Windows destroys owned windows together with their owner, so replacing the owner's window
    // costs the tool its own. Both handles are read again below.
    owner->Set_Title_Bar(false);
    Settle();
    ASSERT_TRUE(IsWindow(surface->Window_Handle()));
    EXPECT_EQ(GetWindow(surface->Window_Handle(), GW_OWNER), owner->Window_Handle());
    EXPECT_TRUE(IsWindowVisible(surface->Window_Handle()));

    owner->Destroy();
    // The handle is cleared at once, before any messages are dispatched.
    EXPECT_EQ(surface->Window_Handle(), nullptr);
    Dispatch_All();
    // Drawing on a surface that has lost its window must simply do nothing.
    surface->Draw_Rectangle(black, black, 0, 0, 5, 5, 0);
}
