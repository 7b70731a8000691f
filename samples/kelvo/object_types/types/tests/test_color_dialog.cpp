// The colour and highlight dialogs: where start-up puts them, the paths to their choosers,
// what the choices combine to, Apply over the kinds of selection with undo and redo, and
// closing.

#include <windows.h>
#include <winapi_testing.h>

#include "Color_Dialog_Test.h"
#include "Settle_Windows.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Window_Surface.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Screen_Centering.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Palette.h"
#include "objects/Ov_Object_Iterators.h"
#include "object_types/base/Style_Naming.h"
#include "platform_windows/Ov_Style.h"

using namespace color_dialog_test;

namespace {

// Checks two dialog windows, color and highlight, from their state at start-up to the styles their
// Apply writes into selected objects. A test reaches a chooser by following slot keys from a
// window, picks an item by its index, and reads the combined result back from the window's
// LINE_SLOT and FILL_SLOT. The Apply tests select objects, run the command, and compare line, fill
// and GUIDE_OBJECT before and after Undo and Redo; the selector's value is carried along with
// them. Several tests choose nothing first and so depend on the dialogs' initial choices, palette
// items 0 and 63 for one and a yellow Ov_Line_2 for the other.
Ov_Style Style_In(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Style(object.Get(key));
}

// The window's place among the screen's parts, newest first; -1 when it is none of them.
int Place_On_Screen(const Ov_Object& window)
{
    Ov_Part_Iterator parts(Ov_Screen);
    int place = 0;
    // The count moves in step with the iterator, so on a match it equals the number of parts
    // already passed.
    for (parts.Start(); !parts.Past_Last(); parts.Next(), ++place)
        if (parts.Get() == window)
            return place;
    return -1;
}

TEST_F(Color_Dialog_Test, StartUpPutsBothWindowsInvisibleAndCentredOnTheScreenColourFirst)
{
    for (const Ov_Object& window : {color, highlight}) {
        EXPECT_EQ(window.Get_Owner(), Ov_Screen);
        EXPECT_FALSE(bool(window.Get(Ov_VISIBLE)));
        // The division is in integers and an odd remainder is dropped: a width of 301 would give
        // 723 / 2 = 361. The numbers hold only while the fixture keeps the screen at 1024 by 768.
        EXPECT_EQ(int(window.Get(Ov_LEFT)), (1024 - int(window.Get(Ov_WIDTH))) / 2);
        EXPECT_EQ(int(window.Get(Ov_TOP)), (768 - int(window.Get(Ov_HEIGHT))) / 2);
        // A window of no width would pass the centring check too, at 512, so a real width is asked
        // for as well.
        EXPECT_GT(int(window.Get(Ov_WIDTH)), 100);
    }
    // Without this, a highlight window missing from the screen would give -1, and the comparison
    // below would pass for a color window at any place.
    ASSERT_GE(Place_On_Screen(highlight), 0);
    EXPECT_GT(Place_On_Screen(color), Place_On_Screen(highlight)) << "the colour dialog was added first";
    EXPECT_EQ(color.Get(Ov_TITLE), "Color Editor");
    EXPECT_EQ(highlight.Get(Ov_TITLE), "Guide Color Editor");

    // These are the choices the choosers begin with, the first and the last of the 64 palette
    // items. The Apply tests count on both.
    EXPECT_EQ(Style_In(color, LINE_SLOT), palette_style(0));
    EXPECT_EQ(Style_In(color, FILL_SLOT), palette_style(63));
    EXPECT_FALSE(bool(color.Get(GUIDE_OBJECT)));
    EXPECT_EQ(Style_In(highlight, LINE_SLOT), combined_style_of(Ov_Line_2, Ov_Yellow));
    // The highlight dialog has no fill to offer: its slot converts to a style that is not valid,
    // which Apply later writes into the object as it stands.
    EXPECT_FALSE(Style_In(highlight, FILL_SLOT).Is_Valid());
    EXPECT_TRUE(bool(highlight.Get(GUIDE_OBJECT)));
}

// Runs without the fixture, so it gives the screen its size itself.
TEST(Screen_Centering, AWindowLargerThanTheScreenGoesToZeroNeverBelow)
{
    // Ov_Screen is shared by the whole program, so its size is kept here and put back at the end.
    // The checks in between are EXPECTs, which carry on after a failure, so the restoring line is
    // still reached.
    const Ov_Value width = Ov_Screen.Get(Ov_WIDTH), height = Ov_Screen.Get(Ov_HEIGHT);
    Ov_Screen.Set(Ov_WIDTH, 1024).Set(Ov_HEIGHT, 768);
    struct Case {
        int width, height, left, top;
    };
    // Each direction is worked out by itself. 101 by 51 gives 923 / 2 = 461 and 717 / 2 = 358,
    // both rounded down. 2000 by 700 would start at -488 and is held at 0, while its top is still
    // 68 / 2 = 34. 300 by 900 is the reverse, with 724 / 2 = 362 and a top held at 0.
    for (const Case& size : {Case{101, 51, 461, 358}, Case{2000, 700, 0, 34}, Case{300, 900, 362, 0}}) {
        Ov_Object window = Ov_Window.Create();
        window.Set(Ov_WIDTH, size.width).Set(Ov_HEIGHT, size.height);
        center_on_screen(window);
        EXPECT_EQ(int(window.Get(Ov_LEFT)), size.left) << size.width;
        EXPECT_EQ(int(window.Get(Ov_TOP)), size.top) << size.height;
        window.Destroy();
    }
    Ov_Screen.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
}

// Walks from each window to its choosers by slot keys alone, so a change in the nesting of the
// dialogs' parts shows up here first. A chooser's owner is the map of items; the chooser's value
// is the chosen part itself, not an index, and is therefore compared with a part of that map.
TEST_F(Color_Dialog_Test, ThePathsReachEachChooserWithItsFirstChoice)
{
    struct Path {
        Ov_Object window;
        std::initializer_list<Ov_Slot_Key> keys;
        // How many graphical parts the chooser's map must have.
        int items;
        // Place in the map, from 0, of the item that is chosen before anyone clicks.
        int chosen;
    };
    // The highlight window has no separate fill and line columns, so its paths go through PALETTE
    // twice and then repeat the source key five times, where the color window's repeat it three
    // times. Fill styles begin at the last of 5, the solid one; line styles begin at 1, because
    // item 0 is the line-less choice.
    const Path paths[] = {
        {color, {PALETTE, FILL_SRC, PALETTE, COLOR_SRC, COLOR_SRC, COLOR_SRC}, 64, 63},
        {color, {PALETTE, FILL_SRC, PALETTE, STYLE_SRC, STYLE_SRC, STYLE_SRC}, 5, 4},
        {color, {PALETTE, LINE_SRC, PALETTE, COLOR_SRC, COLOR_SRC, COLOR_SRC}, 64, 0},
        {color, {PALETTE, LINE_SRC, PALETTE, STYLE_SRC, STYLE_SRC, STYLE_SRC}, 7, 1},
        {highlight, {PALETTE, PALETTE, COLOR_SRC, COLOR_SRC, COLOR_SRC, COLOR_SRC, COLOR_SRC}, 6, 0},
        {highlight, {PALETTE, PALETTE, STYLE_SRC, STYLE_SRC, STYLE_SRC, STYLE_SRC, STYLE_SRC}, 6, 1},
    };
    for (const Path& path : paths) {
        Ov_Object chooser = Along(path.window, path.keys);
        // Ends the test at the first wrong path, since the reads below mean nothing on another
        // kind of object.
        ASSERT_TRUE(chooser.Is_Instance_Of(Ov_Choice_Interactor));
        EXPECT_EQ(chooser.Get(Ov_HOW_SET), Ov_Value(Ov_CHOICE_SET));
        Ov_Object map = chooser.Get_Owner();
        EXPECT_EQ(Ov_Value_List(map.Get(Ov_GRAPHICAL_PARTS)).Length(), path.items);
        EXPECT_EQ(chooser.Get_Object(Ov_VALUE), Nth_Part(map, path.chosen));
    }
    // The guide line styles offer no line-less choice.
    Ov_Value_List guide_lines(Along(highlight, {PALETTE, PALETTE, STYLE_SRC, STYLE_SRC, STYLE_SRC, STYLE_SRC}).Get(Ov_ITEMS));
    // The list comes from one STYLE_SRC step short of the chooser's path, at the object that holds
    // the styles. A line-less entry would convert to a style that is not valid.
    for (guide_lines.Start(); !guide_lines.Past_Last(); guide_lines.Next())
        EXPECT_TRUE(Ov_Style(guide_lines.Get()).Is_Valid());
}

// Every choice is combined with the one still standing in the other chooser of the same column.
// Item 6 with style 1 gives a stippled red; changing only the style to 4 then gives plain red,
// with the colour kept.
TEST_F(Color_Dialog_Test, ChoicesCombineIntoTheWindowsStylesAndNameTheColour)
{
    Ov_Object fill_column = Along(color, {PALETTE, FILL_SRC, PALETTE});
    Choose(Along(fill_column, {COLOR_SRC, COLOR_SRC, COLOR_SRC}), 6);
    Choose(Along(fill_column, {STYLE_SRC, STYLE_SRC, STYLE_SRC}), 1);
    EXPECT_EQ(Style_In(color, FILL_SLOT), combined_style_of(Ov_Diamond_Stipple, palette_style(6)));
    // The colour's name is the second part of the column's first part. Its text begins with a
    // space, which belongs to the expected value.
    Ov_Object name = Nth_Part(Nth_Part(fill_column, 0), 1);
    EXPECT_EQ(name.Get(Ov_TEXT), " red");
    Choose(Along(fill_column, {STYLE_SRC, STYLE_SRC, STYLE_SRC}), 4);
    EXPECT_EQ(Style_In(color, FILL_SLOT), palette_style(6)) << "solid red is the palette's red";

    // The plain guide line in cyan is the stock cyan itself.
    Ov_Object guide_column = Along(highlight, {PALETTE, PALETTE});
    Choose(Along(guide_column, {STYLE_SRC, STYLE_SRC, STYLE_SRC, STYLE_SRC, STYLE_SRC}), 0);
    Choose(Along(guide_column, {COLOR_SRC, COLOR_SRC, COLOR_SRC, COLOR_SRC, COLOR_SRC}), 1);
    // Compared with the stock style itself: a plain line must add nothing to the colour, or the
    // two would differ.
    EXPECT_EQ(Style_In(highlight, LINE_SLOT), Ov_Cyan);
}

// The middle of the object, in its window's client coordinates.
POINT Middle_Of(const Ov_Object& window, const Ov_Object& object)
{
    int x = 0, y = 0;
    // An ASSERT cannot stand in a function that returns a value, so a failed translation is
    // reported and the point is still computed from what x and y hold.
    EXPECT_TRUE(Ov_Translate_Coordinates(object, 0, 0, window, x, y));
    // An object at 40,20 that is 16 wide and 10 high gives 48,25.
    return POINT{x + int(object.Get(Ov_WIDTH)) / 2, y + int(object.Get(Ov_HEIGHT)) / 2};
}

// Goes through real mouse input and drawn pixels, where the other tests set choices and run
// commands directly. It covers the way from a click to the chooser, from the choice to the redrawn
// sample, and from the Apply button to the history.
TEST_F(Color_Dialog_Test, ClicksInTheShownWindowChooseAndTheSampleShowsTheChoice)
{
    color.Set(Ov_VISIBLE, true);
    ov_test::Settle_Windows();
    // The cast is not checked at run time, so it relies on the window's surface being the Windows
    // kind. The handle is taken after the window has been shown and settled.
    HWND handle = static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(color))->Window_Handle();
    Ov_Object fill_column = Along(color, {PALETTE, FILL_SRC, PALETTE});
    // Two COLOR_SRC steps end at the map of squares; the chooser lies one step further.
    Ov_Object red = Nth_Part(fill_column.Get_Object(COLOR_SRC).Get_Object(COLOR_SRC), 6);
    Ov_Object sample = Nth_Part(Last_Part(color.Get_Object(PALETTE)), 0).Get_Object(PALETTE);
    Ov_Object square = Nth_Part(sample, 0);
    const POINT at_square = Middle_Of(color, square);
    COLORREF shown = 0;
    // Should the pixel not be readable, shown would stay at 0 and the colour check would report a
    // misleading black.
    ASSERT_TRUE(Winapi_Display_Pixel(handle, at_square.x, at_square.y, &shown));
    EXPECT_EQ(shown, RGB(255, 255, 255)) << "white at first";

