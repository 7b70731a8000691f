// Menu items and menus: separators, spacing in a bar and in a pull-down menu, accelerators
// registered, shown and removed, check marks, selection highlights and the menu's frame.

#include <vector>

#include "Button_Test.h"
#include "Scoped_Value.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "widgets/Ov_Accelerators.h"
#include "widgets/Ov_Button_Styles.h"
#include "widgets/Ov_Menu_Drawing.h"

using namespace widget_test;
using ov_test::Drawing_Call;
using ov_test::Line_Call;
using ov_test::Rectangle_Call;

namespace {

// Fixture that puts one menu into the window of the base class. A test adds items with Item,
// changes slots such as the look or the command, and then either reads computed slots or has the
// item drawn and compares the calls recorded on the surface. Expected coordinates start from the
// position Item gives, 10 across and 20 down, so a change there moves the numbers in the drawing
// tests.
class Menu_Items : public Button_Test {
protected:
    Menu_Items()
    {
        menu = Widget_Aggregate.Create("test_menu");
        // The separator test reads this 9 back as the height of an item that is only a line.
        menu.Add(Ov_MENU_LINE_HEIGHT, 9);
        window.Add_Part(menu);
    }

    // A menu item of the menu, in the look.
    Ov_Object Item(Ov_Widget_Look look, const Ov_Value& command, const Ov_Object& owner = Ov_Object())
    {
        Ov_Object item = Menu_Item.Create();
        item.Set(Ov_LEFT, 10).Set(Ov_TOP, 20).Set(Ov_WIDGET_LOOK, Ov_Value(look)).Set(Ov_COMMAND, command);
        // Without an owner argument the default object is not valid, and the item goes into the
        // fixture's menu. The bar test passes its own owner.
        Ov_Object(owner.Is_Valid() ? owner : menu).Add_Part(item);
        return item;
    }

    Ov_Object Command(const char* label, const char* accelerator = nullptr)
    {
        Ov_Object command = Kept(Ov_Command.Create(label));
        command.Set(Ov_LABEL, label);
        // Without an accelerator the slot is left alone instead of being set to a null text.
        if (accelerator)
            command.Set(Ov_ACCELERATOR, accelerator);
        return command;
    }

    Ov_Object menu;
};

TEST_F(Menu_Items, SeparatorsAreALineByLookAsHighAsTheMenusLine)
{
    // The label is a placeholder: the loop overwrites it with 0 and then false, and either one
    // turns the item into a separator.
    Ov_Object item = Item(Ov_MOTIF_LOOK, "ignored");
    item.Set(Ov_WIDTH, 50).Set(Ov_HEIGHT, 12);
    // This one record, read while the look is Motif, also serves for the Windows colors expected
    // below.
    Computed_Colors_Record colors = item.Get(Ov_STYLE_RECORD);
    for (const Ov_Value& label : {Ov_Value(0), Ov_Value(false)}) {
        SCOPED_TRACE(label);
        item.Set(Ov_REAL_STRING_OR_OBJ, label);
        item.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MOTIF_LOOK));
        // The lines run from the left edge 10 to the last pixel inside the width, 10 + 50 - 1 =
        // 59. Motif puts the shadow on the item's top row, 20, and the highlight one row below.
        EXPECT_EQ(Drawn(item), (std::vector<Drawing_Call>{Line_Call(colors->shadow, 10, 20, 59, 20),
                                                          Line_Call(colors->highlight, 10, 21, 59, 21)}));
        item.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MACINTOSH_LOOK));
        EXPECT_EQ(Drawn(item), std::vector<Drawing_Call>{Line_Call(Ov_Separator_Grey_Line(), 10, 28, 59, 28)});
        item.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_WINDOWS_LOOK));
        EXPECT_EQ(Drawn(item), (std::vector<Drawing_Call>{Line_Call(colors->background, 10, 23, 59, 23),
                                                          Line_Call(colors->highlight, 10, 24, 59, 24)}));
        EXPECT_EQ(Ov_Object(item).Get(Ov_WIDTH), Ov_Value(50));
        // The formula answers with the menu's line height of 9, not with the 12 set as the item's
        // height.
        EXPECT_EQ(int(menu_item_height.Evaluate(item)), 9);
    }
    // A separator command makes a separator that takes no width.
    Ov_Object separator = Item(Ov_WINDOWS_LOOK, Ov_Value_Of(Kept(Menu_Line_Command.Create())));
    // Here the separator mark comes from the command, and it is true, where the loop above set 0
    // and false by hand.
    EXPECT_EQ(separator.Get(Ov_REAL_STRING_OR_OBJ), Ov_Value(true));
    EXPECT_EQ(int(separator.Get(Ov_WIDTH)), 0);
    EXPECT_EQ(int(menu_item_height.Evaluate(separator)), 9);
    // Alone, without a menu, it takes no height.
    Ov_Object alone = Kept(Menu_Item.Create());
    // The line height is read from the menu, and this item has none to ask.
    alone.Set(Ov_REAL_STRING_OR_OBJ, 0);
    EXPECT_EQ(int(menu_item_height.Evaluate(alone)), 0);
}

