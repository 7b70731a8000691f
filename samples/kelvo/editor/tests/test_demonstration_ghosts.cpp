// Ghosts, delete markers and Reshuffle controls as a demonstration goes on: steps run as
// the editing commands run them, through the window's undo history.

#include "Ghost_Test.h"
#include "Plain_Object_Type_Prototypes.h"
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Ghost_Copies.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Resize_Parts_Group.h"

namespace {

using namespace ghost_test;


// Follows one ghost through two moves and two undos. The trigger event is the step being
// demonstrated, and a's ghost keeps the place a had when the demonstration began, x 10, while a
// itself goes on. Move shifts by 50 when no distance is given, as the 10 to 60 of a shows.
TEST_F(Ghost_Test, AMoveLeavesAHalfFadedGhostAtTheOldPlaceThatASecondMoveKeeps)
{
    Ov_Object a = Rectangle("a", 10, 20), b = Rectangle("b", 100, 20);
    // This move comes before the trigger event, so it lies outside the step being demonstrated. b
    // goes from 100 to 150 and must not get a ghost, which the single entry in Shown() confirms
    // after a has moved too.
    Move({b});
    Ov_Object trigger = Event("trigger", {});
    Run(Do_Something_Command);
    EXPECT_TRUE(Slot_Objects(ACTIONS).empty()) << "the press of the start button shows nothing";
    EXPECT_TRUE(Shown().empty());

    Move({a});
    std::vector<Ov_Object> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    Ov_Object group = shown.front();
    EXPECT_TRUE(group.Is_Instance_Of(Ghost_Group));
    EXPECT_EQ(int(group.Get(Ov_VALUE)), 50);
    EXPECT_EQ(int(group.Get(Ov_LEFT)), 10);
    EXPECT_EQ(int(group.Get(Ov_TOP)), 20);
    EXPECT_EQ(int(a.Get(Ov_LEFT)), 60);
    EXPECT_EQ(int(b.Get(Ov_LEFT)), 150);
    EXPECT_TRUE(group.Get_Object(ACTUAL_OBJECT) == a);
    // Two objects lie inside the shown group: the ghost, which a links to through GHOST_OBJECT,
    // and the copy, which links back to a through SOURCE_OF_COPY. ACTUAL_OBJECT on the group leads
    // to a as well.
    EXPECT_TRUE(a.Get_Object(GHOST_OBJECT) == Ghost_In(group));
    EXPECT_TRUE(Copy_In(group).Get_Object(SOURCE_OF_COPY) == a);
    // Stack lists from the bottom up, so the ghost lies directly beneath the object it belongs to
    // and cannot cover it.
    EXPECT_EQ(Stack(editor.drawing_area), (Strings{"application window", "ghost of a", "a", "b"}));
    // The trigger was pushed before the demonstration started, yet it is the history event and the
    // first of the actions now. Right after the start, ACTIONS was still empty; the first move is
    // what fills it.
    EXPECT_TRUE(control.Get_Object(HISTORY_EVENT) == trigger);
    EXPECT_TRUE(Slot_Objects(ACTIONS).front() == trigger);

    Move({a});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown().front() == group) << "the same objects touched keep their ghosts";
    EXPECT_EQ(int(group.Get(Ov_LEFT)), 10);

    // Two undos match the two moves of a made since the start. The first move is what brought the
    // ghost, so once both are taken back the group is destroyed, a's link to the ghost is gone and
    // the stacking is as it was.
    ASSERT_TRUE(editor.Undo());
    ASSERT_TRUE(editor.Undo());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(group.Is_Valid());
    EXPECT_FALSE(a.Get_Object(GHOST_OBJECT).Is_Valid());
    EXPECT_EQ(Stack(editor.drawing_area), (Strings{"application window", "a", "b"}));
}

