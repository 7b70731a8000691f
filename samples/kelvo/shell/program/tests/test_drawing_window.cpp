// The drawing window of the main window: what the run interactors take, and the objects that
// follow the application's window.

#include <string>
#include <vector>

#include "Noting_Behaviours.h"
#include "Program_Test.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "objects/Ov_Object_Method.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object_Iterators.h"
#include "shell/Main_Window.h"
#include "shell/Program_Slot_Keys.h"

using namespace program_test;

namespace {

using Drawing_Window = Program_Test;

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

Box Box_Of(const Ov_Object& object)
{
    return {int(object.Get(Ov_LEFT)), int(object.Get(Ov_TOP)), int(object.Get(Ov_WIDTH)), int(object.Get(Ov_HEIGHT))};
}

Ov_Object Part_Named(const Ov_Object& owner, const char* name)
{
    Ov_Part_Iterator parts(owner);
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        if (parts.Get().Get_Name() && std::string(parts.Get().Get_Name()) == name)
            return parts.Get();
    return Ov_Object();
}

TEST_F(Drawing_Window, TheBackgroundArrowsAndFrameFollowTheView)
{
    editor.view.Set(Ov_LEFT, 120).Set(Ov_TOP, 80);
    Settle();
    const int width = editor.view.Get(Ov_WIDTH), height = editor.view.Get(Ov_HEIGHT);
    EXPECT_EQ(Box_Of(Part_Named(editor.drawing_window, "Background")), (Box{120, 80, width, height}));
    EXPECT_EQ(Box_Of(editor.arrow_group), (Box{120, 80, width, height}));
    EXPECT_EQ(Box_Of(editor.frame), (Box{110, 50, width + 20, height + 40}));
}

// The run interactors' start test: inside the arrow group and the visible part of the
// drawing window, both edges included.
TEST_F(Drawing_Window, PressesCountInsideUpToTheVisibleEdgesIncluded)
{
    // The application's window larger than the drawing window shows.
    editor.view.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 1000).Set(Ov_HEIGHT, 1000);
    Settle();
    const Ov_Object& scroller = editor.drawing_window;
    const int left = int(scroller.Get(Ov_CLIP_LEFT)) + int(scroller.Get(Ov_LEFT));
    const int top = int(scroller.Get(Ov_CLIP_TOP)) + int(scroller.Get(Ov_TOP));
    const int right = left + int(scroller.Get(Ov_CLIP_WIDTH));
    const int bottom = top + int(scroller.Get(Ov_CLIP_HEIGHT));
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {left + 5, top + 5, true},  {right, top + 5, true},  {left + 5, bottom, true}, {right, bottom, true},
        {right + 1, top + 5, false}, {left + 5, bottom + 1, false},
    };
    Ov_Object click_run = Part_Named(editor.arrow_group, "Mouse_Click_Run");
    for (const Case& c : cases) {
        int x = 0, y = 0;
        ASSERT_TRUE(Ov_Translate_Coordinates(scroller.Get_Owner(), c.x, c.y, editor.main_window, x, y));
        Ov_Object found = inside_scroll_and_frame(click_run, editor.arrow_group, editor.main_window, x, y);
        EXPECT_EQ(found.Is_Valid(), c.inside) << c.x << ", " << c.y;
    }
}

// The harness's run events are those of the arrow group's run interactors, with the fake
// arrows the drawing window gave them: journeys read them after a click or a drag has run.
TEST_F(Drawing_Window, TheHarnessFindsTheRunEventsOfTheArrowGroup)
{
    Ov_Object click = program.Click_Event(), drag = program.Drag_Event();
    ASSERT_TRUE(click.Is_Valid());
    ASSERT_TRUE(drag.Is_Valid());
    EXPECT_FALSE(click == drag);
    EXPECT_EQ(std::string(click.Get_Object(LAST_ARROW).Get_Name()), "Fake_Last_Arrow");
    EXPECT_EQ(std::string(drag.Get_Object(DOWN_ARROW).Get_Name()), "Fake_Down_Arrow");
    EXPECT_EQ(std::string(drag.Get_Object(MOVE_ARROW).Get_Name()), "Fake_Move_Arrow");
}

