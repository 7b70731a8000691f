// The colours 3-D widgets derive from their fill style, the cache that shares them per style,
// and the record of widgets in monochrome windows.

#include <sstream>

#include "Widget_Test.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "widgets/Computed_Colors_Record.h"

using namespace widget_test;

namespace {

using Computed_Colors = Widget_Test;

// A base colour goes in and a record of foreground, background, shadow and two highlights comes
// out, and the tests check both the numbers and who shares the record. Records made from the same
// fill style share one cache entry, so identity is tested by comparing data pointers and lifetime
// by the cache's count. Widgets hand out their record through STYLE_RECORD, which depends on their
// fill style and on the window they are in.
struct Color {
    float red, green, blue;
};

::testing::AssertionResult Has_Color(const Ov_Style& style, Color expected)
{
    float red = 0, green = 0, blue = 0;
    style.Get_Color_Values(red, green, blue);
    // Channels are compared with a tolerance, since the expected values are rounded to four digits
    // at most and the results come from float arithmetic.
    constexpr float within = 0.001f;
    if (std::abs(red - expected.red) < within && std::abs(green - expected.green) < within &&
        std::abs(blue - expected.blue) < within)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << red << ", " << green << ", " << blue << ") is not ("
                                         << expected.red << ", " << expected.green << ", " << expected.blue << ")";
}

Color Grey(float level)
{
    return {level, level, level};
}

TEST_F(Computed_Colors, RecordsOfTheEdgeColours)
{
    struct Case {
        const char* name;
        Color base;
        Color foreground, background, shadow, highlight, highlight2;
        bool light;
    };
    // The grey rows show the factors. Black, lifted to 0.4, gives a background of 0.4 * 0.85 =
    // 0.34, a shadow of 0.4 * 0.24 = 0.096 and highlights of 0.4 * 1.45 = 0.58 and 0.4 * 1.1 =
    // 0.44. White starts at 1, so both highlights are cut off at 1. In a coloured row only the
    // luminance is scaled, which moves all channels by the same amount before clamping: red's
    // background is 0.06 below its foreground in green and blue.
    const Case cases[] = {
        {"white", Grey(1), Grey(1), Grey(0.85f), Grey(0.24f), Grey(1), Grey(1), true},
        // The luminance is lifted to 0.4 before the factors apply.
        {"black", Grey(0), Grey(0.4f), Grey(0.34f), Grey(0.096f), Grey(0.58f), Grey(0.44f), false},
        // A pure colour's highlight is brightened in its first channel below 1.
        {"red", {1, 0, 0}, {1.0f, 0.0976f, 0.097f}, {1.0f, 0.0376f, 0.037f}, {0.7962f, 0, 0},
         {1.0f, 0.778f, 0.277f}, {1.0f, 0.1376f, 0.137f}, false},
        // Not pure: the highlight only clamps, to white.
        {"purple", {1, 0.8f, 1}, {0.9997f, 0.7998f, 0.9972f}, {0.8674f, 0.6675f, 0.8649f},
         {0.3294f, 0.1294f, 0.3269f}, Grey(1), {1, 0.888f, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Computed_Colors_Record record(Ov_Style(double(c.base.red), double(c.base.green), double(c.base.blue)));
        EXPECT_TRUE(Has_Color(record->foreground, c.foreground));
        EXPECT_TRUE(Has_Color(record->background, c.background));
        EXPECT_TRUE(Has_Color(record->shadow, c.shadow));
        EXPECT_TRUE(Has_Color(record->highlight, c.highlight));
        EXPECT_TRUE(Has_Color(record->highlight2, c.highlight2));
        EXPECT_EQ(record->light, c.light);
    }
}

TEST_F(Computed_Colors, BrighteningAWhiteResultGivesLightGrey)
{
    // Every channel already 1: the first below 1 does not exist, and white turns grey.
    EXPECT_TRUE(Has_Color(Ov_YIQ_To_Style(1.45f, 0, 0, true), Grey(0.9f)));
    // The derived styles carry the colour only.
    Ov_Style derived = Ov_YIQ_To_Style(0.5f, 0, 0, false);
    // Both start at -1, which is neither expected result, so the checks show that the call wrote
    // them.
    std::int16_t thickness = -1;
    int cap = -1;
    derived.Get_Line_Thickness_Values(thickness, cap);
    EXPECT_EQ(thickness, 0);
    EXPECT_EQ(cap, 1);
    EXPECT_EQ(derived.Get_Fill_Style(), 0);
    EXPECT_FALSE(derived.Get_Stipple().Is_Valid());
}

TEST_F(Computed_Colors, WidgetsOfOneFillStyleShareOneRecordUntilBothAreGone)
{
    Ov_Style fill(0.2, 0.6, 0.3);
    // The cache may already hold other styles, so the counts below are relative to this one.
    int cached_before = Ov_Computed_Colors_Cache_Count();
    // These two are not passed to Kept, because the test destroys them itself to watch the cache.
    Ov_Object first = Border_Rectangle.Create();
    Ov_Object second = Border_Rectangle.Create();
    for (Ov_Object widget : {first, second})
        widget.Set(Ov_FILL_STYLE, fill.To_Wrapper());
    Computed_Colors_Record first_record = first.Get(Ov_STYLE_RECORD);
    Computed_Colors_Record second_record = second.Get(Ov_STYLE_RECORD);
    EXPECT_EQ(first_record.Get_Data(), second_record.Get_Data());
    EXPECT_EQ(Ov_Computed_Colors_Cache_Count(), cached_before + 1);
    // The test's own handles are emptied first. They refer to the same record and would otherwise
    // keep it alive after both widgets are destroyed.
    first_record = Computed_Colors_Record();
    second_record = Computed_Colors_Record();

    first.Destroy();
    // The second widget still uses the record, so the entry must survive the first one's end.
    EXPECT_EQ(Ov_Computed_Colors_Cache_Count(), cached_before + 1);
    second.Destroy();
    EXPECT_EQ(Ov_Computed_Colors_Cache_Count(), cached_before);
    // The cache let go of the style too: this handle is its only holder.
    EXPECT_TRUE(fill.Get_Data()->Has_One_Reference());
}

TEST_F(Computed_Colors, ACopyOfACachedRecordLeavesTheCacheAlone)
{
    Ov_Style fill(0.7, 0.1, 0.5);
    Computed_Colors_Record record(fill);
    int cached = Ov_Computed_Colors_Cache_Count();
    {
        Computed_Colors_Record shared = record;
        Computed_Colors_Record copy = shared;
        // Until this call all three handles share one data block; afterwards copy has a block of
        // its own while shared and record stay on the cached one.
        copy.Unshared_Data();
        EXPECT_NE(copy.Get_Data(), record.Get_Data());
        EXPECT_EQ(copy->highlight, record->highlight);
        // The two blocks compare unequal although their highlights match, so equality here does
        // not mean equal colours.
        EXPECT_FALSE(*copy.Get_Data() == *record.Get_Data());
    }
    // The copy is gone; the cached record and its entry stay.
    EXPECT_EQ(Ov_Computed_Colors_Cache_Count(), cached);
    // Asking again for the same style must find the cached block, which shows that the copy's end
    // did not remove the entry.
    EXPECT_EQ(Computed_Colors_Record(fill).Get_Data(), record.Get_Data());
    EXPECT_EQ(fill.Get_Data()->Reference_Count(), 3);  // this handle, the record's key, the cache
}

TEST_F(Computed_Colors, MonochromeWindowsGiveTheMonochromeRecord)
{
    Placed_Instances placed = Placed_By_Depth(Border_Rectangle);
    // Comparing data pointers shows that the widget uses the common monochrome record itself, not
    // one with the same colours.
    EXPECT_EQ(Computed_Colors_Record(placed.in_monochrome.Get(Ov_STYLE_RECORD)).Get_Data(),
              Ov_Monochrome_Colors_Record().Get_Data());
    EXPECT_EQ(Computed_Colors_Record(placed.in_color.Get(Ov_STYLE_RECORD))->key, Ov_Orvane_Purple);
    // A widget in no window is treated like one in a colour window: its record is keyed by the
    // fill style.
    EXPECT_EQ(Computed_Colors_Record(placed.in_none.Get(Ov_STYLE_RECORD))->key, Ov_Orvane_Purple);
    // Moved into the colour window, the record follows.
    Ov_Object(placed.in_color.Get_Owner()).Add_Part(placed.in_monochrome.Detach_From_Owner());
    EXPECT_EQ(Computed_Colors_Record(placed.in_monochrome.Get(Ov_STYLE_RECORD))->key, Ov_Orvane_Purple);
}

TEST_F(Computed_Colors, FillStylesThatAreNoStyles)
{
    Ov_Object widget = Kept(Border_Rectangle.Create());
    // A number is accepted as a fill style and yields a record without key or foreground, yet
    // marked light.
    widget.Set(Ov_FILL_STYLE, 7);
    Computed_Colors_Record record = widget.Get(Ov_STYLE_RECORD);
    EXPECT_FALSE(record->key.Is_Valid());
    EXPECT_FALSE(record->foreground.Is_Valid());
    EXPECT_TRUE(record->light);
    widget.Set(Ov_FILL_STYLE, Ov_Window);
    // Storing an object that is not a style succeeds; the fatal error comes only when the record
    // is asked for, because the conversion happens then.
    EXPECT_OV_FATAL(widget.Get(Ov_STYLE_RECORD),
                    ov_test::Fatal_Text_After("** Tried to set a Ov_Style with a non Ov_Style wrapper: <Ov_Window>\n"));
}

TEST_F(Computed_Colors, PrintsItsAddressAndColours)
{
    Computed_Colors_Record record(Ov_Style(0.0, 0.0, 0.0));
    std::ostringstream text;
    record.Print(text);
    std::ostringstream expected;
    // The address differs from run to run, so the expected text is built from the same record. The
    // colours are those of the black row above.
    expected << '[' << static_cast<const void*>(record.Get_Data()) << "] fore=(0.4,0.4,0.4) back=(0.34,0.34,0.34)"
             << " shad=(0.096,0.096,0.096) high=(0.58,0.58,0.58) high2=(0.44,0.44,0.44) light=0";
    EXPECT_EQ(text.str(), expected.str());
}

}  // namespace
