// Fonts and text through device contexts: font objects, metrics and extents, and TextOutA
// into a bitmap.

#include "Gdi_Test_Canvas.h"
#include "Text_Test_Fonts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using gdi_test::Black;
using gdi_test::Blue;
using gdi_test::Canvas;
using gdi_test::Green;
using gdi_test::Red;
using gdi_test::White;
using text_test::Logical_Font;

namespace {

// A font made and selected into a context, and let go of at the end.
class Selected_Font {
public:
    // The members are initialised in declaration order, so the font exists before the body selects
    // it. The request is read only here, so a temporary may be passed.
    Selected_Font(HDC dc, const LOGFONTA& request) : dc_(dc), font_(CreateFontIndirectA(&request))
    {
        EXPECT_NE(font_, nullptr);
        old_ = SelectObject(dc_, font_);
    }
    ~Selected_Font()
    {
        // The old font goes back in first, so that the context no longer holds this one when it is
        // deleted. The context must still exist at this point, which is why the tests declare the
        // canvas before the font.
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    // A copy would restore the old font and delete the same handle a second time.
    Selected_Font(const Selected_Font&) = delete;
    Selected_Font& operator=(const Selected_Font&) = delete;

    HFONT Font() const { return font_; }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

// 12 points at the screen's resolution, as the toolkit asks for them.
LOGFONTA Sans_At_Points(HDC dc, int points)
{
    text_test::Font_Request request{.face = "", .pitch_and_family = VARIABLE_PITCH | FF_SWISS};
    // A negative height asks for the height of the characters without the internal leading. Adding
    // 36, half of 72, rounds to the nearest pixel: at 96 dots per inch 11 points give (1056 + 36)
    // / 72 = 15, where plain division would give 14.
    request.height = -(points * GetDeviceCaps(dc, LOGPIXELSY) + 36) / 72;
    return Logical_Font(request);
}

// Where in the picture a character other than `background` lies outside the box.
std::vector<std::string> Outside(const std::vector<std::string>& picture, char background, RECT box)
{
    // Each stray is listed as "x,y=character", so a failing test names the pixels. The right and
    // bottom edges of the box are exclusive, as usual for a RECT.
    std::vector<std::string> strays;
    for (int y = 0; y < int(picture.size()); ++y) {
        for (int x = 0; x < int(picture[y].size()); ++x) {
            const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            if (!inside && picture[y][x] != background)
                strays.push_back(std::to_string(x) + "," + std::to_string(y) + "=" + picture[y][x]);
        }
    }
    return strays;
}

// Counts the pixels of one legend character over all rows.
int Count(const std::vector<std::string>& picture, char c)
{
    int count = 0;
    for (const std::string& row : picture)
        count += int(std::count(row.begin(), row.end(), c));
    return count;
}

}  // namespace

TEST(Text_Output, HgAtTwelvePointsInksOnlyItsExtentBoxAndOpaqueFillsExactlyIt)
{
    Canvas canvas(60, 40);
    Selected_Font font(canvas.Dc(), Sans_At_Points(canvas.Dc(), 12));
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.Dc(), "Hg", 2, &extent));
    // The box starts at the same point as the TextOutA calls below. Keeping it away from the
    // canvas edges leaves room for ink that strays to the left or above to show up.
    const RECT box{7, 5, 7 + extent.cx, 5 + extent.cy};

    // Transparent: black ink on green, inside the box only.
    canvas.Fill(Green);
    SetBkMode(canvas.Dc(), TRANSPARENT);
    ASSERT_TRUE(TextOutA(canvas.Dc(), 7, 5, "Hg", 2));
    std::vector<std::string> picture = canvas.Picture(gdi_test::Basic_Legend());
    EXPECT_THAT(Outside(picture, 'G', box), testing::IsEmpty()) << testing::PrintToString(picture);
    EXPECT_GT(Count(picture, '#'), 20);
    // White would mean that the background had been painted in spite of the transparent mode.
    EXPECT_EQ(Count(picture, '.'), 0);

    // Opaque: the box is white and black, everything else untouched.
    canvas.Fill(Green);
    SetBkMode(canvas.Dc(), OPAQUE);
    ASSERT_TRUE(TextOutA(canvas.Dc(), 7, 5, "Hg", 2));
    picture = canvas.Picture(gdi_test::Basic_Legend());
    EXPECT_THAT(Outside(picture, 'G', box), testing::IsEmpty()) << testing::PrintToString(picture);
    // Each pixel of the box must be white or black for the two counts to add up to its area. With
    // nothing found outside, the fill matches the extent exactly.
    EXPECT_EQ(Count(picture, '.') + Count(picture, '#'), extent.cx * extent.cy);
}

