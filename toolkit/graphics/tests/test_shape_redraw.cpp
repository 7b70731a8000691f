// Shapes in a window are redrawn when the slots they are drawn from change: the area they
// covered and the area they cover now for geometry, their area in place for styles.

#include "Graphics_Test.h"
#include "Shape_Test.h"

using namespace graphics_test;
using shape_test::Make_Boxed;
using shape_test::Make_Line;
using ::testing::ElementsAre;

namespace {

class Shape_Redraw : public Graphics_Test {
protected:
    Shape_Redraw()
    {
        Ov_Make_Shape_Prototypes();
        window = Realized_Window("win");
    }
    ~Shape_Redraw() override
    {
        window.Destroy();
        for (Ov_Object* prototype : {&Ov_Polygon, &Ov_Roundtangle, &Ov_Arc, &Ov_Rectangle, &Ov_Arrow_Line, &Ov_Line}) {
            Ov_Object doomed = *prototype;
            doomed.Destroy();
            *prototype = Ov_Object();
        }
    }

    // Adds the shape to the window and draws it, then forgets the log.
    Ov_Object Shown(Ov_Object shape)
    {
        window.Add_Part(shape);
        Update();
        surface_log.clear();
        return shape;
    }

    // The area the window redraws in the next update.
    static std::vector<std::string> Redrawn()
    {
        Update();
        return Lines_Starting("win Clip");
    }

    Ov_Object window;
};

TEST_F(Shape_Redraw, AMovedEndRedrawsTheLinesOldAndNewBoxes)
{
    Ov_Object line = Shown(Make_Line(10, 10, 30, 20));
    line.Set(Ov_X2, 50);
    EXPECT_THAT(Redrawn(), ElementsAre("win Clip 10,10,41,11"));
    EXPECT_THAT(Lines_Starting("offscreen Line"), ElementsAre("offscreen Line 10,10,50,20,0"));
}

TEST_F(Shape_Redraw, AMovedBoxRedrawsTheLineAtItsNewEnds)
{
    Ov_Object arrow = Shown(Make_Line(10, 10, 30, 10, Ov_Arrow_Line));
    arrow.Set(Ov_TOP, 40);
    EXPECT_THAT(Redrawn(), ElementsAre("win Clip 5,5,31,46"));
    EXPECT_THAT(Lines_Starting("offscreen Line"),
                ElementsAre("offscreen Line 10,45,30,45,0", "offscreen Line 25,42,30,45,0",
                            "offscreen Line 25,48,30,45,0"));
}

TEST_F(Shape_Redraw, StylesAndCornersRedrawTheShapeWhereItIs)
{
    Ov_Object rectangle = Shown(Make_Boxed(Ov_Rectangle, 10, 10, 20, 20));
    Ov_Object roundtangle = Shown(Make_Boxed(Ov_Roundtangle, 50, 10, 30, 30));
    Ov_Object arc = Shown(Make_Boxed(Ov_Arc, 100, 10, 30, 30));
    rectangle.Set(Ov_FILL_STYLE, Ov_Red.To_Wrapper());
    EXPECT_THAT(Redrawn(), ElementsAre("win Clip 10,10,20,20"));
    surface_log.clear();
    roundtangle.Set(Ov_RADIUS, 3);
    EXPECT_THAT(Redrawn(), ElementsAre("win Clip 50,10,30,30"));
    surface_log.clear();
    arc.Set(Ov_ANGLE2, 90);
    EXPECT_THAT(Redrawn(), ElementsAre("win Clip 100,10,30,30"));
}

}  // namespace
