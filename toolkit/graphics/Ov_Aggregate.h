#pragma once

// Ov_Aggregate: the base of every graphical object that has graphical parts. Its parts, in
// drawing order, are GRAPHICAL_PARTS; they live in the aggregate's coordinate system (their
// LEFT and TOP are relative to its top left corner) and are drawn clipped to its box. The
// changed areas of its parts are clipped to its box and passed on to its owner. It carries
// the slots of the layout formulas (Ov_Layout.h), with no layout of its own.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Makes the prototype (an instance of Ov_Graphical_Object named "Ov_Aggregate") with its
// slots and stores it in the global Ov_Aggregate.
void Ov_Make_Aggregate_Prototype();

// Runs the aggregate's object demon of the kind (Ov_CREATE_DEMON, Ov_COPY_DEMON, ...) on
// the object: how the demons of groups start.
void Ov_Run_Aggregate_Demon(int kind, const Ov_Object& object);

// The rectangle (l, t, w, h), given in a box's own coordinates, moved into the coordinates
// of the box's owner and cut to the box at (owner_left, owner_top) of that size. The result
// may be empty or negative in size: the caller decides what an empty area means.
void Ov_Clip_Rect_To_Owner(int l, int t, int w, int h, int owner_left, int owner_top, int owner_width,
                           int owner_height, int& out_x, int& out_y, int& out_w, int& out_h);

// "aggregate_invalid", the ~INVALID_METHOD~ of aggregates: the part's changed area, clipped
// to the group's box, goes to the group's owner; nothing without an owner or when nothing
// of it is inside.
void aggregate_invalid(Ov_Object group, Ov_Object part, int left, int top, int width, int height);
extern const Ov_Invalid_Method aggregate_invalid_method;

// "aggregate_draw": draws the parts, bottom first, in the group's box (nothing when the box
// is empty), skipping those whose last reported area misses the surface's clip.
void aggregate_draw(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset);
extern const Ov_Draw_Method aggregate_draw_method;
// "aggregate_mask": the same with each part's mask method.
void aggregate_mask(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset);
extern const Ov_Draw_Method aggregate_mask_method;

// Draws (or, with `masks`, masks) at the offsets every part of the group's GRAPHICAL_PARTS
// whose last reported area, moved by the offsets, is visible and meets the surface's clip;
// bottom first. Each such part is also masked on `mask_surface` when one is given. Groups
// that draw their parts their own way (fade groups) share it.
void Ov_Draw_Visible_Parts(const Ov_Object& group, Ov_Drawonable* surface, int x_offset, int y_offset, bool masks,
                           Ov_Drawonable* mask_surface = nullptr);