    auto click = [&](const Ov_Object& object) {
        const POINT at = Middle_Of(color, object);
        // Moves the clock on before each click, so that consecutive clicks lie apart in time.
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Move_In(handle, at.x, at.y);
        Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, TRUE, at.x, at.y);
        Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, FALSE, at.x, at.y);
        // The injected input has to be worked off before the caller reads styles or pixels.
        ov_test::Settle_Windows();
    };
    // Lengths are compared with one taken just before, so the check does not depend on what
    // showing the window may have recorded.
    const int before_choosing = History_Length();
    click(red);
    EXPECT_EQ(Style_In(color, FILL_SLOT), palette_style(6));
    EXPECT_EQ(History_Length(), before_choosing) << "a choice is no change of the drawing";
    Ov_Object frame = Nth_Part(fill_column.Get_Object(COLOR_SRC), 1);
    EXPECT_EQ(int(frame.Get(Ov_LEFT)), int(red.Get(Ov_LEFT))) << "the feedback frames the chosen square";
    EXPECT_EQ(int(frame.Get(Ov_TOP)), int(red.Get(Ov_TOP)));
    // The same point as before the click: a changed pixel proves that the sample was redrawn, not
    // merely that the slot holds a new style.
    ASSERT_TRUE(Winapi_Display_Pixel(handle, at_square.x, at_square.y, &shown));
    EXPECT_EQ(shown, RGB(255, 0, 0));

    // The Apply button runs the command, which the window's undo handler records.
    Ov_Object box = Rectangle(Ov_Blue, Ov_Blue);
    // Apply is inactive while nothing is selected, so the click below needs this.
    Select({box});
    const int recorded = History_Length();
    click(Nth_Part(Last_Part(Last_Part(color.Get_Object(PALETTE))), 0));
    EXPECT_EQ(Style_In(box, Ov_FILL_STYLE), palette_style(6));
    EXPECT_EQ(History_Length(), recorded + 1);
    // Hidden and settled again, so the window does not stay on the screen after the test.
    color.Set(Ov_VISIBLE, false);
    ov_test::Settle_Windows();
}

