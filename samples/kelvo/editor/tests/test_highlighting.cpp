// Highlighting: right clicks toggle marks while a behaviour dialog is up, a ghost group
// marks the ghost it shows, decks and cards mark what they imply, and every window outlines
// the marks it shows, round boxes and along lines.

#include <limits>
#include <string>
#include <vector>

#include "Marks_Test.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Highlight_Lists.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Point_List.h"

namespace {

using namespace marks_test;

// Tests highlighting at two levels. Some tests drive the editor: right clicks or Mark() change the
// control's HIGHLIGHTED_OBJECTS, and the outlines are then read from the map in the highlight
// feedback. The others call the list functions directly on a value list and check which implied
// objects are added or removed, and in what order. A change made through the slots needs a
// Settle() before a click or a look at the outlines. Expected positions are in drawing-area
// coordinates and are converted to the window's where needed.
class Highlighting : public Marks_Test {
protected:
    std::vector<Ov_Object> Marked() const { return Objects_In(control.Get(HIGHLIGHTED_OBJECTS)); }
    // The map of the highlight feedback (its only graphical part).
    Ov_Object Marks_Map() const
    {
        return Ov_Object(Ov_Value_List(editor.highlight_feedback.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(0));
    }
    void Mark(std::initializer_list<Ov_Object> objects)
    {
        control.Set(HIGHLIGHTED_OBJECTS, Ov_Value(Object_List(objects).To_Wrapper()));
        editor.Settle();
    }
    POINT Window_Point(int x, int y) const { return ov_editor::Editor_Harness::In_Window({x, y}); }
};

TEST_F(Highlighting, ARightClickTogglesTheMarkOfTheObjectUnderTheMouseWhileADialogIsUp)
{
    Ov_Object box = Rectangle_At({100, 50, 30, 20});
    editor.Settle();
    editor.Right_Click(Window_Point(110, 60));
    EXPECT_TRUE(Marked().empty()) << "no dialog is up";

    control.Set(DIALOG_NAME, 1);
    editor.Settle();
    editor.Right_Click(Window_Point(110, 60));
    EXPECT_EQ(Marked(), std::vector<Ov_Object>{box});
    // The outline leaves 5 on every side of the box: left 100 - 5 = 95, top 50 - 5 = 45, width 30
    // + 10 = 40, height 20 + 10 = 30.
    EXPECT_EQ(Outlines(Marks_Map()), (std::vector<Box>{In_Window({95, 45, 40, 30})}));
    EXPECT_FALSE(editor.Undo()) << "marking is not recorded";

    // This point misses the box, so the click neither adds a mark nor clears the one already
    // there.
    editor.Right_Click(Window_Point(10, 10));
    EXPECT_EQ(Marked(), std::vector<Ov_Object>{box}) << "the drawing area itself is not marked";
    editor.Right_Click(Window_Point(110, 60));
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(Outlines(Marks_Map()).empty());
}

TEST_F(Highlighting, ARightClickOnAGhostGroupMarksTheGhostItShows)
{
    Ov_Object real = Rectangle_At({100, 50, 30, 20});
    Ov_Object ghost = Ov_Rectangle.Create();
    ghost.Set(Ov_LEFT, 200).Set(Ov_TOP, 50).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 20);
    Ov_Object group = Ghost_Group.Create();
    // The ghost becomes a part of the group's inner object and is also named in GHOST_OBJECT. It
    // covers x from 200 to 230 while the real box ends at 130, so the click at 210 can only meet
    // the ghost.
    group.Get_Object(Ov_OPERATES_ON).Add_Part(Ov_OPERATES_ON, ghost);
    group.Set(GHOST_OBJECT, ghost).Set(ACTUAL_OBJECT, real, Ov_SET_MAY_CREATE);
    editor.drawing_area.Add_Part(group);
    control.Set(DIALOG_NAME, 4);
    editor.Settle();
    editor.Right_Click(Window_Point(210, 60));
    EXPECT_EQ(Marked(), std::vector<Ov_Object>{ghost});
    // The second click must find the same ghost again; marking the group instead would leave the
    // first mark in place.
    editor.Right_Click(Window_Point(210, 60));
    EXPECT_TRUE(Marked().empty());
}

// A delete marker stands for an object that is gone; neither it nor its brackets (the
// innermost objects under the mouse) are marked, as a behaviour naming them could not be
// saved.
TEST_F(Highlighting, ARightClickOnADeleteMarkerMarksNothing)
{
    Ov_Object box = Rectangle_At({200, 50, 30, 20});
    Ov_Object deleted = Keep(Ov_Rectangle.Create());
    deleted.Set(Ov_LEFT, 100).Set(Ov_TOP, 50).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 20);
    Ov_Object marker = Delete_Marker.Create();
    marker.Set(Ov_OPERATES_ON, deleted);
    editor.drawing_area.Add_Part(marker);
    control.Set(DIALOG_NAME, 4);
    editor.Settle();

