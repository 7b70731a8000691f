/*
 * Places the label of buttons, check boxes, radio buttons and menu items, and keeps redrawing,
 * coordinate translation and hit testing in agreement about that place. One function computes the
 * label's offset for a layout; the invalid, translate and point-in functions all go through it,
 * converting between the label's own LEFT and TOP and the place where it is shown. Thin functions
 * per widget kind fix the layout and are exported as method objects. Translation adds the offset
 * and hit testing subtracts it, so a change to one direction needs the same change in the other.
 */
#include "widgets/Ov_Label_Placement.h"

#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The gap between the box of a check box or radio button and its label.
constexpr int Box_Gap = 5;

int Quiet_Int(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Int_Or_Zero(object.Get(key, Ov_WIDGET_QUIET_KEEPING_ERRORS));
}

// Selects the offset rule. The method signatures have no room for it, so each widget kind has its
// own small functions that pass a constant layout.
enum class Layout { Button, Box_Beside, Menu_Item };

struct Offset {
    int dx = 0, dy = 0;
};

// Where the label of that width and height sits in the widget. Reads record dependencies
// unless `flags` says otherwise.
Offset Label_Offset(Layout layout, const Ov_Object& widget, int label_width, int label_height, int flags)
{
    auto read = [&](Ov_Slot_Key key) { return Ov_Int_Or_Zero(widget.Get(key, flags)); };
    switch (layout) {
    case Layout::Button:
        // A widget 100 wide with a label 41 wide gives (100 - 41) / 2 = 29. A label wider than the
        // widget gives a negative offset, (30 - 40) / 2 = -5, and so sticks out on both sides.
        return {(read(Ov_WIDTH) - label_width) / 2, (read(Ov_HEIGHT) - label_height) / 2};
    case Layout::Box_Beside: {
        // With WIDTH 100, BOX_WIDTH 15 and a label 40 wide, the box takes 15 + 5 = 20 and dx is
        // (100 - 20 - 40) / 2 = 20. With the box on the left the label moves past it, to 40.
        int box = read(Ov_BOX_WIDTH) + Box_Gap;
        int dx = (read(Ov_WIDTH) - box - label_width) / 2;
        if (widget.Get(Ov_BOX_ON_LEFT, flags).Is_Valid())
            dx += box;
        return {dx, (read(Ov_HEIGHT) - label_height) / 2};
    }
    case Layout::Menu_Item:
        return {read(Ov_MENU_ITEM_LEFT_OFFSET), read(Ov_MENU_ITEM_TOP_OFFSET)};
    }
    // Reached only by a value that is none of the enumerators; the zero offset gives the function
    // a result on that path too.
    return {};
}

// Reads the label's size with the same flags as the widget's slots, so one choice of flags governs
// the whole computation. The size is read for menu items too, although their offset does not use
// it.
Offset Part_Offset(Layout layout, const Ov_Object& widget, const Ov_Object& part, int flags)
{
    return Label_Offset(layout, widget, Ov_Int_Or_Zero(part.Get(Ov_WIDTH, flags)), Ov_Int_Or_Zero(part.Get(Ov_HEIGHT, flags)),
                        flags);
}

// [SECTION] Invalidation

