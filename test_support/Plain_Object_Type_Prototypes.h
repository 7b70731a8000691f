#pragma once

// The object types' prototypes that the behaviour library reads
// (behaviour_data/Object_Type_Services.h), made bare for tests and benchmarks that cannot
// link the object types: each is named after its handle and carries only the slots the
// libraries below read. Each is made only when its handle is empty, so that the object
// types' own prototypes, when a test has them, stay. The graphics prototypes must have been
// made.

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// Deck_Proto: VALUE 0, VALUE_TAMER with no value, FLASH_ACTIVE false, and an ACTIVE flip book
// (it shows the deck's cards) as part FLIP_BOOK.
inline void Make_Deck_Prototype()
{
    if (Deck_Proto.Is_Valid())
        return;
    Deck_Proto = Ov_Group.Create("Deck_Proto");
    Deck_Proto.Add(Ov_VALUE, 0).Add(VALUE_TAMER, Ov_No_Value).Add(FLASH_ACTIVE, false);
    Ov_Object flip_book = Ov_Flip_Book_Group.Create();
    flip_book.Add(Ov_ACTIVE, true);
    Deck_Proto.Add_Part(FLIP_BOOK, flip_book);
}

// Card (OPERATES_ON the null object) and Card_View (VIEWER the null object), both Ov_Groups.
inline void Make_Card_Prototypes()
{
    if (!Card.Is_Valid()) {
        Card = Ov_Group.Create("Card");
        Card.Add(Ov_OPERATES_ON, Ov_Object());
    }
    if (!Card_View.Is_Valid()) {
        Card_View = Ov_Group.Create("Card_View");
        Card_View.Add(VIEWER, Ov_Object());
    }
}

// Image_Proto: an Ov_Bitmap with no slots of its own.
inline void Make_Image_Prototype()
{
    if (!Image_Proto.Is_Valid())
        Image_Proto = Ov_Bitmap.Create("Image_Proto");
}
