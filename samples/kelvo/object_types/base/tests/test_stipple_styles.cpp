// The colour dialog's checker and circle patterns: their stipples, what they draw, and the
// names under which documents write them and the palette's colours.

#include <windows.h>
#include <winapi_testing.h>

#include <sstream>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Window_Picture.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Window_Surface.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Stipple_Styles.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace {

// The style is held by reference, so it is read when a test runs and not while the table is being
// initialised. The reference to an array fixes the length of the bits at 16 at compile time.
struct Stipple_Case {
    const char* name;
    const Ov_Style& style;
    const unsigned char (&bits)[16];
};

const Stipple_Case Stipples[] = {
    {"CHECKER", Checker_Style, Checker_Bits},
    {"CIRCLE", Circle_Style, Circle_Bits},
};

class Stipple_Styles_Test : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this call is repeated within one run of
    // the program and has to allow that.
    Stipple_Styles_Test() { enter_color_dialog_styles(); }

    // The rows of the stipple's bitmap, two bytes each.
    static std::vector<std::uint8_t> Stipple_Bytes(const Ov_Style& style)
    {
        HBITMAP bitmap = style.Get_Stipple().Get_Data()->Get_Bitmap(nullptr);
        BITMAP header{};
        GetObjectA(bitmap, sizeof header, &header);
        // GetObjectA must have filled the header first. A monochrome bitmap pads each row to a
        // multiple of two bytes, so a row of 8 pixels takes 2 bytes and 8 rows take 16.
        std::vector<std::uint8_t> bytes(std::size_t(header.bmWidthBytes * header.bmHeight));
        GetBitmapBits(bitmap, LONG(bytes.size()), bytes.data());
        return bytes;
    }

    // The picture as rows of text, '#' for black, '-' for the yellow of the window and '?' for
    // any other colour, so that a failure shows the pattern.
    static std::string Rows_Of(const ov_test::Picture& picture)
    {
        std::string rows;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                COLORREF color = picture.At(x, y);
                rows += color == RGB(0, 0, 0) ? '#' : color == Ov_Yellow.Get_Data()->Color() ? '-' : '?';
            }
            rows += '\n';
        }
        return rows;
    }

    // Handling events can cause drawing, and updating windows can raise new events, so the two
    // steps alternate for several rounds. The count is fixed, so the wait ends even if events keep
    // coming.
    static void Settle()
    {
        for (int round = 0; round < 10; ++round) {
            Ov_Dispatch_Pending_Events();
            Ov_Update_Windows();
        }
    }
};

TEST_F(Stipple_Styles_Test, BlackFillsOfTheirEightByEightStipples)
{
    for (const Stipple_Case& stipple : Stipples) {
        ASSERT_TRUE(stipple.style.Is_Valid()) << stipple.name;
        // Comparing vectors compares their lengths too, so a bitmap of another size fails here
        // even if its first bytes agree.
        EXPECT_EQ(Stipple_Bytes(stipple.style), std::vector<std::uint8_t>(stipple.bits, stipple.bits + 16))
            << stipple.name;
        float red, green, blue;
        std::int16_t thickness;
        int cap, join, line_style, dash_length, fill_style, fill_rule;
        const unsigned char* dashes;
        Ov_Image_Array image;
        stipple.style.Get_Values(red, green, blue, thickness, cap, join, line_style, dashes, dash_length, fill_style,
                                 fill_rule, image);
        // The expected style is black with thickness 0, cap 1 and fill style 2; the other values
        // are 0. The dashes are fetched but not compared.
        EXPECT_EQ(std::make_tuple(red, green, blue, thickness, cap, join, line_style, fill_style, fill_rule),
                  std::make_tuple(0.0f, 0.0f, 0.0f, std::int16_t{0}, 1, 0, 0, 2, 0))
            << stipple.name;
        int width = 0, height = 0;
        image.Get_Size(width, height);
        // Puts both sizes into one number, 8 x 100 + 8 = 808, so a failure shows width and height
        // together.
        EXPECT_EQ(width * 100 + height, 808) << stipple.name;
    }
}

