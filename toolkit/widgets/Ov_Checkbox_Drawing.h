#pragma once

// Check boxes and radio buttons: a small box beside the label, drawn by draw_button_widget
// (kinds 2 and 1) with the box painters below, 5 pixels between box and label. The
// registered methods and formulas are what the Checkbox and Radio_Button prototypes hold.
//
// Boxes by look (pixels): check boxes 15, 13, 12 square and radio buttons 15, 12, 12 across
// (Motif, Windows, Macintosh).

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_3D_Drawing.h"
#include "widgets/Ov_Widget_Look.h"

class Ov_Drawonable;

// What a box painter draws: the box, and the state of the widget.
struct Ov_Box_State {
    Ov_Rect box;
    Ov_Widget_Look look;
    bool selected = false;
    bool interim_selected = false;
    const Computed_Colors_Record_Data* colors = nullptr;  // borrowed
    bool mask = false;  // into a mask
};

// The check box's box, clipped to it: Motif a raised or sunk bevelled square; Windows two
// 3-D rings around a white face (the foreground while pressed) with a check mark when
// selected; Macintosh a black square on white, 2 wide while pressed, crossed when selected.
// In a mask the Motif box is a filled square and the Windows rings outlines. Any other look
// ends the program with "Unknown Look parameter".
void draw_checkbox_box(const Ov_Box_State& state, Ov_Drawonable* surface);
// The radio button's box, clipped to it: Motif a diamond lit from the top left (sunk, and
// filled with the background, when depressed); Windows a sunken circle of half arcs;
// Macintosh a black circle on white, 2 wide while pressed. Selected, Windows and Macintosh
// show a dot (Ov_On_Bits in a mask). Any other look ends the program.
void draw_radio_box(const Ov_Box_State& state, Ov_Drawonable* surface);

// "checkbox_draw", "checkbox_mask", "radio_button_draw", "radio_button_mask": the widget
// from its slots, box and label never default, without fringe. A label that is neither a
// text nor an object ends the program, naming the widget.
extern const Ov_Draw_Method checkbox_draw;
extern const Ov_Draw_Method checkbox_mask;
extern const Ov_Draw_Method radio_button_draw;
extern const Ov_Draw_Method radio_button_mask;

// "checkbox_width": BOX_WIDTH + the label's width + 2 x ITEM_OFFSET + 8 (a text measured in
// FONT on the window's surface); BOX_WIDTH + 20 without a label, or a text label without a
// window. Also the width of radio buttons.
extern Ov_Formula checkbox_width;
// "checkbox_height": the larger of BOX_HEIGHT and the label's height ("W" for an empty
// text) + 2 x ITEM_OFFSET + 4; BOX_HEIGHT + 4 without either.
extern Ov_Formula checkbox_height;
// "checkbox_box_width", "checkbox_box_height" and "radio_button_diameter": the box by the
// widget's look.
extern Ov_Formula checkbox_box_width;
extern Ov_Formula checkbox_box_height;
extern Ov_Formula radio_button_diameter;

// "Ov_Align_From_Box_On_Left": a text beside a box keeps to the box's side:
// Ov_LEFT_ALIGN when the object's own BOX_ON_LEFT is true, else Ov_RIGHT_ALIGN.
extern Ov_Formula Ov_Align_From_Box_On_Left;
