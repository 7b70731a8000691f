/*
 * Turns a rubber band into a new object of the tool chosen in the palette. The formulas decide
 * from the chosen item's number whether the interactor is active, whether the band is a line and
 * which feedback shows it. When the band is finished, the create method enlarges a tiny band,
 * moves it into the drawing area's coordinates, makes an instance of the tool's prototype and
 * gives it place, size and styles. It then resets the palette and adds the object to the area. The
 * last function ties these together in one interactor whose command has a creation event as its
 * implementation parent.
 */
#include "editor/Object_Creation.h"

#include <cstdlib>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Grid_Methods.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_New_Points_Interactor.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The shell's names, registered here by name (the same keys as the shell's).
const Ov_Slot_Key COLOR_KEY = Ov_Register_Slot_Name("COLOR");
const Ov_Slot_Key LINE_SLOT_KEY = Ov_Register_Slot_Name("LINE_SLOT");
const Ov_Slot_Key FILL_SLOT_KEY = Ov_Register_Slot_Name("FILL_SLOT");

// These are values of TOOL_ITEM_VALUE. The line tool is recognised by the chosen palette item, the
// other three by the value the new object itself carries.
constexpr int line_tool = 5;
constexpr int width_only = 3;   // string and number boxes: their height stays
constexpr int height_only = 4;
constexpr int placed_by_click = 8;
// A band smaller than this across is taken for a click, and the object gets the default size.
constexpr int minimum_extent = 10;
constexpr int default_extent = 40;
constexpr int creation_priority = 400;

int Chosen_Tool(const Ov_Object& interactor)
{
    return int(interactor.Get_Object(PALETTE).Get_Object(Ov_VALUE).Get(TOOL_ITEM_VALUE));
}

bool Tool_Is_Line(Ov_Object& self)
{
    return Chosen_Tool(self) == line_tool;
}

// Any other value, such as 1 or 6, leaves the interactor inactive, so a new tool that is to be
// drawn by dragging needs its number here.
bool Rubber_Bandable(Ov_Object& self)
{
    switch (Chosen_Tool(self)) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
        return true;
    default:
        return false;
    }
}

// The choice follows the interactor's own AS_LINE, so feedback and band agree on the shape. Both
// feedback objects are read from the owner, which must therefore carry them.
Ov_Wrapper* Feedback_Object(Ov_Object& self)
{
    Ov_Object owner = self.Get_Owner();
    Ov_Object feedback = bool(self.Get(Ov_AS_LINE)) ? owner.Get_Object(Ov_LINE_FEEDBACK_OBJECT)
                                                     : owner.Get_Object(Ov_RECT_FEEDBACK_OBJECT);
    return feedback.To_Wrapper();
}

bool Has_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get_Without_Error(key).Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG;
}

// Whether the palette's own interactor was started by a double click (the tool stays chosen).
bool Chosen_With_Double_Click(const Ov_Object& palette)
{
    // The start character is read without an error and its type is tested before the conversion,
    // so a palette interactor that holds no such value counts as not double-clicked.
    const Ov_Value& start = palette.Get_Object(Ov_INTERACTOR).Get_Without_Error(Ov_START_CHAR);
    return Ov_Input_Char::Holds_Type(start) && Ov_Input_Char(start).Click_Count() > 1;
}

// A band too small to mean a size: a line below 10 both ways becomes 40 long along its
// longer side; a rectangle's small side becomes 40.
void Enlarge_Small_Band(bool as_line, int& a, int& b, int& c, int& d)
{
    if (as_line) {
        if (std::abs(c - a) < minimum_extent && std::abs(d - b) < minimum_extent) {
            if (std::abs(d - b) < std::abs(c - a))
                c = a + default_extent;
            else
                d = b + default_extent;
        }
        return;
    }
    // For a rectangle c and d are width and height, not a second point, and each is judged alone:
    // 4 by 60 becomes 40 by 60.
    if (c < minimum_extent)
        c = default_extent;
    if (d < minimum_extent)
        d = default_extent;
}