TEST(Text_Output, TextUsesTheTextAndBackgroundColoursAndIgnoresTheRasterOperation)
{
    Canvas copied(40, 24), xored(40, 24);
    // Both canvases get the same font, colours and text, and only the second gets a different
    // raster operation. The font is declared inside the loop, so it is released before the next
    // canvas is handled.
    for (Canvas* canvas : {&copied, &xored}) {
        canvas->Fill(White);
        Selected_Font font(canvas->Dc(), Sans_At_Points(canvas->Dc(), 12));
        SetTextColor(canvas->Dc(), Red);
        SetBkColor(canvas->Dc(), Blue);
        if (canvas == &xored)
            SetROP2(canvas->Dc(), R2_XORPEN);
        ASSERT_TRUE(TextOutA(canvas->Dc(), 1, 1, "Ok", 2));
    }
    const std::vector<std::string> picture = copied.Picture(gdi_test::Basic_Legend());
    EXPECT_GT(Count(picture, 'R'), 10);
    EXPECT_GT(Count(picture, 'B'), 10);
    EXPECT_EQ(Count(picture, '?') + Count(picture, '#'), 0);
    // If the raster operation applied to text, red XORed with the white canvas would turn cyan and
    // the pictures would differ.
    EXPECT_EQ(xored.Picture(gdi_test::Basic_Legend()), picture);
}

TEST(Text_Output, TextIsClippedAndDrawsOnMonochromeBitmaps)
{
    Canvas canvas(40, 24, /*monochrome=*/true);
    canvas.Fill(White);
    Selected_Font font(canvas.Dc(), Sans_At_Points(canvas.Dc(), 12));
    // With no background painted, anything but white beyond the clip edge must be ink that escaped
    // the clipping.
    SetBkMode(canvas.Dc(), TRANSPARENT);
    // Only columns 0 to 5 stay open. The four letters are meant to run past them, so there is ink
    // to cut off.
    IntersectClipRect(canvas.Dc(), 0, 0, 6, 24);
    ASSERT_TRUE(TextOutA(canvas.Dc(), 1, 1, "HHHH", 4));
    SelectClipRgn(canvas.Dc(), nullptr);  // so that every pixel reads back
    const std::vector<std::string> picture = canvas.Picture(gdi_test::Basic_Legend());
    EXPECT_GT(Count(picture, '#'), 5);
    EXPECT_THAT(Outside(picture, '.', RECT{0, 0, 6, 24}), testing::IsEmpty()) << testing::PrintToString(picture);
}

TEST(Text_Output, MetricsExtentsAndCharWidthsComeFromTheSelectedFont)
{
    Canvas canvas(4, 4);
    Selected_Font font(canvas.Dc(), text_test::Sans_12_Points());
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(canvas.Dc(), &tm));
    // Cell height less internal leading is the size of the characters themselves: 12 points at 96
    // dots per inch are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 16);
    EXPECT_EQ(tm.tmOverhang, 0);

    const std::string text = "Width test";
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.Dc(), text.c_str(), int(text.size()), &extent));
    EXPECT_EQ(extent.cy, tm.tmHeight);
    // The range 0 to 255 includes both ends, so the call writes 256 widths.
    std::vector<INT> widths(256);
    ASSERT_TRUE(GetCharWidth32A(canvas.Dc(), 0, 255, widths.data()));
    LONG sum = 0;
    for (const char c : text)
        sum += widths[static_cast<unsigned char>(c)];
    // The extent must be the plain sum of the character widths, so kerning or an added overhang
    // would break this. Callers can then lay out text from the width table alone.
    EXPECT_EQ(extent.cx, sum);

    // Starts at a value no width can have, so the check below also shows that the call wrote its
    // result.
    INT last = -1;
    // Both ends are the largest UINT. A loop counting up to it with <= would wrap round to zero
    // and not stop.
    EXPECT_TRUE(GetCharWidth32A(canvas.Dc(), 0xFFFFFFFFu, 0xFFFFFFFFu, &last)) << "the end of the code range";
    EXPECT_GT(last, 0);
    // A null string is accepted when the count is zero, and the width must be reset from the
    // earlier measurement.
    EXPECT_TRUE(GetTextExtentPoint32A(canvas.Dc(), nullptr, 0, &extent));
    EXPECT_EQ(extent.cx, 0);
}

