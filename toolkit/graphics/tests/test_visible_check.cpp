// The visible check: a window holding one of each shape, a text, a bitmap and a group, drawn
// on the headless display and compared pixel for pixel with a reviewed picture kept in
// tests/data. A failing run saves what the window showed as a BMP file beside the test, for
// a person to look at. The reference is made again only deliberately: run the test with
// ORVANE_UPDATE_REFERENCE_PICTURES=1, look at the new picture, and commit it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Real_Surface_Test.h"
#include "Shape_Test.h"
#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Group.h"
#include "graphics/Ov_Hidden_Text.h"
#include "graphics/Ov_Shape_Prototypes.h"
#include "graphics/Ov_Text.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Image_Array.h"

using namespace graphics_test;
using namespace shape_test;

namespace {

constexpr int Picture_Width = 160;
constexpr int Picture_Height = 120;

// A picture as rows of colours, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

void Put_16(std::string& out, std::uint16_t value)
{
    out += char(value & 0xFF);
    out += char(value >> 8);
}

void Put_32(std::string& out, std::uint32_t value)
{
    Put_16(out, std::uint16_t(value & 0xFFFF));
    Put_16(out, std::uint16_t(value >> 16));
}

std::uint32_t Get_32(const std::string& in, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(in[at + i]);
    return value;
}

// The picture as a 24-bit BMP file, bottom row first, rows padded to 4 bytes.
std::string Bmp_Of(const Pixels& picture)
{
    int row_size = (picture.width * 3 + 3) & ~3;
    std::uint32_t image_size = std::uint32_t(row_size * picture.height);
    std::string out = "BM";
    Put_32(out, 54 + image_size);
    Put_32(out, 0);
    Put_32(out, 54);
    Put_32(out, 40);
    Put_32(out, std::uint32_t(picture.width));
    Put_32(out, std::uint32_t(picture.height));
    Put_16(out, 1);
    Put_16(out, 24);
    for (std::uint32_t field : {0u, image_size, 2835u, 2835u, 0u, 0u})
        Put_32(out, field);
    for (int y = picture.height - 1; y >= 0; --y) {
        std::size_t start = out.size();
        for (int x = 0; x < picture.width; ++x) {
            COLORREF color = picture.At(x, y);
            out += char(GetBValue(color));
            out += char(GetGValue(color));
            out += char(GetRValue(color));
        }
        out.append(std::size_t(row_size) - (out.size() - start), '\0');
    }
    return out;
}

// A 24-bit BMP file as Bmp_Of writes it; an empty picture for anything else.
Pixels Picture_Of(const std::string& bmp)
{
    Pixels picture;
    if (bmp.size() < 54 || bmp.compare(0, 2, "BM") != 0 || (Get_32(bmp, 26) >> 16) != 24 || Get_32(bmp, 30) != 0)
        return picture;
    int width = int(Get_32(bmp, 18)), height = int(Get_32(bmp, 22));
    std::size_t offset = Get_32(bmp, 10);
    int row_size = (width * 3 + 3) & ~3;
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        bmp.size() < offset + std::size_t(row_size) * height)
        return picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        std::size_t row = offset + std::size_t(height - 1 - y) * row_size;
        for (int x = 0; x < width; ++x) {
            const char* p = &bmp[row + std::size_t(x) * 3];
            picture.pixels[std::size_t(y) * width + x] = RGB(std::uint8_t(p[2]), std::uint8_t(p[1]), std::uint8_t(p[0]));
        }
    }
    return picture;
}

