#include "events/Behaviour_Revision.h"

#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Start_Situation.h"
#include "behaviour_data/Context_Nodes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Behaviour_Printers.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Difference_Ordering.h"
#include "descriptions/Difference_Resolution.h"
#include "descriptions/Leaf_Expressions.h"
#include "descriptions/Question_Choice.h"
#include "descriptions/geometry/Translated_Location.h"
#include "events/Behaviour_Engine.h"
#include "events/Behaviour_Matching.h"
#include "events/Behaviour_Paths.h"
#include "events/Demonstration_History.h"
#include "events/Demonstration_Reduction.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "events/Object_Map.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Value Empty_List()
{
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

void Store(Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    if (object.Is_Valid())
        object.Set(key, value, Ov_SET_MAY_CREATE);
}

Ov_Value_List Fresh(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value).Copy() : Ov_Value_List::New_Empty_List();
}

void Heading(const char* text)
{
    std::cout << text << std::endl;
}

void Print_List(const char* heading, const Ov_Value_List& list)
{
    Heading(heading);
    print_action_list(std::cout, list);
}

void Print_Description(const char* heading, const Ov_Value& description)
{
    Heading(heading);
    print_description(std::cout, description);
    std::cout << std::endl << std::endl;
}

bool Holds(Ov_Value_List& list, const Ov_Value& item)
{
    return list.Length() > 0 && list.Find(item);
}

// A new list of the items the other list does not hold.
Ov_Value_List Without(const Ov_Value_List& list, Ov_Value_List& other)
{
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(list))
        if (!Holds(other, item))
            kept.Add(item);
    return kept;
}

// An object, or a list with items.
bool Is_Valid_Value(const Ov_Value& value)
{
    if (Ov_Value_List::Holds_Type(value))
        return !Ov_Value_List(value).Empty();
    return Ov_Object_In(value).Is_Valid();
}

// The command keeps the dialog's state for its undo; both start the pass with empty lists.
// Gives the highlighted objects as they were.
Ov_Value_List Keep_Dialog_State(Ov_Object& command, Ov_Object& dialog)
{
    Ov_Value_List highlighted = Ov_Value_List::New_Empty_List();
    if (dialog.Is_Valid()) {
        Ov_Value name = dialog.Get(DIALOG_NAME, Ov_LENIENT_READ);
        Store(command, DIALOG_NAME, name);
        Store(command, Ov_OLD_VALUE, name);
        for (auto [from, to] : {std::pair{SECONDARY_OBJECTS, OLD_SECONDARY_OBJECTS},
                                {PRIMARY_OBJECTS, OLD_PRIMARY_OBJECTS},
                                {CONTEXT_OBJECTS, OLD_CONTEXT_OBJECTS},
                                {NOTICED_OBJECTS, OLD_NOTICED_OBJECTS},
                                {HIGHLIGHTED_OBJECTS, OLD_HIGHLIGHTED_OBJECTS}})
            Store(command, to, dialog.Get(from, Ov_LENIENT_READ));
        highlighted = Fresh(dialog.Get(HIGHLIGHTED_OBJECTS, Ov_LENIENT_READ));
    }
    for (Ov_Slot_Key key : {OLD_DIALOG_TEXT, OLD_UNRESOLVED, OLD_LEAF_EXPRESSIONS, DIALOG_TEXT, NOTICED_OBJECTS,
                            CONTEXT_OBJECTS, PRIMARY_OBJECTS, SECONDARY_OBJECTS, UNRESOLVED})
        Store(command, key, Empty_List());
    for (Ov_Slot_Key key : {UNRESOLVED, SECONDARY_OBJECTS, PRIMARY_OBJECTS, CONTEXT_OBJECTS, NOTICED_OBJECTS,
                            HIGHLIGHTED_OBJECTS, DIALOG_TEXT})
        Store(dialog, key, Empty_List());
    return highlighted;
}

