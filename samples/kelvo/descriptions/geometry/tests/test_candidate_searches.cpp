// The searches of a drawing for objects connected to, or lined up with, a location: what
// they walk and skip, in which order, ghosts and decks, reverse markers, destroyed objects,
// and the ordering of candidates by overlap.

#include <string>

#include "Drawing_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "descriptions/geometry/Translated_Location.h"

namespace {

using namespace geometry_test;

// The objects of the list by name, blank-separated.
std::string Objects(const Ov_Value_List& objects)
{
    std::string text;
    // Start and Next move a list's position, so the walk uses its own handle and leaves the const
    // parameter alone.
    Ov_Value_List walk = objects;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        text += (text.empty() ? "" : " ") + std::string(Ov_Object(walk.Get()).Get_Name());
    return text;
}

// Gives parts names, so that a search result can be compared as one text that shows both its
// members and their order.
class Search_Test : public Drawing_Test {
protected:
    // A rectangle of the drawing named `name`.
    Ov_Object Named(const char* name, const Ov_Object& owner, int left, int top, int width = 20, int height = 20)
    {
        Ov_Object object = Rectangle_In(owner, left, top, width, height);
        object.Set_Name(name);
        return object;
    }
};

// Each part that must be missing from the result, apart from the far ones, lies where it would
// overlap the guide's box of 0 to 20. Its absence therefore comes from what it is, not from where
// it is.
TEST_F(Search_Test, ConnectedObjectsAreFoundFirstToLastWithTheirInsides)
{
    Ov_Object guide = Named("guide", drawing, 0, 0);
    Named("touching", drawing, 20, 0);
    Named("far", drawing, 100, 100);
    Ov_Object ghost = Ov_Group.Create("ghost");
    // ACTUAL_OBJECT is what marks this plain group as a ghost. Its box covers the guide, yet
    // neither it nor its inside part is found.
    ghost.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 30).Add(ACTUAL_OBJECT, guide);
    drawing.Add_Part(ghost);
    Named("inside_ghost", ghost, 0, 0);
    Ov_Object marker = Delete_Marker.Create("deleted");
    marker.Set(Ov_LEFT, 5).Set(Ov_TOP, 5).Set(Ov_WIDTH, 5).Set(Ov_HEIGHT, 5);
    drawing.Add_Part(marker);
    Ov_Object group = Group_In(drawing, 10, 10, 50, 50);
    group.Set_Name("group");
    // Placed at 0,0 of a group at 10,10, so it starts at 10,10 in the drawing and meets the guide.
    // The next one starts at 40,40 and does not, although its group does.
    Named("in_group", group, 0, 0);
    Named("in_group_far", group, 30, 30);
    Ov_Object leaf = Group_In(drawing, 15, 15, 50, 50);
    // A group that pretends to be a leaf is tested itself, but its parts are not walked.
    leaf.Set_Name("leaf").Add(Ov_PRETEND_TO_BE_LEAF, true);
    Named("in_leaf", leaf, 0, 0);

    Ov_Value_List found =
        find_connected_objects(Get_Translated_Location(guide), Names({OVERLAPS}), Names({OVERLAPS}), false);
    // The guide itself is found too, and a group comes directly before its own parts.
    EXPECT_EQ(Objects(found), "guide touching group in_group leaf");

    EXPECT_EQ(Objects(find_connected_objects(Ov_Inter_Location(), Names({OVERLAPS}), Names({OVERLAPS}), false)), "");
    EXPECT_EQ(Objects(find_connected_objects(Rect(0, 0, 10, 10), Names({OVERLAPS}), Names({OVERLAPS}), false)), "")
        << "a location in no object's coordinates has no group to search";
}