std::string Read_File(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_File(const std::filesystem::path& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

std::filesystem::path Reference_Path()
{
    return ov_test::Source_Dir() / "toolkit" / "graphics" / "tests" / "data" / "visible_check.bmp";
}

class Visible_Check : public Real_Surface_Test {
protected:
    Visible_Check()
    {
        Ov_Make_Shape_Prototypes();
        Ov_Make_Text_Prototype();
        Ov_Make_Hidden_Text_Prototype();
        Ov_Make_Bitmap_Prototype();
        Ov_Make_Aggregate_Prototype();
        Ov_Make_Group_Prototype();
    }
    ~Visible_Check() override
    {
        if (window.Is_Valid())
            window.Destroy();
        for (Ov_Object* prototype : {&Ov_Group, &Ov_Aggregate, &Ov_Bitmap, &Ov_Hidden_Text, &Ov_Text, &Ov_Polygon,
                                     &Ov_Roundtangle, &Ov_Arc, &Ov_Rectangle, &Ov_Arrow_Line, &Ov_Line}) {
            Ov_Object doomed = *prototype;
            if (doomed.Is_Valid())
                doomed.Destroy();
            *prototype = Ov_Object();
        }
    }

    static Ov_Object Text(const char* string, int left, int top)
    {
        Ov_Object text = Ov_Text.Create();
        text.Set(Ov_TEXT, Ov_String(string)).Set(Ov_LEFT, left).Set(Ov_TOP, top);
        return text;
    }

    // The scene: each shape, a text with its cursor, a two-colour bitmap, and a group whose
    // parts stick out of its box on two sides.
    void Build_Scene()
    {
        window = Ov_Window.Create("Visible_Check");
        window.Set(Ov_LEFT, 40).Set(Ov_TOP, 40).Set(Ov_WIDTH, Picture_Width).Set(Ov_HEIGHT, Picture_Height);
        window.Add_Part(Make_Line(5, 5, 60, 20));
        Ov_Object arrow = Make_Line(5, 30, 60, 30, Ov_Arrow_Line);
        arrow.Set(Ov_HEAD_LENGTH, 8).Set(Ov_HEAD_WIDTH, 5);
        window.Add_Part(arrow);
        Ov_Object rectangle = Make_Boxed(Ov_Rectangle, 70, 5, 30, 20);
        rectangle.Set(Ov_FILL_STYLE, Ov_Red.To_Wrapper());
        window.Add_Part(rectangle);
        Ov_Object arc = Make_Boxed(Ov_Arc, 110, 5, 40, 25);
        arc.Set(Ov_FILL_STYLE, Ov_Blue.To_Wrapper()).Set(Ov_ANGLE1, 30).Set(Ov_ANGLE2, 270);
        window.Add_Part(arc);
        Ov_Object roundtangle = Make_Boxed(Ov_Roundtangle, 5, 40, 50, 30);
        roundtangle.Set(Ov_FILL_STYLE, Ov_Yellow.To_Wrapper());
        window.Add_Part(roundtangle);
        // Open: the edge back to the first point is filled up to but not outlined.
        Ov_Object polygon = Make_Polygon({65, 40, 100, 50, 90, 72, 60, 65});
        polygon.Set(Ov_FILL_STYLE, Ov_Green.To_Wrapper());
        window.Add_Part(polygon);
        Ov_Object text = Text("Kelvo", 5, 80);
        text.Set(Ov_CURSOR_INDEX, 2);
        window.Add_Part(text);
        // A checkerboard of 2-pixel squares, 16 x 8: set bits red, clear ones cyan.
        static const unsigned char rows[8 * 2] = {0xCC, 0xCC, 0xCC, 0xCC, 0x33, 0x33, 0x33, 0x33,
                                                  0xCC, 0xCC, 0xCC, 0xCC, 0x33, 0x33, 0x33, 0x33};
        Ov_Object bitmap = Ov_Bitmap.Create();
        bitmap.Set(Ov_IMAGE, Ov_Image_Array(rows, 16, 8).To_Wrapper()).Set(Ov_LEFT, 65).Set(Ov_TOP, 85);
        bitmap.Set(Ov_LINE_STYLE, Ov_Red.To_Wrapper()).Set(Ov_FILL_STYLE, Ov_Cyan.To_Wrapper());
        bitmap.Set(Ov_DRAW_MONOCHROME, true);
        window.Add_Part(bitmap);
        Ov_Object group = Make_Boxed(Ov_Group, 110, 45, 45, 70);
        Ov_Object backdrop = Make_Boxed(Ov_Rectangle, -10, 0, 40, 30);
        backdrop.Set(Ov_FILL_STYLE, Ov_Motif_Light_Blue.To_Wrapper());
        group.Add_Part(backdrop);
        group.Add_Part(Text("in a group", 2, 40));
        window.Add_Part(group);
        Ov_Screen.Add_Part(window);
        Settle();
    }

    Pixels Shown() const
    {
        Pixels picture;
        picture.width = Picture_Width;
        picture.height = Picture_Height;
        picture.pixels.resize(std::size_t(Picture_Width) * Picture_Height);
        for (int y = 0; y < Picture_Height; ++y)
            for (int x = 0; x < Picture_Width; ++x)
                EXPECT_TRUE(Winapi_Display_Pixel(Handle_Of(window), x, y, &picture.pixels[std::size_t(y) * Picture_Width + x]));
        return picture;
    }

    Ov_Object window;
};

TEST_F(Visible_Check, WindowOfEveryKindOfObjectShowsTheReviewedPicture)
{
    Build_Scene();
    Pixels shown = Shown();
    if (const char* update = std::getenv("ORVANE_UPDATE_REFERENCE_PICTURES"); update && *update == '1') {
        Write_File(Reference_Path(), Bmp_Of(shown));
        GTEST_SKIP() << "wrote " << Reference_Path() << ": look at it before committing it";
    }
    Pixels reference = Picture_Of(Read_File(Reference_Path()));
    int differing = 0;
    int first_x = -1, first_y = -1;
    if (reference.width == shown.width && reference.height == shown.height) {
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                if (shown.At(x, y) != reference.At(x, y) && differing++ == 0) {
                    first_x = x;
                    first_y = y;
                }
    } else {
        differing = -1;
    }
    if (differing != 0) {
        std::filesystem::path saved = std::filesystem::absolute("visible_check_shown.bmp");
        Write_File(saved, Bmp_Of(shown));
        ADD_FAILURE() << (differing < 0 ? std::string("no reference picture of the same size at ") +
                                              Reference_Path().string()
                                        : std::to_string(differing) + " pixels differ, the first at (" +
                                              std::to_string(first_x) + ", " + std::to_string(first_y) + ")")
                      << "; the window showed " << saved;
    }
}

}  // namespace
