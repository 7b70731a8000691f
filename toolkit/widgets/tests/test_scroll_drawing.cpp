// Drawing the scroll bar's pieces: the arrows in each look, pressed and inactive, the
// indicator, and the bar's trough before its parts; the fatal errors of bad looks and
// directions.

#include <vector>

#include "Button_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "widgets/Ov_Scroll_Arrows.h"
#include "widgets/Ov_Scroll_Drawing.h"
#include "widgets/Ov_Scroll_Widgets.h"

using namespace widget_test;
using ov_test::Drawing_Call;
using ov_test::Line_Call;
using ov_test::Quadrilateral_Call;
using ov_test::Rectangle_Call;
using ov_test::Triangle_Call;

namespace {

// Draws scroll arrows, indicators and whole bars on a recording surface and compares the
// coordinates, styles and order of the calls. Arrow_Calls runs the four arrow functions without a
// widget, using the fixture's own colors; Bar makes real scroll bars, drawn through their draw
// methods. The surface is shared, so Arrow_Calls and Drawn_At_Origin forget earlier calls before
// they draw. Of and Lines_Of then pick out the calls or styles that a test looks at.
enum class Arrow { Up, Down, Left, Right };

class Scroll_Drawing : public Button_Test {
protected:
    // These colors serve the arrows drawn without a widget. Tests that draw real bars read the
    // colors from the object's Ov_STYLE_RECORD instead.
    Scroll_Drawing() : colors(Ov_Orvane_Purple) {}

    // The calls of one arrow drawn by itself at (10, 20) in a box of that size.
    std::vector<Drawing_Call> Arrow_Calls(Arrow arrow, Ov_Widget_Look look, bool pressed, bool active = true,
                                          int width = 16, int height = 16)
    {
        surface->Forget_Calls();
        const Computed_Colors_Record_Data& c = *colors.Get_Data();
        switch (arrow) {
        case Arrow::Up:
            Ov_Draw_Arrow_Up(10, 20, width, height, look, pressed, active, c, surface.get());
            break;
        case Arrow::Down:
            // Only the down arrow's function takes this further flag, between active and the
            // colors; it is false in every case here.
            Ov_Draw_Arrow_Down(10, 20, width, height, look, pressed, active, false, c, surface.get());
            break;
        case Arrow::Left:
            Ov_Draw_Arrow_Left(10, 20, width, height, look, pressed, active, c, surface.get());
            break;
        case Arrow::Right:
            Ov_Draw_Arrow_Right(10, 20, width, height, look, pressed, active, c, surface.get());
            break;
        }
        // Returned as a copy, so a test can hold the calls at rest while it draws the pressed
        // arrow on the same surface.
        return surface->Calls();
    }

    // Keeps the calls whose operation matches exactly, in the order they were drawn, so front and
    // back still mean first and last drawn.
    std::vector<Drawing_Call> Of(const std::vector<Drawing_Call>& calls, const std::string& operation)
    {
        std::vector<Drawing_Call> chosen;
        for (const Drawing_Call& call : calls)
            if (call.operation == operation)
                chosen.push_back(call);
        return chosen;
    }

    // The line styles of the calls, in order.
    static std::vector<Ov_Style> Lines_Of(const std::vector<Drawing_Call>& calls)
    {
        std::vector<Ov_Style> styles;
        for (const Drawing_Call& call : calls)
            styles.push_back(call.line_style);
        return styles;
    }

    // The object drawn with its top-left corner at (0, 0).
    const std::vector<Drawing_Call>& Drawn_At_Origin(const Ov_Object& object)
    {
        surface->Forget_Calls();
        Ov_Draw_Method draw = object.Get(Ov_DRAW_METHOD);
        // The negated position cancels the object's own: one with a left of 30 is drawn with an
        // offset of -30 and lands at 0.
        draw(object, surface.get(), -int(object.Get(Ov_LEFT)), -int(object.Get(Ov_TOP)));
        // This is a reference to the surface's own list, which the next drawing changes. Callers
        // that draw again must copy it first, as the grip test does.
        return surface->Calls();
    }

