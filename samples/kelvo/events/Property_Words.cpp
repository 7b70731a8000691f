#include "behaviour_data/Object_Type_Services.h"
#include "events/Property_Words.h"

#include <utility>

#include "behaviour_data/Context.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The word of VALUE by the kind of object that holds it; a number field is also a text
// field, so it is asked about first.
const char* Value_Word(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return " value";
    const std::pair<const Ov_Object*, const char*> words[] = {
        {&Checkbox, " checkmark"},
        {&Radio_Button, " radio dot"},
        {&Ov_Number_Input_Widget, " numeric value"},
        {&Text_Input_Widget, " string value"},
        {&Deck_Proto, " deck position"},
    };
    for (const auto& [prototype, word] : words)
        if (prototype->Is_Valid() && Is_Instance_Of_Prototype(object, *prototype))
            return word;
    return " *NDY*";
}

}  // namespace

const char* property_word(const Context& context, const Ov_Object& described, Ov_Slot_Key* key)
{
    const Ov_Value& slot = described.Get_Without_Error(Ov_SLOT_FOR_VALUE);
    Ov_Slot_Key named = Key_Holder::Holds_Type(slot) ? Key_Holder(slot).Get_Key() : Ov_Slot_Key{};
    if (key)
        *key = named;
    if (named == Ov_FILL_STYLE || named == Ov_LINE_STYLE)
        return " color";
    // The learner's tests of where an object lies fetch through the shared place holders.
    if (Is_Place_Holder(Key_Holder::Holds_Type(slot) ? Key_Holder(slot) : Key_Holder()))
        return named == Ov_TOP || named == Ov_Y1 ? " vertical position" : " horizontal position";
    if (named != Ov_VALUE)
        return " *NDY*";
    Ov_Value acted_on = context.Compute(described.Get_Without_Error(Ov_OBJECT_MODIFIED));
    if (Ov_Value_List::Holds_Type(acted_on)) {
        Ov_Value_List list(acted_on);
        acted_on = list.Length() > 0 ? list.Get_First() : Ov_No_Value;
    }
    return Value_Word(Ov_Object_In(acted_on));
}
