/*
 * Gathers, from freshly copied objects, the events that carry actions and a map from each source
 * object to its copy, and hands both over so that behaviours can be rewritten for the copies.
 * Containers are walked recursively, with one event list and one map shared by all levels, while
 * other objects give up their events from places that depend on their kind. The events of
 * page-flip controls come through a procedure pointer that may be replaced and by default gives
 * none.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Duplicate_Behaviors.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/base/Object_Kinds.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Type_Tags.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The timers' name, registered here by name (the same key as the object types').
const Ov_Slot_Key BUTTONS_KEY = Ov_Register_Slot_Name("BUTTONS");
constexpr int map_buckets = 53;

Page_Flip_Event_Pair No_Page_Flip_Events(const Ov_Object&)
{
    return {};
}

// An empty object gives an empty object, so lookups can be nested without a test at each step.
Ov_Object Object_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Is_Valid() ? Ov_Object_In(object.Get_Without_Error(key)) : Ov_Object();
}

bool Is_Kind(const Ov_Object& object, const Ov_Object& prototype)
{
    return prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

// An event without ACTIONS has no behaviour to rewrite and is dropped, as is an empty event.
void Take_Event(const Ov_Object& event, Ov_Value_List& events)
{
    if (Object_Slot(event, ACTIONS).Is_Valid())
        events.Add(Ov_Value(event.To_Wrapper()));
}

void Take_Command_Event(const Ov_Object& holder, Ov_Value_List& events)
{
    Take_Event(Object_Slot(Object_Slot(holder, Ov_COMMAND), Ov_IMPLEMENTATION_PARENT), events);
}

void Take_Events_Of(const Ov_Object& object, Ov_Value_List& events)
{
    if (Is_Kind(object, Button_Proto) || Is_Kind(object, String_Proto) || Is_Kind(object, Number_Proto) ||
        Is_Kind(object, Check_Proto) || Is_Kind(object, Radio_Proto)) {
        Take_Command_Event(object, events);
    } else if (Is_Kind(object, Timer_Proto)) {
        // A timer has two commands, one on the PART of its buttons and one on the BUTTONS nested
        // within them.
        Ov_Object buttons = Object_Slot(object, BUTTONS_KEY);
        Take_Command_Event(Object_Slot(buttons, PART), events);
        Take_Command_Event(Object_Slot(buttons, BUTTONS_KEY), events);
    } else if (Is_Kind(object, Window_View_Proto)) {
        Ov_Object holder = Object_Slot(object, MOUSE_STATE);
        Ov_Object source = Object_Slot(object, SOURCE_OF_COPY);
        // A holder shared with the source still belongs to the source, so its events are not
        // collected as the copy's. Without a source the comparison fails and the events are taken.
        if (!holder.Is_Valid() || holder == Object_Slot(source, MOUSE_STATE))
            return;
        for (Ov_Slot_Key key : {CLICK_EVENT, DBLCLICK_EVENT, DOWN_EVENT, DBLDOWN_EVENT, DRAG_EVENT, DBLDRAG_EVENT,
                                UP_EVENT, DBLUP_EVENT, MOVE_EVENT})
            Take_Event(Object_Slot(holder, key), events);
    } else if (Is_Kind(object, Page_Flip)) {
        const Page_Flip_Event_Pair pair = page_flip_events_procedure(object);
        Take_Event(pair.shuffle, events);
        Take_Event(pair.select, events);
    }
}

Ov_Value_List List_In(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_VALUE_LIST_TAG ? Ov_Value_List(value) : Ov_Value_List::New_Empty_List();
}

}  // namespace

// Called without a null test, so a replacement must be a real procedure.
Page_Flip_Events_Procedure* page_flip_events_procedure = No_Page_Flip_Events;

void collect_copied_events(const Ov_Value_List& objects, Ov_Value_List& events, Object_Value_Map& map)
{
    // The walk moves a position within the list object, so it uses a local one and leaves the
    // caller's const list alone.
    Ov_Value_List walk = objects;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object copy = Ov_Object_In(walk.Get());
        if (!copy.Is_Valid())
            continue;
        Ov_Object source = Object_Slot(copy, SOURCE_OF_COPY);
        // Containers are entered too, before their parts: for a copied group G with a button B,
        // the map gets G and B, each leading to its copy, while events come only from the button.
        if (source.Is_Valid())
            map[source] = Ov_Value(copy.To_Wrapper());
        if (copy.Is_Instance_Of(Ov_Resize_Parts_Group))
            collect_copied_events(List_In(copy.Get(Ov_GRAPHICAL_PARTS)), events, map);
        else if (Is_Kind(copy, Deck_Proto))
            collect_copied_events(List_In(copy.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS)), events, map);
        else if (Is_Kind(copy, Card_Proto))
            collect_copied_events(List_In(copy.Get_Object(Ov_OPERATES_ON).Get(Ov_GRAPHICAL_PARTS)), events, map);
        else
            Take_Events_Of(copy, events);
    }
}

void duplicate_behaviors(const Ov_Value_List& new_objects)
{
    Object_Value_Map map(map_buckets);
    Ov_Value_List events = Ov_Value_List::New_Empty_List();
    collect_copied_events(new_objects, events, map);
    // Substitution waits until the whole walk is done, because an event of the first copy may
    // refer to an object whose copy comes later in the list.
    if (events.Length() > 0)
        substitute_in_behaviors(events, map);
}
