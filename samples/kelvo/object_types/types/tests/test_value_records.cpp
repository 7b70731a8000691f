// The records of fonts, times and styles: shared fonts through the font table, times,
// combined colours by their two styles and other styles by their attributes, and damaged
// records that fail without ending the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/types/Font_Table.h"
#include "object_types/types/Value_Records.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Stipple_Styles.h"
#include "object_types/base/Style_Naming.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Time.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Style.h"

namespace {

// Saves and loads values through a context of its own, which starts from the default one and gains
// the font, time and colour records. The tests compare either the exact text written or the object
// read back, and for damaged text the state of the stream.
class Value_Records_Test : public ::testing::Test {
protected:
    Value_Records_Test()
    {
        // The palette as the colour dialog enters it at start-up (once for the program),
        // with its documents' names.
        enter_color_dialog_styles();
        // The assignment has to come before the three calls below, since it would replace whatever
        // they had entered.
        context = Ov_Default_Load_Save_Context;
        add_font_records(context);
        add_time_records(context);
        add_color_records(context);
    }
    ~Value_Records_Test() override { context.Forget_Items(); }

    std::string Saved(const Ov_Value& value)
    {
        // Items remembered from an earlier save are dropped first, so each text starts again at
        // D0, as the expected strings require.
        context.Forget_Items();
        std::ostringstream out;
        context.Save(out, value);
        return out.str();
    }
    // A failed load shows in the stream's fail state, handed out through failed when the caller
    // asks for it. Forgetting the items first lets every text use the numbers from D0 on again.
    Ov_Value Loaded(const std::string& text, bool* failed = nullptr)
    {
        context.Forget_Items();
        std::istringstream in(text);
        Ov_Value value = context.Load(in);
        if (failed)
            *failed = in.fail();
        return value;
    }
    // Builds the text of a font record by hand: the type name under D0, then family, bold, italic,
    // underline and size as D1 to D5, each with its own type line.
    static std::string Font_Record(int family, bool bold, bool italic, bool underline, int size)
    {
        auto flag = [](bool on) { return on ? "true" : "false"; };
        return "D0\nFONT\nD1\nOv_INT\n" + std::to_string(family) + "\nD2\nOv_BOOL\n" + flag(bold) +
               "\nD3\nOv_BOOL\n" + flag(italic) + "\nD4\nOv_BOOL\n" + flag(underline) + "\nD5\nOv_INT\n" +
               std::to_string(size) + "\n";
    }