// [SECTION] Apply of the colour dialog

TEST_F(Color_Dialog_Test, ApplyColoursOneRectangleAndMakesTheColourItemCurrent)
{
    // Starts from the other item, so that both the change to "Color" and its return on undo can be
    // seen.
    selector.Set(Ov_VALUE, "Guide");
    // The last argument makes the rectangle a guide object, which Apply must turn off and the
    // second Undo turn on again.
    Ov_Object box = Rectangle(Ov_Red, Ov_Blue, true);
    Select({box});
    ASSERT_TRUE(Active(color));
    Apply(color);
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), palette_style(0));
    EXPECT_EQ(Style_In(box, Ov_FILL_STYLE), palette_style(63));
    EXPECT_FALSE(bool(box.Get(GUIDE_OBJECT)));
    EXPECT_EQ(selector.Get(Ov_VALUE), "Color");
    EXPECT_EQ(History_Length(), 1) << "recorded once, through its property-change event";

    // The line-less choice takes the outline away.
    Choose(Along(color, {PALETTE, LINE_SRC, PALETTE, STYLE_SRC, STYLE_SRC, STYLE_SRC}), 0);
    // A second Apply to the same object makes an entry of its own. The first Undo therefore goes
    // back only to the palette line of the first Apply, and the second one to red, blue, guide and
    // the selector's "Guide".
    Apply(color);
    EXPECT_FALSE(Style_In(box, Ov_LINE_STYLE).Is_Valid());
    Undo();
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), palette_style(0));
    Undo();
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), Ov_Red);
    EXPECT_EQ(Style_In(box, Ov_FILL_STYLE), Ov_Blue);
    EXPECT_TRUE(bool(box.Get(GUIDE_OBJECT)));
    EXPECT_EQ(selector.Get(Ov_VALUE), "Guide");
}

