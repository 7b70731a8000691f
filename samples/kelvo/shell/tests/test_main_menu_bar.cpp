// The main menu bar in a shown window, chosen from with the mouse as a user does: its menus
// and entries in order, the settings it starts with, what is grey when, the Gridding toggle
// with undo, the entries that leave the history alone, Control-q, and its clean-up.

#include <windows.h>
#include <winapi_testing.h>

#include <string>
#include <utility>
#include <vector>

#include "Scoped_Value.h"
#include "Settle_Windows.h"
#include "Shell_Test.h"
#include "Winapi_Test_State.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Main_Loop.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Timer_Methods.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "platform_windows/Ov_Input_Char.h"
#include "shell/Command_Prototypes.h"
#include "shell/Help_Commands.h"
#include "shell/Main_Menu_Bar.h"
#include "shell/Shell_Commands.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Pop_Up_Menus.h"

namespace {

using namespace shell_test;

// A menu and an entry of it, by their labels.
using Place = std::pair<const char*, const char*>;

// Shows a real bar in a window and drives it with injected mouse and key input. The helpers find
// menus and entries by the label shown at that moment, so a toggle that has changed its label must
// be looked up by the new one.
class Main_Menu_Bar_Test : public Shell_Test {
protected:
    Main_Menu_Bar_Test()
    {
        // Comes before make_main_menu_bar, and the clean-up at the end of the destructor mirrors
        // it: first the window, then the bars, then the prototypes.
        init_command_prototypes();
        history.Add(LOAD_COMMAND, Ov_Object());
        control = Keep(ROOT.Create("behaviour control"));
        // A dialog number of 0 means that no demonstration is under way, so the File entries start
        // out governed by the history alone.
        control.Add(DIALOG_NAME, 0).Add(MARKED_CARD_OBJECTS, List({}));
        drawing = Keep(Ov_Group.Create("drawing"));
        selection.Add(Ov_OPERATES_ON, drawing);
        bar = make_main_menu_bar(selection, control, history);
        window = Ov_Window.Create("main window");
        window.Set(Ov_LEFT, 20).Set(Ov_TOP, 20).Set(Ov_WIDTH, 500).Set(Ov_HEIGHT, 300);
        window.Set(Ov_UNDO_HANDLER, history).Add(MENUBAR, bar);
        window.Add_Part(bar);
        Ov_Screen.Add_Part(window);
        // The window has to be shown and laid out before a test asks for positions or clicks on
        // it.
        ov_test::Settle_Windows();
    }
    ~Main_Menu_Bar_Test() override
    {
        // A test that stops between press and release would leave the button down for the next
        // one, so it is let go here before the window is destroyed.
        if (GetKeyState(VK_LBUTTON) < 0)
            Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 0, 0);
        ov_test::Settle_Windows();
        window.Destroy();
        ov_test::Settle_Windows();
        cleanup_main_menu_bars();
        cleanup_command_prototypes();
    }

    static std::vector<Ov_Value> Values_In(const Ov_Value& value)
    {
        std::vector<Ov_Value> values;
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            values.push_back(list.Get());
        return values;
    }
    // Ranks count from 0, in the order of the group's parts.
    static Ov_Object Part(const Ov_Object& group, int rank)
    {
        return Ov_Object(Ov_Value_List(group.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank));
    }

    // What an entry shows: its label, "-" for a separator.
    static std::string Shown_As(const Ov_Value& entry)
    {
        // An entry can be a plain value instead of a command object, and then its text is the
        // label. The separator is known by its prototype, not by a label.
        if (!Ov_Object::Holds_Type(entry))
            return entry.As_Text();
        Ov_Object command(entry);
        return command.Is_Instance_Of(Menu_Line_Command) ? "-" : command.Get(Ov_LABEL).As_Text();
    }

