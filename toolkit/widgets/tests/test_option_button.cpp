// The option button and the pop-up menu interactor: the first usable choice shown, the
// pop-up placed with the current choice over the button, choosing by press, drag and release
// with the command run and recorded (the press itself is not), a value set by the program,
// widths by look, release outside, a menu at the mouse, the pop-ups destroyed with their
// owners, the errors, and reviewed pictures in the three looks.

#include <string>
#include <utility>
#include <vector>

#include "Panel_Test.h"
#include "Reference_Picture.h"
#include "Window_Picture.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Option_Button.h"
#include "widgets/Ov_Pop_Up_Menus.h"

using namespace widget_test;

namespace {

// Runs noted by the recorder below, as command name and value in the order they happened. The
// recorder is a plain function with no object to store into, so the list is shared by the tests
// here, and the fixture empties it before each one.
std::vector<std::pair<std::string, Ov_Value>> option_runs;

void Record_Option_Run(Ov_Object command)
{
    // A command without a name is noted with an empty text, since a std::string must not be built
    // from a null pointer.
    option_runs.emplace_back(command.Get_Name() ? command.Get_Name() : "", command.Get(Ov_VALUE));
}
Ov_Object_Method::Wrapper record_option_run_wrapper(Record_Option_Run, "option_test_record_run");
// The method refers to the wrapper by address, so both are kept at namespace scope and live as
// long as the commands that use them.
const Ov_Object_Method record_option_run(&record_option_run_wrapper, Record_Option_Run);

// Fixture with one option button of three texts, whose command does nothing but note its run.
// Tests press, move and release at screen points, then compare the button's value, its label, the
// noted runs and the undo history.
class Option_Buttons : public Panel_Test {
protected:
    Option_Buttons()
    {
        option_runs.clear();
        button = Kept(Option_Button.Create("sizes"));
        button.Set(Ov_LEFT, 40).Set(Ov_TOP, 30).Set(Ov_ITEMS, List_Of({"Small", "Medium", "Large"}));
        button.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, Ov_Value(record_option_run));
        window.Add_Part(button);
        Settle();
    }

    // A button and a pop-up menu interactor keep their pop-up in the same slot, so the helpers
    // serve both.
    static Ov_Object Pop_Up(const Ov_Object& owner) { return owner.Get_Object(Ov_SUB_MENU); }
    // Ranks count from 0 and follow the order of Ov_ITEMS.
    static Ov_Object Menu_Item_Of(const Ov_Object& owner, int rank) { return Item(Ov_Pop_Up_Menu_Of(Pop_Up(owner)), rank); }
    static bool Shown(const Ov_Object& window) { return window.Get(Ov_VISIBLE).Is_Valid(); }
    static std::string Label(const Ov_Object& object)
    {
        return std::string(static_cast<const char*>(Ov_String(object.Get(Ov_REAL_STRING_OR_OBJ))));
    }
    // Half the button's fringe, where its face starts.
    int Half_Fringe() const
    {
        // Worked out from the slots at each call, so it stays right when a test changes the look.
        return button_fringe_size(button.Get(Ov_WIDGET_LOOK), button.Get(Ov_LEAVE_ROOM_FOR_FRINGE).Is_Valid(),
                                  false, false) /
               2;
    }

    Ov_Object button;
};

TEST_F(Option_Buttons, ShowTheFirstChoiceOpenOverTheButtonAndRecordOnlyTheChoice)
{
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value("Small"));
    EXPECT_EQ(Label(button), "Small");
    Ov_Object pop_up = Pop_Up(button);
    // Asserted, because the rest of the test works on this pop-up.
    ASSERT_TRUE(pop_up.Is_Instance_Of(Option_Sub_Window));
    EXPECT_FALSE(Shown(pop_up));

    Press_At(Middle_Of(button));
    EXPECT_TRUE(Shown(pop_up));
    // Opening the menu is not a command to undo, so the history stays empty until a choice is
    // made.
    EXPECT_TRUE(History().empty());
    // The current choice lies just inside the button's face.
    Ov_Object small = Menu_Item_Of(button, 0);
    // Compared in screen coordinates, since the button and the item lie in different windows.
    EXPECT_EQ(On_Screen(small, 0, 0).y, On_Screen(button, 0, 0).y + Half_Fringe() + 1);
    EXPECT_EQ(int(pop_up.Get(Ov_LEFT)), On_Screen(button, Half_Fringe(), 0).x);

    Ov_Object large = Menu_Item_Of(button, 2);
    Move_To(Middle_Of(large));
    // While the mouse is held the item is selected for the moment only. The release makes it the
    // choice and closes the pop-up.
    EXPECT_TRUE(large.Get(Ov_INTERIM_SELECTED).Is_Valid());
    Release_At(Middle_Of(large));
    EXPECT_FALSE(Shown(pop_up));
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value("Large"));
    EXPECT_EQ(Label(button), "Large");
    // The button's command ran once with the choice, and that is what was recorded.
    ASSERT_EQ(option_runs.size(), 1u);
    EXPECT_EQ(option_runs[0].second, Ov_Value("Large"));
    ASSERT_EQ(History().size(), 1u);
    // The history holds a copy of the command, and the copy leads back to the button's own
    // command.
    EXPECT_EQ(History()[0].Get_Object(SOURCE_OF_COPY), button.Get_Object(Ov_COMMAND));

    Undo();
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value("Small"));
    EXPECT_EQ(Label(button), "Small");
}

