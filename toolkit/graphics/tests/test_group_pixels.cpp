// Groups on the Windows drawing surface: what a window shows of a group's parts, clipped to
// the group, and of a fade group at no, half and full fade.

#include "Group_Test.h"
#include "Real_Surface_Test.h"

using namespace graphics_test;
using ::testing::ElementsAre;

namespace {

class Group_Pixel_Test : public Real_Surface_Test {
protected:
    Group_Pixel_Test() { Make_Group_Prototypes(); }
    ~Group_Pixel_Test() override { Destroy_Group_Prototypes(); }

    Ov_Object Group_In(const Ov_Object& owner, int left, int top, int width, int height, const Ov_Object& prototype)
    {
        Ov_Object group = prototype.Create();
        group.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Object(owner).Add_Part(group);
        return group;
    }

    // How many pixels of the window's top left corner are black; the others must be white.
    int Black_Pixels(const Ov_Object& window, int width, int height)
    {
        int black = 0;
        for (const std::string& row : Picture(window, width, height)) {
            for (char pixel : row) {
                EXPECT_NE(pixel, '?');
                black += pixel == '#';
            }
        }
        return black;
    }
};

TEST_F(Group_Pixel_Test, GroupShowsItsPartsOnlyInsideItsBox)
{
    Ov_Object window = Shown_Window(1);
    Ov_Object group = Group_In(window, 2, 1, 5, 3, Ov_Group);
    Box_In(group, -1, 1, 3, 4);
    Settle();
    EXPECT_THAT(Picture(window, 9, 5), ElementsAre(".........",  //
                                                   ".........",  //
                                                   "..##.....",  //
                                                   "..##.....",  //
                                                   "........."));
    window.Destroy();
}

TEST_F(Group_Pixel_Test, FadeGroupShowsItsPartsPlainHalfFadedOrNotAtAll)
{
    Ov_Object window = Shown_Window(1);
    Ov_Object fade = Group_In(window, 0, 0, 20, 20, Ov_Fade_Group);
    Box_In(fade, 0, 0, 20, 20);
    fade.Set(Ov_VALUE, 0);
    Settle();
    EXPECT_EQ(Black_Pixels(window, 24, 24), 400);
    fade.Set(Ov_VALUE, 50);
    Settle();
    EXPECT_EQ(Black_Pixels(window, 24, 24), 200);
    fade.Set(Ov_VALUE, 100);
    Settle();
    EXPECT_EQ(Black_Pixels(window, 24, 24), 0);
    window.Destroy();
}

}  // namespace