TEST_F(Search_Test, ARememberedSearchIsMadeAgainWhenALayerRecordsAValueOrAFoundObjectIsGone)
{
    Ov_Object guide = Named("guide", drawing, 0, 0);
    Ov_Object touching = Named("touching", drawing, 20, 0);
    Named("far", drawing, 100, 100);
    // Taken once, so that later differences come from the objects searched and not from a changed
    // question.
    Ov_Inter_Location at = Get_Translated_Location(guide);
    // The name lists are made anew for each call, so a remembered search has to be recognised by
    // what it asks and not by its list handles.
    auto search = [&] { return Objects(find_connected_objects(at, Names({OVERLAPS}), Names({OVERLAPS}), false)); };
    Remembered_Connection_Searches remembered;
    Context_Slot_Access layer;
    {
        Ov_Context_Scope through_layer(&layer);
        EXPECT_EQ(search(), "guide touching");
        // Moves touching to 100 through 120 in the layer alone, away from the guide's 0 to 20. The
        // answer remembered under this layer a moment ago no longer holds.
        layer.Set_Slot(touching, Ov_LEFT, 100);
        EXPECT_EQ(search(), "guide") << "the layer now says touching was far";
    }
    EXPECT_EQ(search(), "guide touching") << "the objects themselves are read apart from the layer";
    {
        // The object is destroyed while an inner memory is alive, and the outer one still dates
        // from when the object existed. The last check asks again after the inner one has ended.
        Remembered_Connection_Searches nested;
        touching.Destroy();
        EXPECT_EQ(search(), "guide") << "a destroyed object is not given again";
    }
    EXPECT_EQ(search(), "guide");
}

TEST_F(Search_Test, ALineMatchedOnlyBackwardsIsFoundAsItsReverseMarker)
{
    Ov_Object guide = Named("guide", drawing, 0, 0);
    // The line starts at 30,30 and ends at 20,20, the guide's bottom right corner. START_LINE
    // meets BOTTOM_RIGHT only when the ends are exchanged.
    Ov_Object line = Line_In(drawing, 30, 30, 20, 20);
    line.Set_Name("line");
    Ov_Inter_Location guide_location = Get_Translated_Location(guide);

    Ov_Value_List found = find_connected_objects(guide_location, Names({START_LINE}), Names({BOTTOM_RIGHT}), true);
    ASSERT_EQ(found.Length(), 1);
    // The marker stands in the result in place of the line, and asking for the line's marker again
    // gives the same object.
    EXPECT_EQ(Ov_Object(found.Get_Nth(0)), reverse_marker_of(line));

    // With the line directional and the last argument false, the same question has no answer.
    line.Set(Ov_DIRECTIONAL, true);
    EXPECT_EQ(find_connected_objects(guide_location, Names({START_LINE}), Names({BOTTOM_RIGHT}), false).Length(), 0)
        << "a directional line is not taken backwards unless allowed";
}

TEST_F(Search_Test, ADeckIsSearchedThroughItsFlipBook)
{
    Ov_Object guide = Named("guide", drawing, 0, 0);
    Ov_Object deck = Deck_Proto.Create("deck");
    deck.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 50).Set(Ov_HEIGHT, 50);
    drawing.Add_Part(deck);
    // The card goes into the flip book, not directly into the deck. The result lists the deck and
    // the card but not the flip book between them.
    Ov_Object flip_book = deck.Get_Object(FLIP_BOOK);
    flip_book.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 50).Set(Ov_HEIGHT, 50);
    Named("card", flip_book, 5, 5);
    EXPECT_EQ(Objects(find_connected_objects(Get_Translated_Location(guide), Names({OVERLAPS}), Names({OVERLAPS}),
                                             false)),
              "guide deck card");
    // A null layer reads the objects as they are now. The parts of a deck are those of its flip
    // book.
    EXPECT_EQ(Objects(parts_of_group(nullptr, deck)), "card");
}

