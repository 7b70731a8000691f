// Shapes in a window are redrawn when the slots they are drawn from change: the area they
// covered and the area they cover now for geometry, their area in place for styles.

#include "Graphics_Test.h"
#include "Shape_Test.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphical_Parts.h"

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

// A redraw may take what it learnt about the window's parts in the last one; whatever
// happened in between, it draws the parts as they are now, in their order.
TEST_F(Shape_Redraw, EachRedrawDrawsThePartsAsTheyAreNowInTheirOrder)
{
    Ov_Object second = Shown(Make_Boxed(Ov_Arc, 40, 10, 20, 20));
    Ov_Object first = Shown(Make_Boxed(Ov_Rectangle, 10, 10, 20, 20));
    auto drawn = [] { return Lines_Starting("offscreen R"); };

    // The last part destroyed and another one put in its place (whose record may well
    // take the memory of the one destroyed).
    first.Destroy();
    Ov_Object third = Make_Boxed(Ov_Roundtangle, 10, 10, 20, 20);
    window.Add_Part(third);
    surface_log.clear();
    Update();
    EXPECT_THAT(drawn(), ElementsAre("offscreen Roundtangle 10,10,20,20,4,4,0"));

    // Moved into the area being redrawn, and restacked under the part there.
    second.Set(Ov_LEFT, 12);
    Ov_To_Bottom(second);
    surface_log.clear();
    Update();
    EXPECT_THAT(Lines_Starting("offscreen A"), ElementsAre("offscreen Arc 12,10,20,20,0,360,0,1"));
    EXPECT_THAT(drawn(), ElementsAre("offscreen Roundtangle 10,10,20,20,4,4,0"));
    std::vector<std::string> order;
    for (const std::string& line : surface_log)
        if (line.rfind("offscreen A", 0) == 0 || line.rfind("offscreen R", 0) == 0)
            order.push_back(line.substr(10, 3));
    EXPECT_THAT(order, ElementsAre("Arc", "Rou"));

    // Hidden, then shown again.
    third.Set(Ov_VISIBLE, false);
    surface_log.clear();
    Update();
    EXPECT_THAT(drawn(), ElementsAre());
    third.Set(Ov_VISIBLE, true);
    surface_log.clear();
    Update();
    EXPECT_THAT(drawn(), ElementsAre("offscreen Roundtangle 10,10,20,20,4,4,0"));
}

TEST_F(Shape_Redraw, APartWhoseRecordWasRemadeIsDrawnFromItsNewRecord)
{
    Ov_Object rectangle = Shown(Make_Boxed(Ov_Rectangle, 10, 10, 20, 20));
    Ov_Graphic_Destroy_Demon(rectangle);
    rectangle.Set(Ov_LEFT, 60);
    Ov_Graphic_Create_Demon(rectangle);
    window_invalid(window, Ov_Object(), 0, 0, 200, 150);
    Update();
    EXPECT_THAT(Lines_Starting("offscreen Rect"), ElementsAre("offscreen Rect 60,10,20,20"));
}

}  // namespace
