// What the move/grow interactor's locations do: a feedback object shown, following and
// hidden; feedback windows; objects taken into the group or window under the mouse by
// MULTI_OWNERS; and the drops that are refused (too small, outside the allowed windows, into
// no owner or into the object itself), which beep, put things back and record nothing.

#include "Move_Grow_Test.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Move_Grow_Owners.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Value_List.h"

using namespace move_grow_test;
using ::testing::IsEmpty;

namespace {

// Stores the objects' wrappers in a list value, the form that the owner slots take. The order
// counts where two such lists are matched entry by entry.
Ov_Value List_Of(std::initializer_list<Ov_Object> objects)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : objects)
        list.Add(Ov_Value(object.To_Wrapper()));
    return Ov_Value(list.To_Wrapper());
}

class Move_Grow_Feedback_Test : public Move_Grow_Test {
protected:
    Move_Grow_Feedback_Test()
    {
        window = Window_At("win", 100, 100);
        box = Named_Box(window, "box", 100, 50, 30, 30);
        mover = Mover_On(window);
    }

    // Ov_VISIBLE set to false reads as a value that is not valid, so Is_Valid tells whether the
    // object is shown.
    bool Visible(const Ov_Object& object) const { return object.Get(Ov_VISIBLE).Is_Valid(); }
    int Rank(const Ov_Object& object) const { return object.Get(Ov_RANK); }

    Ov_Object window, box, mover;
};

// [SECTION] Feedback objects

TEST_F(Move_Grow_Feedback_Test, FeedbackObjectIsShownOnTopFollowsAndIsHiddenAtTheStop)
{
    // Starts with a place and size unlike the box's, so the check after the press shows that both
    // were taken over.
    Ov_Object feedback = Named_Box(window, "feedback", 0, 0, 5, 5);
    feedback.Set(Ov_VISIBLE, false);
    // The feedback object was added after the box and could already lie above it. Raising the box
    // first means that the rank check passes only if the press raises the feedback object.
    Ov_To_Top(box);
    mover.Set(Ov_FEEDBACK_OBJECT, feedback);
    Press(window, 105, 55);
    EXPECT_TRUE(Visible(feedback));
    EXPECT_GT(Rank(feedback), Rank(box));
    EXPECT_EQ(Box_Of(feedback), (Box{100, 50, 30, 30}));
    Move(window, 125, 75);
    EXPECT_EQ(Box_Of(feedback), (Box{120, 70, 30, 30}));
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));  // the object waits for the stop
    Release(window, 125, 75);
    EXPECT_FALSE(Visible(feedback));
    EXPECT_EQ(Box_Of(box), (Box{120, 70, 30, 30}));
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(Move_Grow_Feedback_Test, FeedbackGoesAwayOutsideAndFollowsAgainBackInside)
{
    Ov_Object feedback = Named_Box(window, "feedback", 0, 0, 5, 5);
    feedback.Set(Ov_VISIBLE, false);
    // The where test accepts the mouse at x 155 and 165 but not at 250, so the three moves go
    // inside, outside and back inside.
    mover.Set(Ov_FEEDBACK_OBJECT, feedback).Set(Ov_RUNNING_WHERE_TEST, Ov_Value(&left_part_wrapper));
    Press(window, 105, 55);
    Move(window, 155, 55);
    EXPECT_EQ(Box_Of(feedback), (Box{150, 50, 30, 30}));
    Move(window, 250, 55);
    EXPECT_FALSE(Visible(feedback));
    // The grab offset of 5 survives the time outside: the mouse at (165, 75) puts the feedback,
    // and later the box, at (160, 70).
    Move(window, 165, 75);
    EXPECT_TRUE(Visible(feedback));
    EXPECT_EQ(Box_Of(feedback), (Box{160, 70, 30, 30}));
    Release(window, 165, 75);
    EXPECT_EQ(Box_Of(box), (Box{160, 70, 30, 30}));
}

