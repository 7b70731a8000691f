// Button panels: the items' sizes by FIXED_WIDTH and FIXED_HEIGHT, a click that chooses an
// item and runs the panel's command or the item's own, undo of that choice, the value set by
// the program selecting the matching items, activity, the run methods, the menus' sizes and
// the fatal errors.

#include <string>
#include <vector>

#include "Panel_Test.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "widgets/Ov_Button_Panels.h"
#include "widgets/Ov_Widget_Run_Methods.h"

using namespace widget_test;

namespace {

// Checks whole panels made from the toolkit's prototypes: their layout, and the way a choice
// travels through them. A click reaches the panel's interactor, which sets the panel's VALUE and
// the items' SELECTED and hands the value on to the panel's command or to the item's own; the
// command that ran is then in the undo history. A VALUE set by the program goes the other way, to
// the items and the interactor, and the tests call Settle before they look at the result. Most
// tests therefore compare the value, the selected items and the history.
class Button_Panels : public Panel_Test {
protected:
    // The command the panel runs with its value: its own instance of Command_In_Button_Panel.
    static Ov_Object Panel_Command(const Ov_Object& panel) { return panel.Get_Object(Ov_COMMAND); }
    static Ov_Object Interactor(const Ov_Object& panel) { return panel.Get_Object(Ov_INTERACTOR); }

