// Places that name a ghost's or a delete marker's real object, and find the stand-in made
// anew after the ghosts and markers were rebuilt.


#include "Ghost_Test.h"
#include "Printed.h"
#include "editor/Object_Place_Values.h"
#include "editor/Place_Marker.h"
#include "events/Object_Places.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

using namespace ghost_test;

using ov_test::Printed;

// The owner's parts, from the bottom up, are low, ghost, marker, high and top. The place of a part
// is described by what lies directly above it, so each case picks a part with a different kind of
// neighbour.
TEST_F(Ghost_Test, ThePlaceOfADeletedObjectNamesTheRealObjectBehindTheNextStandIn)
{
    Ov_Object owner = Keep(Ov_Group.Create("owner"));
    Ov_Object real = Rectangle("real", 0, 0), gone = Keep(ROOT.Create("gone"));
    Ov_Object low = Rectangle("low", 0, 0, owner);
    Ov_Object ghost = Keep(Ghost_Group.Create("ghost"));
    ghost.Set(ACTUAL_OBJECT, real, Ov_SET_MAY_CREATE);
    owner.Add_Part(ghost);
    Ov_Object marker = Keep(Delete_Marker.Create("marker"));
    marker.Set(Ov_OPERATES_ON, gone);
    owner.Add_Part(marker);
    Ov_Object high = Rectangle("high", 0, 0, owner), top = Rectangle("top", 0, 0, owner);
    Ov_Object stranger = Rectangle("stranger", 0, 0);

    struct Case {
        Ov_Object owner, object;
        const char* place;
    } cases[] = {
        {owner, top, "ZERO VALUE"},
        {owner, high, "<top>"},
        {owner, low, "LIST(3) [GHOST_PLACE, <real>, <high>]"},
        {owner, ghost, "LIST(3) [DELETE_PLACE, <gone>, <high>]"},
        {owner, stranger, "ZERO VALUE"},
        {Ov_Object(), low, "ZERO VALUE"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Name(test.object));
        Ov_Value place = place_of_deleted_object(test.owner, test.object);
        EXPECT_EQ(Printed(place), test.place);
        // The printed text alone doesn't show the type of a place that is no list, so the tag is
        // checked too: an object for high, zero for the others.
        if (!Ov_Value_List::Holds_Type(place)) {
            EXPECT_EQ(place.Get_Tag(), test.object == high ? Ov_OBJECT_TAG : Ov_ZERO_TAG);
        }
    }
    // With high gone the third element moves on to top, and with top gone as well it is null,
    // although the marker still lies above the ghost.
    high.Detach_From_Owner();
    EXPECT_EQ(Printed(place_of_deleted_object(owner, low)), "LIST(3) [GHOST_PLACE, <real>, <top>]");
    top.Detach_From_Owner();
    EXPECT_EQ(Printed(place_of_deleted_object(owner, low)), "LIST(3) [GHOST_PLACE, <real>, (NULL)]");
}

TEST_F(Ghost_Test, StoredPlacesFindTheGhostGroupAndMarkerMadeAnew)
{
    Ov_Object moved = Rectangle("moved", 10, 20), plain = Rectangle("plain", 40, 20), deleted = Rectangle("deleted", 70, 20);
    // The deletion and the move come after Do Something, and leave a marker for the one object and
    // a ghost for the other, which the test then looks up through their slots.
    Event("trigger", {});
    Run(Do_Something_Command);
    Delete({deleted});
    Move({moved});
    // The slot holds the ghost itself; the group that stands in the drawing is two owners up, as
    // the assertion below confirms.
    Ov_Object group = moved.Get_Object(GHOST_OBJECT).Get_Owner().Get_Owner();
    Ov_Object marker = deleted.Get_Object(MARKER_OBJECT);
    ASSERT_TRUE(group.Is_Instance_Of(Ghost_Group));
    ASSERT_TRUE(marker.Is_Instance_Of(Delete_Marker));

    Ov_Value_List places = Ov_List_Of({Ov_Value_Of(group), Ov_Value_Of(plain), Ov_Value_Of(marker)});
    store_object_places(places);
    EXPECT_EQ(Printed(Ov_Value_Of(places)),
              "LIST(3) [LIST(3) [GHOST_PLACE, <moved>, (NULL)], <plain>, LIST(3) [DELETE_PLACE, <deleted>, (NULL)]]");

    // The ghost and the marker are made again.
    ASSERT_TRUE(editor.Undo());
    ASSERT_TRUE(editor.Redo());
    editor.menubar.Set(CREATE_MARK, false);
    editor.Settle();
    editor.menubar.Set(CREATE_MARK, true);
    editor.Settle();
    EXPECT_FALSE(group.Is_Valid());
    EXPECT_FALSE(marker.Is_Valid());
    Ov_Object new_group = moved.Get_Object(GHOST_OBJECT).Get_Owner().Get_Owner();
    Ov_Object new_marker = deleted.Get_Object(MARKER_OBJECT);
    ASSERT_TRUE(new_group.Is_Valid() && new_marker.Is_Valid());

    resolve_object_places(places);
    EXPECT_TRUE(Objects_Of(Ov_Value_Of(places)) == (std::vector<Ov_Object>{new_group, plain, new_marker}));
}

TEST_F(Ghost_Test, APlaceWithoutItsStandInResolvesToItsObjectAndAGoneObjectToNothing)
{
    Ov_Object real = Rectangle("real", 0, 0), second = Rectangle("second", 0, 0);
    // Destroyed at once, so that the cases below hold a reference to an object that no longer
    // exists.
    Ov_Object gone = ROOT.Create("gone");
    gone.Destroy();
    auto place = [&](const Ov_Value& marker, const Ov_Object& object) {
        return Ov_Value_Of(Ov_List_Of({marker, Ov_Value_Of(object), Ov_Value_Of(second)}));
    };
    // The second object is resolved independently of the first: with the first destroyed, next is
    // null but second is still found. A list that starts with 3 instead of a place marker is no
    // place, so both are null.
    struct Case {
        const char* name;
        Ov_Value place;
        Ov_Object next, second;
    } cases[] = {
        {"ghost place without ghost", place(Ov_Value(GHOST_PLACE), real), real, second},
        {"delete place without marker", place(Ov_Value(DELETE_PLACE), real), real, second},
        {"ghost place of a destroyed object", place(Ov_Value(GHOST_PLACE), gone), Ov_Object(), second},
        {"a list of another kind", place(Ov_Value(3), real), Ov_Object(), Ov_Object()},
        {"an object", Ov_Value_Of(real), real, Ov_Object()},
        {"a destroyed object", Ov_Value_Of(gone), Ov_Object(), Ov_Object()},
        {"no place", Ov_Zero_Constant, Ov_Object(), Ov_Object()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Resolved_Place resolved = resolve_object_place(test.place);
        EXPECT_TRUE(resolved.next == test.next);
        EXPECT_TRUE(resolved.second == test.second);
    }
}

}  // namespace
