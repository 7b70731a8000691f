#pragma once

// The whole editor as the program starts it (Editor_Program_Harness), on the headless window
// system with a screen of the test's size (1024 by 768 unless the test says otherwise) and a
// manual clock that the input moves, taken down at the test's end. Input goes in as the user
// gives it, at points of any of the program's windows (the menus' too), each event delivered
// and the screen updated.

#include <gtest/gtest.h>
#include <windows.h>
#include <winapi_testing.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Editor_Program_Harness.h"
#include "Scoped_Value.h"
#include "Window_Handle.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "shell/Document_Files.h"
#include "shell/Editor_Start_Up.h"
#include "shell/tests/Dialog_Answers.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace program_test {

using ov_test::Window_Handle;
inline HWND Handle(const Ov_Object& window)
{
    return Window_Handle(window);
}

using ov_editor::Spot;

// The middle of the object in its window.
inline Spot Middle_Of(const Ov_Object& object)
{
    Ov_Object window = object.Get_Object(Ov_WINDOW);
    int x = 0, y = 0;
    EXPECT_TRUE(Ov_Translate_Coordinates(object.Get_Owner(),
                                         int(object.Get(Ov_LEFT)) + int(object.Get(Ov_WIDTH)) / 2,
                                         int(object.Get(Ov_TOP)) + int(object.Get(Ov_HEIGHT)) / 2, window, x, y));
    return {Window_Handle(window), {x, y}};
}

class Program_Test : public ::testing::Test {
protected:
    using Harness = ov_editor::Editor_Program_Harness;

    // The View menu on the bar and its entry that hides the editor's other windows.
    enum { View_Menu = 4, Hide_Windows = 1 };

    explicit Program_Test(int screen_width = 1024, int screen_height = 768) : program(screen_width, screen_height) {}

    static void Settle() { Harness::Settle(); }

    // A point of the drawing area, from the application window's top left.
    POINT In_View(int x, int y) const
    {
        return {int(editor.view.Get(Ov_LEFT)) + x, int(editor.view.Get(Ov_TOP)) + y};
    }
    // The point of the drawing area in its window.
    Spot In_Drawing(POINT point) const
    {
        Ov_Object window = editor.drawing_area.Get_Object(Ov_WINDOW);
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(editor.drawing_area, point.x, point.y, window, x, y));
        return {Window_Handle(window), {x, y}};
    }

    // The mouse as the user drives it; `settle` false leaves the release queued.
    static void Press_At(Spot spot) { Harness::Press_At(spot); }
    static void Move_To(Spot spot) { Harness::Move_To(spot); }
    static void Release_At(Spot spot, bool settle = true) { Harness::Release_At(spot, settle); }
    static void Click(const Ov_Object& object)
    {
        const Spot spot = Middle_Of(object);
        Press_At(spot);
        Release_At(spot);
    }
    static void Drag(Spot from, Spot to)
    {
        Press_At(from);
        Move_To({from.window, {(from.at.x + to.at.x) / 2, (from.at.y + to.at.y) / 2}});
        Move_To(to);
        Release_At(to);
    }
    // Control and the key, as the user types it.
    static void Control_Key(BYTE key, bool settle = true)
    {
        Winapi_Inject_Key(VK_CONTROL, TRUE);
        Winapi_Inject_Key(key, TRUE);
        Winapi_Inject_Key(key, FALSE);
        Winapi_Inject_Key(VK_CONTROL, FALSE);
        if (settle)
            Settle();
    }

    // [SECTION] The menu bar

    Ov_Object Bar_Item(int rank) const { return Item(editor.menubar, rank); }
    static Ov_Object Item(const Ov_Object& panel, int rank)
    {
        return Ov_Object(Ov_Value_List(panel.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank));
    }
    Ov_Object Menu_Item(int bar_rank, int rank) const
    {
        return Item(Ov_Pop_Up_Menu_Of(Bar_Item(bar_rank).Get_Object(Ov_SUB_MENU)), rank);
    }
    // Press on the menu, drag to its entry and release there; `settle` false leaves the release
    // queued.
    void Choose(int bar_rank, int rank, bool settle = true)
    {
        Press_At(Middle_Of(Bar_Item(bar_rank)));
        Move_To(Middle_Of(Menu_Item(bar_rank, rank)));
        Release_At(Middle_Of(Menu_Item(bar_rank, rank)), settle);
    }

    std::string Title() const { return editor.main_window.Get(Ov_TITLE).As_Text(); }

    // The editor window that shows the card's face, or null.
    static Ov_Object Card_Editor_Of(const Ov_Object& card) { return card.Get_Object(Ov_OPERATES_ON).Get_Object(DIALOG); }
    // A point of the card's face in the card editor that shows it.
    static Spot In_Face(const Ov_Object& card, POINT point)
    {
        const Ov_Object window = Card_Editor_Of(card);
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(card.Get_Object(Ov_OPERATES_ON), point.x, point.y, window, x, y));
        return {Handle(window), {x, y}};
    }

    // The drawing's topmost part: the shape drawn last.
    Ov_Object Newest_Drawn() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    // The drawing's first part made from the prototype.
    Ov_Object Part_Of_Kind(const Ov_Object& prototype) const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            if (Ov_Object(parts.Get()).Is_Instance_Of(prototype))
                return Ov_Object(parts.Get());
        return Ov_Object();
    }
    // The drawing's parts made from the prototype, in stacking order (the topmost last).
    std::vector<Ov_Object> Parts_Of_Kind(const Ov_Object& prototype) const
    {
        std::vector<Ov_Object> found;
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            if (Ov_Object part(parts.Get()); part.Is_Instance_Of(prototype))
                found.push_back(part);
        return found;
    }

    // In select mode, a rectangle drawn at (120, 120), 60 by 40, the Click arrow dropped on its
    // middle, Do Something! and a second rectangle drawn at (240, 200), 60 by 60: a creation
    // demonstrated on a click, waiting for Done.
    void Demonstrate_A_Rectangle_Drawn_On_Click()
    {
        program.Choose("Rect");
        program.Drag({120, 120}, {180, 160});
        program.Choose("Click");
        program.Click(program.In_Window({150, 140}));
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Choose("Rect");
        program.Drag({240, 200}, {300, 260});
    }

    Harness program;
    // What the start-up made; a test may stop it and start another in its place.
    Kelvo_Editor& editor = program.editor;
};