TEST_F(Option_Buttons, AValueSetByTheProgramSelectsAndShowsItsItem)
{
    button.Set(Ov_VALUE, "Medium");
    // The new value has to settle before the label and the menu's selection are read.
    Settle();
    EXPECT_EQ(Label(button), "Medium");
    EXPECT_TRUE(Menu_Item_Of(button, 1).Get(Ov_SELECTED).Is_Valid());
    EXPECT_FALSE(Menu_Item_Of(button, 0).Get(Ov_SELECTED).Is_Valid());
    Press_At(Middle_Of(button));
    // "Medium" is the second item, yet it lands on the same spot as "Small" did in the test
    // before. The pop-up as a whole must have opened higher by the item above it.
    EXPECT_EQ(On_Screen(Menu_Item_Of(button, 1), 0, 0).y, On_Screen(button, 0, 0).y + Half_Fringe() + 1);
    // A release away from the pop-up chooses nothing.
    Release_At(On_Screen(window, 300, 240));
    EXPECT_FALSE(Shown(Pop_Up(button)));
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value("Medium"));
    // The list is empty for two reasons at once: neither setting the value from the program nor
    // the release outside runs the command.
    EXPECT_TRUE(option_runs.empty());
    EXPECT_TRUE(History().empty());
}

TEST_F(Option_Buttons, TheFirstUsableElementIsTheValueWithoutAChoice)
{
    Ov_Object off = Command("Off");
    off.Set(Ov_ACTIVE, false);
    Ov_Object on = Command("On");
    // A command with an Ov_ID stands for that value, so choosing it gives 7 and not its label
    // "On".
    on.Set(Ov_ID, 7, Ov_SET_MAY_CREATE);
    Ov_Value separator = Ov_Value_Of(Kept(Menu_Line_Command.Create()));
    struct Case {
        Ov_Value items;
        Ov_Value value;
    };
    // The first list skips an inactive command and a separator and arrives at 7. The other two
    // hold nothing usable, and the value falls back to the very first element: true for the
    // separator, the label "Off" for the inactive command.
    for (const Case& c : {Case{List_Of({Ov_Value_Of(off), separator, Ov_Value_Of(on)}), Ov_Value(7)},
                          Case{List_Of({separator, Ov_Value_Of(off)}), Ov_Value(true)},
                          Case{List_Of({Ov_Value_Of(off)}), Ov_Value("Off")}}) {
        // A new button for each list, so no earlier choice can decide the value.
        Ov_Object other = Kept(Option_Button.Create());
        other.Set(Ov_ITEMS, c.items);
        window.Add_Part(other);
        Settle();
        EXPECT_EQ(other.Get(Ov_VALUE), c.value) << c.items;
    }
}

TEST_F(Option_Buttons, AreThePopUpsWidthAndRoomForTheMarkWide)
{
    struct Case {
        Ov_Widget_Look look;
        int extra;
    };
    for (const Case& c : {Case{Ov_MOTIF_LOOK, 28}, Case{Ov_WINDOWS_LOOK, 16}, Case{Ov_MACINTOSH_LOOK, 23}}) {
        button.Set(Ov_WIDGET_LOOK, Ov_Value(c.look));
        Settle();
        // With a pop-up 100 pixels wide the button is 128 wide in Motif, 116 in Windows and 123 in
        // the Macintosh look.
        EXPECT_EQ(int(button.Get(Ov_WIDTH)), int(Pop_Up(button).Get(Ov_WIDTH)) + c.extra) << c.look;
        // The look is set on the button alone and has to reach the menu inside the pop-up.
        EXPECT_EQ(Ov_Widget_Look(Ov_Pop_Up_Menu_Of(Pop_Up(button)).Get(Ov_WIDGET_LOOK)), c.look);
    }
}

TEST_F(Option_Buttons, ArePopUpsAreDestroyedWithTheirOwners)
{
    Ov_Object interactor = Ov_Pop_Up_Menu_Interactor.Create("menu_at_mouse");
    interactor.Set(Ov_ITEMS, List_Of({"Cut"}));
    window.Add_Part(interactor);
    Settle();
    // The handles are taken while the owners exist, since the slots that lead to the pop-ups go
    // with them. A handle stops being valid once its object is destroyed.
    std::vector<Ov_Object> pop_ups{Pop_Up(button), Pop_Up(interactor)};
    for (const Ov_Object& pop_up : pop_ups)
        ASSERT_TRUE(pop_up.Is_Valid());
    button.Destroy();
    interactor.Destroy();
    Settle();
    for (const Ov_Object& pop_up : pop_ups)
        EXPECT_FALSE(pop_up.Is_Valid());
}

