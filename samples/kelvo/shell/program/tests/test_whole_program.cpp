// The whole program driven as a user drives it: the menus (the file names typed into their
// questions, then Return), the tools, the mouse in the drawing and the keyboard's Undo, Redo
// and Quit.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Program_Test.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/tests/Dialog_Answers.h"

using namespace program_test;

namespace {

const std::filesystem::path Data = KELVO_PROGRAM_TEST_DATA;

class Whole_Program : public Program_Test {
protected:
    Whole_Program()
        : folder(std::filesystem::temp_directory_path() / ("kelvo-program-" + std::to_string(::getpid()))),
          before(std::filesystem::current_path())
    {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~Whole_Program() override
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

    std::filesystem::path folder, before;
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

}  // namespace