TEST_F(Menu_Items, SpacingDependsOnTheLookAndOnBeingInABar)
{
    Ov_Object bar_prototype = Kept(Widget_Aggregate.Create("test_menu_bar"));
    // Menu_Bar stands for the test's prototype while the guard lives, so an object created from
    // that prototype counts as a menu bar. The bar must therefore come from bar_prototype and not
    // from Widget_Aggregate directly.
    ov_test::Scoped_Value<Ov_Object> bar_guard(Menu_Bar, bar_prototype);
    Ov_Object bar = bar_prototype.Create();
    window.Add_Part(bar);
    struct Case {
        Ov_Widget_Look look;
        // The left and right offsets are those in a pull-down menu, bar_left and bar_right those
        // in a bar. The other three are checked on the pulled-down item alone.
        int top, bottom, accel, left, right, bar_left, bar_right;
    };
    // In the Windows look, for example, a pulled-down item keeps 22 pixels before its text and 19
    // after it, while the same look in a bar keeps 6 and 5.
    const Case cases[] = {
        {Ov_MOTIF_LOOK, 5, 5, 16, 15, 5, 5, 5},
        {Ov_WINDOWS_LOOK, 3, 5, 9, 22, 19, 6, 5},
        {Ov_MACINTOSH_LOOK, 2, 4, 11, 15, 6, 11, 10},
    };
    // Both items are made once and switched from look to look, so the offsets have to follow the
    // look slot after creation too.
    Ov_Object pulled = Item(Ov_MOTIF_LOOK, "Open");
    Ov_Object in_bar = Item(Ov_MOTIF_LOOK, "File", bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        pulled.Set(Ov_WIDGET_LOOK, Ov_Value(c.look));
        in_bar.Set(Ov_WIDGET_LOOK, Ov_Value(c.look));
        EXPECT_EQ(int(pulled.Get(Ov_MENU_ITEM_TOP_OFFSET)), c.top);
        EXPECT_EQ(int(pulled.Get(Ov_MENU_ITEM_BOT_OFFSET)), c.bottom);
        EXPECT_EQ(int(pulled.Get(Ov_MENU_ITEM_ACCEL_OFFSET)), c.accel);
        EXPECT_EQ(int(pulled.Get(Ov_MENU_ITEM_LEFT_OFFSET)), c.left);
        EXPECT_EQ(int(pulled.Get(Ov_MENU_ITEM_RIGHT_OFFSET)), c.right);
        EXPECT_EQ(int(in_bar.Get(Ov_MENU_ITEM_LEFT_OFFSET)), c.bar_left);
        EXPECT_EQ(int(in_bar.Get(Ov_MENU_ITEM_RIGHT_OFFSET)), c.bar_right);
        const Extents open = Measured("Open");
        // The width is the text between its two side offsets: in Motif 15 + text + 5.
        EXPECT_EQ(int(pulled.Get(Ov_WIDTH)), c.left + open.width + c.right);
        // The height counts the ascent of the text and not its descent: in Motif 5 + ascent + 5.
        EXPECT_EQ(int(menu_item_height.Evaluate(pulled)), c.top + open.ascent + c.bottom);
    }
    // The borders are indexed by the numeric value of the look, so their order must follow the
    // values of Ov_Widget_Look.
    const int borders[] = {2, 3, 1};
    for (int look = 0; look < 3; ++look) {
        menu.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_Widget_Look(look)));
        EXPECT_EQ(int(menu_border_size.Evaluate(menu)), borders[look]);
    }
    // Without a window there is nothing to measure with.
    Ov_Object away = Kept(Menu_Item.Create());
    away.Set(Ov_COMMAND, "Open");
    // The text counts as nothing here, and what remains equals the Motif offsets: 15 + 5 = 20
    // across and 5 + 5 = 10 down.
    EXPECT_EQ(int(away.Get(Ov_WIDTH)), 20);
    EXPECT_EQ(int(menu_item_height.Evaluate(away)), 10);
}