    // The marker, one of its brackets and the bracket's first part are tried in turn, since the
    // object under the mouse may be found at any of these depths.
    Ov_Object bracket = Ov_Object(Ov_Value_List(marker.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1));
    for (const Ov_Object& part : {marker, bracket, Ov_Object(Ov_Value_List(bracket.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(0))})
        EXPECT_FALSE(marked_object_of(part).Is_Valid()) << part;
    // The three points lie within the bounds of the deleted object, 100 to 140 across and 50 to 70
    // down, the second on its top edge.
    for (POINT at : {Window_Point(111, 60), Window_Point(120, 50), Window_Point(128, 60)}) {
        editor.Right_Click(at);
        EXPECT_TRUE(Marked().empty()) << at.x << ", " << at.y;
    }
    // A click on an ordinary box does mark it, which shows that the empty results above come from
    // the marker and not from clicks that have no effect.
    editor.Right_Click(Window_Point(210, 60));
    EXPECT_EQ(Marked(), std::vector<Ov_Object>{box});
}

TEST_F(Highlighting, MarkingADeckMarksItsTopCardAndUnmarkingRemovesBoth)
{
    Ov_Object deck = Deck_Of(3);
    deck.Set(Ov_VALUE, 1);
    // Cards are counted from 0, so a VALUE of 1 means the second of the three.
    Ov_Object top = Ov_Object(Ov_Value_List(deck.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS)).Get_Nth(1));
    Ov_Object other = Keep(Ov_Rectangle.Create());
    Ov_Value_List list = Object_List({other});
    add_highlighted_object(deck, list);
    // New marks go to the front, with the implied card ahead of the deck that implies it.
    EXPECT_EQ(Objects_In(list), (std::vector<Ov_Object>{top, deck, other}));
    add_highlighted_object(deck, list);
    EXPECT_EQ(list.Length(), 3) << "an object is marked once";
    remove_highlighted_object(deck, list);
    EXPECT_EQ(Objects_In(list), std::vector<Ov_Object>{other});
}

TEST_F(Highlighting, ACardMarksTheObjectsMarkedOnItsDrawing)
{
    Ov_Object drawing = Keep(Ov_Group.Create());
    Ov_Object on_card = Ov_Rectangle.Create(), elsewhere = Keep(Ov_Rectangle.Create());
    drawing.Add_Part(on_card);
    Ov_Object card_control = Keep(ROOT.Create());
    // Both objects are marked on the card, but only on_card is part of its drawing; the other must
    // not reach the list.
    card_control.Add(MARKED_CARD_OBJECTS, Ov_Value(Object_List({on_card, elsewhere}).To_Wrapper()));
    drawing.Add(BEHAVIOR_CONTROL, card_control);
    Ov_Object card = Keep(Card.Create());
    card.Set(Ov_OPERATES_ON, drawing);
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    add_highlighted_object(card, list);
    EXPECT_EQ(Objects_In(list), (std::vector<Ov_Object>{on_card, card}));
}

TEST_F(Highlighting, ADeckIndexOutsideItsCardsIsReportedAndImpliesNoCard)
{
    // With two cards the valid indexes are 0 and 1. The cases are the first index past the end,
    // one far past it and a negative one; the deck itself is still marked.
    for (int index : {2, 7, -1}) {
        SCOPED_TRACE(index);
        Ov_Object deck = Deck_Of(2);
        deck.Set(Ov_VALUE, index);
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        // Output is captured around this one call, because the text is compared exactly and other
        // output would spoil the match.
        testing::internal::CaptureStdout();
        add_highlighted_object(deck, list);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** top index greater than number of cards\n");
        EXPECT_EQ(Objects_In(list), std::vector<Ov_Object>{deck});
    }
}

