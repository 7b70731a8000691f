// The layout of scroll bars: where the arrows go, the trough the indicator moves in, and the
// indicator's length and place for the bar's value, in each look and direction.

#include "Scroll_Test.h"
#include "widgets/Ov_Scroll_Widgets.h"

using namespace widget_test;

namespace {

// Places bars and counters in a test window and compares their pieces with fixed pixel numbers. A
// bar's own box is in window coordinates, while the boxes of its arrows and indicator count from
// the bar's corner. The two table tests make a new bar for each row, so slots set for one row
// cannot reach the next. Tests that change a placed bar's slots call Settle before they read the
// layout.
class Scroll_Layout : public Scroll_Test {
protected:
    static Ov_Object Part(const Ov_Object& bar, Ov_Slot_Key key) { return bar.Get_Object(key); }
};

TEST_F(Scroll_Layout, ArrowsAndTroughFollowTheLookAndTheDirection)
{
    struct Case {
        const char* what;
        const Ov_Object& prototype;
        Ov_Widget_Look look;
        Box bar, arrow1, arrow2;
        // The trough is what the arrows leave along the bar: under Windows 200 - 2 * 16 = 168 from
        // 16. Motif arrows end at 16 and begin at 184, and a clear pixel at each end gives 17 to
        // 183, so 166. The counter's arrows touch, which gives 0, and in Motif 17 to 15, so -2:
        // the size may go negative.
        int area_min, area_size;
    };
    const Case cases[] = {
        {"vertical, Windows", Vertical_Scroll_Bar, Ov_WINDOWS_LOOK, {20, 20, 16, 200}, {0, 0, 16, 16},
         {0, 184, 16, 16}, 16, 168},
        {"vertical, Macintosh", Vertical_Scroll_Bar, Ov_MACINTOSH_LOOK, {20, 20, 16, 200}, {0, 0, 16, 16},
         {0, 184, 16, 16}, 16, 168},
        // The Motif pieces sit 4 pixels inside the sunken trough, which keeps a pixel clear at each end.
        {"vertical, Motif", Vertical_Scroll_Bar, Ov_MOTIF_LOOK, {20, 20, 20, 200}, {4, 4, 12, 12}, {4, 184, 12, 12},
         17, 166},
        {"horizontal, Windows", Horizontal_Scroll_Bar, Ov_WINDOWS_LOOK, {20, 20, 200, 16}, {0, 0, 16, 16},
         {184, 0, 16, 16}, 16, 168},
        {"horizontal, Motif", Horizontal_Scroll_Bar, Ov_MOTIF_LOOK, {20, 20, 200, 20}, {4, 4, 12, 12},
         {184, 4, 12, 12}, 17, 166},
        {"counter, Windows", Ov_Vertical_Up_Down_Counter, Ov_WINDOWS_LOOK, {20, 20, 16, 32}, {0, 0, 16, 16},
         {0, 16, 16, 16}, 16, 0},
        {"counter, Motif", Ov_Vertical_Up_Down_Counter, Ov_MOTIF_LOOK, {20, 20, 20, 32}, {4, 4, 12, 12},
         {4, 16, 12, 12}, 17, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ov_Object bar = Kept(Placed(c.prototype, c.look));
        EXPECT_EQ(Box_Of(bar), c.bar);
        EXPECT_EQ(Box_Of(Part(bar, Ov_SCROLL_ARROW1)), c.arrow1);
        EXPECT_EQ(Box_Of(Part(bar, Ov_SCROLL_ARROW2)), c.arrow2);
        EXPECT_EQ(Int(bar, Ov_SCROLL_AREA_MIN), c.area_min);
        EXPECT_EQ(Int(bar, Ov_SCROLL_AREA_SIZE), c.area_size);
    }
}

TEST_F(Scroll_Layout, TheIndicatorShowsTheVisiblePartAtTheValue)
{
    struct Case {
        const char* what;
        Ov_Widget_Look look;
        // Held as Ov_Value so that a row can give the range as integers or as floats.
        Ov_Value visible, first, last, value;
        // Fractions are cut off, not rounded. For a fifth visible, 0.2 * 168 = 33.6 gives length
        // 33, and the last place for the top is 16 + 168 - 33 = 151. Value 50 lies halfway along
        // those 135 pixels: 16 + 67.5 gives 83. In the float row 16 + 0.25 * 135 = 49.75 gives 49.
        int length, area_max, position;
    };
    const Case cases[] = {
        {"a fifth visible, halfway", Ov_WINDOWS_LOOK, Ov_Value(0.2f), Ov_Value(0), Ov_Value(100), Ov_Value(50), 33,
         151, 83},
        {"Motif", Ov_MOTIF_LOOK, Ov_Value(0.2f), Ov_Value(0), Ov_Value(100), Ov_Value(50), 33, 150, 83},
        {"more than all visible counts as all", Ov_WINDOWS_LOOK, Ov_Value(3.0f), Ov_Value(0), Ov_Value(100),
         Ov_Value(50), 168, 16, 16},
        {"a sliver keeps 6 pixels", Ov_WINDOWS_LOOK, Ov_Value(0.01f), Ov_Value(0), Ov_Value(100), Ov_Value(100), 6,
         178, 178},
        {"the Macintosh grip is always 16", Ov_MACINTOSH_LOOK, Ov_Value(0.5f), Ov_Value(0), Ov_Value(100),
         Ov_Value(0), 16, 168, 16},
        {"VALUE_1 above VALUE_2: 100 at the first arrow", Ov_WINDOWS_LOOK, Ov_Value(0.2f), Ov_Value(100),
         Ov_Value(0), Ov_Value(100), 33, 151, 16},
        {"beyond the range: that end", Ov_WINDOWS_LOOK, Ov_Value(0.2f), Ov_Value(0), Ov_Value(100), Ov_Value(250),
         33, 151, 151},
        {"a float range", Ov_WINDOWS_LOOK, Ov_Value(0.2f), Ov_Value(0.0f), Ov_Value(1.0f), Ov_Value(0.25f), 33, 151,
         49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ov_Object bar = Kept(Placed(Vertical_Scroll_Bar, c.look));
        bar.Set(Ov_PERCENT_VISIBLE, c.visible).Set(Ov_VALUE_1, c.first).Set(Ov_VALUE_2, c.last);
        bar.Set(Ov_VALUE, c.value);
        Settle();
        Ov_Object indicator = Part(bar, Ov_SCROLL_INDICATOR);
        EXPECT_EQ(Int(indicator, Ov_HEIGHT), c.length);
        EXPECT_EQ(Int(bar, Ov_SCROLL_AREA_MAX), c.area_max);
        EXPECT_EQ(Int(indicator, Ov_TOP), c.position);
        // Motif insets the indicator across the bar by the same 4 pixels as the arrows.
        EXPECT_EQ(Int(indicator, Ov_LEFT), c.look == Ov_MOTIF_LOOK ? 4 : 0);
    }
}

TEST_F(Scroll_Layout, AHorizontalIndicatorLiesAcrossAndMovesAlong)
{
    Ov_Object bar = Kept(Placed(Horizontal_Scroll_Bar, Ov_WINDOWS_LOOK));
    bar.Set(Ov_VALUE, 100);
    Settle();
    // Value 100 is the end of the range, so the left edge takes the 151 that is a vertical bar's
    // largest top.
    EXPECT_EQ(Box_Of(Part(bar, Ov_SCROLL_INDICATOR)), (Box{151, 0, 33, 16}));
}

TEST_F(Scroll_Layout, AnIndicatorWithoutABarHasTheDefaultPlace)
{
    // Created straight from the prototype's part and added to no bar, so there is no trough or
    // value to work from.
    Ov_Object indicator = Kept(Part(Vertical_Scroll_Bar, Ov_SCROLL_INDICATOR).Create());
    EXPECT_EQ(Int(indicator, Ov_TOP), 10);
    EXPECT_EQ(Int(indicator, Ov_HEIGHT), 10);
}

}  // namespace