TEST_F(Menu_Items, AcceleratorIsParsedRegisteredShownAndRemoved)
{
    Ov_Object quit = Command("Quit", "CONTROL_q");
    Ov_Object item = Item(Ov_WINDOWS_LOOK, Ov_Value_Of(quit));
    // Reading this slot runs a formula that does more than build the text: it also parses the
    // command's key and registers it. The checks that follow look at those side effects, so the
    // read has to come first.
    EXPECT_EQ(item.Get(Ov_ACCELERATOR_STRING), Ov_Value("^q"));
    // The command was given a text, and the same slot now holds the parsed key.
    ASSERT_TRUE(Ov_Input_Char::Holds_Type(quit.Get(Ov_ACCELERATOR)));
    EXPECT_EQ(quit.Get(Ov_ACCELERATOR), Ov_Value(Ov_Input_Char("CONTROL_q", true)));
    EXPECT_EQ(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)), quit);
    // The item notes which command it registered and with which window. Both slots go back to 0
    // when the key is removed.
    EXPECT_EQ(item.Get_Object(Ov_ACCELERATOR_LIST), quit);
    EXPECT_EQ(item.Get_Object(Ov_ACCELERATOR_INTER), window);

    // The text ends 5 pixels before the item's right side; the width makes room for it.
    const Extents label = Measured("Quit"), accel = Measured("^q");
    // From left to right: the left offset 22, the label, the key's text, the accelerator offset 9
    // and the right offset 19 of the Windows look.
    EXPECT_EQ(int(item.Get(Ov_WIDTH)), 22 + label.width + accel.width + 9 + 19);
    // A fixed width replaces the computed one, so the right edge lies at 10 + 120 = 130 whatever
    // the font measures.
    item.Set(Ov_WIDTH, 120).Set(Ov_HEIGHT, 20);
    Drawn(item);
    std::vector<Drawing_Call> texts = surface->Calls_Of("Draw_Text");
    // The label is drawn first and the key second, and the size is asserted because both entries
    // are indexed next.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], ov_test::Text_Call(Ov_Black, "Quit", 10 + 22, 20 + 3));
    EXPECT_EQ(texts[1], ov_test::Text_Call(Ov_Black, "^q", 10 + 120 - accel.width - 5, 20 + 3));

    // Inactive, the key goes; active again, it comes back (the formula runs again when read,
    // as the next update reads it).
    item.Set(Ov_ACTIVE_2, false);
    item.Get(Ov_ACCELERATOR_STRING);
    EXPECT_FALSE(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)).Is_Valid());
    EXPECT_EQ(item.Get(Ov_ACCELERATOR_LIST), Ov_Value(0));
    EXPECT_EQ(item.Get(Ov_ACCELERATOR_INTER), Ov_Value(0));
    item.Set(Ov_ACTIVE_2, true);
    item.Get(Ov_ACCELERATOR_STRING);
    EXPECT_EQ(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)), quit);
    // The command's own active slot counts like the item's: turning it off takes the key away
    // although the item's slot is true.
    quit.Set(Ov_ACTIVE, false);
    item.Get(Ov_ACCELERATOR_STRING);
    EXPECT_FALSE(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)).Is_Valid());
    quit.Set(Ov_ACTIVE, true);

    // Another command takes the key's place; a plain label has none.
    Ov_Object open = Command("Open", "CONTROL_o");
    // The item must drop the key of the command it had before it takes on the new one, or both
    // keys would answer in the window.
    item.Set(Ov_COMMAND, open);
    item.Get(Ov_ACCELERATOR_STRING);
    EXPECT_FALSE(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)).Is_Valid());
    EXPECT_EQ(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_o", true)), open);
    item.Set(Ov_COMMAND, "Open");
    item.Get(Ov_ACCELERATOR_STRING);
    EXPECT_FALSE(item.Get(Ov_ACCELERATOR_STRING).Has_Value());
    EXPECT_FALSE(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_o", true)).Is_Valid());
    EXPECT_EQ(item.Get(Ov_ACCELERATOR_LIST), Ov_Value(0));
}

TEST_F(Menu_Items, ItemOfAPopUpRegistersItsKeyWithTheWidgetsWindow)
{
    Ov_Object popup_prototype = Kept(Ov_Window.Create("test_popup_prototype"));
    // The slot is added to the prototype so that the instance can set it below without
    // Ov_SET_MAY_CREATE.
    popup_prototype.Add(Ov_FOR_ITEM, 0);
    ov_test::Scoped_Value<Ov_Object> popup_guard(Pop_Up_Menu_From_Widget, popup_prototype);
    Ov_Object owner = Widget(Button, Ov_WINDOWS_LOOK, "Choose");
    Ov_Object popup = Kept(popup_prototype.Create());
    // This link leads from the pop-up back to the button, and through the button to the window
    // that should get the key.
    popup.Set(Ov_FOR_ITEM, owner);
    Ov_Object quit = Command("Quit", "CONTROL_q");
    Ov_Object item = Menu_Item.Create();
    item.Set(Ov_COMMAND, quit);
    popup.Add_Part(item);
    EXPECT_EQ(item.Get(Ov_ACCELERATOR_STRING), Ov_Value("^q"));
    EXPECT_EQ(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)), quit);
    // The item lies in the pop-up, which is a window of its own, yet the key is registered with
    // the window that holds the button.
    EXPECT_EQ(item.Get_Object(Ov_ACCELERATOR_INTER), window);
}

