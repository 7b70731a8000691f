/*
 * Marks each selected object with small handles and finds the object whose handle lies under a
 * point. Two formulas fit a set's box around its item; drawing lays out eight handles in that box,
 * or two at a line's own end points. The hit test walks the sets and applies matching geometry to
 * a point, so a change to the handle size or its halving has to be made in placing, drawing and
 * hitting together.
 */
#include "commands/editing/Ov_Selection_Handles.h"

#include <cstdint>
#include <cstdlib>

#include "commands/editing/Ov_Selection_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Screen.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Drawonable.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The size of one handle: 9 by 9, or the special handle object's.
struct Handle_Size {
    int width = 9;
    int height = 9;
    // Rounds down for an even size: 9 gives 4, 8 gives 3. A size of 0 gives 0, because integer
    // division truncates -1 / 2 toward zero.
    int Half_X() const { return (width - 1) / 2; }
    int Half_Y() const { return (height - 1) / 2; }
};

// Reads the handle object's size as a dependency, so that the sets follow its changes.
Handle_Size Size_Of(const Ov_Object& handle_object)
{
    // Without a handle object the defaults apply, the same 9 by 9 that Ov_Draw_One_Handle draws.
    if (!handle_object.Is_Valid())
        return {};
    return {Ov_Int_Or_Zero(handle_object.Get(Ov_WIDTH, Ov_LENIENT_READ)),
            Ov_Int_Or_Zero(handle_object.Get(Ov_HEIGHT, Ov_LENIENT_READ))};
}

// The style a value holds; no style for anything else.
Ov_Style Style_In(const Ov_Value& value)
{
    return Ov_Style::Holds_Type(value) ? Ov_Style(value) : Ov_Style();
}

// [SECTION] Placing a set
//
// The selected object may lie anywhere in the int range; a set's box is kept inside the
// coordinate range, so that drawing it adds offsets and halves to it without overflow.

// The selected object of the set while it can be seen; the null object otherwise.
Ov_Object Shown_Item(const Ov_Object& set)
{
    Ov_Object item = Ov_Lenient_Object(set, Ov_ITEM);
    return item.Is_Valid() && Ov_Visible_Up_To_Screen(item) ? item : Ov_Object();
}

// Computes LEFT and stores TOP on the way, so one translation serves both slots. An object at
// (100, 50) in the owner's coordinates, with 9 by 9 handles, puts the set at (96, 46); the corner
// handle then spans 96 to 104 across and is centred on the object's corner.
int Selections_Handles_Lt(Ov_Object& set)
{
    Ov_Object item = Shown_Item(set);
    Ov_Object owner = set.Get_Owner(Ov_LENIENT_READ);
    int left = 0, top = 0;
    if (item.Is_Valid()) {
        // The handle comes from the set's owner here, while drawing and hit testing read
        // SPECIAL_HANDLE from the widget; the two must agree in size, or the box would not fit the
        // handles.
        Handle_Size size = Size_Of(Ov_Lenient_Object(owner, Ov_SPECIAL_HANDLE));
        left = -size.Half_X();
        top = -size.Half_Y();
        Ov_Translate_Coordinates(item, left, top, owner, left, top);
    }
    set.Set(Ov_TOP, Ov_Clamped_Coordinate(top));
    return Ov_Clamped_Coordinate(left);
}

// Adds one handle less a pixel to each dimension. An object 100 wide at 100 gets a set 108 wide at
// 96; its right handle starts at 96 + 108 - 9 = 195 and is centred on 199, the object's last
// pixel.
int Selections_Handles_Wh(Ov_Object& set)
{
    Ov_Object item = Shown_Item(set);
    Ov_Object owner = set.Get_Owner(Ov_LENIENT_READ);
    int width = 0, height = 0;
    if (item.Is_Valid()) {
        Handle_Size size = Size_Of(Ov_Lenient_Object(owner, Ov_SPECIAL_HANDLE));
        width = Ov_Coordinate_Sum(Ov_Int_Or_Zero(item.Get(Ov_WIDTH, Ov_LENIENT_READ)), size.width, -1);
        height = Ov_Coordinate_Sum(Ov_Int_Or_Zero(item.Get(Ov_HEIGHT, Ov_LENIENT_READ)), size.height, -1);
    }
    set.Set(Ov_HEIGHT, height);
    return width;
}

