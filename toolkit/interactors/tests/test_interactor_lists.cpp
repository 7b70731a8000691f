// The interactor lists of windows as the three formulas every interactor inherits keep them:
// interactors joining and leaving windows, changing priority, going onto the global list
// and onto the lists of other windows; and the count of interactors wanting mouse moves.

#include "Interactor_Test.h"
#include "objects/Ov_Value_List.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Copy of the three keys that order an item on an interactor list. A test fetches them by object
// through Item_Of, so it can check the values behind the order as well as the order itself.
struct Priorities {
    float main;
    std::int32_t second;
    std::int32_t third;
};

// The priorities of the object's item in the list.
Priorities Item_Of(Ov_Priority_List* list, const Ov_Object& object)
{
    // A null list is walked as an empty one, so a window without a list ends in the failure below
    // and not in a null pointer.
    for (Ov_Priority_List::Item* item = list ? list->First() : nullptr; item; item = item->next)
        if (item->object == object)
            return {item->main, item->second, item->third};
    // ADD_FAILURE lets the test go on, so a value must still be returned. The zeros then fail the
    // checks for a main priority of 1 or 101 as well.
    ADD_FAILURE() << "not on the list: " << object;
    return {};
}

using Interactor_List_Test = Interactor_Test;

// The second and third keys are the depth and rank of the group, the interactor's owner, and not
// slots of the interactor itself.
TEST_F(Interactor_List_Test, InteractorUnderAGroupJoinsItsWindowAtPriorityDepthAndRank)
{
    Ov_Object window = Realized_Window("win");
    // This box joins the window before the group does, which gives the group rank 1. With rank 0
    // the check of the third key could not be told from a zeroed item.
    Box_In(window, 0, 0);
    Ov_Object group = Group_In(window, 10, 10, 100, 100);
    Ov_Object interactor = Interactor_On(group, "inter");
    int depth = group.Get(Ov_OWNER_DEPTH);
    int rank = group.Get(Ov_RANK);
    EXPECT_EQ(depth, 2);
    EXPECT_EQ(rank, 1);
    Priorities item = Item_Of(Ov_Window_Inter_List(window), interactor);
    EXPECT_EQ(item.main, 1.0f);
    EXPECT_EQ(item.second, depth);
    EXPECT_EQ(item.third, rank);
    EXPECT_EQ(interactor.Get_Object(Ov_WINDOW), window);
}

// All three start at priority 1. "third" leads because its owner has the later rank; "first" and
// "second" share an owner, so their keys are equal and the one that joined later goes ahead.
TEST_F(Interactor_List_Test, EqualPrioritiesPutTheLaterInteractorFirstAndRunningOnesAhead)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 0, 0);
    Ov_Object other_box = Box_In(window, 30, 0);
    Ov_Object first = Interactor_On(box, "first");
    Ov_Object second = Interactor_On(box, "second");
    Ov_Object third = Interactor_On(other_box, "third");  // a later rank
    EXPECT_THAT(List_Of(window), ElementsAre("third", "second", "first"));
    // With the flags (false, true) the priority rises by 100, from 1 to 101. The main key is
    // compared first, so "first" now passes "third" in spite of the later rank of third's box.
    Ov_Inter_Shift_Priority(first, false, true);
    Settle();
    EXPECT_THAT(List_Of(window), ElementsAre("first", "third", "second"));
    EXPECT_EQ(Item_Of(Ov_Window_Inter_List(window), first).main, 101.0f);
    // The swapped flags take the same 100 off again, 101 to 1. A start without its matching stop
    // would leave the interactor ahead of the others.
    Ov_Inter_Shift_Priority(first, true, false);
    Settle();
    EXPECT_EQ(Item_Of(Ov_Window_Inter_List(window), first).main, 1.0f);
}

TEST_F(Interactor_List_Test, MultiOwnersTrueMovesTheInteractorToTheGlobalListAndZeroBack)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 0, 0);
    Ov_Object interactor = Interactor_On(box, "inter");
    // The value true takes the interactor off its window's list altogether, so it is found in one
    // place only. Ov_ALL_WINDOWS further down differs in keeping it on both lists.
    interactor.Set(Ov_MULTI_OWNERS, true);
    Settle();
    EXPECT_THAT(List_Of(window), IsEmpty());
    EXPECT_THAT(Global_List(), ElementsAre("inter"));
    Priorities item = Item_Of(Ov_Inter_Global_List(), interactor);
    // The item on the global list carries the depth key too: 2 for an interactor on a box that
    // lies directly in a window.
    EXPECT_EQ(item.second, 2);
    // The window's surface has to be told as well. ElementsAre also proves that it was told just
    // once up to here.
    EXPECT_THAT(Lines_Starting("win Set_Multi_Window"), ElementsAre("win Set_Multi_Window 1"));
    // The integer 0 is used here and not false, so the numeric form of the slot is covered as
    // well.
    interactor.Set(Ov_MULTI_OWNERS, 0);
    Settle();
    EXPECT_THAT(List_Of(window), ElementsAre("inter"));
    EXPECT_THAT(Global_List(), IsEmpty());
    interactor.Set(Ov_ALL_WINDOWS, true);  // the global list as well as its window's
    Settle();
    EXPECT_THAT(List_Of(window), ElementsAre("inter"));
    EXPECT_THAT(Global_List(), ElementsAre("inter"));
}