TEST_F(Menu_Items, CheckMarkIsAtMostTwelvePixelsTall)
{
    Ov_Object item = Item(Ov_WINDOWS_LOOK, "Grid");
    item.Set(Ov_CHECKED_ITEM, true).Set(Ov_WIDTH, 80);
    struct Case {
        int height;
        bool active;
        Ov_Widget_Look look;
        bool selected;
        // A reference, so the styles named in the table must outlive it.
        const Ov_Style& line;
        std::vector<int> points;
    };
    // The points are three pairs of x and y, followed by a 0. In an item at top 20 and 20 pixels
    // high, the mark runs from 24 to 36, the full 12 pixels, with 4 left above and below. At a
    // height of 10 it runs from 22 to 28, 6 pixels, with 2 left above and below.
    const Case cases[] = {
        {20, true, Ov_WINDOWS_LOOK, false, Ov_Line_2, {12, 30, 15, 36, 20, 24, 0}},
        {10, true, Ov_WINDOWS_LOOK, false, Ov_Line_2, {12, 25, 15, 28, 20, 22, 0}},
        {20, false, Ov_WINDOWS_LOOK, false, Ov_Inactive_Check_Mark_Line, {12, 30, 15, 36, 20, 24, 0}},
        {20, true, Ov_MACINTOSH_LOOK, true, Ov_Selected_Check_Mark_Line, {12, 30, 15, 36, 20, 24, 0}},
        {20, true, Ov_MOTIF_LOOK, true, Ov_Line_2, {12, 30, 15, 36, 20, 24, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.height << c.active << c.look << c.selected);
        // Every slot the table varies is set again for each case, so nothing carries over from the
        // case before.
        item.Set(Ov_HEIGHT, c.height).Set(Ov_ACTIVE, c.active).Set(Ov_WIDGET_LOOK, Ov_Value(c.look));
        item.Set(Ov_INTERIM_SELECTED, c.selected);
        Drawn(item);
        std::vector<Drawing_Call> marks = surface->Calls_Of("Draw_Triangle");
        // The last entry is read next, and back() on an empty vector is undefined.
        ASSERT_FALSE(marks.empty());
        EXPECT_EQ(marks.back().numbers, c.points);
        EXPECT_EQ(marks.back().line_style, c.line);
    }
    // A command's check mark shows; none without one.
    Ov_Object grid = Command("Grid");
    // The slot is created with the value false, so this covers a command that has a check slot but
    // is not checked.
    grid.Set(Ov_CHECKED_ITEM, false, Ov_SET_MAY_CREATE);
    Ov_Object checked = Item(Ov_WINDOWS_LOOK, Ov_Value_Of(grid));
    // The mark of the last case is still on the surface. The empty list after the next drawing
    // therefore shows both that Drawn starts afresh and that an unchecked command draws no mark.
    EXPECT_TRUE(surface->Calls_Of("Draw_Triangle").size() > 0);
    Drawn(checked);
    EXPECT_TRUE(surface->Calls_Of("Draw_Triangle").empty());
    grid.Set(Ov_CHECKED_ITEM, true);
    Drawn(checked);
    EXPECT_EQ(surface->Calls_Of("Draw_Triangle").size(), 1u);
}

TEST_F(Menu_Items, SelectedItemsAreHighlightedByLook)
{
    Ov_Object item = Item(Ov_WINDOWS_LOOK, "Open");
    item.Set(Ov_WIDTH, 80).Set(Ov_HEIGHT, 20).Set(Ov_INTERIM_SELECTED, true);
    Drawn(item);
    // The highlight must be the first call and cover the whole item, since a later one would paint
    // over the label.
    EXPECT_EQ(surface->Calls().front(), Rectangle_Call(Ov_Null_Style, Ov_Yellow, 10, 20, 80, 20));
    EXPECT_EQ(First("Draw_Text").line_style, Ov_Black);
    item.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MACINTOSH_LOOK));
    Drawn(item);
    EXPECT_EQ(surface->Calls().front(), Rectangle_Call(Ov_Null_Style, Ov_Black, 10, 20, 80, 20));
    // The Macintosh look inverts the item, white text on black, and places the text at its own
    // offsets of 15 and 2.
    EXPECT_EQ(First("Draw_Text"), ov_test::Text_Call(Ov_White, "Open", 10 + 15, 20 + 2));
    // A black label object shows white on the black highlight, and stays black.
    Ov_Object label = Ov_Rectangle.Create("black_label");
    label.Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 10).Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    item.Set(Ov_COMMAND, label);
    Drawn(item);
    std::vector<Drawing_Call> rectangles = surface->Calls_Of("Draw_Rectangle");
    // The first rectangle is the highlight, the second the label object itself, moved to the left
    // offset of the look.
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[1].line_style, Ov_White);
    EXPECT_EQ(rectangles[1].numbers[0], 10 + 15);
    EXPECT_EQ(label.Get(Ov_LINE_STYLE), Ov_Value(Ov_Black.To_Wrapper()));
    item.Set(Ov_COMMAND, "Open");

    // SELECTED shows only with FINAL_FEEDBACK_WANTED.
    item.Set(Ov_INTERIM_SELECTED, false).Set(Ov_VALUE, "Open");
    Drawn(item);
    // An item without a highlight starts by pushing its clip rectangle, so the first call tells
    // the two cases apart.
    EXPECT_EQ(surface->Calls().front().operation, "Push_Clip_Rect");
    item.Set(Ov_FINAL_FEEDBACK_WANTED, true);
    Drawn(item);
    EXPECT_EQ(surface->Calls().front().operation, "Draw_Rectangle");
}

