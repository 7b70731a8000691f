// Push buttons, check boxes and radio buttons: their sizes, the drawing of their fringe,
// face and label in each look, the box painters, and a label object drawn white on a black
// face without being changed.

#include <vector>

#include "Button_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Rectangle.h"
#include "objects/Ov_Object_Method.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Styles.h"
#include "widgets/Ov_Checkbox_Drawing.h"
#include "widgets/Ov_Widgets_Basics.h"

using namespace widget_test;
using ov_test::Drawing_Call;

namespace {

// The tests build a widget with Widget, paint it with Drawn and then look up the recorded calls by
// operation. Coordinates in the expected calls count from the widget's place at (10, 20).
class Button_Drawing : public Button_Test {};

// A rectangle to label a widget with (the widget takes it as its part).
Ov_Value Boxed_Label(const char* name, int width, int height)
{
    // A fresh box is made at each call, because a box becomes part of the widget it labels and
    // cannot serve two of them.
    Ov_Object box = Ov_Rectangle.Create(name);
    box.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
    return Ov_Value(box.To_Wrapper());
}

TEST_F(Button_Drawing, SizesFollowTheLabelTheLookAndTheOffset)
{
    // Expected sizes are sums on measured text, so they hold whatever the font's metrics are. An
    // empty label has no width but takes its height from "W".
    const Extents ok = Measured("OK");
    const Extents w = Measured("W");
    struct Case {
        const char* what;
        Ov_Object widget;
        int width, height;
    };
    Ov_Object offset_button = Widget(Button, Ov_WINDOWS_LOOK, "OK");
    offset_button.Set(Ov_ITEM_OFFSET, 4);
    Ov_Object offset_checkbox = Widget(Checkbox, Ov_WINDOWS_LOOK, "OK");
    offset_checkbox.Set(Ov_ITEM_OFFSET, 2);
    // Outside a window the button takes a fixed 20 by 10 instead of following its label.
    Ov_Object away = Kept(Button.Create());
    away.Set(Ov_COMMAND, "OK");
    // A text button is the text plus 3 in width, then 10 plus the fringe both ways: 0 for Windows,
    // 14 for Motif, 8 for Macintosh, hence 13, 27 and 21 in width. An object label gets no extra
    // 3, but in the Windows look 6 more in height: 20 + 10 + 6 = 36. An item offset counts on both
    // sides, so 4 adds 8. Check boxes and the Motif radio button add 8 and 4 to box and label, the
    // other radio buttons 14 and 10.
    const Case cases[] = {
        {"Windows text button", Widget(Button, Ov_WINDOWS_LOOK, "OK"), ok.width + 13, ok.ascent + ok.descent + 10},
        {"item offset 4", offset_button, ok.width + 13 + 8, ok.ascent + ok.descent + 10 + 8},
        {"object label, Windows", Widget(Button, Ov_WINDOWS_LOOK, Boxed_Label("twenty", 30, 20)), 40, 36},
        {"object label, Motif", Widget(Button, Ov_MOTIF_LOOK, Boxed_Label("twenty", 30, 20)), 30 + 24, 20 + 24},
        {"empty text", Widget(Button, Ov_WINDOWS_LOOK, ""), 13, w.ascent + w.descent + 10},
        {"Motif leaves room for fringe", Widget(Button, Ov_MOTIF_LOOK, "OK"), ok.width + 3 + 24,
         ok.ascent + ok.descent + 24},
        {"Macintosh leaves room for the default ring", Widget(Button, Ov_MACINTOSH_LOOK, "OK"), ok.width + 3 + 18,
         ok.ascent + ok.descent + 18},
        {"button in no window", away, 20, 10},
        {"Motif check box", Widget(Checkbox, Ov_MOTIF_LOOK, "OK"), 15 + ok.width + 8,
         std::max(15, ok.ascent + ok.descent) + 4},
        {"Windows check box, offset 2", offset_checkbox, 13 + ok.width + 8 + 4,
         std::max(13, ok.ascent + ok.descent) + 4 + 4},
        {"Macintosh check box", Widget(Checkbox, Ov_MACINTOSH_LOOK, "OK"), 12 + ok.width + 8,
         std::max(12, ok.ascent + ok.descent) + 4},
        {"empty check box", Widget(Checkbox, Ov_WINDOWS_LOOK, ""), 13 + 8, std::max(13, w.ascent + w.descent) + 4},
        {"Motif radio button, offset 3", Widget(Radio_Button, Ov_MOTIF_LOOK, "OK"), 15 + ok.width + 8 + 6,
         std::max(15, ok.ascent + ok.descent) + 4 + 6},
        {"Windows radio button", Widget(Radio_Button, Ov_WINDOWS_LOOK, "OK"), 12 + ok.width + 14,
         std::max(12, ok.ascent + ok.descent) + 10},
        {"Macintosh radio button", Widget(Radio_Button, Ov_MACINTOSH_LOOK, "OK"), 12 + ok.width + 14,
         std::max(12, ok.ascent + ok.descent) + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(int(c.widget.Get(Ov_WIDTH)), c.width);
        EXPECT_EQ(int(c.widget.Get(Ov_HEIGHT)), c.height);
    }
    Ov_Object check = Widget(Checkbox, Ov_MOTIF_LOOK, "OK");
    Ov_Object radio = Widget(Radio_Button, Ov_MOTIF_LOOK, "OK");
    // One row for each look, in the order of their numbers: the side of the check box, then of the
    // radio button. They are the box sizes used in the sums above.
    const int boxes[3][2] = {{15, 15}, {13, 12}, {12, 12}};
    for (int look = 0; look < 3; ++look) {
        // The same two widgets go through the looks, so the box sizes must follow a change of look
        // and not stay as they were at creation.
        check.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_Widget_Look(look)));
        radio.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_Widget_Look(look)));
        EXPECT_EQ(int(check.Get(Ov_BOX_WIDTH)), boxes[look][0]);
        EXPECT_EQ(int(check.Get(Ov_BOX_HEIGHT)), boxes[look][0]);
        EXPECT_EQ(int(radio.Get(Ov_BOX_WIDTH)), boxes[look][1]);
        EXPECT_EQ(int(radio.Get(Ov_BOX_HEIGHT)), boxes[look][1]);
    }
}

