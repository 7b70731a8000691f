#include "behaviour_data/Object_Type_Services.h"
#include "events/Owner_Moves.h"

#include <algorithm>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Editor_Services.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "descriptions/Description_Prototypes.h"
#include "events/Shuffle_Order.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Key.h"

namespace {

bool Shows_Application(const Ov_Object& owner)
{
    return owner.Get_Without_Error(WINDOW_GROUP).Is_Valid();
}

// Whether the owner is a group with a frame a move can change. A behaviour's action may hold
// the object it acts on as a part of its own (read so from a damaged game), and the action has
// no place to move.
bool Has_A_Frame(const Ov_Object& owner)
{
    for (Ov_Slot_Key key : {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT})
        if (!owner.Get_Without_Error(key).Has_Value())
            return false;
    return true;
}

}  // namespace

Ov_Object moved_ancestor(const Ov_Object& object)
{
    Ov_Object top = object;
    for (;;) {
        Ov_Object owner = top.Is_Valid() ? top.Get_Owner() : Ov_Object();
        // A deck's cards lie in its flip book and move among decks by themselves.
        if (!owner.Is_Valid() || Shows_Application(owner) || Is_Instance_Of_Prototype(owner, Ov_Flip_Book_Group) ||
            !Has_A_Frame(owner))
            return top;
        top = owner;
    }
}

Ov_Object ghost_counterpart(const Ov_Object& object)
{
    if (!object.Is_Valid() || Is_Instance_Of_Prototype(object, Drawing_Group))
        return object;
    Ov_Object ghost = Ov_Object_In(object.Get_Without_Error(GHOST_OBJECT));
    if (ghost.Is_Valid())
        return ghost;
    Ov_Object owner = object.Get_Owner();
    if (!owner.Is_Valid())
        return object;
    Ov_Object counterpart = ghost_counterpart(owner);
    if (counterpart == owner)
        return object;
    Ov_Slot_Key parts_key =
        Is_Instance_Of_Prototype(counterpart, Ov_Flip_Book_Group) ? Ov_FLIP_BOOK_PARTS : Ov_GRAPHICAL_PARTS;
    for (const Ov_Value& part : Ov_Items_In(counterpart.Get_Without_Error(parts_key)))
        if (Ov_Object_In(Ov_Object_In(part).Get_Without_Error(SOURCE_OF_COPY)) == object)
            return Ov_Object_In(part);
    return object;
}

void apply_flip_book_order(const Ov_Object& ghost, const Ov_Value& recorded)
{
    Ov_Object book = ghost.Is_Valid() ? Ov_Object_In(ghost.Get_Without_Error(FLIP_BOOK)) : Ov_Object();
    if (!book.Is_Valid() || !Ov_Value_List::Holds_Type(recorded))
        return;
    // Its pages first, then its other parts: a card that a later step brought back into the
    // deck has its copy among the ghost's parts, but an order given before (taken back from
    // that later step) left it off the pages, and the card itself would stand on its page.
    std::vector<Ov_Value> parts = Ov_Items_In(book.Get_Without_Error(Ov_FLIP_BOOK_PARTS));
    Ov_Part_Iterator each(book);
    for (each.Start(); !each.Past_Last(); each.Next())
        if (std::find(parts.begin(), parts.end(), Ov_Value_Of(each.Get())) == parts.end())
            parts.push_back(Ov_Value_Of(each.Get()));
    Ov_Value_List order = order_by_sources(Ov_Value_List(recorded), Ov_List_Of(parts));
    // A deck without cards showed its empty sign, which is then its only page: a book without
    // pages draws nothing, and the book does not take the sign back while it holds it.
    Ov_Object sign = Ov_Object_In(book.Get_Without_Error(EMPTY_PART));
    if (order.Empty() && sign.Is_Valid() && sign.Get_Owner(Ov_LENIENT_READ) == book)
        order.Add(Ov_Value_Of(sign));
    book.Set(Ov_FLIP_BOOK_PARTS, Ov_Value_Of(order));
}

Ov_Value page_shown(const Ov_Object& owner)
{
    Ov_Object deck = owner;
    if (deck.Is_Valid() && Is_Instance_Of_Prototype(deck, Ov_Flip_Book_Group))
        deck = deck.Get_Owner(Ov_LENIENT_READ);
    if (!deck.Is_Valid() || !Is_Instance_Of_Prototype(deck, Deck_Proto))
        return Ov_No_Value;
    const Ov_Value& page = deck.Get_Without_Error(Ov_VALUE);
    return Ov_Is_Whole_Number(page) ? page : Ov_No_Value;
}

void show_page(const Ov_Object& ghost, const Ov_Value& page)
{
    if (!ghost.Is_Valid() || !page.Has_Value())
        return;
    Ov_Object deck = ghost;
    deck.Set(Ov_VALUE, page);
}

void record_page_in_history(Context_Slot_Access& history, const Ov_Object& deck, const Ov_Value& page)
{
    if (page.Has_Value() && page != deck.Get(Ov_VALUE, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY))
        history.Set_Slot(deck, Ov_VALUE, page);
}

void record_parts_in_history(Context_Slot_Access& history, const Ov_Object& owner, const Ov_Object& object,
                             bool append)
{
    Ov_Value_List parts = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(history.Get(owner, Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ)))
        if (!(Ov_Object_In(item) == object))
            parts.Add(item);
    if (append)
        parts.Add(Ov_Value_Of(object));
    history.Set_Slot(owner, Ov_GRAPHICAL_PARTS, Ov_Value_Of(parts));
}
