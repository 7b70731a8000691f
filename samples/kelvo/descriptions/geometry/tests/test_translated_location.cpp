// Translated locations: objects at any depth located in their drawing group, reverse
// markers, decks, event arrows, destroyed objects, locations as they were through a
// slot-access layer, and the drawing group of an object.

#include "Drawing_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Translated_Location.h"

namespace {

using namespace geometry_test;

// Checks how an object's place is re-expressed in the coordinates of a drawing group or window
// group above it, with the offsets of the groups in between added in. The tests build small trees,
// ask for a translated location or a drawing group, and compare the shape, the four numbers and
// the reference object together. Some of them go through a slot-access layer, whose slot values
// then stand in front of the objects' present ones. Reverse markers and ghosts have no place of
// their own here: the answer comes from the object they are linked to.
class Translated_Location_Test : public Drawing_Test {
protected:
    // The numbers are left, top, width and height for "rect", and the two end points for "line".
    // The reference is part of the text, so right numbers measured from the wrong group still
    // fail.
    std::string In_Drawing(const char* shape, int n1, int n2, int n3, int n4)
    {
        return std::string(shape) + " (" + std::to_string(n1) + "," + std::to_string(n2) + "," +
               std::to_string(n3) + "," + std::to_string(n4) + ") in " + Printed(drawing);
    }
};

TEST_F(Translated_Location_Test, ObjectsAreLocatedInTheirDrawingGroup)
{
    Ov_Object outer = Group_In(drawing, 10, 10, 100, 100);
    Ov_Object inner = Group_In(outer, 5, 5, 50, 50);
    Ov_Object deep = Rectangle_In(inner, 1, 2, 3, 4);
    Ov_Object deep_line = Line_In(inner, 0, 0, 10, 5);
    Ov_Object direct = Rectangle_In(drawing, 7, 8, 9, 10);
    // Both groups' offsets are added and the size stays: 10+5+1 = 16 across and 10+5+2 = 17 down,
    // still 3 by 4.
    EXPECT_EQ(Described_Location(Get_Translated_Location(deep)), In_Drawing("rect", 16, 17, 3, 4));
    // A line has two points to move instead of a size to keep, so 15 is added to all four numbers:
    // (10,5) becomes (25,20).
    EXPECT_EQ(Described_Location(Get_Translated_Location(deep_line)), In_Drawing("line", 15, 15, 25, 20));
    EXPECT_EQ(Described_Location(Get_Translated_Location(direct)), In_Drawing("rect", 7, 8, 9, 10));

    // Without a drawing group above, the numbers stay and no object is the reference.
    Ov_Object loose_group = Ov_Group.Create();
    loose_group.Set(Ov_LEFT, 10).Set(Ov_TOP, 10);
    Ov_Object loose = Rectangle_In(loose_group, 1, 2, 3, 4);
    // The climb finds no drawing group, so the 10,10 of the loose group is not added either; a
    // partial sum would have read 11,12.
    EXPECT_EQ(Described_Location(Get_Translated_Location(loose)), "rect (1,2,3,4) in nothing");
    loose_group.Destroy();
}

TEST_F(Translated_Location_Test, AReverseMarkerIsItsLineBackwards)
{
    Ov_Object line = Line_In(drawing, 0, 0, 10, 5);
    Ov_Object marker = reverse_marker_of(line);
    EXPECT_TRUE(marker.Is_Instance_Of(Reverse_Marker));
    EXPECT_EQ(reverse_marker_of(line), marker) << "one marker per object";
    EXPECT_EQ(line.Get_Object(REVERSE_OBJECT), marker);
    EXPECT_EQ(marker.Get_Object(REVERSE_OBJECT), line);
    // The end points change places, (0,0)-(10,5) becoming (10,5)-(0,0), and the location also
    // carries a flag that tells it from a line really drawn that way.
    Ov_Inter_Location location = Get_Translated_Location(marker);
    EXPECT_EQ(Described_Location(location), In_Drawing("line", 10, 5, 0, 0));
    EXPECT_TRUE(location.Get_Reversed());

    marker.Set(REVERSE_OBJECT, Ov_Object());
    EXPECT_EQ(Described_Location(Get_Translated_Location(marker)), "no location") << "a marker of nothing";
}

TEST_F(Translated_Location_Test, MarkersMirrorTheGhostRelation)
{
    Ov_Object actual = Line_In(drawing, 0, 0, 10, 10);
    Ov_Object ghost = Line_In(drawing, 0, 0, 10, 10);
    // The relation is two slots, one on each object, and both must be set before a marker is asked
    // for, because the markers are paired from them.
    ghost.Add(ACTUAL_OBJECT, actual);
    actual.Add(GHOST_OBJECT, ghost);

    Ov_Object ghost_marker = reverse_marker_of(ghost);
    // Read straight from the slot: going through reverse_marker_of here could make the marker on
    // demand and hide that the ghost's call had not made it.
    Ov_Object actual_marker = actual.Get_Object(REVERSE_OBJECT);
    ASSERT_TRUE(actual_marker.Is_Valid()) << "the real object's marker is made with the ghost's";
    EXPECT_EQ(ghost_marker.Get_Object(ACTUAL_OBJECT), actual_marker);
    EXPECT_EQ(actual_marker.Get_Object(GHOST_OBJECT), ghost_marker);
    EXPECT_EQ(reverse_marker_of(actual), actual_marker);

    // The other way round: a real object's marker made first.
    Ov_Object real = Line_In(drawing, 1, 1, 2, 2);
    Ov_Object shown = Line_In(drawing, 1, 1, 2, 2);
    real.Add(GHOST_OBJECT, shown);
    shown.Add(ACTUAL_OBJECT, real);
    Ov_Object real_marker = reverse_marker_of(real);
    EXPECT_EQ(real_marker.Get_Object(GHOST_OBJECT), reverse_marker_of(shown));
    EXPECT_EQ(reverse_marker_of(shown).Get_Object(ACTUAL_OBJECT), real_marker);

    // A ghost whose real object is gone since, and a real object whose ghost is: each gets a
    // marker of its own, paired with nothing.
    for (Ov_Slot_Key other : {ACTUAL_OBJECT, GHOST_OBJECT}) {
        // In the first pass the object left over is a ghost, in the second it is a real object.
        Ov_Object gone = Line_In(drawing, 3, 3, 4, 4);
        Ov_Object left = Line_In(drawing, 3, 3, 4, 4);
        left.Add(other, gone);
        // Destroyed before the marker is made, so reverse_marker_of meets a link whose other end
        // no longer exists.
        gone.Destroy();
        Ov_Object marker = reverse_marker_of(left);
        EXPECT_EQ(marker.Get_Object(REVERSE_OBJECT), left);
        EXPECT_FALSE(marker.Get(other, Ov_GET_ERROR_VALUE | Ov_GET_ZERO).Get_Payload());
    }
}

TEST_F(Translated_Location_Test, ADeckIsLocatedByItsFlipBook)
{
    Ov_Object deck = Deck_Proto.Create();
    deck.Set(Ov_LEFT, 100).Set(Ov_TOP, 50).Set(Ov_WIDTH, 60).Set(Ov_HEIGHT, 70);
    drawing.Add_Part(deck);
    Ov_Object flip_book = deck.Get_Object(FLIP_BOOK);
    ASSERT_TRUE(flip_book.Is_Instance_Of(Ov_Flip_Book_Group));
    flip_book.Set(Ov_LEFT, 5).Set(Ov_TOP, 6).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 40);
    // The flip book's offset is added to the deck's, 100+5 = 105 and 50+6 = 56, while the size is
    // the flip book's 30 by 40 and not the deck's 60 by 70.
    EXPECT_EQ(Described_Location(Get_Translated_Location(deck)), In_Drawing("rect", 105, 56, 30, 40));
}