// A ghost already shown, taken back through the actions again (it is not among the old
// ghosts): trimming it leaves the drawing and everything above it.
TEST_F(Ghost_Test, AShownGhostTakenBackAgainLeavesTheDrawingAndTheScreen)
{
    // Sets up one ordinary ghost through the commands, then calls generate_ghost_list directly, so
    // that the same ghost is met a second time with no edit in between.
    Ov_Object a = Rectangle("a", 10, 20);
    Event("trigger", {});
    Run(Do_Something_Command);
    Move({a});
    ASSERT_EQ(Shown().size(), 1u);
    const Ov_Object group = Shown().front();
    const Ov_Object ghost = Ghost_In(group);
    Ov_Value_List objects = Ov_Value_List::New_Empty_List();
    objects.Add(Ov_Value(a.To_Wrapper()));
    // The empty third list offers no old ghost for reuse, while the actions still lead to a, which
    // already has its ghost. The result must be that same ghost and not a second one.
    const Ov_Value_List ghosts = generate_ghost_list(objects, Ov_Value_List(control.Get(ACTIONS)),
                                                     Ov_Value_List::New_Empty_List());
    EXPECT_TRUE(Ov_Screen.Is_Valid());
    EXPECT_TRUE(editor.drawing_area.Is_Valid());
    EXPECT_TRUE(group.Is_Valid());
    // One object gives one entry, and the entry is the inner ghost, not the Ghost_Group that holds
    // it on the drawing area.
    EXPECT_EQ(ghosts.Length(), 1);
    EXPECT_TRUE(Ov_Object(ghosts.Get_Nth(0)) == ghost);
}

// The ghost of a is already on the drawing area when its move is undone, and b moves before
// anything is refreshed. The next update has to drop a's ghost and make b's at once, working from
// the history as it then stands.
TEST_F(Ghost_Test, UndoingOneMoveAndMovingAnotherObjectBeforeTheUpdateGhostsOnlyTheOther)
{
    Ov_Object a = Rectangle("a", 10, 20), b = Rectangle("b", 100, 20);
    Event("trigger", {});
    Run(Do_Something_Command);
    Move({a});
    ASSERT_EQ(Shown().size(), 1u);
    // The undo and the next move come before the screen is updated.
    Ov_Object handler = Handler();
    // The undo method is fetched from the handler and called directly, where the other tests use
    // editor.Undo(), so that this test asks for no screen update between the undo and the next
    // move.
    Ov_Object_Method undo = handler.Get(Ov_PERFORM_UNDO);
    undo(handler);
    Move({b});
    std::vector<Ov_Object> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front().Get_Object(ACTUAL_OBJECT) == b);
    EXPECT_FALSE(a.Get_Object(GHOST_OBJECT).Is_Valid());
    EXPECT_EQ(Stack(editor.drawing_area), (Strings{"application window", "a", "ghost of b", "b"}));
}

// Moving one part of a group shows a copy of the whole group, with the ghost of the moved part
// inside it. The links are checked at both levels: group to copy, and part to ghost.
TEST_F(Ghost_Test, APartOfAGroupIsGhostedInsideAFadedCopyOfTheWholeGroup)
{
    Ov_Object group = Keep(Ov_Resize_Parts_Group.Create("group"));
    group.Set(Ov_LEFT, 200).Set(Ov_TOP, 100).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 50);
    testing::internal::CaptureStdout();  // the toolkit notes each resize of the group
    editor.drawing_area.Add_Part(group);
    Ov_Object part = Rectangle("part", 210, 110, group), other = Rectangle("other", 250, 110, group);
    editor.Settle();
    Event("trigger", {});
    Run(Do_Something_Command);
    Move({part}, 5);
    // The captured text is thrown away, but the call is needed: it ends the capture begun above,
    // and Google Test allows one capture of stdout at a time.
    testing::internal::GetCapturedStdout();

    std::vector<Ov_Object> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    Ov_Object copy = Copy_In(shown.front());
    EXPECT_TRUE(copy.Get_Object(SOURCE_OF_COPY) == group);
    EXPECT_TRUE(copy.Get_Object(ACTUAL_OBJECT) == group);
    EXPECT_TRUE(group.Get_Object(GHOST_OBJECT) == copy);
    // Ghost_In gives the moved part's ghost, nested in the copy that Copy_In gives. For a part of
    // a group the two are different objects with different owners.
    Ov_Object ghost = Ghost_In(shown.front());
    EXPECT_TRUE(ghost.Get_Owner() == copy);
    EXPECT_TRUE(ghost.Get_Object(ACTUAL_OBJECT) == part);
    EXPECT_TRUE(part.Get_Object(GHOST_OBJECT) == ghost);
    // GHOST_OWNER holds the owner in the real drawing, while Get_Owner gives the place among the
    // ghosts. The part's ghost sits in the copy but records the group, and the copy records the
    // drawing area.
    EXPECT_TRUE(ghost.Get_Object(GHOST_OWNER) == group);
    EXPECT_TRUE(copy.Get_Object(GHOST_OWNER) == editor.drawing_area);
    EXPECT_TRUE(other.Get_Object(GHOST_OBJECT).Get_Owner() == copy) << "the other part's copy is linked too";
    // The outer ghost takes its name from the part that moved, though it shows the whole group,
    // and it lies just beneath the real group.
    EXPECT_EQ(Stack(editor.drawing_area), (Strings{"application window", "ghost of part", "group"}));
}