// A holder of the description; it keeps the situation the behaviour was first demonstrated
// in, when there is one.
Ov_Object New_Holder(const Ov_Value_List& prototypes, const Ov_Value& description, const Ov_Value& situation)
{
    Ov_Object holder = Behavior_Holder.Create();
    holder.Set(Ov_ITEM_PROTOTYPE, Ov_Value_Of(prototypes.Copy()), Ov_SET_MAY_CREATE)
        .Set(ACTIONS, description, Ov_SET_MAY_CREATE);
    if (Ov_Value_List::Holds_Type(situation) && !Ov_Value_List(situation).Empty())
        holder.Set(START_SITUATION, situation, Ov_SET_MAY_CREATE);
    return holder;
}

// The objects the demonstration's steps act on, each once, in the order of the steps.
Ov_Value_List Demonstrated_Objects(const Ov_Value_List& demonstration)
{
    Ov_Value_List objects = Ov_Value_List::New_Empty_List();
    auto add = [&](const Ov_Value& item) {
        if (Ov_Object_In(item).Is_Valid() && !Holds(objects, item))
            objects.Add(item);
    };
    for (const Ov_Value& step : Ov_Items_In(demonstration)) {
        Ov_Object action = Ov_Object_In(step);
        if (!action.Is_Valid())
            continue;
        Ov_Value modified = action.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        if (Ov_Value_List::Holds_Type(modified)) {
            for (const Ov_Value& item : Ov_Items_In(modified))
                add(item);
        } else {
            add(modified);
        }
    }
    return objects;
}

// The objects of the drawing under the point (in the drawing group's coordinates), at any
// depth, the topmost first; event arrows left out.
void Add_Objects_Under(const Ov_Object& group, const Ov_Object& drawing, int x, int y, Ov_Value_List& objects)
{
    std::vector<Ov_Value> parts = Ov_Items_In(group.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ));
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        Ov_Object object = Ov_Object_In(*part);
        if (!object.Is_Valid() || Is_Instance_Of_Prototype(object, Arrow_Proto) ||
            !Ov_Point_In_Obj(object, x, y, drawing).Is_Valid())
            continue;
        if (!Holds(objects, *part))
            objects.Add(*part);
        if (Ov_Is_Group_With_Parts(object))
            Add_Objects_Under(object, drawing, x, y, objects);
    }
}

// The objects the event happened to, which a later demonstration's question may be
// answered with: its object when that lies in the drawing (a button pressed, a timer that
// ticked), or, for a mouse gesture, the objects under the arrows that mark where it was
// pressed and where it ended.
Ov_Value_List Event_Objects(const Ov_Object& event)
{
    Ov_Value_List objects = Ov_Value_List::New_Empty_List();
    for (Ov_Slot_Key key : {Ov_OBJECT_MODIFIED, DOWN_ARROW}) {
        Ov_Object object = Ov_Object_In(event.Get(key, Ov_LENIENT_READ));
        if (!object.Is_Valid())
            continue;
        if (!Is_Instance_Of_Prototype(object, Arrow_Proto)) {
            if (!Holds(objects, Ov_Value_Of(object)))
                objects.Add(Ov_Value_Of(object));
            continue;
        }
        Context_Slot_Access now;
        Ov_Object drawing = drawing_group_of(now, object);
        Ov_Inter_Location at = Get_Translated_Location(object);
        int x = 0, y = 0, unused_width = 0, unused_height = 0;
        if (!drawing.Is_Valid() || !at.Is_Valid())
            continue;
        at.Get_Points(x, y, unused_width, unused_height);
        Add_Objects_Under(drawing, drawing, x, y, objects);
    }
    return objects;
}

void Install(Ov_Object& command, Ov_Object& source, const Ov_Object& holder)
{
    Store(command, ACTIONS, Ov_Value_Of(holder));
    Store(source, ACTIONS, Ov_Value_Of(holder));
}

