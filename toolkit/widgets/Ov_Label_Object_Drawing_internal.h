#pragma once

// Internal to the widgets: drawing a graphical object that labels a button or menu item.

#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Whether the label's LINE_STYLE holds Ov_Black itself: such a label is drawn white on the
// black face of a pressed Macintosh button or selected menu item.
bool Ov_Label_Is_Drawn_Black(const Ov_Object& label);

// Draws the label at the offsets (Ov_Draw_Object). With `white`, every read of the label's
// own LINE_STYLE during the drawing answers Ov_White instead: the label shows white for this
// one drawing while its slot keeps Ov_Black and nothing is marked changed, so the next
// update does not draw it again.
void Ov_Draw_Label_Object(const Ov_Object& label, Ov_Drawonable* surface, int x_offset, int y_offset, bool white);
