#include "behaviour_data/Object_Type_Least_Forms.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

Ov_Object Deck_Proto;

void Make_Deck_Prototype()
{
    if (Deck_Proto.Is_Valid())
        return;
    Deck_Proto = Ov_Group.Create("Deck_Proto");
    Deck_Proto.Add(Ov_VALUE, 0);
    Deck_Proto.Add_Part(FLIP_BOOK, Ov_Flip_Book_Group.Create());
}
