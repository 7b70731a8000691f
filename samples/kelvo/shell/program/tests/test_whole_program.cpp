// The whole program driven as a user drives it: the menus (the file names typed into their
// questions, then Return), the tools, the mouse in the drawing and the keyboard's Undo, Redo
// and Quit; saving at any moment of a demonstration, saves that cannot be done, and the save
// a fatal error makes before the program ends.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Program_Test.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Property_Editor.h"
#include "objects/Ov_Fatal_Error.h"
#include "shell/Command_Prototypes.h"
#include "shell/Document_Layout.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Run_Mode.h"
#include "shell/tests/Dialog_Answers.h"

using namespace program_test;

namespace {

const std::filesystem::path Data = KELVO_PROGRAM_TEST_DATA;

// The shown property editor, or the null object.
Ov_Object Shown_Property_Editor()
{
    Ov_Object shown;
    Ov_Part_Iterator windows(Ov_Screen);
    for (windows.Start(); !windows.Past_Last(); windows.Next())
        if (Ov_Object window = windows.Get(); window.Is_Instance_Of(Property_Editor) && bool(window.Get(Ov_VISIBLE)))
            shown = window;
    return shown;
}

// The part named so somewhere below the group, or the null object.
Ov_Object Named_Part_Below(const Ov_Object& top, const std::string& name)
{
    std::vector<Ov_Object> around{top};
    while (!around.empty()) {
        Ov_Object group = around.back();
        around.pop_back();
        Ov_Part_Iterator parts(group);
        for (parts.Start(); !parts.Past_Last(); parts.Next()) {
            Ov_Object part = parts.Get();
            if (part.Get_Name() && part.Get_Name() == name)
                return part;
            around.push_back(part);
        }
    }
    return Ov_Object();
}

class Whole_Program : public Program_Test_In_Folder {
protected:
    Whole_Program() : Program_Test_In_Folder("kelvo-program-") {}

    // The drawing's objects other than the application's window, in part order, with their places.
    struct Placed {
        std::string kind;
        int left, top, width, height;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> Drawing() const
    {
        std::vector<Placed> placed;
        Ov_Object view = editor.drawing_area.Get_Object(VIEW_LOCATION);
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next()) {
            Ov_Object part(parts.Get());
            if (part == view)
                continue;
            Ov_Object prototype = part.Get_Prototype();
            placed.push_back({prototype.Get_Name() ? prototype.Get_Name() : "", int(part.Get(Ov_LEFT)),
                              int(part.Get(Ov_TOP)), int(part.Get(Ov_WIDTH)), int(part.Get(Ov_HEIGHT))});
        }
        return placed;
    }
    Ov_Object Newest_Part() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    bool Save_Offered() const { return Menu_Item(0, Save).Get(Ov_ACTIVE).Is_Valid(); }

    // The names of the files in the test's folder.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // How many parts the document in the folder holds, read and let go; -1 when it is none.
    int Parts_In_Document(const std::string& name) const
    {
        std::ifstream file(folder / name, std::ios::binary);
        std::optional<Document_Contents> contents = Read_Document(file);
        if (!contents)
            return -1;
        for (Ov_Object& part : contents->parts)
            part.Destroy();
        return int(contents->parts.size());
    }
    Ov_Object Click_Behaviour() const { return program.Drop_Command().Get_Object(CLICK_EVENT).Get_Object(ACTIONS); }