void Invalidate(Layout layout, const Ov_Object& widget, const Ov_Object& part, int left, int top, int width,
                int height)
{
    // The changed area is reported in the owner's terms, so a widget without an owner has nothing
    // to report to.
    Ov_Object owner = widget.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS);
    if (!owner.Is_Valid())
        return;
    // The area arrives placed by the label's own LEFT and TOP. Taking those away and adding the
    // offset gives the area relative to the widget's corner: with label LEFT 3 and dx 29, an area
    // starting at 3 starts at 29.
    Offset offset = Part_Offset(layout, widget, part, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    left += offset.dx - Quiet_Int(part, Ov_LEFT);
    top += offset.dy - Quiet_Int(part, Ov_TOP);
    // The area the label may cover: the whole widget, or the area beside the box.
    int area_left = 0;
    int area_width = Quiet_Int(widget, Ov_WIDTH);
    // The box is left out of the area, so a change in the label never causes the box to be
    // redrawn. With the box on the right the area keeps its start at 0 and only gets narrower.
    if (layout == Layout::Box_Beside) {
        int box = Quiet_Int(widget, Ov_BOX_WIDTH) + Box_Gap;
        if (widget.Get(Ov_BOX_ON_LEFT, Ov_WIDGET_QUIET_KEEPING_ERRORS).Is_Valid())
            area_left = box;
        area_width -= box;
    }
    int x, y, w, h;
    // The label area plays the owner's part in the clipping, so the rectangle is given relative to
    // that area and the area relative to the widget's owner. With widget LEFT 50, area_left 20 and
    // left 40, that is 20 inside an area at 70, the same point as 50 + 40 = 90.
    Ov_Clip_Rect_To_Owner(left - area_left, top, width, height, Quiet_Int(widget, Ov_LEFT) + area_left,
                          Quiet_Int(widget, Ov_TOP), area_width, Quiet_Int(widget, Ov_HEIGHT), x, y, w, h);
    // A change that lies wholly outside the label area leaves no width or height and is not
    // reported.
    if (w > 0 && h > 0)
        Ov_Invalidate_Part(owner, widget, x, y, w, h);
}

void Button_Invalid(Ov_Object widget, Ov_Object part, int left, int top, int width, int height)
{
    Invalidate(Layout::Button, widget, part, left, top, width, height);
}
void Radio_Check_Invalid(Ov_Object widget, Ov_Object part, int left, int top, int width, int height)
{
    Invalidate(Layout::Box_Beside, widget, part, left, top, width, height);
}
void Menu_Item_Invalid(Ov_Object widget, Ov_Object part, int left, int top, int width, int height)
{
    Invalidate(Layout::Menu_Item, widget, part, left, top, width, height);
}

// [SECTION] Coordinates

void Translate(Layout layout, const Ov_Object& widget, const Ov_Object& part, int x, int y, int& out_x, int& out_y)
{
    // In 64 bits and clamped, as every translation: a behaviour may move things far out.
    std::int64_t to_x = std::int64_t{x} + Ov_Lenient_Int(widget, Ov_LEFT);
    std::int64_t to_y = std::int64_t{y} + Ov_Lenient_Int(widget, Ov_TOP);
    if (part.Is_Valid()) {
        // Replaces the label's own position by the one it is shown at. With widget LEFT 50, label
        // LEFT 3 and dx 29, x = 3 becomes 50 + 3 + 29 - 3 = 79.
        Offset offset = Part_Offset(layout, widget, part, Ov_LENIENT_READ);
        to_x += std::int64_t{offset.dx} - Ov_Lenient_Int(part, Ov_LEFT);
        to_y += std::int64_t{offset.dy} - Ov_Lenient_Int(part, Ov_TOP);
    }
    out_x = Ov_Clamped_Int(to_x);
    out_y = Ov_Clamped_Int(to_y);
}

void Button_Translate(Ov_Object widget, Ov_Object part, int x, int y, int& out_x, int& out_y)
{
    Translate(Layout::Button, widget, part, x, y, out_x, out_y);
}
void Radio_Check_Translate(Ov_Object widget, Ov_Object part, int x, int y, int& out_x, int& out_y)
{
    Translate(Layout::Box_Beside, widget, part, x, y, out_x, out_y);
}
void Menu_Item_Translate(Ov_Object widget, Ov_Object part, int x, int y, int& out_x, int& out_y)
{
    Translate(Layout::Menu_Item, widget, part, x, y, out_x, out_y);
}

// [SECTION] Hit tests

// The widget's label, its first graphical part; the null object when it has none.
Ov_Object Label_Of(const Ov_Object& widget)
{
    const Ov_Value& parts = widget.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ);
    if (!Ov_Value_List::Holds_Type(parts))
        return Ov_Object();
    Ov_Value_List list(parts);
    // An empty list is handled before the first element is taken; a label is optional for the
    // callers, which then test the widget alone.
    if (list.Empty())
        return Ov_Object();
    return Ov_Object_In(list.Get_Nth(0));
}

// The answer when no label was hit. The widget is returned only if the caller accepts it, and a
// widget that is a group with parts also needs want_groups.
Ov_Object Self_If_Wanted(const Ov_Object& widget, bool want_self, bool want_groups)
{
    if (want_self && (want_groups || !Ov_Is_Group_With_Parts(widget)))
        return widget;
    return Ov_Object();
}

