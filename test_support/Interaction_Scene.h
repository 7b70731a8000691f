#pragma once

// A scene to work on as a user does, over the whole toolkit started on the headless window
// system (Started_Toolkit_Environment.h for tests, bench::Start_Toolkit for benchmarks).
// Two top-level windows side by side, each holding:
//   - "choices": a group of three boxes, chosen by a click (window 0 toggles one choice,
//     window 1 keeps a list);
//   - "board": a group of three boxes, moved with the left button (window 0 through a
//     feedback rectangle; window 1 dragging the box itself, onto either board) and grown
//     with shift and the left button; the right button rubber-bands new boxes onto the board;
//   - "texts": a group of two texts, edited after a press on one.
// Each window keeps the commands done in it in a multiple undo handler. Input goes through
// the window system as a user gives it; objects are destroyed directly, as a running
// behaviour or a timer destroys them. Header only, without the test framework,
// so that the benchmarks share it.

#include <windows.h>
#include <winapi_testing.h>

#include <array>
#include <vector>

#include "Winapi_Test_State.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Interactor.h"
#include "interactors/Ov_New_Points_Interactor.h"
#include "interactors/Ov_Text_Interactor.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace ov_scene {

inline constexpr int Window_Count = 2;
// Where the windows are made: side by side, their frames at (Window_Left(n), Window_Top) of
// the screen, their client areas 380 x 300.
inline constexpr int Window_Width = 380;
inline constexpr int Window_Height = 300;
inline constexpr int Window_Top = 40;
inline constexpr int Window_Left(int n)
{
    return 20 + 420 * n;
}

// Client points of the parts of every window.
inline constexpr POINT Choice_Box_At[3] = {{30, 30}, {85, 30}, {140, 30}};
inline constexpr POINT Board_Box_At[3] = {{40, 100}, {120, 100}, {200, 100}};
inline constexpr POINT Board_Empty_At = {150, 200};
inline constexpr POINT Text_At[2] = {{285, 25}, {285, 75}};
inline constexpr POINT Outside_Everything_At = {3, 3};  // in the smallest window too

// One window of the scene and what it holds. The handles keep their objects' records, so
// that a test sees a destroyed part as destroyed.
struct Scene_Window {
    Ov_Object window;
    Ov_Object choices, board, texts;           // the groups
    Ov_Object move_feedback, band_feedback;    // rectangles, shown only while dragging
    Ov_Object chooser, mover, grower, creator, editor;

    bool Is_Open() const { return window.Is_Valid(); }
    HWND Handle() const
    {
        Ov_Drawonable* surface = window.Is_Valid() ? Ov_Window_Surface_Of(window) : nullptr;
        return surface ? static_cast<Ov_TW_Drawonable*>(surface)->Window_Handle() : nullptr;
    }
    std::array<Ov_Object, 5> Interactors() const { return {chooser, mover, grower, creator, editor}; }
};

