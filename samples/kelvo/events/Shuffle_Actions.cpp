// Shuffling a deck's cards by behaviour. The order is drawn from the program's one
// pseudo-random generator; a description that needs the order before the shuffle runs draws
// it first (the pre-evaluation), and the shuffle then gives the deck that very order, so
// what the behaviour computed and what the deck shows agree.
// A deck whose FLASH_ACTIVE is true flashes as it is shuffled.

#include <cstddef>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "events/Action_Kind_Methods.h"
#include "events/Event_Slot_Keys.h"
#include "events/Shuffle_Order.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/base/Program_Random.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Key.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// Takes one number from the generator per item, even for the last one, where the remainder can
// only be 0. A list of n items thus moves the shared generator on by n steps, which affects every
// later draw.
Ov_Value_List random_permutation(const Ov_Value_List& items)
{
    std::vector<Ov_Value> rest = Ov_Items_In(items);
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    while (!rest.empty()) {
        // With 4 items left and a draw of 100, 100 >> 5 is 3 and 3 % 4 is 3, so the last item goes
        // next. With 3 left and a draw of 70, the index is 2 % 3 = 2.
        std::size_t i = static_cast<std::size_t>(program_random() >> 5) % rest.size();
        result.Add(rest[i]);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return result;
}

Ov_Value_List order_by_sources(const Ov_Value_List& recorded, const Ov_Value_List& parts)
{
    std::vector<Ov_Value> order = Ov_Items_In(recorded);
    // Marks entries already exchanged, so that two copies of one source fill two entries. With
    // recorded order A, B, A and parts a1 and a2 both copied from A, the result is a1, B, a2.
    std::vector<bool> replaced(order.size(), false);
    for (const Ov_Value& part : Ov_Items_In(parts)) {
        Ov_Object object = Ov_Object_In(part);
        if (!object.Is_Valid())
            continue;
        const Ov_Value& source = object.Get_Without_Error(SOURCE_OF_COPY);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (!replaced[i] && order[i] == source) {
                order[i] = part;
                replaced[i] = true;
                break;
            }
        }
    }
    return Ov_List_Of(order);
}

Ov_Value_List pages_held(const Ov_Object& book)
{
    Ov_Value_List pages = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& page : Ov_Items_In(book.Get_Without_Error(Ov_FLIP_BOOK_PARTS)))
        if (Ov_Object_In(page).Is_Valid() && Ov_Object_In(page).Get_Owner(Ov_LENIENT_READ) == book)
            pages.Add(page);
    return pages;
}

Ov_Value order_of_own_pages(const Ov_Object& book, const Ov_Value& recorded)
{
    // Starts from the pages the book owns now, so the result holds exactly those, whatever the
    // recorded order names. With own pages A, B, D and recorded order C, B, A, C finds no page, B
    // and A are placed, and D is added at the end: B, A, D.
    const std::vector<Ov_Value> pages = Ov_Items_In(pages_held(book));
    std::vector<bool> placed(pages.size(), false);
    std::vector<Ov_Value> order;
    auto place = [&](const Ov_Value& item) {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (!placed[i] && pages[i] == item) {
                placed[i] = true;
                order.push_back(item);
                return;
            }
    };
    const std::vector<Ov_Value> items = Ov_Items_In(recorded);
    for (const Ov_Value& item : items)
        place(item);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (!placed[i])
            order.push_back(pages[i]);
    return order == items ? recorded : Ov_Value_Of(Ov_List_Of(order));
}

