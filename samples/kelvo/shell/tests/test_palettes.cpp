// The tool palette and the mouse-event palette: their items, the one choice they share, the
// emptied selection, the greyed arrows during a demonstration and the arrows in documents.

#include <sstream>
#include <string>
#include <vector>

#include "Panel_Test.h"
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Mouse_Events.h"
#include "editor/Mouse_State.h"
#include "events/Revision_Prototypes.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/base/Object_Kinds.h"
#include "objects/Ov_Load_Save_Context.h"
#include "shell/Palettes.h"

namespace shell_test {
namespace {

// The prototype is held by address: the table is filled during static initialisation, and the
// handle behind the pointer is read when a test runs. A null pointer marks a tool without a
// prototype.
struct Tool_Item {
    const char* name;
    int kind;
    const Ov_Object* prototype;
};

const std::vector<Tool_Item> tools_without_cards = {
    {"Arrow", 1, nullptr},
    {"Text", 2, &Text_Proto},
    {"Rect", 2, &Rectangle_Proto},
    {"Circle", 2, &Arc_Proto},
    {"Line", 5, &Line_Proto},
    {"Arrow Line", 5, &Arrow_Line_Proto},
    {"String_Box", 3, &String_Proto},
    {"Number_Box", 3, &Number_Proto},
    {"Checkbox Widget", 2, &Check_Proto},
    {"Radio Button Widget", 2, &Radio_Proto},
    {"Button", 8, &Button_Proto},
    {"Timer Widget", 8, &Timer_Proto},
};

// Shows both palettes side by side, joined so that the tool palette's Ov_VALUE holds the choice
// for the two of them.
class Palettes_Test : public Panel_Test {
protected:
    Palettes_Test()
    {
        tools = make_tool_palette(true);
        arrows = make_mouse_event_palette();
        tools.Set(Ov_SELECTION_WIDGET, selection);
        // Through PALETTE the arrows reach the tool palette, where they read and write the shared
        // choice.
        arrows.Set(Ov_SELECTION_WIDGET, selection).Set(PALETTE, tools).Set(MENUBAR, menubar);
        Show(tools, 10, 10);
        Show(arrows, 200, 10);
        // Starts with something selected, so that a test can see a choice empty the selection or a
        // refused press leave it alone.
        Select({Keep(ROOT.Create("selected"))});
    }
    ~Palettes_Test() override
    {
        // Both palettes leave the window before they are destroyed. The arrow prototypes are
        // released last, since they are themselves the items of the arrow palette.
        screen_window.Remove_Part(tools);
        screen_window.Remove_Part(arrows);
        tools.Destroy();
        arrows.Destroy();
        release_event_arrow_prototypes();
    }

    bool Nothing_Selected() const { return Objects_Of(selection.Get(Ov_VALUE)).empty(); }

