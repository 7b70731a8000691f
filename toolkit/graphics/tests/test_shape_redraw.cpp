// Shapes in a window are redrawn when the slots they are drawn from change: the area they
// covered and the area they cover now for geometry, their area in place for styles.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Graphics_Test.h"
#include "Shape_Test.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "objects/Ov_Lenient_Reads.h"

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

// Once the parts stay where they are, a redraw finds the parts its area meets by where they
// lie; after each change of the parts (moved, restacked, hidden, added, destroyed, restyled,
// spread over the window), every redraw, the first after the change and the later ones,
// draws exactly the parts its area meets, in their order.
TEST_F(Shape_Redraw, ARedrawDrawsExactlyThePartsItsAreaMeetsInTheirOrderAfterEveryChange)
{
    std::vector<Ov_Object> shapes;
    for (int i = 0; i < 24; ++i)  // rows of six, overlapping their neighbours
        shapes.push_back(Shown(Make_Boxed(Ov_Rectangle, 10 + 45 * (i % 6), 10 + 35 * (i / 6), 30 + 20 * (i % 3), 25)));
    auto meeting = [&](int left, int top, int width, int height) {
        std::vector<std::string> lines;
        for (const Ov_Value& value : Ov_Items_In(window.Get(Ov_GRAPHICAL_PARTS))) {
            Ov_Object part = Ov_Object_In(value);
            int l = Ov_Quiet_Int(part, Ov_LEFT), t = Ov_Quiet_Int(part, Ov_TOP);
            int w = Ov_Quiet_Int(part, Ov_WIDTH), h = Ov_Quiet_Int(part, Ov_HEIGHT);
            if (Ov_Quiet_Bool(part, Ov_VISIBLE) && l < left + width && left < l + w && t < top + height &&
                top < t + h)
                lines.push_back("offscreen Rect " + std::to_string(l) + "," + std::to_string(t) + "," +
                                std::to_string(w) + "," + std::to_string(h));
        }
        return lines;
    };
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"none", [] {}},
        {"moved", [&] { shapes[3].Set(Ov_LEFT, 200); }},
        {"restacked", [&] { Ov_To_Bottom(shapes[5]); }},
        {"hidden", [&] { shapes[7].Set(Ov_VISIBLE, false); }},
        {"added", [&] { shapes.push_back(Shown(Make_Boxed(Ov_Rectangle, 60, 20, 40, 40))); }},
        {"destroyed", [&] { shapes[9].Destroy(); }},
        {"restyled", [&] { shapes[10].Set(Ov_FILL_STYLE, Ov_Red.To_Wrapper()); }},
        {"spread over the window", [&] { shapes[11].Set(Ov_WIDTH, 900); }},
        {"raised", [&] { Ov_To_Top(shapes[0]); }},
    };
    const int areas[][4] = {{12, 12, 5, 5}, {100, 50, 200, 100}, {128, 0, 1, 200}, {0, 0, 1000, 1000}};
    for (const Change& change : changes) {
        change.make();
        Update();
        for (int round = 0; round < 3; ++round) {
            for (const auto& area : areas) {
                window_invalid(window, Ov_Object(), area[0], area[1], area[2], area[3]);
                surface_log.clear();
                Update();
                // The area as the window redrew it (cut to its size).
                std::vector<std::string> clips = Lines_Starting("win Clip");
                ASSERT_EQ(clips.size(), 1u) << change.name;
                int left, top, width, height;
                ASSERT_EQ(std::sscanf(clips[0].c_str(), "win Clip %d,%d,%d,%d", &left, &top, &width, &height), 4);
                EXPECT_EQ(Lines_Starting("offscreen Rect"), meeting(left, top, width, height))
                    << change.name << ", round " << round << ", area at " << area[0] << "," << area[1];
            }
        }
    }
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