// [SECTION] Drawing a set

void Selection_Handles_Draw(Ov_Object set, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Ov_Object item = Ov_Quiet_Object(set, Ov_ITEM);
    if (!item.Is_Valid())
        return;
    bool as_line = Ov_Quiet_Bool(item, Ov_AS_LINE);
    Ov_Object widget = set.Get_Owner(Ov_QUIET_READ).Get_Owner(Ov_QUIET_READ);
    Ov_Style style = Style_In(set.Get(Ov_FILL_STYLE, Ov_QUIET_READ));
    if (!style.Is_Valid())
        style = Style_In(widget.Get(Ov_FILL_STYLE, Ov_QUIET_READ));
    bool center_dot = Ov_Quiet_Bool(widget, Ov_SELECT_CENTER_DOT);

    // The handle nearest the last press on this object, when the widget singles one out.
    Ov_Style special_style;
    // None of the positions compared when drawing equals this one, so unless a handle is singled
    // out below, all are drawn in the ordinary style.
    Ov_Move_Grow_Where_Attach special_position = Ov_ATTACH_WHERE_HIT;
    const Ov_Value& closest_style = widget.Get(Ov_SELECT_CLOSEST_POINT_STYLE, Ov_QUIET_READ);
    if (closest_style.Is_Valid()) {
        special_style = Style_In(closest_style);
        const Ov_Value& where = widget.Get(Ov_SELECT_CLOSEST_POINT_WHERE, Ov_QUIET_READ);
        if (Ov_Quiet_Object(widget, Ov_SELECT_CLOSEST_POINT_OBJ) == item &&
            Ov_Move_Grow_Where_Attach::Holds_Type(where))
            special_position = Ov_Move_Grow_Where_Attach(where);
    }

    Ov_Object handle_object = Ov_Quiet_Object(widget, Ov_SPECIAL_HANDLE);
    Handle_Size size;
    if (handle_object.Is_Valid())
        size = {Ov_Quiet_Int(handle_object, Ov_WIDTH), Ov_Quiet_Int(handle_object, Ov_HEIGHT)};

    if (as_line) {
        // Line handles sit on the ends, in the window's coordinates.
        int dx = 0, dy = 0;
        // The line's ends are measured from the origin of its owner, so translating that origin to
        // the window gives one shift for both: an owner at (20, 10) moves an end at (5, 5) to (25,
        // 15).
        Ov_Translate_Coordinates(item.Get_Owner(Ov_QUIET_READ), 0, 0, Ov_Quiet_Object(set, Ov_WINDOW),
                                 dx, dy);
        int x1 = Ov_Coordinate_Sum(Ov_Quiet_Int(item, Ov_X1), dx);
        int y1 = Ov_Coordinate_Sum(Ov_Quiet_Int(item, Ov_Y1), dy);
        int x2 = Ov_Coordinate_Sum(Ov_Quiet_Int(item, Ov_X2), dx);
        int y2 = Ov_Coordinate_Sum(Ov_Quiet_Int(item, Ov_Y2), dy);
        Ov_Draw_Line_Handles(surface, x1, y1, x2, y2, size.width, size.height, style, special_style,
                             special_position, handle_object);
        if (center_dot)
            Ov_Draw_Center_Dot(surface, (x1 + x2) / 2, (y1 + y2) / 2, style);
        return;
    }
    // LEFT is read before TOP and WIDTH before HEIGHT, because the formula on the first of each
    // pair writes the second.
    int left = Ov_Quiet_Int(set, Ov_LEFT) + x_offset, top = Ov_Quiet_Int(set, Ov_TOP) + y_offset;
    int width = Ov_Quiet_Int(set, Ov_WIDTH), height = Ov_Quiet_Int(set, Ov_HEIGHT);
    Ov_Draw_Rect_Handles(surface, left, top, width, height, size.width, size.height, style, special_style,
                         special_position, handle_object);
    if (center_dot)
        Ov_Draw_Center_Dot(surface, left + width / 2, top + height / 2, style);
}

// [SECTION] Hitting a handle