namespace {

// A null deck gives a null book, so callers need only test the book.
Ov_Object Book_Of(const Ov_Object& deck)
{
    return deck.Is_Valid() ? Ov_Object_In(deck.Get_Without_Error(FLIP_BOOK)) : Ov_Object();
}

// The decks a slot names with the order entries in step (the value itself for one deck).
struct Decks_In_Step {
    std::vector<Ov_Object> decks;
    std::vector<Ov_Value> orders;
    bool list_form = false;
};

Decks_In_Step Decks_With(const Ov_Object& action, Ov_Slot_Key orders_key)
{
    Decks_In_Step result;
    const Ov_Value& modified = action.Get_Without_Error(Ov_OBJECT_MODIFIED);
    const Ov_Value& orders = action.Get_Without_Error(orders_key);
    result.list_form = Ov_Value_List::Holds_Type(modified);
    if (result.list_form) {
        for (const Ov_Value& item : Ov_Items_In(modified))
            result.decks.push_back(Ov_Object_In(item));
        result.orders = Ov_Items_In(orders);
    } else {
        result.decks.push_back(Ov_Object_In(modified));
        result.orders.push_back(orders);
    }
    // Pads missing orders with no value and drops surplus ones, so orders[i] can be read for each
    // index of decks.
    result.orders.resize(result.decks.size(), Ov_No_Value);
    return result;
}

// The position of the deck in the list, or -1.
std::int32_t Position_Of(const Ov_Value_List& decks, const Ov_Object& deck)
{
    std::int32_t index = 0;
    for (const Ov_Value& item : Ov_Items_In(decks)) {
        if (Ov_Object_In(item) == deck)
            return index;
        ++index;
    }
    return -1;
}

// Returns a copy, so adding to it does not alter the list held in a slot. A value that is not a
// list gives an empty list.
Ov_Value_List Fresh_List(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value).Copy() : Ov_Value_List::New_Empty_List();
}

// Gives each target deck its pre-evaluated order if there is one, and otherwise draws an order
// now. The old and new orders are recorded on the action, as lists in step with the decks or as
// bare values for a single deck, which is the form Decks_With reads back for undo and redo.
void shuffle_do(Ov_Object action)
{
    Ov_Object source = Ov_Object_In(action.Get_Without_Error(SOURCE_OF_COPY));
    // When the action is a copy, the pre-evaluated decks and orders are read from and written to
    // its source. Orders that shuffle_evaluate stored on that source are thus the ones used here.
    Ov_Object keeper = source.Is_Valid() ? source : action;
    Ov_Value_List decks = Fresh_List(keeper.Get_Without_Error(PRE_EVALED_OBJECTS));
    Ov_Value_List orders = Fresh_List(keeper.Get_Without_Error(PRE_EVALED_VALUES));
    const Ov_Value& modified = action.Get_Without_Error(Ov_OBJECT_MODIFIED);
    bool list_form = Ov_Value_List::Holds_Type(modified);
    std::vector<Ov_Object> targets;
    if (list_form)
        for (const Ov_Value& item : Ov_Items_In(modified))
            targets.push_back(Ov_Object_In(item));
    else
        targets.push_back(Ov_Object_In(modified));
    Ov_Value_List old_orders = Ov_Value_List::New_Empty_List(), new_orders = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& deck : targets) {
        Ov_Object book = Book_Of(deck);
        if (!book.Is_Valid()) {
            // A single target without a book ends the run before any slot is written. In a list, a
            // placeholder is added to both order lists instead, so that later decks keep their
            // positions.
            if (!list_form)
                return;
            old_orders.Add(Ov_No_Value);
            new_orders.Add(Ov_No_Value);
            continue;
        }
        // Has to be read before the book's parts are set below, since it becomes the order that
        // undo restores.
        Ov_Value old_order = book.Get_Without_Error(Ov_FLIP_BOOK_PARTS);
        if (Ov_Int_Or_Zero(deck.Get_Without_Error(FLASH_ACTIVE)) != 0)
            flash_object(deck);
        std::int32_t at = Position_Of(decks, deck);
        Ov_Value new_order;
        // The second test covers an order list shorter than the deck list; such a deck gets a
        // newly drawn order.
        if (at >= 0 && at < orders.Length()) {
            // Drawn before the run's earlier actions, which may have taken cards out of the
            // deck or put others in.
            new_order = order_of_own_pages(book, orders.Get_Nth(at));
        } else {
            new_order = Ov_Value_Of(random_permutation(Fresh_List(old_order)));
            // Kept in step with orders, so that a deck named again later in the targets finds the
            // order just drawn and is not shuffled a second time.
            decks.Add(Ov_Value_Of(deck));
            orders.Add(new_order);
        }
        book.Set(Ov_FLIP_BOOK_PARTS, new_order);
        old_orders.Add(old_order);
        new_orders.Add(new_order);
    }
    Ov_Value old_value = list_form ? Ov_Value_Of(old_orders) : old_orders.Get_First();
    Ov_Value new_value = list_form ? Ov_Value_Of(new_orders) : new_orders.Get_First();
    action.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE).Set(Ov_VALUE, new_value, Ov_SET_MAY_CREATE);
    if (source.Is_Valid())
        source.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE).Set(Ov_VALUE, new_value, Ov_SET_MAY_CREATE);
    // Stores newly drawn orders beside the pre-evaluated ones, so a later lookup through the same
    // keeper gets the order the deck was given.
    keeper.Set(PRE_EVALED_OBJECTS, Ov_Value_Of(decks), Ov_SET_MAY_CREATE);
    keeper.Set(PRE_EVALED_VALUES, Ov_Value_Of(orders), Ov_SET_MAY_CREATE);
}

