/*
 * Moves dragged objects into a deck's flip book and can reverse or repeat the move. The test only
 * answers whether the deck takes the load; the do method performs the move and writes onto the
 * command what undo and redo later read, so those two depend on its having run. The lists in
 * OBJECT_MODIFIED, OLD_VALUE and VALUE run in parallel: entry i of each concerns the same object.
 * Selections are emptied when a move crosses from one selection widget to another, so that no
 * widget keeps an object it no longer holds selected.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "object_types/types/Deck_Drops.h"

#include <vector>

#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "events/Owner_Moves.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "object_types/types/Card_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace card_reads;

namespace {

// The prototype is tested first, so one that has not been made yet counts as no match.
bool Is_Kind(const Ov_Object& object, const Ov_Object& prototype)
{
    return prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

Ov_Value Empty_List()
{
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

// The page order of a flip book, else the graphical parts; a copy, which later changes of
// the owner leave as it is.
Ov_Value Part_Order(const Ov_Object& owner)
{
    Ov_Slot_Key key = Is_Kind(owner, Ov_Flip_Book_Group) ? Ov_FLIP_BOOK_PARTS : Ov_GRAPHICAL_PARTS;
    Ov_Value_List order = Ov_Lenient_List(owner, key);
    return Ov_Value_Of(order.Has_Data() ? order.Copy() : Ov_Value_List::New_Empty_List());
}

// Empties the selection of each widget given, in order, passing over null ones.
void Deselect_In(std::initializer_list<Ov_Object> widgets)
{
    for (Ov_Object widget : widgets)
        if (widget.Is_Valid())
            widget.Set(Ov_VALUE, Empty_List());
}

// The selections of the widget holding the dropped objects and of the widget holding
// where they go are emptied when the two differ.
void Deselect_Across(const Ov_Object& first_object, const Ov_Object& destination)
{
    Ov_Object from = find_selection_widget(first_object);
    Ov_Object to = find_selection_widget(destination);
    // Within one widget the selection can stay. When they differ, one of the two may still be
    // null, which Deselect_In passes over.
    if (!(from == to))
        Deselect_In({to, from});
}

// Detaching loses the former owner and the position is overwritten, so a caller that needs either
// must read it before this call, as Deck_Drop_Do does.
void Put_Into_Book(Ov_Object object, Ov_Object book)
{
    object.Detach_From_Owner();
    object.Set(Ov_LEFT, 0).Set(Ov_TOP, 0);
    book.Add_Part(object);
}

bool Deck_Drop_Test(Ov_Object command, Ov_Value value)
{
    Ov_Object deck = Ov_Lenient_Object(command, Ov_OPERATES_ON).Get_Owner(Ov_LENIENT_READ);
    if (!deck.Is_Valid() || !Whole_Or_Object_Truth(deck, Ov_ACTIVE))
        return false;
    Ov_Object holder = deck.Get_Owner(Ov_LENIENT_READ);
    // Climbs until the first Ghost_Group or window group, whichever is nearer. A Ghost_Group
    // beyond the window group is therefore not reached and does not refuse the drop.
    while (holder.Is_Valid() && !Is_Kind(holder, Ghost_Group) && !Whole_Or_Object_Truth(holder, WINDOW_GROUP))
        holder = holder.Get_Owner(Ov_LENIENT_READ);
    if (Is_Kind(holder, Ghost_Group))
        return false;
    if (!Ov_Value_List::Holds_Type(value))
        return false;
    // Null entries are passed over, and an empty list is accepted because nothing in it can
    // refuse.
    for (const Ov_Object& dragged : Ov_Objects_In(Ov_Value_List(value))) {
        if (!dragged.Is_Valid())
            continue;
        // The first test catches what already lies in the deck, the second whatever contains it.
        // Accepting a container would place the deck inside its own flip book and close a loop of
        // owners.
        if (dragged.Is_Part_Of(deck) || is_inside_or_viewed_by(deck, dragged))
            return false;
    }
    return true;
}

void Deck_Drop_Do(Ov_Object command, Ov_Value value)
{
    if (!Ov_Value_List::Holds_Type(value)) {
        // With empty lists recorded, undo and redo find no objects and return at once.
        command.Set(Ov_OBJECT_MODIFIED, Empty_List()).Set(Ov_OLD_VALUE, Empty_List()).Set(Ov_VALUE, Empty_List());
        return;
    }
    Ov_Value_List dropped(value);
    command.Set(Ov_OBJECT_MODIFIED, value);
    Ov_Object book = Ov_Lenient_Object(command, Ov_OPERATES_ON);
    Ov_Object target = find_selection_widget(book);
    // The order must be copied before the loop below adds cards to the book.
    command.Set(NEW_OWNER, book).Set(NEW_ORDER, Part_Order(book));

    std::vector<Ov_Object> objects = Ov_Objects_In(dropped);
    // These defaults stand when the dropped list is empty, so OLD_ORDER still receives a list.
    Ov_Value old_order = Empty_List(), old_page = Ov_No_Value;
    if (!objects.empty()) {
        // Only the first object decides the former owner, its order and its page. The owners of
        // the others are kept in their own locations, which is where undo looks.
        const Ov_Object& first = objects.front();
        Ov_Object old_owner = first.Get_Owner(Ov_LENIENT_READ);
        Ov_Object source = find_selection_widget(old_owner);
        if (target.Is_Valid() && source.Is_Valid() && !(target == source)) {
            source.Set(Ov_VALUE, Empty_List());
            Ov_Value_List selected = Ov_Value_List::New_Empty_List();
            selected.Add(Ov_Value_Of(first));
            target.Set(Ov_VALUE, Ov_Value_Of(selected));
        }
        command.Set(OLD_OWNER, old_owner);
        // Read here, while the objects are still parts of the former owner.
        old_order = Part_Order(old_owner);
        old_page = page_shown(old_owner);
    }
    command.Set(OLD_ORDER, old_order).Set(OLD_PAGE, old_page, Ov_SET_MAY_CREATE);

    // From the last to the first: each goes in before the current card, so the first
    // dropped ends up in front.
    std::vector<Ov_Value> before(objects.size()), after(objects.size());
    // The index is unsigned, so it is compared before it is lowered: three objects give 2, 1, 0,
    // and an empty list never enters the loop.
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (!objects[i].Is_Valid())
            continue;
        // The location names the owner it refers to, so it has to be taken before the object
        // moves; the second is taken after, with the book as owner.
        before[i] = Ov_Value(Ov_Inter_Location(objects[i]).To_Wrapper());
        Put_Into_Book(objects[i], book);
        after[i] = Ov_Value(Ov_Inter_Location(objects[i]).To_Wrapper());
    }
    Ov_Value_List old_places = Ov_Value_List::New_Empty_List();
    Ov_Value_List new_places = Ov_Value_List::New_Empty_List();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        old_places.Add(before[i]);
        new_places.Add(after[i]);
    }
    command.Set(Ov_OLD_VALUE, Ov_Value_Of(old_places)).Set(Ov_VALUE, Ov_Value_Of(new_places));
}

void Deck_Drop_Undo(Ov_Object command)
{
    std::vector<Ov_Object> objects = Ov_Objects_In(Ov_Lenient_List(command, Ov_OBJECT_MODIFIED));
    Ov_Value_List places = Ov_Lenient_List(command, Ov_OLD_VALUE);
    if (objects.empty())
        return;
    places.Start();
    // The reference object of the first recorded location is the first object's former owner,
    // which leads to the selection widget the objects return to.
    if (!places.Past_Last() && Ov_Inter_Location::Holds_Type(places.Get()))
        Deselect_Across(objects.front(), Ov_Inter_Location(places.Get()).Get_Ref_Obj());
    for (const Ov_Object& object : objects) {
        if (places.Past_Last())
            break;
        Ov_Value place_value = places.Get();
        // Advances before the checks that may skip this object. Otherwise each later object would
        // be given the place of the one before it.
        places.Next();
        if (!object.Is_Valid() || !Ov_Inter_Location::Holds_Type(place_value))
            continue;
        Ov_Inter_Location place(place_value);
        Ov_Object owner = place.Get_Ref_Obj();
        // A selective undo may have destroyed the former owner since: the object stays.
        if (!owner.Is_Valid())
            continue;
        Ov_Object moved = object;
        moved.Detach_From_Owner();
        // The owner comes first and the coordinates after, since they were recorded relative to
        // that owner.
        owner.Add_Part(moved);
        int n1, n2, n3, n4;
        place.Get_Points(n1, n2, n3, n4);
        // A line needs both ends restored; for other objects only the position is set and the size
        // stays as it is.
        if (place.Is_As_Line())
            moved.Set(Ov_X1, n1).Set(Ov_Y1, n2).Set(Ov_X2, n3).Set(Ov_Y2, n4);
        else
            moved.Set(Ov_LEFT, n1).Set(Ov_TOP, n2);
    }
}

void Deck_Drop_Redo(Ov_Object command)
{
    std::vector<Ov_Object> objects = Ov_Objects_In(Ov_Lenient_List(command, Ov_OBJECT_MODIFIED));
    Ov_Object book = Ov_Lenient_Object(command, Ov_OPERATES_ON);
    if (objects.empty() || !book.Is_Valid())
        return;
    // Both selections end up empty here, whereas the first drop selected the first object in the
    // deck's widget.
    Deselect_Across(objects.front(), book);
    for (const Ov_Object& object : objects)
        if (object.Is_Valid())
            Put_Into_Book(object, book);
}

// Each wrapper ties a procedure to its registered name; the exported constants at the end of the
// file pair that wrapper with the same procedure.
Ov_Drop_Target_Interim_Do_Method::Wrapper deck_drop_test_wrapper(Deck_Drop_Test, "deck_drop_test");
Ov_Drop_Target_Do_Method::Wrapper deck_drop_do_wrapper(Deck_Drop_Do, "deck_drop_do");
Ov_Object_Method::Wrapper deck_drop_undo_wrapper(Deck_Drop_Undo, "deck_drop_undo");
Ov_Object_Method::Wrapper deck_drop_redo_wrapper(Deck_Drop_Redo, "deck_drop_redo");

}  // namespace

Ov_Object selection_widget_of(const Ov_Object& object)
{
    // An object whose slot holds a null widget does not end the walk; the search goes on with its
    // owner.
    for (Ov_Object step = object; step.Is_Valid(); step = step.Get_Owner(Ov_LENIENT_READ)) {
        Ov_Object widget = Ov_Lenient_Object(step, Ov_SELECTION_WIDGET);
        if (widget.Is_Valid())
            return widget;
    }
    return Ov_Object();
}

const Ov_Drop_Target_Interim_Do_Method deck_drop_test(&deck_drop_test_wrapper, Deck_Drop_Test);
const Ov_Drop_Target_Do_Method deck_drop_do(&deck_drop_do_wrapper, Deck_Drop_Do);
const Ov_Object_Method deck_drop_undo(&deck_drop_undo_wrapper, Deck_Drop_Undo);
const Ov_Object_Method deck_drop_redo(&deck_drop_redo_wrapper, Deck_Drop_Redo);