TEST_F(Move_Grow_Feedback_Test, LineFeedbackOfAMovedLineTakesTheLinesEnds)
{
    Ov_Object line = Ov_Line.Create("line");
    line.Set(Ov_X1, 20).Set(Ov_Y1, 120).Set(Ov_X2, 80).Set(Ov_Y2, 120);
    Ov_Object(window).Add_Part(line);
    Ov_Object group = Group_In(window, "group", 10, 10, 200, 150);
    Ov_Object feedback = Ov_Line.Create("feedback");
    feedback.Set(Ov_VISIBLE, false);
    group.Add_Part(feedback);
    mover.Set(Ov_FEEDBACK_OBJECT, feedback);
    // The group added after the line covers the point of the press, so the line has to come back
    // on top to be the object that is picked.
    Ov_To_Top(line);
    Settle();
    Press(window, 40, 120);
    // The line's ends are at x 20 and 80, y 120 in the window. The feedback sits in a group that
    // starts at (10, 10), so its ends become 10 and 70 at y 110.
    EXPECT_EQ(Ends_Of(feedback), (Box{10, 110, 70, 110}));  // in the group's coordinates
    Release(window, 50, 130);
    EXPECT_EQ(Ends_Of(line), (Box{30, 130, 90, 130}));
}

// [SECTION] Refused stops

TEST_F(Move_Grow_Feedback_Test, GrowToNoSizeWithTheBeepFlagBeepsAbortsAndRecordsNothing)
{
    mover.Set(Ov_GROWING, true);
    int beeps = Beeps();
    Drag(window, 128, 78, 97, 60);  // the right edge left of the left one: width 0
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    EXPECT_THAT(actions, IsEmpty());

    // The same drag is now accepted. The mouse goes 31 left and 18 up, so the width of 30 would be
    // -1 and is held at 0, while the height becomes 12. No beep is added, and the commands are
    // recorded.
    mover.Set(Ov_INTER_BEEP_ON_ABORT, false);
    Drag(window, 128, 78, 97, 60);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 0, 12}));
    EXPECT_EQ(actions.size(), 2u);
}

// Nests one listed group in the other, with the object to drag outside both. The outer group spans
// (50, 50) to (250, 170) in the window, so a drop can fall in both groups, in the outer one alone
// or in neither.
class Move_Grow_Owners_Test : public Move_Grow_Feedback_Test {
protected:
    Move_Grow_Owners_Test()
    {
        outer = Group_In(window, "outer", 50, 50, 200, 120);
        inner = Group_In(outer, "inner", 20, 20, 80, 60);  // (70, 70) to (150, 130) in the window
        dragged = Named_Box(window, "dragged", 10, 10);
        // Started on the deepest object under the mouse, so that a dropped object can be
        // picked up from the group it went into.
        mover.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Leaf));
        mover.Set(Ov_MULTI_OWNERS, List_Of({outer, inner}));
        Settle();
    }

    Ov_Object outer, inner, dragged;
};

TEST_F(Move_Grow_Owners_Test, DropGoesIntoTheDeepestListedGroupUnderTheMouse)
{
    Drag(window, 15, 15, 100, 100);
    EXPECT_EQ(dragged.Get_Owner(), inner);
    // The drag adds 85 each way, which puts the object at (95, 95) in the window and so at (25,
    // 25) in the inner group, whose corner is at (70, 70).
    EXPECT_EQ(Box_Of(dragged), (Box{25, 25, 20, 20}));
    EXPECT_EQ(Ov_Location_In_Slot(mover, Ov_VALUE).Get_Ref_Obj(), inner);
    Ov_Object command = mover.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    // The command's two locations name different reference objects. That is how undo can tell
    // which owner to go back to, as well as which place.
    EXPECT_EQ(Ov_Location_In_Slot(command, Ov_VALUE).Get_Ref_Obj(), inner);
    EXPECT_EQ(Ov_Location_In_Slot(command, Ov_OLD_VALUE).Get_Ref_Obj(), window);
    EXPECT_EQ(actions.size(), 2u);

    Drag(window, 100, 100, 200, 150);  // out of the inner group into the outer one
    EXPECT_EQ(dragged.Get_Owner(), outer);
    // From (95, 95) the drag adds 100 and 50, giving (195, 145) in the window. Less the outer
    // group's corner at (50, 50), that is (145, 95).
    EXPECT_EQ(Box_Of(dragged), (Box{145, 95, 20, 20}));
    EXPECT_EQ(actions.size(), 4u);
}

