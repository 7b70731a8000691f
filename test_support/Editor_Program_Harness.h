#pragma once

// The whole editor as the program starts it (start_kelvo_editor), for tests and benchmarks
// that drive it as a user does: on the started toolkit, with a screen of the given size (1024
// by 768 unless the user of the harness says otherwise) and a manual clock that the input
// moves, taken down (stop_kelvo_editor) at the harness's end. It offers the conveniences of
// Editor_Tools_Harness over the program's own objects: the drawing, the palettes, the
// behaviour control and the frame under the names the editor's tests use, input at points of
// the main window, each event delivered and the screen updated.
//
// Editor_Harness and Editor_Tools_Harness stay for the editor library's own tests, which
// cannot link the shell above them; this one is for programs that link the shell.
//
// Header only, without the test framework.

#include <windows.h>
#include <winapi_testing.h>

#include <string>

#include "Editor_Controls.h"
#include "Interaction_Scene.h"
#include "Winapi_Test_State.h"
#include "Window_Handle.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Value_List.h"
#include "shell/Editor_Start_Up.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace ov_editor {

// The screen object takes the display's size when the toolkit starts; a harness of another
// size sets both for its scope.
class Scoped_Screen {
public:
    Scoped_Screen(int width, int height)
        : display(width, height), old_width(int(Ov_Screen.Get(Ov_WIDTH))), old_height(int(Ov_Screen.Get(Ov_HEIGHT)))
    {
        Ov_Screen.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
    }
    ~Scoped_Screen() { Ov_Screen.Set(Ov_WIDTH, old_width).Set(Ov_HEIGHT, old_height); }
    Scoped_Screen(const Scoped_Screen&) = delete;
    Scoped_Screen& operator=(const Scoped_Screen&) = delete;

private:
    ov_test::Scoped_Screen_Size display;
    int old_width, old_height;
};

// Where the user points: a point in a window's client area.
struct Spot {
    HWND window;
    POINT at;
};

class Editor_Program_Harness {
public:
    explicit Editor_Program_Harness(int screen_width = 1024, int screen_height = 768)
        : screen(screen_width, screen_height)
    {
        editor = start_kelvo_editor();
        Settle();
    }
    ~Editor_Program_Harness()
    {
        for (int button : {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON})
            if (GetKeyState(button) < 0)
                Winapi_Inject_Mouse_Button(button, FALSE, 0, 0);
        for (BYTE key : {VK_CONTROL, VK_SHIFT})
            if (GetKeyState(key) < 0)
                Winapi_Inject_Key(key, FALSE);
        Settle();
        stop_kelvo_editor(editor);
        Settle();
        // A Quit of this editor leaves the main loop's flag cleared.
        Ov_Main_Loop_Running = true;
    }
    Editor_Program_Harness(const Editor_Program_Harness&) = delete;
    Editor_Program_Harness& operator=(const Editor_Program_Harness&) = delete;

    // A clock the input moves, so that presses a second apart are never a double click.
    ov_test::Scoped_Manual_Clock clock{100000};
    Scoped_Screen screen;
    // Everything the start-up made.
    Kelvo_Editor editor;

    // [SECTION] The editor's objects, under the names of the editor's harnesses

    Ov_Object& window = editor.main_window;
    Ov_Object& drawing_window = editor.drawing_window;
    Ov_Object& drawing_area = editor.drawing_area;
    Ov_Object& view = editor.view;
    Ov_Object& frame = editor.frame;
    Ov_Object& arrow_group = editor.arrow_group;
    Ov_Object& menubar = editor.menubar;
    Ov_Object& behaviour_control = editor.behavior_control;
    Ov_Object& selection_widget = editor.selection_widget;
    Ov_Object& tool_palette = editor.tool_palette;
    Ov_Object& arrow_palette = editor.mouse_event_palette;
    Ov_Object& drop_arrows = editor.drop_arrows;

    // The arrow group's part of that name ("Mouse_Click_Run", "Mouse_Drag_Run", "Mouse_Dummy").
    // The run interactors are parts of the group but draw nothing, so they are among its
    // parts and never among its graphical parts.
    Ov_Object Run_Interactor(const char* name) const
    {
        Ov_Part_Iterator parts(arrow_group);
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            if (parts.Get().Get_Name() && std::string(parts.Get().Get_Name()) == name)
                return parts.Get();
        return Ov_Object();
    }
    // The run events (the implementation parents of the run interactors' commands).
    Ov_Object Click_Event() const
    {
        return Run_Interactor("Mouse_Click_Run").Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    }
    Ov_Object Drag_Event() const
    {
        return Run_Interactor("Mouse_Drag_Run").Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    }
    // The drop command, which holds the nine mouse events.
    Ov_Object Drop_Command() const { return drop_arrows.Get_Object(Ov_COMMAND); }
    // The mode toggle of the frame.
    Ov_Object Toggle() const { return frame.Get_Object(PALETTE).Get_Object(PALETTE); }
    int Dialog() const { return int(behaviour_control.Get(DIALOG_NAME)); }

