// The tool panel: its groups in both forms, the grey faces, the colour selector with its
// dialogs, and the pause button with its flashing frame.

#include <string>
#include <vector>

#include "Panel_Test.h"
#include "editor/History_Stepping.h"
#include "events/Event_Prototypes.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/base/Object_Kinds.h"
#include "shell/Command_Prototypes.h"
#include "shell/Edit_Menu_Prototypes.h"
#include "shell/Tool_Panel.h"
#include "widgets/Ov_Button_Widgets.h"

namespace shell_test {
namespace {

// Styles are stored in slots by their wrapper, so this is the form to set or compare them in.
Ov_Value Style(const Ov_Style& style)
{
    return Ov_Value(style.To_Wrapper());
}

class Tool_Panel_Test : public Panel_Test {
protected:
    // The command prototypes come before any panel is built. The two dialogs carry different
    // styles, so a test can tell from an object's line and fill which one was applied.
    Tool_Panel_Test()
    {
        init_command_prototypes();
        color_dialog = Dialog("colour dialog stand-in", Ov_Blue, Ov_Red);
        // The empty style stands for no fill.
        guide_dialog = Dialog("guide dialog stand-in", Ov_Dashed_Line, Ov_Style());
    }
    // A test that never calls `Show_Panel` leaves `panel` invalid, and there is nothing to take
    // down. Otherwise the panel leaves the window and is destroyed before the command prototypes
    // are cleaned up.
    ~Tool_Panel_Test() override
    {
        if (panel.Is_Valid()) {
            screen_window.Remove_Part(panel);
            panel.Destroy();
        }
        cleanup_command_prototypes();
    }

    // Makes a hidden window with just the line and fill slots that the colour selector needs. It
    // is put on the screen, not in the test's window, so an opener button only has to make it
    // visible.
    Ov_Object Dialog(const char* name, const Ov_Style& line, const Ov_Style& fill)
    {
        Ov_Object dialog = Keep(Ov_Window.Create(name));
        dialog.Set(Ov_LEFT, 300).Set(Ov_TOP, 400).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 80).Set(Ov_VISIBLE, false);
        dialog.Add(LINE_SLOT, Style(line)).Add(FILL_SLOT, Style(fill));
        Ov_Screen.Add_Part(dialog);
        return dialog;
    }

    // Does not store the panel in the fixture: a caller other than `Show_Panel` has to destroy
    // what it gets.
    Ov_Object Build(bool full)
    {
        Ov_Object built = make_tool_panel(full, menubar, control, history, color_dialog, guide_dialog);
        built.Set(Ov_SELECTION_WIDGET, selection);
        return built;
    }
    void Show_Panel(bool full = true)
    {
        panel = Build(full);
        Show(panel, 7, 4);
    }

    // Looks among the direct parts only, and gives an invalid object when no group has the name,
    // as for "Other" in the short form.
    Ov_Object Group(const char* name) const
    {
        for (const Ov_Object& group : Objects_Of(panel.Get(Ov_GRAPHICAL_PARTS)))
            if (Name_Of(group) == name)
                return group;
        return Ov_Object();
    }
    Ov_Object Selector() const { return panel.Get_Object(PALETTE); }
    // The normal (0) or guide (1) colour item, and its swatch.
    Ov_Object Color_Item(int n) const { return Objects_Of(Selector().Get(Ov_ITEMS))[n]; }
    Ov_Object Swatch(int n) const { return Color_Item(n).Get_Object(DIALOG); }
    // The second part of a colour item is the dots button that opens its dialog.
    Ov_Object Opener(int n) const { return Objects_Of(Color_Item(n).Get(Ov_GRAPHICAL_PARTS))[1]; }
    // Counts from the end of all the panel's parts, hidden ones included: the time group is the
    // last but one, and its second part holds the pause button and the frame.
    Ov_Object Pause_Group() const
    {
        std::vector<Ov_Object> groups = Objects_Of(panel.Get(Ov_GRAPHICAL_PARTS));
        return Objects_Of(groups[groups.size() - 2].Get(Ov_GRAPHICAL_PARTS))[1];
    }

