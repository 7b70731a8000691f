// Text objects on the recording surface, whose font is fixed-pitch (7 pixels a byte, 11
// above the baseline and 3 below): their size, cursor and scroll formulas, and what they
// draw; hidden texts; bitmaps.

#include <string>

#include "Graphics_Test.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Hidden_Text.h"
#include "graphics/Ov_Text.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Image_Array.h"

using namespace graphics_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Widths count bytes, so "hello" is 35 wide; a line is 11 + 3 = 14 high, the height seen in the
// clip boxes below.
constexpr int Char_Width = Fake_Surface::Char_Width;
constexpr int Line_Height = Fake_Surface::Ascent + Fake_Surface::Descent;

// Makes the text, hidden text and bitmap prototypes for each test and takes them down again, then
// drops whatever that logged, so the logs hold only a test's own drawing.
class Text_Test : public Graphics_Test {
protected:
    Text_Test()
    {
        Ov_Make_Text_Prototype();
        Ov_Make_Hidden_Text_Prototype();
        Ov_Make_Bitmap_Prototype();
        surface_log.clear();
    }
    // The globals are set to null along with the teardown, so none is left referring to a
    // destroyed prototype.
    ~Text_Test() override
    {
        for (Ov_Object* proto : {&Ov_Bitmap, &Ov_Text}) {
            Ov_Object doomed = *proto;
            doomed.Destroy();
            *proto = Ov_Object();
        }
        Ov_Hidden_Text = Ov_Object();
    }

    // The default prototype is read from the global at each call, so it is the one made by the
    // running test's fixture. The position 10,20 set here is the origin in the logged coordinates.
    static Ov_Object Text_Of(const char* text, const Ov_Object& prototype = Ov_Text)
    {
        Ov_Object made = prototype.Create();
        made.Set(Ov_TEXT, Ov_String(text)).Set(Ov_LEFT, 10).Set(Ov_TOP, 20);
        return made;
    }

    static int Int(const Ov_Object& object, Ov_Slot_Key key) { return int(object.Get(key)); }

    // What the object draws (or masks) at no offset on a surface of its own.
    static std::vector<std::string> Drawn(const Ov_Object& object, bool mask = false)
    {
        Fake_Surface* surface = new Fake_Surface("text", 0, 0, 400, 300);
        surface_log.clear();
        Ov_Draw_Method draw = object.Get(mask ? Ov_MASK_METHOD : Ov_DRAW_METHOD);
        draw(object, surface, 0, 0);
        // The lines are copied before the surface is destroyed, and the log is cleared again
        // afterwards, so neither making nor ending the surface shows in the result.
        std::vector<std::string> lines = surface_log;
        surface->Destroy();
        surface_log.clear();
        return lines;
    }
};

TEST_F(Text_Test, EmptyTextIsTenWideAndOneLineHigh)
{
    Ov_Object text = Text_Of("");
    EXPECT_EQ(Int(text, Ov_WIDTH), 10);
    EXPECT_EQ(Int(text, Ov_HEIGHT), Line_Height);
    text.Set(Ov_TEXT, Ov_String("hello"));
    EXPECT_EQ(Int(text, Ov_WIDTH), 5 * Char_Width);
    // One byte is 7 pixels wide, so the minimum of 10 applies to short texts as well as empty
    // ones.
    text.Set(Ov_TEXT, Ov_String("a"));
    EXPECT_EQ(Int(text, Ov_WIDTH), 10);
}

TEST_F(Text_Test, CursorStandsBeforeItsByteClampedToTheText)
{
    // The text is 35 wide: index 2 gives 14, while 5 and the too large 9 both give 34. A negative
    // index gives 0.
    Ov_Object text = Text_Of("hello");
    struct Case {
        int index;
        int offset;
    };
    // At the end of the text the bar stands on the last column: one less.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{2, 2 * Char_Width}, Case{5, 5 * Char_Width - 1},
                   Case{9, 5 * Char_Width - 1}}) {
        text.Set(Ov_CURSOR_INDEX, c.index);
        EXPECT_EQ(Int(text, Ov_CURSOR_OFFSET), c.offset) << "index " << c.index;
    }
}

