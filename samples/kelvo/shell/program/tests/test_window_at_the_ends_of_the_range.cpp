// A saved game whose application window has a number at an end of the 32-bit range (its left,
// top, width or height at -2^31, 2^31-1 or next to either, a size of 0 or -1) opens; takes clicks
// and drags in select mode, the window grouped with another object, ungrouped and dragged,
// and all of it undone and redone; takes clicks and drags in mouse mode; runs in run mode; is
// saved and opens again as it was left. The window is pressed where the user can reach it.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Program_Test.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Mouse_Events.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Coordinate_Range.h"
#include "shell/Run_Mode.h"

using namespace program_test;

namespace {

// One of the window's numbers in the document, and what it is replaced by.
struct Window_Number {
    int slot;  // 0 left, 1 top, 2 width, 3 height: the order the window's values are saved in
    int value;
};

std::string Case_Name(const testing::TestParamInfo<Window_Number>& info)
{
    static const char* const slots[] = {"Left", "Top", "Width", "Height"};
    const int value = info.param.value;
    const std::string number = value == INT_MIN         ? "Lowest"
                               : value == INT_MAX       ? "Highest"
                               : value == INT_MAX - 1   ? "BelowHighest"
                               : value < 0              ? "Minus" + std::to_string(-value)
                                                        : std::to_string(value);
    return std::string(slots[info.param.slot]) + number;
}

class Window_At_The_Ends_Of_The_Range : public Program_Test_In_Folder,
                                        public testing::WithParamInterface<Window_Number> {
protected:
    Window_At_The_Ends_Of_The_Range() : Program_Test_In_Folder("kelvo-window-range-") {}

    enum { Arrange_Menu = 2, Group = 5, Ungroup = 6 };

    // The saved game with the window's number replaced: the window is the document's first
    // object, and its left, top, width and height its first four integers.
    static std::string With_Window_Number(const std::string& text, Window_Number number)
    {
        std::size_t at = text.find("PWINDOW_VIEW\n");
        EXPECT_NE(at, std::string::npos);
        for (int slot = 0; slot <= number.slot; ++slot) {
            at = text.find("\nOv_INT\n", at);
            EXPECT_NE(at, std::string::npos);
            at += 8;
        }
        const std::size_t end = text.find('\n', at);
        return text.substr(0, at) + std::to_string(number.value) + text.substr(end);
    }

    // The part of the main window where the drawing shows, inside its scroll bars.
    RECT Visible_Drawing() const
    {
        const Ov_Object& shown = editor.drawing_window;
        int left = 0, top = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(shown.Get_Owner(), int(shown.Get(Ov_LEFT)), int(shown.Get(Ov_TOP)),
                                             editor.main_window, left, top));
        return {left, top, left + int(shown.Get(Ov_WIDTH)) - 20, top + int(shown.Get(Ov_HEIGHT)) - 20};
    }
    // The point of the object's owner in the main window, or the nearest point the user can
    // reach in the shown drawing when it lies outside.
    Spot Reachable(const Ov_Object& owner, POINT point) const
    {
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(owner, point.x, point.y, editor.main_window, x, y));
        const RECT shown = Visible_Drawing();
        return {Handle(editor.main_window), {std::clamp<LONG>(x, shown.left + 5, shown.right - 5),
                                             std::clamp<LONG>(y, shown.top + 5, shown.bottom - 5)}};
    }
    // The window's title bar, 20 pixels in from its left and 10 down from its top.
    Spot Title_Bar() const
    {
        return Reachable(editor.frame.Get_Owner(), {Ov_Clamped_Int(std::int64_t{editor.frame.Get(Ov_LEFT)} + 20),
                                                   Ov_Clamped_Int(std::int64_t{editor.frame.Get(Ov_TOP)} + 10)});
    }
    // The window's border, 4 pixels in from its top left corner.
    Spot Window_Border() const
    {
        const Ov_Object view = editor.drawing_area.Get_Object(VIEW_LOCATION);
        return Reachable(view.Get_Owner(), {Ov_Clamped_Int(std::int64_t{view.Get(Ov_LEFT)} + 4),
                                           Ov_Clamped_Int(std::int64_t{view.Get(Ov_TOP)} + 4)});
    }
    // Select mode (false) or mouse mode (true) by the window's toggle where the user sees it;
    // the toggle of a window out of reach, or too narrow to show it, is set as the editor's
    // own tests set it, and the selection emptied as the toggle's press empties it.
    void Switch_To_Mode(bool mouse)
    {
        const Ov_Object wanted = mouse ? Mouse_Picture : Select_Picture;
        const POINT toggle = program.Centre_Of(ov_editor::Mode_Button(program.Toggle(), mouse));
        const RECT shown = Visible_Drawing();
        if (PtInRect(&shown, toggle))
            program.Click_Mode(mouse);
        if (Ov_Object(program.Toggle().Get(Ov_VALUE)) != wanted) {
            program.Toggle().Set(Ov_VALUE, Ov_Value_Of(wanted));
            editor.selection_widget.Set(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
            Settle();
        }
    }
    static void Drag_By(Spot from, int dx, int dy) { Drag(from, {from.window, {from.at.x + dx, from.at.y + dy}}); }

    // Presses, clicks and drags on the rectangle, the window's title bar and empty space.
    void Click_And_Drag_Around()
    {
        Click(rectangle);
        Drag_By(Middle_Of(rectangle), 10, 5);
        Press_At(Title_Bar());
        Release_At(Title_Bar());
        Drag_By(Title_Bar(), 15, 10);
        // The window's border inside the frame, with the rectangle added by a shift click,
        // and both dragged by the rectangle.
        Press_At(Window_Border());
        Release_At(Window_Border());
        Winapi_Inject_Key(VK_SHIFT, TRUE);
        Click(rectangle);
        Winapi_Inject_Key(VK_SHIFT, FALSE);
        Drag_By(Middle_Of(rectangle), 20, 10);
        Drag_By(Window_Border(), 5, 5);
        Drag_By(Reachable(editor.drawing_area, {400, 400}), -30, -20);
    }

    // The window, wherever it lies, selected by the Home key (the drawing's bottom part) with
    // the pointer over the drawing, the rectangle added by a shift click, both grouped,
    // ungrouped and dragged by the rectangle.
    void Group_Ungroup_And_Drag_Window_And_Rectangle()
    {
        Move_To(Reachable(editor.drawing_area, {400, 400}));
        Winapi_Inject_Key(VK_HOME, TRUE);
        Winapi_Inject_Key(VK_HOME, FALSE);
        Settle();
        Winapi_Inject_Key(VK_SHIFT, TRUE);
        Click(rectangle);
        Winapi_Inject_Key(VK_SHIFT, FALSE);
        Ov_Value_List selected(editor.selection_widget.Get(Ov_VALUE));
        ASSERT_EQ(selected.Length(), 2);
        ASSERT_EQ(Ov_Object(selected.Get_First()), editor.drawing_area.Get_Object(VIEW_LOCATION));
        Choose(Arrange_Menu, Group);
        Choose(Arrange_Menu, Ungroup);
        ASSERT_EQ(Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Length(), 2);
        Drag_By(Middle_Of(rectangle), 10, 5);
    }

    // The number of entries in the undo history.
    int History_Length() const
    {
        return Ov_Value_List(editor.main_window.Get_Object(Ov_UNDO_HANDLER).Get(Ov_COMMAND)).Length();
    }

    Ov_Object rectangle;
};

