#pragma once

// Measuring text and images for graphical objects. Sizes are asked of a screen's drawing
// surface, so objects know their size before they are shown in any window.

#include "objects/Ov_Object.h"

class Ov_Drawonable;
class Ov_Font;
class Ov_Image_Array;

// The screen the object is shown on: the first screen above its WINDOW (read without
// errors); Ov_Screen when the object has no window or its window is under no screen.
Ov_Object Ov_Get_Screen_Of(const Ov_Object& object);

// The surface to measure on for the object (usually a screen): its ~DRAWONABLE~ (read
// without dependency), Ov_Screen's for the null object, and Ov_Screen's when the object
// holds none. Null only before the screen exists.
Ov_Drawonable* Ov_Get_Measuring_Surface(const Ov_Object& object);

// The width and height (ascent + descent) of the first `length` bytes of the text (all of
// it for -1) on the object's measuring surface; 0, 0 without a surface or text.
void Ov_Get_String_Extents(const Ov_Object& object, const Ov_Font& font, const char* text, int length,
                           int& width, int& height);
// The width of the first `length` bytes of the text (all of it for -1); 0 without a surface
// or text.
int Ov_Get_String_Width(const Ov_Object& object, const Ov_Font& font, const char* text, int length);
// The font's widest and narrowest character widths, ascent and descent on the object's
// measuring surface; the outputs stay as they are without a surface.
void Ov_Get_Font_Properties(const Ov_Object& object, const Ov_Font& font, int& max_width, int& min_width,
                            int& ascent, int& descent);
// Whether the image holds a bitmap the window's surface can show; false for an object that
// is not valid or has no surface.
bool Ov_Image_Is_Loaded(const Ov_Object& window, const Ov_Image_Array& image);