    // A bar of the prototype in the window, in the look.
    Ov_Object Bar(const Ov_Object& prototype, Ov_Widget_Look look)
    {
        Ov_Object bar = prototype.Create();
        // The position shows up in the expected numbers: a bar drawn in the window has its trough
        // at (30, 10).
        bar.Set(Ov_LEFT, 30).Set(Ov_TOP, 10).Set(Ov_WIDGET_LOOK, Ov_Value(look));
        window.Add_Part(bar);
        return bar;
    }

    Computed_Colors_Record colors;
};

TEST_F(Scroll_Drawing, WindowsArrowGlyphsPointTheirWayAndMoveRightAndDownWhenPressed)
{
    struct Case {
        Arrow arrow;
        Drawing_Call first, last;  // lines 0 and 3 of the glyph, at rest
    };
    const Case cases[] = {
        {Arrow::Up, Line_Call(Ov_Black, 17, 26, 17, 26), Line_Call(Ov_Black, 14, 29, 20, 29)},
        {Arrow::Down, Line_Call(Ov_Black, 14, 26, 20, 26), Line_Call(Ov_Black, 17, 29, 17, 29)},
        {Arrow::Left, Line_Call(Ov_Black, 15, 27, 15, 27), Line_Call(Ov_Black, 18, 24, 18, 30)},
        {Arrow::Right, Line_Call(Ov_Black, 16, 24, 16, 30), Line_Call(Ov_Black, 19, 27, 19, 27)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.arrow));
        std::vector<Drawing_Call> lines = Of(Arrow_Calls(c.arrow, Ov_WINDOWS_LOOK, false), "Draw_Line");
        // The box is made of triangles and a rectangle, so the Draw_Line calls are the glyph
        // alone.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines.front(), c.first);
        EXPECT_EQ(lines.back(), c.last);
        std::vector<Drawing_Call> pressed = Of(Arrow_Calls(c.arrow, Ov_WINDOWS_LOOK, true), "Draw_Line");
        ASSERT_EQ(pressed.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            Drawing_Call moved = lines[i];
            // The four numbers are the two end points, so adding one to each moves the line one
            // pixel right and one down. Up's first line goes from (17, 26) to (18, 27).
            for (size_t n = 0; n < 4; ++n)
                moved.numbers[n] += 1;
            EXPECT_EQ(pressed[i], moved);
        }
    }
}

TEST_F(Scroll_Drawing, APressedWindowsArrowDrawsItsBoxFlat)
{
    const Computed_Colors_Record_Data& c = *colors.Get_Data();
    // The two frames, top-left edge then bottom-right edge each, and the face.
    EXPECT_EQ(Lines_Of(Of(Arrow_Calls(Arrow::Up, Ov_WINDOWS_LOOK, false), "Draw_Triangle")),
              (std::vector<Ov_Style>{c.foreground, Ov_Black, c.highlight, c.background}));
    // When pressed, both edges of a frame share one style, which removes the raised effect: shadow
    // for the outer frame, and foreground, the same as the face, for the inner one.
    EXPECT_EQ(Lines_Of(Of(Arrow_Calls(Arrow::Up, Ov_WINDOWS_LOOK, true), "Draw_Triangle")),
              (std::vector<Ov_Style>{c.shadow, c.shadow, c.foreground, c.foreground}));
    // The two frames take two pixels on each side: 10 + 2, 20 + 2 and 16 - 4 give a face of 12 by
    // 12 at (12, 22).
    EXPECT_EQ(Of(Arrow_Calls(Arrow::Up, Ov_WINDOWS_LOOK, true), "Draw_Rectangle"),
              (std::vector<Drawing_Call>{Rectangle_Call(Ov_Null_Style, c.foreground, 12, 22, 12, 12)}));
}

TEST_F(Scroll_Drawing, OnlyTheDownArrowCentresItsWindowsGlyphInATallBox)
{
    std::vector<Drawing_Call> down = Of(Arrow_Calls(Arrow::Down, Ov_WINDOWS_LOOK, false, true, 16, 24), "Draw_Line");
    ASSERT_EQ(down.size(), 4u);
    // The box is 8 pixels taller than the usual 16, and half of that moves the glyph's first line
    // from y 26 to 30.
    EXPECT_EQ(down.front(), Line_Call(Ov_Black, 14, 30, 20, 30));
    std::vector<Drawing_Call> up = Of(Arrow_Calls(Arrow::Up, Ov_WINDOWS_LOOK, false, true, 16, 24), "Draw_Line");
    ASSERT_EQ(up.size(), 4u);
    // Up keeps y 26, the same line as in the 16-pixel box, so the extra height leaves its glyph
    // where it was.
    EXPECT_EQ(up.front(), Line_Call(Ov_Black, 17, 26, 17, 26));
}