TEST(Text_Output, BadArgumentsFailAsWindowsDoes)
{
    Canvas canvas(4, 4);
    SIZE size{};
    TEXTMETRICA tm{};
    INT width = 0;
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
    EXPECT_FALSE(GetTextMetricsA(canvas.Dc(), nullptr));
    EXPECT_FALSE(GetTextExtentPoint32A(canvas.Dc(), "ab", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(canvas.Dc(), nullptr, 2, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(canvas.Dc(), "ab", 2, nullptr));
    // The first code lies above the last, so the range is empty and the call must fail.
    EXPECT_FALSE(GetCharWidth32A(canvas.Dc(), 66, 65, &width));
    EXPECT_FALSE(GetCharWidth32A(canvas.Dc(), 65, 65, nullptr));
    EXPECT_FALSE(TextOutA(canvas.Dc(), 0, 0, "ab", -2));
    EXPECT_FALSE(TextOutA(canvas.Dc(), 0, 0, nullptr, 2));
    // The address of a SIZE is a non-null value that is no device context, so the handle has to be
    // checked rather than merely compared with null.
    EXPECT_FALSE(TextOutA(reinterpret_cast<HDC>(&size), 0, 0, "ab", 2));
    // Drawing nothing is a success, even without a string.
    EXPECT_TRUE(TextOutA(canvas.Dc(), 0, 0, nullptr, 0));
}

TEST(Text_Output, FontsAreGdiObjectsSelectedAndDeletedLikeTheOthers)
{
    Canvas canvas(4, 4);
    const HGDIOBJ system = GetStockObject(SYSTEM_FONT);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(GetObjectType(system), DWORD(OBJ_FONT));
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), system) << "a fresh context has the system font";
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(canvas.Dc(), &tm));
    EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    for (const int index : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT,
                            DEFAULT_GUI_FONT})
        EXPECT_EQ(GetObjectType(GetStockObject(index)), DWORD(OBJ_FONT)) << index;

    const LOGFONTA request = text_test::Logical_Font({.face = "Arial", .height = -20, .underline = true});
    const HFONT font = CreateFontIndirectA(&request);
    ASSERT_NE(font, nullptr);
    LOGFONTA described{};
    // GetObjectA returns the number of bytes it copied, here the whole structure.
    ASSERT_EQ(GetObjectA(font, sizeof described, &described), int(sizeof described));
    // The comparison takes in the bytes after the end of the face name as well, so the request has
    // to be kept as it was given, not rebuilt from the font that was matched.
    EXPECT_EQ(std::memcmp(&described, &request, sizeof request), 0);

    EXPECT_EQ(SelectObject(canvas.Dc(), font), system);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), font);
    // Deleted while selected: the context keeps drawing with it until it lets it go.
    EXPECT_TRUE(DeleteObject(font));
    ASSERT_TRUE(GetTextMetricsA(canvas.Dc(), &tm));
    // 255 marks an underlined font, so the metrics still come from the deleted font and not from
    // the system font.
    EXPECT_EQ(tm.tmUnderlined, 255);
    // Selecting the system font hands back the deleted font's handle and ends its last use. The
    // next check relies on this having happened first.
    EXPECT_EQ(SelectObject(canvas.Dc(), system), font);
    EXPECT_EQ(GetObjectType(font), 0u) << "freed once no context holds it";

    EXPECT_TRUE(DeleteObject(system)) << "stock fonts stay";
    EXPECT_EQ(GetObjectType(system), DWORD(OBJ_FONT));
}

TEST(Text_Output, ShiftJisTextDrawsInTheJapaneseFaces)
{
    Canvas canvas(80, 24);
    canvas.Fill(White);
    Selected_Font font(canvas.Dc(), text_test::Logical_Font({.face = text_test::gothic_face,
                                                             .charset = SHIFTJIS_CHARSET,
                                                             .pitch_and_family = FIXED_PITCH | FF_ROMAN}));
    // "日本語" and half-width "ｱｲ": three full-width and two half-width characters.
    const char* text = "\x93\xFA\x96\x7B\x8C\xEA\xB1\xB2";
    SIZE extent{};
    // The count is in bytes, not characters: three pairs and two single bytes make 8.
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.Dc(), text, 8, &extent));
    INT wide = 0, narrow = 0;
    // A double-byte character is passed as one code with its lead byte in the high half, the same
    // form the codec uses.
    ASSERT_TRUE(GetCharWidth32A(canvas.Dc(), 0x93FA, 0x93FA, &wide));
    ASSERT_TRUE(GetCharWidth32A(canvas.Dc(), 0xB1, 0xB1, &narrow));
    EXPECT_EQ(extent.cx, 3 * wide + 2 * narrow);
    // The fixed pitch holds across both kinds of character, so the extent comes to eight half
    // widths, one for each byte of the text.
    EXPECT_EQ(wide, 2 * narrow);
    SetBkMode(canvas.Dc(), TRANSPARENT);
    ASSERT_TRUE(TextOutA(canvas.Dc(), 0, 0, text, 8));
    const std::vector<std::string> picture = canvas.Picture(gdi_test::Basic_Legend());
    EXPECT_GT(Count(picture, '#'), 60) << testing::PrintToString(picture);
    EXPECT_THAT(Outside(picture, '.', RECT{0, 0, extent.cx, extent.cy}), testing::IsEmpty());
}
