/*
 * Builds Select records from object or list choices and prints them. Both constructors turn the
 * choices into plain values, so one Select_Data serves either form and Print needs no case for it.
 * The Context and the description stay out of the printed text.
 */
#include "behaviour_data/Select.h"

#include <ostream>

void Select_Data::Print(std::ostream& stream) const
{
    stream << "{ select " << old_choice << " to " << new_choice << " from " << candidates << " }";
}

Select::Select(const Context& context, const Ov_Object& description, const Ov_Value_List& candidates,
               const Ov_Object& old_choice, const Ov_Object& new_choice)
    : Record_Handle(new Select_Data(context, description, candidates, Ov_Value(old_choice.To_Wrapper()),
                                    Ov_Value(new_choice.To_Wrapper())))
{
}

Select::Select(const Context& context, const Ov_Object& description, const Ov_Value_List& candidates,
               const Ov_Value_List& old_choice, const Ov_Value_List& new_choice)
    : Record_Handle(new Select_Data(context, description, candidates, Ov_Value(old_choice.To_Wrapper()),
                                    Ov_Value(new_choice.To_Wrapper())))
{
}
