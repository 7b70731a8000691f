// Combining a pattern or line style with a colour, and naming styles in words, after the
// colour and highlight dialogs made their entries.

#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Stipple_Styles.h"
#include "object_types/base/Style_Naming.h"
#include "object_types/base/Style_Tables.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class Style_Naming_Test : public ::testing::Test {
protected:
    // Both sets of entries are in place before every test, so the tests that count entries start
    // from filled tables.
    Style_Naming_Test()
    {
        enter_color_dialog_styles();
        enter_highlight_dialog_styles();
    }

    // Copies the description into standard strings that the matchers can compare and print. The
    // words keep their leading blank, and their order is that of the list.
    static std::vector<std::string> Words(const Ov_Style& style)
    {
        std::vector<std::string> words;
        Ov_Value_List list = describe_style(style);
        // The list carries its own position, so Start has to come before the first Past_Last.
        for (list.Start(); !list.Past_Last(); list.Next())
            words.emplace_back(Ov_String(list.Get()));
        return words;
    }

    // Adds up the three tables, so one number shows when a lookup has entered something in one of
    // them.
    static int Entries()
    {
        return style_name_table().Count() + combined_style_table().Count() + style_part_table().Count();
    }
};

TEST_F(Style_Naming_Test, ThePlainChoicesGiveTheColourItselfAndTheNullPatternGivesNothing)
{
    // The squares are black, red, blue and white. Ov_Black as the pattern and Ov_Line_1 as the
    // line style both return the colour's own style and make no new one, while a null pattern
    // gives a null style whatever the colour.
    for (int square : {0, 6, 24, 63}) {
        Ov_Style color = palette_style(square);
        EXPECT_EQ(combine_styles(Ov_Black, color), color) << square;
        EXPECT_EQ(combine_styles(Ov_Line_1, color), color) << square;
        EXPECT_FALSE(combine_styles(Ov_Style(), color).Is_Valid()) << square;
    }
    // The same holds for a colour from outside the palette.
    EXPECT_EQ(combine_styles(Ov_Line_1, Ov_Cyan), Ov_Cyan);
}

TEST_F(Style_Naming_Test, ACombinationIsMadeOnceWithThePatternsLinesAndTheColoursColour)
{
    Ov_Style blue = palette_style(24);
    Ov_Style thick_blue = combine_styles(Ov_Line_2, blue);
    // A second request with the same pair returns the style made by the first. It must also differ
    // from both its ingredients, as the next two checks show.
    EXPECT_EQ(combine_styles(Ov_Line_2, blue), thick_blue);
    EXPECT_NE(thick_blue, blue);
    EXPECT_NE(thick_blue, Ov_Line_2);
    float red, green, blue_level;
    thick_blue.Get_Color_Values(red, green, blue_level);
    // Square 24 has the levels 003, so its colour is 0, 0, 1. These values carry no rounding, so
    // comparing them exactly is sound.
    EXPECT_EQ(std::vector<float>({red, green, blue_level}), std::vector<float>({0.0f, 0.0f, 1.0f}));
    std::int16_t thickness = 0;
    int cap = 0;
    thick_blue.Get_Line_Thickness_Values(thickness, cap);
    // The thickness comes from Ov_Line_2, while the colour above came from the palette.
    EXPECT_EQ(thickness, 2);

    // A null colour gives black.
    Ov_Style black_diamond = combine_styles(Ov_Diamond_Stipple, Ov_Style());
    black_diamond.Get_Color_Values(red, green, blue_level);
    EXPECT_EQ(std::vector<float>({red, green, blue_level}), std::vector<float>({0.0f, 0.0f, 0.0f}));
    // The fill style is taken from the pattern even though the colour is null.
    EXPECT_EQ(black_diamond.Get_Fill_Style(), 2);
    EXPECT_EQ(combine_styles(Ov_Diamond_Stipple, Ov_Style()), black_diamond);
}

// A document's combined colour may name no pattern: it is still made once, as the default
// style with the colour, and describes as clear.
TEST_F(Style_Naming_Test, ACombinationOfNoPatternIsTheDefaultStyleInTheColour)
{
    // combined_style_of accepts the null pattern for which combine_styles gives nothing, as the
    // last line of this test shows.
    Ov_Style red = combined_style_of(Ov_Style(), palette_style(6));
    EXPECT_EQ(combined_style_of(Ov_Style(), palette_style(6)), red);
    // Both styles are the same red, 1, 0, 0, yet they are separate styles, so the combination is
    // not described by the palette's name.
    EXPECT_NE(red, palette_style(6));
    float r, g, b;
    red.Get_Color_Values(r, g, b);
    EXPECT_EQ(std::vector<float>({r, g, b}), std::vector<float>({1.0f, 0.0f, 0.0f}));
    EXPECT_THAT(Words(red), ElementsAre(" clear"));
    EXPECT_FALSE(combine_styles(Ov_Style(), palette_style(6)).Is_Valid());
}

