#include "events/Property_Words.h"

#include <algorithm>
#include <string>
#include <vector>

#include "object_types/base/Style_Naming.h"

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

namespace {

void Add_Words(Ov_Value_List& pieces, const Ov_Value& value, Ov_Slot_Key key)
{
    if (Ov_Value_List::Holds_Type(value)) {
        pieces.Append(value_words(value, key));
    } else if (Ov_Style::Holds_Type(value)) {
        pieces.Append(describe_style(Ov_Style(value)));
    } else if (value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG) {
        pieces.Add(Ov_Value(" "));
        pieces.Add(Ov_Value(std::to_string(static_cast<int>(value)).c_str()));
    } else if (value.Get_Tag() == Ov_BOOL_TAG) {
        pieces.Add(Ov_Value(static_cast<int>(value) != 0 ? " true" : " false"));
    } else if (value.Has_Value() && value.Get_Payload() != 0) {
        pieces.Add(Ov_Value(" *NDY*"));
    } else {
        pieces.Add(Ov_Value(key == Ov_FILL_STYLE ? " clear" : key == Ov_LINE_STYLE ? " no line" : " *NDY*"));
    }
}

}  // namespace

Ov_Value_List value_words(const Ov_Value& value, Ov_Slot_Key key)
{
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    if (!Ov_Value_List::Holds_Type(value)) {
        Add_Words(pieces, value, key);
        return pieces;
    }
    std::vector<Ov_Value> items;
    Ov_Value_List list(value);
    for (list.Start(); !list.Past_Last(); list.Next())
        if (std::find(items.begin(), items.end(), list.Get()) == items.end())
            items.push_back(list.Get());
    if (items.empty()) {
        pieces.Add(Ov_Value(" empty list"));
        return pieces;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        Add_Words(pieces, items[i], key);
        if (items.size() == 2 && i == 0)
            pieces.Add(Ov_Value(" and"));
        else if (items.size() > 2 && i + 2 < items.size())
            pieces.Add(Ov_Value(","));
        else if (items.size() > 2 && i + 2 == items.size())
            pieces.Add(Ov_Value(", and"));
    }
    return pieces;
}
