// Widget looks: the look type, the screen's look that every widget follows, and the look
// cycle typed in a window.

#include <sstream>

#include "Widget_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Value_List.h"

using namespace widget_test;

namespace {

using Widget_Looks = Widget_Test;

// The key is typed into the window, and the three widgets must follow the screen's look though
// none has its own look set. The window gets its own undo handler, so the last check can show that
// none of the cycling was recorded.
TEST_F(Widget_Looks, ControlShiftAltLInAWindowCyclesEveryFollowingWidgetAndRecordsNothing)
{
    Ov_Object window = Shown_Window("looks");
    Ov_Object handler = Kept(Ov_Multiple_Undo_Object.Create());
    window.Set(Ov_UNDO_HANDLER, handler);
    Ov_Object frame = Border_Rectangle.Create();
    frame.Set(Ov_LEFT, 10).Set(Ov_TOP, 10);
    Ov_Object group = Widget_Group.Create();
    Ov_Object map = Widget_Map.Create();
    for (const Ov_Object& widget : {frame, group, map})
        window.Add_Part(widget);
    Settle();
    // The expected order below holds only from this starting look.
    ASSERT_EQ(Ov_Widget_Look(frame.Get(Ov_WIDGET_LOOK)), Ov_WINDOWS_LOOK);

    // The frame's top left corner as each look draws it: the shadow's edge in the Motif
    // look is at its bottom right, and the Macintosh look outlines it in black.
    auto corner = [&] {
        COLORREF color = 0;
        // A failed read leaves the colour at 0, which is the black expected of the Macintosh look,
        // so the result of the call must be checked too.
        EXPECT_TRUE(Winapi_Display_Pixel(Handle_Of(window), 10, 10, &color));
        return color;
    };
    COLORREF windows_corner = corner();
    // Three keys make one full round, from Windows over Macintosh and Motif back to Windows, so
    // the corner must end with the colour it began with.
    for (Ov_Widget_Look expected : {Ov_MACINTOSH_LOOK, Ov_MOTIF_LOOK, Ov_WINDOWS_LOOK}) {
        Type('L', {VK_CONTROL, VK_SHIFT, VK_MENU});
        EXPECT_EQ(Screen_Look(), expected);
        for (const Ov_Object& widget : {frame, group, map})
            EXPECT_EQ(Ov_Widget_Look(widget.Get(Ov_WIDGET_LOOK)), expected) << widget;
        if (expected == Ov_MACINTOSH_LOOK) {
            EXPECT_EQ(corner(), RGB(0, 0, 0));
        } else if (expected == Ov_MOTIF_LOOK) {
            EXPECT_EQ(corner(), RGB(255, 255, 255));
        }
    }
    EXPECT_EQ(corner(), windows_corner);
    EXPECT_FALSE(Ov_Value_List(handler.Get(Ov_COMMAND)).Is_Valid());
}

TEST_F(Widget_Looks, AWidgetOfItsOwnLookKeepsIt)
{
    Ov_Object own = Kept(Border_Rectangle.Create());
    // A look set on the widget itself wins over the screen's look, even when that changes later.
    own.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MOTIF_LOOK));
    Ov_Object following = Kept(Border_Rectangle.Create());
    Ov_Set_Default_Widget_Look(Ov_MACINTOSH_LOOK);
    EXPECT_EQ(Ov_Widget_Look(own.Get(Ov_WIDGET_LOOK)), Ov_MOTIF_LOOK);
    EXPECT_EQ(Ov_Widget_Look(following.Get(Ov_WIDGET_LOOK)), Ov_MACINTOSH_LOOK);
}

TEST_F(Widget_Looks, LooksPrintAndReadByName)
{
    struct Case {
        const char* text;
        Ov_Widget_Look look;
    };
    for (const Case& c : {Case{"Ov_MOTIF_LOOK", Ov_MOTIF_LOOK}, Case{"Ov_WINDOWS_LOOK", Ov_WINDOWS_LOOK},
                          Case{"Ov_MACINTOSH_LOOK", Ov_MACINTOSH_LOOK}, Case{"Ov_NATIVE_LOOK", Ov_WINDOWS_LOOK}}) {
        Ov_Value read = Ov_Value_From_Text(c.text, Ov_Widget_Look::Type_Tag());
        // The type is checked first, because converting a value of another type to a look ends the
        // program.
        EXPECT_TRUE(Ov_Widget_Look::Holds_Type(read)) << c.text;
        EXPECT_EQ(Ov_Widget_Look(read), c.look) << c.text;
    }
    // An unknown name gives no value and does not end the program.
    EXPECT_FALSE(Ov_Value_From_Text("Ov_OTHER_LOOK", Ov_Widget_Look::Type_Tag()).Has_Value());
    std::ostringstream printed;
    // The native look is the Windows look under a second name: it can be read by that name but
    // prints as Ov_WINDOWS_LOOK.
    printed << Ov_MACINTOSH_LOOK << ' ' << Ov_NATIVE_LOOK;
    EXPECT_EQ(printed.str(), "Ov_MACINTOSH_LOOK Ov_WINDOWS_LOOK");
    // The zero constant is accepted and stands for Motif, unlike the integer in the next test.
    EXPECT_EQ(Ov_Widget_Look(Ov_Zero_Constant), Ov_MOTIF_LOOK);
}

TEST_F(Widget_Looks, AnIntegerIsNoLook)
{
    // A plain integer in a value is refused, whatever its number: the value must carry the look's
    // own type.
    EXPECT_OV_FATAL(Ov_Widget_Look look = Ov_Value(1); (void)look,
                    ov_test::Fatal_Text_After(
                        "** Tried to assign a Ov_Widget_Look enum with a non Ov_Widget_Look wrapper: 1\n"));
}

TEST_F(Widget_Looks, CyclingFromAnUnknownLookEndsTheProgram)
{
    // Making and setting a look from 3 passes without complaint; only the cycling, which has no
    // next look for it, ends the program.
    Ov_Set_Default_Widget_Look(Ov_Widget_Look(3));
    EXPECT_OV_FATAL(ov_cycle_widget_look(Ov_Object()), ov_test::Fatal_Text("Unknown Look parameter"));
}

TEST_F(Widget_Looks, MotifFillIsWhiteInAWindowWithoutColour)
{
    // One instance each in a monochrome window, in a colour window and in none. The one without a
    // window gets the same fill as in colour.
    Placed_Instances placed = Placed_By_Depth(Ov_Rectangle);
    EXPECT_EQ(Ov_Style(Ov_Default_Motif_Fill_Style.Evaluate(placed.in_monochrome)), Ov_White);
    EXPECT_EQ(Ov_Style(Ov_Default_Motif_Fill_Style.Evaluate(placed.in_color)), Ov_Orvane_Purple);
    EXPECT_EQ(Ov_Style(Ov_Default_Motif_Fill_Style.Evaluate(placed.in_none)), Ov_Orvane_Purple);
}

}  // namespace
