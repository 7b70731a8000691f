#include "events/Property_Words.h"

#include "behaviour_data/Key_Holder.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

const char* property_word(const Context&, const Ov_Object& described)
{
    Ov_Value slot = described.Get_Without_Error(Ov_SLOT_FOR_VALUE);
    Ov_Slot_Key key = Key_Holder::Holds_Type(slot) ? Key_Holder(slot).Get_Key() : Ov_Slot_Key{};
    return key == Ov_FILL_STYLE || key == Ov_LINE_STYLE ? " color" : " *NDY*";
}
