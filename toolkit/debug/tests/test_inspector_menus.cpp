// The inspector's menu bar: the seven menus with their entries, and the entries of the
// Objects and View menus chosen with the mouse.

#include <string>
#include <vector>

#include <sstream>

#include "Inspector_Test.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "debug/Ov_Inspector_Commands.h"
#include "debug/Ov_Inspector_Entry_Points.h"
#include "graphics/Ov_Main_Loop.h"
#include "objects/Ov_Object_Iterators.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "widgets/Ov_Accelerator_String.h"

namespace {

using debug_test::Inspector_Test;

// Supplies a rectangle to inspect and the COUNT key. Only the key is made here: r1 has no such
// slot until a test adds one, so each test picks its own value, such as a number or an interactor.
class Inspector_Menus : public Inspector_Test {
protected:
    Inspector_Menus()
    {
        r1 = Kept(Ov_Rectangle.Create("R1"));
        count = Key_Named("COUNT");
    }

    // Each menu's entries as "label|name|accelerator", separators as "-".
    std::vector<std::string> Entries_Of(const Ov_Object& window, int menu)
    {
        std::vector<std::string> entries;
        for (const Ov_Object& item : Menu_Items(window, menu)) {
            Ov_Object command = Ov_Object_In(item.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
            // Separators are commands as well, recognised by their prototype, and are reduced to a
            // dash before any name or key is read.
            if (command.Is_Instance_Of(Menu_Line_Command)) {
                entries.push_back("-");
                continue;
            }
            // A later bar holds instances of the commands: the registered one is the prototype.
            Ov_Object named = command;
            // Climbs until the next prototype up is Ov_Command itself, which gives an instance in
            // a second window the same name as the registered command. A command made directly
            // from Ov_Command stays where it is.
            while (named.Get_Prototype().Is_Valid() && named.Get_Prototype() != Ov_Command)
                named = named.Get_Prototype();
            const Ov_Value& accelerator = command.Get(Ov_ACCELERATOR, Ov_GET_ERROR_VALUE);
            std::string key;
            // Entries without a key hold no Ov_Input_Char here, and their last field stays empty,
            // as in "Refresh display|Refresh|".
            if (Ov_Input_Char::Holds_Type(accelerator)) {
                std::ostringstream text;
                text << Ov_Input_Char(accelerator);
                key = text.str();
            }
            // A command without a name has a null pointer, which must not be appended to a
            // std::string, so it becomes an empty field.
            entries.push_back(Label_Of(item) + "|" + (named.Get_Name() ? named.Get_Name() : "") + "|" + key);
        }
        return entries;
    }

    Ov_Object r1;
    Ov_Slot_Key count;
};

TEST_F(Inspector_Menus, TheBarHoldsTheSevenMenusWithTheirEntriesInOrder)
{
    Ov_Object window = Open(r1);
    std::vector<std::string> titles;
    Ov_Value_List bar_items(Bar_Of(window).Get(Ov_GRAPHICAL_PARTS));
    for (bar_items.Start(); !bar_items.Past_Last(); bar_items.Next())
        titles.push_back(Label_Of(Ov_Object_In(bar_items.Get())));
    EXPECT_EQ(titles, (std::vector<std::string>{"Objects", "View", "Windows", "Break/Trace", "Why-Not", "Interactors",
                                                 "Animations"}));
    // Label and command name are listed separately because they can differ: "Hide Parts" belongs
    // to the command Show Parts, and "Manual Refresh" to Automatic Refresh. A toggle's label tells
    // what choosing it would do next, so these rows hold for a newly opened window with refreshing
    // switched on.
    const std::vector<std::vector<std::string>> menus = {
        {"Inspect Object|Inspect_Obj_This_Win|CONTROL_i", "Inspect in New Window|Inspect_Obj_New_Win|SHIFT_CONTROL_I",
         "Inspect Object Named...|Inspect_Obj_Named|", "Inspect Previous|Inspect_previous|CONTROL_p", "-",
         "Refresh display|Refresh|", "Flash Object|flash_object|CONTROL_f", "Remove Slot|Remove Slot|", "-",
         "Done|Done|CONTROL_q", "Done All|Done_All|", "-", "Quit Application|quit|"},
        {"Hide Inherited Slots|Hide Inherited Slots|", "Hide Internal Slots|Hide Internal Slots|",
         "Hide Parts|Show Parts|", "Show Instances|Show Instances|", "Manual Refresh|Automatic Refresh|", "-",
         "Show Old Slot Values|Show Old Slot Values|", "-", "Stop sorting by Name|Sort by Name|"},
        {"Show Prototypes and Owners|Inspect_Protos and Owners|", "Show Constraint Dependencies|Inspect_constraints|",
         "Show Slot Properties|Show Slot Properties|", "Show Slot Uses|Show Uses of This Slot|"},
        {"Break Now|Break Now|", "-", "Remove All Breaks & Traces|Remove All Breaks & Traces|", "-",
         "Trace When This Slot Set|Trace When This Slot Set|", "Break When This Slot Set|Break When This Slot Set|",
         "-", "Trace When This Object Copied|object copied|",
         "Trace When Instance Created of this Object|object create|",
         "Trace When this Object Destroyed|object destroy|", "-",
         "Break When This Object Copied|break object copied|",
         "Break When Instance Created of this Object|break object create|",
         "Break When this Object Destroyed|break object destroy|", "-",
         "Trace When Get Method in this Slot|Trace When Get Method in this Slot|",
         "Break When Get Method in this Slot|Break When Get Method in this Slot|"},
        {"Why Not Object Visible|why_not_visible|", "Start Checking Why Something Not Run|why_inter_not_run|",
         "Start Checking Why Not Slot Set|why_slot_not_set|", "Start Checking Why Not Slot Added|why_slot_not_created|",
         "Start Checking Why Not Method Called|why_method_not_called|", "Explain Why Not Now|Explain_Now|",
         "Cancel Why Not Tracing|Cancel_Explain_Now|"},
        {"Turn off Interactor Tracing|Trace No Interactors|SHIFT_CONTROL_T", "Trace This Interactor|Trace This Interactor|",
         "Trace Interactor Named...|Trace Interactor Named...|", "Trace All Interactors|Trace All Interactor|CONTROL_t",
         "Trace Next Interactor To Run|Trace Next Interactor|", "Trace Input Events|Trace Input Events|",
         "Trace Interactor Set Slots|Trace Interactor Set Slots|",
         "Trace Interactor Priorities|Trace Interactor Priorities|", "Short Trace Interactors|Short Trace Interactors|"},
        {"Pause|Pause Animations|CONTROL_a", "Resume|Resume Animations|SHIFT_CONTROL_A",
         "Single-step|Single Step Animations|CONTROL_s"},
    };
    // The index picks the menu, its title for the failure message and the expected row alike, so
    // the table has to keep the order of the bar.
    for (int menu = 0; menu < 7; ++menu) {
        SCOPED_TRACE(titles[menu]);
        EXPECT_EQ(Entries_Of(window, menu), menus[menu]);
        // Their pop-ups belong to the debugger: what happens in them is no answer to why-not.
        Ov_Object pop_up = Nth_Part(Bar_Of(window), menu).Get_Object(Ov_SUB_MENU);
        EXPECT_TRUE(pop_up.Get(Ov_WINDOW_OF_DEBUGGER).Is_Valid());
    }
    // A second window's menus show the same commands.
    Ov_Object second = Open(r1);
    // Here the climb in Entries_Of matters, since the commands in this bar are instances of the
    // first bar's.
    EXPECT_EQ(Entries_Of(second, 0), menus[0]);
}

TEST_F(Inspector_Menus, TheDisplayTogglesSwapTheirLabelAndFlagAndRefill)
{
    Ov_Object plain = Kept(ROOT.Create("PLAIN"));
    Ov_Object inheriting = Kept(plain.Create("INHERITING"));
    // The slot goes on the prototype, so INHERITING has it only by inheritance and shows (NONE)
    // once inherited slots are hidden.
    plain.Add(count, 3);
    Ov_Object window = Open(inheriting);
    // Choosing an entry flips its label, and Choose finds entries by label, so each step has to
    // use the wording left by the step before: Hide first, then Show.
    Choose(window, 1, "Hide Inherited Slots");
    EXPECT_TRUE(Entry(window, 1, "Show Inherited Slots").Is_Valid());
    EXPECT_TRUE(window.Get(Ov_HIDE_INHERITED).Is_Valid());
    std::vector<std::string> lines = Lines(window);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Slots: Sorted by name. Inherited slots hidden.");
    EXPECT_EQ(lines[4], "    (NONE)");
    Choose(window, 1, "Show Inherited Slots");
    EXPECT_TRUE(Entry(window, 1, "Hide Inherited Slots").Is_Valid());
    EXPECT_FALSE(window.Get(Ov_HIDE_INHERITED).Is_Valid());
    EXPECT_EQ(Lines(window)[3], "Slots: Sorted by name.");

    Choose(window, 1, "Stop sorting by Name");
    EXPECT_EQ(Lines(window)[3], "Slots:");
    Choose(window, 1, "Sort by Name");
    EXPECT_EQ(Lines(window)[3], "Slots: Sorted by name.");

    // The refresh entry only switches.
    ov_test::Scoped_Value<bool> refresh(Automatic_Refresh);
    Choose(window, 1, "Manual Refresh");
    // Unlike the hide and sort entries, this one writes the global Automatic_Refresh and so
    // affects more than this window, which is why the test holds a guard on the flag.
    EXPECT_FALSE(Automatic_Refresh);
    EXPECT_TRUE(Entry(window, 1, "Automatic Refresh").Is_Valid());
    Choose(window, 1, "Automatic Refresh");
    EXPECT_TRUE(Automatic_Refresh);
    EXPECT_TRUE(Entry(window, 1, "Manual Refresh").Is_Valid());
}

TEST_F(Inspector_Menus, EntriesAreActiveOnlyForASelectionTheySuit)
{
    Ov_Object window = Open(r1);
    Settle();
    // Nothing is selected and no other object has been shown, so the entries that need a selection
    // or a history are off. Removing all breaks and traces needs neither and is on.
    EXPECT_FALSE(Is_Active(Entry(window, 0, "Inspect Object")));
    EXPECT_FALSE(Is_Active(Entry(window, 0, "Inspect Previous")));
    EXPECT_FALSE(Is_Active(Entry(window, 2, "Show Constraint Dependencies")));
    EXPECT_FALSE(Is_Active(Entry(window, 3, "Trace When Get Method in this Slot")));
    EXPECT_FALSE(Is_Active(Entry(window, 5, "Trace This Interactor")));
    EXPECT_TRUE(Is_Active(Entry(window, 3, "Remove All Breaks & Traces")));

    // This text stands for a plain rectangle, which is enough to inspect but is not an interactor,
    // so only the first of the two entries turns on.
    Select(window, Text_Showing(window, "<R1>"));
    EXPECT_TRUE(Is_Active(Entry(window, 0, "Inspect Object")));
    EXPECT_FALSE(Is_Active(Entry(window, 5, "Trace This Interactor")));

    Ov_Object interactor = Kept(Ov_One_Shot_Interactor.Create("SOME_INTER"));
    r1.Add(count, interactor);
    // Showing r1 again brings the new slot into the display. It also counts as a step in the
    // history, although the object is the same, and that is why Inspect Previous is active below.
    inspect_in_window(window, r1, 0);
    Settle();
    Select(window, Value_Text_Of(window, count));
    EXPECT_TRUE(Is_Active(Entry(window, 5, "Trace This Interactor")));
    EXPECT_TRUE(Is_Active(Entry(window, 0, "Inspect Previous")));

    // A constraint text, and a slot holding a method.
    Ov_Object shown = Kept(Ov_Rectangle.Create("SHOWN"));
    // Giving LEFT a formula puts a constraint text on its line, which the loop below needs as
    // something to select.
    shown.Set(Ov_LEFT, static_cast<Ov_Constraint*>(Ov_Formula(
                           [](Ov_Object& self) { return int(self.Get(Ov_TOP)) + 1; }, "left_after_top")));
    inspect_in_window(window, shown, 0);
    Settle();
    // A constraint text is known by a non-null pointer in Ov_INSPECTING_CONSTRAINT. The loop does
    // not stop at the first match, so with several constraints on display the last one found stays
    // selected.
    for (const Ov_Object& text : Texts(window))
        if (text.Get(Ov_INSPECTING_CONSTRAINT, Ov_GET_ERROR_VALUE).Payload_Pointer())
            Select(window, text);
    EXPECT_TRUE(Is_Active(Entry(window, 2, "Show Constraint Dependencies")));
    EXPECT_FALSE(Is_Active(Entry(window, 3, "Trace When Get Method in this Slot")));
    Ov_Slot_Key method = Key_Named("A_METHOD");
    shown.Add(method, Ov_Value(kill_window));
    // Passing the slot's key as the third argument makes the refill select that slot. No Select
    // call follows, yet the entry for methods becomes active.
    refill_inspector_window(window, shown, method);
    Settle();
    EXPECT_TRUE(Is_Active(Entry(window, 3, "Trace When Get Method in this Slot")));
}

TEST_F(Inspector_Menus, InspectObjectNamedShowsTheObjectTypedOrSaysWhyNot)
{
    Ov_Object other = Kept(Ov_Rectangle.Create("R2"));
    Ov_Object window = Open(r1);
    // The answer has to be in place before the entry is chosen, because choosing it is what brings
    // up the dialog.
    Answer_Dialogs({Ov_Value("R2")});
    Choose(window, 0, "Inspect Object Named...");
    EXPECT_EQ(Ov_Object_In(window.Get(Ov_INSPECTING_OBJECT)), other);
    EXPECT_EQ(Inspector_Window_List.Length(), 1);

    // A registered name that is no object's, and Cancel.
    ::testing::internal::CaptureStderr();
    Answer_Dialogs({Ov_Value("Ov_Black")});
    Choose(window, 0, "Inspect Object Named...");
    Answer_Dialogs({Ov_No_Value});
    Choose(window, 0, "Inspect Object Named...");
    // The single message comes from the name Ov_Black; Cancel prints nothing. Neither answer
    // changes the object shown.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "** That's not a valid object name.\n");
    EXPECT_EQ(Ov_Object_In(window.Get(Ov_INSPECTING_OBJECT)), other);
    // The dialog remembers the window whose menu opened it, and the object typed appears there,
    // not in a new window.
    EXPECT_EQ(Ov_Object_In(Ov_Inspect_By_Name.Get(Ov_MAIN_INSPECTOR_WINDOW)), window);
}

TEST_F(Inspector_Menus, RemoveSlotShowsTheInheritedValueAgain)
{
    // A local value hides the prototype's LEFT, so removing the slot has something to uncover.
    r1.Set(Ov_LEFT, 77);
    Ov_Object window = Open(r1);
    Select(window, Text_Showing(window, "LEFT"));
    EXPECT_TRUE(Is_Active(Entry(window, 0, "Remove Slot")));
    Choose(window, 0, "Remove Slot");
    EXPECT_TRUE(r1.Is_Slot_Inherited(Ov_LEFT));
    EXPECT_EQ(int(r1.Get(Ov_LEFT)), int(Ov_Rectangle.Get(Ov_LEFT)));
    // The display is checked apart from the object, since r1 could already give the inherited
    // value while the window still showed 77.
    EXPECT_EQ(Text_Of(Value_Text_Of(window, Ov_LEFT)), std::to_string(int(Ov_Rectangle.Get(Ov_LEFT))));
}

TEST_F(Inspector_Menus, DoneClosesTheWindowDoneAllEveryOneAndQuitEndsTheMainLoop)
{
    Ov_Object first = Open(r1);
    // No handle is kept: this window is reachable only through the inspector's list, as Done All
    // has to find it.
    Open(r1);
    Ov_Object third = Open(r1);
    Choose(third, 0, "Done");
    EXPECT_EQ(Inspector_Window_List.Length(), 2);
    EXPECT_FALSE(third.Is_Valid());
    // After Done left two windows, this brings the number back to three, so Done All has to close
    // more than the window it was chosen in.
    Open(r1);
    Choose(first, 0, "Done All");
    EXPECT_EQ(Inspector_Window_List.Length(), 0);
    EXPECT_FALSE(first.Is_Valid());
    Settle();

    // The flag is set by hand, as the test runs no main loop of its own; the Quit entry then has
    // something to clear.
    ov_test::Scoped_Value<bool> running(Ov_Main_Loop_Running, true);
    Ov_Object window = Open(r1);
    Choose(window, 0, "Quit Application");
    EXPECT_FALSE(Ov_Main_Loop_Running);
}

TEST_F(Inspector_Menus, ShowOldSlotValuesKeepsThemAndASecondTimeClearsThem)
{
    Ov_Slot_Key items = Key_Named("ITEMS_LIST");
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    list.Add(Ov_Value(1));
    r1.Add(items, Ov_Value(list.To_Wrapper()));
    r1.Add(count, 1);
    Ov_Object window = Open(r1);
    ::testing::internal::CaptureStderr();
    Select(window, Text_Showing(window, "ITEMS_LIST"));
    // A list is refused with a message, and the test goes on with a plain number, for which old
    // values can be kept.
    Choose(window, 1, "Show Old Slot Values");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "** You can't show old values of a list.\n");

    Ov_Object name = Text_Showing(window, "COUNT");
    Select(window, name);
    Choose(window, 1, "Show Old Slot Values");
    // The name's text carries 3 while old values are being kept for its slot. The second choice of
    // the same entry must take that mark away again.
    EXPECT_EQ(int(name.Get(Ov_TRACING_SLOT)), 3);
    // COUNT started at 1, so these two changes leave 1 and 2 as old values, and the list below has
    // two entries.
    r1.Set(count, 2);
    r1.Set(count, 3);
    Settle();
    Ov_Object value_text = Value_Text_Of(window, count);
    EXPECT_EQ(Ov_Value_List(value_text.Get(Ov_OLD_VALUE_STRINGS)).Length(), 2);
    Select(window, Text_Showing(window, "COUNT"));
    Choose(window, 1, "Show Old Slot Values");
    EXPECT_NE(int(Text_Showing(window, "COUNT").Get(Ov_TRACING_SLOT)), 3);
    // Switching off also discards the values kept so far, so the list is empty and not just left
    // as it was.
    EXPECT_EQ(Ov_Value_List(Value_Text_Of(window, count).Get(Ov_OLD_VALUE_STRINGS)).Length(), 0);
}

}  // namespace
