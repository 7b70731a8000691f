/*
 * Builds two families of prototypes under Ov_Command, one for recorded events and one for the
 * actions behaviours perform, and takes them down again. Each family has a root that carries the
 * default slots, and its kinds are created from that root, so a slot a kind leaves alone keeps the
 * root's value. init_actions drives the order: method types first, then the load swap, the events
 * and the actions. Finish_Kind gives every action kind its label, methods and slot lists. The
 * global handles are the shared state, and a valid Event_Command stands for the whole set being
 * made.
 */
#include "events/Event_Prototypes.h"

#include <initializer_list>
#include <utility>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Old_Form_Conversions.h"
#include "descriptions/geometry/Point_Name.h"
#include "events/Action_Kind_Methods.h"
#include "events/Action_Method_Types.h"
#include "events/Behaviour_Engine.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Event_Command;
Ov_Object Trigger_Event;
Ov_Object Input_Event;
Ov_Object Create_Object_Event;
Ov_Object Delete_Object_Event;
Ov_Object Move_Grow_Event;
Ov_Object Change_Property_Event;
Ov_Object Shuffle_Event;
Ov_Object Move_Z_Order_Event;

Ov_Object Action_Command;
Ov_Object Create_Object_Action;
Ov_Object Delete_Object_Action;
Ov_Object Move_Grow_Action;
Ov_Object Change_Property_Action;
Ov_Object Reparent_Action;
Ov_Object Shuffle_Action;
Ov_Object Move_Z_Order_Action;

namespace {

// The older property-change form's reader; it belongs to the actions' prototypes.
Ov_Object change_prop_swap;

// Asks for a new list at each call, so two slots filled this way do not start out with the same
// one.
Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

// The order given is the order kept. For SLOTS_TO_SAVE it is also the order of the values in a
// document, so reordering such a call changes how stored actions are read.
Ov_Value Keys(std::initializer_list<Ov_Slot_Key> keys)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (Ov_Slot_Key key : keys)
        list.Add(int{key});
    // The list holds each key as a plain int. The braces make the compiler refuse a key type that
    // would lose bits in the conversion.
    return Ov_Value(list.To_Wrapper());
}

// A rectangle at 0, 0 of no size in no object's coordinates.
Ov_Value Empty_Location()
{
    return Ov_Value(Ov_Inter_Location(false, Ov_Object(), 0, 0, 0, 0, true).To_Wrapper());
}

