// The surface an object is shown on, as shapes measure and beep on it: its window's once it
// is in a window that has one, the screen's otherwise; and the beep.

#include "Graphics_Test.h"
#include "graphics/Ov_Shape_Surface.h"
#include "objects/Ov_Formula.h"

using namespace graphics_test;
using ::testing::ElementsAre;

namespace {

using Shape_Surface = Graphics_Test;

int surface_reads = 0;

// 1 while the object is measured on the screen, 2 once on another surface.
int Surface_Kind(Ov_Object& self)
{
    ++surface_reads;
    return Ov_Get_Drawonable_For_Object(self) == Ov_Get_Drawonable_For_Object(Ov_Object()) ? 1 : 2;
}
Ov_Formula surface_kind_formula(Surface_Kind, "surface_kind");

TEST_F(Shape_Surface, AnObjectIsMeasuredOnItsWindowsSurfaceOnceItHasOne)
{
    Ov_Object box = test_box.Create();
    EXPECT_EQ(Ov_Get_Drawonable_For_Object(box), root) << "not in a window";
    EXPECT_EQ(Ov_Get_Drawonable_For_Object(Ov_Object()), root) << "the null object";
    Ov_Object window = Ov_Window.Create("win");
    Ov_Screen.Add_Part(window);
    window.Add_Part(box);
    EXPECT_EQ(Ov_Get_Drawonable_For_Object_No_Dependency(box), root) << "the window has no surface yet";
    Update();
    EXPECT_EQ(Ov_Get_Drawonable_For_Object_No_Dependency(box), Surface_Of(window));
    EXPECT_EQ(Ov_Get_Drawonable_For_Object(box), Surface_Of(window));
    EXPECT_EQ(Ov_Get_Drawonable_For_Object(window), Surface_Of(window)) << "a window is its own window";
    window.Destroy();
}

TEST_F(Shape_Surface, AFormulaReadingTheSurfaceFollowsTheObjectIntoAWindow)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = test_box.Create();
    box.Add(Ov_ITEM, surface_kind_formula);
    EXPECT_EQ(int(box.Get(Ov_ITEM)), 1);
    window.Add_Part(box);
    EXPECT_EQ(int(box.Get(Ov_ITEM)), 2);
    surface_reads = 0;
    box.Get(Ov_ITEM);
    EXPECT_EQ(surface_reads, 0) << "nothing changed since";
    window.Destroy();
}

TEST_F(Shape_Surface, TheBeepSoundsOnTheObjectsSurface)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 0, 0);
    Ov_Beep(box);
    Ov_Beep(Ov_Object());
    EXPECT_THAT(surface_log, ElementsAre("win Beep", "win Flush", "root Beep", "root Flush"));
    window.Destroy();
}

}  // namespace