    // Inside the application's window: a rectangle at (120, 120) 60 by 40 and a ball at (250,
    // 120) 40 across with the Click arrow dropped on it; then the demonstration of the click: Do
    // Something! and the rectangle dragged 60 pixels down, Done when `done`.
    void Demonstrate_A_Click_Moving_The_Rectangle(bool done = true)
    {
        program.Choose("Rect");
        program.Drag({120, 120}, {180, 160});
        program.Choose("Circle");
        program.Drag({250, 120}, {290, 160});
        program.Choose("Click");
        program.Click(program.In_Window({270, 140}));
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Click(program.In_Window({150, 140}));
        program.Drag({150, 140}, {150, 200});
        ASSERT_EQ(int(Part_Of_Kind(Rectangle_Proto).Get(Ov_TOP)), 180);
        if (done) {
            ASSERT_TRUE(program.Click_Button("Done"));
        }
    }
    // View > Hide Windows; a click on the ball in the run window; closing the run window.
    void Click_The_Ball_In_Run_Mode()
    {
        Choose(View_Menu, Hide_Windows);
        ASSERT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
        Click(Part_Of_Kind(Arc_Proto));
        Winapi_User_Close(Handle(Run_Frame_Window));
        Settle();
    }
    // File > Save As the name, New and Open it again: the application's window read.
    Ov_Object Saved_New_And_Opened_Again(const std::string& name)
    {
        File(Save_As, name);
        Choose(0, New);
        File(Open, name);
        return editor.drawing_area.Get_Object(VIEW_LOCATION);
    }
    // The top left corner of the application's window, with a rectangle drawn inside it.
    POINT Window_Corner_With_A_Rectangle()
    {
        const Ov_Object view = editor.drawing_area.Get_Object(VIEW_LOCATION);
        const int left = int(view.Get(Ov_LEFT)), top = int(view.Get(Ov_TOP));
        program.Choose("Rect");
        program.Drag({left + 20, top + 20}, {left + 60, top + 60});
        return {left, top};
    }
    // The Select tool, the rubber band around the application's window (whose top left corner
    // is at `left`, `top`) and Control-p: one group of the window and what lies inside it.
    Ov_Object Group_The_Window_And_What_It_Holds(int left, int top)
    {
        program.Choose("Select");
        program.Drag({left - 10, top - 10}, {left + 310, top + 360});
        Control_Key('P');
        return editor.drawing_area.Get_Object(VIEW_LOCATION).Get_Owner(Ov_GET_ERROR_VALUE);
    }
    enum { Edit_Menu = 1, Undo = 0, Redo = 1, Clear = 6 };
    // In the window, the pixels of the rectangle's first place (120, 120, 60 by 40, with a
    // margin) whose colour differs from an empty place of the view's.
    int Pixels_Unlike_The_Background_Where_The_Rectangle_Was(const Ov_Object& window) const
    {
        int x = 0, y = 0, empty_x = 0, empty_y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(editor.drawing_area, 118, 118, window, x, y));
        EXPECT_TRUE(Ov_Translate_Coordinates(editor.drawing_area, 330, 300, window, empty_x, empty_y));
        COLORREF background = 0, pixel = 0;
        EXPECT_TRUE(Winapi_Display_Pixel(Handle(window), empty_x, empty_y, &background));
        int unlike = 0;
        for (int dy = 0; dy < 44; ++dy)
            for (int dx = 0; dx < 64; ++dx)
                if (Winapi_Display_Pixel(Handle(window), x + dx, y + dy, &pixel) && pixel != background)
                    ++unlike;
        return unlike;
    }
};

TEST_F(Whole_Program, OpenDrawMoveUndoRedoSaveNewOpenAndQuit)
{
    File(Open, (Data / "two_shapes.kvo").string());
    const std::vector<Placed> opened = Drawing();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], (Placed{"Rectangle_Proto", 130, 130, 60, 40}));

    // A rectangle drawn with the Rect tool, then dragged 30 pixels right with the arrow.
    Click(Item(editor.tool_palette, 2));
    Drag(In_Drawing({300, 250}), In_Drawing({360, 290}));
    ASSERT_EQ(Drawing().size(), 3u);
    Ov_Object drawn = Newest_Part();
    const int left = drawn.Get(Ov_LEFT), top = drawn.Get(Ov_TOP);
    Drag(Middle_Of(drawn), {Middle_Of(drawn).window, {Middle_Of(drawn).at.x + 30, Middle_Of(drawn).at.y}});
    EXPECT_EQ(int(drawn.Get(Ov_LEFT)), left + 30);
    EXPECT_EQ(int(drawn.Get(Ov_TOP)), top);
    Control_Key('Z');
    EXPECT_EQ(int(drawn.Get(Ov_LEFT)), left);
    Winapi_Inject_Key(VK_SHIFT, TRUE);
    Control_Key('Z', false);
    Winapi_Inject_Key(VK_SHIFT, FALSE);
    Settle();
    EXPECT_EQ(int(drawn.Get(Ov_LEFT)), left + 30);
    const std::vector<Placed> saved = Drawing();

    File(Save_As, "new.kvo");
    EXPECT_EQ(Title(), "Kelvo Main Window [new.kvo]");
    Choose(0, New);
    EXPECT_TRUE(Drawing().empty());
    EXPECT_EQ(Title(), "Kelvo Main Window [UNTITLED]");
    File(Open, "new.kvo");
    EXPECT_EQ(Drawing(), saved);
    EXPECT_EQ(Title(), "Kelvo Main Window [new.kvo]");
    EXPECT_FALSE(Save_Offered());

    Control_Key('Q', false);
    run_kelvo_editor();
    EXPECT_FALSE(Ov_Main_Loop_Running);
}