TEST_F(Search_Test, CandidatesAreFoundLastToFirstAndGhostsWhereTheirObjectsWere)
{
    Named("first", drawing, 0, 0);
    Named("second", drawing, 10, 0);
    Ov_Object actual = Named("actual", drawing, 300, 300);
    Ov_Object ghost = Named("ghost", drawing, 200, 200, 10, 10);
    // The link is set in both directions: from the ghost to its object, and from the object to the
    // ghost shown for it.
    ghost.Add(ACTUAL_OBJECT, actual);
    actual.Add(GHOST_OBJECT, ghost);
    Context_Slot_Access layer;
    // The layer puts actual at 5,5, inside the location's box of 0 to 20. Both objects themselves
    // stand far outside it, at 300 and 200, so only the recorded place can make the ghost match.
    layer.Set_Slot(actual, Ov_LEFT, 5);
    layer.Set_Slot(actual, Ov_TOP, 5);

    Ov_Inter_Location location = Rect(0, 0, 20, 20);
    // Rect makes a location without a reference object. Without this the candidates would be in
    // other coordinates than the location.
    location.Set_Ref_Obj(drawing);
    Ov_Value_List found = Ov_Value_List::New_Empty_List();
    find_connected_candidates(layer, drawing, location, Names({OVERLAPS}), Names({OVERLAPS}), false, found);
    EXPECT_EQ(Objects(found), "ghost second first") << "the ghost where its object was; actual is far now";
}

