// The menu bar: its geometry in the three looks, a pop-up window per bar item placed below
// it, choosing by press, drag and release with the commands run and recorded, activity of
// sub-items and top-level commands, switching pop-ups along the bar, aborting, accelerators,
// a bar in a window that waits modally, the destruction of the pop-ups with the bar, and the
// error of a top-level element that is no command.

#include <string>
#include <utility>
#include <vector>

#include "Panel_Test.h"
#include "Reference_Picture.h"
#include "Window_Picture.h"
#include "Winapi_Test_State.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Modal_Wait.h"
#include "widgets/Ov_Accelerators.h"
#include "widgets/Ov_Menu_Bar.h"
#include "widgets/Ov_Pop_Up_Menus.h"

using namespace widget_test;

namespace {

// The commands run by the tests' DO method, with their VALUE then.
std::vector<std::pair<std::string, Ov_Value>> runs;

// Replaces the real work of a command by a note of its name and VALUE at that moment. A missing
// name becomes the empty text, because a std::string must not be built from a null pointer.
void Record_Run(Ov_Object command)
{
    runs.emplace_back(command.Get_Name() ? command.Get_Name() : "", command.Get(Ov_VALUE));
}
Ov_Object_Method::Wrapper record_run_wrapper(Record_Run, "menu_bar_test_record_run");
const Ov_Object_Method record_run(&record_run_wrapper, Record_Run);

// A bar with two menus in the test window: File with New and Open, Edit with Cut and Paste. Paste
// is a command of its own, the other sub-items are plain texts, and that difference decides which
// command a choice runs. Ranks count from 0, so Sub_Item(1, 1) is Paste.
class Menu_Bars : public Panel_Test {
protected:
    Menu_Bars()
    {
        // The list is global and would otherwise still hold the runs of the test before.
        runs.clear();
        file = Recorded_Command("File");
        file.Set(Ov_ITEMS, List_Of({"New", "Open"}), Ov_SET_MAY_CREATE);
        edit = Recorded_Command("Edit");
        paste = Recorded_Command("Paste");
        // A command with an ID has it as VALUE when it runs, so Paste is recorded with 9 and not
        // with its label.
        paste.Set(Ov_ID, 9, Ov_SET_MAY_CREATE);
        edit.Set(Ov_ITEMS, List_Of({"Cut", Ov_Value_Of(paste)}), Ov_SET_MAY_CREATE);
        bar = Menu_Bar.Create("bar");
        window.Add_Part(bar);
        // The top-level elements must be command objects; a plain text is accepted in a command's
        // own items but ends the program here.
        bar.Set(Ov_ITEMS, List_Of({Ov_Value_Of(file), Ov_Value_Of(edit)}));
        Settle();
    }

    Ov_Object Recorded_Command(const char* label)
    {
        Ov_Object command = Command(label);
        command.Set(Ov_DO_METHOD, Ov_Value(record_run));
        return command;
    }

    Ov_Object Bar_Item(int rank) const { return Item(bar, rank); }
    static Ov_Object Pop_Up(const Ov_Object& bar_item) { return bar_item.Get_Object(Ov_SUB_MENU); }
    // Walks from the bar through the pop-up to the item at each call, so after a change of ITEMS
    // and a Settle it gives the present item and not an old one.
    Ov_Object Sub_Item(int bar_rank, int rank) const { return Item(Ov_Pop_Up_Menu_Of(Pop_Up(Bar_Item(bar_rank))), rank); }
    // A slot that holds false counts as not valid, so this tells a hidden window from a shown one,
    // as the next helper does for the highlight.
    static bool Shown(const Ov_Object& window) { return window.Get(Ov_VISIBLE).Is_Valid(); }
    static bool Highlighted(const Ov_Object& item) { return item.Get(Ov_INTERIM_SELECTED).Is_Valid(); }

    // Press on the bar item, drag to the sub-item and release there.
    void Choose(int bar_rank, int rank)
    {
        // The press comes first because it opens the pop-up that the move then enters.
        Press_At(Middle_Of(Bar_Item(bar_rank)));
        Move_To(Middle_Of(Sub_Item(bar_rank, rank)));
        Release_At(Middle_Of(Sub_Item(bar_rank, rank)));
    }