TEST_F(Text_Test, NarrowBoxScrollsToKeepTheCursorInside)
{
    Ov_Object text = Text_Of("abcdefghij");  // 70 wide
    text.Set(Ov_WIDTH, 30);
    // The order of the cases matters because each scroll depends on the one before. At scroll 35
    // the box shows 35 to 64, so index 7, at 49, moves nothing, whereas index 5, at 35, lay left
    // of the former scroll of 40.
    struct Case {
        int index;
        int scroll;
    };
    // To the end: the cursor at the right edge. Back left of the visible part: it moves to
    // the left edge. Inside: nothing moves. Home: back to 0.
    for (Case c : {Case{10, 70 - 30}, Case{5, 35}, Case{7, 35}, Case{0, 0}, Case{-1, 0}}) {
        text.Set(Ov_CURSOR_INDEX, c.index);
        EXPECT_EQ(Int(text, Ov_X_OFFSET), c.scroll) << "index " << c.index;
    }
}

TEST_F(Text_Test, ShortenedTextScrollsBackEvenWithTheCursorInside)
{
    Ov_Object text = Text_Of("abcdefghij");
    text.Set(Ov_WIDTH, 30).Set(Ov_CURSOR_INDEX, 10);
    ASSERT_EQ(Int(text, Ov_X_OFFSET), 40);
    // Index 8 stands at 56, inside the visible 40 to 69, so the scroll stays.
    text.Set(Ov_CURSOR_INDEX, 8);
    ASSERT_EQ(Int(text, Ov_X_OFFSET), 40);
    // Seven bytes are 49 wide, so a scroll of 40 would leave most of the box empty although the
    // cursor, now at 48, is in view. The scroll falls to 19, and to 0 once the text fits.
    text.Set(Ov_TEXT, Ov_String("abcdefg"));
    EXPECT_EQ(Int(text, Ov_X_OFFSET), 49 - 30);
    text.Set(Ov_TEXT, Ov_String("ab"));
    EXPECT_EQ(Int(text, Ov_X_OFFSET), 0);
}

TEST_F(Text_Test, TextIsDrawnInItsBoxShiftedByItsScrollWithTheCursorBar)
{
    Ov_Object text = Text_Of("abcdefghij");
    text.Set(Ov_WIDTH, 30).Set(Ov_CURSOR_INDEX, 10);
    // The scroll is 40, so the text starts at 10 - 40 = -30 and the bar, at offset 69, lands on 10
    // + 69 - 40 = 39. It runs from 20 to 34, one line height.
    EXPECT_THAT(Drawn(text), ElementsAre("text Push_Clip 10,20,30,14", "text Text \"abcdefghij\" -30,20,0,0",
                                         "text Line 39,20,39,34,0", "text Pop_Clip"));
    // At index -1 no bar is drawn, and the scroll keeps its 40 instead of returning to 0.
    text.Set(Ov_CURSOR_INDEX, -1).Set(Ov_INVERT, true);
    EXPECT_THAT(Drawn(text, true), ElementsAre("text Push_Clip 10,20,30,14", "text Text \"abcdefghij\" -30,20,7,1",
                                               "text Pop_Clip"));
}

TEST_F(Text_Test, NonTextIsRefusedByTheTypeCheckOfTheTextSlot)
{
    Ov_Object text = Text_Of("abc");
    EXPECT_OV_FATAL_THAT(text.Set(Ov_TEXT, 12),
                         ::testing::HasSubstr("Expected Ov_String type in Object but got 12\n"));
    EXPECT_OV_FATAL_THAT(text.Set(Ov_FONT, 3), ::testing::HasSubstr("Expected Ov_Font type in Object but got 3\n"));
    text.Set(Ov_TEXT, Ov_String("abcd"));
    EXPECT_EQ(Int(text, Ov_WIDTH), 4 * Char_Width);
}

