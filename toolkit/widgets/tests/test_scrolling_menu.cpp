// The scrolling menu: selecting a range by dragging across the anchor, plain, Control and
// Shift clicks, inactive items in a range, a release outside and an abort, a click on the
// background, the one-choice modes, the command run and undone, the scroll bar's place by
// look, scrolling left out of the history, and reviewed pictures in the three looks.

#include <string>
#include <vector>

#include "Panel_Test.h"
#include "Reference_Picture.h"
#include "Window_Picture.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "widgets/Ov_Scrolling_Menu.h"

using namespace widget_test;

namespace {

// Drives a scrolling menu of six string items with simulated mouse input and compares two views of
// the choice: the items whose Ov_SELECTED is valid, and the list in the menu's Ov_VALUE. The
// constructor builds a new menu for each test, and helpers turn letters into items and items into
// screen points. A drag is pressed and moved first, then released or aborted by the test itself,
// so the selection can be checked while the button is still down. The picture tests reuse the same
// menu with the look as their parameter.
class Scrolling_Menus : public Panel_Test {
protected:
    Scrolling_Menus()
    {
        menu = Kept(Ov_Scrolling_Menu.Create("letters"));
        menu.Set(Ov_LEFT, 20).Set(Ov_TOP, 20).Set(Ov_WIDTH, 120).Set(Ov_HEIGHT, 200);
        menu.Set(Ov_ITEMS, List_Of({"a", "b", "c", "d", "e", "f"}));
        window.Add_Part(menu);
        Settle();
    }

    Ov_Object Letter(char letter) const
    {
        // Items are found by position, 'a' being 0 and 'f' being 5, so a test that replaces
        // Ov_ITEMS must keep the letters in this order.
        return Item(menu.Get_Object(Ov_SUB_MENU), letter - 'a');
    }
    Ov_Object Menu_Interactor() const { return menu.Get_Object(Ov_SUB_MENU).Get_Object(Ov_INTERACTOR); }

    // The letters whose items are selected, in order.
    std::string Selected() const
    {
        std::string letters;
        // Walks the items, not the value, so the letters come out in item order however they were
        // chosen.
        for (char letter = 'a'; letter <= 'f'; ++letter)
            if (Letter(letter).Get(Ov_SELECTED, Ov_GET_ERROR_VALUE).Is_Valid())
                letters += letter;
        return letters;
    }
    // The scrolling menu's VALUE as the letters it lists.
    std::string Value_Letters() const
    {
        std::string letters;
        // Keeps the order of the list, so comparing it with the same text as Selected also checks
        // that the value is in item order. The values listed must be strings.
        for (const Ov_Value& value : Values_In(menu.Get(Ov_VALUE)))
            letters += static_cast<const char*>(Ov_String(value));
        return letters;
    }

    void Drag(char from, std::initializer_list<char> through)
    {
        // The button stays down when Drag returns: the caller has to release it or abort the
        // interactor.
        Press_At(Middle_Of(Letter(from)));
        for (char letter : through)
            Move_To(Middle_Of(Letter(letter)));
    }