TEST_F(Button_Drawing, FringeMakesRoomForTheFocusAndDefaultMarks)
{
    struct Case {
        Ov_Widget_Look look;
        bool leave_room, key_selected, is_default;
        int fringe;
    };
    // In the Motif look the default mark takes 10 and the focus mark 4, together 14, and leaving
    // room reserves the full 14 whether or not a mark is shown. Macintosh has only the default
    // ring of 8, and focus adds nothing. Windows needs no fringe.
    const Case cases[] = {
        {Ov_MOTIF_LOOK, true, false, false, 14},   {Ov_MOTIF_LOOK, false, true, true, 14},
        {Ov_MOTIF_LOOK, false, false, true, 10},   {Ov_MOTIF_LOOK, false, true, false, 4},
        {Ov_MOTIF_LOOK, false, false, false, 0},   {Ov_WINDOWS_LOOK, true, true, true, 0},
        {Ov_MACINTOSH_LOOK, false, false, true, 8}, {Ov_MACINTOSH_LOOK, true, false, false, 8},
        {Ov_MACINTOSH_LOOK, false, true, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(button_fringe_size(c.look, c.leave_room, c.key_selected, c.is_default), c.fringe)
            << c.look << c.leave_room << c.key_selected << c.is_default;
    EXPECT_OV_FATAL(button_fringe_size(Ov_Widget_Look(3), false, false, false),
                    ov_test::Fatal_Text("Unknown Look parameter"));
}

TEST_F(Button_Drawing, TextIsWhiteOnDarkFacesAndStippledWhenInactive)
{
    Computed_Colors_Record light(Ov_Style(0.9, 0.9, 0.9));
    Computed_Colors_Record dark(Ov_Style(0.1, 0.1, 0.4));
    // The cases below depend on which side of the light and dark division the two fill styles
    // fall, so that is settled first.
    ASSERT_TRUE(light->light);
    ASSERT_FALSE(dark->light);
    struct Case {
        const char* what;
        Ov_Widget_Look look;
        bool depressed;
        // The case refers to a local record instead of holding one, so both records have to be
        // declared before the table and outlive it.
        const Computed_Colors_Record& colors;
        int kind;
        const Ov_Style& active;
        const Ov_Style& inactive;
    };
    // Motif and Windows push buttons go by the colour of the face: white text on a dark one. A
    // Windows menu item does so only until it is pressed, then its text is black. Macintosh push
    // buttons go by the press alone, so an unpressed one has black text even with dark colours.
    // Check boxes and radio buttons keep black text throughout, since pressing and face colour do
    // not matter to them.
    const Case cases[] = {
        {"light Motif button", Ov_MOTIF_LOOK, false, light, Ov_PUSH_BUTTON_KIND, Ov_Black, Ov_Inactive_Stipple},
        {"dark Motif button", Ov_MOTIF_LOOK, false, dark, Ov_PUSH_BUTTON_KIND, Ov_White, Ov_Inactive_Stipple_White},
        {"dark Windows button", Ov_WINDOWS_LOOK, true, dark, Ov_PUSH_BUTTON_KIND, Ov_White,
         Ov_Inactive_Stipple_White},
        {"pressed dark Windows item", Ov_WINDOWS_LOOK, true, dark, Ov_MENU_ITEM_KIND, Ov_Black, Ov_Inactive_Stipple},
        {"dark Windows item", Ov_WINDOWS_LOOK, false, dark, Ov_MENU_ITEM_KIND, Ov_White, Ov_Inactive_Stipple_White},
        {"pressed Macintosh button", Ov_MACINTOSH_LOOK, true, light, Ov_PUSH_BUTTON_KIND, Ov_White,
         Ov_Inactive_Stipple_White},
        {"Macintosh button", Ov_MACINTOSH_LOOK, false, dark, Ov_PUSH_BUTTON_KIND, Ov_Black, Ov_Inactive_Stipple},
        {"dark Motif check box", Ov_MOTIF_LOOK, true, dark, Ov_CHECK_BOX_KIND, Ov_Black, Ov_Inactive_Stipple},
        {"pressed Macintosh radio", Ov_MACINTOSH_LOOK, true, light, Ov_RADIO_BUTTON_KIND, Ov_Black,
         Ov_Inactive_Stipple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two calls differ only in the active flag: an inactive label gets the stipple that
        // matches the colour chosen for the active one.
        EXPECT_EQ(label_text_style(true, c.depressed, *c.colors.Get_Data(), c.look, c.kind), c.active);
        EXPECT_EQ(label_text_style(false, c.depressed, *c.colors.Get_Data(), c.look, c.kind), c.inactive);
    }
}

// The rectangle of the recorded clip call at that position among the clip calls.
std::vector<int> Clip(const std::vector<Drawing_Call>& clips, std::size_t index)
{
    // A missing clip call gives an empty vector, so a comparison fails with a readable message
    // instead of reading past the end.
    return index < clips.size() ? clips[index].numbers : std::vector<int>{};
}

TEST_F(Button_Drawing, PushButtonsDrawFringeFaceAndLabelByLook)
{
    Ov_Object button = Widget(Button, Ov_WINDOWS_LOOK, "OK");
    // Taken while the button still has the size of its label; the Windows cases below use them,
    // before the Motif part sets a fixed size.
    const int w = button.Get(Ov_WIDTH), h = button.Get(Ov_HEIGHT);
    const Extents ok = Measured("OK");

    // Windows: a pressed label moves one pixel right and down.
    Drawn(button);
    // Kept as a copy, to compare with the text call of the next drawing.
    Drawing_Call rest = First("Draw_Text");
    button.Set(Ov_INTERIM_SELECTED, true);
    Drawn(button);
    Drawing_Call pressed = First("Draw_Text");
    EXPECT_EQ(pressed.numbers[0], rest.numbers[0] + 1);
    EXPECT_EQ(pressed.numbers[1], rest.numbers[1] + 1);
    EXPECT_EQ(pressed.line_style, Ov_Black);

    // A Windows default button has a black outline until it is pressed.
    button.Set(Ov_INTERIM_SELECTED, false).Set(Ov_COMMAND, Kept(Ov_Command.Create()));
    Ov_Object command = button.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, "OK").Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE);
    ASSERT_TRUE(button.Get(Ov_DEFAULT).Is_Valid());
    EXPECT_EQ(Drawn(button).front(), ov_test::Rectangle_Call(Ov_Thin_Black_Line(), Ov_Null_Style, 10, 20, w, h));
    // The outline takes one pixel on each side, so the face is clipped to a rectangle one pixel in
    // and 2 smaller both ways.
    EXPECT_EQ(Clip(surface->Calls_Of("Push_Clip_Rect"), 0), (std::vector<int>{11, 21, w - 2, h - 2}));
    button.Set(Ov_INTERIM_SELECTED, true);
    // While pressed there is no outline: the drawing starts with the clip, and the face has the
    // full size.
    EXPECT_EQ(Drawn(button).front().operation, "Push_Clip_Rect");
    EXPECT_EQ(Clip(surface->Calls_Of("Push_Clip_Rect"), 0), (std::vector<int>{10, 20, w, h}));

    // Macintosh: pressed, a black roundtangle with white text.
    button.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MACINTOSH_LOOK)).Set(Ov_DEFAULT, false);
    Drawn(button);
    std::vector<Drawing_Call> faces = surface->Calls_Of("Draw_Roundtangle");
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].fill_style, Ov_Black);
    EXPECT_EQ(faces[0].line_style, Ov_Thin_Black_Line());
    // The first four numbers place the roundtangle and are left out; only those after them are
    // compared here.
    EXPECT_EQ(std::vector<int>(faces[0].numbers.begin() + 4, faces[0].numbers.end()), (std::vector<int>{5, 5, 0}));
    EXPECT_EQ(First("Draw_Text").line_style, Ov_White);

    // Motif: the face 7 pixels in while room is left for the fringe, 5 for a default button
    // that leaves none.
    button.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MOTIF_LOOK)).Set(Ov_INTERIM_SELECTED, false);
    // A fixed size makes the insets easy to read. With room for the fringe of 14 the face is 7 in
    // on each side: 10 + 7 = 17, 100 - 14 = 86, 40 - 14 = 26.
    button.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 40);
    Drawn(button);
    EXPECT_EQ(Clip(surface->Calls_Of("Push_Clip_Rect"), 0), (std::vector<int>{17, 27, 86, 26}));
    // Without reserved room only the default mark counts, a fringe of 10, so the face is 5 in: 15,
    // 25 and 90 by 30.
    button.Set(Ov_LEAVE_ROOM_FOR_FRINGE, false).Set(Ov_DEFAULT, true);
    Drawn(button);
    EXPECT_EQ(Clip(surface->Calls_Of("Push_Clip_Rect"), 0), (std::vector<int>{15, 25, 90, 30}));

    // A right-aligned label ends 2 pixels before the label area's right side.
    button.Set(Ov_H_ALIGN, Ov_Value(Ov_RIGHT_ALIGN));
    Drawn(button);
    // The first clip is the face and the second the label area. Its size is checked before its
    // elements are read, because a missing clip would come back empty.
    std::vector<int> area = Clip(surface->Calls_Of("Push_Clip_Rect"), 1);
    ASSERT_EQ(area.size(), 4u);
    EXPECT_EQ(First("Draw_Text").numbers[0] + ok.width, area[0] + area[2] - 2);
    button.Set(Ov_H_ALIGN, Ov_Value(Ov_LEFT_ALIGN));
    Drawn(button);
    // Left alignment has no gap: the text starts at the very edge of the label area, unlike the 2
    // pixels kept on the right.
    EXPECT_EQ(First("Draw_Text").numbers[0], area[0]);

    // An inactive label is stippled.
    command.Set(Ov_ACTIVE, false);
    Drawn(button);
    EXPECT_EQ(First("Draw_Text").line_style, Ov_Inactive_Stipple);
}