TEST_F(Interactor_List_Test, RunningMultiWindowInteractorMovesAheadOnTheGlobalList)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 0, 0);
    Ov_Object low = Interactor_On(box, "low");
    Ov_Object high = Interactor_On(box, "high");
    // At 2.0 this one leads the waiting interactor at 1.0, but not a running one at 101.0. The
    // order must therefore change when "low" is raised and change back when it is lowered.
    high.Set(Ov_PRIORITY, 2.0f);
    for (Ov_Object interactor : {low, high})
        interactor.Set(Ov_MULTI_OWNERS, true);
    Settle();
    EXPECT_THAT(Global_List(), ElementsAre("high", "low"));
    Ov_Inter_Shift_Priority(low, false, true);
    Settle();
    EXPECT_THAT(Global_List(), ElementsAre("low", "high"));
    EXPECT_EQ(Item_Of(Ov_Inter_Global_List(), low).main, 101.0f);
    Ov_Inter_Shift_Priority(low, true, false);
    Settle();
    EXPECT_THAT(Global_List(), ElementsAre("high", "low"));
    EXPECT_EQ(Item_Of(Ov_Inter_Global_List(), low).main, 1.0f);
}

// A list in Ov_MULTI_OWNERS names objects, and the interactor joins the list of each object's
// window in addition to that of its own owner.
TEST_F(Interactor_List_Test, MultiOwnersListAddsTheWindowsOfTheObjectsListed)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object other = Realized_Window("other", 400);
    Ov_Object third = Realized_Window("third", 600);
    Ov_Object box = Box_In(window, 0, 0);
    Ov_Object interactor = Interactor_On(box, "inter");
    Ov_Value_List objects;
    // The second box lies in the interactor's own window, which is thus reached twice, through the
    // owner and through the list. The interactor must still appear there once.
    objects.Add(Box_In(other, 0, 0).To_Wrapper()).Add(Box_In(window, 50, 0).To_Wrapper());
    interactor.Set(Ov_MULTI_OWNERS, objects.To_Wrapper());
    Settle();
    EXPECT_THAT(List_Of(window), ElementsAre("inter"));
    EXPECT_THAT(List_Of(other), ElementsAre("inter"));
    EXPECT_THAT(List_Of(third), IsEmpty());
    // The new value replaces the old list and does not add to it: "other" is no longer named and
    // must lose the interactor in the same settling that gives it to "third".
    Ov_Value_List moved;
    moved.Add(Box_In(third, 0, 0).To_Wrapper());
    interactor.Set(Ov_MULTI_OWNERS, moved.To_Wrapper());
    Settle();
    EXPECT_THAT(List_Of(other), IsEmpty());
    EXPECT_THAT(List_Of(third), ElementsAre("inter"));
}

TEST_F(Interactor_List_Test, MultiOwnersOfAnotherKindEndsTheProgram)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object interactor = Interactor_On(Box_In(window, 0, 0), "inter");
    // The slot is set and settled inside the block, so the test holds whether the value is refused
    // on being set or when the formulas next read it.
    EXPECT_OV_FATAL(
        {
            interactor.Set(Ov_MULTI_OWNERS, "x");
            Settle();
        },
        ov_test::Fatal_Text_After("** Orvane Error: Ov_MULTI_OWNERS slot of <inter> should contain true, false, 0, 1, "
                                  "or\n   a Ov_Value_List of objects, but it contains a value of type Ov_String\n"));
}

TEST_F(Interactor_List_Test, InteractorJoinsAWindowWhenItsGroupDoes)
{
    Ov_Object window = Realized_Window("win");
    // The group has no owner yet, so an interactor on it has no window to join, and Ov_LAST_WINDOW
    // holds no valid object.
    Ov_Object group = Ov_Group.Create("floating");
    Ov_Object interactor = Interactor_On(group, "inter");
    EXPECT_FALSE(Ov_Lenient_Value(interactor, Ov_LAST_WINDOW).Is_Valid());
    window.Add_Part(group);
    Settle();
    EXPECT_THAT(List_Of(window), ElementsAre("inter"));
    EXPECT_EQ(interactor.Get_Object(Ov_LAST_WINDOW), window);
    Ov_Object other = Realized_Window("other", 400);
    // Both steps come before Settle, so a single settling must take the interactor off the old
    // window's list and put it on the new one.
    window.Remove_Part(group);
    other.Add_Part(group);
    Settle();
    EXPECT_THAT(List_Of(window), IsEmpty());
    EXPECT_THAT(List_Of(other), ElementsAre("inter"));
}