    // [SECTION] Where things are

    HWND Handle() const { return ov_test::Window_Handle(window); }
    // The main window's point of a point of the drawing area.
    POINT In_Window(POINT in_drawing) const
    {
        int x = 0, y = 0;
        Ov_Translate_Coordinates(drawing_area, in_drawing.x, in_drawing.y, window, x, y);
        return {x, y};
    }
    // The centre of the object in the main window.
    POINT Centre_Of(const Ov_Object& object) const { return Centre_In(object, window); }
    // The centre of the object in the coordinates of another object (the drawing area).
    POINT Centre_In(const Ov_Object& object, const Ov_Object& target) const
    {
        int x = 0, y = 0;
        Ov_Translate_Coordinates(object.Get_Owner(), int(object.Get(Ov_LEFT)) + int(object.Get(Ov_WIDTH)) / 2,
                                 int(object.Get(Ov_TOP)) + int(object.Get(Ov_HEIGHT)) / 2, target, x, y);
        return {x, y};
    }

    // [SECTION] Input as the user gives it, each event delivered and the screen updated

    // At a point of any window (a menu's, a dialog's); `settle` false leaves the release queued.
    static void Press_At(Spot spot)
    {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Move_In(spot.window, spot.at.x, spot.at.y);
        Winapi_Inject_Mouse_Button_In(spot.window, VK_LBUTTON, TRUE, spot.at.x, spot.at.y);
        Settle();
    }
    static void Move_To(Spot spot)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move_In(spot.window, spot.at.x, spot.at.y);
        Settle();
    }
    static void Release_At(Spot spot, bool settle = true)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move_In(spot.window, spot.at.x, spot.at.y);
        Winapi_Inject_Mouse_Button_In(spot.window, VK_LBUTTON, FALSE, spot.at.x, spot.at.y);
        if (settle)
            Settle();
    }

    // At points of the main window.
    void Press(POINT at) const { Press_At({Handle(), at}); }
    void Move(POINT to) const { Move_To({Handle(), to}); }
    void Release(POINT at) const { Release_At({Handle(), at}); }
    void Click(POINT at) const
    {
        Press(at);
        Release(at);
    }
    // Two clicks close enough in time to make a double click.
    void Double_Click(POINT at) const
    {
        Click(at);
        Winapi_Advance_Clock(50);
        Winapi_Inject_Mouse_Button_In(Handle(), VK_LBUTTON, TRUE, at.x, at.y);
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(Handle(), VK_LBUTTON, FALSE, at.x, at.y);
        Settle();
    }
    // A right click, as the user marks objects.
    void Right_Click(POINT at) const { Right_Click_In(Handle(), at); }
    // A press, a drag through the middle and a release, in the drawing area's coordinates.
    void Drag(POINT from, POINT to) const
    {
        Press(In_Window(from));
        Move(In_Window({(from.x + to.x) / 2, (from.y + to.y) / 2}));
        Move(In_Window(to));
        Release(In_Window(to));
    }

    // Clicks the palette item of that name (tool or event arrow).
    void Choose(const char* name) const
    {
        if (Ov_Object button = Palette_Button({tool_palette, arrow_palette}, name); button.Is_Valid())
            Click(Centre_Of(button));
    }
    // Clicks the behaviour control's button that shows the label; false when none does.
    bool Click_Button(const std::string& label) const
    {
        Settle();
        Ov_Object button = Control_Button(behaviour_control, label);
        // The page the click shows may destroy the button.
        const bool shown = button.Is_Valid();
        if (shown)
            Click(Centre_Of(button));
        return shown;
    }
    // Clicks "Select" (false) or "Mouse" (true) on the frame's mode toggle.
    void Click_Mode(bool mouse) const { Click(Centre_Of(Mode_Button(Toggle(), mouse))); }

    // Undo and Redo as the menus do them: only when the history offers them. True when done.
    bool Undo() const { return Perform_In_History(window, Ov_UNDO_ALLOWED, Ov_PERFORM_UNDO); }
    bool Redo() const { return Perform_In_History(window, Ov_REDO_ALLOWED, Ov_PERFORM_REDO); }

    // Delivers what the window system has queued, with an update after each event.
    static void Settle() { ov_scene::Interaction_Scene::Settle(); }
};

}  // namespace ov_editor