TEST_F(Button_Drawing, FocusMarkSurroundsTheFaceOrTheLabelInTheWindowsLook)
{
    Ov_Object button = Widget(Button, Ov_WINDOWS_LOOK, "OK");
    button.Set(Ov_KEY_SELECTED, true).Set(Ov_WIDTH, 60).Set(Ov_HEIGHT, 30);
    Drawn(button);
    // The mark lies 4 pixels inside the button: 10 + 4 = 14, 60 - 8 = 52, 30 - 8 = 22. It is the
    // last rectangle drawn, after the face.
    EXPECT_EQ(surface->Calls_Of("Draw_Rectangle").back(),
              ov_test::Rectangle_Call(Ov_Focus_Mark_Line(), Ov_Null_Style, 14, 24, 52, 22));
    Ov_Object check = Widget(Checkbox, Ov_WINDOWS_LOOK, "OK");
    check.Set(Ov_KEY_SELECTED, true);
    Drawn(check);
    Drawing_Call text = First("Draw_Text");
    const Extents ok = Measured("OK");
    // On a check box the mark goes round the label and not the box, with 2 pixels to spare left
    // and right and 1 above and below.
    EXPECT_EQ(surface->Calls_Of("Draw_Rectangle").back(),
              ov_test::Rectangle_Call(Ov_Focus_Mark_Line(), Ov_Null_Style, text.numbers[0] - 2, text.numbers[1] - 1,
                                      ok.width + 4, ok.ascent + ok.descent + 2));
    // The other looks show no mark.
    check.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MOTIF_LOOK));
    Drawn(check);
    for (const Drawing_Call& call : surface->Calls())
        EXPECT_FALSE(call.line_style == Ov_Focus_Mark_Line());
}

