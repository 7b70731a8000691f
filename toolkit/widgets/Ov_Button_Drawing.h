#pragma once

// Push buttons in the three looks, and the drawing every button-like widget shares.
// draw_button_widget draws a push button (kind 0: fringe and face), a radio button (kind 1)
// or a check box (kind 2: a box beside the label, Ov_Checkbox_Drawing.h), then the label (a
// text or any graphical object) and the Windows focus mark. The registered methods and
// formulas below are what the Button prototype holds in its slots.
//
// Pixel conventions: every rectangle is left, top, width, height in surface coordinates; to
// inset by n moves each side n pixels inward (Ov_Inset_Rect). A widget is depressed while
// SELECTED or INTERIM_SELECTED; SELECTED shows only with FINAL_FEEDBACK_WANTED.

#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_3D_Drawing.h"
#include "widgets/Ov_Widget_Look.h"

class Ov_Drawonable;

// The kinds draw_button_widget draws, and the menu item's kind for label_text_style.
inline constexpr int Ov_PUSH_BUTTON_KIND = 0;
inline constexpr int Ov_RADIO_BUTTON_KIND = 1;
inline constexpr int Ov_CHECK_BOX_KIND = 2;
inline constexpr int Ov_MENU_ITEM_KIND = 3;

// What draw_button_widget draws.
struct Ov_Button_Widget_Args {
    Ov_Rect area;                   // the whole widget
    const char* label_text = nullptr;  // the label when it is a text
    Ov_Object label_object;         // the label when it is an object (used without a text)
    bool interim_selected = false;
    bool selected = false;
    bool active = true;
    bool key_selected = false;
    bool is_default = false;
    bool leave_room_for_fringe = false;
    Ov_Font font;
    Computed_Colors_Record colors;   // the widget's ~STYLE_RECORD~, never empty
    Ov_Widget_Look look;
    int kind = Ov_PUSH_BUTTON_KIND;
    int box_width = 0;              // kinds 1 and 2
    int box_height = 0;
    bool box_on_left = true;
    Ov_Alignment h_align;           // of a text label
    int text_offset = 0;            // between box and label, kinds 1 and 2
    bool mask = false;              // into a mask: texts and boxes in draw function 7

    const Computed_Colors_Record_Data& Colors() const { return *colors.Get_Data(); }
};

// Draws the widget. A kind other than 0, 1, 2 ends the program with "Switch statement is
// not complete"; a look other than the three with "Unknown Look parameter".
void draw_button_widget(const Ov_Button_Widget_Args& args, Ov_Drawonable* surface);

// The push-button face over the rectangle (clipped to it), raised or depressed; the inset
// that leaves the inside: Motif a bevelled box (5), Windows a double 3-D edge around a
// foreground fill (2), Macintosh a black-outlined roundtangle, filled black when depressed
// and white otherwise (5). The key-selected flag is not used.
int draw_button_box(const Ov_Rect& rect, Ov_Drawonable* surface, Ov_Widget_Look look, bool depressed,
                    bool key_selected, const Computed_Colors_Record_Data& colors);

// The style of a text label: black, or white on a dark face (a push button or menu item,
// kinds 0 and 3, that is depressed in the Macintosh look, or whose fill is dark in the Motif
// look or in the Windows look, a depressed menu item excepted); an inactive label is the
// inactive stipple of that colour.
Ov_Style label_text_style(bool active, bool depressed, const Computed_Colors_Record_Data& colors,
                          Ov_Widget_Look look, int kind);

// The room a push button keeps around its face for the focus and default marks. With
// `leave_room` the marks count as shown: Motif 4 for the focus mark plus 10 for the default
// ring, Windows 0, Macintosh 8 for the default ring.
int button_fringe_size(Ov_Widget_Look look, bool leave_room, bool key_selected, bool is_default);

// [SECTION] The methods and formulas of push buttons

// "button_draw": the button from its slots (kind 0). A label that is neither a text nor an
// object ends the program, naming the widget.
extern const Ov_Draw_Method button_draw;
// "button_mask": the button's shape in Ov_On_Bits.
extern const Ov_Draw_Method button_mask;
// "button_width" and "button_height": the label's size (a text measured in FONT on the
// window's surface, "W" for the height of an empty text) with 10, the fringe and
// 2 x ITEM_OFFSET around it; a text is 3 wider, an object label 6 taller in the Windows
// look. Without a label, or a text label without a window, 20 x 10.
extern Ov_Formula button_width;
extern Ov_Formula button_height;