// The first game a person saves: right after the demonstration, with its ghost still shown,
// the file holds the two shapes and the click behaviour and nothing of the demonstration's
// feedback; run mode shows the application alone, and the game opens and runs again.
// A push button drawn, its label changed in the property editor that a double click on the
// button's edge opens (on top, with the keyboard, its field edited from the start with the
// text selected: what is typed at once replaces it, and Return is OK), then Edit > Undo: the
// label as it was.
TEST_F(Whole_Program, ALabelChangedInThePropertyEditorIsUndoneFromTheEditMenu)
{
    program.Choose("Button");
    program.Click(program.In_Window({150, 150}));
    Ov_Object button = Part_Of_Kind(Button_Proto);
    ASSERT_TRUE(button.Is_Valid());
    const std::string label = button.Get(Ov_LABEL).As_Text();
    const POINT edge = program.In_Window(
        {int(button.Get(Ov_LEFT)) + 1, int(button.Get(Ov_TOP)) + int(button.Get(Ov_HEIGHT)) / 2});
    program.Double_Click(edge);

    Ov_Object shown = Shown_Property_Editor();
    ASSERT_TRUE(shown.Is_Valid()) << "the double click opens the property editor";
    EXPECT_EQ(Ov_Object(shown.Get(Ov_OPERATES_ON)), button);
    EXPECT_EQ(GetFocus(), Handle(shown)) << "the editor has the keyboard";
    Winapi_Inject_Text("Go");
    Winapi_Inject_Key(VK_RETURN, TRUE);
    Winapi_Inject_Key(VK_RETURN, FALSE);
    Settle();
    EXPECT_EQ(std::string(button.Get(Ov_LABEL).As_Text()), "Go");
    EXPECT_FALSE(bool(shown.Get(Ov_VISIBLE))) << "Return is OK, which closes the editor";

    Choose(1, 0);
    EXPECT_EQ(std::string(button.Get(Ov_LABEL).As_Text()), label);
}

