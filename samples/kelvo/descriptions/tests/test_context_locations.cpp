// Locations seen through a Context: the translated location as it was, the location of a
// guide (a description computed in the Context, an object, a location), and the delegations
// to the layer forms.

#include <string>

#include "Scoped_Value.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/geometry/Translated_Location.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "objects/Ov_Load_Save_Context.h"

namespace {

using namespace geometry_test;

// The drawing holds outer at (10,10) and outer holds box at (1,2), so box itself is drawn at
// (11,12). Through the Context its LEFT is 50, which puts it at (60,12).
class Context_Location_Test : public Drawing_Test {
protected:
    Context_Location_Test()
    {
        init_descriptions();
        outer = Group_In(drawing, 10, 10, 100, 100);
        box = Rectangle_In(outer, 1, 2, 3, 4);
        // Only the layer gets this LEFT; the slot of box stays 1, and that difference is what lets
        // the tests tell the two views apart.
        layer.Set_Slot(box, Ov_LEFT, 50);
    }
    ~Context_Location_Test() override
    {
        // Members are destroyed only after this body, so without the assignment the Context would
        // still hold its value and layer while the descriptions are cleaned up.
        context = Context();
        cleanup_descriptions();
    }

    ov_test::Scoped_Value<Ov_Load_Save_Context> document_guard{Ov_Default_Load_Save_Context};
    Ov_Object outer;
    Ov_Object box;
    // Must stay declared before context, whose initialiser uses it; members are built in this
    // order and destroyed in reverse.
    Context_Slot_Access layer;
    Context context{Ov_Object(), Ov_No_Value, layer};
};

TEST_F(Context_Location_Test, TheLocationAsItWasAndTheContextBeforeIsCurrentAgain)
{
    Context_Slot_Access other;
    // Some other layer is current during the calls, so a context that was put back can be told
    // from one that was merely cleared.
    Ov_Context_Scope current(&other);
    Ov_Inter_Location location;
    Get_Translated_Location_In_Context(location, context, box);
    // x is 10 + 50 from the layer, y is 10 + 2 from the objects; the size is not in the layer and
    // stays 3 by 4.
    EXPECT_EQ(Described_Location(location), "rect (60,12,3,4) in " + Printed(drawing));
    EXPECT_EQ(Ov_Current_Context, &other);
    EXPECT_EQ(Described_Location(Get_Translated_Location(box)), "rect (11,12,3,4) in " + Printed(drawing));

    Ov_Object gone = Rectangle_In(drawing, 0, 0, 1, 1);
    // A second handle to the same object, used after the object is destroyed through the first.
    Ov_Object kept = gone;
    gone.Destroy();
    // The location still holds the rectangle found above, so "no location" also shows that an
    // earlier result is replaced.
    Get_Translated_Location_In_Context(location, context, kept);
    EXPECT_EQ(Described_Location(location), "no location");
    EXPECT_EQ(Ov_Current_Context, &other);
}

TEST_F(Context_Location_Test, AGuideIsLocatedInTheContext)
{
    // Computes to box, so this guide and box given directly must lead to the same rectangle.
    Ov_Object description = Description_Command.Create();
    description.Add(Ov_VALUE, Ov_Value(box.To_Wrapper()));
    Ov_Inter_Location location;
    guide_location(location, Ov_Value(description.To_Wrapper()), context);
    EXPECT_EQ(Described_Location(location), "rect (60,12,3,4) in " + Printed(drawing));
    guide_location(location, Ov_Value(box.To_Wrapper()), context);
    EXPECT_EQ(Described_Location(location), "rect (60,12,3,4) in " + Printed(drawing));

    Ov_Inter_Location given = Rect(5, 6, 7, 8);
    guide_location(location, Ov_Value(given.To_Wrapper()), context);
    EXPECT_EQ(Described_Location(location), Described_Location(given));
    // An int has no place. The location given before must not linger in the result.
    guide_location(location, Ov_Value(3), context);
    EXPECT_EQ(Described_Location(location), "no location");
}

TEST_F(Context_Location_Test, GroupsAndOverlapsAreThoseOfTheLayer)
{
    // The answer is the drawing, although box was created in outer.
    EXPECT_EQ(drawing_group_of(context, box), drawing);
    // As it was, the box lies right of the other rectangle, which it overlaps only now.
    Ov_Object other = Rectangle_In(drawing, 11, 12, 3, 3);
    Ov_Value_List objects = Ov_Value_List::New_Empty_List();
    objects.Add(Ov_Value(other.To_Wrapper())).Add(Ov_Value(box.To_Wrapper()));
    // The list is reordered in place. Without the layer, box at (11,12,3,4) covers the other
    // rectangle at (11,12,3,3); in the layer it starts at x 60, clear of the other's right edge at
    // 14, and moves to the front.
    order_candidates_by_overlap(context, objects);
    EXPECT_EQ(Printed(objects), "LIST(2) [" + Printed(box) + ", " + Printed(other) + "]");
}

}  // namespace
