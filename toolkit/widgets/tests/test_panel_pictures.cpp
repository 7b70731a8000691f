// Reviewed pictures of the panels and the menu in each look, as the headless display shows
// them: a button panel with its choice shown, a radio-button panel, a check-box panel with
// an inactive item, and a menu with a highlighted item, an accelerator, a separator, a
// check mark and an inactive item.

#include <string>

#include "Panel_Test.h"
#include "Reference_Picture.h"
#include "Window_Picture.h"

using namespace widget_test;

namespace {

// Draws one panel or menu for each case and compares the whole window with a stored bitmap. A case
// pairs a kind of panel and a look with the name of its picture. The test shows an empty window,
// sets the default look, has Shown build the panel of the case and add it to the window, then
// settles and takes the picture. The order matters because the panels are given no look of their
// own.
enum class Panel_Kind { Button_Panel, Radio_Button_Panel, Checkbox_Panel, Menu };

struct Panel_Picture_Case {
    Panel_Kind kind;
    Ov_Widget_Look look;
    // A bare file name; the test puts the path of the data directory in front of it.
    const char* picture;
};

class Panel_Pictures : public Panel_Test, public ::testing::WithParamInterface<Panel_Picture_Case> {
protected:
    // Width and Height size both the window and the picture, so the area around the panel is
    // compared too.
    static constexpr int Width = 160;
    static constexpr int Height = 120;

    Ov_Object Inactive(const char* label)
    {
        Ov_Object command = Command(label);
        command.Set(Ov_ACTIVE, false);
        return command;
    }

    // The panel of the case, shown at (10, 10) of the window.
    Ov_Object Shown(Ov_Object window)
    {
        Ov_Object panel;
        switch (GetParam().kind) {
        case Panel_Kind::Button_Panel:
            panel = Button_Panel.Create("button_panel");
            panel.Set(Ov_ITEMS, List_Of({"Red", "Green", "Blue"})).Set(Ov_VALUE, "Green");
            // Only the button panel asks for this; the radio-button and check-box panels get just
            // their items and value.
            panel.Set(Ov_FINAL_FEEDBACK_WANTED, true);
            break;
        case Panel_Kind::Radio_Button_Panel:
            panel = Radio_Button_Panel.Create("radio_panel");
            panel.Set(Ov_ITEMS, List_Of({"Small", "Medium", "Large"})).Set(Ov_VALUE, "Medium");
            break;
        case Panel_Kind::Checkbox_Panel:
            panel = Checkbox_Panel.Create("checkbox_panel");
            // Two items are plain strings. The third must be a command, since its inactive state
            // is set on the command.
            panel.Set(Ov_ITEMS, List_Of({"Bold", "Italic", Ov_Value_Of(Inactive("Shadow"))}));
            // "Shadow" is checked as well as inactive, while "Italic" is active and unchecked, so
            // one picture holds three states of a box.
            panel.Set(Ov_VALUE, List_Of({"Bold", "Shadow"}));
            break;
        case Panel_Kind::Menu: {
            panel = Menu.Create("menu");
            Ov_Object open = Command("Open");
            open.Set(Ov_ACCELERATOR, "CONTROL_o");
            Ov_Object bold = Command("Bold");
            bold.Set(Ov_CHECKED_ITEM, true, Ov_SET_MAY_CREATE);
            // The order is Open, separator, Bold, Close. The highlight set further down counts on
            // Open being item 0.
            panel.Set(Ov_ITEMS, List_Of({Ov_Value_Of(open), Ov_Value_Of(Kept(Menu_Line_Command.Create())), Ov_Value_Of(bold),
                                         Ov_Value_Of(Inactive("Close"))}));
            break;
        }
        }
        panel.Set(Ov_LEFT, 10).Set(Ov_TOP, 10);
        window.Add_Part(panel);
        // No pointer moves over the menu, so the highlight is set directly on its first item. The
        // menu has to be in the window and settled before the item is looked up.
        if (GetParam().kind == Panel_Kind::Menu) {
            Settle();
            Item(panel, 0).Set(Ov_INTERIM_SELECTED, true);
        }
        return panel;
    }
};

TEST_P(Panel_Pictures, ShowTheReviewedPicture)
{
    Ov_Object window = Shown_Window("panel_pictures", Width, Height);
    // This default is all that tells the three pictures of one kind apart, so it has to come
    // before Shown creates the panel.
    Ov_Set_Default_Widget_Look(GetParam().look);
    Shown(window);
    // Needed even after the Settle inside Shown, because the menu's highlight is set after that
    // one.
    Settle();
    EXPECT_REFERENCE_PICTURE(ov_test::Window_Picture(Handle_Of(window), Width, Height),
                             ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" / GetParam().picture);
}

// Four kinds in three looks make twelve cases. A further kind needs a branch in Shown, and each
// new row needs its own bitmap.
INSTANTIATE_TEST_SUITE_P(
    EachPanelAndLook, Panel_Pictures,
    ::testing::Values(Panel_Picture_Case{Panel_Kind::Button_Panel, Ov_MOTIF_LOOK, "button_panel_motif.bmp"},
                      Panel_Picture_Case{Panel_Kind::Button_Panel, Ov_WINDOWS_LOOK, "button_panel_windows.bmp"},
                      Panel_Picture_Case{Panel_Kind::Button_Panel, Ov_MACINTOSH_LOOK, "button_panel_macintosh.bmp"},
                      Panel_Picture_Case{Panel_Kind::Radio_Button_Panel, Ov_MOTIF_LOOK, "radio_button_panel_motif.bmp"},
                      Panel_Picture_Case{Panel_Kind::Radio_Button_Panel, Ov_WINDOWS_LOOK, "radio_button_panel_windows.bmp"},
                      Panel_Picture_Case{Panel_Kind::Radio_Button_Panel, Ov_MACINTOSH_LOOK, "radio_button_panel_macintosh.bmp"},
                      Panel_Picture_Case{Panel_Kind::Checkbox_Panel, Ov_MOTIF_LOOK, "checkbox_panel_motif.bmp"},
                      Panel_Picture_Case{Panel_Kind::Checkbox_Panel, Ov_WINDOWS_LOOK, "checkbox_panel_windows.bmp"},
                      Panel_Picture_Case{Panel_Kind::Checkbox_Panel, Ov_MACINTOSH_LOOK, "checkbox_panel_macintosh.bmp"},
                      Panel_Picture_Case{Panel_Kind::Menu, Ov_MOTIF_LOOK, "menu_motif.bmp"},
                      Panel_Picture_Case{Panel_Kind::Menu, Ov_WINDOWS_LOOK, "menu_windows.bmp"},
                      Panel_Picture_Case{Panel_Kind::Menu, Ov_MACINTOSH_LOOK, "menu_macintosh.bmp"}),
    Picture_Case_Name());

}  // namespace