TEST_F(Highlighting, TheCardExpansionFollowsNestedDecksAndCardsAndEndsOnACycle)
{
    // A card whose drawing has marked a deck showing that very card.
    Ov_Object drawing = Keep(Ov_Group.Create());
    Ov_Object deck = Ov_Object(Deck_Proto.Create());
    drawing.Add_Part(deck);
    Ov_Object card = Card.Create();
    card.Set(Ov_OPERATES_ON, drawing);
    // This closes the circle: the card shows the drawing, the drawing's marks name the deck, and
    // the deck holds the card.
    deck.Get_Object(FLIP_BOOK).Add_Part(card);
    Ov_Object card_control = Keep(ROOT.Create());
    card_control.Add(MARKED_CARD_OBJECTS, Ov_Value(Object_List({deck}).To_Wrapper()));
    drawing.Add(BEHAVIOR_CONTROL, card_control);
    Ov_Object other = Keep(Ov_Rectangle.Create());

    Ov_Value_List list = Object_List({other, card});
    expand_highlighted_cards(list);
    // What the card implies is put in front and the original entries stay, so the card appears
    // twice: once reached through the deck and once as the entry given. The expansion goes no
    // further when it meets the card again.
    EXPECT_EQ(Objects_In(list), (std::vector<Ov_Object>{card, deck, other, card}));

    // This function works the other way and drops entries that another entry of the list implies.
    // The deck is implied only by the card, so it stays while the card is absent; with both
    // present, both go.
    Ov_Value_List implied = Object_List({deck, other});
    expand_highlighted_card_list(implied);
    EXPECT_EQ(Objects_In(implied), (std::vector<Ov_Object>{deck, other})) << "the card is not in the list";
    Ov_Value_List both = Object_List({deck, card, other});
    expand_highlighted_card_list(both);
    EXPECT_EQ(Objects_In(both), std::vector<Ov_Object>{other}) << "each implies the other";
}

TEST_F(Highlighting, AMarkedLineIsOutlinedByARectangleAlongItAndAPointBySquare)
{
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::vector<float> points;  // in the drawing area
    };
    // Points are x, y pairs, the last repeating the first. A line is taken through pixel centres
    // and widened by 5 along and across. For the tilted one the direction is (0.6, 0.8): from
    // (0.5, 0.5), 5 back gives (-2.5, -3.5), and (-4, 3) across gives the first corner, (-6.5,
    // -0.5). A point has no direction, so it gets a plain square, 20 - 5 to 20 + 5.
    const Case cases[] = {
        {"horizontal", 10, 10, 40, 10, {5.5f, 15.5f, 5.5f, 5.5f, 45.5f, 5.5f, 45.5f, 15.5f, 5.5f, 15.5f}},
        {"tilted", 0, 0, 30, 40, {-6.5f, -0.5f, 1.5f, -6.5f, 37.5f, 41.5f, 29.5f, 47.5f, -6.5f, -0.5f}},
        {"a point", 20, 20, 20, 20, {15, 15, 25, 15, 25, 25, 15, 25, 15, 15}},
    };
    for (const Case& line_case : cases) {
        SCOPED_TRACE(line_case.name);
        Ov_Object line = Ov_Line.Create();
        line.Set(Ov_X1, line_case.x1).Set(Ov_Y1, line_case.y1).Set(Ov_X2, line_case.x2).Set(Ov_Y2, line_case.y2);
        line.Add(TOOL_ITEM_VALUE, 5);
        editor.drawing_area.Add_Part(line);
        Mark({line});
        std::vector<Ov_Object> items = Objects_In(Marks_Map().Get(Ov_GRAPHICAL_PARTS));
        ASSERT_EQ(items.size(), 1u);
        // An item has both a rectangle and a line feedback, and a marked line must show only the
        // second.
        EXPECT_FALSE(bool(items[0].Get_Object(Ov_RECT_FEEDBACK_OBJECT).Get(Ov_VISIBLE)));
        Ov_Object feedback = items[0].Get_Object(Ov_LINE_FEEDBACK_OBJECT);
        EXPECT_TRUE(bool(feedback.Get(Ov_VISIBLE)));
        // The outline is drawn by two polygons, the feedback's sibling and its second part, which
        // must have the same points.
        for (Ov_Object outline : {feedback.Get_Object(SIBLING), Ov_Object(Ov_Value_List(feedback.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1))}) {
            Ov_Point_List points(outline.Get(Ov_POINT_LIST));
            std::vector<float> got;
            for (points.Start(); !points.Past_Last(); points.Next()) {
                float x, y;
                points.Get(x, y);
                // The polygon's points include the holder's offset; taking it off gives the
                // drawing-area coordinates of the table.
                got.push_back(x - ov_editor::Holder_Left);
                got.push_back(y - ov_editor::Holder_Top);
            }
            EXPECT_EQ(got, line_case.points);
        }
        line.Destroy();
    }
}