    Ov_Object tools, arrows;
};

TEST(Palettes, ToolPaletteListsEachToolWithItsKindAndPrototypeCardsOnlyWhenAsked)
{
    for (bool with_cards : {true, false}) {
        // A fresh copy for each round, so the two card tools added for one do not show up in the
        // other.
        std::vector<Tool_Item> expected = tools_without_cards;
        if (with_cards) {
            expected.push_back({"Card", 8, &Card_Proto});
            expected.push_back({"Deck", 8, &Deck_Proto});
        }
        Ov_Object palette = make_tool_palette(with_cards);
        std::vector<Ov_Object> items = Objects_Of(palette.Get(Ov_ITEMS));
        ASSERT_EQ(items.size(), expected.size()) << "with cards " << with_cards;
        for (size_t index = 0; index < items.size(); ++index) {
            SCOPED_TRACE(expected[index].name);
            EXPECT_STREQ(items[index].Get_Name(), expected[index].name);
            EXPECT_EQ(int(items[index].Get(TOOL_ITEM_VALUE)), expected[index].kind);
            // The Arrow tool may have no such slot, so the flags ask for a value to examine
            // instead of an error.
            const Ov_Value& prototype = items[index].Get(Ov_ITEM_PROTOTYPE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
            if (expected[index].prototype)
                EXPECT_EQ(Ov_Object(prototype), *expected[index].prototype);
            else
                EXPECT_FALSE(Ov_Object::Holds_Type(prototype));
        }
        // The Arrow is the first item, and it is both the present choice and the one to fall back
        // on.
        EXPECT_EQ(Ov_Object(palette.Get(Ov_VALUE)), items.front());
        EXPECT_EQ(Ov_Object(palette.Get(DEFAULT_VALUE)), items.front());
        palette.Destroy();
    }
}

TEST_F(Palettes_Test, AtStartTheArrowToolIsChosenAndNoEventArrowIsHighlighted)
{
    EXPECT_EQ(Highlighted(tools), std::vector<std::string>{"Arrow"});
    EXPECT_TRUE(Highlighted(arrows).empty());
    std::vector<std::string> names;
    for (const Ov_Object& arrow : Objects_Of(arrows.Get(Ov_ITEMS)))
        names.push_back(Name_Of(arrow));
    EXPECT_EQ(names, (std::vector<std::string>{"Click", "Dbl Click", "Down", "Dbl Down", "Drag", "Up"}));
    // The items are the prototypes themselves and not instances of them, which is why the shared
    // choice can be compared with a prototype in the tests below.
    EXPECT_EQ(Objects_Of(arrows.Get(Ov_ITEMS))[0], Click_Arrow_Proto);
    EXPECT_EQ(Objects_Of(arrows.Get(Ov_ITEMS))[2], Down_Arrow_Proto);
    EXPECT_EQ(Objects_Of(arrows.Get(Ov_ITEMS))[5], Up_Arrow_Proto);
}

TEST_F(Palettes_Test, ChoosingAnArrowMakesItTheSharedChoiceUntilAToolIsChosenAndEmptiesTheSelection)
{
    Click(Button_Named(arrows, "Drag"));
    // A click in the arrow palette changes the value of the tool palette. That value is none of
    // the tools, so no tool is highlighted.
    EXPECT_EQ(Ov_Object(tools.Get(Ov_VALUE)), Drag_Arrow_Proto);
    EXPECT_TRUE(Highlighted(tools).empty());
    EXPECT_EQ(Highlighted(arrows), std::vector<std::string>{"Drag"});
    EXPECT_TRUE(Nothing_Selected());

    // The first click emptied the selection, so it is filled again; otherwise the check after the
    // tool click would pass without proving anything.
    Select({Keep(ROOT.Create("selected again"))});
    Click(Button_Named(tools, "Rect"));
    EXPECT_EQ(Name_Of(Ov_Object(tools.Get(Ov_VALUE))), "Rect");
    EXPECT_EQ(Highlighted(tools), std::vector<std::string>{"Rect"});
    EXPECT_TRUE(Highlighted(arrows).empty());
    EXPECT_TRUE(Nothing_Selected());

    // Once chosen by hand, the arrows still follow the shared choice.
    Click(Button_Named(arrows, "Dbl Click"));
    Click(Button_Named(arrows, "Up"));
    EXPECT_EQ(Highlighted(arrows), std::vector<std::string>{"Up"});
    Click(Button_Named(tools, "Arrow"));
    EXPECT_TRUE(Highlighted(arrows).empty());
    EXPECT_EQ(Entries(), 0) << "a choice is never recorded";
}

TEST_F(Palettes_Test, EventArrowsAreGreyAndRefuseAPressWhileADemonstrationIsUnderWay)
{
    // A dialog number other than 0 means a demonstration is under way, and the arrows' Ov_ACTIVE
    // follows it.
    control.Set(DIALOG_NAME, 2);
    Settle();
    EXPECT_FALSE(bool(arrows.Get(Ov_ACTIVE)));
    Click(Button_Named(arrows, "Click"));
    EXPECT_EQ(Name_Of(Ov_Object(tools.Get(Ov_VALUE))), "Arrow");
    // The refused press must have no side effect either: the selection made in the constructor is
    // still there.
    EXPECT_FALSE(Nothing_Selected());

    control.Set(DIALOG_NAME, 0);
    Click(Button_Named(arrows, "Click"));
    EXPECT_EQ(Ov_Object(tools.Get(Ov_VALUE)), Click_Arrow_Proto);
}

TEST_F(Palettes_Test, DocumentsNameTheEventArrowsByTheirRegisteredNames)
{
    struct Case {
        const Ov_Object* arrow;
        const char* line;
    };
    const Case cases[] = {{&Click_Arrow_Proto, "PCLICK_PROTO"},   {&Dbl_Click_Arrow_Proto, "PDBL_CLICK_PROTO"},
                          {&Down_Arrow_Proto, "PDOWN_PROTO"},     {&Dbl_Down_Arrow_Proto, "PDBL_DOWN_PROTO"},
                          {&Drag_Arrow_Proto, "PDRAG_PROTO"},     {&Up_Arrow_Proto, "PUP_PROTO"}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.line);
        // Saves an instance and not the prototype, so the document has to name the prototype it
        // was made from.
        Ov_Object dropped = Keep(one.arrow->Create());
        std::ostringstream out;
        Ov_Default_Load_Save_Context.Save(out, Ov_Value_Of(dropped));
        // Clears what the context remembers from saving, so the load has to work from the text and
        // the registered names.
        Ov_Default_Load_Save_Context.Forget_Items();
        // The line breaks added in front and around the name make this a match of a whole line,
        // the first included; a longer name that merely contains it does not count.
        EXPECT_NE(("\n" + out.str()).find("\n" + std::string(one.line) + "\n"), std::string::npos) << out.str();
        std::istringstream in(out.str());
        Ov_Value loaded = Ov_Default_Load_Save_Context.Load(in);
        Ov_Default_Load_Save_Context.Forget_Items();
        ASSERT_TRUE(Ov_Object::Holds_Type(loaded));
        // The name must lead back to the prototype of this program and not to a loaded copy of it.
        EXPECT_TRUE(Keep(Ov_Object(loaded)).Is_Instance_Of(*one.arrow));
    }
    EXPECT_EQ(Mouse_State(Dbl_Down_Arrow_Proto.Get(MOUSE_STATE)), MOUSE_DOWN);
    EXPECT_TRUE(bool(Dbl_Down_Arrow_Proto.Get(DOUBLE_MOUSE)));
}

}  // namespace
}  // namespace shell_test
