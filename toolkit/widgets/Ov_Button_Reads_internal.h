#pragma once

// Internal to the widgets: how the button-like widgets read their label, their drawing
// state and the size of texts.

#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Button_Drawing.h"

class Ov_Drawonable;

// A widget's label as ~REAL_STRING_OR_OBJ~ holds it: a text, or an object (possibly null).
struct Ov_Widget_Label {
    Ov_Value value;  // as read, for messages
    Ov_String text;
    Ov_Object object;

    bool Is_Text() const { return text.Is_Valid(); }
    const char* Text() const { return text; }
    // The text whose height is the label's: "W" stands in for an empty text.
    const char* Text_For_Height() const { return *Text() ? Text() : "W"; }
};

// Reads ~REAL_STRING_OR_OBJ~ without error. False when it holds neither a text nor an
// object (an error value included).
bool Ov_Read_Widget_Label(const Ov_Object& widget, Ov_Widget_Label& label);

// What every button-like draw method reads alike: the area at LEFT + x offset, TOP + y
// offset, SELECTED shown only with FINAL_FEEDBACK_WANTED, INTERIM_SELECTED, ACTIVE (a
// missing slot is inactive), KEY_SELECTED, FONT, H_ALIGN, the colours (the null style's
// when ~STYLE_RECORD~ holds none) and WIDGET_LOOK. The label, the default and the fringe
// are left to the caller.
Ov_Button_Widget_Args Ov_Read_Button_Widget_Args(const Ov_Object& widget, int x_offset, int y_offset);

// The widget's colours from ~STYLE_RECORD~, or the null style's (nothing visible) when it
// holds no record.
Computed_Colors_Record Ov_Widget_Colors(const Ov_Object& widget);

// The surface that measures the widget's texts: its window's (or the screen's while that
// window has none); while the widget has no WINDOW, the screen's when the installed test
// says it is shown elsewhere (Ov_Widget_Measuring.h), else none. Inside a formula the reads
// become dependencies.
Ov_Drawonable* Ov_Widget_Measuring_Surface(const Ov_Object& widget);

// What Get_String_Extents gives of a text.
struct Ov_Text_Extents {
    int width = 0;
    int ascent = 0;
    int descent = 0;
};
// The text measured in the widget's FONT on the surface.
Ov_Text_Extents Ov_Measure_Text(Ov_Drawonable* surface, const Ov_Object& widget, const char* text);
