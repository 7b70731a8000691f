/*
 * Builds the prototype objects of the plain shapes. Each maker creates an instance, gives it slots
 * with starting values, demon bits and type checks, and stores it in its global at the end. The
 * line, arrow line and polygon also get webs, attached after the slots have plain values. The
 * filled shapes other than the polygon share Add_Fill_Line_And_Methods. The arrow line is created
 * from the global Ov_Line, so the line must be made before it.
 */
#include "graphics/Ov_Shape_Prototypes.h"

#include "graphics/Ov_Arc.h"
#include "graphics/Ov_Arrow_Line.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Line.h"
#include "graphics/Ov_Line_Web.h"
#include "graphics/Ov_Polygon.h"
#include "graphics/Ov_Polygon_Web.h"
#include "graphics/Ov_Rectangle.h"
#include "graphics/Ov_Roundtangle.h"
#include "objects/Ov_Point_List.h"

#include <initializer_list>

// The slots are made in the order listed, then their demon bits set: 9 redraws the shape
// when the slot changes, 5 redraws it in place.

namespace {

// The slots every filled shape adds after its own: black fill and outline, redrawn in place
// when they change, and its draw and mask methods.
void Add_Fill_Line_And_Methods(Ov_Object& shape, const Ov_Draw_Method& draw, const Ov_Draw_Method& mask)
{
    shape.Add(Ov_FILL_STYLE, Ov_Black.To_Wrapper());
    shape.Add(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    shape.Set(Ov_DRAW_METHOD, draw);
    shape.Set(Ov_MASK_METHOD, mask);
    shape.Set_Demon_Bits(Ov_FILL_STYLE, Ov_DEMON_BITS_5).Set_Demon_Bits(Ov_LINE_STYLE, Ov_DEMON_BITS_5);
    shape.Set_Type_Check(Ov_FILL_STYLE, Ov_STYLE_TYPE_CHECK).Set_Type_Check(Ov_LINE_STYLE, Ov_STYLE_TYPE_CHECK);
}

// Integer slots: the drawing reads them as numbers.
void Check_Ints(Ov_Object& shape, std::initializer_list<Ov_Slot_Key> keys)
{
    for (Ov_Slot_Key key : keys)
        shape.Set_Type_Check(key, Ov_INT_TYPE_CHECK);
}

}  // namespace

void Ov_Make_Line_Prototype()
{
    Ov_Object line = Ov_Graphical_Object.Create("Ov_Line");
    line.Set(Ov_AS_LINE, true);
    // A line's style gets bits 9, where the fill and line styles of the rectangle, arc and
    // roundtangle get 5.
    line.Add(Ov_LINE_STYLE, Ov_Black.To_Wrapper()).Set_Demon_Bits(Ov_LINE_STYLE, Ov_DEMON_BITS_9);
    line.Set_Type_Check(Ov_LINE_STYLE, Ov_STYLE_TYPE_CHECK);
    line.Set(Ov_DRAW_METHOD, line_draw_method);
    line.Set(Ov_MASK_METHOD, line_mask_method);
    for (Ov_Slot_Key end : {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2})
        line.Add(end, 0).Set_Demon_Bits(end, Ov_DEMON_BITS_9).Set_Type_Check(end, Ov_INT_TYPE_CHECK);
    line.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 1).Set(Ov_HEIGHT, 1);
    line.Add(Ov_DIRECTIONAL, false);
    line.Add(Ov_HIT_THRESHOLD, 0);
    Check_Ints(line, {Ov_HIT_THRESHOLD});
    line.Set(Ov_POINT_IN_OBJ_METHOD, line_point_in_obj_method);
    // The webs go in last, over ends that already hold 0 and carry their int checks. An earlier
    // web would be followed by the plain Set and Add calls above.
    line.Set(Ov_X1, line_x_web.To_Constraint());
    line.Set(Ov_Y1, line_y_web.To_Constraint());
    // Ov_Make_Arrow_Line_Prototype creates its instance from this global, so slots added to the
    // line after this point would not be there when the makers run in order.
    Ov_Line = line;
}

void Ov_Make_Arrow_Line_Prototype()
{
    // Whatever is not set again below, such as LINE_STYLE, HIT_THRESHOLD and the point-in-object
    // method, comes from Ov_Line. DIRECTIONAL, already added there as false, is only overridden
    // here.
    Ov_Object arrow = Ov_Line.Create("Ov_Arrow_Line");
    arrow.Set(Ov_DIRECTIONAL, true);
    arrow.Add(Ov_HEAD_LENGTH, 5);
    arrow.Add(Ov_HEAD_WIDTH, 3);
    arrow.Set(Ov_DRAW_METHOD, arrow_line_draw_method);
    arrow.Set(Ov_MASK_METHOD, arrow_line_mask_method);
    arrow.Set_Demon_Bits(Ov_HEAD_WIDTH, Ov_DEMON_BITS_9).Set_Demon_Bits(Ov_HEAD_LENGTH, Ov_DEMON_BITS_9);
    Check_Ints(arrow, {Ov_HEAD_LENGTH, Ov_HEAD_WIDTH});
    // The line's webs must not reach the arrow line, which keeps its box around the head too.
    for (Ov_Slot_Key key : {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2, Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT})
        arrow.Disinherit_Slot(key);
    // The slots the line's webs had set keep their values through the disinheriting: they
    // may be there or not.
    for (Ov_Slot_Key end : {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2})
        arrow.Set(end, 0, Ov_SET_MAY_CREATE);
    // The starting box runs from -5 to 0 on both axes, reaching the ends at (0, 0). These are
    // plain values, set before the arrow line's own webs are attached.
    for (Ov_Slot_Key start : {Ov_LEFT, Ov_TOP})
        arrow.Set(start, -5, Ov_SET_MAY_CREATE);
    for (Ov_Slot_Key size : {Ov_WIDTH, Ov_HEIGHT})
        arrow.Set(size, 5, Ov_SET_MAY_CREATE);
    // The checks are made anew after the disinheriting. They also cover LEFT, TOP, WIDTH and
    // HEIGHT, to which Ov_Make_Line_Prototype adds none.
    Check_Ints(arrow, {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2, Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT});
    // The arrow line's own webs may go in only after the inherited slots are cut off and refilled;
    // the loops above would otherwise write over the slots that carry them.
    arrow.Set(Ov_X1, arrow_line_x_web.To_Constraint());
    arrow.Set(Ov_Y1, arrow_line_y_web.To_Constraint());
    Ov_Arrow_Line = arrow;
}