Ov_Object Create_New_Object(Ov_Object interactor, const Ov_Inter_Location& band, Ov_Object old_object)
{
    Ov_Object area = interactor.Get_Object(Ov_OPERATES_ON);
    Ov_Object made;
    if (old_object.Is_Valid()) {
        made = old_object.Copy();
    } else {
        bool as_line = false;
        Ov_Object reference;
        int a = 0, b = 0, c = 0, d = 0;
        band.Get_Location(as_line, reference, a, b, c, d);
        // This must be noted before the band is enlarged: a width of 4 is 40 afterwards and could
        // no longer be told from a dragged one.
        const bool clicked_width = !as_line && c < minimum_extent;
        Enlarge_Small_Band(as_line, a, b, c, d);
        // The band is given relative to its reference object, while the new object will be a part
        // of the area. Only a line has its second pair translated, since a rectangle's c and d are
        // sizes and do not depend on the origin.
        if (reference.Is_Valid() && reference != area) {
            Ov_Translate_Coordinates(reference, a, b, area, a, b);
            if (as_line)
                Ov_Translate_Coordinates(reference, c, d, area, c, d);
        }

        Ov_Object palette = interactor.Get_Object(PALETTE);
        Ov_Object colours = interactor.Get_Object(COLOR_KEY);
        const Ov_Value line_style = colours.Get(LINE_SLOT_KEY);
        const Ov_Value fill_style = colours.Get(FILL_SLOT_KEY);
        const bool guide = bool(colours.Get(GUIDE_OBJECT));
        made = palette.Get_Object(Ov_VALUE).Get_Object(Ov_ITEM_PROTOTYPE).Create();
        const bool double_click = Chosen_With_Double_Click(palette);

        const int kind = int(made.Get(TOOL_ITEM_VALUE));
        if (as_line) {
            made.Set(Ov_X1, a).Set(Ov_Y1, b).Set(Ov_X2, c).Set(Ov_Y2, d);
        } else {
            made.Set(Ov_LEFT, a).Set(Ov_TOP, b);
            // With a band 60 by 30, kind 3 takes only the width 60, kind 4 only the height 30, and
            // other kinds take both. An object that is not growing takes just the position.
            if (bool(made.Get(Ov_GROWING))) {
                // A string or number box made with a click keeps its own width: 40 would
                // leave its label no room for the entry box beside it, and nothing could be
                // typed into the box.
                if (kind != height_only && !(kind == width_only && clicked_width))
                    made.Set(Ov_WIDTH, c);
                if (kind != width_only)
                    made.Set(Ov_HEIGHT, d);
            }
        }
        // The three excluded kinds keep their prototype's styles. For the others a style is set
        // only where the object already has the slot, whereas the guide flag may create its slot.
        if (kind != placed_by_click && kind != width_only && kind != height_only) {
            if (Has_Slot(made, Ov_LINE_STYLE))
                made.Set(Ov_LINE_STYLE, line_style);
            if (Has_Slot(made, Ov_FILL_STYLE))
                made.Set(Ov_FILL_STYLE, fill_style);
            made.Set(GUIDE_OBJECT, guide, Ov_SET_MAY_CREATE);
        }
        // The reset has to follow the creation above, because the prototype is reached through the
        // palette's current value.
        if (!double_click)
            palette.Set(Ov_VALUE, palette.Get(DEFAULT_VALUE));
    }
    // Copies and new objects both join the area here; a copy skips the band altogether and keeps
    // the position it was copied with.
    area.Add_Part(made);
    return made;
}

Ov_Create_New_Object_Method::Wrapper create_wrapper(Create_New_Object, "create_new_object");

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

}  // namespace

Ov_Formula tool_is_line(Tool_Is_Line, "tool_is_line");
Ov_Formula rubber_bandable_tool_is_selected(Rubber_Bandable, "rubber_bandable_tool_is_selected");
Ov_Formula choose_feedback_object(Feedback_Object, "choose_feedback_object");
const Ov_Create_New_Object_Method create_new_object(&create_wrapper, Create_New_Object);

Ov_Object make_create_objects_interactor()
{
    Ov_Object interactor = Ov_New_Points_Interactor.Create("create_objects");
    interactor.Set(Ov_AS_LINE, tool_is_line)
        .Set(Ov_FEEDBACK_OBJECT, choose_feedback_object)
        .Set(Ov_ACTIVE, rubber_bandable_tool_is_selected)
        .Set(Ov_CREATE_NEW_OBJECT_METHOD, Ov_Value(create_new_object))
        .Set(Ov_GRID_METHOD, choose_grid20_method)
        .Set(Ov_PRIORITY, creation_priority)
        .Set(Ov_INTER_BEEP_ON_ABORT, false, Ov_SET_MAY_CREATE);
    Ov_Object event = Create_Object_Event.Create();
    // OBJECT_MODIFIED is taken from the event's owner, which works because the event is attached
    // as a part of the interactor's command just below.
    event.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OBJECT_MODIFIED)).Set(MOVED_PARTS, Empty_List(), Ov_SET_MAY_CREATE);
    interactor.Get_Object(Ov_COMMAND).Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    return interactor;
}