TEST_F(Button_Drawing, MasksCoverTheButtonsShape)
{
    Ov_Object button = Widget(Button, Ov_MOTIF_LOOK, "OK");
    button.Set(Ov_WIDTH, 60).Set(Ov_HEIGHT, 30);
    // A mask holds only the face, without the room kept for the fringe: 7 in on each side, so 60
    // by 30 becomes 46 by 16. It is filled with the on bits and not with the button's colours.
    EXPECT_EQ(Drawn(button, true),
              std::vector<Drawing_Call>{ov_test::Rectangle_Call(Ov_Null_Style, Ov_On_Bits, 17, 27, 46, 16)});
    button.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MACINTOSH_LOOK)).Set(Ov_DEFAULT, true);
    // The default ring is part of the shape and comes first, then the face, 4 in on each side for
    // a fringe of 8. The reference is to the recorded calls, so it is read before anything else is
    // drawn.
    const std::vector<Drawing_Call>& mask = Drawn(button, true);
    ASSERT_EQ(mask.size(), 2u);
    EXPECT_EQ(mask[0].line_style, Ov_Default_Ring_Mask_Line());
    EXPECT_EQ(mask[1].numbers, (std::vector<int>{14, 24, 52, 22, 5, 5, 0}));
    float red, green, blue, on_red, on_green, on_blue;
    // The ring's mask is a line style of its own and does not compare equal to the on bits, so the
    // colours are compared: both must mark the same bits in the mask.
    Ov_Default_Ring_Mask_Line().Get_Color_Values(red, green, blue);
    Ov_On_Bits.Get_Color_Values(on_red, on_green, on_blue);
    EXPECT_EQ(std::vector<float>({red, green, blue}), std::vector<float>({on_red, on_green, on_blue}));
}