TEST_F(Move_Grow_Owners_Test, DropOutsideEveryListedGroupBeepsAndLeavesTheObjectWhereTheDragLeftIt)
{
    int beeps = Beeps();
    // The drop at x 280 is past the outer group's right edge at 250. The drag is refused and
    // leaves no value and no command, yet the object stays at 10 + 265 = 275 across and 15 down.
    Drag(window, 15, 15, 280, 20);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(dragged.Get_Owner(), window);
    EXPECT_EQ(Box_Of(dragged), (Box{275, 15, 20, 20}));
    EXPECT_FALSE(Ov_Location_In_Slot(mover, Ov_VALUE).Is_Valid());
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_EQ(Ov_Inter_Get_State(mover), Ov_INTER_WAITING);
}

TEST_F(Move_Grow_Owners_Test, DropOverAWindowOfNoListedGroupBeepsAndPutsTheObjectBack)
{
    Ov_Object other = Window_At("other", 600, 100);
    int beeps = Beeps();
    Press(window, 15, 15);
    // The mouse ends over a window that holds none of the listed groups. Unlike the drop outside
    // the groups in the object's own window, this one puts the object back at (10, 10).
    Move(other, 50, 50);
    Release(other, 50, 50);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(dragged.Get_Owner(), window);
    EXPECT_EQ(Box_Of(dragged), (Box{10, 10, 20, 20}));
    EXPECT_THAT(actions, IsEmpty());
}

TEST_F(Move_Grow_Owners_Test, DropIntoAPartOfTheObjectItselfIsRefused)
{
    Ov_Object holder = Group_In(window, "holder", 200, 10, 60, 60);
    Ov_Object part = Group_In(holder, "part", 10, 10, 40, 40);
    mover.Set(Ov_MULTI_OWNERS, List_Of({part}));
    mover.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Object_Or_Part));  // picks up the holder whole
    Settle();
    int beeps = Beeps();
    // The part travels with its holder: moved 100 left and 100 down, it spans (110, 120) to (150,
    // 160), so it lies under the mouse at the drop. Accepting it as owner would make the holder a
    // part of its own part.
    Drag(window, 230, 40, 130, 140);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(part.Get_Owner(), holder);
    EXPECT_EQ(holder.Get_Owner(), window);
    EXPECT_THAT(actions, IsEmpty());
    // Asked directly, the search gives an empty object for this case.
    EXPECT_EQ(Ov_Find_New_Owner_Under_Mouse(holder, mover), Ov_Object());
}

TEST_F(Move_Grow_Owners_Test, FeedbackTakesTheFeedbackOwnerMatchingTheGroupUnderTheMouse)
{
    // Groups over the two, as a drawing editor keeps its feedback apart from its objects.
    Ov_Object outer_shadow = Group_In(window, "outer_shadow", 50, 50, 200, 120);
    // Added to the window and not to the outer shadow, so its corner is given as (70, 70), the
    // inner group's place in window coordinates.
    Ov_Object inner_shadow = Group_In(window, "inner_shadow", 70, 70, 80, 60);
    Ov_Object feedback = Named_Box(window, "feedback", 0, 0, 5, 5);
    feedback.Set(Ov_VISIBLE, false);
    mover.Set(Ov_FEEDBACK_OBJECT, feedback);
    // In the same order as the owners list: the outer shadow pairs with the outer group, the inner
    // shadow with the inner one.
    mover.Set(Ov_MULTI_FEEDBACK_OWNERS, List_Of({outer_shadow, inner_shadow}));
    Press(window, 15, 15);
    Move(window, 200, 150);
    EXPECT_EQ(feedback.Get_Owner(), outer_shadow);
    Move(window, 100, 100);
    EXPECT_EQ(feedback.Get_Owner(), inner_shadow);
    // During the drag only the feedback changes owner; the object itself goes into its new group
    // at the release.
    EXPECT_EQ(dragged.Get_Owner(), window);
    Release(window, 100, 100);
    EXPECT_EQ(dragged.Get_Owner(), inner);

    mover.Set(Ov_MULTI_FEEDBACK_OWNERS, 5);
    // Called directly, since the slot's type is checked when the feedback looks for an owner, and
    // the number 5 is not a list.
    EXPECT_OV_FATAL(Ov_Move_Feedback_To_New_Owner(feedback, mover),
                    ov_test::Fatal_Text_After("** Orvane_Error: Ov_MULTI_FEEDBACK_OWNERS slot of <mover> must be list "
                                              "of objects but is 5\n"));
}