TEST_F(Menu_Items, MenusAreFramedByLookAroundTheirItems)
{
    Ov_Object bar_prototype = Kept(Widget_Aggregate.Create("test_menu_bar"));
    ov_test::Scoped_Value<Ov_Object> bar_guard(Menu_Bar, bar_prototype);
    menu.Set(Ov_LEFT, 5).Set(Ov_TOP, 6).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 50);
    // The menu is a plain aggregate, so the style slots used in drawing are set here and created
    // if they are missing.
    menu.Set(Ov_STYLE_RECORD, Ov_Get_Computed_Colors_Record_Form, Ov_SET_MAY_CREATE);
    menu.Set(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper(), Ov_SET_MAY_CREATE);
    menu.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MACINTOSH_LOOK));
    // Returns at most the first two rectangles, which are the frame, and leaves out what is drawn
    // later. The minimum keeps the range inside the vector when there is just one, as with the
    // bar.
    auto frame = [&](const Ov_Object& object) {
        surface->Forget_Calls();
        menu_draw(object, surface.get(), 0, 0);
        std::vector<Drawing_Call> rectangles = surface->Calls_Of("Draw_Rectangle");
        return std::vector<Drawing_Call>(rectangles.begin(), rectangles.begin() + std::min<std::size_t>(2, rectangles.size()));
    };
    // The pull-down menu's drop shadow, 3 pixels to the right and below.
    EXPECT_EQ(frame(menu), (std::vector<Drawing_Call>{Rectangle_Call(Ov_Black, Ov_Null_Style, 8, 9, 97, 47),
                                                      Rectangle_Call(Ov_Black, Ov_White, 5, 6, 99, 49)}));
    Ov_Object bar = bar_prototype.Create();
    bar.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 20);
    bar.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MACINTOSH_LOOK));
    window.Add_Part(bar);
    // The bar has no shadow, hence one rectangle. It starts one pixel outside at the left and top
    // and is 202 wide, so those edges and the right one fall outside the 200 by 20 bar, and the
    // bottom line on row 19 is the edge that shows.
    EXPECT_EQ(frame(bar), std::vector<Drawing_Call>{Rectangle_Call(Ov_Black, Ov_White, -1, -1, 202, 21)});

    menu.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_WINDOWS_LOOK));
    surface->Forget_Calls();
    menu_draw(menu, surface.get(), 0, 0);
    Computed_Colors_Record colors = menu.Get(Ov_STYLE_RECORD);
    // The fifth call fills the inside, 2 pixels in on each side: 5 + 2, 6 + 2, 100 - 4 and 50 - 4.
    // The index depends on four calls coming before it, so a change in how the frame is drawn
    // moves it.
    EXPECT_EQ(surface->Calls()[4], Rectangle_Call(Ov_Null_Style, colors->foreground, 7, 8, 96, 46));
    surface->Forget_Calls();
    menu_mask(menu, surface.get(), 1, 2);
    // The mask covers the menu's full size, moved by the offsets passed in: 5 + 1 = 6 and 6 + 2 =
    // 8.
    EXPECT_EQ(surface->Calls(), std::vector<Drawing_Call>{Rectangle_Call(Ov_Null_Style, Ov_On_Bits, 6, 8, 100, 50)});
}

TEST_F(Menu_Items, OtherLabelsEndTheDrawing)
{
    Ov_Object item = Item(Ov_WINDOWS_LOOK, "Open");
    // A float is neither text nor object, nor one of the values 0, false and true that make a
    // separator. The name is set because the message quotes it.
    item.Set_Name("odd_item").Set(Ov_REAL_STRING_OR_OBJ, 2.5f);
    EXPECT_OV_FATAL(Drawn(item), ov_test::Fatal_Text_After("** Orvane_Error: String slot of widget <odd_item> should "
                                                           "have string or object type, but value is 2.5\n"));
}

}  // namespace
