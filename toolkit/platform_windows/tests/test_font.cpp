/*
 * Pins down how a font prints itself, which logical font it asks Windows for, and how its shared
 * data and the Windows font in it live and die. Tests build an Ov_Font from a family code, three
 * style flags and a size code, or from a face name, then inspect it through Printed for the text
 * or Requested for the LOGFONTA. The Windows font is made on the first Get_Windows_Font call and
 * cached in the reference-counted data, so the later tests compare handles and counts. The
 * expected heights hold for a screen of 96 dots per inch.
 */
#include <windows.h>

#include <sstream>
#include <string>

#include "Ov_Test_Support.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Font.h"

namespace {

using ::testing::MatchesRegex;

std::string Printed(const Ov_Font& font)
{
    std::ostringstream stream;
    stream << font;
    return stream.str();
}

// The logical font Windows was asked for.
LOGFONTA Requested(const Ov_Font& font)
{
    // The context is needed just while the font is made, so it goes back before the font is
    // examined. A temporary Ov_Font may be passed in: it lives until the caller's full expression
    // ends, and keeps the handle valid until then.
    HDC screen = GetDC(nullptr);
    HFONT windows_font = font.Get_Data()->Get_Windows_Font(screen);
    ReleaseDC(nullptr, screen);
    LOGFONTA logical{};
    // GetObjectA returns the number of bytes it filled in, and 0 for a bad handle, so a failed
    // font shows up here and not as puzzling zeros in the callers.
    EXPECT_EQ(GetObjectA(windows_font, sizeof logical, &logical), int(sizeof logical));
    return logical;
}

// Byte escapes keep these names the same whatever encoding the compiler assumes for the source.
const char gothic[] = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
const char mincho[] = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
const char p_gothic[] = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
const char p_mincho[] = "\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";

TEST(Font, PrintNamesFamilyFlagsAndSizeAfterTheAddress)
{
    EXPECT_THAT(Printed(Ov_Font(1, true, false, true, 2)),
                MatchesRegex(R"(Font\([0-9a-f]+\)=\[SERIF, BOLD, UNDERLINE, LARGE\])"));
    EXPECT_THAT(Printed(Ov_Font(2, false, true, false, 19)),
                MatchesRegex(R"(Font\([0-9a-f]+\)=\[SANS_SERIF, ITALIC, TVERY_LARGE\])"));
    // An unknown family such as 9 leaves its word empty, but the comma before the size stays.
    EXPECT_THAT(Printed(Ov_Font(9, false, false, false, 0)), MatchesRegex(R"(Font\([0-9a-f]+\)=\[, SMALL\])"));

    Ov_Font font(0, false, false, false, 1);
    std::ostringstream address;
    // The printed address is that of the shared data, not of the Ov_Font object, in hexadecimal
    // without a prefix.
    address << std::hex << reinterpret_cast<std::uintptr_t>(font.Get_Data());
    EXPECT_EQ(Printed(font), "Font(" + address.str() + ")=[FIXED, MEDIUM]");

    EXPECT_EQ(Printed(Ov_Font()), "(Ov_Font)NULL");
}

TEST(Font, RegisteredNameIsPrintedInsteadOfTheDescription)
{
    Ov_Font font(0, false, false, false, 1);
    Ov_Set_Debug_Name(font.Get_Data(), "Test_Named_Font");
    EXPECT_EQ(Printed(font), "Test_Named_Font");
    // The name was registered under the data's address, which a later font could be given again,
    // so it is removed while the font still exists.
    Ov_Clear_Debug_Name(font.Get_Data());
}

TEST(Font, SizeCodesOutsideTheTableAreTenPointsAndPrintNoSizeWord)
{
    const int table[][2] = {{0, 6}, {1, 8}, {2, 12}, {3, 18}, {16, 9}, {17, 11}, {18, 14}, {19, 20}};
    for (const auto& [code, points] : table)
        EXPECT_EQ(Ov_Font_Size_Points(code), points) << "code " << code;
    // These codes lie just outside the two runs 0 to 3 and 16 to 19, between them, and far beyond.
    for (int code : {-1, 4, 10, 15, 20, 1000}) {
        EXPECT_EQ(Ov_Font_Size_Points(code), 10) << "code " << code;
        EXPECT_THAT(Printed(Ov_Font(0, false, false, false, code)), MatchesRegex(R"(Font\([0-9a-f]+\)=\[FIXED\])"));
        // Ten points at 96 dots per inch are 10 * 96 / 72 = 13.33 pixels, rounded to 13. The minus
        // sign asks Windows for a character height instead of a cell height.
        EXPECT_EQ(Requested(Ov_Font(0, false, false, false, code)).lfHeight, -13) << "code " << code;
    }
}

TEST(Font, FamiliesGiveTheirPitchAndFamilyByte)
{
    // The low bits hold the pitch and the high four the family: 0x12 is VARIABLE_PITCH with
    // FF_ROMAN, 0x22 is VARIABLE_PITCH with FF_SWISS.
    const int expected[] = {0x01, 0x12, 0x22, 0x11, 0x12, 0x11, 0x11};
    for (int family = 0; family < 7; ++family)
        EXPECT_EQ(Ov_Font_Pitch_And_Family(family), expected[family]) << "family " << family;
    EXPECT_EQ(Ov_Font_Pitch_And_Family(7), 0);
    EXPECT_EQ(Ov_Font_Pitch_And_Family(-1), 0);
}

TEST(Font, WindowsFontAsksForTheFamilysFaceSizeAndFlags)
{
    struct Case {
        Ov_Font font;
        LONG height;
        const char* face;
        BYTE pitch_and_family;
        LONG weight;
        BYTE charset;
        BYTE out_precision;
    };
    // Heights are points * 96 / 72, rounded to the nearest pixel and negated: code 17 is 11
    // points, 14.67 pixels, so -15. An empty face leaves the choice to Windows, guided by pitch
    // and family. Family 4 changes face with its size: p_gothic at code 1, p_mincho at code 19.
    const Case cases[] = {
        {Ov_Font(2, false, false, false, 2), -16, "", 0x22, 0, ANSI_CHARSET, 0},
        {Ov_Font(1, true, false, false, 3), -24, "", 0x12, FW_BOLD, ANSI_CHARSET, 0},
        {Ov_Font(3, false, false, false, 17), -15, gothic, 0x11, 0, SHIFTJIS_CHARSET, OUT_TT_PRECIS},
        {Ov_Font(5, false, false, false, 18), -19, mincho, 0x11, 0, SHIFTJIS_CHARSET, OUT_TT_PRECIS},
        {Ov_Font(6, false, false, false, 2), -16, mincho, 0x11, 0, SHIFTJIS_CHARSET, OUT_TT_PRECIS},
        {Ov_Font(4, false, false, false, 1), -11, p_gothic, 0x12, 0, SHIFTJIS_CHARSET, OUT_TT_PRECIS},
        {Ov_Font(4, false, false, false, 19), -27, p_mincho, 0x12, 0, SHIFTJIS_CHARSET, OUT_TT_PRECIS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Printed(c.font));
        LOGFONTA logical = Requested(c.font);
        EXPECT_EQ(logical.lfHeight, c.height);
        EXPECT_STREQ(logical.lfFaceName, c.face);
        EXPECT_EQ(logical.lfPitchAndFamily, c.pitch_and_family);
        EXPECT_EQ(logical.lfWeight, c.weight);
        EXPECT_EQ(logical.lfCharSet, c.charset);
        EXPECT_EQ(logical.lfOutPrecision, c.out_precision);
        EXPECT_EQ(logical.lfItalic, 0);
        EXPECT_EQ(logical.lfUnderline, 0);
    }
    LOGFONTA slanted = Requested(Ov_Font(0, false, true, true, 1));
    EXPECT_EQ(slanted.lfItalic, 1);
    EXPECT_EQ(slanted.lfUnderline, 1);
}

TEST(Font, WindowsFontIsMadeOnceWhateverContextAsksLater)
{
    Ov_Font font(2, false, false, false, 2);
    EXPECT_EQ(font.Get_Data()->Cached_Windows_Font(), nullptr);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HFONT first = font.Get_Data()->Get_Windows_Font(screen);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(font.Get_Data()->Get_Windows_Font(memory), first);
    // Once the font is cached the context no longer matters, so even a null one returns the same
    // handle.
    EXPECT_EQ(font.Get_Data()->Get_Windows_Font(nullptr), first);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST(Font, FontWithoutContextIsMadeForTheScreen)
{
    Ov_Font font(2, false, false, false, 2);
    HFONT windows_font = font.Get_Data()->Get_Windows_Font(nullptr);
    LOGFONTA logical{};
    GetObjectA(windows_font, sizeof logical, &logical);
    // Size code 2 is 12 points, and 12 * 96 / 72 = 16, so the screen's resolution was used in
    // place of a context's.
    EXPECT_EQ(logical.lfHeight, -16);
}

TEST(Font, FaceNameFontsGuessFamilyAndSizeAndPrintTheName)
{
    struct Case {
        const char* name;
        int family;
        int size;
    };
    // The guess does not tell gothic from mincho: both give family 3, and both p_ names give 4.
    // The four of them get size code 17, while Arial gets family 0 and size code 1.
    const Case cases[] = {{"Arial", 0, 1}, {gothic, 3, 17}, {mincho, 3, 17}, {p_gothic, 4, 17}, {p_mincho, 4, 17}};
    for (const Case& c : cases) {
        Ov_Font font(c.name);
        Ov_String face;
        // The starting values are all wrong answers, so an output that Get left untouched would
        // fail below.
        int family = -1, size = -1;
        bool bold = true, italic = true, underline = true;
        font.Get(face, family, bold, italic, underline, size);
        EXPECT_STREQ(static_cast<const char*>(face), c.name);
        EXPECT_EQ(family, c.family) << c.name;
        EXPECT_EQ(size, c.size) << c.name;
        EXPECT_FALSE(bold || italic || underline);
        EXPECT_EQ(Printed(font), std::string("Font From File(") + c.name + ")");
    }
    EXPECT_STREQ(Requested(Ov_Font("Courier New")).lfFaceName, "Courier New");
    EXPECT_EQ(Requested(Ov_Font("Courier New")).lfHeight, -11);
}

TEST(Font, LongFaceNamesAreCutToWhatWindowsTakes)
{
    const std::string name(40, 'x');
    // LOGFONTA holds 32 characters for the face, the closing zero included, which leaves 31 of the
    // 40.
    EXPECT_EQ(std::string(Requested(Ov_Font(name.c_str())).lfFaceName), std::string(31, 'x'));
}

TEST(Font, GetFillsTheAttributesOfAFamilyFont)
{
    Ov_String face("stale");
    int family = 0, size = 0;
    bool bold = false, italic = false, underline = false;
    Ov_Font(6, true, true, false, 18).Get(face, family, bold, italic, underline, size);
    // A font made from a family code has no face name, so Get must clear the old text instead of
    // leaving it.
    EXPECT_FALSE(face.Is_Valid());
    EXPECT_EQ(family, 6);
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_FALSE(underline);
    EXPECT_EQ(size, 18);
}

TEST(FontDeathTest, GetOnANullFontIsFatal)
{
    Ov_String face;
    int family, size;
    bool bold, italic, underline;
    EXPECT_OV_FATAL(Ov_Font().Get(face, family, bold, italic, underline, size),
                    ov_test::Fatal_Text("Get called on NULL font"));
}

TEST(FontDeathTest, ValueOfAnotherTypeIsFatal)
{
    Ov_Value text("a string");
    EXPECT_OV_FATAL(Ov_Font font(text), ov_test::Fatal_Text_After(
                                            "** Tried to set a Ov_Font with a non Ov_Font wrapper: a string\n"));
}

TEST(Font, DistinctFontsMadeAlikeAreNotEqual)
{
    Ov_Font first(1, false, false, false, 2);
    Ov_Font second(1, false, false, false, 2);
    // Equality goes by the shared data and not by the attributes: first and second match in every
    // argument yet differ, while this copy is equal.
    Ov_Font shared = first;
    EXPECT_TRUE(first == shared);
    EXPECT_TRUE(first != second);
    EXPECT_FALSE(Ov_Value(first.To_Wrapper()) == Ov_Value(second.To_Wrapper()));
    EXPECT_TRUE(Ov_Value(first.To_Wrapper()) == Ov_Value(shared.To_Wrapper()));
}

TEST(Font, ValuesShareTheFontData)
{
    Ov_Font font(2, false, false, false, 1);
    Ov_Value value(font.To_Wrapper());
    EXPECT_TRUE(Ov_Font::Holds_Type(value));
    Ov_Font back(value);
    EXPECT_EQ(back.Get_Data(), font.Get_Data());
    // The three references are font, value and back.
    EXPECT_EQ(font.Get_Data()->Reference_Count(), 3);
}

TEST(Font, UnsharedCopyKeepsTheAttributesAndMakesItsOwnWindowsFont)
{
    Ov_Font font("Arial");
    Ov_Font other = font;
    HFONT original = font.Get_Data()->Get_Windows_Font(nullptr);
    // The data has two owners here, so asking for unshared data gives other a copy of its own and
    // drops the count of the first back to 1.
    Ov_Font_Data* copy = other.Unshared_Data();
    ASSERT_NE(copy, font.Get_Data());
    EXPECT_EQ(font.Get_Data()->Reference_Count(), 1);
    EXPECT_STREQ(copy->Face_Name(), "Arial");
    EXPECT_EQ(copy->Family(), 0);
    EXPECT_EQ(copy->Size(), 1);
    // The handle is not copied along with the attributes. Two owners of one handle would both
    // delete it.
    EXPECT_EQ(copy->Cached_Windows_Font(), nullptr);
    HFONT own = copy->Get_Windows_Font(nullptr);
    EXPECT_NE(own, original);
}

TEST(Font, LastReferenceDeletesTheWindowsFont)
{
    HFONT windows_font;
    {
        Ov_Font font(2, false, false, false, 2);
        windows_font = font.Get_Data()->Get_Windows_Font(nullptr);
        ASSERT_EQ(GetObjectType(windows_font), DWORD(OBJ_FONT));
    }
    // The handle's number outlives the font, and GetObjectType answers 0 for a handle that no
    // longer names an object.
    EXPECT_EQ(GetObjectType(windows_font), 0u);
}

}  // namespace