// Each deck gets its recorded order, of the cards it holds now: Stop That! takes back the
// shuffle alone and keeps a later action that moved a card out of the deck or into it.
void Apply_Orders(const Ov_Object& action, Ov_Slot_Key key)
{
    Decks_In_Step in_step = Decks_With(action, key);
    for (std::size_t i = 0; i < in_step.decks.size(); ++i) {
        Ov_Object book = Book_Of(in_step.decks[i]);
        // A deck that had no book when it was shuffled has no value recorded, and the list test
        // passes over it.
        if (book.Is_Valid() && Ov_Value_List::Holds_Type(in_step.orders[i]))
            book.Set(Ov_FLIP_BOOK_PARTS, order_of_own_pages(book, in_step.orders[i]));
    }
}

void shuffle_undo(Ov_Object action)
{
    Apply_Orders(action, Ov_OLD_VALUE);
}

// Replays the order recorded by shuffle_do and draws nothing, so redo gives the same order and
// leaves the generator where it was.
void shuffle_redo(Ov_Object action)
{
    Apply_Orders(action, Ov_VALUE);
}

// Answers which order a deck, or each deck of a list, will get from the shuffle. The first call
// draws and stores the orders; shuffle_do then finds them through SOURCE_OF_COPY or on the action
// itself.
Ov_Value shuffle_evaluate(Ov_Object& action, Evaluation_Environment& environment, Ov_Value& asked)
{
    // Drawing happens only while no decks are stored, so repeated questions get the same answer.
    if (Fresh_List(action.Get_Without_Error(PRE_EVALED_OBJECTS)).Length() == 0) {
        Ov_Value computed = evaluate_description(environment, action.Get(Ov_OBJECT_MODIFIED));
        Ov_Value_List decks = Ov_Value_List::New_Empty_List();
        // A computed list is taken whole. A single computed deck is taken only when the question
        // is about a single object; otherwise the deck list stays empty.
        if (Ov_Value_List::Holds_Type(computed))
            decks = Ov_Value_List(computed).Copy();
        else if (Ov_Object::Holds_Type(asked))
            decks.Add(computed);
        Ov_Value_List orders = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& deck : Ov_Items_In(decks)) {
            Ov_Object book = Book_Of(Ov_Object_In(deck));
            // A deck without a book gets an empty order, which keeps the two lists the same
            // length.
            orders.Add(Ov_Value_Of(random_permutation(
                Fresh_List(book.Is_Valid() ? book.Get_Without_Error(Ov_FLIP_BOOK_PARTS) : Ov_No_Value))));
        }
        action.Set(PRE_EVALED_OBJECTS, Ov_Value_Of(decks), Ov_SET_MAY_CREATE);
        action.Set(PRE_EVALED_VALUES, Ov_Value_Of(orders), Ov_SET_MAY_CREATE);
    }
    Ov_Value_List decks = Fresh_List(action.Get_Without_Error(PRE_EVALED_OBJECTS));
    Ov_Value_List orders = Fresh_List(action.Get_Without_Error(PRE_EVALED_VALUES));
    auto order_of = [&](const Ov_Object& deck, bool& found) {
        std::int32_t at = Position_Of(decks, deck);
        found = at >= 0 && at < orders.Length();
        if (!found)
            std::cout << "** Error ** shuffle_evaluate, object not in list" << std::endl;
        return found ? orders.Get_Nth(at) : Ov_No_Value;
    };
    bool found = true;
    if (Ov_Value_List::Holds_Type(asked)) {
        Ov_Value_List answer = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& deck : Ov_Items_In(asked)) {
            Ov_Value order = order_of(Ov_Object_In(deck), found);
            // One unknown deck makes the whole answer no value, not a list with a gap in it.
            if (!found)
                return Ov_No_Value;
            answer.Add(order);
        }
        return Ov_Value_Of(answer);
    }
    if (Ov_Object::Holds_Type(asked))
        return order_of(Ov_Object_In(asked), found);
    return Ov_No_Value;
}

