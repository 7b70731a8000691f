// Raise and Lower Selected with their undo and redo, the bookkeeping recorded around To Top,
// Group and Ungroup, and the labels of the Gridding and Snapping toggles.

#include <string>

#include "Shell_Test.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "interactors/Ov_Inter_Location.h"
#include "shell/Arrange_Commands.h"
#include "shell/Shell_Commands.h"

namespace {

using namespace shell_test;

// Each test starts with an empty group. Squares are added to it as they are made, so the order of
// the Square calls is the stacking order from bottom to top.
class Arrange_Test : public Shell_Test {
protected:
    Arrange_Test() { owner = Keep(Ov_Group.Create("arrange test group")); }

    // A 20 by 20 square named after the letter, at the column given (squares one column
    // apart overlap, two apart do not).
    Ov_Object Square(const char* name, int column)
    {
        Ov_Object square = Ov_Rectangle.Create(name);
        // Columns are 15 apart and squares 20 wide: columns 0 and 1 cover 0 to 20 and 15 to 35 and
        // share 5, while columns 0 and 2 leave a gap of 10.
        square.Set(Ov_LEFT, column * 15).Set(Ov_TOP, 0).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
        owner.Add_Part(square);
        return square;
    }
    // Joins the part names from bottom to top, so one-letter names read as a word such as "ASBD".
    // It also expects each part's Ov_RANK to equal its place in the list, counted from 0, so
    // comparing an order checks the ranks too.
    std::string Order() const
    {
        std::string order;
        int rank = 0;
        for (const Ov_Object& part : Objects_Of(owner.Get(Ov_GRAPHICAL_PARTS))) {
            order += part.Get_Name();
            EXPECT_EQ(int(part.Get(Ov_RANK)), rank++) << part.Get_Name();
        }
        return order;
    }
    Ov_Object Shift(const Ov_Object_Method& do_method)
    {
        // Raise and lower share one undo and one redo method; only the do method differs.
        Ov_Object command = Command("shift", &do_method, &shift_selected_undo, &shift_selected_redo);
        command.Add(Ov_SELECTION_WIDGET, selection);
        return command;
    }

    Ov_Object owner;
};

TEST_F(Arrange_Test, EachSelectedObjectStepsPastTheNearestObjectItOverlaps)
{
    // In the first row S covers 90 to 110 and B 75 to 95, while D starts at 135. S therefore
    // passes D without stopping and ends just below B, which turns "ABDS" into "ASBD".
    const struct {
        const char* parts;  // bottom to top, each letter at the column given
        int columns[4];
        char selected;
        bool raise;
        const char* after;
    } cases[] = {
        {"ABDS", {0, 5, 9, 6}, 'S', false, "ASBD"},   // only B overlaps S
        {"BDSA", {0, 3, 6, 7}, 'S', true, "BDAS"},    // only A overlaps S
        {"ABDS", {0, 3, 6, 9}, 'S', false, "SABD"},   // nothing overlaps: to the bottom
        {"SABD", {9, 0, 3, 6}, 'S', true, "ABDS"},    // nothing overlaps: to the top
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.parts) + (each.raise ? " raised" : " lowered"));
        // The squares of the row before must go first, or their names would turn up in Order.
        // Objects_Of returns a vector of its own, so destroying parts does not disturb the loop.
        for (const Ov_Object& part : Objects_Of(owner.Get(Ov_GRAPHICAL_PARTS)))
            Ov_Object(part).Destroy();
        Ov_Object chosen;
        for (int i = 0; i < 4; ++i) {
            const std::string name(1, each.parts[i]);
            Ov_Object square = Square(name.c_str(), each.columns[i]);
            if (each.parts[i] == each.selected)
                chosen = square;
        }
        Select({chosen});
        // The history carries over from row to row, so the count is compared with the one taken
        // just before the run.
        const int entries = Entries();
        Run(Shift(each.raise ? raise_selected_do : lower_selected_do));
        EXPECT_EQ(Order(), each.after);
        EXPECT_EQ(Entries(), entries + 1);
        Undo();
        EXPECT_EQ(Order(), each.parts);
        Redo();
        EXPECT_EQ(Order(), each.after);
    }
}

