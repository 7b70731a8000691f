// Creation and delete markers: rings round the objects a behaviour created, nesting when
// they share a centre, only in the window that holds the object and only while the menu
// bar shows marks; delete markers centred on the object they stand for.

#include <limits>
#include <vector>

#include "Editor_Parts.h"
#include "Marks_Test.h"
#include "Ov_Test_Support.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Creation_Marker.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using marks_test::Box;

Box Box_Of(const Ov_Object& object)
{
    // LEFT first: its formula sets TOP.
    int left = object.Get(Ov_LEFT);
    int width = object.Get(Ov_WIDTH);
    return {left, int(object.Get(Ov_TOP)), width, int(object.Get(Ov_HEIGHT))};
}

// Two windows (plain groups) with a creation-marker map each, a control whose
// CREATED_OBJECT the test fills, and a menu bar showing marks.
class Creation_Marker_Test : public ::testing::Test {
protected:
    Creation_Marker_Test()
    {
        control.Add(CREATED_OBJECT, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
        menubar.Add(CREATE_MARK, true);
        for (Ov_Object window : {window_a, window_b}) {
            window.Add_Part(drawing.Is_Valid() ? Ov_Group.Create() : drawing = Ov_Group.Create());
            Ov_Object map = make_creation_marker();
            map.Set(BEHAVIOR_CONTROL, control).Set(MENUBAR, menubar);
            window.Add_Part(map);
            maps.push_back(map);
        }
        drawing.Set(Ov_LEFT, 7).Set(Ov_TOP, 3);
    }
    ~Creation_Marker_Test() override
    {
        for (Ov_Object object : {window_a, window_b, control, menubar})
            object.Destroy();
    }

    void Created(std::vector<Ov_Object> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value(object.To_Wrapper()));
        control.Set(CREATED_OBJECT, Ov_Value(list.To_Wrapper()));
    }

