// Reviewed pictures of each button-like widget in each look: off, pressed, on and inactive,
// and for push buttons default and key-selected, as the headless display shows them.

#include <string>

#include "Reference_Picture.h"
#include "Widget_Test.h"
#include "Window_Picture.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "widgets/Ov_Button_Widgets.h"

using namespace widget_test;

namespace {

// Each test case fills one headless window with several widgets of a single kind in a single look,
// then compares the window with a stored bitmap. The case parameter carries the kind, the look and
// the bitmap's name, and the fixture reads it through GetParam. The default look is set before the
// first widget is created, every state is put straight into slots instead of being reached by
// input, and the window settles before it is captured.
enum class Button_Kind { Button, Checkbox, Radio_Button, Menu_Item };

// The picture is a bare file name; the test joins it to the data directory.
struct Button_Picture_Case {
    Button_Kind kind;
    Ov_Widget_Look look;
    const char* picture;
};

// Returns a reference to the shared prototype, so callers create an instance from it before they
// set slots. Menu_Item leaves the switch and is returned after it, which gives every path a
// result.
const Ov_Object& Prototype_Of(Button_Kind kind)
{
    switch (kind) {
    case Button_Kind::Button:
        return Button;
    case Button_Kind::Checkbox:
        return Checkbox;
    case Button_Kind::Radio_Button:
        return Radio_Button;
    case Button_Kind::Menu_Item:
        break;
    }
    return Menu_Item;
}

class Button_Pictures : public Widget_Test, public ::testing::WithParamInterface<Button_Picture_Case> {
protected:
    static constexpr int Width = 220;
    static constexpr int Height = 140;

    // A widget labelled with the text, in the window's column and row.
    Ov_Object Shown(Ov_Object window, const char* text, int column, int row)
    {
        Ov_Object widget = Prototype_Of(GetParam().kind).Create();
        // Cells are 108 apart across and 44 apart down: column 1, row 2 lies at 8 + 108 = 116 and
        // 6 + 88 = 94.
        widget.Set(Ov_LEFT, 8 + column * 108).Set(Ov_TOP, 6 + row * 44);
        widget.Set(Ov_COMMAND, text);
        // Only menu items get a fixed size here. In column 1 the right edge is 116 + 100 = 216,
        // just inside the window's width of 220.
        if (GetParam().kind == Button_Kind::Menu_Item)
            widget.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 22);
        window.Add_Part(widget);
        return widget;
    }
};

TEST_P(Button_Pictures, ShowTheReviewedPicture)
{
    Ov_Object window = Shown_Window("button_pictures", Width, Height);
    Ov_Set_Default_Widget_Look(GetParam().look);
    Shown(window, "Off", 0, 0);
    Shown(window, "Pressed", 1, 0).Set(Ov_INTERIM_SELECTED, true);
    // The value equals the widget's own label, which marks it as on. FINAL_FEEDBACK_WANTED is set
    // for every kind because radio buttons do not have it by default and would look off.
    Shown(window, "On", 0, 1).Set(Ov_VALUE, "On").Set(Ov_FINAL_FEEDBACK_WANTED, true);
    Ov_Object inactive = Kept(Ov_Command.Create());
    inactive.Set(Ov_LABEL, "Inactive").Set(Ov_ACTIVE, false);
    // COMMAND is set twice: Shown stores its text, then the command object replaces it, so the
    // label and the inactive state come from the command.
    Shown(window, "", 1, 1).Set(Ov_COMMAND, inactive);
    // Check boxes and radio buttons have no third row, so the bottom of their pictures holds no
    // widget.
    if (GetParam().kind == Button_Kind::Button) {
        Ov_Object default_command = Kept(Ov_Command.Create());
        default_command.Set(Ov_LABEL, "Default").Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE);
        Shown(window, "", 0, 2).Set(Ov_COMMAND, default_command);
        Shown(window, "Key", 1, 2).Set(Ov_KEY_SELECTED, true);
    } else if (GetParam().kind == Button_Kind::Menu_Item) {
        Ov_Object checked = Kept(Ov_Command.Create());
        checked.Set(Ov_LABEL, "Checked").Set(Ov_CHECKED_ITEM, true, Ov_SET_MAY_CREATE);
        checked.Set(Ov_ACCELERATOR, "CONTROL_k");
        Shown(window, "", 0, 2).Set(Ov_COMMAND, checked);
    }
    Settle();
    EXPECT_REFERENCE_PICTURE(ov_test::Window_Picture(Handle_Of(window), Width, Height),
                             ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" / GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    EachWidgetAndLook, Button_Pictures,
    ::testing::Values(Button_Picture_Case{Button_Kind::Button, Ov_MOTIF_LOOK, "button_motif.bmp"},
                      Button_Picture_Case{Button_Kind::Button, Ov_WINDOWS_LOOK, "button_windows.bmp"},
                      Button_Picture_Case{Button_Kind::Button, Ov_MACINTOSH_LOOK, "button_macintosh.bmp"},
                      Button_Picture_Case{Button_Kind::Checkbox, Ov_MOTIF_LOOK, "checkbox_motif.bmp"},
                      Button_Picture_Case{Button_Kind::Checkbox, Ov_WINDOWS_LOOK, "checkbox_windows.bmp"},
                      Button_Picture_Case{Button_Kind::Checkbox, Ov_MACINTOSH_LOOK, "checkbox_macintosh.bmp"},
                      Button_Picture_Case{Button_Kind::Radio_Button, Ov_MOTIF_LOOK, "radio_button_motif.bmp"},
                      Button_Picture_Case{Button_Kind::Radio_Button, Ov_WINDOWS_LOOK, "radio_button_windows.bmp"},
                      Button_Picture_Case{Button_Kind::Radio_Button, Ov_MACINTOSH_LOOK, "radio_button_macintosh.bmp"},
                      Button_Picture_Case{Button_Kind::Menu_Item, Ov_MOTIF_LOOK, "menu_item_motif.bmp"},
                      Button_Picture_Case{Button_Kind::Menu_Item, Ov_WINDOWS_LOOK, "menu_item_windows.bmp"},
                      Button_Picture_Case{Button_Kind::Menu_Item, Ov_MACINTOSH_LOOK, "menu_item_macintosh.bmp"}),
    Picture_Case_Name());

}  // namespace