TEST_F(Scroll_Drawing, MotifArrowsAreLitFromTheTopLeftAndSinkWhenPressed)
{
    const Computed_Colors_Record_Data& c = *colors.Get_Data();
    // The arrow is two nested triangles, the inner one a pixel further in and filled. Each is
    // outlined in shadow first, then its left side is drawn over in highlight, so swapping the two
    // calls would lose the lit edge.
    EXPECT_EQ(Arrow_Calls(Arrow::Up, Ov_MOTIF_LOOK, false),
              (std::vector<Drawing_Call>{Triangle_Call(c.shadow, Ov_Null_Style, 18, 20, 24, 34, 10, 34),
                                         Line_Call(c.highlight, 18, 20, 10, 34),
                                         Triangle_Call(c.shadow, c.foreground, 18, 21, 23, 33, 11, 33),
                                         Line_Call(c.highlight, 18, 21, 11, 33)}));
    std::vector<Drawing_Call> pressed = Arrow_Calls(Arrow::Up, Ov_MOTIF_LOOK, true);
    ASSERT_EQ(pressed.size(), 4u);
    // Pressing swaps highlight and shadow, and the inner triangle is filled with background
    // instead of foreground.
    EXPECT_EQ(pressed[0].line_style, c.highlight);
    EXPECT_EQ(pressed[1].line_style, c.shadow);
    EXPECT_EQ(pressed[2].fill_style, c.background);
    // The down arrow faces away from the light.
    std::vector<Drawing_Call> down = Arrow_Calls(Arrow::Down, Ov_MOTIF_LOOK, false);
    ASSERT_EQ(down.size(), 4u);
    // The styles are the reverse of the up arrow's at rest: the outline is in highlight and the
    // side drawn over it in shadow.
    EXPECT_EQ(down[0], Triangle_Call(c.highlight, Ov_Null_Style, 18, 35, 11, 20, 25, 20));
    EXPECT_EQ(down[1].line_style, c.shadow);
}

TEST_F(Scroll_Drawing, MacintoshArrowsAreFramedWhileActiveAndFilledByState)
{
    const Computed_Colors_Record_Data& c = *colors.Get_Data();
    struct Case {
        const char* what;
        bool pressed, active;
        Ov_Style inside;
        // The number of Draw_Triangle calls expected: two edges of a frame while active, none when
        // inactive.
        size_t frame_edges;
    };
    // The inactive glyph is filled with foreground, the same style that fills the box, so only its
    // shadow outline stands out.
    const Case cases[] = {
        {"at rest", false, true, c.background, 2},
        {"pressed", true, true, Ov_Black, 2},
        {"inactive", false, false, c.foreground, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<Drawing_Call> calls = Arrow_Calls(Arrow::Up, Ov_MACINTOSH_LOOK, k.pressed, k.active);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), Rectangle_Call(Ov_Black, c.foreground, 10, 20, 16, 16));
        EXPECT_EQ(Of(calls, "Draw_Triangle").size(), k.frame_edges);
        std::vector<Drawing_Call> glyph = Of(calls, "Draw_Quadrilateral");
        ASSERT_EQ(glyph.size(), 2u);
        // The head of the arrow. Its fourth point repeats the first, (12, 28), so the
        // quadrilateral is really a triangle with its tip at (17, 23).
        EXPECT_EQ(glyph[0], Quadrilateral_Call(c.shadow, k.inside, 12, 28, 22, 28, 17, 23, 12, 28));
        // The stem, a rectangle from (15, 28) to (19, 32) hanging from the base of the head.
        EXPECT_EQ(glyph[1], Quadrilateral_Call(c.shadow, k.inside, 15, 28, 15, 32, 19, 32, 19, 28));
        // Head and stem both outline y 28 where they meet. This line, in the fill style, covers
        // that seam from x 16 to 18 and leaves the outline at 15 and 19, so it has to come last.
        EXPECT_EQ(calls.back(), Line_Call(k.inside, 16, 28, 18, 28));
    }
}

