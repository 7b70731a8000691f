/*
 * Shuffles the page list of a deck's flip book and lets the command switch between the two orders.
 * The two do methods differ only in the object from which they look for the deck; both end in
 * shuffle_deck, which records the deck and both orders on the command. Undo and redo draw no
 * random numbers but hand a recorded list back to the book, so redo gives exactly the order the
 * shuffle produced.
 */
#include "object_types/types/Deck_Shuffle.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "events/Shuffle_Order.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// When the climb finds no deck, shuffle_deck finds no flip book either and returns.
Ov_Object Deck_Of_Row_Below(const Ov_Object& object)
{
    return Ov_Lenient_Object(object.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ), Ov_OPERATES_ON);
}

void Shuffle_Deck_Do(Ov_Object command)
{
    shuffle_deck(command, Deck_Of_Row_Below(command));
}

void Shuffle_Menu_Do(Ov_Object command)
{
    shuffle_deck(command, Deck_Of_Row_Below(Ov_Lenient_Object(command, Ov_SAVED_OLD_OWNER)));
}

void Give_Order(const Ov_Object& command, Ov_Slot_Key order)
{
    Ov_Object book = Ov_Lenient_Object(Ov_Lenient_Object(command, Ov_OBJECT_MODIFIED), FLIP_BOOK);
    Ov_Value_List cards = Ov_Lenient_List(command, order);
    // A command without a recorded order, such as one whose shuffle found no flip book, leaves the
    // pages untouched.
    if (book.Is_Valid() && cards.Has_Data())
        book.Set(Ov_FLIP_BOOK_PARTS, Ov_Value_Of(cards));
}

void Shuffle_Deck_Undo(Ov_Object command)
{
    Give_Order(command, Ov_OLD_VALUE);
}

void Shuffle_Deck_Redo(Ov_Object command)
{
    Give_Order(command, Ov_VALUE);
}

Ov_Object_Method::Wrapper shuffle_deck_do_wrapper(Shuffle_Deck_Do, "shuffle_deck_do");
Ov_Object_Method::Wrapper shuffle_menu_do_wrapper(Shuffle_Menu_Do, "shuffle_menu_do");
Ov_Object_Method::Wrapper shuffle_deck_undo_wrapper(Shuffle_Deck_Undo, "shuffle_deck_undo");
Ov_Object_Method::Wrapper shuffle_deck_redo_wrapper(Shuffle_Deck_Redo, "shuffle_deck_redo");

}  // namespace

void shuffle_deck(Ov_Object command, Ov_Object deck)
{
    Ov_Object book = Ov_Lenient_Object(deck, FLIP_BOOK);
    // Leaves before anything is written to the command or the deck starts to flash.
    if (!book.Is_Valid())
        return;
    flash_object(deck);
    command.Set(Ov_OBJECT_MODIFIED, deck);
    Ov_Value_List cards = Ov_Lenient_List(book, Ov_FLIP_BOOK_PARTS);
    // A missing page list is treated as an empty one, so the command still receives a list for
    // each order.
    if (!cards.Has_Data())
        cards = Ov_Value_List::New_Empty_List();
    command.Set(Ov_OLD_VALUE, Ov_Value_Of(cards));
    Ov_Value_List shuffled = random_permutation(cards);
    book.Set(Ov_FLIP_BOOK_PARTS, Ov_Value_Of(shuffled));
    // The same list goes to the book and to the command, which is what redo relies on.
    command.Set(Ov_VALUE, Ov_Value_Of(shuffled));
}

const Ov_Object_Method shuffle_deck_do(&shuffle_deck_do_wrapper, Shuffle_Deck_Do);
const Ov_Object_Method shuffle_menu_do(&shuffle_menu_do_wrapper, Shuffle_Menu_Do);
const Ov_Object_Method shuffle_deck_undo(&shuffle_deck_undo_wrapper, Shuffle_Deck_Undo);
const Ov_Object_Method shuffle_deck_redo(&shuffle_deck_redo_wrapper, Shuffle_Deck_Redo);