// The point, given in the reference's system, in the widget's own; false when it misses the
// widget.
bool Point_In_Widget(const Ov_Object& widget, int& x, int& y, const Ov_Object& reference)
{
    // Rewrites the caller's x and y in place. The widget is then tested with itself as the
    // reference, as the point is in its own system by now.
    Ov_Translate_Into_Object(widget, reference, x, y);
    return Ov_Point_In_Obj(widget, x, y, widget).Is_Valid();
}

// The point of the widget's system moved to where the label would be hit at its own LEFT
// and TOP.
void Move_To_Label(Layout layout, const Ov_Object& widget, const Ov_Object& label, int& x, int& y)
{
    // The reverse of the part step in Translate: with label LEFT 3 and dx 29, a point at 29 in the
    // widget becomes 3, where the label's own hit test expects it.
    Offset offset = Part_Offset(layout, widget, label, Ov_LENIENT_READ);
    x += Ov_Lenient_Int(label, Ov_LEFT) - offset.dx;
    y += Ov_Lenient_Int(label, Ov_TOP) - offset.dy;
}

Ov_Object Point_In_Part(Layout layout, const Ov_Object& widget, int x, int y, const Ov_Object& reference,
                        bool want_self, bool want_groups)
{
    // Must come first: besides rejecting points outside the widget, it leaves x and y in the
    // widget's system, which the label step relies on. A label sticking out of the widget
    // therefore cannot be hit there.
    if (!Point_In_Widget(widget, x, y, reference))
        return Ov_Object();
    if (Ov_Object label = Label_Of(widget); label.Is_Valid()) {
        Move_To_Label(layout, widget, label, x, y);
        // A group label that the caller does not want is passed over, and the answer falls back to
        // the widget. The shifted x and y are not used after this.
        if ((want_groups || !Ov_Is_Group_With_Parts(label)) && Ov_Point_In_Obj(label, x, y, widget).Is_Valid())
            return label;
    }
    return Self_If_Wanted(widget, want_self, want_groups);
}

// Like Point_In_Part, but searches inside the label, so a label made of several objects can answer
// with one of them.
Ov_Object Point_In_Leaf(Layout layout, const Ov_Object& widget, int x, int y, const Ov_Object& reference,
                        bool want_self, bool want_groups)
{
    if (!Point_In_Widget(widget, x, y, reference))
        return Ov_Object();
    // Decided before the label is looked at: such a widget answers for every point inside it,
    // whatever want_self and want_groups say.
    if (widget.Get(Ov_PRETEND_TO_BE_LEAF, Ov_LENIENT_READ).Is_Valid())
        return widget;
    if (Ov_Object label = Label_Of(widget); label.Is_Valid()) {
        Move_To_Label(layout, widget, label, x, y);
        // The label's search gets the caller's wishes unchanged; if it finds nothing, the widget
        // itself may still be the answer.
        Ov_Object leaf = Ov_Point_In_Leaf(label, x, y, widget, want_self, want_groups);
        if (leaf.Is_Valid())
            return leaf;
    }
    return Self_If_Wanted(widget, want_self, want_groups);
}

Ov_Object Button_Point_In_Part(Ov_Object widget, int x, int y, Ov_Object reference, bool want_self, bool want_groups)
{
    return Point_In_Part(Layout::Button, widget, x, y, reference, want_self, want_groups);
}
Ov_Object Button_Point_In_Leaf(Ov_Object widget, int x, int y, Ov_Object reference, bool want_self, bool want_groups)
{
    return Point_In_Leaf(Layout::Button, widget, x, y, reference, want_self, want_groups);
}
Ov_Object Radio_Check_Point_In_Part(Ov_Object widget, int x, int y, Ov_Object reference, bool want_self,
                                   bool want_groups)
{
    return Point_In_Part(Layout::Box_Beside, widget, x, y, reference, want_self, want_groups);
}
Ov_Object Radio_Check_Point_In_Leaf(Ov_Object widget, int x, int y, Ov_Object reference, bool want_self,
                                   bool want_groups)
{
    return Point_In_Leaf(Layout::Box_Beside, widget, x, y, reference, want_self, want_groups);
}
Ov_Object Menu_Item_Point_In_Part(Ov_Object widget, int x, int y, Ov_Object reference, bool want_self,
                                 bool want_groups)
{
    return Point_In_Part(Layout::Menu_Item, widget, x, y, reference, want_self, want_groups);
}
Ov_Object Menu_Item_Point_In_Leaf(Ov_Object widget, int x, int y, Ov_Object reference, bool want_self,
                                 bool want_groups)
{
    return Point_In_Leaf(Layout::Menu_Item, widget, x, y, reference, want_self, want_groups);
}