TEST_F(Scroll_Drawing, TheHorizontalMacintoshGripIsTheVerticalOneLyingDown)
{
    Ov_Object vertical = Bar(Vertical_Scroll_Bar, Ov_MACINTOSH_LOOK).Get_Object(Ov_SCROLL_INDICATOR);
    Ov_Object horizontal = Bar(Horizontal_Scroll_Bar, Ov_MACINTOSH_LOOK).Get_Object(Ov_SCROLL_INDICATOR);
    const Computed_Colors_Record_Data& c = *Computed_Colors_Record(vertical.Get(Ov_STYLE_RECORD)).Get_Data();
    // Drawn_At_Origin returns the surface's own list, and drawing the horizontal indicator below
    // would replace it; hence the copy.
    std::vector<Drawing_Call> upright = Drawn_At_Origin(vertical);
    // The last five calls are the grip: a highlight patch from (5, 4) to (10, 12), then four
    // background lines two pixels apart, at y 5, 7, 9 and 11.
    EXPECT_EQ(upright, (std::vector<Drawing_Call>{
                           Rectangle_Call(c.highlight, c.background, 1, 1, 14, 15),
                           Quadrilateral_Call(c.shadow, Ov_Null_Style, 1, 0, 14, 0, 14, 15, 1, 15),
                           Rectangle_Call(Ov_Null_Style, c.highlight, 5, 4, 6, 9),
                           Line_Call(c.background, 5, 5, 10, 5),
                           Line_Call(c.background, 5, 7, 10, 7),
                           Line_Call(c.background, 5, 9, 10, 9),
                           Line_Call(c.background, 5, 11, 10, 11),
                       }));
    std::vector<Drawing_Call> lying = Drawn_At_Origin(horizontal);
    ASSERT_EQ(lying.size(), upright.size());
    for (size_t i = 0; i < upright.size(); ++i) {
        Drawing_Call turned = upright[i];
        std::vector<int>& n = turned.numbers;
        // Swapping each pair turns x into y and width into height, so the line (5, 7, 10, 7)
        // becomes (7, 5, 7, 10). The bound k + 1 also copes with a call that has no numbers.
        for (size_t k = 0; k + 1 < n.size(); k += 2)
            std::swap(n[k], n[k + 1]);
        EXPECT_EQ(lying[i], turned);
    }
}

TEST_F(Scroll_Drawing, TheBarDrawsItsTroughThenItsArrowsAndLastItsIndicator)
{
    for (Ov_Widget_Look look : {Ov_MOTIF_LOOK, Ov_WINDOWS_LOOK, Ov_MACINTOSH_LOOK}) {
        SCOPED_TRACE(int(look.Index()));
        Ov_Object bar = Bar(Vertical_Scroll_Bar, look);
        std::vector<Drawing_Call> parts;
        // The order of these keys is the order in which the bar is expected to draw its parts.
        for (Ov_Slot_Key key : {Ov_SCROLL_ARROW1, Ov_SCROLL_ARROW2, Ov_SCROLL_INDICATOR}) {
            surface->Forget_Calls();
            Ov_Object part = bar.Get_Object(key);
            Ov_Draw_Method draw = part.Get(Ov_DRAW_METHOD);
            // A part's position is relative to the bar, so the bar's own corner, (30, 10), is
            // passed as the offset. That makes the numbers match those of the whole bar.
            draw(part, surface.get(), 30, 10);
            parts.insert(parts.end(), surface->Calls().begin(), surface->Calls().end());
        }
        std::vector<Drawing_Call> drawn = Drawn(bar);
        // The parts are drawn inside the bar's box.
        ASSERT_GT(drawn.size(), parts.size() + 2);
        // Leaves out the closing Pop_Clip and takes as many calls as the parts made. With 24 calls
        // drawn and 20 from the parts, these are calls 3 to 22.
        std::vector<Drawing_Call> tail(drawn.end() - long(parts.size()) - 1, drawn.end() - 1);
        EXPECT_EQ(tail, parts);
        EXPECT_EQ(drawn.back().operation, "Pop_Clip");
    }
}

