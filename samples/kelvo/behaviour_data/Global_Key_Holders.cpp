/*
 * Defines the shared holders empty and fills them in one call. Each construction from a name and
 * key also adds the holder to the list that find_key_holder and load_key search, so a loaded
 * property resolves to the same shared holder that code compares with.
 */
#include "behaviour_data/Global_Key_Holders.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

Key_Holder TEXT_Holder;
Key_Holder FILENAME_Holder;
Key_Holder LINE_STYLE_Holder;
Key_Holder FILL_STYLE_Holder;
Key_Holder ANGLE1_Holder;
Key_Holder ANGLE2_Holder;
Key_Holder FONT_Holder;
Key_Holder VALUE_Holder;
Key_Holder LABEL_Holder;
Key_Holder ACTIVE_Holder;
Key_Holder TITLE_Holder;
Key_Holder CREATE_RANK_Holder;
Key_Holder TOP_CARD_Holder;
Key_Holder GRAPHICAL_PARTS_Holder;
Key_Holder PROTOTYPE_Holder;
Key_Holder LEFT_Holder;
Key_Holder TOP_Holder;
Key_Holder X1_Holder;
Key_Holder Y1_Holder;
Key_Holder Empty_Key_Holder;

void Make_Global_Key_Holders()
{
    // TEXT_Holder is filled first and stands for the whole set. A second pass would add every
    // holder to the list again and replace the ones already handed out.
    if (TEXT_Holder.Is_Valid())
        return;
    TEXT_Holder = Key_Holder("TEXT", Ov_TEXT);
    FILENAME_Holder = Key_Holder("FILENAME", FILENAME);
    LINE_STYLE_Holder = Key_Holder("LINE_STYLE", Ov_LINE_STYLE);
    FILL_STYLE_Holder = Key_Holder("FILL_STYLE", Ov_FILL_STYLE);
    ANGLE1_Holder = Key_Holder("ANGLE1", Ov_ANGLE1);
    ANGLE2_Holder = Key_Holder("ANGLE2", Ov_ANGLE2);
    FONT_Holder = Key_Holder("FONT", Ov_FONT);
    VALUE_Holder = Key_Holder("VALUE", Ov_VALUE);
    LABEL_Holder = Key_Holder("LABEL", Ov_LABEL);
    ACTIVE_Holder = Key_Holder("ACTIVE", Ov_ACTIVE);
    TITLE_Holder = Key_Holder("TITLE", Ov_TITLE);
    CREATE_RANK_Holder = Key_Holder("CREATE_RANK", CREATE_RANK);
    TOP_CARD_Holder = Key_Holder("TOP_CARD", TOP_CARD);
    GRAPHICAL_PARTS_Holder = Key_Holder("GRAPHICAL_PARTS", Ov_GRAPHICAL_PARTS);
    PROTOTYPE_Holder = Key_Holder("PROTOTYPE", PROTOTYPE);
    LEFT_Holder = Key_Holder("LEFT", Ov_LEFT);
    TOP_Holder = Key_Holder("TOP", Ov_TOP);
    X1_Holder = Key_Holder("X1", Ov_X1);
    Y1_Holder = Key_Holder("Y1", Ov_Y1);
    Empty_Key_Holder = Key_Holder();
}

bool Is_Place_Holder(const Key_Holder& holder)
{
    // Until the holders are made, the four are empty as well, so without this test an empty holder
    // could match them and count as a place.
    return holder.Is_Valid() &&
           (holder == LEFT_Holder || holder == TOP_Holder || holder == X1_Holder || holder == Y1_Holder);
}
