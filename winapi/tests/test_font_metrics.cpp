// The text engine's choice of faces and the metrics it reports for them.

#include "Text_Test_Fonts.h"

#include "text/Font_Cache_internal.h"
#include "text/Font_Instance_internal.h"
#include "text/Text_Font_internal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace winapi::text;
using namespace text_test;

namespace {

// EXPECT_NE records a failure but does not stop, so null can still be returned; a test that goes
// on to use the font asserts on it again.
std::unique_ptr<Text_Font> Font(const Font_Request& request)
{
    std::unique_ptr<Text_Font> font = Text_Font::Create(Logical_Font(request));
    EXPECT_NE(font, nullptr) << "no font for face \"" << request.face << "\"";
    return font;
}

// Joins the family and style names FreeType read from the opened font file, so a test sees which
// face was really chosen and not the name that was asked for.
std::string Face_Name(const Text_Font& font)
{
    const FT_Face face = font.Instance().Face().Face();
    return std::string(face->family_name) + " " + face->style_name;
}

}  // namespace

TEST(Font_Metrics, SansAtTwelvePointsHasPlausibleWindowsMetrics)
{
    const std::unique_ptr<Text_Font> font = Text_Font::Create(Sans_12_Points());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Face_Name(*font), "Liberation Sans Regular");
    const TEXTMETRICA& tm = font->Metrics();
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    // Twelve points at 96 dots per inch are 12 * 96 / 72 = 16 pixels, the default height of -16 in
    // Font_Request. Internal leading is what the cell has beyond the em, so taking it off must
    // leave 16.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 16) << "a negative lfHeight is the em height";
    // The ranges for ascent and descent leave a pixel or so for rounding; the sum check above
    // still ties them to tmHeight.
    EXPECT_GE(tm.tmAscent, 13);
    EXPECT_LE(tm.tmAscent, 15);
    EXPECT_GE(tm.tmDescent, 3);
    EXPECT_LE(tm.tmDescent, 4);
    EXPECT_EQ(tm.tmExternalLeading, 1);
    EXPECT_EQ(tm.tmAveCharWidth, 7) << "the weighted average of the lower-case letters, as Windows' faces carry";
    EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmOverhang, 0);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_EQ(tm.tmPitchAndFamily, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH)
        << "TMPF_FIXED_PITCH marks a variable-pitch font";
    EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
}

TEST(Font_Metrics, TheSameRequestGivesTheSameMetricsAndSharesItsInstance)
{
    const std::unique_ptr<Text_Font> first = Text_Font::Create(Sans_12_Points());
    const std::unique_ptr<Text_Font> second = Text_Font::Create(Sans_12_Points());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // memcmp also compares the padding after the last byte field, so the metrics have to be built
    // over memory with equal contents, such as a zeroed structure.
    EXPECT_EQ(std::memcmp(&first->Metrics(), &second->Metrics(), sizeof(TEXTMETRICA)), 0);
    // Both fonts are alive here, so equal addresses mean one shared instance and not memory used
    // again after a release.
    EXPECT_EQ(&first->Instance(), &second->Instance());
}

// Each lfHeight is paired with the pixels per em it must end up as. For a cell of 20 that is 20 *
// 2048 / 2288 = 17.9, rounded to 18; zero asks for the default size, here an em of 14. Huge
// heights of either sign stop at 1024. 0x80000000 is the lowest LONG, whose negation does not fit
// in a LONG, so its sign cannot simply be flipped before clamping.
TEST(Font_Metrics, HeightsAskForEmOrCellAndAreClampedToSaneSizes)
{
    struct Case {
        LONG height;
        int em;
    };
    // A positive height asks for the cell: the em is the part of it the face's design
    // gives the em (2048 of 2288 units for Liberation Sans).
    for (const Case c : {Case{-16, 16}, Case{-11, 11}, Case{20, 18}, Case{0, 14}, Case{-100000, 1024}, Case{-1, 1},
                         Case{LONG(0x80000000u), 1024}, Case{0x7FFFFFFF, 1024}}) {
        const std::unique_ptr<Text_Font> font = Font({.face = "Arial", .height = c.height});
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->Instance().Metrics().ppem, c.em) << "lfHeight " << c.height;
    }
    // The em was rounded to get here, yet the reported cell must still be exactly the 20 pixels
    // asked for.
    const std::unique_ptr<Text_Font> cell = Font({.face = "Arial", .height = 20});
    EXPECT_EQ(cell->Metrics().tmHeight, 20);
}