// Cards are pages of a flip book, so their ghost is added to the book itself, with no Ghost_Group
// around it. That makes the ghost count as a page, so undoing the step has to remove it again.
TEST_F(Ghost_Test, ACardsGhostGoesStraightIntoItsDecksFlipBookAndLeavesItWithTheStep)
{
    Make_Deck_Prototype();
    Ov_Object deck = Keep(Deck_Proto.Create("deck"));
    Ov_Object book = deck.Get_Object(FLIP_BOOK);
    book.Set(WINDOW_GROUP, true, Ov_SET_MAY_CREATE);
    editor.drawing_area.Add_Part(deck);
    Ov_Object first = Rectangle("first", 0, 0, book), second = Rectangle("second", 0, 0, book);
    editor.Settle();
    // The page list is read before the demonstration, to compare its names with the book's once
    // the step has been undone.
    Ov_Value pages = book.Get(Ov_FLIP_BOOK_PARTS);
    Event("trigger", {});
    Run(Do_Something_Command);
    Move({first}, 7);

    std::vector<Ov_Object> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    Ov_Object ghost = shown.front();
    EXPECT_FALSE(ghost.Is_Instance_Of(Ghost_Group));
    EXPECT_TRUE(ghost.Get_Owner() == book);
    EXPECT_TRUE(ghost.Get_Object(ACTUAL_OBJECT) == first);
    // The card moved by 7 from x 0, and the ghost keeps the 0.
    EXPECT_EQ(int(ghost.Get(Ov_LEFT)), 0);
    // Two cards and the ghost make three pages while the ghost is shown.
    EXPECT_EQ(Objects_Of(book.Get(Ov_FLIP_BOOK_PARTS)).size(), 3u);

    ASSERT_TRUE(editor.Undo());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(ghost.Is_Valid()) << "a stale ghost would stay a page of the deck";
    EXPECT_EQ(Names(book.Get(Ov_FLIP_BOOK_PARTS)), Names(pages));
}

// Ghosts are placed by the stacking before the demonstration, not by the present one. From the
// bottom the layer starts as x, y, z; raising x makes it y, z, x. The ghost of x still goes to the
// bottom, and the ghost of z goes just above y, which was below z at the start.
TEST_F(Ghost_Test, AGhostStandsWhereItsObjectStoodBeforeTheDemonstrationRestackedIt)
{
    Ov_Object layer = Keep(Ov_Group.Create("layer"));
    layer.Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200).Add(WINDOW_GROUP, true);
    editor.drawing_area.Add_Part(layer);
    Ov_Object x = Rectangle("x", 10, 10, layer), y = Rectangle("y", 40, 10, layer), z = Rectangle("z", 70, 10, layer);
    Event("trigger", {});
    Run(Do_Something_Command);
    // The restacking has to come before the move, so that the ghosts are made when the present
    // order already differs from the old one.
    To_Top(x);
    Move({x, z});
    EXPECT_EQ(Stack(layer), (Strings{"ghost of x", "y", "ghost of z", "z", "x"}))
        << "the first part's ghost at the bottom, the other's above the part that was below it";
}

