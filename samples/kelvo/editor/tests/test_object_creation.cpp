// Creating objects by rubber band: the band's size and place, the sizes and styles each kind
// of object takes, and the tool palette going back to its default after one creation.

#include <string>

#include "Editor_Parts.h"
#include "Object_Lists.h"
#include "Ov_Test_Support.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Drawing_Area.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Object_Creation.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Registered by name here and used below as plain slot keys: COLOR links the interactor to the
// colour selector, and LINE_SLOT and FILL_SLOT hold the styles that a styled creation must end up
// with.
const Ov_Slot_Key COLOR_KEY = Ov_Register_Slot_Name("COLOR");
const Ov_Slot_Key LINE_SLOT_KEY = Ov_Register_Slot_Name("LINE_SLOT");
const Ov_Slot_Key FILL_SLOT_KEY = Ov_Register_Slot_Name("FILL_SLOT");


class Object_Creation_Test : public ::testing::Test {
protected:
    // Wires up a small editor by hand: the window holds the drawing area and the interactor, and
    // the interactor reaches the palette and the colour selector through its slots. The palette
    // and the selector stay outside the window, so the destructor has to name them itself.
    Object_Creation_Test()
    {
        window = Ov_Group.Create("drawing window");
        area = make_drawing_area();
        // An offset other than zero shows whether the band is converted from the window to the
        // area: a band at (105, 58) must give an object at (100, 50).
        area.Set(Ov_LEFT, 5).Set(Ov_TOP, 8);
        window.Add_Part(area);
        interactor = make_create_objects_interactor();
        window.Add_Part(interactor);

        // Prototypes of each kind: a rectangle (2), a line (5), a string box (3, its own
        // height), a button (8, its own colours), all growing.
        rectangle = Kind(Ov_Rectangle, "rect proto", 2);
        line = Kind(Ov_Line, "line proto", 5);
        string_box = Kind(Ov_Rectangle, "string proto", 3);
        string_box.Set(Ov_HEIGHT, 25);
        button = Kind(Ov_Rectangle, "button proto", 8);
        // Blue differs from the selector's red and dashed styles, so a button that wrongly took
        // the selector's styles would be noticed.
        button.Set(Ov_LINE_STYLE, Ov_Blue.To_Wrapper()).Set(Ov_FILL_STYLE, Ov_Blue.To_Wrapper());

        select_item = Item("Arrow", 1, Ov_Object());
        palette = Ov_Group.Create("tool palette");
        // The same item is both the value and the default, so finding select_item in Ov_VALUE
        // after a creation means that the palette went back.
        palette.Add(Ov_VALUE, Ov_Value_Of(select_item)).Add(DEFAULT_VALUE, Ov_Value_Of(select_item));
        palette_interactor = Ov_One_Shot_Interactor.Create("palette interactor");
        palette.Add_Part(Ov_INTERACTOR, palette_interactor);

        colours = Ov_Group.Create("colour selector");
        // GUIDE_OBJECT is true here and false on each prototype from Kind, so a made object can
        // have it true only by taking it from the selector.
        colours.Add(LINE_SLOT_KEY, Ov_Value(Ov_Red.To_Wrapper()))
            .Add(FILL_SLOT_KEY, Ov_Value(Ov_Dashed_Line.To_Wrapper()))
            .Add(GUIDE_OBJECT, true);
        interactor.Add(PALETTE, palette).Add(COLOR_KEY, colours).Add(Ov_OPERATES_ON, area);
    }
    // select_item is in this list and also in items, because Item records what it makes. The
    // validity test before each Destroy keeps it from being destroyed twice.
    ~Object_Creation_Test() override
    {
        for (Ov_Object* doomed : {&window, &palette, &colours, &select_item, &rectangle, &line, &string_box, &button})
            if (doomed->Is_Valid())
                doomed->Destroy();
        for (Ov_Object& item : items)
            if (item.Is_Valid())
                item.Destroy();
    }

    // Makes a prototype whose TOOL_ITEM_VALUE is the number of its tool; Choose reads it back, so
    // the item and its prototype agree on the kind.
    static Ov_Object Kind(const Ov_Object& base, const char* name, int kind)
    {
        Ov_Object prototype = base.Create(name);
        prototype.Add(TOOL_ITEM_VALUE, kind).Set(Ov_GROWING, true, Ov_SET_MAY_CREATE).Add(GUIDE_OBJECT, false);
        return prototype;
    }