Ov_Object Selection_Handles_Where_Function(Ov_Object, Ov_Object widget, Ov_Object window, int x, int y)
{
    if (!Ov_Point_In_All_Owners(widget, x, y, window))
        return Ov_Object();
    Ov_Object map = Ov_Lenient_Object(widget, Ov_FEEDBACK_OBJECT);
    // The sets are walked in the order of the map's parts, so among overlapping handles the
    // earlier set wins. Without a map there is nothing to walk and the answer is the null object.
    Ov_Value_List sets = map.Is_Valid() ? Ov_List_In(map.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ)) : Ov_Value_List();
    Handle_Size size = Size_Of(Ov_Lenient_Object(widget, Ov_SPECIAL_HANDLE));
    for (sets.Start(); !sets.Past_Last(); sets.Next()) {
        Ov_Object set = Ov_Object_In(sets.Get());
        int px = 0, py = 0;
        // Makes the window point relative to the set's top left corner and skips a set whose box
        // does not hold it. Ov_Rect_Handle_Hit depends on this, as it does not itself reject
        // points outside the box.
        if (!set.Is_Valid() || !Ov_Translate_Coordinates(window, x, y, set, px, py) ||
            !Ov_Point_In_Obj(set, px, py, set).Is_Valid())
            continue;
        Ov_Object item = Ov_Lenient_Object(set, Ov_ITEM);
        if (!item.Is_Valid())
            continue;
        bool hit = false;
        // A line's ends are held in its owner's coordinates, so the point is carried there; a box
        // is tested with the set-relative point as it is.
        if (Ov_Lenient_Bool(item, Ov_AS_LINE)) {
            int ox = px, oy = py;
            Ov_Translate_Coordinates(set, px, py, item.Get_Owner(Ov_LENIENT_READ), ox, oy);
            hit = Ov_Line_Handle_Hit(ox, oy, Ov_Int_Or_Zero(item.Get(Ov_X1, Ov_LENIENT_READ)),
                                     Ov_Int_Or_Zero(item.Get(Ov_Y1, Ov_LENIENT_READ)),
                                     Ov_Int_Or_Zero(item.Get(Ov_X2, Ov_LENIENT_READ)),
                                     Ov_Int_Or_Zero(item.Get(Ov_Y2, Ov_LENIENT_READ)), size.width, size.height);
        } else {
            hit = Ov_Rect_Handle_Hit(px, py, Ov_Int_Or_Zero(set.Get(Ov_WIDTH, Ov_LENIENT_READ)),
                                     Ov_Int_Or_Zero(set.Get(Ov_HEIGHT, Ov_LENIENT_READ)), size.width, size.height);
        }
        if (hit)
            return item;
    }
    return Ov_Object();
}

Ov_Draw_Method::Wrapper selection_handles_draw_wrapper(Selection_Handles_Draw, "selection_handles_draw");
Ov_Where_Method::Wrapper selection_handles_where_function_wrapper(Selection_Handles_Where_Function,
                                                                  "selection_handles_where_function");

}  // namespace

Ov_Formula selections_handles_lt(Selections_Handles_Lt, "selections_handles_lt");
Ov_Formula selections_handles_wh(Selections_Handles_Wh, "selections_handles_wh");
const Ov_Draw_Method selection_handles_draw(&selection_handles_draw_wrapper, Selection_Handles_Draw);
const Ov_Where_Method selection_handles_where_function(&selection_handles_where_function_wrapper,
                                                       Selection_Handles_Where_Function);

void Ov_Draw_Rect_Handles(Ov_Drawonable* surface, int left, int top, int width, int height, int handle_width,
                          int handle_height, const Ov_Style& style, const Ov_Style& special_style,
                          Ov_Move_Grow_Where_Attach special_position, const Ov_Object& handle_object)
{
    int half_x = (handle_width - 1) / 2, half_y = (handle_height - 1) / 2;
    int center_x = left + width / 2 - half_x, middle_y = top + height / 2 - half_y;
    int right = left + width - handle_width, bottom = top + height - handle_height;
    struct Place {
        Ov_Move_Grow_Where_Attach position;
        int left, top;
    };
    // Later places are drawn over earlier ones where they overlap. A 1 by 1 object gives a 9 by 9
    // set, in which all eight coincide and SE is left on top.
    const Place places[] = {
        {Ov_ATTACH_NW, left, top},     {Ov_ATTACH_W, left, middle_y},  {Ov_ATTACH_SW, left, bottom},
        {Ov_ATTACH_N, center_x, top},  {Ov_ATTACH_S, center_x, bottom}, {Ov_ATTACH_NE, right, top},
        {Ov_ATTACH_E, right, middle_y}, {Ov_ATTACH_SE, right, bottom},
    };
    for (const Place& place : places)
        Ov_Draw_One_Handle(surface, place.left, place.top, special_position == place.position ? special_style : style,
                           handle_object);
}