    // SELECTED is judged by whether its value counts as true, not by its type. `count` must not
    // exceed the panel's number of items, as every rank below it is fetched.
    static std::vector<bool> Selected(const Ov_Object& panel, int count)
    {
        std::vector<bool> selected;
        for (int rank = 0; rank < count; ++rank)
            selected.push_back(Item(panel, rank).Get(Ov_SELECTED).Is_Valid());
        return selected;
    }
};

TEST_F(Button_Panels, ItemsAreAsWideAsTheWidestUnlessFixedWidthSaysOtherwise)
{
    // The labels have different lengths so that their natural widths differ. The natural width
    // stays readable in REAL_WIDTH whatever WIDTH is made to be.
    Ov_Object panel = Panel(Button_Panel, {"Red", "Green", "Blue"});
    std::vector<int> natural;
    for (int rank = 0; rank < 3; ++rank)
        natural.push_back(Item(panel, rank).Get(Ov_REAL_WIDTH));
    // With equal widths, the cases for natural and for widest could not be told apart.
    ASSERT_NE(natural[0], natural[1]);
    int widest = std::max({natural[0], natural[1], natural[2]});
    EXPECT_EQ(int(panel.Get(Ov_MAX_WIDTH)), widest);
    for (int rank = 0; rank < 3; ++rank) {
        EXPECT_EQ(int(Item(panel, rank).Get(Ov_WIDTH)), widest);
        EXPECT_EQ(int(Item(panel, rank).Get(Ov_LEFT)), 0);
    }
    EXPECT_EQ(int(panel.Get(Ov_WIDTH)), widest);

    struct Case {
        Ov_Value fixed;
        std::vector<int> widths;
    };
    // Zero and false leave each item its natural width, 1 makes all as wide as the widest, and a
    // larger number such as 80 is itself the width.
    for (const Case& c : {Case{Ov_Value(0), natural}, Case{Ov_Value(false), natural},
                          Case{Ov_Value(1), {widest, widest, widest}}, Case{Ov_Value(80), {80, 80, 80}}}) {
        SCOPED_TRACE(c.fixed);
        panel.Set(Ov_FIXED_WIDTH, c.fixed);
        for (int rank = 0; rank < 3; ++rank)
            EXPECT_EQ(int(Item(panel, rank).Get(Ov_WIDTH)), c.widths[rank]);
    }
    // Heights follow FIXED_HEIGHT alike; one holding no value leaves each its own.
    Ov_Object green = Item(panel, 1);
    // Only one item is needed, since each height is compared with that item's own REAL_HEIGHT.
    for (const Ov_Value& fixed : {Ov_Value(false), Ov_No_Value, Ov_Value(0)}) {
        panel.Set(Ov_FIXED_HEIGHT, fixed);
        EXPECT_EQ(int(green.Get(Ov_HEIGHT)), int(green.Get(Ov_REAL_HEIGHT)));
    }
    panel.Set(Ov_FIXED_HEIGHT, 33);
    EXPECT_EQ(int(green.Get(Ov_HEIGHT)), 33);
}

TEST_F(Button_Panels, HiddenItemsTakeNoRoomInTheSizes)
{
    Ov_Object panel = Panel(Button_Panel, {"Short", "A much longer label"});
    Ov_Object menu = Panel(Menu, {"Short", "A much longer label"}, 20, 120);
    int short_width = Item(panel, 0).Get(Ov_REAL_WIDTH);
    // Read before anything is hidden, because the sizes follow the items as soon as they are read
    // again.
    int menu_width = menu.Get(Ov_WIDTH), menu_height = menu.Get(Ov_HEIGHT);
    Item(panel, 1).Set(Ov_VISIBLE, false);
    Item(menu, 1).Set(Ov_VISIBLE, false);
    // The longer item no longer counts, so the widest is now the short one and it shrinks to its
    // natural width.
    EXPECT_EQ(int(panel.Get(Ov_MAX_WIDTH)), short_width);
    EXPECT_EQ(int(Item(panel, 0).Get(Ov_WIDTH)), short_width);
    // The menu is only required to get smaller: its frame stays around the remaining item, so its
    // size is not that of the item alone.
    EXPECT_LT(int(menu.Get(Ov_WIDTH)), menu_width);
    EXPECT_LT(int(menu.Get(Ov_HEIGHT)), menu_height);
}

TEST_F(Button_Panels, MenusAreTheirItemsInsideTheFrame)
{
    // An instance of Menu_Line_Command becomes a separator line between the two ordinary items.
    Ov_Object separator = Kept(Menu_Line_Command.Create());
    Ov_Object menu = Panel(Menu, {"Open", Ov_Value_Of(separator), "Close"});
    struct Case {
        Ov_Widget_Look look;
        int border, line;
    };
    // The look decides both the frame's border and the height of a separator line. The same menu
    // is switched from look to look, so its sizes must also follow a change.
    for (const Case& c : {Case{Ov_MOTIF_LOOK, 2, 2}, Case{Ov_WINDOWS_LOOK, 3, 9}, Case{Ov_MACINTOSH_LOOK, 1, 16}}) {
        SCOPED_TRACE(c.look);
        menu.Set(Ov_WIDGET_LOOK, Ov_Value(c.look));
        Ov_Object open = Item(menu, 0), line = Item(menu, 1), close = Item(menu, 2);
        EXPECT_EQ(int(menu.Get(Ov_MENU_LINE_HEIGHT)), c.line);
        EXPECT_EQ(int(line.Get(Ov_HEIGHT)), c.line);
        EXPECT_EQ(int(open.Get(Ov_LEFT)), c.border);
        EXPECT_EQ(int(open.Get(Ov_TOP)), c.border);
        // The items touch one another and are as wide as the widest.
        EXPECT_EQ(int(line.Get(Ov_TOP)), int(open.Get(Ov_TOP)) + int(open.Get(Ov_HEIGHT)));
        EXPECT_EQ(int(close.Get(Ov_WIDTH)), int(open.Get(Ov_WIDTH)));
        // The Macintosh look takes one more unit on the right and at the bottom only. With its
        // border of 1, an item width of 50 gives a menu width of 1 + 50 + 1 + 1 = 53, while Motif
        // gives 2 + 50 + 2 = 54.
        int mac = c.look == Ov_MACINTOSH_LOOK ? 1 : 0;
        EXPECT_EQ(int(menu.Get(Ov_WIDTH)), c.border + int(open.Get(Ov_WIDTH)) + c.border + mac);
        EXPECT_EQ(int(menu.Get(Ov_HEIGHT)), int(close.Get(Ov_TOP)) + int(close.Get(Ov_HEIGHT)) + c.border + mac);
    }
}

TEST_F(Button_Panels, AClickChoosesTheItemAndRunsThePanelsCommandOnce)
{
    Ov_Object panel = Panel(Button_Panel, {"Red", "Green", "Blue"});
    Ov_Object command = Panel_Command(panel);
    // A starting value other than the item clicked gives OLD_VALUE and the undo something to show.
    panel.Set(Ov_VALUE, "Blue");
    Settle();
    Click(Item(panel, 1));
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value("Green"));
    EXPECT_EQ(panel.Get(Ov_OLD_VALUE), Ov_Value("Blue"));
    EXPECT_EQ(command.Get(Ov_VALUE), Ov_Value("Green"));
    EXPECT_EQ(Selected(panel, 3), (std::vector<bool>{false, true, false}));
    // The interactor's VALUE holds the chosen item widget, whereas the panel's VALUE holds what
    // that item stands for, here "Green".
    EXPECT_EQ(Interactor(panel).Get_Object(Ov_VALUE), Item(panel, 1));
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 1u);
    // The history keeps a copy of the command that ran, so the command itself is found through
    // SOURCE_OF_COPY. One entry shows that the interactor's own command was not recorded beside
    // the panel's.
    EXPECT_EQ(history[0].Get_Object(SOURCE_OF_COPY), command);

    Undo();
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value("Blue"));
    // Undo must bring back the selection along with the value, or the panel would show a choice
    // that it does not hold.
    EXPECT_EQ(Selected(panel, 3), (std::vector<bool>{false, false, true}));
}