    std::vector<Ov_Object> Menus() const { return Objects_Of(bar.Get(Ov_ITEMS)); }
    // After a failure it returns 0 and not -1, so callers that index with the result stay within a
    // bar that has at least one menu; the test has already been marked as failed.
    int Menu_Rank(const std::string& label) const
    {
        std::vector<Ov_Object> menus = Menus();
        for (std::size_t rank = 0; rank < menus.size(); ++rank)
            if (Shown_As(Ov_Value_Of(menus[rank])) == label)
                return int(rank);
        ADD_FAILURE() << "no menu " << label;
        return 0;
    }
    std::vector<Ov_Value> Entries_Of(const std::string& menu) const
    {
        return Values_In(Menus()[std::size_t(Menu_Rank(menu))].Get(Ov_ITEMS));
    }
    // Returns the command behind the entry, while Menu_Item returns the graphical item that shows
    // it. A null object comes back after a failure is reported.
    Ov_Object Entry(const std::string& menu, const std::string& label) const
    {
        for (const Ov_Value& entry : Entries_Of(menu))
            if (Shown_As(entry) == label)
                return Ov_Object(entry);
        ADD_FAILURE() << "no entry " << label;
        return Ov_Object();
    }

    Ov_Object Bar_Item(const std::string& menu) const { return Part(bar, Menu_Rank(menu)); }
    // The item of the entry in its menu's pop-up.
    Ov_Object Menu_Item(const std::string& menu, const std::string& label) const
    {
        // The rank of an entry in Ov_ITEMS is used as the rank of its part in the pop-up.
        // Separators count too: Save is entry 3 of the File menu and Load Image is entry 5, since
        // the separator is entry 4.
        std::vector<Ov_Value> entries = Entries_Of(menu);
        Ov_Object pop_up = Ov_Pop_Up_Menu_Of(Bar_Item(menu).Get_Object(Ov_SUB_MENU));
        for (std::size_t rank = 0; rank < entries.size(); ++rank)
            if (Shown_As(entries[rank]) == label)
                return Part(pop_up, int(rank));
        ADD_FAILURE() << "no item " << label;
        return Ov_Object();
    }
    // An entry is grey when its item's Ov_ACTIVE holds no valid value. Settling first lets pending
    // changes reach the item before it is read.
    bool Grey(const std::string& menu, const std::string& label) const
    {
        ov_test::Settle_Windows();
        return !Menu_Item(menu, label).Get(Ov_ACTIVE).Is_Valid();
    }

    // Half the width and height is a point in the object's own coordinates; it is translated to
    // the screen because the injected mouse works there. An item of 80 by 20 gives the point (40,
    // 10) before translation.
    static POINT Middle_Of(const Ov_Object& object)
    {
        int x = 0, y = 0;
        Ov_Translate_Coordinates(object, int(object.Get(Ov_WIDTH)) / 2, int(object.Get(Ov_HEIGHT)) / 2, Ov_Screen, x,
                                 y);
        return {x, y};
    }
    // Takes three cases in button_down: negative moves the mouse without touching the button, 0
    // releases it and a positive value presses it.
    static void Mouse(POINT at, int button_down)
    {
        // Time moves on with each step. Choose makes three steps, so the press of one choice comes
        // 1500 after the press of the choice before it, and the two do not share a time.
        Winapi_Advance_Clock(500);
        Winapi_Inject_Mouse_Move(at.x, at.y);
        if (button_down >= 0)
            Winapi_Inject_Mouse_Button(VK_LBUTTON, button_down ? TRUE : FALSE, at.x, at.y);
        ov_test::Settle_Windows();
    }
    // Presses on the menu's name, drags to the entry and lets go there, as a user chooses.
    void Choose(const std::string& menu, const std::string& label)
    {
        Mouse(Middle_Of(Bar_Item(menu)), 1);
        // Looked up after the press, when the menu's pop-up is open and its items have their place
        // on the screen.
        POINT at = Middle_Of(Menu_Item(menu, label));
        Mouse(at, -1);
        Mouse(at, 0);
    }

    // Being a member, the manual clock is already in force when the constructor's body builds and
    // shows the window.
    ov_test::Scoped_Manual_Clock clock{100000};
    Ov_Object control, drawing, bar, window;
};