TEST_F(Button_Drawing, BadLabelsAndLooksEndTheDrawing)
{
    Ov_Object button = Widget(Button, Ov_WINDOWS_LOOK, "OK");
    // The value 5 is put straight into the slot that the drawing reads, being neither a string nor
    // an object.
    button.Set_Name("bad_button").Set(Ov_REAL_STRING_OR_OBJ, 5);
    EXPECT_OV_FATAL(Drawn(button), ov_test::Fatal_Text_After("** Orvane_Error: Label of widget <bad_button> should "
                                                             "have string or object value but it is 5\n"));
    Ov_Object check = Widget(Checkbox, Ov_WINDOWS_LOOK, "OK");
    // Check boxes report a bad label in their own words, so both messages are tested.
    check.Set_Name("bad_check").Set(Ov_REAL_STRING_OR_OBJ, 5);
    EXPECT_OV_FATAL(Drawn(check), ov_test::Fatal_Text_After("** Orvane_Error: String slot of widget <bad_check> "
                                                            "should have string or object type, but value is 5\n"));
    EXPECT_OV_FATAL(Drawn(Widget(Button, Ov_Widget_Look(3), "OK")), ov_test::Fatal_Text("Unknown Look parameter"));
    Ov_Button_Widget_Args args;
    // The drawing is called with arguments made by hand, because the kind is not something the
    // widgets here let a test choose. Kind 4 matches no case of the switch.
    args.colors = Computed_Colors_Record(Ov_Null_Style);
    args.kind = 4;
    EXPECT_OV_FATAL(draw_button_widget(args, surface.get()), ov_test::Fatal_Text("Switch statement is not complete"));
}