// The eight kinds share Event_Command's DO, UNDO and REDO and differ only in label, restore method
// and a few extra slots. The trigger, input and z-order events set no restore method and so keep
// no_restore_method.
void Make_Events()
{
    Event_Command = Ov_Command.Create("Event_Command");
    Event_Command.Set(Ov_DO_METHOD, Ov_Value(event_do_method))
        .Set(Ov_UNDO_METHOD, Ov_Value(event_undo_method))
        .Set(Ov_REDO_METHOD, Ov_Value(event_redo_method))
        .Add(ACTIONS, Ov_Object())
        .Add(ALL_ACTIONS, Empty_List())
        .Add(HISTORY, Empty_List())
        .Add(ACTION_RESTORE_METHOD, Ov_Value(no_restore_method))
        .Add(BEHAVIOR_CONTROL, Ov_Object())
        .Add(MOUSE_STATE, Empty_List())
        .Add(SOURCE_EVENT, Ov_Object());

    // Returns the caller's global handle by reference, already filled and labelled, so a kind's
    // own slots can be chained onto the call.
    auto kind = [](Ov_Object& handle, const char* name, const char* label) -> Ov_Object& {
        handle = Event_Command.Create(name);
        handle.Set(Ov_LABEL, Ov_Value(label));
        return handle;
    };
    kind(Trigger_Event, "Trigger_Event", "Trigger");
    kind(Input_Event, "Input_Event", "Input Event");
    kind(Create_Object_Event, "Create_Object_Event", "Create")
        .Set(ACTION_RESTORE_METHOD, Ov_Value(create_event_restore_method));
    kind(Delete_Object_Event, "Delete_Object_Event", "Delete")
        .Set(ACTION_RESTORE_METHOD, Ov_Value(delete_event_restore_method))
        .Add(MOVED_PARTS, Empty_List());
    // Among the events just this kind records part orders and owners. They start as empty lists
    // and null objects, which is what a reader finds until a move fills them in.
    kind(Move_Grow_Event, "Move_Grow_Event", "Move/Grow")
        .Add(OLD_ORDER, Empty_List())
        .Add(NEW_ORDER, Empty_List())
        .Add(OLD_OWNER, Ov_Object())
        .Add(NEW_OWNER, Ov_Object())
        .Set(ACTION_RESTORE_METHOD, Ov_Value(move_grow_event_restore_method));
    // This restore method and the shuffle's below also serve the matching action kinds, so a
    // change to either reaches both families. Creation, deletion and move/grow events have restore
    // methods of their own.
    kind(Change_Property_Event, "Change_Property_Event", "Change Property")
        .Set(ACTION_RESTORE_METHOD, Ov_Value(change_prop_restore_method));
    kind(Shuffle_Event, "Shuffle_Event", "Shuffle").Set(ACTION_RESTORE_METHOD, Ov_Value(shuffle_restore_method));
    kind(Move_Z_Order_Event, "Move_Z_Order_Event", "Move Z Order");
}