TEST_F(Button_Panels, CheckboxPanelsKeepAListOfTheChecked)
{
    Ov_Object panel = Panel(Checkbox_Panel, {"A", "B", "C"});
    // With nothing checked the value is 0, not an empty list.
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_TRUE(Interactor(panel).Get(Ov_FIRST_ONE_ONLY).Is_Valid());
    Click(Item(panel, 0));
    Click(Item(panel, 2));
    EXPECT_EQ(Values_In(panel.Get(Ov_VALUE)), (std::vector<Ov_Value>{"A", "C"}));
    EXPECT_EQ(Values_In(Panel_Command(panel).Get(Ov_VALUE)), (std::vector<Ov_Value>{"A", "C"}));
    // A second click on a checked item takes it out of the list: A and C become C alone.
    Click(Item(panel, 0));
    EXPECT_EQ(Values_In(panel.Get(Ov_VALUE)), (std::vector<Ov_Value>{"C"}));
    EXPECT_EQ(Selected(panel, 3), (std::vector<bool>{false, false, true}));
    // A list set by the program checks its items.
    panel.Set(Ov_VALUE, List_Of({"B", "A"}));
    Settle();
    EXPECT_EQ(Selected(panel, 3), (std::vector<bool>{true, true, false}));
    // The program gave B before A, yet the interactor lists the item widgets in the order they
    // stand in the panel.
    EXPECT_EQ(Values_In(Interactor(panel).Get(Ov_VALUE)),
              (std::vector<Ov_Value>{Ov_Value_Of(Item(panel, 0)), Ov_Value_Of(Item(panel, 1))}));
}