    // A drawn object of the kind, black on white.
    Ov_Object Drawn(const Ov_Object& prototype)
    {
        Ov_Object object = Keep(prototype.Create());
        // Not every kind has a line or fill style. Asking for the error value lets those without
        // one be skipped.
        if (object.Get(Ov_LINE_STYLE, Ov_GET_ERROR_VALUE).Has_Value())
            object.Set(Ov_LINE_STYLE, Style(Ov_Black));
        if (object.Get(Ov_FILL_STYLE, Ov_GET_ERROR_VALUE).Has_Value())
            object.Set(Ov_FILL_STYLE, Style(Ov_White));
        // Created if absent, so that the tests can read the flag on any kind of object.
        object.Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE);
        return object;
    }

    Ov_Object panel, color_dialog, guide_dialog;
};

// An object without a name gives an empty string, since a std::string must not be made from a null
// pointer.
std::vector<std::string> Names(const std::vector<Ov_Object>& objects)
{
    std::vector<std::string> names;
    for (const Ov_Object& object : objects)
        names.push_back(object.Get_Name() ? object.Get_Name() : "");
    return names;
}

TEST_F(Tool_Panel_Test, TheShortFormLeavesOutTheFileButtonsAndTheFrameWindowButton)
{
    struct Case {
        bool full;
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {true, {"Load/Save", "Cut/Paste", "Edit Other", "Color Select", "Other"}},
        {false, {"Cut/Paste", "Edit Other", "Color Select"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.full ? "full" : "short");
        Ov_Object built = Build(one.full);
        std::vector<Ov_Object> groups;
        // Hidden parts are left out, so the lists above hold only what the user sees.
        for (const Ov_Object& part : Objects_Of(built.Get(Ov_GRAPHICAL_PARTS)))
            if (bool(part.Get(Ov_VISIBLE)))
                groups.push_back(part);
        // The time controls close the row, in a group of their own.
        ASSERT_EQ(groups.size(), one.groups.size() + 1);
        Ov_Object time_group = groups.back();
        groups.pop_back();
        EXPECT_EQ(Names(groups), one.groups);
        // The selector is the "Color Select" group in both forms. Of five groups in the full form
        // it is at 5 - 2 = 3, with "Other" after it; of three in the short form it is the last, at
        // 3 - 1 = 2.
        EXPECT_EQ(built.Get_Object(PALETTE), groups[groups.size() - (one.full ? 2 : 1)]);
        EXPECT_FALSE(time_group.Is_Instance_Of(Button_Panel));
        std::vector<Ov_Object> time = Objects_Of(time_group.Get(Ov_GRAPHICAL_PARTS));
        ASSERT_EQ(time.size(), 2u);
        std::vector<Ov_Object> steps = Objects_Of(time[0].Get(Ov_ITEMS));
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_TRUE(steps[0].Is_Instance_Of(Back_Up_Command));
        EXPECT_TRUE(steps[1].Is_Instance_Of(Stop_Command));
        EXPECT_TRUE(steps[2].Is_Instance_Of(Advance_Command));
        // Made a std::string so that the text is compared and not the pointers.
        EXPECT_EQ(time[1].Get_Object(PAUSE).Get_Name(), std::string("Pause"));
        // The fixture destroys only `panel`, so each built form is destroyed here.
        built.Destroy();
    }
}

TEST_F(Tool_Panel_Test, ClipboardButtonsShowTheirGreyFacesExactlyWhileNothingIsSelected)
{
    Show_Panel();
    std::vector<Ov_Object> commands = Objects_Of(Group("Cut/Paste").Get(Ov_ITEMS));
    ASSERT_EQ(Names(commands), (std::vector<std::string>{"cut button", "dup button", "copy button", "paste button"}));
    // The label of a command is the face object itself, told apart by its name; the grey one ends
    // in G.
    auto shown = [&](int n) {
        Ov_Object face = commands[n].Get_Object(Ov_LABEL);
        return Name_Of(face);
    };
    Select({});
    Settle();
    EXPECT_EQ(shown(0), "CutG");
    EXPECT_EQ(shown(1), "DuplicateG");
    EXPECT_EQ(shown(2), "CopyG");
    Select({Drawn(Rectangle_Proto)});
    Settle();
    EXPECT_EQ(shown(0), "Cut");
    EXPECT_EQ(shown(1), "Duplicate");
    EXPECT_EQ(shown(2), "Copy");
    // The buttons draw the face their command shows.
    Ov_Object cut_button = Buttons(Group("Cut/Paste"))[0];
    // The button holds an instance of the face, so the name is looked up on its prototype.
    EXPECT_EQ(Name_Of(cut_button.Get_Object(Ov_ATTACHED_OBJECT).Get_Prototype()), "Cut");
}

TEST_F(Tool_Panel_Test, TheGuideColourMakesAGuideObjectAsOneRecordedPropertyChange)
{
    Show_Panel();
    Ov_Object box = Drawn(Rectangle_Proto);
    Select({box});
    // One click on the swatch chooses the item and also applies its dialog's line and fill to the
    // selected box.
    Click(Swatch(1));
    EXPECT_EQ(Ov_Object(Selector().Get(Ov_VALUE)), Color_Item(1));
    EXPECT_EQ(Ov_Style(box.Get(Ov_LINE_STYLE)), Ov_Dashed_Line);
    EXPECT_FALSE(Ov_Style(box.Get(Ov_FILL_STYLE)).Is_Valid());
    EXPECT_TRUE(bool(box.Get(GUIDE_OBJECT)));
    std::vector<Ov_Object> entries = Objects_Of(history.Get(Ov_COMMAND));
    // Line, fill and guide flag change together but make a single entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].Is_Instance_Of(Change_Property_Event));
    std::vector<Ov_Value> slots;
    Ov_Value_List keys(entries[0].Get(Ov_SLOT_FOR_VALUE));
    for (keys.Start(); !keys.Past_Last(); keys.Next())
        slots.push_back(keys.Get());
    // The entry lists only the line and fill slots. The guide flag is not among them, yet undo
    // must clear it as well.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(int(slots[0]), int(Ov_LINE_STYLE));
    EXPECT_EQ(int(slots[1]), int(Ov_FILL_STYLE));

    Undo();
    EXPECT_EQ(Ov_Style(box.Get(Ov_LINE_STYLE)), Ov_Black);
    EXPECT_EQ(Ov_Style(box.Get(Ov_FILL_STYLE)), Ov_White);
    EXPECT_FALSE(bool(box.Get(GUIDE_OBJECT)));
}

// What happens to a string box depends on its company: alone it is left as it was, beside a
// rectangle it is coloured too. A button is left alone in both cases.
TEST_F(Tool_Panel_Test, ColourChoiceLeavesALoneWidgetOrStringBoxAloneButColoursAStringBoxBesideAShape)
{
    struct Case {
        const char* name;
        std::vector<const Ov_Object*> selected;
        // Runs parallel to `selected`: one answer for each object.
        std::vector<bool> coloured;
    };
    const Case cases[] = {
        {"a button alone", {&Button_Proto}, {false}},
        {"a string box alone", {&String_Proto}, {false}},
        {"a string box and a rectangle", {&String_Proto, &Rectangle_Proto}, {true, true}},
        {"a button and a rectangle", {&Button_Proto, &Rectangle_Proto}, {false, true}},
    };
    Show_Panel();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        std::vector<Ov_Object> objects;
        for (const Ov_Object* prototype : one.selected)
            objects.push_back(Drawn(*prototype));
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value_Of(object));
        selection.Set(Ov_VALUE, Ov_Value(list.To_Wrapper()));
        // A kind without a line style gives the error value, which can be compared afterwards like
        // any other.
        std::vector<Ov_Value> lines_before;
        for (const Ov_Object& object : objects)
            lines_before.push_back(object.Get(Ov_LINE_STYLE, Ov_GET_ERROR_VALUE));

        // Puts the choice back to the normal colour, so that every case clicks the guide swatch
        // from the same state.
        Selector().Set(Ov_VALUE, Ov_Value_Of(Color_Item(0)));
        Click(Swatch(1));
        for (size_t n = 0; n < objects.size(); ++n) {
            EXPECT_EQ(bool(objects[n].Get(GUIDE_OBJECT)), bool(one.coloured[n])) << n;
            if (!one.coloured[n]) {
                EXPECT_EQ(objects[n].Get(Ov_LINE_STYLE, Ov_GET_ERROR_VALUE), lines_before[n]) << n;
            }
        }
        Undo();
        // After undo the coloured and the untouched objects must all be as they were before the
        // click.
        for (size_t n = 0; n < objects.size(); ++n) {
            EXPECT_FALSE(bool(objects[n].Get(GUIDE_OBJECT))) << n;
            EXPECT_EQ(objects[n].Get(Ov_LINE_STYLE, Ov_GET_ERROR_VALUE), lines_before[n]) << n;
        }
    }
}

