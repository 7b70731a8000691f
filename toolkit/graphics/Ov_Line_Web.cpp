#include "graphics/Ov_Line_Web.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Web_Error.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Style.h"

namespace {

// One axis of a line and its box, and the name the web's errors give.
struct Line_Axis {
    Ov_Slot_Key first_end;
    Ov_Slot_Key second_end;
    Ov_Slot_Key start;  // LEFT or TOP
    Ov_Slot_Key size;   // WIDTH or HEIGHT
    bool arrow;
    const char* name;
};

constexpr Line_Axis Line_X{Ov_X1, Ov_X2, Ov_LEFT, Ov_WIDTH, false, "line_x_validate"};
constexpr Line_Axis Line_Y{Ov_Y1, Ov_Y2, Ov_TOP, Ov_HEIGHT, false, "line_y_validate"};
constexpr Line_Axis Arrow_X{Ov_X1, Ov_X2, Ov_LEFT, Ov_WIDTH, true, "arrow_line_x_validate"};
constexpr Line_Axis Arrow_Y{Ov_Y1, Ov_Y2, Ov_TOP, Ov_HEIGHT, true, "arrow_line_y_validate"};

Ov_Line_Pads Pads_Of(const Ov_Object& line, const Line_Axis& axis)
{
    Ov_Line_Pads pads = Ov_Line_Thickness_Offsets(Ov_Handle_In<Ov_Style>(line.Get(Ov_LINE_STYLE)));
    if (axis.arrow) {
        // The head reaches out sideways as far as it is long or wide, whichever is more.
        int head = Ov_Clamped_Coordinate(std::max(int(line.Get(Ov_HEAD_LENGTH)), int(line.Get(Ov_HEAD_WIDTH))));
        pads.left += head;
        pads.right += head;
        pads.total += 2 * head;
    }
    return pads;
}

// The box around the two ends. Computed in 64 bits, since the ends may lie anywhere in the
// 32-bit range, and kept in that range.
void Box_Around_Ends(std::int64_t first, std::int64_t second, const Ov_Line_Pads& pads, int& start, int& size)
{
    start = Ov_Clamped_Int(std::min(first, second) - pads.left);
    size = Ov_Clamped_Int(std::abs(second - first) + pads.total);
}

// The ends at the edges of the box, the first end staying on its side.
void Ends_At_Box(std::int64_t start, std::int64_t size, const Ov_Line_Pads& pads, int& first, int& second)
{
    int low = Ov_Clamped_Int(start + pads.left);
    int high = Ov_Clamped_Int(start + size - pads.right);
    if (first < second) {
        first = low;
        second = high;
    } else {
        first = high;
        second = low;
    }
}

void Initialize_Axis(Ov_Slot demanded, Ov_Web_Setup setup, const Line_Axis& axis)
{
    Ov_Object line = demanded.Get_Owner();
    for (Ov_Slot_Key key : {axis.first_end, axis.second_end, axis.start, axis.size, Ov_LINE_STYLE})
        setup.Add_Input(line, key);
    if (axis.arrow) {
        setup.Add_Input(line, Ov_HEAD_LENGTH);
        setup.Add_Input(line, Ov_HEAD_WIDTH);
    }
    for (Ov_Slot_Key key : {axis.second_end, axis.start, axis.size})
        setup.Add_Output(line, key);
    // A new line's ends are usually set before anything reads it: its box starts around them.
    int start = 0, size = 0;
    Box_Around_Ends(line.Get(axis.first_end), line.Get(axis.second_end), Pads_Of(line, axis), start, size);
    line.Set(axis.start, start);
    line.Set(axis.size, size);
}

void Validate_Axis(Ov_Web_Change_Iterator changes, const Line_Axis& axis)
{
    changes.Start();
    Ov_Object line = changes.Get_Slot().Get_Owner();
    int first = line.Get(axis.first_end);
    int second = line.Get(axis.second_end);
    int start = line.Get(axis.start);
    int size = line.Get(axis.size);
    Ov_Line_Pads pads = Pads_Of(line, axis);
    bool ends_changed = false;
    bool box_changed = false;
    // Oldest first; each change works on what the earlier ones made, except that the slot
    // changed brings its own new value: an end moved after the box (or the box after an
    // end) is not overwritten by what the earlier change computed.
    for (; !changes.Past_Last(); changes.Next()) {
        Ov_Slot_Key key = changes.Get_Slot().Get_Key();
        if (key == axis.start || key == axis.size) {
            (key == axis.start ? start : size) = line.Get(key);
            Ends_At_Box(start, size, pads, first, second);
            ends_changed = true;
        } else if (key == axis.first_end || key == axis.second_end) {
            (key == axis.first_end ? first : second) = line.Get(key);
            Box_Around_Ends(first, second, pads, start, size);
            box_changed = true;
        } else if (key == Ov_LINE_STYLE || (axis.arrow && (key == Ov_HEAD_LENGTH || key == Ov_HEAD_WIDTH))) {
            // The new thickness or head enters at the next change of an end or of the box.
        } else {
            Ov_Report_Unexpected_Web_Slot(axis.name, changes.Get_Slot());
        }
    }
    if (ends_changed) {
        line.Set(axis.first_end, first);
        line.Set(axis.second_end, second);
    }
    if (box_changed) {
        line.Set(axis.start, start);
        line.Set(axis.size, size);
    }
}

bool Carried_By_X1(Ov_Slot slot)
{
    return slot.Get_Key() == Ov_X1;
}

bool Carried_By_Y1(Ov_Slot slot)
{
    return slot.Get_Key() == Ov_Y1;
}

void line_x_initialize(Ov_Slot demanded, Ov_Web_Setup setup) { Initialize_Axis(demanded, setup, Line_X); }
void line_y_initialize(Ov_Slot demanded, Ov_Web_Setup setup) { Initialize_Axis(demanded, setup, Line_Y); }
void arrow_line_x_initialize(Ov_Slot demanded, Ov_Web_Setup setup) { Initialize_Axis(demanded, setup, Arrow_X); }
void arrow_line_y_initialize(Ov_Slot demanded, Ov_Web_Setup setup) { Initialize_Axis(demanded, setup, Arrow_Y); }

void line_x_validate(Ov_Web_Change_Iterator changes) { Validate_Axis(changes, Line_X); }
void line_y_validate(Ov_Web_Change_Iterator changes) { Validate_Axis(changes, Line_Y); }
void arrow_line_x_validate(Ov_Web_Change_Iterator changes) { Validate_Axis(changes, Arrow_X); }
void arrow_line_y_validate(Ov_Web_Change_Iterator changes) { Validate_Axis(changes, Arrow_Y); }

}  // namespace

Ov_Line_Pads Ov_Line_Thickness_Offsets(const Ov_Style& line_style)
{
    if (!line_style.Is_Valid())
        return {0, 0, 1};
    int thickness = line_style.Get_Data()->Thickness();
    if (thickness == 0)
        thickness = 1;
    if (line_style.Get_Data()->Cap_Style() == 3)
        return {thickness, thickness, 2 * thickness};
    return {thickness / 2, (thickness + 1) / 2, thickness};
}

const Ov_Web_Kind line_x_web(Carried_By_X1, line_x_initialize, line_x_validate);
const Ov_Web_Kind line_y_web(Carried_By_Y1, line_y_initialize, line_y_validate);
const Ov_Web_Kind arrow_line_x_web(Carried_By_X1, arrow_line_x_initialize, arrow_line_x_validate);
const Ov_Web_Kind arrow_line_y_web(Carried_By_Y1, arrow_line_y_initialize, arrow_line_y_validate);