TEST_F(Arrange_Test, UndoKeepsPartsItDoesNotKnowAndFillsTheGapsOfPartsThatLeft)
{
    Square("A", 0);
    Ov_Object b = Square("B", 5);
    Square("D", 9);
    Ov_Object s = Square("S", 6);
    Select({s});
    Run(Shift(lower_selected_do));
    ASSERT_EQ(Order(), "ASBD");

    // The neighbour deleted and another made: the new one takes the old one's place.
    owner.Remove_Part(b);
    // Once removed, b is no longer among the owner's parts, so it is kept here to be destroyed at
    // the end of the test.
    Keep(b);
    // The parts now stand as "ASDR". The order before the command was "ABDS" and after it "ASBD";
    // undo and redo each put R where B stood, giving "ARDS" and "ASRD".
    Ov_Object remade = Square("R", 5);
    Undo();
    EXPECT_EQ(Order(), "ARDS");
    Redo();
    EXPECT_EQ(Order(), "ASRD");

    // A part added afterwards stays, on top.
    Square("N", 20);
    // N is in neither recorded order, and R already holds the place B left, so N keeps its place
    // above the others.
    Undo();
    EXPECT_EQ(Order(), "ARDSN");
    EXPECT_EQ(remade.Get_Owner(), owner);
}

TEST_F(Arrange_Test, UndoFindsTheDeleteMarkerMadeAgainWhereTheOldOneStood)
{
    Ov_Object deleted = Keep(Ov_Rectangle.Create("deleted"));
    // Links marker and deleted object both ways. A second call with the same deleted object points
    // MARKER_OBJECT at the newer marker, which gives undo a way from the old marker to its
    // successor.
    auto Marker = [&](const char* name) {
        Ov_Object marker = Delete_Marker.Create(name);
        marker.Set(Ov_OPERATES_ON, deleted, Ov_SET_MAY_CREATE);
        deleted.Set(MARKER_OBJECT, marker, Ov_SET_MAY_CREATE);
        owner.Add_Part(marker);
        return marker;
    };
    Square("A", 0);
    Ov_Object old_marker = Marker("M");
    Ov_Object s = Square("S", 20);
    Select({s});
    Run(Shift(lower_selected_do));
    ASSERT_EQ(Order(), "SAM");

    // The markers are made again, after another new part.
    old_marker.Destroy();
    // N comes before W, so filling the gap with the first new part would give "ANSW". The expected
    // "AWSN" shows that W is matched to M through the deleted object they share.
    Square("N", 40);
    Marker("W");
    Undo();
    EXPECT_EQ(Order(), "AWSN");
}

TEST_F(Arrange_Test, DeleteMarkersAloneCannotBeRaisedOrLowered)
{
    Ov_Object marker = Keep(Delete_Marker.Create());
    Ov_Object square = Keep(Ov_Rectangle.Create());
    Ov_Object command = Shift(lower_selected_do);
    // The slot is computed from the selection, so each Select below shows in the next Get. An
    // empty selection gives false too, and one ordinary object beside the marker is enough for
    // true.
    command.Set(Ov_ACTIVE, non_delete_selected, Ov_SET_MAY_CREATE);
    EXPECT_FALSE(bool(command.Get(Ov_ACTIVE)));
    Select({marker});
    EXPECT_FALSE(bool(command.Get(Ov_ACTIVE)));
    Select({marker, square});
    EXPECT_TRUE(bool(command.Get(Ov_ACTIVE)));
}

