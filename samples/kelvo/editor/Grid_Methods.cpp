/*
 * Rounds points to a 10- or 20-pixel grid, or passes them through, and picks by two menu bar flags
 * which of these applies. A gridding procedure finds the drawing whose grid counts, carries the
 * point from the reference object's coordinates into the drawing's, rounds it there and carries it
 * back. The formulas hand out the registered wrapper of a procedure, and the procedures keep no
 * state between calls.
 */
#include "editor/Grid_Methods.h"

#include <cstdint>

#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

int grid_coordinate(int value, int step)
{
    // Near the ends of the int range the grid point past the value lies outside it: taken
    // in 64 bits and kept in the range.
    const std::int64_t whole = value / step;
    // The step must be above zero. With step 10, 14 leaves 4 and goes to 10, while 15 leaves 5 and
    // goes to 20. A negative value leaves a rest of zero or less, so it goes to the grid line on
    // the side of zero: -17 becomes -10.
    const std::int64_t rest = value % step;
    return Ov_Clamped_Int(rest < step / 2 ? step * whole : step * (whole + 1));
}

namespace {

bool Has_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    // A slot that is there but holds a null object still counts as present; only a missing slot
    // sends the callers on to the owner.
    return object.Get_Without_Error(key).Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG;
}

Ov_Object Drawing_Object_20(const Ov_Object& interactor)
{
    if (Has_Slot(interactor, Ov_OPERATES_ON))
        return interactor.Get_Object(Ov_OPERATES_ON);
    return interactor.Get_Owner().Get_Object(Ov_OPERATES_ON);
}

Ov_Object Drawing_Object_10(const Ov_Object& interactor, const Ov_Object& reference)
{
    if (Has_Slot(interactor, Ov_OPERATES_ON))
        return interactor.Get_Object(Ov_OPERATES_ON);
    Ov_Object drawing = Ov_Object_In(interactor.Get_Owner().Get_Without_Error(Ov_OPERATES_ON));
    const Ov_Object window = Ov_Object_In(interactor.Get_Without_Error(Ov_WINDOW));
    // A drawing outside the interactor's window is not used for the grid; the window's VALUE takes
    // its place, and the reference object is the last resort.
    if (!drawing.Is_Valid() || !drawing.Is_Part_Of(window))
        drawing = Ov_Object_In(window.Get_Without_Error(Ov_VALUE));
    return drawing.Is_Valid() ? drawing : reference;
}

void Grid_In(const Ov_Object& drawing, const Ov_Object& reference, int step, int x, int y, int& out_x, int& out_y)
{
    int drawing_x = x, drawing_y = y;
    // With the drawing's origin 3 pixels right of the reference's, x 16 becomes 13 here, is
    // rounded to 10 and comes back as 13.
    Ov_Translate_Coordinates(reference, x, y, drawing, drawing_x, drawing_y);
    Ov_Translate_Coordinates(drawing, grid_coordinate(drawing_x, step), grid_coordinate(drawing_y, step), reference,
                             out_x, out_y);
}

void Gridder10(Ov_Object interactor, Ov_Object reference, int x, int y, int& out_x, int& out_y)
{
    Grid_In(Drawing_Object_10(interactor, reference), reference, 10, x, y, out_x, out_y);
}

void Gridder20(Ov_Object interactor, Ov_Object reference, int x, int y, int& out_x, int& out_y)
{
    Grid_In(Drawing_Object_20(interactor), reference, 20, x, y, out_x, out_y);
}

// Procedures of their own, so that each registered name has its own procedure.
void Snap_Gridder10(Ov_Object interactor, Ov_Object reference, int x, int y, int& out_x, int& out_y)
{
    Gridder10(interactor, reference, x, y, out_x, out_y);
}

void Snap_Gridder20(Ov_Object interactor, Ov_Object reference, int x, int y, int& out_x, int& out_y)
{
    Gridder20(interactor, reference, x, y, out_x, out_y);
}

void Snapper(Ov_Object, Ov_Object, int x, int y, int& out_x, int& out_y)
{
    out_x = x;
    out_y = y;
}

// Chosen returns the addresses of these wrappers, and the public methods below pair each one with
// the same procedure, so a wrapper and its procedure must be changed together.
Ov_Custom_Gridding_Method::Wrapper gridder10_wrapper(Gridder10, "gridder10");
Ov_Custom_Gridding_Method::Wrapper gridder20_wrapper(Gridder20, "gridder20");
Ov_Custom_Gridding_Method::Wrapper snapper_wrapper(Snapper, "snapper");
Ov_Custom_Gridding_Method::Wrapper snap_gridder10_wrapper(Snap_Gridder10, "snap_gridder10");
Ov_Custom_Gridding_Method::Wrapper snap_gridder20_wrapper(Snap_Gridder20, "snap_gridder20");

Ov_Method_Wrapper* Chosen(Ov_Object& self, Ov_Method_Wrapper* gridder, Ov_Method_Wrapper* snap_gridder)
{
    const Ov_Object menubar = self.Get_Object(MENUBAR);
    // Both flags are read before the branch, so the formula depends on both whatever their values.
    const bool gridding = menubar.Get(GRIDDING).Is_Valid();
    const bool snapping = menubar.Get(SNAPPING).Is_Valid();
    if (gridding)
        return snapping ? snap_gridder : gridder;
    return snapping ? &snapper_wrapper : nullptr;
}

Ov_Method_Wrapper* Choose_Grid10(Ov_Object& self) { return Chosen(self, &gridder10_wrapper, &snap_gridder10_wrapper); }
Ov_Method_Wrapper* Choose_Grid20(Ov_Object& self) { return Chosen(self, &gridder20_wrapper, &snap_gridder20_wrapper); }

}  // namespace

const Ov_Custom_Gridding_Method gridder10(&gridder10_wrapper, Gridder10);
const Ov_Custom_Gridding_Method gridder20(&gridder20_wrapper, Gridder20);
const Ov_Custom_Gridding_Method snapper(&snapper_wrapper, Snapper);
const Ov_Custom_Gridding_Method snap_gridder10(&snap_gridder10_wrapper, Snap_Gridder10);
const Ov_Custom_Gridding_Method snap_gridder20(&snap_gridder20_wrapper, Snap_Gridder20);

Ov_Formula choose_grid10_method(Choose_Grid10, "choose_grid10_method");
Ov_Formula choose_grid20_method(Choose_Grid20, "choose_grid20_method");