// Puts the ghost of a target deck into the order from before the shuffle. The recorded order names
// the original cards, so order_by_sources exchanges them for the ghost's own: old order A, B, C
// with ghost cards c, a, b copied from them gives a, b, c.
void shuffle_restore(Ov_Object& action, Ov_Object& target, Ov_Object& ghost)
{
    Decks_In_Step in_step = Decks_With(action, Ov_OLD_VALUE);
    for (std::size_t i = 0; i < in_step.decks.size(); ++i) {
        if (!target.Is_Valid() || !(in_step.decks[i] == target))
            continue;
        Ov_Object ghost_book = Book_Of(ghost);
        if (ghost_book.Is_Valid())
            ghost_book.Set(Ov_FLIP_BOOK_PARTS,
                           Ov_Value_Of(order_by_sources(Fresh_List(in_step.orders[i]),
                                                       Fresh_List(ghost_book.Get_Without_Error(Ov_FLIP_BOOK_PARTS)))));
        return;
    }
}

void shuffle_history(Ov_Object& action, Context_Slot_Access& history)
{
    Decks_In_Step in_step = Decks_With(action, Ov_OLD_VALUE);
    for (std::size_t i = 0; i < in_step.decks.size(); ++i) {
        Ov_Object book = Book_Of(in_step.decks[i]);
        if (!book.Is_Valid() || !in_step.orders[i].Has_Value())
            continue;
        // The old order is entered twice, as the deck's graphical parts and as its book's pages,
        // so that a reader of either slot sees the same cards in the same order.
        history.Set_Slot(in_step.decks[i], Ov_GRAPHICAL_PARTS, in_step.orders[i]);
        history.Set_Slot(book, Ov_FLIP_BOOK_PARTS, in_step.orders[i]);
    }
}

Ov_Value_List shuffle_dialog(Context&, Ov_Object&, Ov_Slot_Key, Ov_Object& description, std::uint16_t,
                             Ov_Value& old_value, Ov_Value& new_value)
{
    // With a description, the explanation is built from the new value alone; without one, both the
    // old and new values go into it.
    if (description.Is_Valid())
        return Generic_Explanation(new_value);
    return Objects_Explanation(Shuffle_Verbs, old_value, new_value);
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, shuffle_do);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, shuffle_undo);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, shuffle_redo);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, shuffle_restore);
KELVO_DESCRIPTION_METHOD(History_Method, shuffle_history);
KELVO_DESCRIPTION_METHOD(Dialog_Method, shuffle_dialog);
KELVO_DESCRIPTION_METHOD(Pre_Evaluation_Method, shuffle_evaluate);
