// The drawing area's bookkeeping formulas: ghosts on real objects indented, parts with
// satellite prototypes listed (an unchanged list left unwritten) and given their satellites.

#include "Ov_Test_Support.h"
#include "Scoped_Value.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Drawing_Area_Formulas.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// A slot of the tests' own to hold the formula under test; reading it with Get runs the formula.
const Ov_Slot_Key FORMULA = Ov_Register_Slot_Name("DRAWING_AREA_TEST_FORMULA");

// A drawing group in a window, and a ghost prototype installed for the test.
class Drawing_Area_Test : public ::testing::Test {
protected:
    Drawing_Area_Test()
    {
        window = Ov_Window.Create("drawing window");
        area = Ov_Group.Create("area");
        window.Add_Part(area);
    }
    ~Drawing_Area_Test() override
    {
        // The area is a part of the window and is not destroyed separately. The ghost prototype
        // belongs to no window, so it needs its own Destroy.
        window.Destroy();
        ghost_prototype.Destroy();
    }

    // Every rectangle is 30 by 20, so two made at the same left and top cover exactly the same
    // place, which is how a test puts a ghost on a real object.
    Ov_Object Rectangle_At(const Ov_Object& prototype, int left, int top)
    {
        Ov_Object object = prototype.Create();
        object.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 20);
        area.Add_Part(object);
        return object;
    }

    Ov_Object window, area;
    Ov_Object ghost_prototype = Ov_Group.Create("Ghost_Group");
    // Declared after ghost_prototype because it takes that object as its value, and members are
    // initialised in the order of their declaration.
    ov_test::Scoped_Value<Ov_Object> ghosts{Ghost_Group, ghost_prototype};
};

// Two ghosts share the real rectangle's place and both must be indented, while the one at x 50
// must not. The line from 0,0 to 40,30 has a ghost running from 40,30 to 0,0, which still counts
// as the same place.
TEST_F(Drawing_Area_Test, GhostsOnARealObjectAreIndentedAndOthersNot)
{
    Rectangle_At(Ov_Rectangle, 10, 10);
    Ov_Object on_it = Rectangle_At(Ghost_Group, 10, 10);
    Ov_Object also_on_it = Rectangle_At(Ghost_Group, 10, 10);
    Ov_Object apart = Rectangle_At(Ghost_Group, 50, 10);

    Ov_Object line = Ov_Line.Create();
    line.Set(Ov_X1, 0).Set(Ov_Y1, 0).Set(Ov_X2, 40).Set(Ov_Y2, 30);
    area.Add_Part(line);
    Ov_Object ghost_line = Ghost_Group.Create();
    ghost_line.Set(Ov_AS_LINE, true).Add(Ov_X1, 40).Add(Ov_Y1, 30).Add(Ov_X2, 0).Add(Ov_Y2, 0);
    area.Add_Part(ghost_line);

    area.Add(FORMULA, indent_ghosts);
    // The formula's own value is just 0; its work is the Ov_INDENT it sets on the ghosts, so it
    // has to be read before they are checked.
    EXPECT_EQ(int(area.Get(FORMULA)), 0);
    EXPECT_TRUE(on_it.Get(Ov_INDENT).Is_Valid());
    EXPECT_TRUE(also_on_it.Get(Ov_INDENT).Is_Valid());
    EXPECT_FALSE(apart.Get(Ov_INDENT).Is_Valid());
    EXPECT_TRUE(ghost_line.Get(Ov_INDENT).Is_Valid()) << "a line with its ends reversed";
}

TEST_F(Drawing_Area_Test, PartsWithSatellitePrototypesGetTheirOwnSatellites)
{
    Ov_Object satellite_prototype = Ov_Rectangle.Create("satellite");
    Ov_Object plain = Rectangle_At(Ov_Rectangle, 0, 0);
    Ov_Object with = Rectangle_At(Ov_Rectangle, 40, 0);
    with.Add(SATELLITE_PROTOTYPE, satellite_prototype);
    // The same slot has two uses: on the area it holds the list of parts that need satellites, and
    // on a part it holds that part's own satellite.
    area.Add(SATELLITE_OBJECT, 0).Add(FORMULA, find_satellite_objects);

    area.Get(FORMULA);
    const Ov_Value listed = area.Get(SATELLITE_OBJECT);
    ASSERT_TRUE(Ov_Value_List::Holds_Type(listed));
    Ov_Value_List list(listed);
    ASSERT_EQ(list.Length(), 1);
    EXPECT_EQ(list.Get_First(), Ov_Value(with.To_Wrapper()));
    // Re-finding the same parts leaves the list as it was.
    area.Set(FORMULA, find_satellite_objects);
    area.Get(FORMULA);
    // Compares the wrappers, so a new list with equal contents would fail: the formula must leave
    // the slot unwritten when nothing changed.
    EXPECT_EQ(area.Get(SATELLITE_OBJECT).Payload_Wrapper(), listed.Payload_Wrapper());

    area.Add(Ov_ITEMS, generate_satellites);
    area.Get(Ov_ITEMS);
    Ov_Object satellite = with.Get_Object(SATELLITE_OBJECT);
    ASSERT_TRUE(satellite.Is_Valid());
    // The part gets an object of its own that operates on it, not the shared prototype.
    EXPECT_NE(satellite, satellite_prototype);
    EXPECT_EQ(satellite.Get_Object(Ov_OPERATES_ON), with);
    // The plain rectangle has no such slot, so it is read with the call that tolerates a missing
    // one.
    EXPECT_FALSE(plain.Get_Without_Error(SATELLITE_OBJECT).Has_Value());
    satellite.Destroy();
    satellite_prototype.Destroy();
}

}  // namespace