TEST_F(Search_Test, AGhostGroupsPartsAreThoseItsObjectHadAndDestroyedOnesAreNoLocation)
{
    Ov_Object actual_group = Group_In(drawing, 0, 0, 100, 100);
    actual_group.Set_Name("actual_group");
    // Belongs to the drawing now; only the layer's list below makes it a part of the group.
    Ov_Object was_inside = Named("was_inside", drawing, 0, 0);
    Ov_Object gone = Named("gone", actual_group, 0, 0);
    Ov_Object kept_gone = gone;
    Ov_Object ghost_group = Ghost_Group.Create("ghost_group");
    drawing.Add_Part(ghost_group);
    ghost_group.Add(ACTUAL_OBJECT, actual_group);
    actual_group.Add(GHOST_OBJECT, ghost_group);

    Context_Slot_Access layer;
    Ov_Value_List parts_then = Ov_Value_List::New_Empty_List();
    // The list is filled before gone is destroyed, so afterwards it still holds an entry for an
    // object that no longer exists.
    parts_then.Add(Ov_Value(was_inside.To_Wrapper())).Add(Ov_Value(kept_gone.To_Wrapper()));
    layer.Set_Slot(actual_group, Ov_GRAPHICAL_PARTS, Ov_Value(parts_then.To_Wrapper()));
    gone.Destroy();
    // The destroyed part is still counted here: parts_of_group passes the recorded list on, and
    // the searches do the skipping.
    EXPECT_EQ(parts_of_group(&layer, ghost_group).Length(), 2);

    Ov_Inter_Location location = Rect(0, 0, 20, 20);
    location.Set_Ref_Obj(drawing);
    Ov_Value_List found = Ov_Value_List::New_Empty_List();
    // Locating a destroyed object would print a message, so the captured output shows whether
    // either of the two searches tried to.
    testing::internal::CaptureStdout();
    find_connected_candidates(layer, ghost_group, location, Names({OVERLAPS}), Names({OVERLAPS}), false, found);
    EXPECT_EQ(Objects(found), "was_inside");

    // A search read through the layer passes over the part that is gone as well.
    layer.Set_Slot(drawing, Ov_GRAPHICAL_PARTS, Ov_Value(parts_then.To_Wrapper()));
    {
        Ov_Context_Scope through_layer(&layer);
        EXPECT_EQ(Objects(find_connected_objects(location, Names({OVERLAPS}), Names({OVERLAPS}), false)),
                  "was_inside");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no read of what is gone";
}

TEST_F(Search_Test, AlignedCandidatesFixWhatTheWantedNamesLeaveFree)
{
    // Its left edge at 20 is the location's right edge, and its top and bottom at 0 and 20 are the
    // location's own.
    Named("beside", drawing, 20, 0);                // lines up on both axes
    // Its y values are 5, 10 and 15 and the location's are 0, 10 and 20, so the two agree at 10
    // alone.
    Named("half_beside", drawing, 20, 5, 10, 10);  // on x, and on the middle of y only
    Named("far", drawing, 100, 100);
    Ov_Inter_Location location = Rect(0, 0, 20, 20);
    location.Set_Ref_Obj(drawing);
    Context_Slot_Access layer;

    // The four lists run in parallel: entry n of each name list belongs to object n.
    struct Outputs {
        Ov_Value_List objects = Ov_Value_List::New_Empty_List();
        Ov_Value_List candidate_names = Ov_Value_List::New_Empty_List();
        Ov_Value_List location_names = Ov_Value_List::New_Empty_List();
        Ov_Value_List expanded_names = Ov_Value_List::New_Empty_List();
    };
    Outputs left_only;
    find_aligned_candidates(layer, location, drawing, Names({LEFT}), left_only.objects, left_only.candidate_names,
                            left_only.location_names, left_only.expanded_names);
    EXPECT_EQ(Objects(left_only.objects), "half_beside beside");
    ASSERT_EQ(left_only.location_names.Length(), 2);
    // Read the two texts pair by pair: MID_LEFT and MID_RIGHT are both 20,10; WIDTH and
    // RECT_CENTER_X are 10; HEIGHT and RECT_CENTER_Y are 10; LEFT is 20, as are WIDTH and RIGHT;
    // the centres are both at y 10.
    EXPECT_EQ(Text(Ov_Value_List(left_only.candidate_names.Get_Nth(0))),
              "MID_LEFT WIDTH HEIGHT LEFT LEFT RECT_CENTER_Y");
    EXPECT_EQ(Text(Ov_Value_List(left_only.location_names.Get_Nth(0))),
              "MID_RIGHT RECT_CENTER_X RECT_CENTER_Y WIDTH RIGHT RECT_CENTER_Y");
    EXPECT_EQ(Text(Ov_Value_List(left_only.expanded_names.Get_Nth(0))), "NOT_LEFT NOT_WIDTH RECT_CENTER_Y");

    // A fresh set of lists, so that nothing found for LEFT alone can appear in this result.
    Outputs both;
    find_aligned_candidates(layer, location, drawing, Names({LEFT, TOP}), both.objects, both.candidate_names,
                            both.location_names, both.expanded_names);
    EXPECT_EQ(Objects(both.objects), "beside") << "half_beside leaves the top free";
}

TEST_F(Search_Test, CandidatesAreOrderedByWhatLiesOnWhat)
{
    Ov_Object a = Named("a", drawing, 0, 0, 10, 10);
    Ov_Object b = Named("b", drawing, 100, 0, 10, 10);
    // Covers 5 to 15 on both axes and so overlaps a, which covers 0 to 10. b and d lie apart from
    // everything.
    Ov_Object c = Named("c", drawing, 5, 5, 10, 10);
    Ov_Object d = Named("d", drawing, 200, 0, 10, 10);
    Ov_Value_List objects = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : {a, b, c, d})
        objects.Add(Ov_Value(object.To_Wrapper()));
    Context_Slot_Access layer;
    // The ordering changes the list it is given, so this first call works on a copy and the second
    // starts from a, b, c, d again.
    Ov_Value_List plain = objects;
    order_candidates_by_overlap(layer, plain);
    // Objects that do not overlap come out last to first, but c comes after a because it lies on
    // it.
    EXPECT_EQ(Objects(plain), "d b a c");

    // In the layer d covers 105 to 115 and overlaps b at 100 to 110, so d must now follow b.
    layer.Set_Slot(d, Ov_LEFT, 105);  // d lay on b
    order_candidates_by_overlap(layer, objects);
    EXPECT_EQ(Objects(objects), "b d a c");
}

}  // namespace