TEST(Font_Metrics, RequestsMapToTheLiberationAndIpaFaces)
{
    struct Case {
        Font_Request request;
        const char* face;
    };
    // Known names match whatever their case, and an empty or unknown name falls back on the pitch
    // and family bits. The character set weighs more than a Western name: "Arial" gives a
    // different face once SHIFTJIS_CHARSET is asked for.
    const Case cases[] = {
        {{.face = "Arial"}, "Liberation Sans Regular"},
        {{.face = "times new roman"}, "Liberation Serif Regular"},
        {{.face = "Courier New"}, "Liberation Mono Regular"},
        {{.face = "", .pitch_and_family = VARIABLE_PITCH | FF_SWISS}, "Liberation Sans Regular"},
        {{.face = "", .pitch_and_family = VARIABLE_PITCH | FF_ROMAN}, "Liberation Serif Regular"},
        {{.face = "", .pitch_and_family = FIXED_PITCH}, "Liberation Mono Regular"},
        {{.face = "No Such Face Anywhere", .pitch_and_family = VARIABLE_PITCH | FF_ROMAN}, "Liberation Serif Regular"},
        {{.face = "Liberation Mono"}, "Liberation Mono Regular"},
        {{.face = gothic_face, .charset = SHIFTJIS_CHARSET, .pitch_and_family = FIXED_PITCH | FF_ROMAN},
         "IPAGothic Regular"},
        {{.face = p_mincho_face, .charset = SHIFTJIS_CHARSET, .pitch_and_family = VARIABLE_PITCH | FF_ROMAN},
         "IPAPMincho Regular"},
        {{.face = "MS Mincho", .charset = SHIFTJIS_CHARSET}, "IPAMincho Regular"},
        // A Japanese font named after a Western face gets a face with Japanese characters.
        {{.face = "Arial", .charset = SHIFTJIS_CHARSET}, "IPAGothic Regular"},
        {{.face = "", .charset = SHIFTJIS_CHARSET, .pitch_and_family = VARIABLE_PITCH | FF_ROMAN},
         "IPAPMincho Regular"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Text_Font> font = Font(c.request);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(Face_Name(*font), c.face) << "face \"" << c.request.face << "\"";
        // These requests leave the weight at 0 (FW_DONTCARE) and italic off, so no weight or slant
        // may be added to the regular face.
        EXPECT_FALSE(font->Instance().Synthetic_Bold());
        EXPECT_FALSE(font->Instance().Synthetic_Italic());
    }
}

TEST(Font_Metrics, BoldAndItalicChooseTheRealFaces)
{
    struct Case {
        Font_Request request;
        const char* face;
    };
    // FW_SEMIBOLD (600) is already enough to get the bold face, and the last case shows that style
    // selection also works when the family comes from the pitch bits alone.
    const Case cases[] = {
        {{.face = "Arial", .weight = FW_BOLD}, "Liberation Sans Bold"},
        {{.face = "Arial", .italic = true}, "Liberation Sans Italic"},
        {{.face = "Times New Roman", .weight = FW_BOLD, .italic = true}, "Liberation Serif Bold Italic"},
        {{.face = "", .pitch_and_family = FIXED_PITCH, .weight = FW_SEMIBOLD}, "Liberation Mono Bold"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Text_Font> font = Font(c.request);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(Face_Name(*font), c.face);
        // The chosen file already has the weight and slant; a synthetic flag set as well would
        // apply them twice.
        EXPECT_FALSE(font->Instance().Synthetic_Bold()) << c.face;
        EXPECT_FALSE(font->Instance().Synthetic_Italic()) << c.face;
    }
    EXPECT_EQ(Font({.face = "Arial", .weight = FW_BOLD})->Metrics().tmWeight, FW_BOLD);
    // The request's true becomes 1 in lfItalic, so passing that value through unchanged would fail
    // here: the metrics must report 255.
    EXPECT_EQ(Font({.face = "Arial", .italic = true})->Metrics().tmItalic, 255);
}

TEST(Font_Metrics, FacesWithoutBoldOrItalicAreEmboldenedAndSlanted)
{
    const Font_Request regular{.face = gothic_face, .charset = SHIFTJIS_CHARSET};
    // Copying the plain request leaves weight and italic as the only differences, so any change in
    // the metrics below comes from the synthesis.
    Font_Request bold_italic = regular;
    bold_italic.weight = FW_BOLD;
    bold_italic.italic = true;
    const std::unique_ptr<Text_Font> plain = Font(regular);
    const std::unique_ptr<Text_Font> synthetic = Font(bold_italic);
    ASSERT_NE(synthetic, nullptr);
    // The file is the same regular one the plain request gets, which is why both styles have to be
    // drawn synthetically.
    EXPECT_EQ(Face_Name(*synthetic), "IPAGothic Regular");
    EXPECT_TRUE(synthetic->Instance().Synthetic_Bold());
    EXPECT_TRUE(synthetic->Instance().Synthetic_Italic());
    EXPECT_EQ(synthetic->Metrics().tmWeight, FW_BOLD);
    // The extra pixel of an emboldened character is part of its advance, as the width check below
    // shows, and so is not reported again as overhang.
    EXPECT_EQ(synthetic->Metrics().tmOverhang, 0);
    EXPECT_EQ(synthetic->Char_Width('H'), plain->Char_Width('H') + 1) << "emboldening adds a pixel to each advance";
    EXPECT_EQ(synthetic->Metrics().tmHeight, plain->Metrics().tmHeight);
}

TEST(Font_Metrics, OneFaceFileIsOpenedOnceForAllSizesAndCharacterSets)
{
    // Gets the serif face opened before the count is taken, since the counter may already include
    // faces from earlier tests. The font is destroyed at the end of this statement, so the count
    // can stay the same below only if the cache keeps the face after its last font has gone.
    Font({.face = "Liberation Serif", .height = -9});
    const int opened = Font_Cache::Get().Faces_Opened();
    const std::unique_ptr<Text_Font> small = Font({.face = "Times New Roman", .height = -13});
    // Reaches the serif face by the family bits, while the font above reaches it by a Windows name
    // and the first by its own name; all three must lead to one opened file.
    const std::unique_ptr<Text_Font> large = Font({.face = "", .height = 40, .pitch_and_family = VARIABLE_PITCH | FF_ROMAN});
    EXPECT_EQ(Font_Cache::Get().Faces_Opened(), opened);
    EXPECT_EQ(&small->Instance().Face(), &large->Instance().Face());
    // The face is shared but the instance belongs to a size, so these two heights must not get the
    // same one.
    EXPECT_NE(&small->Instance(), &large->Instance());
}
