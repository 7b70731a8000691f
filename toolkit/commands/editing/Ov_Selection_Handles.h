#pragma once

// The handles of the selection-handles widget. Every selected object is marked by a handle
// set, an instance of Ov_One_Selection_Handle made by the widget's map Selection_Handles
// (one set per item of the widget's VALUE, the object in the set's ITEM): eight small
// squares at the corners and side midpoints of the object's box, or two at the ends of a
// line (an object whose AS_LINE holds true), optionally with a dot in the middle. The
// set's box is the object's box grown by half a handle on every side, in the map's
// coordinates; the set is owned by the map, and the map by the widget.
//
// A handle is hw by hh pixels: 9 by 9, or the WIDTH and HEIGHT of the object in the
// widget's SPECIAL_HANDLE, which is then drawn in place of each square. Half a handle is
// hx = (hw - 1) / 2 by hy = (hh - 1) / 2. Handles are named by Ov_Move_Grow_Where_Attach:
// Ov_ATTACH_NW .. Ov_ATTACH_W around a box, Ov_ATTACH_END_1 and Ov_ATTACH_END_2 for a line.
// While the widget's SELECT_CLOSEST_POINT_STYLE holds a style, the handle named by its
// SELECT_CLOSEST_POINT_WHERE on the object in its SELECT_CLOSEST_POINT_OBJ is drawn in it.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Style.h"

class Ov_Drawonable;

// [SECTION] Placing a set

// "selections_handles_lt", the set's LEFT, which also writes its TOP: the point (-hx, -hy)
// of the selected object, in the set's owner's coordinates; 0, 0 while the object cannot be
// seen (it is not visible up to the screen).
extern Ov_Formula selections_handles_lt;
// "selections_handles_wh", the set's WIDTH, which also writes its HEIGHT: the object's WIDTH
// + hw - 1 by its HEIGHT + hh - 1; 0 by 0 while it cannot be seen.
extern Ov_Formula selections_handles_wh;

// [SECTION] Drawing a set

// "selection_handles_draw", the set's ~DRAW_METHOD~: the handles of its ITEM (nothing
// without one) in the set's FILL_STYLE, or the widget's when the set has none; the centre
// dot too while the widget's SELECT_CENTER_DOT holds. Box handles are drawn at the set's
// place plus the offsets; line handles at the line's ends in the set's window.
extern const Ov_Draw_Method selection_handles_draw;

// The steps of the drawing. A handle object, when given, is drawn in place of the squares.
// The eight handles of the box (left, top, width, height) in the order NW, W, SW, N, S, NE, E,
// SE; the one at `special_position` in `special_style`, the others in `style`.
void Ov_Draw_Rect_Handles(Ov_Drawonable* surface, int left, int top, int width, int height, int handle_width,
                          int handle_height, const Ov_Style& style, const Ov_Style& special_style,
                          Ov_Move_Grow_Where_Attach special_position, const Ov_Object& handle_object);
// The two handles of the line's ends, END_1 first, with the same style rule.
void Ov_Draw_Line_Handles(Ov_Drawonable* surface, int x1, int y1, int x2, int y2, int handle_width,
                          int handle_height, const Ov_Style& style, const Ov_Style& special_style,
                          Ov_Move_Grow_Where_Attach special_position, const Ov_Object& handle_object);
// One handle with its top left at (left, top): a 9 by 9 square filled with the style inside
// a white one-pixel outline; or the handle object drawn at its own place shifted by (left,
// top), given the style as FILL_STYLE and no LINE_STYLE first unless it is a bitmap.
void Ov_Draw_One_Handle(Ov_Drawonable* surface, int left, int top, const Ov_Style& style,
                        const Ov_Object& handle_object);
// The centre dot: a 3 by 3 square filled with the style around (x, y), without outline.
void Ov_Draw_Center_Dot(Ov_Drawonable* surface, int x, int y, const Ov_Style& style);

// [SECTION] Hitting a handle

// "selection_handles_where_function" (interactor, widget, window, x, y), the grow
// interactor's start test: the selected object one of whose handles lies under the point,
// the object selected first when several do; the null object when none does or the point
// lies outside an owner of the widget.
extern const Ov_Where_Method selection_handles_where_function;

// Whether the point (px, py), relative to a set of width W and height H, hits one of a box's
// handles. Columns are tried left (px <= hw), centre (W/2 - hx <= px <= W/2 + hx), right
// (px > W - hw), the first that matches deciding; rows top (py <= hh), middle
// (H/2 - hy <= py <= H/2 + hy), bottom (py > H - hh). Every row hits in the side columns,
// only top and bottom in the centre one.
bool Ov_Rect_Handle_Hit(int px, int py, int set_width, int set_height, int handle_width, int handle_height);
// Whether the point, in the line's owner's coordinates, lies within hx across and hy down
// (bounds included) of either end.
bool Ov_Line_Handle_Hit(int x, int y, int x1, int y1, int x2, int y2, int handle_width, int handle_height);