TEST_F(Translated_Location_Test, AnEventArrowOutsideTheDrawingIsItsFirstPointInItsWindowGroup)
{
    Ov_Object window_group = Group_In(drawing, 10, 20, 300, 300);
    Ov_Object holder = Group_In(window_group, 30, 40, 100, 100);
    holder.Add(WINDOW_GROUP, window_group);
    Ov_Object arrow = Arrow_Proto.Create();
    arrow.Set(Ov_LEFT, 5).Set(Ov_TOP, 6).Set(Ov_WIDTH, 16).Set(Ov_HEIGHT, 17);
    holder.Add_Part(arrow);
    // The holder's offset is added, 30+5 = 35 and 40+6 = 46, but not the window group's own 10,20,
    // since that group is the reference. The size drops to 0,0 because only a point is meant.
    EXPECT_EQ(Described_Location(Get_Translated_Location(arrow)), "rect (35,46,0,0) in " + Printed(window_group));

    Ov_Object on_drawing = Arrow_Proto.Create();
    on_drawing.Set(Ov_LEFT, 5).Set(Ov_TOP, 6).Set(Ov_WIDTH, 16).Set(Ov_HEIGHT, 17);
    drawing.Add_Part(on_drawing);
    // As a direct part of the drawing the arrow is treated like other objects and keeps its size.
    EXPECT_EQ(Described_Location(Get_Translated_Location(on_drawing)), In_Drawing("rect", 5, 6, 16, 17));

    Ov_Object loose = Arrow_Proto.Create();
    // This arrow has no owner and names the window group itself, so nothing is added and the size
    // stays.
    loose.Set(Ov_LEFT, 5).Set(Ov_TOP, 6).Set(Ov_WIDTH, 16).Set(Ov_HEIGHT, 17).Set(WINDOW_GROUP, window_group);
    EXPECT_EQ(Described_Location(Get_Translated_Location(loose)), "rect (5,6,16,17) in " + Printed(window_group));
}