    // Makes a palette item and records it in items, so that a test may make as many as it likes
    // and leave them to the destructor.
    Ov_Object Item(const char* name, int kind, const Ov_Object& prototype)
    {
        Ov_Object item = Ov_Group.Create(name);
        item.Add(TOOL_ITEM_VALUE, kind).Add(Ov_ITEM_PROTOTYPE, prototype);
        items.push_back(item);
        return item;
    }

    // Puts a new item into the palette and then writes the start character of the palette's
    // interactor, which is what tells a single click from a double one. After a single click the
    // creation resets the palette, so a test that creates in a loop has to choose again each time.
    void Choose(const Ov_Object& prototype, bool double_click = false)
    {
        int kind = int(prototype.Get(TOOL_ITEM_VALUE));
        palette.Set(Ov_VALUE, Ov_Value_Of(Item("tool", kind, prototype)));
        palette_interactor.Set(Ov_START_CHAR,
                               Ov_Value(Ov_Input_Char(double_click ? "DOUBLE_LEFT_DOWN" : "LEFT_DOWN", true)));
    }

    // The band as the interactor gives it: in the window's coordinates.
    Ov_Object Create(bool as_line, int a, int b, int c, int d, const Ov_Object& old = Ov_Object())
    {
        // The last two numbers depend on as_line: the width and height of a box, or the window
        // coordinates of the line's second end.
        return create_new_object(interactor, Ov_Inter_Location(as_line, window, a, b, c, d), old);
    }

    Ov_Object window, area, interactor, palette, palette_interactor, colours, select_item;
    Ov_Object rectangle, line, string_box, button;
    std::vector<Ov_Object> items;

private:
    // As a member it is built before the constructor's body runs and destroyed after the
    // destructor's body, so it outlasts the objects made and destroyed there.
    Scoped_Editor_Parts parts;
};

struct Made_Box {
    int left, top, width, height;
};

Made_Box Made_Box_Of(const Ov_Object& object)
{
    return {int(object.Get(Ov_LEFT)), int(object.Get(Ov_TOP)), int(object.Get(Ov_WIDTH)), int(object.Get(Ov_HEIGHT))};
}

TEST_F(Object_Creation_Test, TheBandGivesPlaceSizeAndStylesAsTheKindTakesThem)
{
    struct Case {
        const char* what;
        Ov_Object* prototype;
        Made_Box band;  // in the window; the area lies at (5, 8)
        Made_Box expected;
        bool styled;
    };
    // The click gives 0 by 0 and becomes 40 by 40; the band 60 by 4 keeps its 60 and only the
    // height becomes 40. The string box takes the 70 but not the 90, since its height stays 25.
    const Case cases[] = {
        {"a click with the rectangle tool", &rectangle, {105, 58, 0, 0}, {100, 50, 40, 40}, true},
        {"a band 60 by 4", &rectangle, {105, 58, 60, 4}, {100, 50, 60, 40}, true},
        {"a string box keeps its height", &string_box, {105, 58, 70, 90}, {100, 50, 70, 25}, false},
        {"a button keeps its colours", &button, {105, 58, 70, 30}, {100, 50, 70, 30}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Choose(*row.prototype);
        Ov_Object made = Create(false, row.band.left, row.band.top, row.band.width, row.band.height);
        // An assertion that ends the test, because the reads below make sense only on an instance
        // of the chosen prototype.
        ASSERT_TRUE(made.Is_Instance_Of(*row.prototype));
        EXPECT_EQ(made.Get_Owner(), area);
        const Made_Box box = Made_Box_Of(made);
        EXPECT_EQ(box.left, row.expected.left);
        EXPECT_EQ(box.top, row.expected.top);
        EXPECT_EQ(box.width, row.expected.width);
        EXPECT_EQ(box.height, row.expected.height);
        if (row.styled) {
            EXPECT_EQ(Ov_Style(made.Get(Ov_LINE_STYLE)), Ov_Red);
            EXPECT_EQ(Ov_Style(made.Get(Ov_FILL_STYLE)), Ov_Dashed_Line);
            EXPECT_TRUE(bool(made.Get(GUIDE_OBJECT)));
        } else {
            // Compared with the prototype and not with a fixed colour, because the string box has
            // no line style of its own set here while the button has blue.
            EXPECT_EQ(made.Get(Ov_LINE_STYLE), row.prototype->Get(Ov_LINE_STYLE));
            EXPECT_FALSE(bool(made.Get(GUIDE_OBJECT)));
        }
        EXPECT_EQ(palette.Get_Object(Ov_VALUE), select_item);
    }
}

// A string or number box made with a click keeps its own width: 40 would leave its label no
// room for the entry box beside it. A band 10 or more across gives it the width drawn.
TEST_F(Object_Creation_Test, AClickGivesAStringBoxItsOwnWidth)
{
    // Neither 40 nor a band width used below, so the result shows which rule gave it.
    string_box.Set(Ov_WIDTH, 150);
    // The limit lies between 9 and 10: a band 9 across still gives the prototype's 150, one 10
    // across gives 10.
    const struct {
        int band_width, width;
    } cases[] = {{0, 150}, {9, 150}, {10, 10}, {70, 70}};
    for (const auto& row : cases) {
        Choose(string_box);
        const Ov_Object made = Create(false, 105, 58, row.band_width, 0);
        EXPECT_EQ(int(made.Get(Ov_WIDTH)), row.width) << row.band_width;
        EXPECT_EQ(int(made.Get(Ov_HEIGHT)), 25) << row.band_width;
    }
}

TEST_F(Object_Creation_Test, AShortLineBecomes40LongAlongItsLongerSide)
{
    struct Case {
        int dx, dy;
        int expected_x2, expected_y2;
    };
    // From (100, 50), the band (5, 3) is longer in x, so x2 becomes 100 + 40 = 140 and y2 stays 50
    // + 3 = 53. For (3, 5) it is y2 that becomes 90. The band (30, 2) is long enough and keeps its
    // ends.
    const Case cases[] = {{5, 3, 140, 53}, {3, 5, 103, 90}, {30, 2, 130, 52}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.dx) + ", " + std::to_string(row.dy));
        Choose(line);
        Ov_Object made = Create(true, 105, 58, 105 + row.dx, 58 + row.dy);
        EXPECT_EQ(int(made.Get(Ov_X1)), 100);
        EXPECT_EQ(int(made.Get(Ov_Y1)), 50);
        EXPECT_EQ(int(made.Get(Ov_X2)), row.expected_x2);
        EXPECT_EQ(int(made.Get(Ov_Y2)), row.expected_y2);
    }
}