TEST_F(Button_Panels, AValueSetByTheProgramSelectsTheMatchingItemOnly)
{
    Ov_Object panel = Panel(Radio_Button_Panel, {"A", "B", "C"});
    panel.Set(Ov_VALUE, "C");
    Settle();
    EXPECT_EQ(Selected(panel, 3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Interactor(panel).Get_Object(Ov_VALUE), Item(panel, 2));
    // No item stands for "D". The earlier selection must go all the same, and the interactor falls
    // back to 0 rather than keeping the old item.
    panel.Set(Ov_VALUE, "D");
    Settle();
    EXPECT_EQ(Selected(panel, 3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Interactor(panel).Get(Ov_VALUE), Ov_Value(0));
}

TEST_F(Button_Panels, ItemsThatAreCommandsRunThemselvesWithTheirIdOrLabel)
{
    Ov_Object open = Command("Open");
    Ov_Object save = Command("Save");
    // With an ID the command runs with 7 instead of its label, and the panel's VALUE becomes 7
    // too.
    save.Set(Ov_ID, 7, Ov_SET_MAY_CREATE);
    Ov_Object panel = Panel(Button_Panel, {Ov_Value_Of(open), Ov_Value_Of(save)});
    Ov_Object panel_command = Panel_Command(panel);
    // A marker value: if the panel's command ran beside an item's own, it would be overwritten.
    panel_command.Set(Ov_VALUE, "untouched");
    Click(Item(panel, 0));
    EXPECT_EQ(open.Get(Ov_VALUE), Ov_Value("Open"));
    Click(Item(panel, 1));
    EXPECT_EQ(save.Get(Ov_VALUE), Ov_Value(7));
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value(7));
    EXPECT_EQ(panel_command.Get(Ov_VALUE), Ov_Value("untouched"));
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 2u);
    // The newest entry comes first, so `save`, clicked last, is at index 0.
    EXPECT_EQ(history[0].Get_Object(SOURCE_OF_COPY), save);
    EXPECT_EQ(history[1].Get_Object(SOURCE_OF_COPY), open);
    // The item commands name the panel as the widget that runs them.
    EXPECT_EQ(save.Get_Object(Ov_SAVED_OLD_OWNER), panel);

    // A check box switched off gives its command 0.
    Ov_Object bold = Command("Bold");
    Ov_Object checks = Panel(Checkbox_Panel, {Ov_Value_Of(bold)}, 160, 20, "checks");
    Click(Item(checks, 0));
    EXPECT_EQ(bold.Get(Ov_VALUE), Ov_Value("Bold"));
    // The second click runs the command again, this time with 0, so a command can tell switching
    // on from switching off.
    Click(Item(checks, 0));
    EXPECT_EQ(bold.Get(Ov_VALUE), Ov_Value(0));
}

TEST_F(Button_Panels, InactiveItemsCannotBeChosen)
{
    Ov_Object off = Command("Off");
    // The item has no setting of its own here. Its ACTIVE follows that of the command it was made
    // from.
    off.Set(Ov_ACTIVE, false);
    Ov_Object panel = Panel(Button_Panel, {"On", Ov_Value_Of(off)});
    EXPECT_TRUE(Item(panel, 0).Get(Ov_ACTIVE).Is_Valid());
    EXPECT_FALSE(Item(panel, 1).Get(Ov_ACTIVE).Is_Valid());
    Click(Item(panel, 1));
    // Still the value of a panel in which nothing was chosen: the click neither set it, left the
    // item marked in passing, nor ran a command.
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_FALSE(Item(panel, 1).Get(Ov_INTERIM_SELECTED).Is_Valid());
    EXPECT_TRUE(History().empty());

    // A panel whose command is inactive makes every item inactive.
    Panel_Command(panel).Set(Ov_ACTIVE, false);
    // Activity passes from the command to the panel and on to its items, so the "On" item, active
    // a moment ago, now refuses a click too.
    EXPECT_FALSE(panel.Get(Ov_ACTIVE).Is_Valid());
    EXPECT_FALSE(Item(panel, 0).Get(Ov_ACTIVE).Is_Valid());
    Click(Item(panel, 0));
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_TRUE(History().empty());
}

TEST_F(Button_Panels, APanelWithoutACommandRecordsItsOwnChoiceAndGoesOn)
{
    Ov_Object panel = Panel(Button_Panel, {"Red", "Green"});
    // The text replaces the command object, so there is nothing for the interactor's command to
    // hand its value on to.
    panel.Set(Ov_COMMAND, "not a command");
    Settle();
    Click(Item(panel, 1));
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value("Green"));
    Ov_Object inter_command = Interactor(panel).Get_Object(Ov_COMMAND);
    // Without a parent to stand in for, the interactor's own command is the one recorded, and undo
    // works from it.
    EXPECT_FALSE(inter_command.Get_Object(Ov_IMPLEMENTATION_PARENT).Is_Valid());
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].Get_Object(SOURCE_OF_COPY), inter_command);
    Click(Item(panel, 0));
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value("Red"));
    // Only the second choice is undone, so the panel returns to "Green" and not to its state
    // before the first click.
    Undo();
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value("Green"));
}