// [SECTION] Other windows

class Move_Grow_Windows_Test : public Move_Grow_Feedback_Test {
protected:
    Move_Grow_Windows_Test()
    {
        other = Window_At("other", 600, 100);
        // Set to true in place of a list, which lets an object change windows without naming the
        // windows it may go to.
        mover.Set(Ov_MULTI_OWNERS, true);
        // The other window takes part in drags across windows through its own mover.
        Mover_On(other, "other_mover").Set(Ov_MULTI_OWNERS, true);
        Settle();
    }

    Ov_Object other;
};

TEST_F(Move_Grow_Windows_Test, ObjectOfAWindowFollowsTheMouseIntoAnotherWindow)
{
    Press(window, 105, 55);
    Move(other, 50, 60);
    Release(other, 50, 60);
    EXPECT_EQ(box.Get_Owner(), other);
    // The mouse position is in the other window's coordinates, and the grab offset of 5 still
    // applies: (50, 60) gives (45, 55).
    EXPECT_EQ(Box_Of(box), (Box{45, 55, 30, 30}));
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(Move_Grow_Windows_Test, ObjectInAGroupStaysInItsGroup)
{
    Ov_Object group = Group_In(window, "group", 150, 20, 100, 100);
    Ov_Object member = Named_Box(group, "member", 10, 10);
    Mover_On(group, "group_mover").Set(Ov_MULTI_OWNERS, true);
    // The member starts at (160, 30) in the window, so this press is 5 pixels inside it. The rest
    // of the drag is the one that moves a window's own object across, but here the owner must stay
    // the group.
    Press(window, 165, 35);
    Move(other, 50, 60);
    Release(other, 50, 60);
    EXPECT_EQ(member.Get_Owner(), group);
}

TEST_F(Move_Grow_Windows_Test, FeedbackWindowDropsIntoTheWindowUnderItOrAbortsOverNone)
{
    Ov_Object feedback = Ov_Window.Create("feedback");
    feedback.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 30).Set(Ov_VISIBLE, false);
    feedback.Set(Ov_OMIT_TITLE_BAR, true);
    Ov_Screen.Add_Part(feedback);
    windows.push_back(feedback);
    mover.Set(Ov_FEEDBACK_OBJECT, feedback);
    Settle();

    int beeps = Beeps();
    Press(window, 105, 55);
    EXPECT_TRUE(Visible(feedback));
    // Injected straight as a screen position, because the point belongs to no window whose
    // coordinates the Move helper could take.
    Winapi_Inject_Mouse_Move(1100, 900);  // over no window
    Settle();
    Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 1100, 900);
    Settle();
    EXPECT_FALSE(Visible(feedback));
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(box.Get_Owner(), window);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    EXPECT_THAT(actions, IsEmpty());

    // The same interactor drags again after the refused drop, which shows that the abort left it
    // usable. The new owner must be the other window and not the feedback window shown for the
    // drag.
    Press(window, 105, 55);
    Move(other, 50, 60);
    Release(other, 50, 60);
    EXPECT_FALSE(Visible(feedback));
    EXPECT_EQ(box.Get_Owner(), other);
    EXPECT_EQ(Box_Of(box), (Box{45, 55, 30, 30}));
    EXPECT_EQ(actions.size(), 2u);
}

}  // namespace