// Event arrows dropped on a rectangle walk a gesture (down, drag, drag, up) and start another
// (down), then Edit > Undo and Edit > Redo take the drops back and make them again. The arrow
// group keeps the arrows it still shows where they are and puts the others back after them:
// the down arrow first, then the last and the move arrow when undoing, the move arrow before
// the last when redoing. So a redo shows the order of its drop, but an undo need not show the
// order before its drop: undoing the second down arrow puts back the up arrow before the drag
// arrow, and undoing the up arrow puts the first drag arrow, back as the move arrow, last.
TEST_F(Whole_Program, EventArrowsComeBackInTheirOrderThroughEditUndoAndRedo)
{
    program.Choose("Rect");
    program.Drag({120, 120}, {290, 200});
    ASSERT_TRUE(Part_Of_Kind(Rectangle_Proto).Is_Valid());
    auto shown = [&] {
        std::vector<Ov_Object> arrows;
        Ov_Value_List parts(editor.arrow_group.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            arrows.push_back(Ov_Object(parts.Get()));
        return arrows;
    };
    std::vector<Ov_Object> made;
    using Arrows = std::vector<std::vector<Ov_Object>>;
    Arrows after_drops;
    const char* const gestures[] = {"Down", "Drag", "Drag", "Up", "Down"};
    for (int drop = 0; drop < 5; ++drop) {
        program.Choose(gestures[drop]);
        program.Click(program.In_Window({135 + 30 * drop, 160}));
        made.push_back(editor.arrow_group.Get_Object(gestures[drop] == std::string("Down") ? DOWN_ARROW : LAST_ARROW));
        ASSERT_TRUE(made.back().Is_Valid()) << gestures[drop];
        after_drops.push_back(shown());
    }
    const Ov_Object down = made[0], drag_1 = made[1], drag_2 = made[2], up = made[3], down_2 = made[4];
    EXPECT_EQ(after_drops,
              (Arrows{{down}, {down, drag_1}, {down, drag_1, drag_2}, {down, drag_2, up}, {down_2}}));

    Choose(Edit_Menu, Undo);
    EXPECT_EQ(shown(), (std::vector<Ov_Object>{down, up, drag_2}));
    Choose(Edit_Menu, Redo);
    EXPECT_EQ(shown(), after_drops[4]);

    const Arrows after_undos = {{down, up, drag_2}, {down, drag_2, drag_1}, {down, drag_1}, {down}, {}};
    for (std::size_t step = 0; step < after_undos.size(); ++step) {
        Choose(Edit_Menu, Undo);
        EXPECT_EQ(shown(), after_undos[step]) << "undo " << step + 1;
    }
    Choose(Edit_Menu, Redo);
    EXPECT_EQ(shown(), after_drops[0]);
}

// A rectangle selected, the tool row's ".." beside the colour of new objects opens the colour
// dialog, red and Apply colour the rectangle, and Edit > Undo gives its old fill back.
TEST_F(Whole_Program, AColourAppliedThroughTheColourDialogIsUndoneFromTheEditMenu)
{
    program.Choose("Rect");
    program.Drag({120, 120}, {180, 160});
    Ov_Object rectangle = Part_Of_Kind(Rectangle_Proto);
    ASSERT_TRUE(rectangle.Is_Valid());
    program.Click(program.Centre_Of(rectangle));
    const Ov_Value fill = rectangle.Get(Ov_FILL_STYLE);

    Ov_Object opener = Named_Part_Below(editor.tool_panel, "choose normal");
    ASSERT_TRUE(opener.Is_Valid());
    Click(opener);
    Ov_Object dialog = editor.color_dialog;
    ASSERT_TRUE(bool(dialog.Get(Ov_VISIBLE))) << "the \"..\" button shows the colour dialog";
    auto part = [](const Ov_Object& group, int n) {
        Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(n < 0 ? parts.Length() + n : n));
    };
    Ov_Object fill_colours = dialog.Get_Object(PALETTE).Get_Object(FILL_SRC).Get_Object(PALETTE);
    Click(part(fill_colours.Get_Object(COLOR_SRC).Get_Object(COLOR_SRC), 6));
    Click(part(part(part(dialog.Get_Object(PALETTE), -1), -1), 0));
    const Ov_Value red = rectangle.Get(Ov_FILL_STYLE);
    EXPECT_FALSE(red == fill) << "Apply colours the selected rectangle";

    Choose(1, 0);
    EXPECT_TRUE(rectangle.Get(Ov_FILL_STYLE) == fill);
    dialog.Set(Ov_VISIBLE, false);
}