// Each wrapper pairs a function with its name. The exported method object further down takes both
// the wrapper and the function, and the two must name the same function.
Ov_Invalid_Method::Wrapper button_invalid_wrapper(Button_Invalid, "button_invalid");
Ov_Translate_Coordinates_Method::Wrapper button_translate_wrapper(Button_Translate, "button_translate_coordinates");
Ov_Point_In_Or_Self_Method::Wrapper button_part_wrapper(Button_Point_In_Part, "button_point_in_part");
Ov_Point_In_Or_Self_Method::Wrapper button_leaf_wrapper(Button_Point_In_Leaf, "button_point_in_leaf");
Ov_Invalid_Method::Wrapper radio_check_invalid_wrapper(Radio_Check_Invalid, "radio_check_invalid");
Ov_Translate_Coordinates_Method::Wrapper radio_check_translate_wrapper(Radio_Check_Translate,
                                                                     "radio_check_translate_coordinates");
Ov_Point_In_Or_Self_Method::Wrapper radio_check_part_wrapper(Radio_Check_Point_In_Part, "radio_check_point_in_part");
Ov_Point_In_Or_Self_Method::Wrapper radio_check_leaf_wrapper(Radio_Check_Point_In_Leaf, "radio_check_point_in_leaf");
Ov_Invalid_Method::Wrapper menu_item_invalid_wrapper(Menu_Item_Invalid, "menu_item_invalid");
Ov_Translate_Coordinates_Method::Wrapper menu_item_translate_wrapper(Menu_Item_Translate,
                                                                   "menu_item_translate_coordinates");
Ov_Point_In_Or_Self_Method::Wrapper menu_item_part_wrapper(Menu_Item_Point_In_Part, "menu_item_point_in_part");
Ov_Point_In_Or_Self_Method::Wrapper menu_item_leaf_wrapper(Menu_Item_Point_In_Leaf, "menu_item_point_in_leaf");

}  // namespace

// These constants are visible to other sources only because the header declares them extern; a
// namespace-scope const is otherwise local to its file.
const Ov_Invalid_Method button_invalid(&button_invalid_wrapper, Button_Invalid);
const Ov_Translate_Coordinates_Method button_translate_coordinates(&button_translate_wrapper, Button_Translate);
const Ov_Point_In_Or_Self_Method button_point_in_part(&button_part_wrapper, Button_Point_In_Part);
const Ov_Point_In_Or_Self_Method button_point_in_leaf(&button_leaf_wrapper, Button_Point_In_Leaf);
const Ov_Invalid_Method radio_check_invalid(&radio_check_invalid_wrapper, Radio_Check_Invalid);
const Ov_Translate_Coordinates_Method radio_check_translate_coordinates(&radio_check_translate_wrapper,
                                                                        Radio_Check_Translate);
const Ov_Point_In_Or_Self_Method radio_check_point_in_part(&radio_check_part_wrapper, Radio_Check_Point_In_Part);
const Ov_Point_In_Or_Self_Method radio_check_point_in_leaf(&radio_check_leaf_wrapper, Radio_Check_Point_In_Leaf);
const Ov_Invalid_Method menu_item_invalid(&menu_item_invalid_wrapper, Menu_Item_Invalid);
const Ov_Translate_Coordinates_Method menu_item_translate_coordinates(&menu_item_translate_wrapper,
                                                                      Menu_Item_Translate);
const Ov_Point_In_Or_Self_Method menu_item_point_in_part(&menu_item_part_wrapper, Menu_Item_Point_In_Part);
const Ov_Point_In_Or_Self_Method menu_item_point_in_leaf(&menu_item_leaf_wrapper, Menu_Item_Point_In_Leaf);