// What one pass works on.
struct Pass {
    Ov_Object command;
    Ov_Object dialog;
    Ov_Value_List highlighted;
    Ov_Object event;
    Ov_Value_List demonstration;
    Ov_Value_List events;
    Ov_Object source;
    Ov_Value_List prototypes;
    // The situation the revised behaviour was first demonstrated in (its entries), or none.
    Ov_Value first_situation;
    Context_Slot_Access history;
    Object_Map map{53};
};

// The revision of an event that already has a behaviour; gives the dialog page to show.
int Revise(Pass& pass, Ov_Value old)
{
    Ov_Value_List ran = Fresh(pass.event.Get(HISTORY, Ov_LENIENT_READ));
    replace_copies_by_sources(ran, false);
    Heading("History");
    print_action_list(std::cout, ran);
    std::cout << std::endl;

    Ov_Value_List identical = Ov_Value_List::New_Empty_List(), similar = Ov_Value_List::New_Empty_List();
    Ov_Value_List changes = Ov_Value_List::New_Empty_List();
    match_create_actions(pass.event, pass.history, pass.prototypes, ran, pass.demonstration, pass.map, identical,
                         similar);
    match_other_actions(pass.event, pass.history, pass.map, ran, identical, changes);

    Ov_Value paths = Ov_Value_List::Holds_Type(old) ? Ov_Value_Of(Ov_Value_List(old).Copy()) : old;
    Print_Description("Original Paths", paths);
    Ov_Value_List flattened = Ov_Value_List::New_Empty_List(), others = Ov_Value_List::New_Empty_List();
    flatten_all_actions(paths, flattened);
    for (const Ov_Value& action : Ov_Items_In(flattened))
        if (!Holds(similar, action) && !Holds(identical, action))
            others.Add(action);
    match_create_actions(pass.event, pass.history, pass.prototypes, others, pass.demonstration, pass.map, identical,
                         similar);
    check_similar_actions(pass.event, pass.history, pass.map, identical, similar);
    Print_List("Identical Actions", identical);
    Print_List("Similar Actions", similar);

    drop_changes_on_unmatched_paths(old, identical, similar, pass.demonstration, changes);
    similar.Append(changes);

    Ov_Value_List on_path = Ov_Value_List::New_Empty_List(), elsewhere = Ov_Value_List::New_Empty_List();
    Ov_Value_List switches = remaining_paths(paths, on_path, elsewhere, identical, similar);
    clean_paths(paths);
    collect_path_changes(pass.event, pass.history, pass.map, paths, switches);
    Print_Description("Remaining Paths", paths);

    Ov_Value_List kept_changes = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& change : Ov_Items_In(changes))
        if (Holds(elsewhere, change))
            kept_changes.Add(change);
    changes = kept_changes;
    elsewhere = Without(elsewhere, changes);
    similar = Without(similar, changes);

    Ov_Value_List remaining = Ov_Value_List::New_Empty_List();
    assign_matching_lists(pass.events, elsewhere, pass.demonstration, similar, remaining);
    merge_similar_actions(pass.demonstration);
    remaining.Append(pass.demonstration);
    Print_List("Remaining Demonstration", pass.demonstration);

    Ov_Value_List new_decisions = merge_into_description(old, paths, switches, remaining);
    copy_decisions_with_changes(old, switches);
    new_decisions.Append(switches);
    update_decision_branches(old, elsewhere, new_decisions);
    copy_decisions_with_similar(old, similar, new_decisions);

    change_records_for_similar(pass.event, old, pass.history, pass.map, similar);
    Print_Description("New Description", old);

    Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
    make_leaf_expressions(pass.event, old, pass.history, pass.highlighted, pass.demonstration, leaves);
    branch_records_for_decisions(new_decisions, pass.history, pass.event, old);
    Ov_Value_List differences = similar.Copy();
    differences.Append(new_decisions);
    order_changes(differences);
    Heading("Changes");
    std::cout << Ov_Value_Of(differences) << std::endl;
    print_change_tree(Ov_Value_Of(differences));
    resolve_automatic_changes(pass.highlighted, differences, leaves);

    Store(pass.command, UNRESOLVED, Ov_Value_Of(differences));
    Store(pass.dialog, UNRESOLVED, Ov_Value_Of(differences));
    Store(pass.dialog, SOURCE_EVENT, Ov_Value_Of(pass.source));
    Ov_Object holder = New_Holder(pass.prototypes, old, pass.first_situation);
    Store(pass.dialog, NEW_ACTIONS, Ov_Value_Of(holder));
    Store(pass.dialog, LEAF_EXPRESSIONS, Ov_Value_Of(leaves));
    if (!differences.Empty())
        return choose_next_dialog(Ov_Value_Of(differences), pass.dialog, pass.command);
    evaluate_leaf_expressions(holder, leaves);
    // Consumed: the leaves, with the Contexts and descriptions they hold, are let go.
    Store(pass.dialog, LEAF_EXPRESSIONS, Ov_Value_Of(leaves));
    Install(pass.command, pass.source, holder);
    return 0;
}