TEST_F(Translated_Location_Test, ADestroyedObjectIsNoLocation)
{
    Ov_Object gone = Rectangle_In(drawing, 1, 2, 3, 4);
    // A second handle, taken while the object still exists, is what the calls below are given.
    Ov_Object kept = gone;
    gone.Destroy();
    testing::internal::CaptureStdout();
    Ov_Inter_Location location = Get_Translated_Location(kept);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Get_Translated_Location called on destroyed\n");
    EXPECT_FALSE(location.Is_Valid());

    Context_Slot_Access layer;
    // Starts out as a valid location, so that the last check shows the call cleared it and did not
    // merely leave it alone.
    Ov_Inter_Location as_it_was = Rect(1, 1, 1, 1);
    testing::internal::CaptureStdout();
    Get_Translated_Location_In_Context(as_it_was, layer, kept);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the layer form says nothing";
    EXPECT_FALSE(as_it_was.Is_Valid());
}

TEST_F(Translated_Location_Test, ALayerGivesTheLocationAsItWas)
{
    Ov_Object outer = Group_In(drawing, 10, 10, 100, 100);
    Ov_Object box = Rectangle_In(outer, 1, 2, 3, 4);
    Context_Slot_Access layer;
    // Only the layer holds these two values; the objects themselves keep left 1 and top 10.
    layer.Set_Slot(box, Ov_LEFT, 50);
    layer.Set_Slot(outer, Ov_TOP, 0);

    Context_Slot_Access other;
    // Makes a different layer current, to show that the call reads through the layer it is given
    // and puts this one back afterwards.
    Ov_Context_Scope current(&other);
    Ov_Inter_Location location;
    Get_Translated_Location_In_Context(location, layer, box);
    // Left is 10+50 = 60 with the box's value from the layer, top is 0+2 = 2 with the group's; the
    // present values would give 11,12.
    EXPECT_EQ(Described_Location(location), In_Drawing("rect", 60, 2, 3, 4));
    EXPECT_EQ(Ov_Current_Context, &other) << "the context that was current is current again";

    Ov_Object line = Line_In(drawing, 0, 0, 10, 5);
    // Set on the line, not on its marker: the marker must read its line through the layer too,
    // giving (0,0)-(20,5) backwards.
    layer.Set_Slot(line, Ov_X2, 20);
    Get_Translated_Location_In_Context(location, layer, reverse_marker_of(line));
    EXPECT_EQ(Described_Location(location), In_Drawing("line", 20, 5, 0, 0));
    EXPECT_TRUE(location.Get_Reversed());
    EXPECT_EQ(Ov_Current_Context, &other);
}

