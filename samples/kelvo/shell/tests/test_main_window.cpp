// The main window's size rule and title.

#include <gtest/gtest.h>

#include <string>

#include "Shell_Test.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_String.h"
#include "shell/Main_Window.h"
#include "shell/Program_Slot_Keys.h"

namespace {

struct Size_Case {
    int screen_width, screen_height;
    int width, height, dialog_row_height;
};

TEST(Main_Window_Size, FourFifthsFromEightHundredWideElseTwentyLess)
{
    // The screen width alone picks the rule. At 1024 by 768, four fifths are 819.2 and 614.4, cut
    // to 819 and 614. At 799 the window is 20 less both ways, 779 by 580, although the height of
    // 600 is the same as in the case before it.
    const Size_Case cases[] = {
        {1024, 768, 819, 614, 150},
        {800, 600, 640, 480, 150},
        {799, 600, 779, 580, 100},
        {640, 480, 620, 460, 100},
    };
    for (const Size_Case& c : cases) {
        const Main_Window_Size size = main_window_size(c.screen_width, c.screen_height);
        EXPECT_EQ(size.width, c.width) << c.screen_width;
        EXPECT_EQ(size.height, c.height) << c.screen_width;
        EXPECT_EQ(size.dialog_row_height, c.dialog_row_height) << c.screen_width;
    }
}

class Main_Window_Title_Test : public shell_test::Shell_Test {
protected:
    Main_Window_Title_Test()
    {
        window = Keep(ROOT.Create("titled window"));
        // The title is a formula that finds the file name through the window's MENUBAR slot, so
        // both must be on the window.
        window.Add(MENUBAR, menubar).Add(Ov_TITLE, main_window_title);
        // The name starts as a null object and not as a string, a state in which the title must
        // still read UNTITLED.
        menubar.Add(FILENAME, Ov_Value(Ov_Object().To_Wrapper()));
    }
    std::string Title() const
    {
        const Ov_String title(window.Get(Ov_TITLE));
        return std::string(static_cast<const char*>(title), title.Length());
    }
    Ov_Object window;
};

TEST_F(Main_Window_Title_Test, NamesTheFileOrUntitledAndFollowsTheName)
{
    EXPECT_EQ(Title(), "Kelvo Main Window [UNTITLED]");
    menubar.Set(FILENAME, Ov_Value(Ov_String("b.kvo")));
    EXPECT_EQ(Title(), "Kelvo Main Window [b.kvo]");
    // Far longer than an ordinary name, so a title built in a buffer of modest fixed size would
    // come out cut or damaged.
    const std::string long_name(3000, 'n');
    menubar.Set(FILENAME, Ov_Value(Ov_String(long_name.c_str())));
    EXPECT_EQ(Title(), "Kelvo Main Window [" + long_name + "]");
    menubar.Set(FILENAME, Ov_Value(Ov_String()));
    EXPECT_EQ(Title(), "Kelvo Main Window [UNTITLED]");
}

}  // namespace