// The first behaviour of an event: the reduced, merged demonstration.
void Learn_First(Pass& pass)
{
    Ov_Value_List none = Ov_Value_List::New_Empty_List(), no_similar = Ov_Value_List::New_Empty_List();
    Ov_Value_List remaining = Ov_Value_List::New_Empty_List();
    assign_matching_lists(pass.events, none, pass.demonstration, no_similar, remaining);
    merge_similar_actions(pass.demonstration);
    remaining.Append(pass.demonstration);
    Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
    make_leaf_expressions(pass.event, Ov_Value_Of(remaining), pass.history, pass.highlighted, pass.demonstration,
                          leaves);
    Ov_Object holder = New_Holder(pass.prototypes, Ov_Value_Of(remaining), Ov_No_Value);
    evaluate_leaf_expressions(holder, leaves);
    // The objects as they were when this behaviour was demonstrated, for a decision that a
    // later demonstration makes from it; the holder keeps them through undo, redo and the
    // document's saving. Noted once the leaves are evaluated, which ask the layer what the
    // demonstration changed. Beside what it changed, the objects its event happened to: a
    // demonstration that only makes something new touches nothing that was there, and the
    // question after a later one is answered with the object that was clicked.
    Ov_Value_List touched = Demonstrated_Objects(pass.demonstration);
    for (const Ov_Value& object : Ov_Items_In(Event_Objects(pass.event)))
        if (!Holds(touched, object))
            touched.Add(object);
    Note_Demonstrated_Objects(pass.history, touched);
    Ov_Value_List situation = Situation_Entries(pass.history, touched);
    if (!situation.Empty())
        holder.Set(START_SITUATION, Ov_Value_Of(situation), Ov_SET_MAY_CREATE);
    Install(pass.command, pass.source, holder);
}

// The event whose behaviour is revised: the one the event was copied from.
Ov_Object Revised_Event(const Ov_Object& event)
{
    Ov_Object source = Ov_Object_In(event.Get(SOURCE_EVENT, Ov_LENIENT_READ));
    if (!source.Is_Valid())
        source = Ov_Object_In(event.Get(SOURCE_OF_COPY, Ov_LENIENT_READ));
    return source.Is_Valid() ? source : event;
}