TEST_F(Main_Menu_Bar_Test, TheBarOffersItsSixMenusWithTheirEntriesInOrder)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> menus = {
        {"File", {"New", "Open...", "Save As...", "Save", "-", "Load Image", "Compile", "-", "Quit"}},
        {"Edit",
         {"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Clear", "-", "Duplicate", "-", "Edit Properties...",
          "Change Font..."}},
        {"Arrange",
         {"Raise Selected", "Lower Selected", "To Top", "To Bottom", "-", "Group", "Ungroup", "-", "Gridding Off"}},
        {"Behavior",
         {"Do Something!", "Stop That!", "-", "Back Up", "Advance", "Stop All Timers", "Pause All Timers", "-",
          "Move Smoothly", "Simplify Behavior", "Delete Behavior", "Print Behavior"}},
        {"View", {"Hide Guide Objects", "Hide Windows", "Hide Create/Delete Marks"}},
        {"Help",
         {"Contents...", "Inspect Selected", "Count Objects", "Smash History", "About Kelvo...", "About Orvane..."}},
    };
    std::vector<Ov_Object> bar_menus = Menus();
    ASSERT_EQ(bar_menus.size(), menus.size());
    for (std::size_t rank = 0; rank < menus.size(); ++rank) {
        SCOPED_TRACE(menus[rank].first);
        EXPECT_EQ(Shown_As(Ov_Value_Of(bar_menus[rank])), menus[rank].first);
        // The bar's parts follow the order of its Ov_ITEMS. Bar_Item depends on this, since it
        // takes a rank from the one list and uses it in the other.
        EXPECT_EQ(Part(bar, int(rank)).Get_Object(Ov_ITEM), bar_menus[rank]);
        std::vector<std::string> shown;
        for (const Ov_Value& entry : Entries_Of(menus[rank].first))
            shown.push_back(Shown_As(entry));
        EXPECT_EQ(shown, menus[rank].second);
    }

    const std::vector<Place> accelerators = {
        {"File", "Quit"},     {"Edit", "Undo"},          {"Edit", "Redo"},           {"Edit", "Cut"},
        {"Edit", "Copy"},     {"Edit", "Paste"},         {"Edit", "Clear"},          {"Edit", "Duplicate"},
        {"Arrange", "To Top"}, {"Arrange", "Raise Selected"}, {"Arrange", "Group"},
    };
    // Runs parallel to the accelerators above: the key at index n belongs to the place at index n,
    // so a new entry must be added at the same position in both.
    const char* keys[] = {"CONTROL_q", "CONTROL_z", "CONTROL_SHIFT_Z", "CONTROL_x", "CONTROL_c", "CONTROL_v",
                          "DELETE",    "CONTROL_d", "CONTROL_>",       "^r",        "CONTROL_p"};
    for (std::size_t n = 0; n < accelerators.size(); ++n)
        EXPECT_EQ(Ov_Input_Char(Entry(accelerators[n].first, accelerators[n].second).Get(Ov_ACCELERATOR))
                      .As_Long_String(),
                  Ov_Input_Char(keys[n], true).As_Long_String())
            << accelerators[n].second;
}

