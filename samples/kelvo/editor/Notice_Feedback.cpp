/*
 * Builds a window's group of outline maps and the formulas that choose what each map outlines.
 * Five formulas differ only in the slot they read: they climb from the map to its owner group,
 * take the control from there and keep the objects that lie in the group's own owner. The sixth
 * goes one step further, through the control's event. Because the control is looked up whenever a
 * formula runs, the group can be built first and given its control later.
 */
#include "editor/Notice_Feedback.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Feedback_Item.h"
#include "editor/Highlight_Lists.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The window a map's items are shown in (the owner of its owner) and the control.
struct Map_Setting {
    Ov_Object window, control;
};

// The control is read from the map's owner and the window is that owner's owner, so a map must be
// a direct part of the group. For a map without a valid owner the window is the null object.
Map_Setting Setting_Of(const Ov_Object& map)
{
    Ov_Object owner = map.Get_Owner();
    return {owner.Is_Valid() ? owner.Get_Owner() : Ov_Object(), Ov_Lenient_Object(owner, BEHAVIOR_CONTROL)};
}

Ov_Value Items_Of(Ov_Object& self, Ov_Slot_Key key)
{
    Map_Setting setting = Setting_Of(self);
    // Until the group is given a valid control its maps still need a list for their items, so they
    // get an empty one.
    if (!setting.control.Is_Valid())
        return Ov_Value_Of(Ov_Value_List::New_Empty_List());
    return Ov_Value_Of(items_in_window(setting.control.Get(key, Ov_LENIENT_READ), setting.window));
}

Ov_Value Pick_Out_Primary_Items(Ov_Object& self)
{
    return Items_Of(self, PRIMARY_OBJECTS);
}
Ov_Value Pick_Out_Secondary_Items(Ov_Object& self)
{
    return Items_Of(self, SECONDARY_OBJECTS);
}
Ov_Value Pick_Out_Context_Items(Ov_Object& self)
{
    return Items_Of(self, CONTEXT_OBJECTS);
}
Ov_Value Pick_Out_Notice_Items(Ov_Object& self)
{
    return Items_Of(self, NOTICED_OBJECTS);
}
Ov_Value Pick_Out_Card_Items(Ov_Object& self)
{
    return Items_Of(self, MARKED_CARD_OBJECTS);
}

Ov_Value Pick_Out_Event_Object(Ov_Object& self)
{
    Map_Setting setting = Setting_Of(self);
    Ov_Object event = Ov_Lenient_Object(setting.control, HISTORY_EVENT);
    if (!event.Is_Valid())
        return Ov_Value_Of(Ov_Value_List::New_Empty_List());
    const Ov_Value& modified = event.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    // The slot may hold a list or a single object, and both go to items_in_window as they are; any
    // other value falls through to the empty list.
    if (Ov_List_In(modified).Has_Data() || Ov_Object_In(modified).Is_Valid())
        return Ov_Value_Of(items_in_window(modified, setting.window));
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

// One row of the table below. The outer and inner styles travel in the outline's FILL_STYLE and
// LINE_STYLE slots, the two offsets in TEXT_OFFSET and ITEM_OFFSET.
struct Notice_Map {
    const char* name;
    Ov_Formula* items;
    Ov_Style outer, inner;
    int text_offset, item_offset;
};

}  // namespace

Ov_Formula pick_out_primary_items(Pick_Out_Primary_Items, "pick_out_primary_items");
Ov_Formula pick_out_secondary_items(Pick_Out_Secondary_Items, "pick_out_secondary_items");
Ov_Formula pick_out_context_items(Pick_Out_Context_Items, "pick_out_context_items");
Ov_Formula pick_out_notice_items(Pick_Out_Notice_Items, "pick_out_notice_items");
Ov_Formula pick_out_card_items(Pick_Out_Card_Items, "pick_out_card_items");
Ov_Formula pick_out_event_object(Pick_Out_Event_Object, "pick_out_event_object");

Ov_Object make_notice_feedback()
{
    Ov_Object item = make_feedback_item("Notice Feedback", "notice rect", "notice line", {Ov_Style(), Ov_Style(), false});
    Ov_Style yellow(1.0, 1.0, 0.0, 2), blue(0.0, 0.0, 1.0, 2), orange(0.75, 0.25, 0.0, 2);
    Ov_Style red(1.0, 0.0, 0.0, 0), green(0.0, 1.0, 0.0, 0);
    const Notice_Map maps[] = {
        {"card highlight feedback", &pick_out_card_items, yellow, red, 0, 5},
        {"notice feedback", &pick_out_notice_items, blue, red, 0, 8},
        {"context feedback", &pick_out_context_items, orange, green, 0, 5},
        {"secondary feedback", &pick_out_secondary_items, blue, green, 2, 5},
        {"primary feedback", &pick_out_primary_items, orange, red, -2, 5},
        {"event feedback", &pick_out_event_object, yellow, red, 0, 5},
    };

    Ov_Object selection = Ov_Group.Create("Notice Selection");
    selection.Add(BEHAVIOR_CONTROL, Ov_Object())
        .Add(HIGHLIGHTED_OBJECTS, Ov_Value_Of(Ov_Value_List::New_Empty_List()))
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    // Each map gets its own instance of the item as prototype, so the styles and offsets set here
    // stay with one kind. The maps are added in table order, so moving a row changes which outline
    // is drawn over which.
    for (const Notice_Map& kind : maps) {
        Ov_Object outline = item.Create();
        outline.Set(Ov_FILL_STYLE, kind.outer.To_Wrapper())
            .Set(Ov_LINE_STYLE, kind.inner.To_Wrapper())
            .Set(Ov_TEXT_OFFSET, kind.text_offset)
            .Set(Ov_ITEM_OFFSET, kind.item_offset);
        Ov_Object map = Ov_Map.Create(kind.name);
        map.Set(Ov_ITEMS, *kind.items).Set(Ov_ITEM_PROTOTYPE, outline)
            .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
            .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
        selection.Add_Part(map);
    }
    return selection;
}