// The marker depends on the menu bar's CREATE_MARK, but the record of the deletion does not. The
// setting is off at first, then switched on and off again with no further edit, and the markers
// have to follow it.
TEST_F(Ghost_Test, ADeletedObjectHasAMarkerWhileCreateMarkIsOn)
{
    Ov_Object a = Rectangle("a", 10, 20), b = Rectangle("b", 100, 20);
    editor.menubar.Set(CREATE_MARK, false);
    Event("trigger", {});
    Run(Do_Something_Command);
    Delete({a});
    EXPECT_TRUE(Slot_Objects(DELETED_OBJECT) == std::vector<Ov_Object>{a});
    // A deleted object keeps its former owner in this slot, which tells where its marker and ghost
    // belong. Both are found in the drawing area below.
    EXPECT_TRUE(a.Get_Object(Ov_SAVED_OLD_OBJECT_OWNER) == editor.drawing_area);
    EXPECT_TRUE(Slot_Objects(DELETE_MARKERS).empty());

    editor.menubar.Set(CREATE_MARK, true);
    // Settling is enough to make the marker appear; neither the deletion nor the demonstration is
    // run again.
    editor.Settle();
    std::vector<Ov_Object> markers = Slot_Objects(DELETE_MARKERS);
    ASSERT_EQ(markers.size(), 1u);
    Ov_Object marker = markers.front();
    EXPECT_TRUE(marker.Is_Instance_Of(Delete_Marker));
    EXPECT_TRUE(marker.Get_Object(Ov_OPERATES_ON) == a);
    EXPECT_TRUE(a.Get_Object(MARKER_OBJECT) == marker);
    EXPECT_TRUE(marker.Get_Owner() == editor.drawing_area);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown().front().Get_Owner() == editor.drawing_area) << "the deleted object's ghost in its old owner";

    editor.menubar.Set(CREATE_MARK, false);
    editor.Settle();
    EXPECT_TRUE(Slot_Objects(DELETE_MARKERS).empty());
    // Switching the setting off destroys the marker and also clears a's link to it, so no link to
    // a dead marker stays behind.
    EXPECT_FALSE(marker.Is_Valid());
    EXPECT_FALSE(a.Get_Object(MARKER_OBJECT).Is_Valid());
}

// RESHUFFLE_ACTIVE follows the latest step of the history. It is on after a step that shuffled the
// deck, off during a demonstration, on again when the start is undone, and off after a later step
// that shuffled nothing.
TEST_F(Ghost_Test, OnlyTheLatestStepsShufflesTurnReshuffleControlsOnAndNoneDuringADemonstration)
{
    Make_Deck_Prototype();
    Ov_Object deck = Keep(Deck_Proto.Create("deck"));
    editor.drawing_area.Add_Part(deck);
    Ov_Object shuffle = Keep(Shuffle_Action.Create("shuffle"));
    // The deck is named as the object the shuffle changed, and it is then found in both
    // SHUFFLED_OBJECT and MARKED_DECKS.
    shuffle.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(deck));
    Event("shuffled", {shuffle});
    editor.Settle();
    EXPECT_TRUE(Slot_Objects(SHUFFLED_OBJECT) == std::vector<Ov_Object>{deck});
    EXPECT_TRUE(Slot_Objects(MARKED_DECKS) == std::vector<Ov_Object>{deck});
    EXPECT_EQ(deck.Get(RESHUFFLE_ACTIVE), true);

    Run(Do_Something_Command);
    EXPECT_TRUE(Slot_Objects(SHUFFLED_OBJECT).empty());
    EXPECT_EQ(deck.Get(RESHUFFLE_ACTIVE), false);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(deck.Get(RESHUFFLE_ACTIVE), true);

    // An event with no actions is enough to become the latest step, so the earlier shuffle no
    // longer counts.
    Event("later", {});
    editor.Settle();
    EXPECT_EQ(deck.Get(RESHUFFLE_ACTIVE), false) << "the latest step shuffled nothing";
}

