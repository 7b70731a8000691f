#pragma once

// The toolkit's about box: the picture lib/images/aboutorvane.gif below the toolkit's
// directory, in a window exactly its size that cannot be resized, with the version and five
// credit lines written over the picture's plain light area. A click anywhere in it, or
// Return, closes it.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The about window, made on first use and the same window afterwards; the null object while
// its picture cannot be loaded (each call tries again).
Ov_Object Ov_Get_About_Orvane_Window();

// "standard_about_orvane_method", the DO_METHOD of Ov_About_Orvane_Command: the about window,
// centred, waited for modally; without it the alert "Can't find About Orvane Picture".
extern const Ov_Object_Method standard_about_orvane_method;

// The texts written over the picture, in the order they are stacked: the credit lines from
// the top down, then the version. For the tests that measure them against the picture.
struct Ov_About_Text {
    const char* text;
    int left;
    int top;
    int font_size;  // of a bold serif font: Ov_Font's LARGE 2 or VERY_LARGE 3
};
inline constexpr Ov_About_Text Ov_About_Texts[] = {
    {"A toolkit of objects, constraints and interactors", 210, 195, 2},
    {"Widgets, commands with undo, and animation", 210, 215, 2},
    {"Behaviour taught by demonstration", 210, 235, 2},
    {"Pictures drawn by the project itself", 210, 255, 2},
    {"Thanks to everyone who tried it out", 210, 275, 2},
    {"4.0 Development", 419, 120, 3},
};