void Make_Action_Command()
{
    // An action made straight from this prototype does nothing when done, undone or redone. The
    // slots added here are the ones Finish_Kind later sets on each kind, so a new method or slot
    // list for all kinds needs its default here first.
    Action_Command = Ov_Command.Create("Action_Command");
    Action_Command.Set(Ov_LABEL, Ov_Value("unlabelled action"))
        .Set(Ov_DO_METHOD, Ov_Value(nothing_do_method))
        .Set(Ov_UNDO_METHOD, Ov_Value(nothing_do_method))
        .Set(Ov_REDO_METHOD, Ov_Value(nothing_do_method))
        .Add(ACTION_STOP_METHOD, Ov_Value(no_stop_method))
        .Add(ACTION_RESTORE_METHOD, Ov_Value(no_restore_method))
        .Add(ACTION_HISTORY_METHOD, Ov_Value(no_history_method))
        .Add(DIALOG_METHOD, Ov_Value(temp_value_method))
        .Add(DESCRIPTION_SLOTS, Empty_List())
        .Add(SOURCE_OF_COPY, Ov_Object())
        .Add(SEARCHED, false)
        .Add(CHANGED_SLOT, 0)
        .Add(CHANGED_VALUE, Ov_No_Value)
        .Add(MATCHING_ACTION, Ov_Object())
        .Add(MATCHING_LIST, Empty_List())
        .Add(PRINT_SLOTS, Empty_List())
        .Add(SLOTS_TO_SAVE, Empty_List())
        .Add(SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
}

// The methods an action kind sets; null ones are inherited from Action_Command.
struct Kind_Methods {
    // The kinds fill these by position, and the first three have one type, so swapping two of them
    // still compiles. Fields left off the end become null: the z-order action gives three methods
    // and inherits the stop, restore, history and dialog ones.
    const Ov_Object_Method* do_method = nullptr;
    const Ov_Object_Method* undo_method = nullptr;
    const Ov_Object_Method* redo_method = nullptr;
    const Stop_Action_Method* stop = nullptr;
    const Restore_Ghost_Method* restore = nullptr;
    const History_Method* history = nullptr;
    const Dialog_Method* dialog = nullptr;
};

// The kind's label, methods and slot lists, then its save name (when given).
void Finish_Kind(Ov_Object& kind, const char* label, const Kind_Methods& methods, const Ov_Value& description_slots,
                 const Ov_Value& print_slots, const Ov_Value& saved_slots, const char* save_name)
{
    kind.Set(Ov_LABEL, Ov_Value(label));
    // The first entry spells out std::pair so that the list's type can be deduced; the braced
    // entries after it convert to that type. A null method is skipped, never dereferenced, which
    // leaves the root's method in force.
    for (auto [key, method] : {std::pair{Ov_DO_METHOD, methods.do_method},
                               {Ov_UNDO_METHOD, methods.undo_method},
                               {Ov_REDO_METHOD, methods.redo_method}})
        if (method)
            kind.Set(key, Ov_Value(*method));
    if (methods.stop)
        kind.Set(ACTION_STOP_METHOD, Ov_Value(*methods.stop));
    if (methods.restore)
        kind.Set(ACTION_RESTORE_METHOD, Ov_Value(*methods.restore));
    if (methods.history)
        kind.Set(ACTION_HISTORY_METHOD, Ov_Value(*methods.history));
    if (methods.dialog)
        kind.Set(DIALOG_METHOD, Ov_Value(*methods.dialog));
    kind.Set(DESCRIPTION_SLOTS, description_slots).Set(PRINT_SLOTS, print_slots).Set(SLOTS_TO_SAVE, saved_slots);
    // Registering comes last, when the prototype has all its slots. A null name means the caller
    // registers the kind itself, as the property change does.
    if (save_name)
        Ov_Default_Load_Save_Context.Add_Prototype(save_name, kind.To_Wrapper());
}

void Make_Actions()
{
    Make_Action_Command();

    Create_Object_Action = Action_Command.Create("Create_Object_Action");
    // A creation starts with four NOT_ names, two for each axis: left and width, top and height.
    // intersect_stationary negates such lists before it intersects them.
    Ov_Value_List stationary = Ov_Value_List::New_Empty_List();
    for (Point_Name name : {Point_Name::NOT_LEFT, Point_Name::NOT_WIDTH, Point_Name::NOT_TOP, Point_Name::NOT_HEIGHT})
        stationary.Add(Point_Name_Value(name));
    // SLOT_FOR_VALUE is a list here but a single value in Change_Property_Action, so code that
    // handles both kinds cannot read it the same way.
    Create_Object_Action.Add(Ov_ITEM_PROTOTYPE, Ov_Object())
        .Set(Ov_ITEMS, 0)
        .Set(Ov_OBJECT_MODIFIED, Ov_Object())
        .Add(Ov_SLOT_FOR_VALUE, Empty_List())
        .Add(STATIONARY, Ov_Value(stationary.To_Wrapper()))
        .Add(MOVED_PARTS, Empty_List());
    // The two nulls stand for UNDO and REDO, which therefore stay nothing_do_method.
    Finish_Kind(Create_Object_Action, "Create",
                {&create_object_do_method, nullptr, nullptr, &create_object_stop_method,
                 &create_object_restore_method, &create_object_history_method, &create_object_dialog_method},
                Keys({Ov_ITEM_PROTOTYPE, Ov_ITEMS}), Keys({Ov_ITEM_PROTOTYPE, Ov_ITEMS}),
                Keys({Ov_OBJECT_MODIFIED, Ov_ITEM_PROTOTYPE, Ov_ITEMS}), "CREATE_OBJECT");

    Delete_Object_Action = Action_Command.Create("Delete_Object_Action");
    // The old owner and the places are not among the saved slots; a document keeps only
    // OBJECT_MODIFIED for a deletion.
    Delete_Object_Action.Set(Ov_OBJECT_MODIFIED, Ov_Object())
        .Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_Object())
        .Add(Ov_OBJECT_MODIFIED_PLACES, Ov_Object());
    Finish_Kind(Delete_Object_Action, "Delete",
                {&delete_object_do_method, &delete_object_undo_method, &delete_object_redo_method, nullptr,
                 &delete_object_restore_method, &delete_object_history_method, &delete_object_dialog_method},
                Keys({Ov_OBJECT_MODIFIED}), Keys({Ov_OBJECT_MODIFIED}), Keys({Ov_OBJECT_MODIFIED}), "DELETE_OBJECT");

    Move_Grow_Action = Action_Command.Create("Move_Grow_Action");
    // Two calls give VALUE and OLD_VALUE separate locations. Only VALUE is saved.
    Move_Grow_Action.Set(Ov_OBJECT_MODIFIED, Ov_Object())
        .Set(Ov_VALUE, Empty_Location())
        .Set(Ov_OLD_VALUE, Empty_Location());
    Finish_Kind(Move_Grow_Action, "Move/Grow",
                {&move_grow_do_method, &move_grow_undo_method, &move_grow_redo_method, &move_grow_stop_method,
                 &move_grow_restore_method, &move_grow_history_method, &move_grow_dialog_method},
                Keys({Ov_OBJECT_MODIFIED, Ov_VALUE}), Keys({Ov_OBJECT_MODIFIED, Ov_VALUE}),
                Keys({Ov_OBJECT_MODIFIED, Ov_VALUE}), "MOVE_GROW");

    Change_Property_Action = Action_Command.Create("Change_Property_Action");
    Change_Property_Action.Set(Ov_OBJECT_MODIFIED, Ov_Object())
        .Add(Ov_SLOT_FOR_VALUE, 0)
        .Set(Ov_VALUE, Ov_No_Value)
        .Set(Ov_OLD_VALUE, Ov_No_Value);
    // One list serves for printing, for saving and for the older form's reader, which keeps all
    // three to the same slots in the same order.
    Ov_Value property_slots = Keys({Ov_OBJECT_MODIFIED, Ov_SLOT_FOR_VALUE, Ov_VALUE});
    Finish_Kind(Change_Property_Action, "Change Property",
                {&change_prop_do_method, &change_prop_undo_method, &change_prop_redo_method, &change_prop_stop_method,
                 &change_prop_restore_method, &change_prop_history_method, &change_prop_dialog_method},
                Keys({Ov_OBJECT_MODIFIED, Ov_VALUE}), property_slots, property_slots, nullptr);
    // Older documents name a property change "CHANGE_PROPERTY" and keep a plain slot key
    // where a Key_Holder is kept now; the swap reads them and converts the key.
    change_prop_swap = Ov_Load_Object_Swap.Create("change prop swap");
    change_prop_swap.Set(Ov_ITEM_PROTOTYPE, Change_Property_Action)
        .Set(SLOTS_TO_SAVE, property_slots)
        .Set(Ov_ITEM_METHOD, Ov_Value(convert_property_method));
    // The older name leads to the swap and the newer one to the prototype itself. Exchanging them
    // would send keys that are already Key_Holders through the conversion.
    Ov_Default_Load_Save_Context.Add_Prototype("CHANGE_PROPERTY", change_prop_swap.To_Wrapper());
    Ov_Default_Load_Save_Context.Add_Prototype("CHANGE_PROPERTY1", Change_Property_Action.To_Wrapper());

    Reparent_Action = Action_Command.Create("Reparent_Action");
    Reparent_Action.Set(Ov_OBJECT_MODIFIED, Ov_Object())
        .Set(Ov_VALUE, Ov_Object())
        .Set(Ov_OLD_VALUE, Ov_Object())
        .Add(OLD_ORDER, Empty_List())
        .Add(NEW_ORDER, Empty_List());
    // The null leaves DIALOG_METHOD as Action_Command's temp_value_method.
    Finish_Kind(Reparent_Action, "Reparent",
                {&reparent_do_method, &reparent_undo_method, &reparent_redo_method, &reparent_stop_method,
                 &reparent_restore_method, &reparent_history_method, nullptr},
                Keys({Ov_OBJECT_MODIFIED, Ov_VALUE}), Keys({Ov_OBJECT_MODIFIED, Ov_VALUE}),
                Keys({Ov_OBJECT_MODIFIED, Ov_VALUE}), "REPARENT");

    Shuffle_Action = Action_Command.Create("Shuffle_Action");
    // The two PRE_EVALED lists run in parallel, a deck in one and its drawn order in the other, so
    // they must grow and empty together. VALUE is not saved: a document keeps which decks to
    // shuffle, not a card order.
    Shuffle_Action.Set(Ov_OBJECT_MODIFIED, Ov_Object())
        .Set(Ov_VALUE, Ov_Object())
        .Set(Ov_OLD_VALUE, Ov_Object())
        .Add(PRE_EVALED_OBJECTS, Empty_List())
        .Add(PRE_EVALED_VALUES, Empty_List())
        .Add(PRE_EVALUATION_METHOD, Ov_Value(shuffle_evaluate_method));
    Finish_Kind(Shuffle_Action, "Shuffle",
                {&shuffle_do_method, &shuffle_undo_method, &shuffle_redo_method, nullptr, &shuffle_restore_method,
                 &shuffle_history_method, &shuffle_dialog_method},
                Keys({Ov_OBJECT_MODIFIED}), Keys({Ov_OBJECT_MODIFIED}), Keys({Ov_OBJECT_MODIFIED}), "SHUFFLE");

    Move_Z_Order_Action = Action_Command.Create("Move_Z_Order_Action");
    // OBJECT_MODIFIED starts as an empty list here, where the other kinds that set it start with a
    // null object.
    Move_Z_Order_Action.Add(Ov_OPERATES_ON, Ov_Object())
        .Set(Ov_VALUE, Empty_List())
        .Set(Ov_OLD_VALUE, Empty_List())
        .Set(Ov_OBJECT_MODIFIED, Empty_List())
        .Add(Ov_VALUE_1, Empty_List())
        .Add(Ov_VALUE_2, Empty_List());
    Finish_Kind(Move_Z_Order_Action, "Move Z Order",
                {&move_z_order_do_method, &move_z_order_undo_method, &move_z_order_redo_method}, Empty_List(),
                Keys({Ov_OBJECT_MODIFIED}), Keys({Ov_OBJECT_MODIFIED}), "MOVE_Z_ORDER");
}

}  // namespace