    Ov_Object file, edit, paste;
    Ov_Object bar;
};

TEST_F(Menu_Bars, ChoosingASubItemRunsItsMenusCommandWithItsLabelOnce)
{
    Ov_Object file_item = Bar_Item(0);
    // The pop-up exists, hidden, before the first press; pressing shows it and does not create it.
    Ov_Object pop_up = Pop_Up(file_item);
    ASSERT_TRUE(pop_up.Is_Instance_Of(Sub_Menu_Window));
    EXPECT_FALSE(Shown(pop_up));
    EXPECT_EQ(pop_up.Get_Object(Ov_FOR_ITEM), file_item);

    Press_At(Middle_Of(file_item));
    EXPECT_TRUE(Shown(pop_up));
    EXPECT_TRUE(Highlighted(file_item));
    Ov_Object open = Sub_Item(0, 1);
    Move_To(Middle_Of(open));
    EXPECT_TRUE(Highlighted(open));
    // The bar item stays highlighted while the pointer is in its pop-up, so the user sees which
    // menu is open.
    EXPECT_TRUE(Highlighted(file_item));
    Release_At(Middle_Of(open));

    // "Open" is a plain text, so the command of its menu runs, with that text as VALUE. Comparing
    // the whole list also shows that it ran just once.
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, Ov_Value>>{{"File", Ov_Value("Open")}}));
    EXPECT_FALSE(Shown(pop_up));
    EXPECT_FALSE(Highlighted(open));
    EXPECT_FALSE(Highlighted(file_item));
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 1u);
    // The history holds a copy of the command that ran, so the original is reached through the
    // copy's source slot.
    EXPECT_EQ(history[0].Get_Object(SOURCE_OF_COPY), file);
    // The pop-up records with the bar's window's history, and its commands name the bar.
    EXPECT_EQ(pop_up.Get_Object(Ov_UNDO_HANDLER), handler);
    EXPECT_EQ(paste.Get_Owner().Get_Object(Ov_COMMAND), paste);
    EXPECT_EQ(Sub_Item(1, 1).Get_Object(Ov_COMMAND).Get_Object(Ov_SAVED_OLD_OWNER), bar);
}

TEST_F(Menu_Bars, ASubItemThatIsACommandRunsItselfInstead)
{
    Choose(1, 1);
    // Edit does not run as well: the sub-item's own command takes the place of the menu's, with
    // its ID as VALUE.
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, Ov_Value>>{{"Paste", Ov_Value(9)}}));
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].Get_Object(SOURCE_OF_COPY), paste);
    // A release on the bar item itself runs its command with the item's label.
    Click(Bar_Item(1));
    EXPECT_EQ(runs.back(), (std::pair<std::string, Ov_Value>{"Edit", Ov_Value("Edit")}));
    EXPECT_FALSE(Shown(Pop_Up(Bar_Item(1))));
}

TEST_F(Menu_Bars, InactiveItemsAreNeitherHighlightedNorRun)
{
    paste.Set(Ov_ACTIVE, false);
    Settle();
    Ov_Object paste_item = Sub_Item(1, 1);
    EXPECT_FALSE(paste_item.Get(Ov_ACTIVE).Is_Valid());
    Press_At(Middle_Of(Bar_Item(1)));
    Move_To(Middle_Of(paste_item));
    EXPECT_FALSE(Highlighted(paste_item));
    Release_At(Middle_Of(paste_item));
    // The release on an inactive item runs and records nothing, yet it still ends the interaction:
    // the pop-up closes and the bar item loses its highlight.
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(Shown(Pop_Up(Bar_Item(1))));
    EXPECT_FALSE(Highlighted(Bar_Item(1)));

    // An inactive top-level command still opens its pop-up, whose items are all inactive.
    file.Set(Ov_ACTIVE, false);
    Settle();
    Press_At(Middle_Of(Bar_Item(0)));
    EXPECT_TRUE(Shown(Pop_Up(Bar_Item(0))));
    for (int rank = 0; rank < 2; ++rank)
        EXPECT_FALSE(Sub_Item(0, rank).Get(Ov_ACTIVE).Is_Valid());
    // With an active command this release would run it with its own label, as a click on Edit does
    // above; here nothing may run.
    Release_At(Middle_Of(Bar_Item(0)));
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(Shown(Pop_Up(Bar_Item(0))));
}