// Holding no value is different from holding a style that is not valid. Apply writes the line and
// passes over such a fill, and neither Undo nor Redo may put a style there.
TEST_F(Color_Dialog_Test, AFillThatHeldNoValueStaysWithoutOneThroughUndoAndRedo)
{
    Ov_Object box = Rectangle(Ov_Red, Ov_Blue);
    box.Set(Ov_FILL_STYLE, Ov_No_Value);
    Select({box});
    Apply(color);
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), palette_style(0));
    EXPECT_FALSE(box.Get(Ov_FILL_STYLE).Has_Value());
    // The old values of an object lie side by side, line first and fill second. The missing fill
    // keeps its place in the list, marked by its tag, so undo can tell it from a style.
    Ov_Value_List old(Command_Of(color, 0).Get(Ov_OLD_VALUE));
    EXPECT_EQ(Ov_Style(old.Get_Nth(0)), Ov_Red);
    EXPECT_EQ(old.Get_Nth(1).Get_Tag(), Ov_No_Value.Get_Tag());
    Undo();
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), Ov_Red);
    EXPECT_FALSE(box.Get(Ov_FILL_STYLE).Has_Value());
    Redo();
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), palette_style(0));
    EXPECT_FALSE(box.Get(Ov_FILL_STYLE).Has_Value()) << "redo changes only what Apply changed";
}