TEST_F(Text_Test, ChangedTextIsRedrawnOverItsOldAndNewBoxes)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object text = Text_Of("abc");
    window.Add_Part(text);
    Update();
    surface_log.clear();
    text.Set(Ov_TEXT, Ov_String("abcdef"));
    Update();
    // The old box is 21 wide and the new one 42 from the same corner, so the new box covers both
    // and is the whole clip.
    EXPECT_THAT(Lines_Starting("offscreen Clip"), ElementsAre("offscreen Clip 10,20,42,14"));
    EXPECT_THAT(Lines_Starting("offscreen Text"), ElementsAre("offscreen Text \"abcdef\" 10,20,0,0"));
}

// [SECTION] Hidden texts

TEST_F(Text_Test, HiddenTextDrawsOneStarPerCharacterUpToTheLimit)
{
    Ov_Object hidden = Text_Of(std::string(300, 'x').c_str(), Ov_Hidden_Text);
    // The width follows all 300 bytes of the real text; the limit of 249 applies only to the stars
    // drawn.
    EXPECT_EQ(Int(hidden, Ov_WIDTH), 300 * Char_Width);
    std::vector<std::string> lines = Drawn(hidden);
    // The lines are the clip, the text and the end of the clip. The check comes first because the
    // next line reads the second of them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "text Text \"" + std::string(249, '*') + "\" 10,20,0,0");
    hidden.Set(Ov_TEXT, Ov_String("pw")).Set(Ov_START_CHAR, '#');
    EXPECT_THAT(Drawn(hidden)[1], "text Text \"##\" 10,20,0,0");
}

TEST_F(Text_Test, HiddenCursorCountsEachStarOnePixelWider)
{
    // Each star counts 8 pixels instead of 7, so index 2 gives 16. At the end the bar again stands
    // one less, at 47.
    Ov_Object hidden = Text_Of("secret", Ov_Hidden_Text);
    hidden.Set(Ov_CURSOR_INDEX, 2);
    EXPECT_EQ(Int(hidden, Ov_CURSOR_OFFSET), 2 * (Char_Width + 1));
    hidden.Set(Ov_CURSOR_INDEX, 6);
    EXPECT_EQ(Int(hidden, Ov_CURSOR_OFFSET), 6 * (Char_Width + 1) - 1);
}

TEST_F(Text_Test, HiddenTextMasksTheRealText)
{
    // Masking passes the two real bytes to the surface, not the stars that ordinary drawing shows.
    Ov_Object hidden = Text_Of("pw", Ov_Hidden_Text);
    EXPECT_THAT(Drawn(hidden, true)[1], "text Text \"pw\" 10,20,7,0");
}

// [SECTION] Bitmaps

TEST_F(Text_Test, BitmapWithoutImageIsEmptyAndDrawsNothing)
{
    Ov_Object bitmap = Ov_Bitmap.Create();
    EXPECT_EQ(Int(bitmap, Ov_WIDTH), 0);
    EXPECT_EQ(Int(bitmap, Ov_HEIGHT), 0);
    // Not even a clip is logged when there is no image.
    EXPECT_THAT(Drawn(bitmap), IsEmpty());
}

TEST_F(Text_Test, BitmapIsAsLargeAsItsImageAndDrawsItWhole)
{
    static const unsigned char bits[8 * 2] = {};
    Ov_Object bitmap = Ov_Bitmap.Create();
    bitmap.Set(Ov_LEFT, 3).Set(Ov_TOP, 4).Set(Ov_IMAGE, Ov_Image_Array(bits, 16, 8).To_Wrapper());
    EXPECT_EQ(Int(bitmap, Ov_WIDTH), 16);
    EXPECT_EQ(Int(bitmap, Ov_HEIGHT), 8);
    // The image is placed at the bitmap's own left and top, 3,4.
    EXPECT_THAT(Drawn(bitmap), ElementsAre("text Image 3,4,-1,-1,0,0,0,0"));
    bitmap.Set(Ov_DRAW_MONOCHROME, true);
    EXPECT_THAT(Drawn(bitmap, true), ElementsAre("text Image 3,4,-1,-1,0,0,1,7"));
}

}  // namespace
