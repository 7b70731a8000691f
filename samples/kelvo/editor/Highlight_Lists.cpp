/*
 * Keeps the list of marked objects consistent with what decks and cards imply, and works out which
 * marks a window shows. A deck implies its top card and a card implies the objects marked for it,
 * so adding or removing one mark spreads down that chain. Two further procedures write the implied
 * objects into a whole list or take them out again. For drawing, add_viewer_copies adds the copies
 * seen in card views and items_in_window then keeps what is on show. The lists passed by reference
 * are changed in place, so a caller that holds a stored list copies it first.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Highlight_Lists.h"

#include <iostream>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/List_Set_Operations.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Marks_Reads_internal.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace marks_reads;

namespace {

// Null objects on either side answer false, so callers need no check of their own.
bool Is_A(const Ov_Object& object, const Ov_Object& prototype)
{
    return object.Is_Valid() && prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

// What a deck or a card implies, in order; nothing for other objects.
std::vector<Ov_Object> Implied_By(const Ov_Object& object)
{
    std::vector<Ov_Object> implied;
    // One level only: a deck gives its top card but not that card's objects, which come when the
    // caller expands the card in turn.
    if (Is_A(object, Deck_Proto)) {
        if (Ov_Object top = top_card_of_deck(object); top.Is_Valid())
            implied.push_back(top);
    } else if (Is_A(object, Card)) {
        Ov_Value_List objects = card_objects_of(object);
        for (objects.Start(); !objects.Past_Last(); objects.Next())
            if (Ov_Object item = Ov_Object_In(objects.Get()); item.Is_Valid())
                implied.push_back(item);
    }
    return implied;
}

// The object a marked object stands for in a window: a reverse marker's reversed object.
Ov_Object Reversed(const Ov_Object& object)
{
    // A marker without a REVERSE_OBJECT gives the null object, which shown_in_window turns down.
    if (Is_A(object, Reverse_Marker))
        return Ov_Lenient_Object(object, REVERSE_OBJECT);
    return object;
}

}  // namespace

Ov_Object marked_object_of(const Ov_Object& object)
{
    // A delete marker and its brackets are the editor's own feedback, not the user's drawing:
    // a behaviour that named them would name objects that cannot be saved.
    for (Ov_Object owner = object; owner.Is_Valid(); owner = owner.Get_Owner(Ov_LENIENT_READ))
        if (Is_A(owner, Delete_Marker))
            return Ov_Object();
    // A ghost group without a ghost gives the null object, which the callers here treat as nothing
    // to mark.
    return Is_A(object, Ghost_Group) ? Ov_Lenient_Object(object, GHOST_OBJECT) : object;
}

Ov_Object top_card_of_deck(const Ov_Object& deck)
{
    Ov_Object flip_book = Ov_Lenient_Object(deck, FLIP_BOOK);
    // A deck whose flip book is missing or not active has no top card, and this is not reported as
    // an error.
    if (!flip_book.Is_Valid() || !Int_Slot_Floats_As_Zero(flip_book, Ov_ACTIVE))
        return Ov_Object();
    int index = Int_Slot_Floats_As_Zero(deck, Ov_VALUE);
    Ov_Value_List cards = Ov_List_In(flip_book.Get(Ov_FLIP_BOOK_PARTS, Ov_LENIENT_READ));
    // A negative index would read before the first card.
    if (index >= 0 && index < cards.Length())
        return Ov_Object_In(cards.Get_Nth(index));
    // Reached for an index outside the cards: with three cards, VALUE 2 gives the last one and
    // VALUE 3 ends here, as does any VALUE when there are no cards.
    std::cout << "** Error ** top index greater than number of cards" << std::endl;
    return Ov_Object();
}

Ov_Value_List card_objects_of(const Ov_Object& card)
{
    if (!Is_A(card, Card))
        return Ov_Value_List::New_Empty_List();
    bool ghost = has_actual_object(card);
    // A ghost card is looked up through its real card, since the drawing and its control are found
    // from there.
    Ov_Object drawing = Ov_Lenient_Object(actual_object_of(card), Ov_OPERATES_ON);
    Ov_Object control = Ov_Lenient_Object(drawing, BEHAVIOR_CONTROL);
    if (!control.Is_Valid())
        return Ov_Value_List::New_Empty_List();
    Ov_Value_List objects = items_in_window(control.Get(MARKED_CARD_OBJECTS, Ov_LENIENT_READ), drawing);
    // For a ghost card each object is replaced by its ghost where it has one. The list is a new
    // one made by items_in_window, so the control's own list stays as it was.
    if (ghost)
        for (objects.Start(); !objects.Past_Last(); objects.Next())
            if (Ov_Object object = Ov_Object_In(objects.Get()); object.Is_Valid())
                objects.Set(Ov_Value_Of(ghost_or_object(object)));
    return objects;
}

void add_highlighted_object(const Ov_Object& marked, Ov_Value_List& list)
{
    Ov_Object object = marked_object_of(marked);
    // Stopping at an object already listed prevents duplicates and ends the recursion even if
    // objects imply each other.
    if (!object.Is_Valid() || list.Find(object.To_Wrapper()))
        return;
    // New marks go to the head: marking deck D with top card C and card object A turns [X] into
    // [A, C, D, X].
    list.Add(Ov_Value_Of(object), false);
    for (const Ov_Object& implied : Implied_By(object))
        add_highlighted_object(implied, list);
}

void remove_highlighted_object(const Ov_Object& marked, Ov_Value_List& list)
{
    Ov_Object object = marked_object_of(marked);
    if (!object.Is_Valid() || !list.Find(object.To_Wrapper()))
        return;
    // Delete takes out the item that Find has just stopped at, so nothing may move the list's
    // position between the two.
    list.Delete();
    // Implied objects go even if they were marked on their own; one that is not listed ends its
    // branch.
    for (const Ov_Object& implied : Implied_By(object))
        remove_highlighted_object(implied, list);
}

void editor_expand_highlighted_cards(Ov_Value_List& list)
{
    // The items still to expand: the given ones from the last to the first, then what was
    // added, in the order it was added (each addition goes to the head, which the backward
    // walk reaches last).
    std::vector<Ov_Value> pending;
    for (int i = list.Length() - 1; i >= 0; --i)
        pending.push_back(list.Get_Nth(i));
    // Each object is expanded once, known by its data pointer, so the loop ends even when objects
    // imply each other.
    std::unordered_set<const void*> expanded;
    for (std::size_t next = 0; next < pending.size(); ++next) {
        Ov_Object object = marked_object_of(Ov_Object_In(pending[next]));
        if (!object.Is_Valid() || !expanded.insert(object.Get_Data()).second)
            continue;
        for (const Ov_Object& implied : Implied_By(object)) {
            // The list gets the object without a search for an equal one, unlike in
            // add_highlighted_object. From [D, X], D first gives [C, D, X] and then C gives [A, C,
            // D, X].
            list.Add(Ov_Value_Of(implied), false);
            pending.push_back(Ov_Value_Of(implied));
        }
    }
}

void editor_expand_highlighted_card_list(Ov_Value_List& list)
{
    // All implied objects are gathered before any is removed: in [A, C, D, X], D implies C and C
    // implies A, which leaves [D, X]. Taking C out early would lose its claim on A.
    Ov_Value_List implied = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < list.Length(); ++i)
        for (const Ov_Object& object : Implied_By(marked_object_of(Ov_Object_In(list.Get_Nth(i)))))
            implied.Add(Ov_Value_Of(object));
    if (list.Has_Data())
        List_Remove_Members_Of(list, implied);
}

bool shown_in_window(const Ov_Object& object, const Ov_Object& window)
{
    if (!object.Is_Valid() || !window.Is_Valid())
        return false;
    if (object == window)
        return true;
    // Trails one level behind the owner, so that at a flip book it is the page through which the
    // object is reached.
    Ov_Object below = object;
    for (Ov_Object owner = object.Get_Owner(Ov_LENIENT_READ); owner.Is_Valid(); below = owner, owner = owner.Get_Owner(Ov_LENIENT_READ)) {
        if (Is_A(owner, Ov_Flip_Book_Group)) {
            // An object on a page that the flip book does not have among its GRAPHICAL_PARTS is
            // not shown, however deep it lies in that page. The test comes before the window is
            // compared, so it also holds for a window that is itself a flip book.
            Ov_Value_List shown = Ov_List_In(owner.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ));
            if (!shown.Find(below.To_Wrapper()))
                return false;
        }
        if (owner == window)
            return true;
    }
    return false;
}

Ov_Value_List items_in_window(const Ov_Value& value, const Ov_Object& window)
{
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    auto keep = [&](const Ov_Value& item) {
        // A location is kept whole, judged by its reference object, while a reverse marker is
        // replaced in the result by the object it reverses.
        if (Ov_Inter_Location::Holds_Type(item)) {
            if (shown_in_window(Ov_Inter_Location(item).Get_Ref_Obj(), window))
                kept.Add(item);
        } else if (Ov_Object object = Reversed(Ov_Object_In(item)); shown_in_window(object, window)) {
            kept.Add(Ov_Value_Of(object));
        }
    };
    if (Ov_Value_List list = Ov_List_In(value); list.Has_Data()) {
        for (int i = 0; i < list.Length(); ++i)
            keep(list.Get_Nth(i));
    } else {
        // A value that is no list is treated as a single item; an empty one gives an empty list.
        keep(value);
    }
    return kept;
}

void add_viewer_copies(Ov_Value_List& list)
{
    // Copies are held back until the walk is over, so that they are not themselves searched for
    // copies.
    std::vector<Ov_Value> copies;
    // Collects the parts of the holder that the test picks.
    auto collect = [&](const Ov_Object& holder, auto picks) {
        Ov_Value_List parts = Ov_List_In(holder.Is_Valid() ? holder.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ) : Ov_Value());
        for (int i = 0; i < parts.Length(); ++i)
            if (Ov_Object part = Ov_Object_In(parts.Get_Nth(i)); part.Is_Valid() && picks(part))
                copies.push_back(Ov_Value_Of(part));
    };
    for (int i = 0; i < list.Length(); ++i) {
        Ov_Object object = Ov_Object_In(list.Get_Nth(i));
        Ov_Object group = object;
        // The walk starts at the object itself, so a marked drawing group finds its own VIEWER.
        while (group.Is_Valid() && !Is_A(group, Drawing_Group))
            group = group.Get_Owner(Ov_LENIENT_READ);
        Ov_Object viewer = Ov_Lenient_Object(group, VIEWER);
        if (!viewer.Is_Valid())
            continue;
        // The parts searched lie two more VIEWER steps on; a break in that chain gives a null
        // holder, from which collect takes nothing.
        collect(Ov_Lenient_Object(Ov_Lenient_Object(viewer, VIEWER), VIEWER),
                [&](const Ov_Object& part) { return part.Is_Instance_Of(object); });
        Ov_Object ghost = ghost_or_object(viewer);
        if (!(ghost == viewer))
            collect(Ov_Lenient_Object(Ov_Lenient_Object(ghost, VIEWER), VIEWER), [&](const Ov_Object& part) {
                // Parts in the ghost's view are copies of the view's parts, so the instance test
                // is made on the part each was copied from.
                Ov_Object source = Ov_Lenient_Object(part, SOURCE_OF_COPY);
                return source.Is_Valid() && source.Is_Instance_Of(object);
            });
    }
    for (const Ov_Value& copy : copies)
        list.Add(copy);
}