TEST_F(Color_Dialog_Test, AStringBoxAloneIsNotColouredButWithAnotherObjectItIs)
{
    // A string box has a key colour (FILL_STYLE) and no LINE_STYLE.
    Ov_Object string_box = Made(String_Proto);
    const Ov_Value fill = string_box.Get(Ov_FILL_STYLE);
    selector.Set(Ov_VALUE, "Guide");
    Select({string_box});
    Apply(color);
    // Alone, the string box keeps its fill, yet Apply still switches the selector. That makes the
    // command undoable even though no object changed.
    EXPECT_EQ(string_box.Get(Ov_FILL_STYLE), fill);
    EXPECT_EQ(selector.Get(Ov_VALUE), "Color");
    Undo();
    EXPECT_EQ(selector.Get(Ov_VALUE), "Guide");

    Ov_Object box = Rectangle(Ov_Red, Ov_Blue);
    Select({string_box, box});
    Apply(color);
    // The same string box now takes the fill, since one other object in the selection is enough.
    EXPECT_EQ(Style_In(string_box, Ov_FILL_STYLE), palette_style(63));
    EXPECT_FALSE(string_box.Get_Without_Error(Ov_LINE_STYLE).Has_Value()) << "no line is added";
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), palette_style(0));
    EXPECT_EQ(Style_In(box, Ov_FILL_STYLE), palette_style(63));
}

TEST_F(Color_Dialog_Test, ApplyIsActiveOnlyForSomethingBesidesWidgetsPlacedByAClick)
{
    Ov_Object button = Made(Button_Proto), check = Made(Check_Proto), box = Rectangle(Ov_Red, Ov_Blue);
    struct Case {
        std::vector<Ov_Object> selected;
        bool active;
    };
    // Widgets alone leave Apply inactive however many there are. One rectangle among them is
    // enough to make it active, and nothing selected counts as inactive.
    const Case cases[] = {{{}, false}, {{button}, false}, {{button, check}, false}, {{button, box}, true}, {{box}, true}};
    for (const Case& entry : cases) {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : entry.selected)
            list.Add(Ov_Value_Of(object));
        // Only the selection's value is set here; whether Apply is active must follow from it in
        // both dialogs.
        selection.Set(Ov_VALUE, Ov_Value(list.To_Wrapper()));
        EXPECT_EQ(Active(color), entry.active) << entry.selected.size() << " selected";
        EXPECT_EQ(Active(highlight), entry.active);
    }
}

// The three differ in line and fill, and the guide flag alternates, so styles handed back to the
// wrong neighbour would be noticed. Redo has just one pair to give, the same for all three.
TEST_F(Color_Dialog_Test, UndoGivesEachOfSeveralObjectsItsOwnStylesAndRedoThePairToAll)
{
    Ov_Object a = Rectangle(Ov_Red, Ov_Blue, true), b = Rectangle(Ov_Green, Ov_Yellow), c = Rectangle(Ov_Cyan, Ov_Purple, true);
    Select({a, b, c});
    Apply(color);
    Undo();
    struct Expected {
        Ov_Object object;
        Ov_Style line, fill;
        bool guide;
    };
    for (const Expected& old : {Expected{a, Ov_Red, Ov_Blue, true}, Expected{b, Ov_Green, Ov_Yellow, false},
                                Expected{c, Ov_Cyan, Ov_Purple, true}}) {
        EXPECT_EQ(Style_In(old.object, Ov_LINE_STYLE), old.line);
        EXPECT_EQ(Style_In(old.object, Ov_FILL_STYLE), old.fill);
        EXPECT_EQ(bool(old.object.Get(GUIDE_OBJECT)), old.guide);
    }
    Redo();
    for (const Ov_Object& object : {a, b, c}) {
        EXPECT_EQ(Style_In(object, Ov_LINE_STYLE), palette_style(0));
        EXPECT_EQ(Style_In(object, Ov_FILL_STYLE), palette_style(63));
        EXPECT_FALSE(bool(object.Get(GUIDE_OBJECT)));
    }
}

