// Interactions over the scene while the program destroys what they act on: a box destroyed
// while it is moved or grown, a window closed in the middle of a drag, a window destroyed and
// rebuilt in the middle of a rubber band, a text destroyed while it is edited, a box taken
// out of its window while it is dragged. Each ends by aborting the interaction: the program
// goes on, no feedback is left on the screen, and every interactor waits for its next start.
// The history of choices and moves whose objects were destroyed since is refused by the
// handler, or does nothing when worked anyway.

#include <gtest/gtest.h>

#include "Interaction_Scene.h"
#include "interactors/Ov_Interactor.h"

namespace {

using ov_scene::Interaction_Scene;
using ov_scene::Scene_Window;

Ov_Object Board_Box(Interaction_Scene& scene, int n, int i)
{
    return Interaction_Scene::Parts_Of(scene[n].board).at(i);
}

Ov_Object Text(Interaction_Scene& scene, int n, int i)
{
    return Interaction_Scene::Parts_Of(scene[n].texts).at(i);
}

void Move_Destroyed_Box(Interaction_Scene& scene, int n)
{
    Ov_Object box = Board_Box(scene, n, 0);
    scene.Press(n, VK_LBUTTON, ov_scene::Board_Box_At[0]);
    scene.Move(n, {60, 120});
    box.Destroy();
    scene.Move(n, {80, 130});
    scene.Release(n, VK_LBUTTON, {80, 130});
}

void Grow_Destroyed_Box(Interaction_Scene& scene, int n)
{
    Ov_Object box = Board_Box(scene, n, 0);
    scene.Hold(VK_SHIFT, true);
    scene.Press(n, VK_LBUTTON, {55, 115});  // the bottom-right corner
    scene.Move(n, {70, 130});
    box.Destroy();
    scene.Move(n, {80, 140});
    scene.Release(n, VK_LBUTTON, {80, 140});
    scene.Hold(VK_SHIFT, false);
}

void Close_Window_While_Dragging(Interaction_Scene& scene, int n)
{
    int other = 1 - n;
    scene.Press(n, VK_LBUTTON, ov_scene::Board_Box_At[1]);
    scene.Move(n, {140, 130});
    scene.Close(n);
    scene.Move(other, {150, 140});
    scene.Release(other, VK_LBUTTON, {150, 140});
}

// Window 1's mover carries a box onto window 0's board, and the user closes window 0.
void Close_The_Window_A_Box_Was_Carried_Into(Interaction_Scene& scene, int)
{
    Ov_Object box = Board_Box(scene, 1, 0);
    scene.Press(1, VK_LBUTTON, ov_scene::Board_Box_At[0]);
    scene.Move(1, {60, 120});
    scene.Move(0, {150, 200});
    ASSERT_EQ(box.Get_Owner(), scene[0].board);
    scene.Close(0);
    scene.Move(1, {80, 130});
    scene.Release(1, VK_LBUTTON, {80, 130});
    EXPECT_TRUE(scene.History(1).empty());
}

void Rebuild_Window_During_Rubber_Band(Interaction_Scene& scene, int n)
{
    scene.Press(n, VK_RBUTTON, ov_scene::Board_Empty_At);
    scene.Move(n, {200, 230});
    scene.Build(n);
    scene.Move(n, {210, 240});
    scene.Release(n, VK_RBUTTON, {210, 240});
    EXPECT_EQ(Interaction_Scene::Parts_Of(scene[n].board).size(), 3u);  // nothing made
}

void Destroy_Text_Then_Type(Interaction_Scene& scene, int n)
{
    scene.Click(n, ov_scene::Text_At[0]);
    Text(scene, n, 0).Destroy();
    scene.Type("a");
    scene.Key(VK_BACK);
    scene.Key(VK_RETURN);
}

void Destroy_Text_Between_Keys(Interaction_Scene& scene, int n)
{
    Ov_Object text = Text(scene, n, 1);
    scene.Click(n, ov_scene::Text_At[1]);
    scene.Type("\xe3\x81\x82");  // a double-byte character
    text.Destroy();
    scene.Type("b");
    scene.Key(VK_RETURN);
}

void Destroy_Feedback_While_Dragging(Interaction_Scene& scene, int n)
{
    Ov_Object box = Board_Box(scene, n, 0);
    scene.Press(n, VK_LBUTTON, ov_scene::Board_Box_At[0]);
    scene.Move(n, {60, 120});
    scene[n].move_feedback.Destroy();
    scene.Move(n, {80, 130});
    scene.Release(n, VK_LBUTTON, {80, 130});
    EXPECT_EQ(int(box.Get(Ov_LEFT)), 10);  // not moved
}

void Destroy_Feedback_During_Rubber_Band(Interaction_Scene& scene, int n)
{
    scene.Press(n, VK_RBUTTON, ov_scene::Board_Empty_At);
    scene.Move(n, {200, 230});
    scene[n].band_feedback.Destroy();
    scene.Move(n, {210, 240});
    scene.Release(n, VK_RBUTTON, {210, 240});
    EXPECT_EQ(Interaction_Scene::Parts_Of(scene[n].board).size(), 3u);  // nothing made
}

// The user undoes the creation of the box being dragged, which takes the box out of the board.
void Undo_The_Creation_Of_The_Dragged_Box(Interaction_Scene& scene, int n)
{
    scene.Press(n, VK_RBUTTON, {150, 200});
    scene.Move(n, {200, 240});
    scene.Release(n, VK_RBUTTON, {200, 240});
    ASSERT_EQ(scene.History(n).size(), 1u);
    Ov_Object made = Interaction_Scene::Parts_Of(scene[n].board).back();
    scene.Press(n, VK_LBUTTON, {175, 220});
    scene.Move(n, {185, 230});
    EXPECT_TRUE(scene.Undo(n));
    scene.Move(n, {190, 235});
    scene.Release(n, VK_LBUTTON, {190, 235});
    EXPECT_FALSE(made.Get_Owner().Is_Valid());  // it stays taken out, for a redo
    EXPECT_TRUE(scene.History(n).empty());
}

// The program destroys the group holding a running interactor, whose feedback lies elsewhere.
void Destroy_The_Board_During_A_Rubber_Band(Interaction_Scene& scene, int n)
{
    scene.Press(n, VK_RBUTTON, ov_scene::Board_Empty_At);
    scene.Move(n, {200, 230});
    scene[n].board.Destroy();
    EXPECT_FALSE(scene[n].band_feedback.Get(Ov_VISIBLE).Is_Valid());
    scene.Move(n, {210, 240});
    scene.Release(n, VK_RBUTTON, {210, 240});
}

// Selective undo and repeat of the entry, whether the handler offers them or not.
void Force_Selective_Operations(Interaction_Scene& scene, int n, const Ov_Object& entry)
{
    scene.Selective(n, Ov_SELECTIVE_UNDO_METHOD, entry);
    scene.Selective(n, Ov_SELECTIVE_REPEAT_SAME_METHOD, entry);
}

void Choose_Destroyed_Box_Then_Work_The_History(Interaction_Scene& scene, int n)
{
    std::vector<Ov_Object> boxes = Interaction_Scene::Parts_Of(scene[n].choices);
    Ov_Object chooser = scene[n].chooser;
    scene.Click(n, ov_scene::Choice_Box_At[0]);
    boxes[0].Destroy();
    scene.Click(n, ov_scene::Choice_Box_At[1]);
    ASSERT_EQ(scene.History(n).size(), 2u);
    // Undoing either choice would choose the destroyed box again: nothing changes.
    auto second_choice_stays = [&](const char* after) {
        EXPECT_EQ(chooser.Get_Object(Ov_VALUE), boxes[1]) << after;
        EXPECT_TRUE(boxes[1].Get(Ov_SELECTED).Is_Valid()) << after;
    };
    EXPECT_TRUE(scene.Undo(n));
    second_choice_stays("undo");
    EXPECT_TRUE(scene.Undo(n));
    second_choice_stays("undo, undo");
    EXPECT_TRUE(scene.Redo(n));
    second_choice_stays("redo");
    Ov_Object first = scene.History(n).at(0);
    EXPECT_FALSE(scene.Offered(n, Ov_SELECTIVE_UNDO_ALLOWED, first));
    EXPECT_FALSE(scene.Offered(n, Ov_SELECTIVE_REPEAT_SAME_ALLOWED, first));
    Force_Selective_Operations(scene, n, first);
    second_choice_stays("selective undo and repeat");
}

void Move_Then_Destroy_Then_Work_The_History(Interaction_Scene& scene, int n)
{
    std::vector<Ov_Object> boxes = Interaction_Scene::Parts_Of(scene[n].board);
    scene.Press(n, VK_LBUTTON, ov_scene::Board_Box_At[0]);
    scene.Move(n, {60, 120});
    scene.Release(n, VK_LBUTTON, {60, 120});
    ASSERT_EQ(scene.History(n).size(), 1u);
    Ov_Object entry = scene.History(n).at(0);
    boxes[0].Destroy();
    EXPECT_FALSE(scene.Offered(n, Ov_SELECTIVE_UNDO_ALLOWED, entry));
    EXPECT_FALSE(scene.Offered(n, Ov_SELECTIVE_REPEAT_SAME_ALLOWED, entry));
    Force_Selective_Operations(scene, n, entry);
    EXPECT_TRUE(scene.Undo(n));
    EXPECT_TRUE(scene.Redo(n));
    for (int i : {1, 2})
        EXPECT_EQ(int(boxes[i].Get(Ov_LEFT)), 10 + i * 80);  // the others untouched
}

struct Sequence {
    const char* name;
    int window;
    void (*run)(Interaction_Scene&, int);
    int still_moving = -1;  // the window whose boxes still move afterwards; -1: the one used, if open
};

const Sequence sequences[] = {
    {"MoveThroughFeedbackWhileTheBoxIsDestroyed", 0, Move_Destroyed_Box},
    {"MoveOfTheBoxItselfWhileItIsDestroyed", 1, Move_Destroyed_Box},
    {"GrowWhileTheBoxIsDestroyed", 0, Grow_Destroyed_Box},
    {"GrowOfTheBoxItselfWhileItIsDestroyed", 1, Grow_Destroyed_Box},
    {"CloseTheWindowInTheMiddleOfADrag", 0, Close_Window_While_Dragging},
    {"CloseTheWindowDraggingTheBoxItself", 1, Close_Window_While_Dragging},
    {"CloseTheWindowABoxWasCarriedInto", 1, Close_The_Window_A_Box_Was_Carried_Into},
    {"DestroyAndRebuildTheWindowDuringARubberBand", 0, Rebuild_Window_During_Rubber_Band},
    {"DestroyTheTextThenTypeLetterBackspaceAndReturn", 0, Destroy_Text_Then_Type},
    {"DestroyTheTextBetweenTwoKeys", 1, Destroy_Text_Between_Keys},
    {"ChooseADestroyedBoxThenUndoRedoAndRepeat", 0, Choose_Destroyed_Box_Then_Work_The_History},
    {"MoveThenDestroyThenUndoRedoAndRepeat", 1, Move_Then_Destroy_Then_Work_The_History},
    {"UndoTheCreationOfTheBoxBeingDragged", 1, Undo_The_Creation_Of_The_Dragged_Box},
    {"DestroyTheGroupOfARunningInteractor", 1, Destroy_The_Board_During_A_Rubber_Band, 0},
    // A mover whose feedback is gone aborts every drag: it has nothing to show the drag with.
    {"DestroyTheFeedbackDuringADrag", 0, Destroy_Feedback_While_Dragging, 1},
    {"DestroyTheFeedbackDuringARubberBand", 0, Destroy_Feedback_During_Rubber_Band},
};

void PrintTo(const Sequence& sequence, std::ostream* stream)
{
    *stream << sequence.name;
}

class Destroyed_While_Used : public ::testing::TestWithParam<Sequence> {};

TEST_P(Destroyed_While_Used, AbortsAndLeavesEveryInteractorWaitingWithNoFeedbackShown)
{
    Interaction_Scene scene;
    GetParam().run(scene, GetParam().window);
    for (int n = 0; n < ov_scene::Window_Count; ++n) {
        const Scene_Window& part = scene[n];
        if (!part.Is_Open())
            continue;
        for (const Ov_Object& feedback : {part.move_feedback, part.band_feedback})
            if (feedback.Is_Valid()) {
                EXPECT_FALSE(feedback.Get(Ov_VISIBLE).Is_Valid()) << "window " << n;
            }
        for (const Ov_Object& interactor : part.Interactors())
            EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_WAITING) << interactor;
    }
    // The scene still answers: a box of the window the sequence used moves.
    int n = GetParam().still_moving;
    if (n < 0)
        n = scene[GetParam().window].Is_Open() ? GetParam().window : 1 - GetParam().window;
    Ov_Object box = Interaction_Scene::Parts_Of(scene[n].board).back();  // the box at Board_Box_At[2]
    int left = box.Get(Ov_LEFT);
    scene.Press(n, VK_LBUTTON, ov_scene::Board_Box_At[2]);
    scene.Move(n, {210, 110});
    scene.Release(n, VK_LBUTTON, {210, 110});
    EXPECT_EQ(int(box.Get(Ov_LEFT)), left + 10);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Destroyed_While_Used, ::testing::ValuesIn(sequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

}  // namespace
