// Reviewed pictures of the scroll widgets in each look, as the headless display shows them:
// a vertical and a horizontal bar each active with an arrow pressed and inactive, the
// up-down counter, and a scrolling group with both bars, scrolled into its content.

#include <string>

#include "Reference_Picture.h"
#include "Scroll_Test.h"
#include "Window_Picture.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "widgets/Ov_Scroll_Widgets.h"

using namespace widget_test;

namespace {

// Draws one fixed scene of scroll widgets and compares the window's pixels with a stored bitmap,
// once for each look. The parameter pairs a look with its bitmap's file name. The test sets the
// look before it makes the widgets, puts their states straight into slots instead of using the
// mouse, and calls Settle before the picture is taken. Moving or resizing anything in the scene
// changes what all three bitmaps must show.
struct Scroll_Picture_Case {
    Ov_Widget_Look look;
    const char* picture;
};

class Scroll_Pictures : public Scroll_Test, public ::testing::WithParamInterface<Scroll_Picture_Case> {
protected:
    // The window and the captured picture share this size. The scene reaches x = 300 with the
    // horizontal bars and y = 220 with the group.
    static constexpr int Width = 320;
    static constexpr int Height = 230;

    Ov_Object Shown(Ov_Object window, const Ov_Object& prototype, int left, int top)
    {
        Ov_Object widget = prototype.Create();
        widget.Set(Ov_LEFT, left).Set(Ov_TOP, top);
        window.Add_Part(widget);
        return widget;
    }

    // A bar is shown inactive through its command: this one replaces the bar's own, and the bar's
    // other slots stay as they were.
    Ov_Object Inactive_Command()
    {
        Ov_Object command = Kept(Ov_Command.Create());
        command.Set(Ov_ACTIVE, false);
        return command;
    }

    static void Box_In(Ov_Object group, int left, int top, int width, int height, const Ov_Style& fill)
    {
        Ov_Object box = Ov_Rectangle.Create();
        box.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        box.Set(Ov_FILL_STYLE, fill.To_Wrapper());
        group.Add_Part(box);
    }
};

TEST_P(Scroll_Pictures, ShowTheReviewedPicture)
{
    Ov_Object shown_window = Shown_Window("scroll_pictures", Width, Height);
    Ov_Set_Default_Widget_Look(GetParam().look);
    // The slot that a held press sets is set by hand, so the arrow looks pressed with no button
    // down and no repeat running.
    Shown(shown_window, Vertical_Scroll_Bar, 10, 10)
        .Get_Object(Ov_SCROLL_ARROW2)
        .Set(Ov_INTERIM_SELECTED, true);
    Shown(shown_window, Vertical_Scroll_Bar, 40, 10).Set(Ov_COMMAND, Inactive_Command());
    Shown(shown_window, Ov_Vertical_Up_Down_Counter, 70, 10);
    Ov_Object horizontal = Shown(shown_window, Horizontal_Scroll_Bar, 100, 10);
    horizontal.Set(Ov_VALUE, 20);
    horizontal.Get_Object(Ov_SCROLL_ARROW1).Set(Ov_INTERIM_SELECTED, true);
    Shown(shown_window, Horizontal_Scroll_Bar, 100, 40).Set(Ov_COMMAND, Inactive_Command());
    Ov_Object group = Shown(shown_window, Scrolling_Group, 100, 70);
    group.Set(Ov_INNER_FILL_STYLE, Ov_White.To_Wrapper());
    Box_In(group, 10, 10, 60, 40, Ov_Red);
    Box_In(group, 90, 70, 80, 50, Ov_Blue);
    Box_In(group, 40, 140, 200, 30, Ov_Green);
    // The offsets move the red box to (-10, -20), so the clip cuts its left and top. The blue one
    // lands at 70 to 150 across, past the right edge of the 130 pixel clip that Windows and Motif
    // have.
    group.Set(Ov_X_OFFSET, 20).Set(Ov_Y_OFFSET, 30);
    Settle();
    EXPECT_REFERENCE_PICTURE(ov_test::Window_Picture(Handle_Of(shown_window), Width, Height),
                             ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" / GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(EachLook, Scroll_Pictures,
                         ::testing::Values(Scroll_Picture_Case{Ov_MOTIF_LOOK, "scroll_widgets_motif.bmp"},
                                           Scroll_Picture_Case{Ov_WINDOWS_LOOK, "scroll_widgets_windows.bmp"},
                                           Scroll_Picture_Case{Ov_MACINTOSH_LOOK, "scroll_widgets_macintosh.bmp"}),
                         Picture_Case_Name());

}  // namespace
