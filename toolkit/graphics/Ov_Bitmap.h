#pragma once

// Ov_Bitmap: an image (IMAGE, an Ov_Image_Array) at its LEFT and TOP, as large as the image;
// 0 by 0 and drawing nothing without one. A monochrome image shows its set pixels in the
// LINE_STYLE's colour and its clear ones in the FILL_STYLE's (with DRAW_MONOCHROME, any
// image is drawn so).

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Makes the prototype (an instance of Ov_Graphical_Object named "Ov_Bitmap") with its slots
// and stores it in the global Ov_Bitmap. The standard styles must exist.
void Ov_Make_Bitmap_Prototype();

// "compute_bitmap_width" and "compute_bitmap_height": the image's size, 0 without one.
extern Ov_Formula compute_bitmap_width_formula;
extern Ov_Formula compute_bitmap_height_formula;

// "bitmap_draw" and "bitmap_mask": the whole image at the object's place.
extern const Ov_Draw_Method bitmap_draw_method;
extern const Ov_Draw_Method bitmap_mask_method;