int Revise_Event(Pass& pass)
{
    pass.source = Revised_Event(pass.event);
    Ov_Object holder = Ov_Object_In(pass.source.Get(ACTIONS, Ov_LENIENT_READ));
    Ov_Value old;
    if (holder.Is_Valid()) {
        pass.prototypes = Fresh(holder.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ));
        old = holder.Get(ACTIONS, Ov_LENIENT_READ);
        pass.first_situation = holder.Get(START_SITUATION, Ov_LENIENT_READ);
        if (Ov_Value_List::Holds_Type(pass.first_situation) && !Ov_Value_List(pass.first_situation).Empty())
            pass.history.Keep_Start_Situation(Situation_Layer(pass.first_situation));
    }
    Print_Description("Original Description", old);

    Ov_Value_List shuffled = shuffled_objects(pass.demonstration);
    // The decks' pages before the demonstration are known only to its steps as shown, which
    // the reduction folds into one reparent of each card without them. A shuffle's own
    // history, recorded below, still gives the order before the shuffle.
    record_deck_pages_before(pass.history, pass.demonstration);
    reduce_demonstration(pass.demonstration, pass.prototypes);
    Print_List("Reduced Demonstration", pass.demonstration);

    record_actions_history(pass.history, pass.demonstration, shuffled);
    Store(pass.command, Ov_OBJECT_MODIFIED, Ov_Value_Of(pass.source));
    Store(pass.command, OLD_ACTIONS, Ov_Value_Of(holder));
    Store(pass.command, ACTIONS, Ov_Value_Of(holder));

    if (Is_Valid_Value(old))
        return Revise(pass, old);
    if (!pass.demonstration.Empty())
        Learn_First(pass);
    return 0;
}

void Revise_Demonstration(Ov_Object command)
{
    Heading("Started Behavior Creation");
    Pass pass;
    pass.command = command;
    pass.dialog = Ov_Object_In(command.Get(Ov_OPERATES_ON, Ov_LENIENT_READ));
    pass.highlighted = Keep_Dialog_State(pass.command, pass.dialog);
    pass.prototypes = Ov_Value_List::New_Empty_List();

    Ov_Object undo_handler = pass.dialog.Is_Valid() ? Ov_Object_In(pass.dialog.Get(Ov_UNDO_HANDLER, Ov_LENIENT_READ)) : Ov_Object();
    Ov_Value_List history = undo_handler.Is_Valid() ? Ov_List_In(undo_handler.Get(Ov_COMMAND, Ov_LENIENT_READ)) : Ov_Value_List();
    pass.demonstration = Ov_Value_List::New_Empty_List();
    collect_demonstration(history, pass.event, pass.demonstration);
    Print_List("Unfiltered Demonstration", pass.demonstration);
    Store(pass.command, SOURCE_EVENT, Ov_Value_Of(pass.event));
    Store(pass.command, HISTORY, Ov_Value_Of(pass.demonstration));
    pass.events = events_with_behaviors(history);

    int page = 0;
    if (pass.event.Is_Valid()) {
        page = Revise_Event(pass);
    } else {
        Store(pass.command, Ov_OBJECT_MODIFIED, Ov_Value_Of(Ov_Object()));
        Store(pass.command, OLD_ACTIONS, Empty_List());
        Store(pass.command, ACTIONS, Empty_List());
    }

    Ov_Object menubar = pass.dialog.Is_Valid() ? Ov_Object_In(pass.dialog.Get(MENUBAR, Ov_LENIENT_READ)) : Ov_Object();
    Ov_Object holder_owner = menubar.Is_Valid() ? Ov_Object_In(menubar.Get(Ov_OPERATES_ON, Ov_LENIENT_READ)) : Ov_Object();
    if (page == 0 && pass.dialog.Is_Valid() && pass.dialog.Get(MOUSE_STATE, Ov_LENIENT_READ) == true && holder_owner.Is_Valid())
        save_and_reset_mouse_state(pass.command, holder_owner);
    else
        Store(pass.command, MOUSE_STATE, Empty_List());
    Store(pass.command, Ov_VALUE, page);
    // The apology for a question that cannot be asked returns, with OK, to the page shown
    // before Done, not to whatever page an earlier message returned to.
    if (page == No_Question_Dialog && pass.dialog.Is_Valid())
        Store(pass.dialog, PREV_DIALOG, pass.command.Get(Ov_OLD_VALUE, Ov_LENIENT_READ));
    Store(pass.dialog, DIALOG_NAME, page);
    Heading("Completed Behavior Creation");
}

void done_do(Ov_Object command)
{
    Revise_Demonstration(command);
    // The node chains of the Contexts the revision made and let go.
    Drop_Abandoned_Nodes();
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, done_do);