// The order matters. a and b are alike, c lacks a fill, d is like a again, e differs in the line
// only and f from e in the fill only. An undo that carried one object's styles on to the next past
// such a break would fail here.
TEST_F(Color_Dialog_Test, ObjectsColouredAlikeAndUnlikeInTurnEachGetTheirOwnStylesBack)
{
    // Runs of alike objects broken by one whose line, or fill, differs or holds no value.
    Ov_Object a = Rectangle(Ov_Red, Ov_Blue), b = Rectangle(Ov_Red, Ov_Blue), c = Rectangle(Ov_Red, Ov_Blue),
              d = Rectangle(Ov_Red, Ov_Blue), e = Rectangle(Ov_Green, Ov_Blue), f = Rectangle(Ov_Green, Ov_Yellow);
    c.Set(Ov_FILL_STYLE, Ov_No_Value);
    struct Expected {
        Ov_Object object;
        Ov_Style line, fill;
        // When false the fill listed beside it is not compared: c is made with blue, but the value
        // is taken out before Apply.
        bool has_fill;
    };
    const Expected objects[] = {{a, Ov_Red, Ov_Blue, true},   {b, Ov_Red, Ov_Blue, true},
                                {c, Ov_Red, Ov_Blue, false},  {d, Ov_Red, Ov_Blue, true},
                                {e, Ov_Green, Ov_Blue, true}, {f, Ov_Green, Ov_Yellow, true}};
    Select({a, b, c, d, e, f});
    Apply(color);
    Undo();
    for (const Expected& old : objects) {
        EXPECT_EQ(Style_In(old.object, Ov_LINE_STYLE), old.line);
        if (old.has_fill)
            EXPECT_EQ(Style_In(old.object, Ov_FILL_STYLE), old.fill);
        else
            EXPECT_FALSE(old.object.Get(Ov_FILL_STYLE).Has_Value());
    }
    Redo();
    for (const Expected& old : objects) {
        EXPECT_EQ(Style_In(old.object, Ov_LINE_STYLE), palette_style(0));
        // Redo must leave c without a fill, while the others have one.
        EXPECT_EQ(old.object.Get(Ov_FILL_STYLE).Has_Value(), old.has_fill);
    }
}

TEST_F(Color_Dialog_Test, CloseAndTheWindowFrameHideTheWindowAndKeepIt)
{
    for (Ov_Object window : {color, highlight}) {
        window.Set(Ov_VISIBLE, true);
        Ov_Object close = Command_Of(window, 1);
        EXPECT_EQ(close.Get(Ov_LABEL), "Close");
        // Called directly with the command as its argument, so no shown button or click is needed.
        Ov_Object_Method(close.Get(Ov_DO_METHOD))(close);
        EXPECT_FALSE(bool(window.Get(Ov_VISIBLE)));
        // Close has just hidden the window. Unless it is shown again, the next check would pass
        // even if the frame's method did nothing.
        window.Set(Ov_VISIBLE, true);
        Ov_Object_Method(window.Get(Ov_DESTROY_WINDOW_METHOD))(window);
        EXPECT_FALSE(bool(window.Get(Ov_VISIBLE)));
        // Hiding must not destroy: the same window object is there to be shown again.
        EXPECT_TRUE(window.Is_Valid());
    }
    // Four closings in all, and none of them may be something the user can undo.
    EXPECT_EQ(History_Length(), 0);
}

// [SECTION] Apply of the highlight dialog

TEST_F(Color_Dialog_Test, GuideApplyMakesAGuideOutlineWithoutFillAndUndoRestoresAllFour)
{
    Ov_Object box = Rectangle(Ov_Red, Ov_Blue);
    Select({box});
    Apply(highlight);
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), combined_style_of(Ov_Line_2, Ov_Yellow));
    // Unlike a fill without a value, which is passed over, an existing fill is replaced by the
    // dialog's own style that is not valid, and so disappears.
    EXPECT_FALSE(Style_In(box, Ov_FILL_STYLE).Is_Valid());
    EXPECT_TRUE(bool(box.Get(GUIDE_OBJECT)));
    EXPECT_EQ(selector.Get(Ov_VALUE), "Guide");
    Undo();
    EXPECT_EQ(Style_In(box, Ov_LINE_STYLE), Ov_Red);
    EXPECT_EQ(Style_In(box, Ov_FILL_STYLE), Ov_Blue);
    EXPECT_FALSE(bool(box.Get(GUIDE_OBJECT)));
    // The test never set the selector, so it only asks that the value is no longer the one Apply
    // gave.
    EXPECT_NE(selector.Get(Ov_VALUE), "Guide");
}

}  // namespace