TEST_F(Menu_Bars, DraggingAlongTheBarSwitchesThePopUp)
{
    Ov_Object file_item = Bar_Item(0), edit_item = Bar_Item(1);
    Press_At(Middle_Of(file_item));
    Move_To(Middle_Of(edit_item));
    // A single drag without release moves the open menu from File to Edit: the old pop-up and
    // highlight must go as the new ones come.
    EXPECT_FALSE(Shown(Pop_Up(file_item)));
    EXPECT_TRUE(Shown(Pop_Up(edit_item)));
    EXPECT_FALSE(Highlighted(file_item));
    EXPECT_TRUE(Highlighted(edit_item));
    Move_To(Middle_Of(Sub_Item(1, 0)));
    Release_At(Middle_Of(Sub_Item(1, 0)));
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, Ov_Value>>{{"Edit", Ov_Value("Cut")}}));

    // A release away from the bar and its pop-up runs nothing and closes everything.
    Press_At(Middle_Of(file_item));
    Move_To(Middle_Of(Sub_Item(0, 0)));
    Release_At(On_Screen(window, 300, 240));
    // The one run is still that of Cut from the first half.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_FALSE(Shown(Pop_Up(file_item)));
    EXPECT_FALSE(Highlighted(file_item));
    EXPECT_FALSE(Highlighted(Sub_Item(0, 0)));
    // The interactor must be back in its waiting state, or the next press would not start a new
    // choice.
    EXPECT_EQ(Ov_Inter_Get_State(bar.Get_Object(Ov_INTERACTOR)), Ov_INTER_WAITING);
}

TEST_F(Menu_Bars, TheBarAndItsPopUpsArePlacedByLook)
{
    Ov_Object separator = Kept(Menu_Line_Command.Create());
    // Puts the line between the two texts, so Sub_Item(0, 1) is the separator in the checks below.
    file.Set(Ov_ITEMS, List_Of({"New", Ov_Value_Of(separator), "Open"}));
    // Pixel measures of one look: the items' distance from the bar's left and top, the room below
    // them, how far a pop-up reaches up over the bar, the gap between items and the height of a
    // separator line.
    struct Case {
        Ov_Widget_Look look;
        int offset, below, overlap, spacing, separator;
    };
    for (const Case& c : {Case{Ov_MOTIF_LOOK, 5, 5, 5, 0, 2}, Case{Ov_WINDOWS_LOOK, 3, 3, 3, 0, 9},
                          Case{Ov_MACINTOSH_LOOK, 1, 1, 1, -4, 16}}) {
        SCOPED_TRACE(c.look);
        // Set on the bar alone; the pop-up's menu must take the look over, which is checked below.
        bar.Set(Ov_WIDGET_LOOK, Ov_Value(c.look));
        Settle();
        Ov_Object file_item = Bar_Item(0), edit_item = Bar_Item(1);
        EXPECT_EQ(int(bar.Get(Ov_WIDTH)), int(window.Get(Ov_WIDTH)));
        EXPECT_EQ(int(file_item.Get(Ov_LEFT)), c.offset);
        EXPECT_EQ(int(file_item.Get(Ov_TOP)), c.offset);
        // A negative spacing makes neighbours overlap. In the Macintosh look a first item 40 wide
        // puts the second at 1 + 40 - 4 = 37.
        EXPECT_EQ(int(edit_item.Get(Ov_LEFT)), c.offset + int(file_item.Get(Ov_WIDTH)) + c.spacing);
        EXPECT_EQ(int(bar.Get(Ov_H_SPACING)), c.spacing);
        int tallest = std::max(int(file_item.Get(Ov_HEIGHT)), int(edit_item.Get(Ov_HEIGHT)));
        EXPECT_EQ(int(edit_item.Get(Ov_HEIGHT)), int(file_item.Get(Ov_HEIGHT)));
        // With items 20 high the Motif bar is 5 + 20 + 5 = 30 high.
        EXPECT_EQ(int(bar.Get(Ov_HEIGHT)), c.offset + tallest + c.below);

        Ov_Object pop_up = Pop_Up(file_item);
        POINT item_corner = On_Screen(file_item, 0, 0);
        // Pop-ups are windows of their own placed in screen coordinates, so the bar's points are
        // converted first. A Motif bar 30 high has its pop-up start at its row 25, over the lowest
        // 5 rows.
        POINT bar_bottom = On_Screen(bar, 0, int(bar.Get(Ov_HEIGHT)) - c.overlap);
        EXPECT_EQ(int(pop_up.Get(Ov_LEFT)), item_corner.x);
        EXPECT_EQ(int(pop_up.Get(Ov_TOP)), bar_bottom.y);
        Ov_Object menu = Ov_Pop_Up_Menu_Of(pop_up);
        EXPECT_EQ(Ov_Widget_Look(menu.Get(Ov_WIDGET_LOOK)), c.look);
        EXPECT_EQ(int(pop_up.Get(Ov_WIDTH)), int(menu.Get(Ov_WIDTH)));
        EXPECT_EQ(int(pop_up.Get(Ov_HEIGHT)), int(menu.Get(Ov_HEIGHT)));
        EXPECT_EQ(int(Sub_Item(0, 1).Get(Ov_HEIGHT)), c.separator);
    }
    // In the Windows look a bar item's label sits 6 pixels in and leaves 5 on its right.
    bar.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_WINDOWS_LOOK));
    EXPECT_EQ(int(Bar_Item(0).Get(Ov_MENU_ITEM_LEFT_OFFSET)), 6);
    EXPECT_EQ(int(Bar_Item(0).Get(Ov_MENU_ITEM_RIGHT_OFFSET)), 5);
    // The pop-up follows its bar item when the window moves.
    window.Set(Ov_LEFT, 140);
    Settle();
    // Both sides are read after the move, so the pop-up must have been placed anew although it is
    // not open.
    EXPECT_EQ(int(Pop_Up(Bar_Item(1)).Get(Ov_LEFT)), On_Screen(Bar_Item(1), 0, 0).x);
}