// How often the counting label was drawn, and the outline it was last drawn with.
int label_draws = 0;
// Holds the line style that the label had during its latest drawing, which may differ from what
// its slot says afterwards.
Ov_Style label_outline;

// Reads the line style in the middle of the drawing, the only time a temporary change of colour
// can be seen, then draws the rectangle in the ordinary way.
void Counting_Rectangle_Draw(Ov_Object rectangle, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    ++label_draws;
    label_outline = Ov_Style(rectangle.Get(Ov_LINE_STYLE));
    rectangle_draw_method(rectangle, surface, x_offset, y_offset);
}
Ov_Draw_Method::Wrapper counting_draw_wrapper(Counting_Rectangle_Draw, "test_counting_rectangle_draw");

TEST_F(Button_Drawing, PressedMacintoshButtonDrawsItsBlackLabelWhiteWithoutChangingIt)
{
    // A shown window is used instead of the recording surface, because the test also needs to know
    // how often the window redraws the label on its own.
    Ov_Object shown = Shown_Window("pressed", 120, 80);
    Ov_Object label = Ov_Rectangle.Create("black_label");
    label.Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 12).Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    label.Set(Ov_DRAW_METHOD, Ov_Value(Ov_Draw_Method(&counting_draw_wrapper, Counting_Rectangle_Draw)));
    Ov_Object button = Button.Create();
    button.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MACINTOSH_LOOK));
    button.Set(Ov_COMMAND, label);
    shown.Add_Part(button);
    Settle();
    // The first drawing has already happened and was black, so a white outline later on can only
    // come from the press.
    ASSERT_EQ(label_outline, Ov_Black);

    button.Set(Ov_INTERIM_SELECTED, true);
    Settle();
    EXPECT_EQ(label_outline, Ov_White);
    // The label was drawn white, yet its slot still says black, so the colour was changed for the
    // drawing alone.
    EXPECT_EQ(label.Get(Ov_LINE_STYLE), Ov_Value(Ov_Black.To_Wrapper()));
    // Settling again without a change must draw nothing. If the drawing announced its temporary
    // white as a change of the label, the window would redraw the label and the count would grow.
    const int draws = label_draws;
    Settle();
    EXPECT_EQ(label_draws, draws);

    // Released, the label is black again; on another look it stays black while pressed.
    button.Set(Ov_INTERIM_SELECTED, false);
    Settle();
    EXPECT_EQ(label_outline, Ov_Black);
    // The Windows look does not turn a pressed label white, so the label's own black has to come
    // through even while the button is held.
    button.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_WINDOWS_LOOK)).Set(Ov_INTERIM_SELECTED, true);
    Settle();
    EXPECT_EQ(label_outline, Ov_Black);
}

}  // namespace