void Ov_Make_Rectangle_Prototype()
{
    Ov_Object rectangle = Ov_Graphical_Object.Create("Ov_Rectangle");
    // The rectangle adds no geometry slots of its own; fill, outline and the two methods are all
    // that set it apart here.
    Add_Fill_Line_And_Methods(rectangle, rectangle_draw_method, rectangle_mask_method);
    Ov_Rectangle = rectangle;
}

void Ov_Make_Arc_Prototype()
{
    Ov_Object arc = Ov_Graphical_Object.Create("Ov_Arc");
    arc.Add(Ov_ANGLE1, 0);    // start, in degrees
    // A sweep, not an end angle: ANGLE1 90 with ANGLE2 45 covers 90 to 135.
    arc.Add(Ov_ANGLE2, 360);  // sweep, in degrees
    Add_Fill_Line_And_Methods(arc, arc_draw_method, arc_mask_method);
    arc.Set_Demon_Bits(Ov_ANGLE1, Ov_DEMON_BITS_9).Set_Demon_Bits(Ov_ANGLE2, Ov_DEMON_BITS_9);
    Check_Ints(arc, {Ov_ANGLE1, Ov_ANGLE2});
    Ov_Arc = arc;
}

void Ov_Make_Roundtangle_Prototype()
{
    Ov_Object roundtangle = Ov_Graphical_Object.Create("Ov_Roundtangle");
    roundtangle.Add(Ov_RADIUS, -1);
    // RADIUS is the number a user sets, while DRAW_RADIUS holds a formula. Only RADIUS gets the
    // int check below, but both get bits 9, so a change of either redraws the shape.
    roundtangle.Add(Ov_DRAW_RADIUS, compute_draw_radius_formula);
    Add_Fill_Line_And_Methods(roundtangle, roundtangle_draw_method, roundtangle_mask_method);
    roundtangle.Set_Demon_Bits(Ov_RADIUS, Ov_DEMON_BITS_9).Set_Demon_Bits(Ov_DRAW_RADIUS, Ov_DEMON_BITS_9);
    Check_Ints(roundtangle, {Ov_RADIUS});
    Ov_Roundtangle = roundtangle;
}

void Ov_Make_Polygon_Prototype()
{
    Ov_Object polygon = Ov_Graphical_Object.Create("Ov_Polygon");
    // The polygon does not use Add_Fill_Line_And_Methods, because its LINE_STYLE needs bits 9
    // where that helper sets 5. A change to the helper must therefore be repeated here by hand
    // where it applies.
    polygon.Add(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    polygon.Add(Ov_FILL_STYLE, Ov_Black.To_Wrapper());
    polygon.Set(Ov_DRAW_METHOD, polygon_draw_method);
    polygon.Set(Ov_MASK_METHOD, polygon_mask_method);
    polygon.Set(Ov_WIDTH, 0).Set(Ov_HEIGHT, 0).Set(Ov_TOP, 0).Set(Ov_LEFT, 0);
    // An empty list rather than no value, so that the slot holds a point list from the start and
    // its type check has a fitting value.
    polygon.Add(Ov_POINT_LIST, Ov_Point_List(new Ov_Point_List_Data()).To_Wrapper());
    polygon.Add(Ov_HIT_THRESHOLD, 0);
    polygon.Add(Ov_SELECT_OUTLINE_ONLY, false);
    polygon.Add(Ov_SELECT_FULL_INTERIOR, false);
    polygon.Set(Ov_POINT_IN_OBJ_METHOD, polygon_point_in_obj_method);
    // One web, attached through LEFT, serves the polygon, where the lines have one for x and one
    // for y. It follows the plain box values and the POINT_LIST slot.
    polygon.Set(Ov_LEFT, polygon_web.To_Constraint());
    polygon.Set_Demon_Bits(Ov_FILL_STYLE, Ov_DEMON_BITS_5);
    polygon.Set_Demon_Bits(Ov_LINE_STYLE, Ov_DEMON_BITS_9).Set_Demon_Bits(Ov_POINT_LIST, Ov_DEMON_BITS_9);
    polygon.Set_Type_Check(Ov_FILL_STYLE, Ov_STYLE_TYPE_CHECK).Set_Type_Check(Ov_LINE_STYLE, Ov_STYLE_TYPE_CHECK);
    polygon.Set_Type_Check(Ov_POINT_LIST, Ov_POINT_LIST_TYPE_CHECK);
    Check_Ints(polygon, {Ov_HIT_THRESHOLD});
    Ov_Polygon = polygon;
}

void Ov_Make_Shape_Prototypes()
{
    // The line has to stay ahead of the arrow line; the other makers here use none of each other's
    // globals.
    Ov_Make_Line_Prototype();
    Ov_Make_Arrow_Line_Prototype();
    Ov_Make_Rectangle_Prototype();
    Ov_Make_Arc_Prototype();
    Ov_Make_Roundtangle_Prototype();
    Ov_Make_Polygon_Prototype();
}
