#include "behaviour_data/Object_Type_Least_Forms.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

Ov_Object Deck_Proto;
Ov_Object Image_Proto;

void Make_Deck_Prototype()
{
    if (Deck_Proto.Is_Valid())
        return;
    Deck_Proto = Ov_Group.Create("Deck_Proto");
    Deck_Proto.Add(Ov_VALUE, 0).Add(VALUE_TAMER, Ov_No_Value);
    Deck_Proto.Add_Part(FLIP_BOOK, Ov_Flip_Book_Group.Create());
}

void Make_Image_Prototype()
{
    if (!Image_Proto.Is_Valid())
        Image_Proto = Ov_Bitmap.Create("Image_Proto");
}
