/*
 * Derives a deck's state from its slots and those of its parts and owners: the wrapped page index,
 * whether it is active, its size, and which signs show. SUB_VISIBLE is the shared switch: when it
 * is false the deck is inactive, the button row no longer counts towards the size, and the shuffle
 * sign and the red line are off. The formulas return their results, except the wrap-around, which
 * works by writing VALUE back.
 */
#include "object_types/types/Deck_Formulas.h"

#include <algorithm>
#include <cstdint>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Reads_internal.h"
#include "editor/Editor_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace card_reads;

namespace {

int Value_Wrap_Around(Ov_Object& self)
{
    int value = Ov_Lenient_Int(self, Ov_VALUE);
    int pages = Ov_Lenient_List(Ov_Lenient_Object(self, FLIP_BOOK), Ov_FLIP_BOOK_PARTS).Length();
    // The second remainder handles negative values: with 5 pages, -1 gives -1, then 4, then 4,
    // while 7 gives 2. Zero pages is answered first because a remainder by zero is undefined.
    int wrapped = pages == 0 ? 0 : ((value % pages) + pages) % pages;
    // The formula writes a slot it also reads. Once VALUE is in range a further evaluation sets
    // nothing, so it settles.
    if (wrapped != value)
        self.Set(Ov_VALUE, wrapped);
    return 0;
}

bool Deck_Is_Active(Ov_Object& self)
{
    return Whole_Or_Object_Truth(self, Ov_ACTIVE_2) && Whole_Or_Object_Truth(self, SUB_VISIBLE);
}

bool Guides_Are_Visible(Ov_Object& self)
{
    for (Ov_Object holder = self.Get_Owner(Ov_LENIENT_READ); holder.Is_Valid(); holder = holder.Get_Owner(Ov_LENIENT_READ)) {
        // Having the slot ends the search even if its value is null; owners further out are then
        // not asked.
        if (Has_Slot(holder, Ov_SELECTION_WIDGET))
            return Whole_Or_Object_Truth(Ov_Lenient_Object(Ov_Lenient_Object(holder, Ov_SELECTION_WIDGET), MENUBAR), GUIDE_OBJECT);
    }
    return false;
}

// The edges of the deck's parts, in 64 bits: a card of the deck may lie, and make its flip
// book as large, as far as either end of the int range. The deck's size is kept in the range.
std::int64_t Right_Edge(const Ov_Object& object)
{
    return std::int64_t{Ov_Lenient_Int(object, Ov_LEFT)} + Ov_Lenient_Int(object, Ov_WIDTH);
}

std::int64_t Bottom_Edge(const Ov_Object& object)
{
    return std::int64_t{Ov_Lenient_Int(object, Ov_TOP)} + Ov_Lenient_Int(object, Ov_HEIGHT);
}

int Width_Of_Deck(Ov_Object& self)
{
    std::int64_t width = Right_Edge(Ov_Lenient_Object(self, FLIP_BOOK));
    if (Whole_Or_Object_Truth(self, SUB_VISIBLE))
        width = std::max(width, Right_Edge(Ov_Lenient_Object(self, PAGE_FLIP)));
    // The margin is added in 64 bits and the sum clamped afterwards, so an edge at the top of the
    // int range does not overflow. With the book's edge at 200 and the row's at 260, the width is
    // 270 with the row and 210 without.
    return Ov_Clamped_Int(width + 10);
}

int Height_Of_Deck(Ov_Object& self)
{
    // Picks one part to measure, unlike the width, which takes the larger of two edges.
    Ov_Slot_Key lowest = Whole_Or_Object_Truth(self, SUB_VISIBLE) ? PAGE_FLIP : FLIP_BOOK;
    return Ov_Clamped_Int(Bottom_Edge(Ov_Lenient_Object(self, lowest)) + 10);
}

bool Shuffle_Sign_Visible(Ov_Object& self)
{
    Ov_Object deck = self.Get_Owner(Ov_LENIENT_READ);
    return Whole_Or_Object_Truth(deck, FLASH) && Whole_Or_Object_Truth(deck, SUB_VISIBLE);
}

bool Red_Line_Is_On(Ov_Object& self)
{
    Ov_Object deck = self.Get_Owner(Ov_LENIENT_READ);
    // Tested before the flash, so a hidden state wins over both flashing and a hovering drag.
    if (!Whole_Or_Object_Truth(deck, SUB_VISIBLE))
        return false;
    if (Whole_Or_Object_Truth(deck, FLASH))
        return true;
    return Whole_Or_Object_Truth(Ov_Lenient_Object(deck, Ov_DROP_TARGET), Ov_INTERIM_SELECTED);
}

Ov_Wrapper* Top_Card(Ov_Object& self)
{
    Ov_Value_List contents = Ov_Lenient_List(self, CONTENTS);
    // The length is checked first because an empty list has no first element to read.
    return contents.Length() > 0 ? Ov_Object_In(contents.Get_First()).To_Wrapper() : Ov_Object().To_Wrapper();
}

}  // namespace

Ov_Formula value_wrap_around(Value_Wrap_Around, "value_wrap_around");
Ov_Formula deck_is_active(Deck_Is_Active, "deck_is_active");
Ov_Formula guides_are_visible(Guides_Are_Visible, "guides_are_visible");
Ov_Formula width_of_deck(Width_Of_Deck, "width_of_deck");
Ov_Formula height_of_deck(Height_Of_Deck, "height_of_deck");
Ov_Formula shuffle_sign_visible(Shuffle_Sign_Visible, "shuffle_sign_visible");
Ov_Formula red_line_is_on(Red_Line_Is_On, "red_line_is_on");
Ov_Formula top_card(Top_Card, "top_card");