    Ov_Object menu;
};

TEST_F(Scrolling_Menus, DraggingSelectsTheRangeFromThePressAcrossIt)
{
    Drag('b', {'c', 'd', 'e'});
    EXPECT_EQ(Selected(), "bcde");
    // The range is worked out anew between the press on b and the pointer, so moving back to c
    // drops d and e. Moving on to a crosses the anchor: b stays, a joins and c goes.
    Move_To(Middle_Of(Letter('c')));
    EXPECT_EQ(Selected(), "bc");
    Move_To(Middle_Of(Letter('a')));
    EXPECT_EQ(Selected(), "ab");
    Release_At(Middle_Of(Letter('a')));
    EXPECT_EQ(Value_Letters(), "ab");
    EXPECT_EQ(Selected(), "ab");
}

TEST_F(Scrolling_Menus, PlainControlAndShiftClicks)
{
    // Leaves "ab" chosen, so the plain click on d below has something to replace.
    Drag('b', {'a'});
    Release_At(Middle_Of(Letter('a')));
    struct Step {
        char letter;
        std::vector<BYTE> modifiers;
        const char* chosen;
    };
    // The steps build on each other. The plain click leaves only d, Control adds f, and Shift on b
    // fills the range through f, with e in it though it was never clicked. Control on c, which is
    // already selected, takes nothing away.
    for (const Step& step : {Step{'d', {}, "d"}, Step{'f', {VK_CONTROL}, "df"}, Step{'b', {VK_SHIFT}, "bcdef"},
                             Step{'c', {VK_CONTROL}, "bcdef"}}) {
        SCOPED_TRACE(step.letter);
        Click(Letter(step.letter), step.modifiers);
        EXPECT_EQ(Value_Letters(), step.chosen);
        EXPECT_EQ(Selected(), step.chosen);
    }
}

TEST_F(Scrolling_Menus, AnInactiveItemInARangeStaysUnselected)
{
    Ov_Object c = Command("c");
    c.Set(Ov_ACTIVE, false);
    // A plain string has no slot to switch off, so a command object takes the place of c; the
    // other items keep their positions.
    menu.Set(Ov_ITEMS, List_Of({"a", "b", Ov_Value_Of(c), "d", "e", "f"}));
    Settle();
    Drag('a', {'b', 'c', 'd', 'e'});
    // The inactive item does not end the range: d and e beyond it are selected.
    EXPECT_EQ(Selected(), "abde");
    Release_At(Middle_Of(Letter('e')));
    EXPECT_EQ(Value_Letters(), "abde");
}

TEST_F(Scrolling_Menus, AReleaseOutsideKeepsTheRangeAndAnAbortRestoresTheChoiceAndAnchor)
{
    Drag('b', {'c', 'd'});
    // The menu reaches from 20 to 140 across and from 20 to 220 down, so this point is outside it
    // both ways.
    Release_At(On_Screen(window, 300, 240));
    EXPECT_EQ(Value_Letters(), "bcd");
    EXPECT_EQ(Ov_Inter_Get_State(Menu_Interactor()), Ov_INTER_WAITING);
    // The anchor outlives the release. It is kept here because the next drag starts at e, and the
    // abort must bring b back as the anchor.
    Ov_Object anchor = Menu_Interactor().Get_Object(Ov_INITIAL_REF_OBJECT);
    EXPECT_EQ(anchor, Letter('b'));

    Drag('e', {'f'});
    EXPECT_EQ(Selected(), "ef");
    Ov_Inter_Explicit_Abort(Menu_Interactor(), true);
    Settle();
    EXPECT_EQ(Selected(), "bcd");
    EXPECT_EQ(Value_Letters(), "bcd");
    EXPECT_EQ(Menu_Interactor().Get_Object(Ov_INITIAL_REF_OBJECT), anchor);
}

TEST_F(Scrolling_Menus, AClickOnTheBackgroundEmptiesTheChoice)
{
    // The pointer jumps from a to c without a move over b, yet b is selected: the range depends on
    // its two ends, not on the items passed.
    Drag('a', {'c'});
    Release_At(Middle_Of(Letter('c')));
    ASSERT_EQ(Selected(), "abc");
    Ov_Object f = Letter('f');
    // The point is 20 below the last item's bottom edge, so it hits no item. The menu must stay
    // tall enough to have background there.
    POINT below = On_Screen(f, 5, int(f.Get(Ov_HEIGHT)) + 20);
    Press_At(below);
    Release_At(below);
    EXPECT_FALSE(menu.Get(Ov_VALUE, Ov_GET_ERROR_VALUE).Has_Value());
    EXPECT_EQ(Selected(), "");
}

TEST_F(Scrolling_Menus, OneChoiceModes)
{
    menu.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    Settle();
    Click(Letter('b'));
    Click(Letter('d'));
    // With one choice the value is the string itself, not a list of one.
    EXPECT_EQ(menu.Get(Ov_VALUE), Ov_Value("d"));
    EXPECT_EQ(Selected(), "d");
    // The choice of d survives the change of mode, which is why the next click on d switches it
    // off.
    menu.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_TOGGLE));
    Settle();
    Click(Letter('d'));
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(menu.Get(Ov_VALUE).Is_Valid());
}

std::vector<Ov_Value> menu_runs;
void Record_Menu_Run(Ov_Object command)
{
    // Notes the command's value at the moment it runs, so later changes or an undo do not alter
    // the record.
    menu_runs.push_back(command.Get(Ov_VALUE));
}
Ov_Object_Method::Wrapper record_menu_run_wrapper(Record_Menu_Run, "scrolling_menu_test_record_run");
const Ov_Object_Method record_menu_run(&record_menu_run_wrapper, Record_Menu_Run);