    Ov_Load_Save_Context context;
};

TEST_F(Value_Records_Test, FontsComeFromTheTableOneObjectPerAttributes)
{
    EXPECT_EQ(font_key(1, true, false, true, 2), 54);  // serif, bold, underline, large
    EXPECT_EQ(Ov_Font(Loaded(Font_Record(0, false, false, false, 1))), Ov_Default_Font);
    // Size 16 is accepted here, while size 7 is refused in the test of damaged records.
    const Ov_Font medium_tall = Loaded(Font_Record(0, false, false, false, 16));
    const Ov_Font bold_small = Loaded(Font_Record(0, true, false, false, 0));
    ASSERT_TRUE(medium_tall.Is_Valid());
    ASSERT_TRUE(bold_small.Is_Valid());
    EXPECT_NE(medium_tall, bold_small);
    EXPECT_NE(medium_tall, Ov_Default_Font);
    EXPECT_EQ(Ov_Font(Loaded(Font_Record(0, false, false, false, 16))), medium_tall);
    EXPECT_EQ(Ov_Font(Loaded(Font_Record(0, true, false, false, 0))), bold_small);
    // A saved font reads back as the same object.
    const Ov_Font serif(1, true, true, false, 3);
    const std::string text = Saved(Ov_Value(serif.To_Wrapper()));
    EXPECT_EQ(text, Font_Record(1, true, true, false, 3));
    const Ov_Font loaded = Loaded(text);
    // Sameness is checked between two loads, because serif was built by the constructor and did
    // not come from a load.
    EXPECT_EQ(Ov_Font(Loaded(Saved(Ov_Value(loaded.To_Wrapper())))), loaded);
}

TEST_F(Value_Records_Test, TimesKeepTheirMilliseconds)
{
    const std::string text = Saved(Ov_Value(Ov_Time(250u).To_Wrapper()));
    EXPECT_EQ(text, "D0\nTIME\nD1\nOv_LONG\n250\n");
    EXPECT_EQ(Ov_Time(Loaded(text)).Get_Milliseconds(), 250u);
    // Times are written as Ov_LONG, but a record holding an Ov_INT is read as well, and 0 is a
    // valid time.
    EXPECT_EQ(Ov_Time(Loaded("D0\nTIME\nD1\nOv_INT\n0\n")).Get_Milliseconds(), 0u);
}

TEST_F(Value_Records_Test, CombinedColoursLoadAsTheCombinationAndNullHalvesFollowTheColourRule)
{
    const Ov_Style combined = combine_styles(Ov_Line_2, palette_style(24));
    const std::string text = Saved(Ov_Value(combined.To_Wrapper()));
    EXPECT_EQ(text.substr(0, 9), "D0\nCOLOR\n");
    EXPECT_EQ(Ov_Style(Loaded(text)), combined);
    // Equal payloads mean that loading gives back the very object combine_styles made, not a copy
    // that looks the same.
    EXPECT_EQ(Loaded(text).Get_Payload(), Ov_Value(combined.To_Wrapper()).Get_Payload());

    bool failed = true;
    // N stands for a null half. Without the first half the record still loads without failure, but
    // the value is no style.
    const Ov_Value no_base = Loaded("D0\nCOLOR\nN\nPPALETTE_COLOR 24\n", &failed);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(Ov_Style::Holds_Type(no_base));

    // Without the second half the result is a style of its own, black and as thick as Ov_Line_2.
    const Ov_Style black = Loaded("D0\nCOLOR\nPOv_Line_2\nN\n");
    ASSERT_TRUE(black.Is_Valid());
    EXPECT_NE(black, Ov_Line_2);
    EXPECT_EQ(black.Get_Data()->Thickness(), Ov_Line_2.Get_Data()->Thickness());
    EXPECT_EQ(black.Get_Data()->Color(), RGB(0, 0, 0));
    // Written again as the same pair, and read back as the same style.
    EXPECT_EQ(Ov_Style(Loaded(Saved(Ov_Value(black.To_Wrapper())))), black);
}

TEST_F(Value_Records_Test, AStyleNoDialogMadeRoundTripsByItsAttributes)
{
    // Has to run before Checker_Style is read below. Of the values fetched there, just the stipple
    // is used.
    make_stipple_styles();
    const unsigned char dashes[3] = {2, 5, 9};
    Ov_Image_Array stipple;
    {
        std::int16_t thickness;
        int cap, join, line_style, dash_length, fill_style, fill_rule;
        const unsigned char* dash_list;
        Checker_Style.Get_Line_And_Fill_Values(thickness, cap, join, line_style, dash_list, dash_length, fill_style,
                                               fill_rule, stipple);
    }
    // The first style has three dashes and a stipple, the second takes the first two dashes and
    // has no stipple. The colour parts 0, 0.25, 0.5 and 1 are exact in binary, so they can be
    // compared for equality after the trip through text.
    for (const Ov_Style& style : {Ov_Style(0.25, 0.5, 1.0, 3, 2, 1, 1, dashes, 3, 2, 1, stipple),
                                  Ov_Style(1.0, 0.0, 0.5, 0, 1, 0, 0, dashes, 2, 0, 0)}) {
        const std::string text = Saved(Ov_Value(style.To_Wrapper()));
        EXPECT_EQ(text.substr(0, 9), "D0\nSTYLE\n");
        const Ov_Style loaded = Loaded(text);
        ASSERT_TRUE(loaded.Is_Valid()) << text;
        // Styles with the same attributes are still unequal when they are separate objects, which
        // is why each attribute is compared in turn.
        EXPECT_NE(loaded, style);
        EXPECT_EQ(loaded.Get_Data()->Red(), style.Get_Data()->Red());
        EXPECT_EQ(loaded.Get_Data()->Green(), style.Get_Data()->Green());
        EXPECT_EQ(loaded.Get_Data()->Blue(), style.Get_Data()->Blue());
        EXPECT_EQ(loaded.Get_Data()->Thickness(), style.Get_Data()->Thickness());
        EXPECT_EQ(loaded.Get_Data()->Cap_Style(), style.Get_Data()->Cap_Style());
        EXPECT_EQ(loaded.Get_Data()->Join_Style(), style.Get_Data()->Join_Style());
        EXPECT_EQ(loaded.Get_Data()->Line_Style(), style.Get_Data()->Line_Style());
        // The dash list is a pointer and a length without a terminator; copying both into strings
        // compares the bytes instead of the addresses.
        EXPECT_EQ(std::string(loaded.Get_Data()->Dash_List(), loaded.Get_Data()->Dash_List() + loaded.Get_Data()->Dash_Length()),
                  std::string(style.Get_Data()->Dash_List(), style.Get_Data()->Dash_List() + style.Get_Data()->Dash_Length()));
        EXPECT_EQ(loaded.Get_Data()->Fill_Style(), style.Get_Data()->Fill_Style());
        EXPECT_EQ(loaded.Get_Data()->Fill_Rule(), style.Get_Data()->Fill_Rule());
        EXPECT_EQ(loaded.Get_Data()->Stipple().Is_Valid(), style.Get_Data()->Stipple().Is_Valid());
        // The same text again: the stipple's rows came back as they were.
        EXPECT_EQ(Saved(Ov_Value(loaded.To_Wrapper())), text);
    }
}

TEST_F(Value_Records_Test, DamagedRecordsFailWithOneMessageAndNoValue)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text has one thing wrong: a number out of range, a field of the wrong type, or an end
    // that comes too early. The last is a full style record, from colours D1 to D3 through the
    // empty dash list D8 to the fill rule D10, whose stipple D11 lists just three rows.
    const Case cases[] = {
        {"family 9", Font_Record(9, false, false, false, 1)},
        {"size 7", Font_Record(0, false, false, false, 7)},
        {"a flag that is a number", "D0\nFONT\nD1\nOv_INT\n0\nD2\nOv_INT\n1\n"},
        {"a negative time", "D0\nTIME\nD1\nOv_LONG\n-5\n"},
        {"a time that is a string", "D0\nTIME\nD1\nOv_STRING\n3\n250\n"},
        {"a base style that is a number", "D0\nCOLOR\nD1\nOv_INT\n3\nN\n"},
        {"a record cut short", "D0\nFONT\nD1\nOv_INT\n0\nD2\nOv_BOOL\ntrue\n"},
        {"a stipple of three rows", "D0\nSTYLE\nD1\nOv_FLOAT\n0\nD2\nOv_FLOAT\n0\nD3\nOv_FLOAT\n0\nD4\nOv_INT\n0\n"
                                    "D5\nOv_INT\n1\nD6\nOv_INT\n0\nD7\nOv_INT\n0\nD8\nOv_VALUE_LIST\n0\n"
                                    "D9\nOv_INT\n2\nD10\nOv_INT\n0\nD11\nOv_VALUE_LIST\n3\nD12\nOv_INT\n1\n"
                                    "D13\nOv_INT\n2\nD14\nOv_INT\n3\n"},
    };
    // The table is shared by the whole program and may already hold fonts from other tests, so the
    // check at the end compares with this count: a refused font must not be entered.
    const int fonts_before = font_table().Count();
    for (const Case& each : cases) {
        testing::internal::CaptureStderr();
        bool failed = false;
        const Ov_Value value = Loaded(each.text, &failed);
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(failed) << each.what;
        EXPECT_FALSE(value.Has_Value()) << each.what;
        // Searching backwards from position 0 can match nowhere but at the start, so this asks
        // whether the output begins with the message; the single newline checked next shows that
        // nothing followed it.
        EXPECT_EQ(written.rfind("** Document error in ", 0), 0u) << each.what << ": " << written;
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << each.what << ": " << written;
    }
    EXPECT_EQ(font_table().Count(), fonts_before);
}

}  // namespace