TEST_F(Scroll_Drawing, TheMacintoshTroughIsStippledOnlyWhileTheBarIsActive)
{
    Ov_Object bar = Bar(Vertical_Scroll_Bar, Ov_MACINTOSH_LOOK);
    const Computed_Colors_Record_Data& c = *Computed_Colors_Record(bar.Get(Ov_STYLE_RECORD)).Get_Data();
    std::vector<Drawing_Call> active = Drawn(bar);
    ASSERT_GE(active.size(), 2u);
    // The trough is painted twice over the same box, first in plain foreground and then with the
    // stipple on top.
    EXPECT_EQ(active[0], Rectangle_Call(Ov_Black, c.foreground, 30, 10, 16, 200));
    // The stipple style is taken from the call itself, so the comparison after it checks only the
    // outline and the box. The color and pattern are checked one by one below.
    const Ov_Style stipple = active[1].fill_style;
    EXPECT_EQ(active[1], Rectangle_Call(Ov_Black, stipple, 30, 10, 16, 200));
    EXPECT_EQ(stipple.Get_Fill_Style(), 2);
    float red, green, blue, shadow_red, shadow_green, shadow_blue;
    stipple.Get_Color_Values(red, green, blue);
    c.shadow.Get_Color_Values(shadow_red, shadow_green, shadow_blue);
    EXPECT_EQ(std::vector<float>({red, green, blue}), std::vector<float>({shadow_red, shadow_green, shadow_blue}));
    EXPECT_EQ(stipple.Get_Stipple().Get_Data(), Ov_Mac_Scroll_Stipple.Get_Data());
    // A redraw uses the same style.
    EXPECT_EQ(Drawn(bar)[1].fill_style, stipple);

    // The bar is made inactive through its command; its own Ov_ACTIVE is not set.
    Ov_Object inactive = Kept(Ov_Command.Create());
    inactive.Set(Ov_ACTIVE, false);
    bar.Set(Ov_COMMAND, inactive);
    std::vector<Drawing_Call> calls = Drawn(bar);
    EXPECT_EQ(calls.front(), Rectangle_Call(Ov_Black, c.foreground, 30, 10, 16, 200));
    EXPECT_EQ(Of(calls, "Draw_Rectangle").size(), 3u);  // the trough and the two arrows' boxes
    Ov_Object indicator = bar.Get_Object(Ov_SCROLL_INDICATOR);
    // An indicator of an inactive bar draws nothing, which is also why no grip rectangles enter
    // the count above.
    EXPECT_TRUE(Drawn(indicator).empty());
}

using Scroll_Drawing_Death = Scroll_Drawing;

// Each part is drawn with a value it cannot handle, and the expected text tells which check
// stopped the program. The arrow is drawn by itself first, then the whole bar, then the indicator.
TEST_F(Scroll_Drawing_Death, BadLooksAndDirectionsEndTheProgram)
{
    Ov_Object bar = Bar(Vertical_Scroll_Bar, Ov_WINDOWS_LOOK);
    Ov_Object arrow = bar.Get_Object(Ov_SCROLL_ARROW1);
    const Ov_Value bad_look(Ov_Widget_Look(3));
    // Setting the value and drawing both stand inside the block, since it is the drawing that is
    // expected to reject the direction.
    EXPECT_OV_FATAL(
        {
            arrow.Set(Ov_ARROW_DIRECTION, 4);
            Drawn(arrow);
        },
        ov_test::Fatal_Text("Bad Ov_Scroll_Arrow_Direction in arrow object"));
    EXPECT_OV_FATAL(
        {
            arrow.Set(Ov_WIDGET_LOOK, bad_look);
            Drawn(arrow);
        },
        ov_test::Fatal_Text("Illegal look detected in scroll_arrow_draw"));
    EXPECT_OV_FATAL(
        {
            // A fixed width: the narrow side's formula would end the program first.
            bar.Set(Ov_WIDTH, 16).Set(Ov_WIDGET_LOOK, bad_look);
            Drawn(bar);
        },
        ov_test::Fatal_Text("Illegal look detected in scroll_draw"));
    // The indicator is drawn by itself, because its message differs from those of the arrow and
    // the bar.
    EXPECT_OV_FATAL(
        {
            Ov_Object indicator = bar.Get_Object(Ov_SCROLL_INDICATOR);
            indicator.Set(Ov_WIDGET_LOOK, bad_look);
            Drawn(indicator);
        },
        ov_test::Fatal_Text("Unknown Look parameter"));
}

}  // namespace
