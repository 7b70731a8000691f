// A checked check box in a saved game, far out as a damaged or hand-edited game puts it: the
// application's window far above, below or beside the drawing's origin (the box then lies
// millions of pixels into the run window), the box itself at an end of the 32-bit range, or
// the box taller than 2^25 pixels, which puts its square past 2^24. Each such game opens, is
// drawn in the editor and twice in run mode, and is saved. (A check mark counted its rows in
// single precision, which past 2^24 no longer steps by one: the program never finished
// drawing it. The random user's seeds 91058, 8000066, 8001017 and 8002015 hung so, each on a
// damaged copy of its save whose window's TOP lay at an end of the range.)

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "Program_Test.h"
#include "object_types/types/Object_Prototypes.h"
#include "shell/Run_Mode.h"

using namespace program_test;

namespace {

class Check_Boxes_Far_Out : public Program_Test_In_Folder {
protected:
    Check_Boxes_Far_Out() : Program_Test_In_Folder("kelvo-check-boxes-far-out-") {}

    // A check box in the application's window, checked by a click in mouse mode; the game
    // saved as "game.kvo".
    void Make_Game()
    {
        program.Choose("Checkbox Widget");
        program.Drag(In_View(40, 40), In_View(120, 60));
        const Ov_Object box = Part_Of_Kind(Check_Proto);
        ASSERT_TRUE(box.Is_Valid());
        program.Click_Mode(true);
        program.Click(program.Centre_Of(box));
        ASSERT_TRUE(box.Get(Ov_VALUE).Is_Valid()) << "checked";
        program.Click_Mode(false);
        File(Save_As, "game.kvo");
    }

    // The game opened, drawn, run twice (View > Hide Windows, the run window closed) and
    // saved.
    void Open_Run_Twice_And_Save(const std::string& name)
    {
        Alerts_Of_File_Commands alerts;
        File(Open, name);
        const Ov_Object box = Part_Of_Kind(Check_Proto);
        ASSERT_TRUE(box.Is_Valid()) << "opened";
        ASSERT_TRUE(box.Get(Ov_VALUE).Is_Valid()) << "checked";
        for (int run = 0; run < 2; ++run) {
            Choose(View_Menu, Hide_Windows);
            ASSERT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
            Winapi_User_Close(Handle(Run_Frame_Window));
            Settle();
            ASSERT_TRUE(editor.main_window.Get(Ov_VISIBLE).Is_Valid());
        }
        Choose(0, Save);
        EXPECT_TRUE(alerts.texts.empty());
    }
};

TEST_F(Check_Boxes_Far_Out, EachOpensIsDrawnRunTwiceAndSaved)
{
    struct Number {
        const char* what;
        const char* marker;  // the document's line that the number follows
        int nth;             // which int item after that line
        long long value;
    };
    const Number numbers[] = {
        {"the window's TOP 17,000,000 above the origin", "PWINDOW_VIEW", 2, -17'000'000},
        {"the window's TOP at the lowest int", "PWINDOW_VIEW", 2, INT_MIN},
        {"the window's TOP at the highest int", "PWINDOW_VIEW", 2, INT_MAX},
        {"the window's LEFT at the lowest int", "PWINDOW_VIEW", 1, INT_MIN},
        {"the box's TOP past 2^24", "PCHECK", 2, (1 << 24) + 1},
        {"the box's TOP at the highest int", "PCHECK", 2, INT_MAX},
        {"the box's LEFT at the lowest int", "PCHECK", 1, INT_MIN},
    };
    Make_Game();
    const std::string saved = File_Text("game.kvo");
    for (const Number& number : numbers) {
        SCOPED_TRACE(number.what);
        const std::string edited = With_Number(saved, number.marker, number.nth, number.value);
        ASSERT_FALSE(edited.empty());
        std::ofstream("edited.kvo", std::ios::binary) << edited;
        Open_Run_Twice_And_Save("edited.kvo");
        EXPECT_NE(File_Text("edited.kvo"), saved);
    }
}

// A check box given a height of its own keeps its square in the middle of it.
TEST_F(Check_Boxes_Far_Out, ATallCheckBoxOpensIsDrawnRunTwiceAndSaved)
{
    Make_Game();
    for (int height : {40'000'000, INT_MAX}) {
        SCOPED_TRACE(height);
        Part_Of_Kind(Check_Proto).Set(Ov_HEIGHT, height);
        File(Save_As, "tall.kvo");
        Choose(0, New);
        Open_Run_Twice_And_Save("tall.kvo");
        EXPECT_EQ(int(Part_Of_Kind(Check_Proto).Get(Ov_HEIGHT)), height);
    }
}

}  // namespace