// Done closes the dialog but keeps the very same ghost group on the drawing area. An ordinary edit
// afterwards leaves it alone, and the next event replaces it with the ghosts of its own step.
TEST_F(Ghost_Test, AfterDoneTheFinishedStepsGhostsStayUntilTheNextStep)
{
    Ov_Object a = Rectangle("a", 10, 20), b = Rectangle("b", 100, 20);
    Ov_Object click = editor.Click_Event();
    Ov_Push_History_Entry(Handler(), click, false);
    Run(Do_Something_Command);
    Move({a});
    ASSERT_EQ(Shown().size(), 1u);
    Ov_Object group = Shown().front();

    testing::internal::CaptureStdout();
    Run(Done_Command);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(Dialog(), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown().front() == group);
    EXPECT_TRUE(group.Get_Owner() == editor.drawing_area);

    Move({a});
    EXPECT_TRUE(group.Is_Valid()) << "an edit runs no actions";

    // The application's next step: an event whose behaviour moved b.
    Ov_Object moved = Keep(Move_Grow_Action.Create("moved"));
    Ov_Value at = Ov_Value(Ov_Inter_Location(b).To_Wrapper());
    // Old and new value are the same location, so this recorded move covers no distance. b gets
    // its ghost because an action of the step names it, not because it stands elsewhere now.
    moved.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(b)).Set(Ov_OLD_VALUE, at).Set(Ov_VALUE, at);
    Event("next", {moved});
    editor.Settle();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown().front().Get_Object(ACTUAL_OBJECT) == b);
    EXPECT_FALSE(group.Is_Valid());
}

// The ghost of a step shows its object as it was before that step: a later step that moves
// the same object shows it where that step found it, not where an earlier step did (which
// may be where the object stands now). Undoing the later step shows the earlier one's again.
TEST_F(Ghost_Test, ALaterStepMovingTheSameObjectShowsItWhereThatStepFoundIt)
{
    // The first step takes a from 10 to 60, with its ghost at 10. The second takes it from 60 back
    // to 10, so its ghost must stand at 60 even though a ghost at 10 already exists.
    Ov_Object a = Rectangle("a", 10, 20);
    Ov_Push_History_Entry(Handler(), editor.Click_Event(), false);
    Run(Do_Something_Command);
    Move({a});
    testing::internal::CaptureStdout();
    Run(Done_Command);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(Shown().size(), 1u);
    const Ov_Object finished = Shown().front();
    ASSERT_EQ(int(finished.Get(Ov_LEFT)), 10);

    // The application's next step: an event whose behaviour moved a from 60 back to 10.
    Ov_Object moved = Keep(Move_Grow_Action.Create("moved"));
    // The old value has to be read before the next line moves a, and the new value after it. They
    // hold 60 and 10; in another order both would hold the same place.
    moved.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(a)).Set(Ov_OLD_VALUE, Ov_Value(Ov_Inter_Location(a).To_Wrapper()));
    a.Set(Ov_LEFT, 10);
    moved.Set(Ov_VALUE, Ov_Value(Ov_Inter_Location(a).To_Wrapper()));
    Ov_Object next = Event("next", {moved});
    editor.Settle();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(finished.Is_Valid());
    EXPECT_TRUE(Shown().front().Get_Object(ACTUAL_OBJECT) == a);
    EXPECT_TRUE(a.Get_Object(GHOST_OBJECT) == Ghost_In(Shown().front()));
    EXPECT_EQ(int(Copy_In(Shown().front()).Get(Ov_LEFT)), 60);
    EXPECT_EQ(Stack(editor.drawing_area), (Strings{"application window", "ghost of a", "a"}));

    ASSERT_TRUE(editor.Undo());
    // The move to 10 was made with a plain Set outside any command, so the test puts a back at 60
    // itself after undoing the event.
    a.Set(Ov_LEFT, 60);
    editor.Settle();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(int(Copy_In(Shown().front()).Get(Ov_LEFT)), 10) << "the finished demonstration's step again";
    EXPECT_TRUE(a.Get_Object(GHOST_OBJECT) == Ghost_In(Shown().front()));
}

}  // namespace