void init_actions()
{
    // Make_Events fills this handle first, so it alone tells whether the prototypes exist.
    if (Event_Command.Is_Valid())
        return;
    // The method types are registered before any prototype stores a method, and the swap prototype
    // is prepared before Make_Actions creates change_prop_swap from it.
    Register_Action_Method_Types();
    Ov_Make_Load_Object_Swap();
    Make_Events();
    Make_Actions();
}

void cleanup_actions()
{
    // The kinds are not listed because they go with their roots. The swap descends from neither
    // root, so it is destroyed by itself, before the Change_Property_Action it refers to. The
    // validity test makes a second call, or one before init_actions, harmless.
    for (Ov_Object* doomed : {&change_prop_swap, &Event_Command, &Action_Command})
        if (doomed->Is_Valid())
            doomed->Destroy();
    // Emptying Event_Command is what lets init_actions build everything again. A new kind's handle
    // must be added here, or it would still refer to a destroyed object.
    for (Ov_Object* handle : {&change_prop_swap, &Event_Command, &Trigger_Event, &Input_Event, &Create_Object_Event,
                              &Delete_Object_Event, &Move_Grow_Event, &Change_Property_Event, &Shuffle_Event,
                              &Move_Z_Order_Event, &Action_Command, &Create_Object_Action, &Delete_Object_Action,
                              &Move_Grow_Action, &Change_Property_Action, &Reparent_Action, &Shuffle_Action,
                              &Move_Z_Order_Action})
        *handle = Ov_Object();
}
