// Measuring text and images for an object: on the surface of the screen the object is shown
// on, or of the default screen.

#include "Graphics_Test.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Measuring.h"

using namespace graphics_test;

namespace {

class Measuring_Test : public Graphics_Test {
protected:
    Measuring_Test()
    {
        second_root = new Fake_Surface("second_root", 0, 0, 800, 600);
        second_screen = Ov_Screen.Create("second");
        second_screen.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(second_root), Ov_SET_MAY_CREATE);
    }
    ~Measuring_Test() override { second_screen.Destroy(); }

    Fake_Surface* second_root;
    Ov_Object second_screen;
};

TEST_F(Measuring_Test, AnObjectIsMeasuredOnTheScreenItIsShownOn)
{
    Ov_Object elsewhere = Ov_Window.Create();
    second_screen.Add_Part(elsewhere);
    Ov_Object here = Ov_Window.Create();
    Ov_Screen.Add_Part(here);
    Ov_Object shown_elsewhere = Box_In(elsewhere, 0, 0);
    EXPECT_EQ(Ov_Get_Screen_Of(shown_elsewhere), second_screen);
    EXPECT_EQ(Ov_Get_Screen_Of(Box_In(here, 0, 0)), Ov_Screen);
    EXPECT_EQ(Ov_Get_Screen_Of(test_box.Create()), Ov_Screen);
    EXPECT_EQ(Ov_Get_Screen_Of(ROOT), Ov_Screen);

    EXPECT_EQ(Ov_Get_Measuring_Surface(second_screen), second_root);
    EXPECT_EQ(Ov_Get_Measuring_Surface(Ov_Object()), root);
    // An object without a surface of its own measures on the default screen.
    EXPECT_EQ(Ov_Get_Measuring_Surface(shown_elsewhere), root);
}

TEST_F(Measuring_Test, TextIsMeasuredWholeOrInPart)
{
    // The test surfaces measure every byte 7 wide, with ascent 11 and descent 3.
    EXPECT_EQ(Ov_Get_String_Width(Ov_Screen, Ov_Default_Font, "hello", -1), 35);
    EXPECT_EQ(Ov_Get_String_Width(Ov_Screen, Ov_Default_Font, "hello", 2), 14);
    EXPECT_EQ(Ov_Get_String_Width(Ov_Screen, Ov_Default_Font, nullptr, -1), 0);
    int width = -1, height = -1;
    Ov_Get_String_Extents(second_screen, Ov_Default_Font, "abc", -1, width, height);
    EXPECT_EQ(width, 21);
    EXPECT_EQ(height, 14);
    int max_width = 0, min_width = 0, ascent = 0, descent = 0;
    Ov_Get_Font_Properties(Ov_Object(), Ov_Default_Font, max_width, min_width, ascent, descent);
    EXPECT_EQ(ascent + descent, 14);
}

TEST_F(Measuring_Test, AnImageIsLoadedOnlyForAWindowWithASurface)
{
    Ov_Image_Array image(50);
    EXPECT_FALSE(Ov_Image_Is_Loaded(Ov_Object(), image));
    Ov_Object unshown = Ov_Window.Create();
    EXPECT_FALSE(Ov_Image_Is_Loaded(unshown, image));
}

}  // namespace
