// Run mode: the drawing moves into a window of its own and back.

#include "Program_Test.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Window.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_String.h"
#include "object_types/types/Object_Prototypes.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Run_Mode.h"

using namespace program_test;

namespace {

// Checks the switch into run mode and back by injected input, reading which windows are shown and
// who owns the drawing area. Each test enters through the button found in the tool panel, then
// looks at the globals Run_Frame_Window and Floating_Switches, which the program fills. The way
// back is closing the frame, after which the panel still stays up until its own button or close
// box hides it. Settle must follow each injected input or direct change before results are read.
class Run_Mode : public Program_Test {
protected:
    void SetUp() override
    {
        Program_Test::SetUp();
        // The first test relies on these numbers: the frame must be 300 by 200 and show drawing
        // point (50, 40) at its origin.
        editor.view.Set(Ov_LEFT, 50).Set(Ov_TOP, 40).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
        Settle();
    }

    // The button in the group (searched through its parts) whose command has that name or
    // that label: a button, or an item of a panel.
    static Ov_Object Button_Of(const Ov_Object& group, const std::string& name)
    {
        Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        for (parts.Start(); parts.Has_Data() && !parts.Past_Last(); parts.Next()) {
            Ov_Object part(parts.Get());
            const Ov_Value command = part.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
            if (Ov_Object::Holds_Type(command)) {
                Ov_Object found(command);
                const Ov_Value label = found.Get(Ov_LABEL, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
                // The name may be null, so it is tested before the string comparison; a label
                // counts only if it holds a string.
                if ((found.Get_Name() && name == found.Get_Name()) ||
                    (Ov_String::Holds_Type(label) && name == label.As_Text()))
                    return part;
            }
            // The search goes depth first: a part's own command is tried before its inner parts,
            // and an invalid result moves on to the next sibling. A part without parts ends the
            // recursion.
            Ov_Object inner = Button_Of(part, name);
            if (inner.Is_Valid())
                return inner;
        }
        return Ov_Object();
    }
    void Enter_Run_Mode()
    {
        Ov_Object button = Button_Of(editor.tool_panel, "Window_Hider");
        ASSERT_TRUE(button.Is_Valid());
        Click(button);
    }
    // Validity comes first, since the window may be null or destroyed; visibility is read as
    // whether the slot's value is valid, not as a number.
    static bool Shown(const Ov_Object& window) { return window.Is_Valid() && window.Get(Ov_VISIBLE).Is_Valid(); }
    bool Drawing_In_Editor() const
    {
        // Run mode changes the drawing area's owner, so being back means belonging to the editor's
        // window group again.
        return editor.drawing_area.Get_Owner() == editor.drawing_window.Get_Object(WINDOW_GROUP);
    }
};

TEST_F(Run_Mode, ShowsTheDrawingAloneAtTheViewAndTheControlPanel)
{
    Ov_Object rectangle = Rectangle_Proto.Create();
    editor.drawing_area.Add_Part(rectangle);
    // Selecting the rectangle first makes the later length of 0 show that entering run mode
    // cleared the selection.
    editor.selection_widget.Set(Ov_VALUE, Ov_Value(Ov_Value_List::New_Empty_List().Add(Ov_Value(rectangle.To_Wrapper())).To_Wrapper()));
    Settle();
    Enter_Run_Mode();
    EXPECT_FALSE(Shown(editor.main_window));
    EXPECT_EQ(Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Length(), 0);
    ASSERT_TRUE(Shown(Run_Frame_Window));
    EXPECT_STREQ(Run_Frame_Window.Get_Name(), "Window_Frame");
    EXPECT_EQ(int(Run_Frame_Window.Get(Ov_WIDTH)), 300);
    EXPECT_EQ(int(Run_Frame_Window.Get(Ov_HEIGHT)), 200);
    // Starting at -1 ensures that the expected zeros come from the translation.
    int x = -1, y = -1;
    ASSERT_TRUE(Ov_Translate_Coordinates(editor.drawing_area, 50, 40, Run_Frame_Window, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(Shown(Floating_Switches));
    EXPECT_STREQ(Floating_Switches.Get(Ov_TITLE).As_Text(), "Control Panel");
}

TEST_F(Run_Mode, TheMainWindowStopsAtItsMinimumAndThePanelKeepsItsSize)
{
    Winapi_User_Resize(Window_Handle(editor.main_window), 300, 200);
    Settle();
    EXPECT_EQ(int(editor.main_window.Get(Ov_WIDTH)), 650);
    EXPECT_EQ(int(editor.main_window.Get(Ov_HEIGHT)), 600);

    Enter_Run_Mode();
    ASSERT_TRUE(Shown(Floating_Switches));
    const int width = int(Floating_Switches.Get(Ov_WIDTH));
    const int height = int(Floating_Switches.Get(Ov_HEIGHT));
    // Both directions are tried, 200 larger and 40 smaller, so neither a minimum nor a maximum
    // alone would pass.
    for (const int grow : {200, -40}) {
        Winapi_User_Resize(Window_Handle(Floating_Switches), width + grow, height + grow);
        Settle();
        EXPECT_EQ(int(Floating_Switches.Get(Ov_WIDTH)), width) << grow;
        EXPECT_EQ(int(Floating_Switches.Get(Ov_HEIGHT)), height) << grow;
    }
}

TEST_F(Run_Mode, ClosingTheFrameReturnsToTheEditorAndLeavesThePanel)
{
    Enter_Run_Mode();
    Winapi_User_Close(Window_Handle(Run_Frame_Window));
    Settle();
    EXPECT_TRUE(Shown(editor.main_window));
    EXPECT_FALSE(Shown(Run_Frame_Window));
    EXPECT_TRUE(Drawing_In_Editor());
    EXPECT_TRUE(Shown(Floating_Switches));

    // The editor is already back here, so the button has only the panel left to hide.
    Ov_Object re_enable = Button_Of(Floating_Switches, "Re-Enable Editor");
    ASSERT_TRUE(re_enable.Is_Valid());
    // The main window came back over the panel: the user brings the panel up first.
    BringWindowToTop(Window_Handle(Floating_Switches));
    Settle();
    Click(re_enable);
    EXPECT_FALSE(Shown(Floating_Switches));
    EXPECT_TRUE(Shown(editor.main_window));
    EXPECT_TRUE(Drawing_In_Editor());
    // The editor works: a press on the drawing selects as before.
    Ov_Object rectangle = Rectangle_Proto.Create();
    rectangle.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 30);
    editor.drawing_area.Add_Part(rectangle);
    Settle();
    Click(rectangle);
    EXPECT_EQ(Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Length(), 1);
}

// A press on a button of the application in the run window runs the button's behaviour.
TEST_F(Run_Mode, AButtonOfTheApplicationRunsItsBehaviour)
{
    Ov_Object rectangle = Rectangle_Proto.Create();
    // Both objects lie inside the view, 50 to 350 across and 40 to 240 down, which is the part the
    // frame shows.
    rectangle.Set(Ov_LEFT, 60).Set(Ov_TOP, 50).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 30);
    Ov_Object button = Button_Proto.Create();
    button.Set(Ov_LEFT, 150).Set(Ov_TOP, 120);
    editor.drawing_area.Add_Part(rectangle).Add_Part(button);
    Ov_Object move = Move_Grow_Action.Create();
    // The size stays 40 by 30, so the move shows only in the position: left 60 to 200, top 50 to
    // 60.
    move.Set(Ov_OBJECT_MODIFIED, rectangle)
        .Set(Ov_VALUE, Ov_Value(Ov_Inter_Location(false, editor.drawing_area, 200, 60, 40, 30).To_Wrapper()));
    Ov_Object behaviour = Behavior_Holder.Create();
    behaviour.Set(ACTIONS, Ov_Value(Ov_Value_List::New_Empty_List().Add(Ov_Value(move.To_Wrapper())).To_Wrapper()),
                  Ov_SET_MAY_CREATE);
    // The behaviour goes on the command's implementation parent, not on the command itself, and
    // before run mode starts.
    button.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT).Set(ACTIONS, behaviour);
    Settle();
    Enter_Run_Mode();
    Click(button);
    EXPECT_EQ(int(rectangle.Get(Ov_LEFT)), 200);
    EXPECT_EQ(int(rectangle.Get(Ov_TOP)), 60);
}

// Closing the panel hides it, so the next run shows it again.
TEST_F(Run_Mode, ClosingThePanelHidesItAndTheNextRunShowsIt)
{
    Enter_Run_Mode();
    // Kept before closing, so that the end of the test can tell the same panel from a newly made
    // one.
    Ov_Object panel = Floating_Switches;
    Winapi_User_Close(Window_Handle(Floating_Switches));
    Settle();
    // Still valid after the close means hidden, not destroyed.
    ASSERT_TRUE(panel.Is_Valid());
    EXPECT_FALSE(Shown(panel));
    // The button that enters run mode is in the main window, so the frame must be closed before
    // entering again.
    Winapi_User_Close(Window_Handle(Run_Frame_Window));
    Settle();
    Enter_Run_Mode();
    EXPECT_EQ(Floating_Switches, panel);
    EXPECT_TRUE(Shown(Floating_Switches));
}

}  // namespace