// The stipple is drawn as Windows draws a monochrome pattern brush: its cleared bits in the
// style's colour, and with fill style 2 nothing for its set bits, which show the window.
TEST_F(Stipple_Styles_Test, FillsDrawTheClearedBitsBlackAndLetTheWindowShowThroughTheSetBits)
{
    for (const Stipple_Case& stipple : Stipples) {
        Ov_Object window = Ov_Window.Create();
        // The window is larger than the 32 by 32 pixels compared, and the box covers pixels 8 to
        // 23 both ways, which leaves a border of 8 yellow pixels around it in the picture.
        window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 40);
        window.Set(Ov_FILL_STYLE, Ov_Yellow.To_Wrapper());
        Ov_Object box = Ov_Rectangle.Create();
        box.Set(Ov_LEFT, 8).Set(Ov_TOP, 8).Set(Ov_WIDTH, 16).Set(Ov_HEIGHT, 16);
        // With a null line style the box has no outline, so the fill alone decides its pixels up
        // to the edge.
        box.Set(Ov_LINE_STYLE, Ov_Style().To_Wrapper()).Set(Ov_FILL_STYLE, stipple.style.To_Wrapper());
        window.Add_Part(box);
        Ov_Screen.Add_Part(window);
        // The window must have been created and drawn before its handle is taken and its picture
        // read.
        Settle();

        // The cast is unchecked: it relies on the window's surface being an Ov_TW_Drawonable, as
        // it is on this platform.
        HWND handle = static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle();
        ov_test::Picture shown = ov_test::Window_Picture(handle, 32, 32);
        ov_test::Picture expected(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                bool inside = x >= 8 && x < 24 && y >= 8 && y < 24;
                // Each pattern row has two bytes, of which only the first holds pixels, with 0x80
                // as the leftmost. At x = 10, y = 9 the byte is number 2 and the mask is 0x20. The
                // box starts at 8, a whole pattern width, so counting from the window's corner or
                // the box's gives the same bit.
                bool set = stipple.bits[2 * (y % 8)] & (0x80 >> (x % 8));
                expected.At(x, y) = inside && !set ? RGB(0, 0, 0) : Ov_Yellow.Get_Data()->Color();
            }
        EXPECT_EQ(Rows_Of(shown), Rows_Of(expected)) << stipple.name;
        // The window is removed and the removal handled before the next pattern opens its own
        // window in the same place.
        window.Destroy();
        Settle();
    }
}

TEST_F(Stipple_Styles_Test, DocumentsNameThePatternsAndThePaletteColours)
{
    struct Named {
        const char* line;
        Ov_Style style;
    };
    // Squares 0 and 63 are the ends of the palette, 12 lies between them, and the two patterns are
    // written by name without a number.
    for (const Named& named : {Named{"PPALETTE_COLOR 12\n", palette_style(12)},
                               Named{"PPALETTE_COLOR 0\n", palette_style(0)},
                               Named{"PPALETTE_COLOR 63\n", palette_style(63)}, Named{"PCHECKER\n", Checker_Style},
                               Named{"PCIRCLE\n", Circle_Style}}) {
        std::ostringstream saved;
        Ov_Default_Load_Save_Context.Save(saved, Ov_Value(named.style.To_Wrapper()));
        EXPECT_EQ(saved.str(), named.line);
        // What was just saved is loaded again, and the result must equal the original style, so a
        // document leads back to the entered style instead of a look-alike.
        std::istringstream document(saved.str());
        EXPECT_EQ(Ov_Style(Ov_Default_Load_Save_Context.Load(document)), named.style) << named.line;
    }
    // All five rounds use the one default context, which outlives this test, so this is called
    // once after the last of them.
    Ov_Default_Load_Save_Context.Forget_Items();
}

}  // namespace