// The windows the program opens stay above its main window (they are owned by it) and take
// the keys typed into them. A click into the main window gives it the keyboard and leaves the
// property editor above it; a click into the editor's field gives the editor the keyboard
// back, and what is typed goes into the field. The colour dialog stays above while the
// rectangle it is to colour is selected in the main window.
TEST_F(Whole_Program, TheWindowsItOpensStayAboveTheMainWindowAndTakeTheirKeys)
{
    const HWND main = Handle(editor.main_window);
    program.Choose("Button");
    program.Click(program.In_Window({150, 150}));
    Ov_Object button = Part_Of_Kind(Button_Proto);
    ASSERT_TRUE(button.Is_Valid());
    program.Double_Click(program.In_Window(
        {int(button.Get(Ov_LEFT)) + 1, int(button.Get(Ov_TOP)) + int(button.Get(Ov_HEIGHT)) / 2}));
    Ov_Object shown = Shown_Property_Editor();
    ASSERT_TRUE(shown.Is_Valid());
    EXPECT_EQ(GetWindow(Handle(shown), GW_OWNER), main);
    program.Click(program.In_Window({20, 20}));
    EXPECT_EQ(GetFocus(), main);
    EXPECT_TRUE(ov_test::Window_Above(Handle(shown), main)) << "a click into the main window leaves the editor above it";
    Click(first_property_field(shown));
    EXPECT_EQ(GetFocus(), Handle(shown));
    EXPECT_TRUE(ov_test::Window_Above(Handle(shown), main));
    Winapi_Inject_Text("Go");
    Winapi_Inject_Key(VK_RETURN, TRUE);
    Winapi_Inject_Key(VK_RETURN, FALSE);
    Settle();
    EXPECT_FALSE(bool(shown.Get(Ov_VISIBLE)));
    EXPECT_NE(std::string(button.Get(Ov_LABEL).As_Text()).find("Go"), std::string::npos);

    program.Choose("Rect");
    program.Drag({300, 120}, {360, 160});
    Ov_Object rectangle = Part_Of_Kind(Rectangle_Proto);
    ASSERT_TRUE(rectangle.Is_Valid());
    Click(Named_Part_Below(editor.tool_panel, "choose normal"));
    Ov_Object dialog = editor.color_dialog;
    ASSERT_TRUE(bool(dialog.Get(Ov_VISIBLE)));
    EXPECT_EQ(GetWindow(Handle(dialog), GW_OWNER), main);
    program.Click(program.Centre_Of(rectangle));
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_TRUE(ov_test::Window_Above(Handle(dialog), main)) << "selecting in the main window leaves the dialog above it";
    Click(Ov_Object(Ov_Value_List(dialog.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(0)));
    EXPECT_EQ(GetActiveWindow(), Handle(dialog));
    dialog.Set(Ov_VISIBLE, false);
}

TEST_F(Whole_Program, AGameSavedRightAfterADemonstrationOpensAndRunsAgain)
{
    Demonstrate_A_Click_Moving_The_Rectangle();
    ASSERT_TRUE(Click_Behaviour().Is_Valid());
    ASSERT_GT(Ov_Value_List(editor.behavior_control.Get(GHOST_GROUPS)).Length(), 0) << "the ghost is shown";
    const std::vector<Placed> shown = Drawing();
    File(Save_As, "game.kvo");
    EXPECT_EQ(Files(), std::vector<std::string>{"game.kvo"});
    EXPECT_EQ(Drawing(), shown) << "the ghost is still shown after the save";
    std::vector<Placed> saved;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(saved),
                 [](const Placed& placed) { return placed.kind != "Ghost_Group"; });
    ASSERT_EQ(saved.size(), 2u);

    // The editor shows the ghost where the rectangle was; the run window shows only the view's
    // background there.
    EXPECT_GT(Pixels_Unlike_The_Background_Where_The_Rectangle_Was(editor.main_window), 0);
    Choose(View_Menu, Hide_Windows);
    // The headless display keeps no picture of a window before it is painted whole.
    InvalidateRect(Handle(Run_Frame_Window), nullptr, TRUE);
    Settle();
    EXPECT_EQ(Pixels_Unlike_The_Background_Where_The_Rectangle_Was(Run_Frame_Window), 0);
    Winapi_User_Close(Handle(Run_Frame_Window));
    Settle();

    Choose(0, New);
    ASSERT_TRUE(Drawing().empty());
    File(Open, "game.kvo");
    EXPECT_EQ(Drawing(), saved);
    ASSERT_TRUE(Click_Behaviour().Is_Valid());
    Click_The_Ball_In_Run_Mode();
    EXPECT_EQ(int(Part_Of_Kind(Rectangle_Proto).Get(Ov_TOP)), 180);
}

// The arrow keys step the selection through the drawing's objects, not through the ghosts
// shown beside them: a ghost selected, copied and pasted would be a part no document can hold,
// and every later save would fail (the random user's seed 92058).
TEST_F(Whole_Program, TheArrowKeysStepOverTheGhostsOfADemonstration)
{
    Demonstrate_A_Click_Moving_The_Rectangle();
    ASSERT_GT(Ov_Value_List(editor.behavior_control.Get(GHOST_GROUPS)).Length(), 0) << "the ghost is shown";
    program.Click(program.In_Window({330, 300}));
    std::vector<std::string> selected;
    for (int step = 0; step < 4; ++step) {
        Winapi_Inject_Key(VK_RIGHT, TRUE);
        Winapi_Inject_Key(VK_RIGHT, FALSE);
        Settle();
        Ov_Value_List now(editor.selection_widget.Get(Ov_VALUE));
        selected.push_back(now.Length() == 1 ? Ov_Object(now.Get_Nth(0)).Get_Prototype().Get_Name() : "");
    }
    EXPECT_EQ(selected,
              (std::vector<std::string>{"Window_View_Proto", "Rectangle_Proto", "Arc_Proto", "Arc_Proto"}));
}