TEST_F(Arrange_Test, GroupingAndUngroupingRecordWhereTheObjectsWere)
{
    Ov_Object a = Square("A", 1);
    Ov_Object inner = Keep(Ov_Group.Create("inner"));
    inner.Set(Ov_LEFT, 40).Set(Ov_TOP, 50).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    Ov_Object part = Ov_Rectangle.Create("part");
    part.Set(Ov_LEFT, 3).Set(Ov_TOP, 4).Set(Ov_WIDTH, 5).Set(Ov_HEIGHT, 6);
    inner.Add_Part(part);
    Select({a, inner});

    Ov_Object group = Command("group", &store_selected_positions);
    group.Add(Ov_SELECTION_WIDGET, selection).Set(Ov_IMPLEMENTATION_PARENT, true);
    Run(group);
    // Column 1 puts the left at 15. The place is stored on the selected object itself, in its
    // Ov_OLD_VALUE, and not on the command.
    EXPECT_EQ(Ov_Inter_Location(a.Get(Ov_OLD_VALUE)), Ov_Inter_Location(false, owner, 15, 0, 20, 20));
    Ov_Object ungroup = Command("ungroup", &store_parts_positions);
    ungroup.Add(Ov_SELECTION_WIDGET, selection).Set(Ov_IMPLEMENTATION_PARENT, true);
    Run(ungroup);
    // The place is relative to the group being taken apart: 3, 4 and not 43, 54, although the
    // group lies at 40, 50.
    EXPECT_EQ(Ov_Inter_Location(part.Get(Ov_OLD_VALUE)), Ov_Inter_Location(false, inner, 3, 4, 5, 6));

    // What the ungroup's event names as the released parts.
    inner.Set(Ov_OBJECT_MODIFIED_PLACES, Objects({part}), Ov_SET_MAY_CREATE);
    Ov_Object event = Keep(ROOT.Create("ungroup event"));
    // The shape of MOVED_PARTS follows Ov_OBJECT_MODIFIED: a single group gives a flat list of its
    // parts, a list of groups gives one list per group, and 0 gives nothing. A group named twice
    // is listed twice.
    event.Add(Ov_OBJECT_MODIFIED, inner).Add(MOVED_PARTS, combine_ungrouped_parts);
    EXPECT_EQ(Objects_Of(event.Get(MOVED_PARTS)), std::vector<Ov_Object>{part});
    event.Set(Ov_OBJECT_MODIFIED, Objects({inner, inner}));
    const std::vector<Ov_Object> lists = Objects_Of(event.Get(MOVED_PARTS));
    ASSERT_EQ(Ov_Value_List(event.Get(MOVED_PARTS)).Length(), 2);
    EXPECT_EQ(Objects_Of(Ov_Value_List(event.Get(MOVED_PARTS)).Get_Nth(1)), std::vector<Ov_Object>{part});
    event.Set(Ov_OBJECT_MODIFIED, 0);
    EXPECT_TRUE(Objects_Of(event.Get(MOVED_PARTS)).empty());
}

TEST_F(Arrange_Test, TheOrdersAroundToTopAreTheOwnersPartsBeforeAndAfter)
{
    Ov_Object a = Square("A", 0);
    Ov_Object b = Square("B", 1);
    Select({a});
    Ov_Object before = Command("before", &fetch_prior_order_do);
    before.Add(Ov_SELECTION_WIDGET, selection);
    Ov_Object after = Command("after", &fetch_current_order_do);
    after.Set(Ov_OBJECT_MODIFIED, Objects({a}), Ov_SET_MAY_CREATE);
    // The do methods are called directly, without Run, because only the slots they fill matter
    // here. The first finds the owner through the selection, the second through
    // Ov_OBJECT_MODIFIED.
    Ov_Object_Method(before.Get(Ov_DO_METHOD))(before);
    Ov_To_Top(a);
    Ov_Object_Method(after.Get(Ov_DO_METHOD))(after);
    EXPECT_EQ(Objects_Of(before.Get(Ov_OLD_VALUE)), (std::vector<Ov_Object>{a, b}));
    EXPECT_EQ(Objects_Of(after.Get(Ov_VALUE)), (std::vector<Ov_Object>{b, a}));
}

TEST_F(Arrange_Test, TheGriddingEntryNamesWhatItWouldDoAndFlipsBackOnUndo)
{
    Ov_Object gridding = Command("gridding", &toggle_do, &toggle_undo, &toggle_redo);
    // The command flips whichever slot Ov_SLOT_FOR_VALUE names, held as an int, on the object in
    // Ov_OPERATES_ON. Gridding starts as true, so the label first offers "Gridding Off".
    gridding.Add(Ov_OPERATES_ON, menubar)
        .Set(Ov_SLOT_FOR_VALUE, int(GRIDDING), Ov_SET_MAY_CREATE)
        .Set(Ov_LABEL, gridding_label, Ov_SET_MAY_CREATE);
    EXPECT_EQ(gridding.Get(Ov_LABEL), "Gridding Off");
    Run(gridding);
    EXPECT_EQ(gridding.Get(Ov_OLD_VALUE), true);
    EXPECT_EQ(gridding.Get(Ov_VALUE), false);
    EXPECT_EQ(gridding.Get(Ov_LABEL), "Gridding On");
    Undo();
    EXPECT_EQ(menubar.Get(GRIDDING), true);
    EXPECT_EQ(gridding.Get(Ov_LABEL), "Gridding Off");

    // A plain object is enough here, since the label is computed from the menu bar's setting and
    // changes without a command being run.
    Ov_Object snapping = Keep(ROOT.Create("snapping"));
    snapping.Add(Ov_OPERATES_ON, menubar).Add(Ov_LABEL, snapping_label);
    EXPECT_EQ(snapping.Get(Ov_LABEL), "Snapping On");
    menubar.Set(SNAPPING, true);
    EXPECT_EQ(snapping.Get(Ov_LABEL), "Snapping Off");
}

}  // namespace
