// The recording surface that the widget tests draw on: what it records, the clip it keeps,
// and text measured as the real surfaces measure it.

#include "Widget_Test.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"

using namespace widget_test;

namespace {

using Recording_Surfaces = Widget_Test;

// Calls the recording surface directly, without any widget. The first test pushes and pops clips,
// asks about points and rectangles, and reads back the list of recorded calls, also for a child
// surface. The second measures one string on the recording surface and on the screen's drawable
// and expects equal results.
TEST_F(Recording_Surfaces, RecordsClipsAndKeepsThemAsAPlatformSurfaceDoes)
{
    auto surface = ov_test::Recording_Surface::Make(100, 80, 1);
    EXPECT_EQ(surface->Get_Depth(), 1);
    bool inside = false;
    // No clip has been pushed yet, so even a rectangle far outside the 100 by 80 surface counts as
    // inside.
    EXPECT_TRUE(surface->In_Clip_Rect(500, 500, 5, 5, inside));
    surface->Push_Clip_Rect(10, 10, 20, 20);
    // Clips intersect. The first covers 10 to 29 both ways, this one x 25 to 44 and y 0 to 19,
    // which leaves x 25 to 29 and y 10 to 19. So (27, 12) is in and (12, 12) is out.
    surface->Push_Clip_Rect(25, 0, 20, 20);
    EXPECT_FALSE(surface->In_Clip_Rect(0, 0, 5, 5, inside));
    EXPECT_TRUE(surface->In_Clip_Point(27, 12));
    EXPECT_FALSE(surface->In_Clip_Point(12, 12));
    // Popping brings back the first clip whole, and (12, 12) is inside again.
    surface->Pop_Clip();
    EXPECT_TRUE(surface->In_Clip_Point(12, 12));
    surface->Pop_Clip();
    EXPECT_FALSE(surface->Has_Clip());
    surface->Draw_Line(Ov_Black, 1, 2, 3, 4, 0);
    // The clip queries leave no entry; only the pushes, the pops and the line are recorded.
    EXPECT_THAT(surface->Calls(), ::testing::ElementsAre(
                                      ov_test::Drawing_Call{"Push_Clip_Rect", {10, 10, 20, 20}, {}, {}, {}, {}},
                                      ov_test::Drawing_Call{"Push_Clip_Rect", {25, 0, 20, 20}, {}, {}, {}, {}},
                                      ov_test::Drawing_Call{"Pop_Clip", {}, {}, {}, {}, {}},
                                      ov_test::Drawing_Call{"Pop_Clip", {}, {}, {}, {}, {}},
                                      ov_test::Line_Call(Ov_Black, 1, 2, 3, 4)));
    // Windows made on it record apart, at its depth.
    Ov_Drawonable* child = surface->Create(5, 5, 30, 30, "child", nullptr, true, false, Ov_White, false, 0, 0, 0, 0,
                                           true, false, false, false, nullptr);
    EXPECT_EQ(child->Get_Depth(), 1);
    child->Draw_Text(Ov_Black, "hi", 2, Ov_Default_Font, 3, 4, 0, Ov_Null_Style, false);
    // The cast relies on Create making another recording surface, whose calls can then be read.
    EXPECT_EQ(static_cast<ov_test::Recording_Surface*>(child)->Calls(),
              std::vector<ov_test::Drawing_Call>{ov_test::Text_Call(Ov_Black, "hi", 3, 4)});
    // Still the five calls from before: the child's text did not reach its parent's list.
    EXPECT_EQ(surface->Calls().size(), 5u);
    // The child is a plain pointer and is destroyed by hand, after its last use.
    child->Destroy();
}

TEST_F(Recording_Surfaces, MeasuresTextAsTheScreen)
{
    auto surface = ov_test::Recording_Surface::Make(100, 80);
    Ov_Drawonable* screen = Ov_Drawonable_Pointer(Ov_Screen.Get(Ov_DRAWONABLE)).Get();
    Ov_Font bold(2, true, false, false, 2);
    int width = 0, ascent = 0, descent = 0, left = 0, right = 0;
    int screen_width = 0, screen_ascent = 0, screen_descent = 0;
    surface->Get_String_Extents(bold, "Kelvo", 5, width, ascent, descent, left, right);
    // The left and right bearings are overwritten here and not compared.
    screen->Get_String_Extents(bold, "Kelvo", 5, screen_width, screen_ascent, screen_descent, left, right);
    // Without this check, two surfaces that both measured zero would pass as equal.
    EXPECT_GT(width, 0);
    EXPECT_EQ(width, screen_width);
    EXPECT_EQ(ascent, screen_ascent);
    EXPECT_EQ(descent, screen_descent);
    EXPECT_EQ(surface->Get_String_Width(bold, "Kelvo", 5), screen->Get_String_Width(bold, "Kelvo", 5));
}

}  // namespace