// A save in the middle of a demonstration writes the drawing as it stands and leaves the
// demonstration going on: Done still learns the click.
TEST_F(Whole_Program, SavingDuringADemonstrationLeavesItGoingOn)
{
    Demonstrate_A_Click_Moving_The_Rectangle(false);
    const int ghosts = Ov_Value_List(editor.behavior_control.Get(GHOST_GROUPS)).Length();
    ASSERT_GT(ghosts, 0);
    Ov_Object save = Save_File_Command.Create();
    save.Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE);
    ASSERT_TRUE(write_document(Ov_String("during.kvo"), save));
    save.Destroy();
    Settle();
    EXPECT_EQ(program.Dialog(), 1);
    EXPECT_EQ(Ov_Value_List(editor.behavior_control.Get(GHOST_GROUPS)).Length(), ghosts);

    EXPECT_EQ(Parts_In_Document("during.kvo"), 3) << "the view and the two shapes";

    ASSERT_TRUE(program.Click_Button("Done"));
    EXPECT_EQ(program.Dialog(), 0);
    EXPECT_TRUE(Click_Behaviour().Is_Valid());
}

// The application's window cannot be cleared, but a group holding it can (selected with the
// rubber band, Control-p, Edit > Clear); the view still gives the run window. The game saved
// then opens again with the view outside the drawing as it was and the drawing as it was.
TEST_F(Whole_Program, AGameWhoseWindowWasClearedWithAGroupOpensAgain)
{
    Alerts_Of_File_Commands alerts;
    const Ov_Object view = editor.drawing_area.Get_Object(VIEW_LOCATION);
    const auto [left, top] = Window_Corner_With_A_Rectangle();
    program.Choose("Rect");
    program.Drag({left - 80, top + 20}, {left - 30, top + 60});
    Group_The_Window_And_What_It_Holds(left, top);
    Choose(Edit_Menu, Clear);
    ASSERT_FALSE(view.Get_Owner(Ov_GET_ERROR_VALUE).Get_Owner(Ov_GET_ERROR_VALUE) == editor.drawing_area);
    const Placed view_was{"", int(view.Get(Ov_LEFT)), int(view.Get(Ov_TOP)), int(view.Get(Ov_WIDTH)),
                          int(view.Get(Ov_HEIGHT))};
    const std::vector<Placed> saved = Drawing();
    ASSERT_EQ(saved.size(), 1u);

    const Ov_Object read = Saved_New_And_Opened_Again("game.kvo");
    EXPECT_TRUE(alerts.texts.empty());
    ASSERT_TRUE(read.Is_Instance_Of(Window_View_Proto));
    EXPECT_FALSE(read.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid());
    EXPECT_EQ((Placed{"", int(read.Get(Ov_LEFT)), int(read.Get(Ov_TOP)), int(read.Get(Ov_WIDTH)),
                      int(read.Get(Ov_HEIGHT))}),
              view_was);
    EXPECT_EQ(Drawing(), saved);
}

// A behaviour that moves the group holding the application's window (with a rectangle and a
// ball, grouped with the rubber band and Control-p) names that group, and the document writes
// the group with its parts where it writes the behaviour. Cleared from the drawing, the group
// and the view in it open again as they were (the random user's seed 152134).
TEST_F(Whole_Program, AGameWhoseWindowWasClearedInAGroupABehaviourMovesOpensAgain)
{
    Alerts_Of_File_Commands alerts;
    const auto [left, top] = Window_Corner_With_A_Rectangle();
    program.Choose("Circle");
    program.Drag({left + 120, top + 20}, {left + 160, top + 60});
    const Ov_Object group = Group_The_Window_And_What_It_Holds(left, top);
    ASSERT_TRUE(group.Get_Owner(Ov_GET_ERROR_VALUE) == editor.drawing_area);
    program.Choose("Click");
    program.Click(program.In_Window({left + 140, top + 40}));
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    program.Click(program.In_Window({left + 40, top + 40}));
    program.Drag({left + 40, top + 40}, {left + 40, top + 70});
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_TRUE(Click_Behaviour().Is_Valid());
    program.Choose("Select");
    program.Click(program.In_Window({left + 40, top + 70}));
    Choose(Edit_Menu, Clear);
    ASSERT_FALSE(group.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid());

    const Ov_Object read = Saved_New_And_Opened_Again("game.kvo");
    EXPECT_TRUE(alerts.texts.empty());
    ASSERT_TRUE(read.Is_Instance_Of(Window_View_Proto));
    const Ov_Object read_group = read.Get_Owner(Ov_GET_ERROR_VALUE);
    ASSERT_TRUE(read_group.Is_Valid());
    EXPECT_FALSE(read_group.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid());
    EXPECT_TRUE(Click_Behaviour().Is_Valid());
    EXPECT_TRUE(Drawing().empty()) << "the ball went with the group";
}