// The whole text of the file, empty when it cannot be read.
inline std::string File_Text(const std::filesystem::path& name)
{
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The document text with the number of its `nth` int item (from 1) after the line `marker`
// replaced by `value`, as a hand edit or a damaged disk changes a saved game; the empty text
// when there is no such item.
inline std::string With_Number(const std::string& text, const std::string& marker, int nth, long long value)
{
    std::size_t at = text.find("\n" + marker + "\n");
    for (int item = 0; item < nth && at != std::string::npos; ++item)
        at = text.find("\nOv_INT\n", at + 1);
    if (at == std::string::npos)
        return "";
    const std::size_t number = at + std::string("\nOv_INT\n").size();
    return text.substr(0, number) + std::to_string(value) + text.substr(text.find('\n', number));
}

// A program test that works in a folder of its own under the temporary folder, the working
// folder while it runs (removed with what it holds at the end), and gives the File menu's
// entries the names of its files.
class Program_Test_In_Folder : public Program_Test {
protected:
    // `prefix` names the folder, with the process's id after it.
    explicit Program_Test_In_Folder(const std::string& prefix, int screen_width = 1024, int screen_height = 768)
        : Program_Test(screen_width, screen_height),
          folder(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))),
          before(std::filesystem::current_path())
    {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~Program_Test_In_Folder() override
    {
        std::filesystem::current_path(before);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // File menu entries.
    enum { New = 0, Open = 1, Save_As = 2, Save = 3 };
    // The entry, with the name typed into the file question it asks, then Return.
    void File(int entry, const std::string& name)
    {
        shell_test::Dialog_Answers answers({shell_test::Dialog_Answers::Typed(name)});
        Choose(0, entry);
        EXPECT_EQ(answers.Answered(), 1);
        EXPECT_EQ(answers.Unexpected(), 0);
    }

    // The alerts of the file commands, collected while it lives.
    struct Alerts_Of_File_Commands {
        Alerts_Of_File_Commands() { into = &texts; }
        std::vector<std::string> texts;
        static inline std::vector<std::string>* into = nullptr;
        ov_test::Scoped_Value<void (*)(const char*)> hook{document_dialogs.alert,
                                                          [](const char* text) { into->push_back(text); }};
    };

    std::filesystem::path folder, before;
};

}  // namespace program_test
