#pragma once

// Card orders: a random order drawn from the program's generator, a recorded order carried
// over to copies of its cards, and a recorded order given to a deck whose cards have changed.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The items in a random order: while items remain, item (r >> 5) mod n of the remaining n
// goes next, r being the generator's next number. The list given is left as it is.
Ov_Value_List random_permutation(const Ov_Value_List& items);

// A copy of the recorded order in which each item that is the SOURCE_OF_COPY of one of the
// parts is replaced by that part (parts in order, each replacing the first remaining equal
// item); other items stay.
Ov_Value_List order_by_sources(const Ov_Value_List& recorded, const Ov_Value_List& parts);

// The pages the flip book holds, in its order: a page it lists that another owner holds (a
// card that has left it since) is left out.
Ov_Value_List pages_held(const Ov_Object& book);

// The recorded order (a list) as an order of the flip book's own pages: the pages it names,
// in its order and each once, then the pages it does not name, in the book's order; what it
// names that is no part of the book (a card that has left the deck since) is left out. The
// recorded value itself when that is the same order.
Ov_Value order_of_own_pages(const Ov_Object& book, const Ov_Value& recorded);