TEST_F(Tool_Panel_Test, TheDotsButtonShowsItsDialogWithoutBeingRecorded)
{
    Show_Panel();
    Select({Drawn(Rectangle_Proto)});
    // Opening a dialog changes no object, so the history stays empty even with a rectangle
    // selected.
    Click(Opener(0));
    EXPECT_TRUE(bool(color_dialog.Get(Ov_VISIBLE)));
    EXPECT_FALSE(bool(guide_dialog.Get(Ov_VISIBLE)));
    EXPECT_EQ(Entries(), 0);
    Click(Opener(1));
    EXPECT_TRUE(bool(guide_dialog.Get(Ov_VISIBLE)));
    EXPECT_EQ(Entries(), 0);
}

TEST_F(Tool_Panel_Test, PauseSetsThePausedStateAndTheFlashShowsAPurpleFrame)
{
    Show_Panel();
    Ov_Object pause = Pause_Group().Get_Object(PAUSE);
    Click(pause);
    EXPECT_TRUE(bool(menubar.Get(PAUSED)));
    Click(pause);
    EXPECT_FALSE(bool(menubar.Get(PAUSED)));
    // Neither pausing nor going on again is an entry to undo.
    EXPECT_EQ(Entries(), 0);

    Ov_Object frame = Objects_Of(Pause_Group().Get(Ov_GRAPHICAL_PARTS))[1];
    int x = 0, y = 0;
    // The frame's own corner is turned into window coordinates, since the pixel is read from the
    // window.
    ASSERT_TRUE(Ov_Translate_Coordinates(frame, 0, 0, screen_window, x, y));
    // Lets the window redraw before reading, else the pixel would show the state before the last
    // change. One pixel in from the corner lies on the frame's line.
    auto corner = [&] {
        Settle();
        COLORREF shown = 0;
        EXPECT_TRUE(Winapi_Display_Pixel(Handle(), x + 1, y + 1, &shown));
        return shown;
    };
    // Taken from the style the frame is expected to use, so the test holds no colour number of its
    // own.
    const COLORREF purple = Purple_Line_Style.Get_Data()->Color();
    EXPECT_NE(corner(), purple);
    // The flash is set by hand, so the test needs no timer to see both states.
    menubar.Set(PAUSE_FLASH, true);
    EXPECT_EQ(corner(), purple);
    menubar.Set(PAUSE_FLASH, false);
    EXPECT_NE(corner(), purple);
}

}  // namespace
}  // namespace shell_test