TEST_F(Option_Buttons, AreFatalForASecondPopUpAndALabelThatIsNoTextOrObject)
{
    // The function is put into a slot as its formula, and the read makes it run. The button
    // already has its pop-up, so this is the second call.
    EXPECT_OV_FATAL_THAT(button.Set(Ov_FOR_ITEM, create_sub_menu); button.Get(Ov_FOR_ITEM),
                         ::testing::EndsWith(ov_test::Fatal_Text("create_sub_menu called but already has a menu")));
    // The start and the end of the message are matched separately, which leaves the widget's name
    // between them open.
    EXPECT_OV_FATAL_THAT(
        button.Set(Ov_REAL_STRING_OR_OBJ, 5); Settle(),
        ::testing::AllOf(::testing::StartsWith("** Orvane_Error: String slot of widget <"),
                         ::testing::EndsWith(ov_test::Fatal_Text_After(
                             "> should have string or object type, but value is 5\n"))));
}

TEST_F(Option_Buttons, APopUpMenuInteractorOpensItsMenuAtTheMouse)
{
    Ov_Object interactor = Kept(Ov_Pop_Up_Menu_Interactor.Create("menu_at_mouse"));
    Ov_Object copy = Command("Copy");
    // The recorder sits on the item's own command here, and not on a command of the owner as with
    // the option button.
    copy.Set(Ov_DO_METHOD, Ov_Value(record_option_run));
    interactor.Set(Ov_ITEMS, List_Of({"Cut", Ov_Value_Of(copy)}));
    window.Add_Part(interactor);
    Settle();
    POINT press = On_Screen(window, 200, 150);
    Press_At(press);
    Ov_Object pop_up = Pop_Up(interactor);
    EXPECT_TRUE(Shown(pop_up));
    // With no current choice to line up, the pop-up's top left corner goes exactly to the pressed
    // point.
    EXPECT_EQ(int(pop_up.Get(Ov_LEFT)), press.x);
    EXPECT_EQ(int(pop_up.Get(Ov_TOP)), press.y);
    Ov_Object copy_item = Menu_Item_Of(interactor, 1);
    Move_To(Middle_Of(copy_item));
    Release_At(Middle_Of(copy_item));
    EXPECT_FALSE(Shown(pop_up));
    // One run, by the chosen command itself, with its label as the value.
    EXPECT_EQ(option_runs, (std::vector<std::pair<std::string, Ov_Value>>{{"Copy", Ov_Value("Copy")}}));
    EXPECT_EQ(interactor.Get(Ov_VALUE), Ov_Value("Copy"));
    // The interactor must be back in its waiting state after the release, or it would not take the
    // next press.
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_WAITING);
}

}  // namespace

namespace {

struct Option_Button_Picture_Case {
    Ov_Widget_Look look;
    const char* picture;
};

// Inherits the fixture's button, so the picture shows that button and a second one made in the
// test.
class Option_Button_Pictures : public Option_Buttons, public ::testing::WithParamInterface<Option_Button_Picture_Case> {};

// An option button showing its choice beside an inactive one.
TEST_P(Option_Button_Pictures, ShowTheReviewedPicture)
{
    // The window and the picture taken of it share this size, so a change here needs new reference
    // pictures.
    constexpr int Width = 200, Height = 100;
    window.Set(Ov_WIDTH, Width).Set(Ov_HEIGHT, Height);
    button.Set(Ov_LEFT, 10).Set(Ov_TOP, 5).Set(Ov_VALUE, "Medium");
    Ov_Object inactive = Kept(Option_Button.Create("inactive"));
    inactive.Set(Ov_LEFT, 10).Set(Ov_TOP, 50).Set(Ov_ITEMS, List_Of({"Red", "Blue"}));
    // The button is made inactive through its command, not by a slot of its own.
    inactive.Get_Object(Ov_COMMAND).Set(Ov_ACTIVE, false);
    window.Add_Part(inactive);
    // The default look changes after both buttons exist, so they have to follow it, and settling
    // lets them redraw before the picture is taken.
    Ov_Set_Default_Widget_Look(GetParam().look);
    Settle();
    EXPECT_REFERENCE_PICTURE(ov_test::Window_Picture(Handle_Of(window), Width, Height),
                             ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" / GetParam().picture);
}

// One stored picture for each look, so a change in one look's drawing fails that case alone.
INSTANTIATE_TEST_SUITE_P(EachLook, Option_Button_Pictures,
                         ::testing::Values(Option_Button_Picture_Case{Ov_MOTIF_LOOK, "option_button_motif.bmp"},
                                           Option_Button_Picture_Case{Ov_WINDOWS_LOOK, "option_button_windows.bmp"},
                                           Option_Button_Picture_Case{Ov_MACINTOSH_LOOK, "option_button_macintosh.bmp"}),
                         Picture_Case_Name());

}  // namespace