void Ov_Draw_Line_Handles(Ov_Drawonable* surface, int x1, int y1, int x2, int y2, int handle_width,
                          int handle_height, const Ov_Style& style, const Ov_Style& special_style,
                          Ov_Move_Grow_Where_Attach special_position, const Ov_Object& handle_object)
{
    // The ends are centres, so half a handle is taken off: with 9 by 9 handles an end at (30, 12)
    // is drawn from (26, 8).
    int half_x = (handle_width - 1) / 2, half_y = (handle_height - 1) / 2;
    Ov_Draw_One_Handle(surface, x1 - half_x, y1 - half_y, special_position == Ov_ATTACH_END_1 ? special_style : style,
                       handle_object);
    Ov_Draw_One_Handle(surface, x2 - half_x, y2 - half_y, special_position == Ov_ATTACH_END_2 ? special_style : style,
                       handle_object);
}

void Ov_Draw_One_Handle(Ov_Drawonable* surface, int left, int top, const Ov_Style& style,
                        const Ov_Object& handle_object)
{
    // The plain square has the literal size 9, so callers must pass 9 by 9 as the handle size
    // whenever they pass no handle object. The outline goes on after the fill, which would
    // otherwise cover it.
    if (!handle_object.Is_Valid()) {
        surface->Draw_Rectangle(Ov_Style(), style, left, top, 9, 9, 0);
        surface->Draw_Rectangle(Ov_White, Ov_Style(), left, top, 9, 9, 0);
        return;
    }
    // Copies the reference, not the object: the one handle object is restyled before each drawing,
    // so unless it is a bitmap its FILL_STYLE afterwards is that of the handle drawn last.
    Ov_Object shared(handle_object);
    if (!shared.Is_Instance_Of(Ov_Bitmap)) {
        shared.Set(Ov_FILL_STYLE, style.To_Wrapper(), Ov_SET_MAY_CREATE);
        shared.Set(Ov_LINE_STYLE, Ov_Style().To_Wrapper(), Ov_SET_MAY_CREATE);
    }
    Ov_Draw_Method draw = shared.Get(Ov_DRAW_METHOD, Ov_QUIET_READ);
    if (draw.Is_Valid())
        draw(shared, surface, left, top);
}

void Ov_Draw_Center_Dot(Ov_Drawonable* surface, int x, int y, const Ov_Style& style)
{
    surface->Draw_Rectangle(Ov_Style(), style, x - 1, y - 1, 3, 3, 0);
}

// For a set 108 wide and handles 9 wide, px up to 9 is the left column, 50 to 58 the centre and
// 100 or more the right.
bool Ov_Rect_Handle_Hit(int px, int py, int set_width, int set_height, int handle_width, int handle_height)
{
    int half_x = (handle_width - 1) / 2, half_y = (handle_height - 1) / 2;
    bool top_row = py <= handle_height;
    bool middle_row = set_height / 2 - half_y <= py && py <= set_height / 2 + half_y;
    bool bottom_row = py > set_height - handle_height;
    // A matching column decides even when no row fits, so in a set too narrow for three columns
    // the left one takes precedence.
    if (px <= handle_width)
        return top_row || middle_row || bottom_row;
    if (set_width / 2 - half_x <= px && px <= set_width / 2 + half_x)
        return top_row || bottom_row;
    if (px > set_width - handle_width)
        return top_row || middle_row || bottom_row;
    return false;
}

bool Ov_Line_Handle_Hit(int x, int y, int x1, int y1, int x2, int y2, int handle_width, int handle_height)
{
    int half_x = (handle_width - 1) / 2, half_y = (handle_height - 1) / 2;
    auto near = [&](int end_x, int end_y) {
        // Subtracts in 64 bits, since two int coordinates of opposite sign can differ by more than
        // an int holds. With 9 by 9 handles a point 4 away hits and one 5 away misses.
        return std::abs(std::int64_t{x} - end_x) <= half_x && std::abs(std::int64_t{y} - end_y) <= half_y;
    };
    return near(x1, y1) || near(x2, y2);
}
