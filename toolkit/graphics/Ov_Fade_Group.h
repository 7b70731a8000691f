#pragma once

// Ov_Fade_Group: a group that can be drawn partly faded out. VALUE is the fade in percent:
// 0 (or less) draws the group as a plain group, 99 or more hides it, and values in between
// let the background show through a halftone stipple of that percentage. A partly faded
// group draws its parts into an off-screen buffer and their masks into another, stipples
// both and copies the result through the mask. Each nesting depth of fade groups has its own
// pair of buffers, kept on the screen in ~DRAW_BUFFER~ and ~MASK_BUFFER~ (one surface each
// for depth 0 alone, else lists indexed by depth); they only ever grow.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Makes the prototype (an instance of Ov_Group named "Ov_Fade_Group") with its slots and
// stores it in the global Ov_Fade_Group.
void Ov_Make_Fade_Group_Prototype();

// "ov_fade_depth", the formula of ~FADE_DEPTH~: one more than the nearest fade group above
// the group, 0 without one.
extern Ov_Formula ov_fade_depth_formula;

// "fade_group_draw" and "fade_group_mask": the group's parts (or their masks), faded by
// VALUE.
void fade_group_draw(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset);
extern const Ov_Draw_Method fade_group_draw_method;
void fade_group_mask(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset);
extern const Ov_Draw_Method fade_group_mask_method;

// The screen's draw and mask buffers of the fade depth, made (100 x 100, on the screen's
// surface) the first time the depth is asked for. False, and nothing made, when the screen
// has no surface to make them with.
bool Ov_Fade_Buffers(const Ov_Object& screen, int depth, Ov_Drawonable*& draw_buffer, Ov_Drawonable*& mask_buffer);