TEST_F(Menu_Bars, AcceleratorsOfSubItemsWorkInTheBarsWindowWhileTheBarAllowsThem)
{
    Ov_Object save = Recorded_Command("Save");
    save.Set(Ov_ACCELERATOR, "CONTROL_s");
    file.Set(Ov_ITEMS, List_Of({"New", Ov_Value_Of(save)}));
    Settle();
    // Looked up in the bar's window although the item lives in the pop-up's: the shortcut has to
    // work without opening the menu.
    EXPECT_EQ(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_s", true)), save);
    // Switches off the bar and not the command, which stays active itself but may no longer be
    // found.
    bar.Set(Ov_ACTIVE_2, false);
    Settle();
    EXPECT_FALSE(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_s", true)).Is_Valid());
}

TEST_F(Menu_Bars, APopUpOpenedFromAModalWindowJoinsTheModalWindowsWhileShown)
{
    // Makes the window modal by hand, without a run function that would block the test. Such a
    // window has to be taken off the modal windows by hand too.
    window.Set(Ov_WAITING_FOR_COMPLETION, 1, Ov_SET_MAY_CREATE);
    Ov_Add_Modal_Window(window);
    Ov_Object pop_up = Pop_Up(Bar_Item(0));
    Press_At(Middle_Of(Bar_Item(0)));
    EXPECT_EQ(Ov_Front_Modal_Window(), pop_up);
    Move_To(Middle_Of(Sub_Item(0, 0)));
    EXPECT_TRUE(Highlighted(Sub_Item(0, 0)));
    Release_At(Middle_Of(Sub_Item(0, 0)));
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, Ov_Value>>{{"File", Ov_Value("New")}}));
    // The pop-up was in front just while it was open; after the choice the window behind it is the
    // front one again.
    EXPECT_EQ(Ov_Front_Modal_Window(), window);
    // Left in place, the window would still count as modal after this test.
    Ov_Remove_Modal_Window(window);
    EXPECT_FALSE(Ov_Front_Modal_Window().Is_Valid());
}

TEST_F(Menu_Bars, DestroyingTheBarDestroysItsPopUps)
{
    // The handles are taken before the bar is destroyed, since the pop-ups can be reached only
    // through its items.
    std::vector<Ov_Object> pop_ups{Pop_Up(Bar_Item(0)), Pop_Up(Bar_Item(1))};
    bar.Destroy();
    Settle();
    for (const Ov_Object& pop_up : pop_ups)
        EXPECT_FALSE(pop_up.Is_Valid());
    // The bar's own prototype keeps working.
    Ov_Object other = Kept(Menu_Bar.Create("other_bar"));
    window.Add_Part(other);
    other.Set(Ov_ITEMS, List_Of({Ov_Value_Of(file)}));
    Settle();
    // The File command is used again after its first bar has gone, and must get a new pop-up in
    // the new bar.
    EXPECT_TRUE(Pop_Up(Item(other, 0)).Is_Valid());
}