TEST_F(Main_Menu_Bar_Test, TheBarStartsWithTheEditorsSettingsAndItsParts)
{
    EXPECT_EQ(bar.Get_Name(), std::string("menu bar"));
    EXPECT_TRUE(bar.Is_Instance_Of(Menu_Bar));
    // No document name: the string handle without text.
    const Ov_Value& name = bar.Get(FILENAME);
    EXPECT_EQ(name.Get_Tag(), Ov_STRING_TAG);
    EXPECT_EQ(name.Get_Payload(), 0u);
    const struct {
        Ov_Slot_Key key;
        Ov_Value value;
    } settings[] = {
        {GRIDDING, true},
        {SNAPPING, false},
        {PAUSED, false},
        {GUIDE_OBJECT, true},
        {CREATE_MARK, true},
        {PAUSE_FLASH, false},
        {Ov_UNDO_HANDLER, Ov_Value_Of(history)},
        {DEFAULT_SELECTION, Ov_Value_Of(selection)},
        {BEHAVIOR_CONTROL, Ov_Value_Of(control)},
        {Ov_SELECTION_WIDGET, Ov_Value_Of(selection)},
        {Ov_OPERATES_ON, Ov_Value_Of(Ov_Object())},
        {TOOLBAR, Ov_Value_Of(Ov_Object())},
        {COLOR_DIALOG, Ov_Value_Of(Ov_Object())},
        {GUIDE_DIALOG, Ov_Value_Of(Ov_Object())},
        {VIEWER_OBJECT, Ov_Value_Of(Ov_Object())},
        {Ov_ANIMATION_METHOD, Ov_Value(menubar_blink_method)},
    };
    // The slot's name is added to the message because the loop checks many slots on the same line,
    // and the line alone would not tell which one differs.
    for (const auto& setting : settings)
        EXPECT_EQ(bar.Get(setting.key), setting.value) << Ov_Get_Slot_Name(setting.key);
    EXPECT_EQ(Objects_Of(bar.Get(Ov_MULTI_SELECTIONS)), std::vector<Ov_Object>{selection});
    EXPECT_TRUE(Objects_Of(bar.Get(TIMER_LIST)).empty());
    EXPECT_EQ(Ov_Style(bar.Get(Ov_FILL_STYLE)), Ov_Motif_Gray);
    // Every toggle works on the bar.
    for (const auto& [menu, label] : {Place{"Arrange", "Gridding Off"}, Place{"Behavior", "Pause All Timers"},
                                      Place{"View", "Hide Guide Objects"}, Place{"View", "Hide Create/Delete Marks"}})
        EXPECT_EQ(Entry(menu, label).Get_Object(Ov_OPERATES_ON), bar) << label;
}

TEST_F(Main_Menu_Bar_Test, SaveIsGreyUntilSomethingChangedAndNewAndSaveAsWhileDemonstrating)
{
    EXPECT_TRUE(Grey("File", "Save"));
    EXPECT_FALSE(Grey("File", "New"));
    EXPECT_FALSE(Grey("File", "Save As..."));
    // Any number other than 0 puts the control in a demonstration. Save is in the list as well,
    // though it was grey before, while Quit stays available.
    control.Set(DIALOG_NAME, 1);
    for (const char* entry : {"New", "Open...", "Save As...", "Save"})
        EXPECT_TRUE(Grey("File", entry)) << entry;
    EXPECT_FALSE(Grey("File", "Quit"));
    control.Set(DIALOG_NAME, 0);
    // A recorded change is what makes Save available; the control is back at 0, so the
    // demonstration no longer holds it grey.
    Choose("Arrange", "Gridding Off");
    EXPECT_FALSE(Grey("File", "Save"));
}

TEST_F(Main_Menu_Bar_Test, GriddingFlipsTheSettingAndItsLabelAndUndoFlipsBoth)
{
    // The command is fetched before the choice, because a search for Gridding Off finds nothing
    // once the label has changed.
    Ov_Object gridding = Entry("Arrange", "Gridding Off");
    Choose("Arrange", "Gridding Off");
    EXPECT_EQ(bar.Get(GRIDDING), false);
    EXPECT_EQ(std::string(gridding.Get(Ov_LABEL).As_Text()), "Gridding On");
    // The first check reads the command's label; this one reads the item in the pop-up, so it
    // shows that the visible text has followed the command.
    EXPECT_EQ(std::string(Menu_Item("Arrange", "Gridding On").Get(Ov_LABEL_OR_ID).As_Text()), "Gridding On");
    EXPECT_EQ(Entries(), 1);
    EXPECT_FALSE(Grey("Edit", "Undo"));
    // Undo is chosen from the menu here, which also proves that the entry works on the same
    // history that recorded the toggle.
    Choose("Edit", "Undo");
    EXPECT_EQ(bar.Get(GRIDDING), true);
    EXPECT_EQ(std::string(gridding.Get(Ov_LABEL).As_Text()), "Gridding Off");
}

