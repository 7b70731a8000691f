// Connect and Chain values: printing, sharing until written, equality by identity, and the
// handle family's conversions and misuse.

#include "Geometry_Test.h"
#include "descriptions/geometry/Chain.h"
#include "descriptions/geometry/Connect.h"

namespace {

using namespace geometry_test;

// Pins down that Connect and Chain are handles on shared data. Copies share that data until a
// setter is called on one of them, and equality asks whether two handles hold the same data, not
// whether their fields agree. To_Value and the constructor from a value keep that identity on the
// way out and back. A Connect takes name lists for its points, while each field of a Chain is a
// plain value, which is why lists are wrapped before they go in. Most checks compare printed
// forms, so a changed field shows as changed text.
TEST_F(Geometry_Test, ConnectsAndChainsPrintTheirFields)
{
    Connect connect(Ov_Value(3), Names({TOP_LEFT}), Names({BOTTOM_RIGHT}), true);
    // The fourth argument, whether direction is ignored, does not appear in the printed form, so
    // it has to be checked through its getter.
    EXPECT_EQ(Printed(connect), "{ guide: 3 guide_pts: LIST(1) [TOP_LEFT] object_pts: LIST(1) [BOTTOM_RIGHT] }");
    EXPECT_EQ(Printed(connect.To_Value()), Printed(connect));
    EXPECT_EQ(Printed(Connect()), "(Connect)NULL");
    EXPECT_EQ(Printed(No_Connect), "(Connect)NULL");

    Chain chain(Ov_Value(3), Names({LEFT}).To_Wrapper(), Names({}).To_Wrapper(), Ov_Value(8));
    EXPECT_EQ(Printed(chain), "{ guide: 3 guide_pts: LIST(1) [LEFT] next_pts: LIST(0) [] object_pts: 8 }");
    EXPECT_EQ(Printed(Chain()), "(Chain)NULL");
    EXPECT_EQ(Printed(No_Chain), "(Chain)NULL");
}

TEST_F(Geometry_Test, ConnectsShareTheirDataUntilWritten)
{
    Ov_Value_List guide_points = Names({TOP_LEFT});
    Connect original(Ov_Value(3), guide_points, Names({BOTTOM_RIGHT}), true);
    // Compares the data pointers: constructing a Connect does not copy the lists.
    EXPECT_EQ(original.Get_Guide_Points().Get_Data(), guide_points.Get_Data()) << "the lists are shared";

    Connect copy = original;
    EXPECT_TRUE(copy == original);
    // The first setter gives the copy its own data. The original keeps true here, and its object
    // points stay too.
    copy.Set_Ignore_Directional(false);
    copy.Set_Object_Points(Names({MID_TOP}));
    EXPECT_FALSE(copy == original);
    EXPECT_TRUE(original.Get_Ignore_Directional());
    EXPECT_EQ(Text(original.Get_Object_Points()), "BOTTOM_RIGHT");
    EXPECT_EQ(Text(copy.Get_Guide_Points()), "TOP_LEFT") << "a copy holds every field";

    Chain chain(Ov_Value(1), Ov_Value(2), Ov_Value(3), Ov_Value(4));
    Chain chain_copy = chain;
    // Only next_pts of the copy goes from 3 to 9; the other three fields are carried over.
    chain_copy.Set_Next_Points(Ov_Value(9));
    EXPECT_EQ(Printed(chain), "{ guide: 1 guide_pts: 2 next_pts: 3 object_pts: 4 }");
    EXPECT_EQ(Printed(chain_copy), "{ guide: 1 guide_pts: 2 next_pts: 9 object_pts: 4 }");

    Connect empty;
    // Setting a field of a null handle creates the data. The lists that were not set stay null,
    // which prints differently from an empty list, LIST(0) [].
    empty.Set_Guide(Ov_Value(5));
    EXPECT_EQ(Printed(empty), "{ guide: 5 guide_pts: (Ov_Value_List)NULL object_pts: (Ov_Value_List)NULL }");
}

TEST_F(Geometry_Test, EqualFieldsDoNotMakeEqualValues)
{
    Ov_Value_List points = Names({TOP_LEFT});
    // Same guide and the very same lists, but two constructions, hence two identities.
    Connect a(Ov_Value(3), points, points, false);
    Connect b(Ov_Value(3), points, points, false);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a.To_Value() == b.To_Value());
    // Going through a value and back yields the same data, so equality survives the round trip.
    EXPECT_TRUE(a.To_Value() == Connect(a.To_Value()).To_Value());
    Chain c(Ov_Value(1), Ov_Value(2), Ov_Value(3), Ov_Value(4));
    Chain d(Ov_Value(1), Ov_Value(2), Ov_Value(3), Ov_Value(4));
    EXPECT_FALSE(c.To_Value() == d.To_Value());
    EXPECT_TRUE(c == Chain(c.To_Value()));
}

TEST_F(Geometry_Test, GuidesAreObjectsLocationsOrValues)
{
    Ov_Object guide = ROOT.Create();
    Connect by_object(guide, Names({}), Names({}), false);
    EXPECT_TRUE(Ov_Object(by_object.Get_Guide()) == guide);
    Ov_Inter_Location place = Rect(1, 2, 3, 4);
    Connect by_location(place, Names({}), Names({}), false);
    EXPECT_TRUE(Ov_Inter_Location(by_location.Get_Guide()) == place);
    // Reading from a null Connect gives empty results and does not stop the program.
    EXPECT_FALSE(Connect().Get_Guide().Has_Value());
    EXPECT_FALSE(Connect().Get_Guide_Points().Has_Data());
    guide.Destroy();
}

TEST_F(Geometry_Test, HandlesConvertOnlyTheirOwnValues)
{
    Connect connect(Ov_Value(3), Names({}), Names({}), false);
    EXPECT_TRUE(Connect::Holds_Type(connect.To_Value()));
    EXPECT_FALSE(Connect::Holds_Type(Ov_Value(3)));
    EXPECT_FALSE(Chain::Holds_Type(connect.To_Value()));
    EXPECT_TRUE(Connect::Test(connect.Get_Data()));
    // The zero constant is accepted as the null handle, unlike the number 5 below.
    EXPECT_FALSE(Connect(Ov_Zero_Constant).Is_Valid());
    Connect assigned = connect;
    assigned = Ov_Zero_Constant;
    EXPECT_FALSE(assigned.Is_Valid()) << "assignment accepts ZERO";

    EXPECT_OV_FATAL(Connect(Ov_Value(5)),
                    ov_test::Fatal_Text_After("** Tried to set a Connect with a non Connect wrapper: 5\n"));
    EXPECT_OV_FATAL(Chain(connect.To_Value()),
                    ov_test::Fatal_Text_After("** Tried to set a Chain with a non Chain wrapper: " +
                                              Printed(connect) + "\n"));
    // Narrow names the types but not the rejected value, while the constructors above print it.
    EXPECT_OV_FATAL(Connect::Narrow(Names({}).To_Wrapper()),
                    ov_test::Fatal_Text("** Tried to set a Connect with a non Connect wrapper."));
}

}  // namespace