TEST_P(Window_At_The_Ends_Of_The_Range, OpensTakesClicksInBothModesRunsAndIsSavedAgain)
{
    program.Choose("Rect");
    program.Drag({150, 150}, {200, 190});
    File(Save_As, "game.kvo");
    std::ofstream(folder / "extreme.kvo", std::ios::binary)
        << With_Window_Number(File_Text(folder / "game.kvo"), GetParam());

    File(Open, "extreme.kvo");
    ASSERT_EQ(Title(), "Kelvo Main Window [extreme.kvo]");
    static const Ov_Slot_Key slots[] = {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT};
    ASSERT_EQ(int(editor.drawing_area.Get_Object(VIEW_LOCATION).Get(slots[GetParam().slot])), GetParam().value);
    rectangle = Part_Of_Kind(Rectangle_Proto);
    ASSERT_TRUE(rectangle.Is_Valid());
    const int opened_left = rectangle.Get(Ov_LEFT);

    const int opened = History_Length();
    Click_And_Drag_Around();
    Group_Ungroup_And_Drag_Window_And_Rectangle();
    // What was done since the Open is taken back and made again.
    const int steps = History_Length() - opened;
    for (int step = 0; step < steps; ++step)
        ASSERT_TRUE(program.Undo());
    for (int step = 0; step < steps && program.Redo(); ++step) {
    }
    Switch_To_Mode(true);
    Click_And_Drag_Around();
    Switch_To_Mode(false);

    Choose(View_Menu, Hide_Windows);
    ASSERT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
    Press_At({Handle(Run_Frame_Window), {20, 20}});
    Release_At({Handle(Run_Frame_Window), {20, 20}});
    Winapi_User_Close(Handle(Run_Frame_Window));
    Settle();
    ASSERT_TRUE(editor.main_window.Get(Ov_VISIBLE).Is_Valid());

    // Saved, the game opens again as it was left.
    const int left = rectangle.Get(Ov_LEFT), top = rectangle.Get(Ov_TOP);
    ASSERT_NE(left, opened_left);
    Choose(0, Save);
    Choose(0, New);
    ASSERT_FALSE(Part_Of_Kind(Rectangle_Proto).Is_Valid());
    File(Open, "extreme.kvo");
    EXPECT_EQ(Title(), "Kelvo Main Window [extreme.kvo]");
    rectangle = Part_Of_Kind(Rectangle_Proto);
    ASSERT_TRUE(rectangle.Is_Valid());
    EXPECT_EQ(int(rectangle.Get(Ov_LEFT)), left);
    EXPECT_EQ(int(rectangle.Get(Ov_TOP)), top);
}

INSTANTIATE_TEST_SUITE_P(Documents, Window_At_The_Ends_Of_The_Range,
                         testing::Values(Window_Number{0, INT_MIN}, Window_Number{0, INT_MAX},
                                         Window_Number{0, INT_MAX - 1}, Window_Number{1, INT_MIN},
                                         Window_Number{1, INT_MAX}, Window_Number{1, INT_MAX - 1},
                                         Window_Number{2, INT_MIN}, Window_Number{2, INT_MAX},
                                         Window_Number{2, INT_MAX - 1}, Window_Number{2, -INT_MAX},
                                         Window_Number{2, 0}, Window_Number{2, -1}, Window_Number{3, INT_MIN},
                                         Window_Number{3, INT_MAX}, Window_Number{3, INT_MAX - 1},
                                         Window_Number{3, -INT_MAX}, Window_Number{3, 0}, Window_Number{3, -1}),
                         Case_Name);

}  // namespace