    std::vector<Box> Markers(int window)
    {
        std::vector<Box> boxes;
        Ov_Value_List parts(maps[window].Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            boxes.push_back(Box_Of(Ov_Object(parts.Get())));
        return boxes;
    }

    Ov_Object Rectangle_In(Ov_Object owner, Box box)
    {
        Ov_Object rectangle = Ov_Rectangle.Create();
        rectangle.Set(Ov_LEFT, box.left).Set(Ov_TOP, box.top).Set(Ov_WIDTH, box.width).Set(Ov_HEIGHT, box.height);
        owner.Add_Part(rectangle);
        return rectangle;
    }

    Scoped_Editor_Parts parts;
    Ov_Object window_a = Ov_Group.Create("window a");
    Ov_Object window_b = Ov_Group.Create("window b");
    Ov_Object drawing;  // the first window's drawing, at (7, 3) in it
    Ov_Object control = ROOT.Create("control");
    Ov_Object menubar = ROOT.Create("menu bar");
    std::vector<Ov_Object> maps;
};

TEST_F(Creation_Marker_Test, ACreatedLineGetsARingOfTwentyOnItsCentre)
{
    Ov_Object line = Ov_Line.Create();
    line.Set(Ov_X1, 10).Set(Ov_Y1, 10).Set(Ov_X2, 31).Set(Ov_Y2, 20);
    window_a.Add_Part(line);
    Created({line});
    EXPECT_EQ(Markers(0), (std::vector<Box>{{10, 5, 20, 20}}));
    // The marker sits in the map's coordinates, whatever group holds the object.
    Ov_Object box = Rectangle_In(drawing, {20, 30, 40, 10});
    Created({box});
    EXPECT_EQ(Markers(0), (std::vector<Box>{{7 + 40 - 10, 3 + 35 - 10, 20, 20}}));
}

// An object a document placed or sized at an end of the int range: its centre is taken in
// 64 bits and kept in the coordinate range.
TEST_F(Creation_Marker_Test, AnObjectAtAnEndOfTheIntRangeIsMarkedInTheCoordinateRange)
{
    constexpr int low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    constexpr int limit = Ov_COORDINATE_LIMIT;
    Ov_Object far = Rectangle_In(window_a, {high, high, high, high});
    Created({far});
    EXPECT_EQ(Markers(0), (std::vector<Box>{{limit - 10, limit - 10, 20, 20}}));
    Ov_Object line = Ov_Line.Create();
    line.Set(Ov_X1, high).Set(Ov_Y1, low).Set(Ov_X2, high).Set(Ov_Y2, low);
    window_a.Add_Part(line);
    Created({line});
    EXPECT_EQ(Markers(0), (std::vector<Box>{{limit - 10, -limit, 20, 20}}));
}

TEST_F(Creation_Marker_Test, MarkersOnOneCentreNestFromTheLargestDown)
{
    Ov_Object a = Rectangle_In(window_a, {10, 10, 20, 20});
    Ov_Object b = Rectangle_In(window_a, {15, 15, 10, 10});
    Ov_Object c = Rectangle_In(window_a, {0, 0, 40, 40});
    Ov_Object apart = Rectangle_In(window_a, {100, 100, 10, 10});
    Created({a, apart, b, c});
    EXPECT_EQ(Markers(0), (std::vector<Box>{{0, 0, 40, 40}, {95, 95, 20, 20}, {5, 5, 30, 30}, {10, 10, 20, 20}}));
    // Moving one away lets the others shrink.
    b.Set(Ov_LEFT, 200);
    EXPECT_EQ(Markers(0), (std::vector<Box>{{5, 5, 30, 30}, {95, 95, 20, 20}, {195, 10, 20, 20}, {10, 10, 20, 20}}));
}

// A marker waiting to be measured again (its object moved) when its object leaves the
// created ones: measuring it reads its map's parts, which takes the marker down; it sets
// nothing on itself after that.
TEST_F(Creation_Marker_Test, AMarkerItsMapTakesDownWhileItIsMeasuredSetsNothing)
{
    Ov_Object a = Rectangle_In(window_a, {10, 10, 20, 20});
    Ov_Object b = Rectangle_In(window_a, {100, 100, 10, 10});
    Created({a, b});
    ASSERT_EQ(Markers(0).size(), 2u);
    b.Set(Ov_LEFT, 150);
    Created({a});
    EXPECT_EQ(Markers(0), (std::vector<Box>{{10, 10, 20, 20}}));
}

TEST_F(Creation_Marker_Test, EachWindowMarksOnlyWhatItHolds)
{
    Ov_Object here = Rectangle_In(drawing, {0, 0, 10, 10});
    Ov_Object there = Rectangle_In(window_b, {0, 0, 10, 10});
    Ov_Object nowhere = Ov_Rectangle.Create();
    Created({here, there, nowhere});
    EXPECT_EQ(Markers(0).size(), 1u);
    EXPECT_EQ(Markers(1).size(), 1u);
    nowhere.Destroy();
}

TEST_F(Creation_Marker_Test, MarkersShowOnlyWhileTheMenuBarShowsMarks)
{
    Created({Rectangle_In(window_a, {0, 0, 10, 10})});
    EXPECT_TRUE(bool(maps[0].Get(Ov_VISIBLE)));
    menubar.Set(CREATE_MARK, false);
    EXPECT_FALSE(bool(maps[0].Get(Ov_VISIBLE)));
}

TEST(Delete_Marker, ADeleteMarkerIsCentredOnTheObjectItStandsFor)
{
    Scoped_Editor_Parts parts;
    Ov_Object group = Ov_Group.Create();
    Ov_Object object = Ov_Rectangle.Create();
    object.Set(Ov_LEFT, 100).Set(Ov_TOP, 50).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 20);
    Ov_Object marker = Delete_Marker.Create();
    marker.Set(Ov_WIDTH, 16).Set(Ov_HEIGHT, 16).Set(Ov_OPERATES_ON, object);
    group.Add_Part(object).Add_Part(marker);
    EXPECT_EQ(Box_Of(marker), (Box{112, 52, 16, 16}));
    object.Set(Ov_LEFT, 0).Set(Ov_HEIGHT, 40);
    EXPECT_EQ(Box_Of(marker), (Box{12, 62, 16, 16}));
    group.Destroy();
}

}  // namespace