// In mouse mode the run interactors take presses in the frame, but not while a behaviour
// dialog waits for an answer.
TEST_F(Drawing_Window, NothingRunsWhileADialogIsShown)
{
    Ov_Object toggle = editor.frame.Get_Object(PALETTE).Get_Object(PALETTE);
    Click(Item(toggle, 1));
    ASSERT_TRUE(editor.frame.Get(Ov_ACTIVE).Is_Valid());
    for (const char* name : {"Mouse_Click_Run", "Mouse_Drag_Run", "Mouse_Dummy"})
        EXPECT_TRUE(Part_Named(editor.arrow_group, name).Get(Ov_ACTIVE).Is_Valid()) << name;
    editor.behavior_control.Set(DIALOG_NAME, 1);
    for (const char* name : {"Mouse_Click_Run", "Mouse_Drag_Run", "Mouse_Dummy"})
        EXPECT_FALSE(Part_Named(editor.arrow_group, name).Get(Ov_ACTIVE).Is_Valid()) << name;
    editor.behavior_control.Set(DIALOG_NAME, 0);
}

// What the behaviours of the mouse events did, undid and redid, by the actions' names.
std::vector<std::string>& noted = ov_test::noted_actions;

class Mouse_Gestures : public Program_Test {
protected:
    // Gives the mouse event of the key a behaviour of one action that notes its runs.
    void Behaviour_For(Ov_Slot_Key event_key, const char* name)
    {
        Ov_Object events = editor.arrow_group.Get_Object(Ov_INTERACTOR).Get_Object(Ov_COMMAND);
        behaviours.Give(events.Get_Object(event_key), name);
    }

    int Entries() const { return Ov_Value_List(editor.undo_handler.Get(Ov_COMMAND)).Length(); }
    Spot In_View(int x, int y) const
    {
        return In_Drawing({int(editor.view.Get(Ov_LEFT)) + x, int(editor.view.Get(Ov_TOP)) + y});
    }

    ov_test::Noting_Behaviours behaviours;
};

// In mouse mode a gesture is one step of the history, whatever ran: one Undo takes back what
// its behaviour did.
TEST_F(Mouse_Gestures, EachIsOneUndoableStep)
{
    Click(Item(editor.frame.Get_Object(PALETTE).Get_Object(PALETTE), 1));
    ASSERT_TRUE(editor.frame.Get(Ov_ACTIVE).Is_Valid());
    const struct {
        const char* gesture;
        Ov_Slot_Key event;
        const char* behaviour;
        bool moves;
    } cases[] = {
        {"a press and release in place with a Down behaviour", DOWN_EVENT, "down", false},
        {"a press, a move and a release with a Down behaviour", DOWN_EVENT, "down", true},
        {"a click with a Click behaviour", CLICK_EVENT, "click", false},
    };
    for (const auto& c : cases) {
        Behaviour_For(c.event, c.behaviour);
        noted.clear();
        const int entries = Entries();
        Press_At(In_View(60, 70));
        if (c.moves)
            Move_To(In_View(90, 100));
        Release_At(In_View(c.moves ? 90 : 60, c.moves ? 100 : 70));
        EXPECT_EQ(noted, std::vector<std::string>{std::string("do ") + c.behaviour}) << c.gesture;
        EXPECT_EQ(Entries(), entries + 1) << c.gesture;
        noted.clear();
        EXPECT_TRUE(program.Undo()) << c.gesture;
        EXPECT_EQ(noted, std::vector<std::string>{std::string("undo ") + c.behaviour}) << c.gesture;
        EXPECT_TRUE(program.Redo()) << c.gesture;
    }
}

}  // namespace