TEST_F(Translated_Location_Test, ObjectsFindTheirDrawingGroup)
{
    Context_Slot_Access layer;
    Ov_Object outer = Group_In(drawing, 10, 10, 100, 100);
    Ov_Object box = Rectangle_In(outer, 1, 2, 3, 4);
    EXPECT_EQ(drawing_group_of(layer, box), drawing);
    EXPECT_EQ(drawing_group_of(layer, reverse_marker_of(box)), drawing);
    EXPECT_FALSE(drawing_group_of(layer, Ov_Rectangle.Create()).Is_Valid()) << "no owner, no drawing";

    // An arrow held by a group outside the drawing belongs to that group's window group.
    Ov_Object window_group = Ov_Group.Create();
    Ov_Object holder = Group_In(window_group, 0, 0, 10, 10);
    holder.Add(WINDOW_GROUP, window_group);
    Ov_Object arrow = Arrow_Proto.Create();
    holder.Add_Part(arrow);
    EXPECT_EQ(drawing_group_of(layer, arrow), window_group);
    Ov_Object arrow_on_drawing = Arrow_Proto.Create();
    drawing.Add_Part(arrow_on_drawing);
    EXPECT_EQ(drawing_group_of(layer, arrow_on_drawing), drawing);

    // A ghost climbs its real object's owners as they were, each mapped to its shown ghost.
    Ov_Object other_drawing = Drawing_Group.Create();
    Ov_Object ghost = Ov_Rectangle.Create();
    // Here the slot holds a plain true on the window group itself, whereas the holder's slot names
    // the group.
    window_group.Add(WINDOW_GROUP, true);
    window_group.Add_Part(ghost);
    ghost.Add(ACTUAL_OBJECT, box);
    box.Add(GHOST_OBJECT, ghost);
    // The ghost's own owner is the window group, which is not in the drawing; the answer comes
    // from the box, then outer, then the drawing.
    EXPECT_EQ(drawing_group_of(layer, ghost), drawing);
    // Moves the box to the other drawing in the layer only, so the changed answer proves that
    // owners are read through the layer.
    layer.Set_Slot(box, Ov_OWNER, Ov_Value(other_drawing.To_Wrapper()));
    EXPECT_EQ(drawing_group_of(layer, ghost), other_drawing);
    // Neither group was put into the fixture's drawing, so the test destroys them itself.
    window_group.Destroy();
    other_drawing.Destroy();
}

TEST_F(Translated_Location_Test, CentreDistanceComparesInTheFirstLocationsReference)
{
    Ov_Object outer = Group_In(drawing, 10, 10, 100, 100);
    Ov_Object near = Rectangle_In(outer, 0, 0, 10, 10);
    Ov_Inter_Location of_near(near);  // in outer's coordinates
    Ov_Inter_Location in_drawing = Get_Translated_Location(Rectangle_In(drawing, 0, 0, 10, 10));
    // Near becomes (10,10,10,10) in the drawing, so the centres are (5,5) and (15,15) and the
    // result is 10*10 + 10*10 = 200. Compared without translation the two would have equal numbers
    // and a distance of 0.
    EXPECT_EQ(center_distance_squared(in_drawing, of_near), 200);
    EXPECT_EQ(of_near.Get_Ref_Obj(), drawing) << "the second location was re-expressed";
}

}  // namespace