TEST_F(Object_Creation_Test, AToolChosenWithADoubleClickStaysChosen)
{
    Choose(rectangle, true);
    Ov_Object chosen = palette.Get_Object(Ov_VALUE);
    // Two creations in a row, so that a tool kept for just one more use would fail too.
    Create(false, 10, 10, 50, 50);
    Create(false, 80, 10, 50, 50);
    EXPECT_EQ(palette.Get_Object(Ov_VALUE), chosen);
}

TEST_F(Object_Creation_Test, AnOldObjectIsCopiedWithoutTouchingPaletteOrStyles)
{
    Ov_Object old = rectangle.Create("old");
    old.Set(Ov_LEFT, 7).Set(Ov_LINE_STYLE, Ov_Blue.To_Wrapper());
    // A line tool is chosen while the old object is a rectangle, so a creation that looked at the
    // palette would give the wrong kind.
    Choose(line);
    Ov_Object chosen = palette.Get_Object(Ov_VALUE);
    Ov_Object made = Create(false, 105, 58, 60, 60, old);
    EXPECT_NE(made, old);
    EXPECT_EQ(made.Get_Owner(), area);
    // The old object's 7, not the 100 that the band would give.
    EXPECT_EQ(int(made.Get(Ov_LEFT)), 7);
    EXPECT_EQ(Ov_Style(made.Get(Ov_LINE_STYLE)), Ov_Blue);
    EXPECT_EQ(palette.Get_Object(Ov_VALUE), chosen);
    // The fixture doesn't record this object, so the test destroys it itself.
    old.Destroy();
}

TEST_F(Object_Creation_Test, TheInteractorFollowsTheChosenTool)
{
    struct Case {
        int tool;
        bool active;
        bool as_line;
    };
    const Case cases[] = {{1, false, false}, {2, true, false}, {3, true, false}, {4, true, false}, {5, true, true},
                          {6, false, false}, {7, true, false}, {8, true, false}, {9, false, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.tool);
        // Each item has the same rectangle prototype, so the differences in the two slots come
        // from the tool's number alone.
        palette.Set(Ov_VALUE, Ov_Value_Of(Item("tool", row.tool, rectangle)));
        EXPECT_EQ(bool(interactor.Get(Ov_ACTIVE)), row.active);
        EXPECT_EQ(bool(interactor.Get(Ov_AS_LINE)), row.as_line);
    }
    Ov_Object event = interactor.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    EXPECT_TRUE(event.Is_Instance_Of(Create_Object_Event));
}

}  // namespace