// Set and Settle are both inside the macro, so the error may come from either. The message is
// matched at its start and end because the printed name of the bar lies between them. "Help" has
// rank 1 and is reported as item 2.
TEST_F(Menu_Bars, ATopLevelElementThatIsNoCommandEndsTheProgram)
{
    // The items are numbered from 1; the item is printed by its name.
    EXPECT_OV_FATAL_THAT(
        bar.Set(Ov_ITEMS, List_Of({Ov_Value_Of(file), "Help"})); Settle(),
        ::testing::AllOf(::testing::StartsWith("** Orvane_Error: In a menu_bar, the top-level items must be\n"
                                               "command objects, but for <"),
                         ::testing::EndsWith(ov_test::Fatal_Text_After("> item # 2 is Help\n"))));
}

}  // namespace

namespace {

struct Bar_Picture_Case {
    Ov_Widget_Look look;
    const char* picture;
};

class Menu_Bar_Pictures : public Menu_Bars, public ::testing::WithParamInterface<Bar_Picture_Case> {
protected:
    // The size of the test window and of the pictures, so the pop-up is compared as far as it lies
    // over this area.
    static constexpr int Width = 200;
    static constexpr int Height = 110;

    // What the screen shows over the window's client area: the window, and over it the
    // pop-up where that lies.
    ov_test::Picture Window_With_Pop_Up(const Ov_Object& pop_up)
    {
        ov_test::Picture picture = ov_test::Window_Picture(Handle_Of(window), Width, Height);
        POINT window_corner = On_Screen(window, 0, 0), pop_up_corner = On_Screen(pop_up, 0, 0);
        int pop_up_width = pop_up.Get(Ov_WIDTH), pop_up_height = pop_up.Get(Ov_HEIGHT);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                // Turns a window pixel into one of the pop-up by way of the screen. With the
                // window at 100 and the pop-up at 103, x = 10 becomes 100 + 10 - 103 = 7, while x
                // = 2 gives -1 and lies outside.
                int px = window_corner.x + x - pop_up_corner.x, py = window_corner.y + y - pop_up_corner.y;
                COLORREF color = 0;
                // The bounds are tested before the pixel is read. Where the point is outside or
                // the read fails, the window's own pixel stays.
                if (px >= 0 && py >= 0 && px < pop_up_width && py < pop_up_height &&
                    Winapi_Display_Pixel(Handle_Of(pop_up), px, py, &color))
                    picture.At(x, y) = color;
            }
        return picture;
    }
};

TEST_P(Menu_Bar_Pictures, ShowTheReviewedPictureWithThePopUpOpen)
{
    window.Set(Ov_WIDTH, Width).Set(Ov_HEIGHT, Height);
    Ov_Object save = Command("Save");
    save.Set(Ov_ACCELERATOR, "CONTROL_s");
    Ov_Object quit = Command("Quit");
    quit.Set(Ov_ACTIVE, false);
    // The menu shows four kinds of entry at once: a plain text, one with an accelerator, a
    // separator line and an inactive command.
    file.Set(Ov_ITEMS, List_Of({"New", Ov_Value_Of(save), Ov_Value_Of(Kept(Menu_Line_Command.Create())), Ov_Value_Of(quit)}));
    Ov_Set_Default_Widget_Look(GetParam().look);
    Settle();
    Press_At(Middle_Of(Bar_Item(0)));
    // Save is under the pointer with the button still down, so the picture has the pop-up open and
    // that item highlighted.
    Move_To(Middle_Of(Sub_Item(0, 1)));
    EXPECT_REFERENCE_PICTURE(Window_With_Pop_Up(Pop_Up(Bar_Item(0))),
                             ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" / GetParam().picture);
    // Ends the press after the picture is taken, so no open pop-up or running interaction is left
    // when the fixture goes.
    Release_At(On_Screen(window, Width - 5, Height - 5));
}

INSTANTIATE_TEST_SUITE_P(EachLook, Menu_Bar_Pictures,
                         ::testing::Values(Bar_Picture_Case{Ov_MOTIF_LOOK, "menu_bar_motif.bmp"},
                                           Bar_Picture_Case{Ov_WINDOWS_LOOK, "menu_bar_windows.bmp"},
                                           Bar_Picture_Case{Ov_MACINTOSH_LOOK, "menu_bar_macintosh.bmp"}),
                         Picture_Case_Name());

}  // namespace
