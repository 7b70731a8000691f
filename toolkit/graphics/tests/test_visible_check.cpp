// The visible check: a window holding one of each shape, a text, a bitmap and a group, drawn
// on the headless display and compared pixel for pixel with a reviewed picture kept in
// tests/data (Reference_Picture.h says how a failing run shows what it drew and how the
// picture is made again).

#include <filesystem>

#include "Real_Surface_Test.h"
#include "Reference_Picture.h"
#include "Shape_Test.h"
#include "Window_Picture.h"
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

    Ov_Object window;
};

TEST_F(Visible_Check, WindowOfEveryKindOfObjectShowsTheReviewedPicture)
{
    Build_Scene();
    EXPECT_REFERENCE_PICTURE(ov_test::Window_Picture(Handle_Of(window), Picture_Width, Picture_Height),
                             Reference_Path());
}

}  // namespace