TEST_F(Main_Menu_Bar_Test, TheHelpTextsCompileAndMoveSmoothlyAddNoHistoryEntry)
{
    Ov_Object shape = Ov_Rectangle.Create();
    drawing.Add_Part(shape);
    // Something is selected so that the entries can be chosen; the assertion in the loop stops the
    // test at a grey one, where an unchanged history would prove nothing.
    Select({shape});
    for (const auto& [menu, label] : {Place{"Help", "Contents..."}, Place{"Help", "About Kelvo..."},
                                      Place{"Help", "About Orvane..."}, Place{"File", "Compile"},
                                      Place{"Behavior", "Move Smoothly"}}) {
        ASSERT_FALSE(Grey(menu, label)) << label;
        Choose(menu, label);
        EXPECT_EQ(Entries(), 0) << label;
    }
    // Save still being grey shows that none of these choices counted as a change to the document.
    EXPECT_TRUE(Grey("File", "Save"));
}

TEST_F(Main_Menu_Bar_Test, ClearDeletesTheSelectionAsADemonstrableEventThatUndoGivesBack)
{
    Ov_Object shape = Ov_Rectangle.Create("shape");
    drawing.Add_Part(shape);
    Select({shape});
    Choose("Edit", "Clear");
    EXPECT_EQ(Objects_Of(drawing.Get(Ov_GRAPHICAL_PARTS)), std::vector<Ov_Object>{});
    ASSERT_EQ(Entries(), 1);
    Ov_Object recorded = Objects_Of(history.Get(Ov_COMMAND))[0];
    EXPECT_TRUE(recorded.Is_Instance_Of(Delete_Object_Event));
    Undo();
    // The same handle is back in the drawing, so Clear takes the object out of its group and keeps
    // it for undo instead of destroying it at once.
    EXPECT_EQ(Objects_Of(drawing.Get(Ov_GRAPHICAL_PARTS)), std::vector<Ov_Object>{shape});
}

TEST_F(Main_Menu_Bar_Test, ControlQEndsTheMainLoop)
{
    // No loop is running in the test. The flag is set to true so that the accelerator has
    // something to turn off.
    ov_test::Scoped_Value<bool> running{Ov_Main_Loop_Running, true};
    // Windows sends key messages to the window with the focus, so the main window must have it
    // before the keys are injected.
    SetFocus(static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle());
    // Control goes down before Q and comes up after it, so it is held when the key arrives.
    Winapi_Inject_Key(VK_CONTROL, TRUE);
    Winapi_Inject_Key('Q', TRUE);
    Winapi_Inject_Key('Q', FALSE);
    Winapi_Inject_Key(VK_CONTROL, FALSE);
    ov_test::Settle_Windows();
    EXPECT_FALSE(Ov_Main_Loop_Is_Running());
}

TEST_F(Main_Menu_Bar_Test, TheCleanUpLeavesNothingOfABarBehindSoRepeatedStartsDoNotGrow)
{
    cleanup_main_menu_bars();
    EXPECT_FALSE(bar.Is_Valid());
    ov_test::Settle_Windows();
    // The base number is taken after the fixture's own bar is gone and the windows have settled,
    // so it holds no bar and no leftovers waiting to be removed.
    const std::size_t without_bar = count_all_objects();
    // Two rounds tell a steady leak from a single one: if a start left 3 objects behind, the
    // rounds would end 3 and 6 above the base.
    for (int round = 0; round < 2; ++round) {
        bar = make_main_menu_bar(selection, control, history);
        window.Add_Part(bar);
        ov_test::Settle_Windows();
        // Makes sure that the bar was fully built with its sub-menus, so the clean-up has these to
        // remove as well.
        ASSERT_TRUE(Bar_Item("Help").Get_Object(Ov_SUB_MENU).Is_Valid());
        // The destructor cleans up once more when no bar is left, so cleanup_main_menu_bars has to
        // accept being called with nothing to do.
        cleanup_main_menu_bars();
        ov_test::Settle_Windows();
        EXPECT_EQ(count_all_objects(), without_bar) << round;
    }
}

}  // namespace
