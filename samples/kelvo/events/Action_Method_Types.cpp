/*
 * Supplies the default methods an action falls back on, each tied to its text name by a wrapper,
 * and builds the piece lists for the highlight dialog's questions. Generic_Explanation picks one
 * of three lists kept for the run by the class Worded_Kind_Of gives the new value, and temp_value
 * offers that path as a Dialog_Method. Description_Pieces asks a description's own method instead.
 * The wrappers are defined ahead of the holders that take their addresses.
 */
#include "events/Action_Method_Types.h"

#include <initializer_list>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"

void Register_Action_Method_Types()
{
    // The returned tags are dropped; the calls are made for the registering they cause, so their
    // order matters.
    Stop_Action_Method::Type_Tag();
    Restore_Ghost_Method::Type_Tag();
    History_Method::Type_Tag();
    Pre_Evaluation_Method::Type_Tag();
}

namespace {

void nothing_do(Ov_Object) {}

// An action left with this default can't be stopped in part: the null object has the caller undo
// all of it, whichever objects were stopped.
Ov_Object no_stop(Ov_Object&, Ov_Value&)
{
    return Ov_Object();
}

void no_restore(Ov_Object&, Ov_Object&, Ov_Object&) {}

void no_history(Ov_Object&, Context_Slot_Access&) {}

Ov_Value_List temp_value(Context&, Ov_Object&, Ov_Slot_Key, Ov_Object&, std::uint16_t, Ov_Value&,
                         Ov_Value& new_value)
{
    return Generic_Explanation(new_value);
}

}  // namespace

Worded Worded_Kind_Of(const Ov_Value& value)
{
    if (Ov_Object::Holds_Type(value))
        return Worded::object;
    if (Ov_Inter_Location::Holds_Type(value))
        return Worded::location;
    if (Ov_Value_List::Holds_Type(value)) {
        Ov_Value_List list(value);
        // The length test must come before Get_First. Nested lists are followed down their first
        // items, so a list whose first item is a list starting with a location is worded as a
        // location.
        return list.Length() == 0 ? Worded::value : Worded_Kind_Of(list.Get_First());
    }
    return Worded::value;
}

Ov_Value_List Description_Pieces(Context& context, const Ov_Object& description, std::uint16_t description_slot,
                                 Ov_Value& old_value, Ov_Value& new_value)
{
    const Ov_Value& held = description.Is_Valid() ? description.Get_Without_Error(DIALOG_METHOD) : Ov_No_Value;
    // Tested before the conversion below, because converting a method of another type ends the
    // program.
    if (!Sub_Dialog_Method::Holds_Type(held))
        return Ov_Value_List::New_Empty_List();
    Sub_Dialog_Method method = held;
    // Calling an empty holder would end the program too.
    if (!method.Is_Valid())
        return Ov_Value_List::New_Empty_List();
    Ov_Object described = description;
    Ov_Value_List pieces = method(context, described, description_slot, old_value, new_value);
    // Copied so that a caller can add to the result without changing a list the method may still
    // hold.
    return pieces.Has_Data() ? pieces.Copy() : Ov_Value_List::New_Empty_List();
}

namespace {

Ov_Object_Method::Wrapper nothing_do_wrapper(nothing_do, "nothing_do");
Stop_Action_Method::Wrapper no_stop_wrapper(no_stop, "no_stop");
Restore_Ghost_Method::Wrapper no_restore_wrapper(no_restore, "no_restore");
History_Method::Wrapper no_history_wrapper(no_history, "no_history");
Dialog_Method::Wrapper temp_value_wrapper(temp_value, "temp_value");

}  // namespace

const Ov_Object_Method nothing_do_method(&nothing_do_wrapper, nothing_do);
const Stop_Action_Method no_stop_method(&no_stop_wrapper, no_stop);
const Restore_Ghost_Method no_restore_method(&no_restore_wrapper, no_restore);
const History_Method no_history_method(&no_history_wrapper, no_history);
const Dialog_Method temp_value_method(&temp_value_wrapper, temp_value);

Ov_Value_List Generic_Explanation(const Ov_Value& new_value)
{
    // Made on first use and kept for the run; callers get the same list each time.
    static const Ov_Value_List object_text =
        Text_Pieces({"TEMP: An object has changed. Please highlight the thing that this ",
                "object depends on and press Learn. To replace the original ",
                "object with the new one, press Replace."});
    static const Ov_Value_List location_text =
        Text_Pieces({"TEMP: A location has changed. Please highlight the thing that this ",
                "location depends on and press Learn. To replace the original ",
                "location with the new one, press Replace."});
    static const Ov_Value_List value_text =
        Text_Pieces({"TEMP: A value has changed. Please highlight the thing that this ",
                "value depends on and press Learn. To replace the original ",
                "value with the new one, press Replace."});
    // An empty list is classed as a value, so it leaves the switch and gets value_text.
    switch (Worded_Kind_Of(new_value)) {
    case Worded::object:
        return object_text;
    case Worded::location:
        return location_text;
    case Worded::value:
        break;
    }
    return value_text;
}

// Plural follows the value's type, not its length: a list of one still gives "objects have". With
// Deletion_Verbs, a new list and a single old object, the text starts "The red marked objects have
// been deleted instead of the blue marked object."
Ov_Value_List Objects_Explanation(const Explanation_Verbs& verbs, const Ov_Value& old_value,
                                  const Ov_Value& new_value)
{
    bool many_new = Ov_Value_List::Holds_Type(new_value);
    bool many_old = Ov_Value_List::Holds_Type(old_value);
    return Text_Pieces({"The red marked", many_new ? " objects have" : " object has", verbs.first,
                   many_old ? " objects." : " object.", verbs.second, many_new ? " objects" : " object",
                   " and press Learn. To replace the original", many_old ? " objects" : " object", " with the new",
                   many_new ? " ones," : " one,", " press Replace."});
}

Ov_Value_List Text_Pieces(std::initializer_list<const char*> texts)
{
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    for (const char* text : texts)
        pieces.Add(Ov_Value(text));
    return pieces;
}