TEST_F(Button_Panels, RunMethodsStartOnTheFirstItemAndAbortBackToTheOldValue)
{
    Ov_Object panel = Panel(Button_Panel, {"Red", "Green"});
    // The value given is put in the panel as it is, but the interactor still starts on the first
    // item. "Green" is passed while item 0 is "Red", so the two cannot be confused.
    Ov_Widget_Run_Start_Method(panel, Ov_Value("Green"));
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value("Green"));
    Ov_Object interactor = Interactor(panel);
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(interactor.Get_Object(Ov_INTERIM_VALUE), Item(panel, 0));

    // Set by hand to a value the panel does not hold, so that the abort can be seen to restore
    // VALUE from this slot.
    panel.Set(Ov_OLD_VALUE, "Red");
    Ov_Abort_Widget_Or_Interactor(panel);
    EXPECT_NE(Ov_Inter_Get_State(interactor), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(panel.Get(Ov_VALUE), Ov_Value("Red"));
    EXPECT_FALSE(Item(panel, 0).Get(Ov_INTERIM_SELECTED).Is_Valid());
    // An aborted run leaves no trace in the history, so there is nothing to undo.
    EXPECT_TRUE(History().empty());
}

TEST_F(Button_Panels, TracedChoicesSayWhatTheySet)
{
    Ov_Object panel = Panel(Button_Panel, {"Red", "Green"});
    ::testing::internal::CaptureStdout();
    // Output is captured before the trace is turned on, and the trace is stopped before the text
    // is collected, so the lines of this click are all in it.
    Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_SLOTS);
    Click(Item(panel, 1));
    Ov_Stop_Inter_Trace();
    std::string out = ::testing::internal::GetCapturedStdout();
    // These names are read from the objects because the test did not choose them.
    std::string command = "<" + std::string(Interactor(panel).Get_Object(Ov_COMMAND).Get_Name()) + ">";
    std::string parent = "<" + std::string(Panel_Command(panel).Get_Name()) + ">";
    // One line for each place the value is put: the panel, the interactor's command, and the
    // panel's command as its parent. Each is searched for separately, so their order and any lines
    // between them do not matter.
    for (const std::string& line : {std::string("++ Panel DO method setting the Ov_VALUE of <panel> to Green\n"),
                                    "++ DO method setting the Ov_VALUE of " + command + " to Green\n",
                                    "++ DO method setting the Ov_VALUE of parent " + parent + " to Green\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
}

TEST_F(Button_Panels, ItemSizesOfAWrongTypeEndTheProgram)
{
    Ov_Object panel = Panel(Button_Panel, {"Red"});
    // The bad value is accepted when set. The width formula finds it only when an item's WIDTH is
    // read, so the read is part of the tested statement.
    EXPECT_OV_FATAL(panel.Set(Ov_FIXED_WIDTH, "x"); Item(panel, 0).Get(Ov_WIDTH),
                    ov_test::Fatal_Text_After(
                        "** Orvane Error: Ov_Panel_Item_Width: wrong type for Ov_FIXED_WIDTH slot.\n"));
    EXPECT_OV_FATAL(panel.Set(Ov_FIXED_HEIGHT, "x"); Item(panel, 0).Get(Ov_HEIGHT),
                    ov_test::Fatal_Text_After(
                        "** Orvane Error: Ov_Panel_Item_Height: wrong type for owner's Ov_FIXED_HEIGHT slot\n"));
    Ov_Object menu = Panel(Menu, {"Open"}, 20, 120);
    // The number 3 is cast to the enumeration to get a look that the menu's line height formula
    // does not know.
    EXPECT_OV_FATAL(menu.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_Widget_Look(3))); menu.Get(Ov_MENU_LINE_HEIGHT),
                    ov_test::Fatal_Text("Unknown Look parameter"));
}

}  // namespace
