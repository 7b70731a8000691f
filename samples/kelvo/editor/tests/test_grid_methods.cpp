// Placing points: the grid each gridder brings a coordinate to, the drawing's corner as the
// grid's origin, and the method chosen for each pair of menu-bar flags.

#include <vector>

#include "Ov_Test_Support.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Grid_Methods.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

TEST(Grid_Methods, EachCoordinateGoesToTheNearestGridLineAndTowardZeroBelowIt)
{
    struct Case {
        int value, step, expected;
    };
    const Case cases[] = {
        {14, 10, 10}, {14, 20, 20}, {15, 10, 20}, {29, 20, 20}, {30, 20, 40}, {0, 10, 0},
        {-15, 20, 0}, {-15, 10, -10}, {-7, 10, 0}, {-25, 20, -20}, {-4, 10, 0}, {5, 10, 10},
        // The grid line past an end of the int range is the end itself.
        {2147483646, 10, 2147483647}, {2147483647, 20, 2147483640}, {-2147483647 - 1, 10, -2147483640},
        {2147483644, 10, 2147483640},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid_coordinate(c.value, c.step), c.expected) << c.value << " on " << c.step;
}

// A window holding a drawing group whose corner is at (7, 3), and an interactor on the
// drawing; everything made is destroyed at the end.
class Grid_Test : public ::testing::Test {
protected:
    Grid_Test()
    {
        window = Ov_Window.Create("grid window");
        window.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 200);
        drawing = Ov_Group.Create("drawing");
        drawing.Set(Ov_LEFT, 7).Set(Ov_TOP, 3).Set(Ov_WIDTH, 150).Set(Ov_HEIGHT, 150);
        window.Add_Part(drawing);
        interactor = ROOT.Create("interactor");
        menubar = ROOT.Create("menubar");
        menubar.Add(GRIDDING, false).Add(SNAPPING, false);
        interactor.Add(MENUBAR, menubar);
    }
    ~Grid_Test() override
    {
        for (Ov_Object* object : {&interactor, &menubar, &window})
            object->Destroy();
    }

    Ov_Object window, drawing, interactor, menubar;
};

TEST_F(Grid_Test, TheGridFollowsTheDrawingsCorner)
{
    interactor.Add(Ov_OPERATES_ON, drawing);
    for (const Ov_Custom_Gridding_Method* method : {&gridder10, &snap_gridder10}) {
        int x = 0, y = 0;
        (*method)(interactor, window, 7 + 14, 3 + 16, x, y);
        EXPECT_EQ(x, 7 + 10);
        EXPECT_EQ(y, 3 + 20);
    }
    for (const Ov_Custom_Gridding_Method* method : {&gridder20, &snap_gridder20}) {
        int x = 0, y = 0;
        (*method)(interactor, window, 7 + 29, 3 + 30, x, y);
        EXPECT_EQ(x, 7 + 20);
        EXPECT_EQ(y, 3 + 40);
    }
    int x = 0, y = 0;
    snapper(interactor, window, 21, 19, x, y);
    EXPECT_EQ(x, 21);
    EXPECT_EQ(y, 19);
}

TEST_F(Grid_Test, WithoutItsOwnDrawingTheInteractorTakesItsOwnersOrTheReference)
{
    Ov_Object owner = ROOT.Create("owner");
    owner.Add(Ov_OPERATES_ON, drawing);
    owner.Add_Part(interactor);
    int x = 0, y = 0;
    gridder20(interactor, window, 7 + 14, 3 + 14, x, y);
    EXPECT_EQ(x, 7 + 20);
    EXPECT_EQ(y, 3 + 20);
    // gridder10 keeps the owner's drawing only when the interactor's window holds it;
    // otherwise, with no window VALUE either, the reference's own grid.
    interactor.Add(Ov_WINDOW, window);
    gridder10(interactor, window, 7 + 14, 3 + 14, x, y);
    EXPECT_EQ(x, 7 + 10);
    EXPECT_EQ(y, 3 + 10);
    interactor.Set(Ov_WINDOW, Ov_Object());
    gridder10(interactor, window, 7 + 14, 3 + 14, x, y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 20);
    owner.Remove_Part(interactor);
    owner.Destroy();
}

TEST_F(Grid_Test, TheChoosersFollowTheMenuBarsFlags)
{
    struct Case {
        bool gridding, snapping;
        const Ov_Custom_Gridding_Method* grid10;
        const Ov_Custom_Gridding_Method* grid20;
    };
    const Case cases[] = {
        {true, true, &snap_gridder10, &snap_gridder20},
        {true, false, &gridder10, &gridder20},
        {false, true, &snapper, &snapper},
        {false, false, nullptr, nullptr},
    };
    interactor.Add(Ov_GRID_METHOD, choose_grid10_method).Add(Ov_GRID_X, choose_grid20_method);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gridding) + " " + std::to_string(c.snapping));
        menubar.Set(GRIDDING, c.gridding).Set(SNAPPING, c.snapping);
        const Ov_Custom_Gridding_Method grid10 = interactor.Get(Ov_GRID_METHOD);
        const Ov_Custom_Gridding_Method grid20 = interactor.Get(Ov_GRID_X);
        EXPECT_EQ(grid10.Get_Wrapper(), c.grid10 ? c.grid10->Get_Wrapper() : nullptr);
        EXPECT_EQ(grid20.Get_Wrapper(), c.grid20 ? c.grid20->Get_Wrapper() : nullptr);
    }
}

}  // namespace