// A walk under way holds the list past the window's end; the window's destruction empties it.
TEST_F(Interactor_List_Test, DestroyedWindowEmptiesAndLetsGoOfItsList)
{
    Ov_Object window = Realized_Window("win");
    Interactor_On(Box_In(window, 0, 0), "inter");
    Ov_Priority_List* list = Ov_Window_Inter_List(window);
    // ASSERT and not EXPECT, since the cursor and the last check would otherwise go on with a null
    // pointer.
    ASSERT_NE(list, nullptr);
    // The cursor must exist before the window is destroyed, because it is what keeps the list
    // readable for the checks after that.
    Ov_Priority_List::Cursor walk(list);
    window.Destroy();
    EXPECT_EQ(walk.Peek(), nullptr);
    EXPECT_EQ(list->First(), nullptr);
}

// The count goes 1, 2, 1 over the first three calls. The two requests each reach the surface, but
// the drop from 2 to 1 does not, as "second" still wants moves.
TEST_F(Interactor_List_Test, WindowsReportMovesWhileARunningInteractorWantsThem)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 0, 0);
    Ov_Object first = Interactor_On(box, "first");
    Ov_Object second = Interactor_On(box, "second");
    Ov_Inter_Note_Want_Moves(first, true);
    Ov_Inter_Note_Want_Moves(second, true);
    Ov_Inter_Note_Want_Moves(first, false);
    EXPECT_THAT(Lines_Starting("win Set_Want_Move_Events"),
                ElementsAre("win Set_Want_Move_Events 1", "win Set_Want_Move_Events 1"));
    EXPECT_EQ(int(window.Get(Ov_WINDOW_WANT_MOVE_CNT)), 1);
    Ov_Inter_Note_Want_Moves(second, false);
    // The count stays at 0, yet the surface is told 0 a second time, which is why the log below
    // ends in two equal lines.
    Ov_Inter_Note_Want_Moves(second, false);  // never below 0
    EXPECT_EQ(int(window.Get(Ov_WINDOW_WANT_MOVE_CNT)), 0);
    EXPECT_THAT(Lines_Starting("win Set_Want_Move_Events"),
                ElementsAre("win Set_Want_Move_Events 1", "win Set_Want_Move_Events 1", "win Set_Want_Move_Events 0",
                            "win Set_Want_Move_Events 0"));
}

TEST_F(Interactor_List_Test, MultiWindowInteractorCountsMovesInEveryShownWindow)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object other = Realized_Window("other", 400);
    Ov_Object hidden = Realized_Window("hidden", 600);
    // Neither this window, hidden, nor "unplaced", created but not put on the screen, may be
    // counted when the interactor asks for moves in all windows.
    hidden.Set(Ov_VISIBLE, false);
    Ov_Object unplaced = Ov_Window.Create("unplaced");
    Ov_Object interactor = Interactor_On(Box_In(window, 0, 0), "inter");
    interactor.Set(Ov_MULTI_OWNERS, true);
    Settle();
    Ov_Inter_Note_Want_Moves(interactor, true);
    EXPECT_EQ(int(window.Get(Ov_WINDOW_WANT_MOVE_CNT)), 2);  // as its owner's window, and as one on the screen
    EXPECT_EQ(int(other.Get(Ov_WINDOW_WANT_MOVE_CNT)), 1);
    // The lenient read gives 0 for a window that was passed over, where the counted windows above
    // are read with a plain Get.
    EXPECT_EQ(int(Ov_Lenient_Value(hidden, Ov_WINDOW_WANT_MOVE_CNT)), 0);
    EXPECT_EQ(int(Ov_Lenient_Value(unplaced, Ov_WINDOW_WANT_MOVE_CNT)), 0);
}

TEST_F(Interactor_List_Test, AttachingAFeedbackWindowDeliversItsEventsToTheInteractor)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object feedback = Ov_Window.Create("feedback");  // no surface yet
    Ov_Object interactor = Interactor_On(Box_In(window, 0, 0), "inter");
    // With both flags true the call does three things at once: it puts the interactor on the
    // window's list, marks the window as wanting multi-window events and raises its count of moves
    // to 1.
    Ov_Inter_Attach_To_Window(interactor, feedback, true, true);
    EXPECT_THAT(List_Of(feedback), ElementsAre("inter"));
    // There is no surface whose log could show the request, so it is checked in the window's own
    // slot.
    EXPECT_TRUE(bool(feedback.Get(Ov_INIT_WANT_MULTI_WINDOW)));
    EXPECT_EQ(int(feedback.Get(Ov_WINDOW_WANT_MOVE_CNT)), 1);
    // Both flags false undo the list entry and the count, so attaching and detaching must come in
    // pairs for the count to return to 0.
    Ov_Inter_Attach_To_Window(interactor, feedback, false, false);
    EXPECT_THAT(List_Of(feedback), IsEmpty());
    EXPECT_EQ(int(feedback.Get(Ov_WINDOW_WANT_MOVE_CNT)), 0);
}

}  // namespace