TEST_F(Scrolling_Menus, AChoiceRunsTheCommandWithTheWholeValueAndUndoPutsItBack)
{
    // The record is shared by the whole program run and may hold entries from an earlier pass of
    // this test.
    menu_runs.clear();
    menu.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, Ov_Value(record_menu_run));
    Click(Letter('a'));
    Drag('c', {'d'});
    Release_At(Middle_Of(Letter('d')));
    // One run for the click and one for the drag: the moves within a drag run nothing. The history
    // grows by the same two entries, so one undo takes back the whole drag.
    ASSERT_EQ(menu_runs.size(), 2u);
    EXPECT_EQ(Values_In(menu_runs[1]), (std::vector<Ov_Value>{Ov_Value("c"), Ov_Value("d")}));
    ASSERT_EQ(History().size(), 2u);
    Undo();
    EXPECT_EQ(Value_Letters(), "a");
    EXPECT_EQ(Selected(), "a");
}

TEST_F(Scrolling_Menus, TheBarLiesInsideTheEdgeByLookAndTheMenuIsAlwaysMacintosh)
{
    Ov_Object bar = menu.Get_Object(Ov_V_SCROLLER);
    struct Case {
        Ov_Widget_Look look;
        int inset;
    };
    for (const Case& c : {Case{Ov_MOTIF_LOOK, 1}, Case{Ov_WINDOWS_LOOK, 3}, Case{Ov_MACINTOSH_LOOK, 3}}) {
        SCOPED_TRACE(c.look);
        Ov_Set_Default_Widget_Look(c.look);
        menu.Set(Ov_V_SCROLL_BAR_ON_LEFT, false);
        Settle();
        // With the bar on the right, its right edge lies the inset within the width of 120: at 119
        // in the Motif look and at 117 in the other two.
        EXPECT_EQ(int(bar.Get(Ov_LEFT)), 120 - c.inset - int(bar.Get(Ov_WIDTH)));
        menu.Set(Ov_V_SCROLL_BAR_ON_LEFT, true);
        Settle();
        EXPECT_EQ(int(bar.Get(Ov_LEFT)), c.inset);
        EXPECT_EQ(Ov_Widget_Look(menu.Get_Object(Ov_SUB_MENU).Get(Ov_WIDGET_LOOK)), Ov_MACINTOSH_LOOK);
        EXPECT_EQ(Ov_Widget_Look(Letter('a').Get(Ov_WIDGET_LOOK)), Ov_MACINTOSH_LOOK);
    }
}

TEST_F(Scrolling_Menus, ScrollingAddsNothingToTheHistory)
{
    // Cut down from 200 so that the items no longer fit; otherwise the arrow would have nothing to
    // scroll.
    menu.Set(Ov_HEIGHT, 50);
    Settle();
    Ov_Object bar = menu.Get_Object(Ov_V_SCROLLER);
    // The lower arrow of the bar.
    POINT arrow = On_Screen(menu, int(bar.Get(Ov_LEFT)) + int(bar.Get(Ov_WIDTH)) / 2,
                            int(bar.Get(Ov_TOP)) + int(bar.Get(Ov_HEIGHT)) - 5);
    int before = menu.Get(Ov_Y_OFFSET);
    Press_At(arrow);
    Release_At(arrow);
    EXPECT_NE(int(menu.Get(Ov_Y_OFFSET)), before);
    EXPECT_TRUE(History().empty());
}

struct Scrolling_Menu_Picture_Case {
    Ov_Widget_Look look;
    const char* picture;
};

class Scrolling_Menu_Pictures : public Scrolling_Menus, public ::testing::WithParamInterface<Scrolling_Menu_Picture_Case> {};

TEST_P(Scrolling_Menu_Pictures, ShowTheReviewedPicture)
{
    constexpr int Width = 160, Height = 120;
    // The window takes the size of the picture, and the menu, reaching to 110 and 90, lies wholly
    // within it.
    window.Set(Ov_WIDTH, Width).Set(Ov_HEIGHT, Height);
    menu.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 80).Set(Ov_LEFT, 10).Set(Ov_TOP, 10);
    Ov_Set_Default_Widget_Look(GetParam().look);
    menu.Set(Ov_VALUE, List_Of({"b", "c"}));
    Settle();
    EXPECT_REFERENCE_PICTURE(ov_test::Window_Picture(Handle_Of(window), Width, Height),
                             ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" / GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(EachLook, Scrolling_Menu_Pictures,
                         ::testing::Values(Scrolling_Menu_Picture_Case{Ov_MOTIF_LOOK, "scrolling_menu_motif.bmp"},
                                           Scrolling_Menu_Picture_Case{Ov_WINDOWS_LOOK, "scrolling_menu_windows.bmp"},
                                           Scrolling_Menu_Picture_Case{Ov_MACINTOSH_LOOK, "scrolling_menu_macintosh.bmp"}),
                         Picture_Case_Name());

}  // namespace