// A marked object that a document placed or sized at an end of the int range is outlined
// by a box whose sums are taken in 64 bits and kept in the coordinate range.
TEST_F(Highlighting, AMarkedObjectAtAnEndOfTheIntRangeIsOutlinedInTheCoordinateRange)
{
    constexpr int low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    constexpr int limit = Ov_COORDINATE_LIMIT;
    struct Case {
        const char* name;
        Box box;
        Box outline;
    };
    // At the low end, left less 5 falls below the int range and is brought to -limit, while the
    // width is still 10 + 5 + 5 = 20. At the high end both the position and the size pass the
    // limit, so all four values become it.
    const Case cases[] = {
        {"at the high end", {high, high, high, high}, {limit, limit, limit, limit}},
        {"at the low end", {low, low, 10, 10}, {-limit, -limit, 20, 20}},
    };
    for (const Case& object_case : cases) {
        SCOPED_TRACE(object_case.name);
        Ov_Object rectangle = Ov_Rectangle.Create();
        const Box& box = object_case.box;
        rectangle.Set(Ov_LEFT, box.left).Set(Ov_TOP, box.top).Set(Ov_WIDTH, box.width).Set(Ov_HEIGHT, box.height);
        editor.drawing_area.Add_Part(rectangle);
        Mark({rectangle});
        EXPECT_EQ(Outlines(Marks_Map()), std::vector<Box>{object_case.outline});
        rectangle.Destroy();
    }
}

TEST_F(Highlighting, AMarkedObjectOnAFlipBookPageNotShownHasNoOutline)
{
    Ov_Object book = Ov_Flip_Book_Group.Create();
    book.Add_Part(Ov_Rectangle.Create()).Add_Part(Ov_Rectangle.Create());
    editor.drawing_area.Add_Part(book);
    // The book has not been turned to this second page yet, so the object is marked but not shown.
    Ov_Object second = Ov_Object(Ov_Value_List(book.Get(Ov_FLIP_BOOK_PARTS)).Get_Nth(1));
    Mark({second});
    EXPECT_TRUE(Outlines(Marks_Map()).empty());
    // The mark is not set again: turning the page is enough for its outline to appear.
    book.Set(Ov_VALUE, 1);
    editor.Settle();
    EXPECT_EQ(Outlines(Marks_Map()).size(), 1u);
    // The question is asked per window: a new group that does not hold the object does not show
    // it, although the editor does.
    EXPECT_FALSE(shown_in_window(second, Keep(Ov_Group.Create())));
}

}  // namespace

namespace {

TEST_F(Highlighting, MarksReachTheCopiesThatCardViewsShow)
{
    // An object of a card's drawing, shown by a view whose viewer holds copies of it.
    Ov_Object drawing = Keep(Drawing_Group.Create());
    Ov_Object object = Ov_Rectangle.Create();
    drawing.Add_Part(object);
    Ov_Object shown_in = Keep(Ov_Group.Create());
    // The copy is an instance of the marked object, which is how it can be recognised; the other
    // rectangle has no such tie and must stay out of the list.
    Ov_Object copy = object.Create(), unrelated = Ov_Rectangle.Create();
    shown_in.Add_Part(copy).Add_Part(unrelated);
    Ov_Object viewer = Keep(ROOT.Create()), middle = Keep(ROOT.Create());
    // The copies are two viewers further on, so the search has to follow VIEWER from the drawing
    // through viewer and middle to shown_in.
    viewer.Add(VIEWER, middle);
    middle.Add(VIEWER, shown_in);
    drawing.Add(VIEWER, viewer);
    Ov_Value_List list = Object_List({object});
    add_viewer_copies(list);
    EXPECT_EQ(Objects_In(list), (std::vector<Ov_Object>{object, copy}));
}

}  // namespace