// A behaviour taught to make a timer beside check boxes makes it where, and as wide as, its
// descriptions say, one pixel narrower than its picture and buttons; the game saved then
// opens to that timer as it was (the random user's seed 97078, shortened).
TEST_F(Whole_Program, ATimerABehaviourMadeOpensAgainAsItWasSaved)
{
    program.Choose("Card");
    program.Drag({154, 340}, {194, 385});
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    program.Choose("Timer Widget");
    program.Drag({41, 260}, {130, 328});
    program.Choose("Checkbox Widget");
    program.Drag({214, 247}, {288, 281});
    ASSERT_TRUE(program.Click_Button("Stop"));
    program.Choose("Checkbox Widget");
    program.Drag({46, 109}, {71, 182});
    program.Right_Click({166, 176});
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_TRUE(program.Click_Button("Stop That!"));
    ASSERT_TRUE(program.Click_Button("Cancel"));
    program.Choose("Rect");
    program.Drag({496, 128}, {517, 142});
    const std::vector<Placed> saved = Drawing();
    ASSERT_EQ(saved.size(), 8u) << "the rectangle's creation made a timer and two check boxes";
    ASSERT_EQ(saved.back(), (Placed{"Timer_Proto", 40, 260, 56, 59}));
    File(Save_As, "game.kvo");

    Choose(0, New);
    File(Open, "game.kvo");
    EXPECT_EQ(Drawing(), saved);
}

// Saves that cannot be done: the alert, the reason on the error stream, the old file as it
// was, no temporary file, and the drawing and the program going on.
TEST_F(Whole_Program, ASaveThatCannotBeDoneSaysSoAndKeepsTheOldFile)
{
    Alerts_Of_File_Commands alerts;
    program.Choose("Rect");
    program.Drag({60, 60}, {120, 100});
    File(Save_As, "game.kvo");
    const std::string old_text = File_Text(folder / "game.kvo");
    ASSERT_TRUE(alerts.texts.empty());

    // A folder that cannot be written.
    File(Save_As, "no-such-folder/game.kvo");
    EXPECT_THAT(alerts.texts, testing::ElementsAre("File could not be saved."));
    EXPECT_EQ(Title(), "Kelvo Main Window [game.kvo]");

    // A drawing holding an object without a saver.
    Ov_Object unsaveable = Ov_Rectangle.Create();
    editor.drawing_area.Add_Part(unsaveable);
    const std::vector<Placed> drawn = Drawing();
    testing::internal::CaptureStderr();
    File(Save_As, "game.kvo");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("does not have a save method"));
    EXPECT_THAT(alerts.texts, testing::ElementsAre("File could not be saved.", "File could not be saved."));
    EXPECT_EQ(File_Text(folder / "game.kvo"), old_text);
    EXPECT_EQ(Files(), std::vector<std::string>{"game.kvo"});
    EXPECT_EQ(Drawing(), drawn);

    unsaveable.Destroy();
    Settle();
    File(Save_As, "game.kvo");
    EXPECT_EQ(alerts.texts.size(), 2u);
}

// A fatal error while editing writes the document beside its file first (Untitled in the
// working folder before it has a name), says where, and leaves the file itself alone.
TEST_F(Whole_Program, AFatalErrorSavesTheDocumentBesideItsFileFirst)
{
    program.Choose("Rect");
    program.Drag({60, 60}, {120, 100});
    EXPECT_OV_FATAL_THAT(Ov_Fatal_Error("raised on purpose"),
                         testing::EndsWith("** Orvane Error: raised on purpose\n"
                                           "** The document was saved in Untitled.after-error\n"
                                           "**  Program aborted.\n(press return to exit)\n"));
    File(Save_As, "doc.kvo");
    const std::string saved = File_Text(folder / "doc.kvo");
    program.Choose("Rect");
    program.Drag({160, 60}, {220, 100});
    EXPECT_OV_FATAL_THAT(Ov_Fatal_Error("raised on purpose"),
                         testing::EndsWith("** The document was saved in doc.kvo.after-error\n"
                                           "**  Program aborted.\n(press return to exit)\n"));
    EXPECT_EQ(File_Text(folder / "doc.kvo"), saved);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Untitled.after-error", "doc.kvo", "doc.kvo.after-error"}));
    EXPECT_EQ(Parts_In_Document("doc.kvo.after-error"), 3) << "the view and the two rectangles";
}

}  // namespace