// The create method of the rubber bands: a rectangle on the board, as large as the band (or
// as the model of a repeat), nothing when the board is gone.
inline Ov_Object Make_Board_Box(Ov_Object interactor, const Ov_Inter_Location& location, Ov_Object model)
{
    Ov_Object owner = location.Is_Valid() ? location.Get_Ref_Obj() : Ov_Object();
    if (!owner.Is_Valid() && interactor.Is_Valid())
        owner = interactor.Get_Owner(Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    if (!owner.Is_Valid())
        return Ov_Object();
    Ov_Object made = Ov_Rectangle.Create();
    if (model.Is_Valid())
        made.Set(Ov_WIDTH, int(model.Get(Ov_WIDTH))).Set(Ov_HEIGHT, int(model.Get(Ov_HEIGHT)));
    owner.Add_Part(made);
    location.Install(made, !model.Is_Valid());
    return made;
}
inline Ov_Create_New_Object_Method::Wrapper make_board_box_wrapper(Make_Board_Box, "scene_make_board_box");

class Interaction_Scene {
public:
    Interaction_Scene()
    {
        for (int n = 0; n < Window_Count; ++n)
            Build(n);
    }
    ~Interaction_Scene()
    {
        for (BYTE key : {BYTE(VK_SHIFT), BYTE(VK_CONTROL)})
            if (GetKeyState(key) < 0)
                Winapi_Inject_Key(key, FALSE);
        for (int button : {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON})
            if (GetKeyState(button) < 0)
                Winapi_Inject_Mouse_Button(button, FALSE, 0, 0);
        Settle();
        for (Scene_Window& part : windows)
            if (part.window.Is_Valid())
                part.window.Destroy();
        Settle();
        Ov_Main_Loop_Running = running_before;
    }
    Interaction_Scene(const Interaction_Scene&) = delete;
    Interaction_Scene& operator=(const Interaction_Scene&) = delete;

    Scene_Window& operator[](int n) { return windows[n]; }

    // Makes window n anew (after it was closed or destroyed) and shows it.
    void Build(int n)
    {
        Scene_Window& part = windows[n];
        if (part.window.Is_Valid())
            part.window.Destroy();
        part = Scene_Window();
        part.window = Ov_Window.Create(n == 0 ? "scene_window_0" : "scene_window_1");
        part.window.Set(Ov_LEFT, Window_Left(n)).Set(Ov_TOP, Window_Top);
        part.window.Set(Ov_WIDTH, Window_Width).Set(Ov_HEIGHT, Window_Height);
        part.window.Set(Ov_UNDO_HANDLER, Ov_Multiple_Undo_Object.Create());

        part.choices = Group_In(part.window, "choices", 10, 10, 170, 40);
        for (int i = 0; i < 3; ++i)
            Rectangle_In(part.choices, i * 55, 5, 45, 30);
        part.board = Group_In(part.window, "board", 10, 60, 250, 200);
        for (int i = 0; i < 3; ++i)
            Rectangle_In(part.board, 10 + i * 80, 20, 40, 40);
        part.texts = Group_In(part.window, "texts", 270, 10, 100, 200);
        Text_In(part.texts, "alpha", 5, 10);
        Text_In(part.texts, "beta", 5, 60);
        part.move_feedback = Rectangle_In(part.window, 0, 0, 10, 10).Set(Ov_VISIBLE, false);
        part.band_feedback = Rectangle_In(part.window, 0, 0, 10, 10).Set(Ov_VISIBLE, false);

        part.chooser = Interactor_In(part.choices, Ov_Choice_Interactor, "chooser");
        part.chooser.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Part));
        if (n == 1)
            part.chooser.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_LIST_TOGGLE));
        part.mover = Interactor_In(part.board, Ov_Move_Grow_Interactor, "mover");
        part.mover.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Part));
        if (n == 0)
            part.mover.Set(Ov_FEEDBACK_OBJECT, part.move_feedback);
        else
            Drag_Between_Boards(part.mover, part.board, windows[0].board);
        part.grower = Interactor_In(part.board, Ov_Move_Grow_Interactor, "grower");
        part.grower.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Part)).Set(Ov_GROWING, true);
        part.grower.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("SHIFT_LEFT_DOWN", true)));
        part.grower.Set(Ov_MINIMUM_WIDTH, 4).Set(Ov_MINIMUM_HEIGHT, 4);
        part.creator = Interactor_In(part.board, Ov_New_Points_Interactor, "creator");
        part.creator.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("RIGHT_DOWN", true)));
        part.creator.Set(Ov_FEEDBACK_OBJECT, part.band_feedback);
        part.creator.Set(Ov_CREATE_NEW_OBJECT_METHOD, Ov_Value(&make_board_box_wrapper));
        part.editor = Interactor_In(part.texts, Ov_Text_Interactor, "editor");

        Ov_Screen.Add_Part(part.window);
        Settle();
    }

    // [SECTION] Input as the user gives it, each event delivered and the screen updated.

    // Presses a button (VK_LBUTTON, VK_MBUTTON or VK_RBUTTON) at a client point of window n.
    // Unless `quick`, a second passes first, so that the press makes no double click.
    void Press(int n, int button, POINT at, bool quick = false)
    {
        Winapi_Advance_Clock(quick ? 50 : 1000);
        Winapi_Inject_Mouse_Button_In(windows[n].Handle(), button, TRUE, at.x, at.y);
        Settle();
    }
    void Release(int n, int button, POINT at)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(windows[n].Handle(), button, FALSE, at.x, at.y);
        Settle();
    }
    void Move(int n, POINT to)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move_In(windows[n].Handle(), to.x, to.y);
        Settle();
    }
    void Click(int n, POINT at, int button = VK_LBUTTON)
    {
        Press(n, button, at);
        Release(n, button, at);
    }
    // A key down and up (VK_BACK, VK_RETURN...), or held down or let go (VK_SHIFT...).
    void Key(BYTE virtual_key)
    {
        Hold(virtual_key, true);
        Hold(virtual_key, false);
    }
    void Hold(BYTE virtual_key, bool down)
    {
        Winapi_Inject_Key(virtual_key, down ? TRUE : FALSE);
        Settle();
    }
    // Text as an input method gives it (double-byte characters too).
    void Type(const char* utf8)
    {
        Winapi_Inject_Text(utf8);
        Settle();
    }
    // The user closes window n with its close box.
    void Close(int n)
    {
        Winapi_User_Close(windows[n].Handle());
        Settle();
    }

    // Delivers what the window system has queued, with an update after each event.
    static void Settle()
    {
        for (int round = 0; round < 50; ++round) {
            Ov_Handle_Events_Once(false);
            MSG message;
            if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
                return;
        }
    }

    // [SECTION] The undo history of window n (an Ov_Multiple_Undo_Object)

    Ov_Object Handler(int n) const { return windows[n].window.Get_Object(Ov_UNDO_HANDLER); }
    // Its entries, newest first.
    std::vector<Ov_Object> History(int n) const
    {
        Ov_Object handler = Handler(n);
        Ov_Value_List list(handler.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        std::vector<Ov_Object> entries;
        for (list.Start(); !list.Past_Last(); list.Next()) {
            Ov_Object entry;
            entry = list.Get();
            entries.push_back(entry);
        }
        return entries;
    }
    // Undo and redo as their menu items do them: only when the handler offers them. True
    // when done.
    bool Undo(int n) { return Perform(n, Ov_UNDO_ALLOWED, Ov_PERFORM_UNDO); }
    bool Redo(int n) { return Perform(n, Ov_REDO_ALLOWED, Ov_PERFORM_REDO); }
    // Whether the handler offers selective undo (Ov_SELECTIVE_UNDO_ALLOWED) or repeat
    // (Ov_SELECTIVE_REPEAT_SAME_ALLOWED) of the entry.
    bool Offered(int n, Ov_Slot_Key allowed, const Ov_Object& entry) const
    {
        Ov_Selective_Allowed_Method method = Handler(n).Get(allowed);
        return method(entry);
    }
    // Selective undo (Ov_SELECTIVE_UNDO_METHOD) or repeat (Ov_SELECTIVE_REPEAT_SAME_METHOD)
    // of the entry, offered or not; gives the entry it adds.
    Ov_Object Selective(int n, Ov_Slot_Key method_key, const Ov_Object& entry)
    {
        Ov_Handler_Selective_Undo_Method method = Handler(n).Get(method_key);
        Ov_Object added = method(Handler(n), entry);
        Settle();
        return added;
    }

    // [SECTION] What the scene holds

    // The parts of a group (or window) that are graphical objects, in drawing order.
    static std::vector<Ov_Object> Parts_Of(const Ov_Object& owner)
    {
        std::vector<Ov_Object> parts;
        if (!owner.Is_Valid())
            return parts;
        Ov_Value_List list(owner.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        for (list.Start(); !list.Past_Last(); list.Next())
            if (list.Get().Get_Tag() == Ov_OBJECT_TAG) {
                Ov_Object part;
                part = list.Get();
                parts.push_back(part);
            }
        return parts;
    }

private:
    bool Perform(int n, Ov_Slot_Key allowed, Ov_Slot_Key perform)
    {
        Ov_Object handler = Handler(n);
        if (!handler.Get(allowed, Ov_GET_ERROR_VALUE | Ov_GET_ZERO).Is_Valid())
            return false;
        Ov_Object_Method method = handler.Get(perform);
        method(handler);
        Settle();
        return true;
    }

    // The mover drops its boxes on its own board or, when it is there, on the other's.
    static void Drag_Between_Boards(const Ov_Object& mover, const Ov_Object& own, const Ov_Object& other)
    {
        Ov_Value_List boards = Ov_Value_List::New_Empty_List();
        boards.Add(Ov_Value(own.To_Wrapper()));
        if (other.Is_Valid())
            boards.Add(Ov_Value(other.To_Wrapper()));
        Ov_Object(mover).Set(Ov_MULTI_OWNERS, boards.To_Wrapper());
    }

    static Ov_Object Group_In(const Ov_Object& owner, const char* name, int left, int top, int width, int height)
    {
        Ov_Object group = Ov_Group.Create(name);
        group.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Object(owner).Add_Part(group);
        return group;
    }
    static Ov_Object Rectangle_In(const Ov_Object& owner, int left, int top, int width, int height)
    {
        Ov_Object box = Ov_Rectangle.Create();
        box.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Object(owner).Add_Part(box);
        return box;
    }
    static Ov_Object Text_In(const Ov_Object& owner, const char* text, int left, int top)
    {
        Ov_Object made = Ov_Text.Create();
        made.Set(Ov_TEXT, Ov_String(text)).Set(Ov_LEFT, left).Set(Ov_TOP, top);
        Ov_Object(owner).Add_Part(made);
        return made;
    }
    static Ov_Object Interactor_In(const Ov_Object& owner, const Ov_Object& prototype, const char* name)
    {
        Ov_Object made = prototype.Create(name);
        Ov_Object(owner).Add_Part(made);
        return made;
    }

    // Presses a second apart make no double click.
    ov_test::Scoped_Manual_Clock clock{100000};
    bool running_before = Ov_Main_Loop_Running;
    std::array<Scene_Window, Window_Count> windows;
};

}  // namespace ov_scene
