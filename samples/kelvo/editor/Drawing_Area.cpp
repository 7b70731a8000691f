#include "editor/Drawing_Area.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Drawing_Area_Formulas.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The tool kind of box-like objects, which the drawing area counts as.
constexpr int box_tool_item = 2;

}  // namespace

Ov_Object make_drawing_area(const char* name)
{
    Ov_Object area = Drawing_Group.Create(name);
    area.Add(SATELLITE_FINDER, find_satellite_objects)
        .Add(SATELLITE_OBJECT, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()))
        .Add(SATELLITE_GENERATOR, generate_satellites)
        .Add(GHOST_INDENTER, indent_ghosts)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Add(WINDOW_GROUP, true)
        .Add(TOOL_ITEM_VALUE, box_tool_item);
    area.Add_Part(Ov_DROP_TARGET, Background_Drop_Target.Create());
    // Nothing that draws reads the bookkeeping: each update reads it, once (not again
    // after every change that the moves of a command make before the update).
    for (Ov_Slot_Key key : {SATELLITE_FINDER, SATELLITE_GENERATOR, GHOST_INDENTER}) {
        area.Set_Demon_Bits(key, 0);
        Ov_Register_Eager_Slot(area, key);
    }
    return area;
}