TEST_F(Style_Naming_Test, TheDialogsChoosersCombineAndNameThroughTheirSlots)
{
    // The chooser holds a colour and a line style in two slots, and two formulas derive the
    // combined style and the colour's name from them. Square 56 has the levels 123, the sky blue
    // named below.
    Ov_Object chooser = ROOT.Create();
    chooser.Add(COLOR_SLOT, palette_style(56).To_Wrapper()).Add(STYLE_SLOT, Ov_Dotted_Line.To_Wrapper());
    chooser.Add(Ov_LINE_STYLE, combine_color_style).Add(Ov_TEXT, name_of_color);
    Ov_Style dotted_sky_blue = chooser.Get(Ov_LINE_STYLE);
    EXPECT_EQ(dotted_sky_blue, combine_styles(Ov_Dotted_Line, palette_style(56)));
    EXPECT_STREQ(Ov_String(chooser.Get(Ov_TEXT)), " sky blue");

    // Only the colour is set here, and both formulas must follow it. Ov_Orange still combines with
    // the dotted line, but it has no name, so the text becomes empty.
    chooser.Set(COLOR_SLOT, Ov_Orange.To_Wrapper());
    EXPECT_EQ(Ov_Style(chooser.Get(Ov_LINE_STYLE)), combine_styles(Ov_Dotted_Line, Ov_Orange));
    EXPECT_STREQ(Ov_String(chooser.Get(Ov_TEXT)), "");
    // A null line style makes the combined style null although the colour is still set.
    chooser.Set(STYLE_SLOT, Ov_Style().To_Wrapper());
    EXPECT_FALSE(Ov_Style(chooser.Get(Ov_LINE_STYLE)).Is_Valid());
    chooser.Destroy();
}

TEST_F(Style_Naming_Test, DescriptionsNameThePatternOrLineStyleAndThenTheColour)
{
    // Neither style is entered under a name. Combined with a named partner, the first shows as "
    // *color*" and the second as " *style*", so a description keeps both its words even when one
    // part is unknown.
    Ov_Style unnamed_color(0.1, 0.2, 0.3);
    Ov_Style unnamed_style(0.5, 0.5, 0.5, 3);
    struct Described {
        const char* what;
        Ov_Style style;
        std::vector<std::string> words;
    };
    // A named style gives its one name, and a combined style gives the pattern's word before the
    // colour's. The last two rows are neither named nor combined, so they read " clear", just as
    // the null style does.
    for (const Described& described : {
             Described{"square 6", palette_style(6), {" red"}},
             Described{"square 12", palette_style(12), {" burgundy"}},
             Described{"the null style", Ov_Style(), {" clear"}},
             Described{"Ov_Red", Ov_Red, {" red"}},
             Described{"thick blue", combine_styles(Ov_Line_2, palette_style(24)), {" thick", " blue"}},
             Described{"very thick yellow", combine_styles(Ov_Line_8, Ov_Yellow), {" very thick", " yellow"}},
             Described{"diamond sky blue", combine_styles(Ov_Diamond_Stipple, palette_style(56)),
                       {" diamond", " sky blue"}},
             Described{"circled white", combine_styles(Circle_Style, palette_style(63)), {" circled", " white"}},
             Described{"checkered unnamed", combine_styles(Checker_Style, unnamed_color), {" checkered", " *color*"}},
             Described{"unnamed red", combine_styles(unnamed_style, palette_style(6)), {" *style*", " red"}},
             Described{"entered by nothing", Ov_Style(0.25, 0.5, 0.75), {" clear"}},
             Described{"a stock line", Ov_Line_4, {" clear"}},
         })
        EXPECT_THAT(Words(described.style), ElementsAreArray(described.words)) << described.what;
}

TEST_F(Style_Naming_Test, ColourNamesOnlyForNamedColours)
{
    // style_name answers with a null pointer where describe_style says " clear". Line styles can
    // have names too, as Ov_Dashed_Line shows, while Ov_Black has none although square 0 is also
    // black.
    EXPECT_STREQ(style_name(palette_style(12)), " burgundy");
    EXPECT_STREQ(style_name(Ov_Dashed_Line), " dashed");
    EXPECT_EQ(style_name(Ov_Style(0.3, 0.3, 0.3)), nullptr);
    EXPECT_EQ(style_name(Ov_Black), nullptr);
    EXPECT_EQ(style_name(Ov_Style()), nullptr);
}

TEST_F(Style_Naming_Test, NamingAndDescribingPassingStylesAddsNoEntry)
{
    // Counted after the fixture has made its entries, so only the lookups below could change the
    // number.
    int entries = Entries();
    for (int i = 0; i < 1000; ++i) {
        // The red value runs from 0 to 0.999 in steps of 0.001, so each round asks about a
        // different style; a lookup that entered what it did not find would add entries here.
        Ov_Style passing(i / 1000.0, 0.5, 0.5);
        EXPECT_THAT(Words(passing), ElementsAre(" clear"));
        EXPECT_EQ(style_name(passing), nullptr);
    }
    EXPECT_EQ(Entries(), entries);
}

TEST_F(Style_Naming_Test, TheEntriesAreMadeOnce)
{
    // The fixture has already entered both sets, so the calls below are repeats and must leave the
    // count as it is.
    int entries = Entries();
    enter_color_dialog_styles();
    enter_highlight_dialog_styles();
    EXPECT_EQ(Entries(), entries);
}

}  // namespace
