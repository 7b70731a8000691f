// How a choice interactor's choice changes: the interim choice applied to VALUE by HOW_SET,
// and the SELECTED marks that follow it.

#include <iostream>

#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Choice_Interactor_internal.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Type_Tags.h"

bool Ov_Choice_Holds_Object(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_OBJECT_TAG && value.Get_Payload() != 0;
}

bool Ov_Choice_Holds_List(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value);
}

Ov_Value Ov_Choice_List_Value(const Ov_Value_List& list)
{
    if (!list.Has_Data())
        return Ov_Value(0, Ov_Value_List::Type_Tag());
    return Ov_Value(list.To_Wrapper());
}

std::vector<Ov_Object> Ov_Choice_Objects_Of(const Ov_Value_List& list)
{
    std::vector<Ov_Object> objects;
    Ov_Value_List walker = list;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        objects.push_back(Ov_Object_In(walker.Get()));
    return objects;
}

void Ov_Trace_Selected_Setting(bool selected, const Ov_Object& interactor, const Ov_Object& object, bool value)
{
    if (!Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
        return;
    std::cout << "++ Object " << interactor << " setting " << (selected ? "Ov_SELECTED" : "Ov_INTERIM_SELECTED")
              << " of " << object << " to " << (value ? "true\n" : "false\n");
    std::cout.flush();
}

void Ov_Choice_Mark(const Ov_Object& interactor, const Ov_Object& object, bool selected, bool value)
{
    if (!object.Is_Valid())
        return;
    Ov_Trace_Selected_Setting(selected, interactor, object, value);
    Ov_Set_Creating(object, selected ? Ov_SELECTED : Ov_INTERIM_SELECTED, value);
}

namespace {

// The choice after a list toggle of `chosen` (the interim choice) when the choice was
// `value`: the list with `chosen` added or taken out. Empty when nothing is chosen and
// the choice was no object (the choice then stays as it is).
void Toggle_In_List(const Ov_Object& interactor, const Ov_Value& value, const Ov_Object& chosen, bool set_selected)
{
    Ov_Value_List list;
    if (Ov_Choice_Holds_Object(value)) {
        Ov_Object old_choice = Ov_Object_In(value);
        if (old_choice == chosen) {
            if (set_selected)
                Ov_Choice_Mark(interactor, old_choice, true, false);
        } else {
            if (old_choice.Is_Valid())
                list.Add(old_choice.To_Wrapper());
            if (chosen.Is_Valid())
                list.Add(chosen.To_Wrapper());
            if (set_selected)
                Ov_Choice_Mark(interactor, chosen, true, true);
        }
    } else {
        if (!chosen.Is_Valid())
            return;
        // A copy of its own: OLD_VALUE keeps the list as it was.
        if (Ov_Choice_Holds_List(value))
            list = Ov_Value_List(value).Copy();
        if (list.Find(Ov_Value(chosen.To_Wrapper()))) {
            if (set_selected)
                Ov_Choice_Mark(interactor, chosen, true, false);
            list.Delete();
            if (list.Length() == 0)
                list = Ov_Value_List();
        } else {
            list.Add(chosen.To_Wrapper());
            if (set_selected)
                Ov_Choice_Mark(interactor, chosen, true, true);
        }
    }
    Ov_Set_Creating(interactor, Ov_VALUE, Ov_Choice_List_Value(list));
}

// The choice after choosing `chosen` when the choice was one object.
void Choose_Instead_Of_Object(const Ov_Object& interactor, const Ov_Object& old_choice, const Ov_Object& chosen,
                              Ov_Choice_How_Set how_set, bool set_selected)
{
    Ov_Object new_choice;
    if (how_set == Ov_CHOICE_SET || (how_set == Ov_CHOICE_TOGGLE && old_choice != chosen)) {
        new_choice = chosen;
    } else if (how_set != Ov_CHOICE_CLEAR && how_set != Ov_CHOICE_TOGGLE) {
        std::cerr << "** Orvane Error: Illegal how_set " << how_set << std::endl;
        Ov_Fatal_Error();
    }
    if (set_selected) {
        Ov_Choice_Mark(interactor, old_choice, true, false);
        Ov_Choice_Mark(interactor, new_choice, true, true);
    }
    Ov_Set_Creating(interactor, Ov_VALUE, new_choice);
}

// The choice after choosing `chosen` when the choice was a list or nothing: one object, the
// others of the list no longer selected.
void Choose_Instead_Of_List(const Ov_Object& interactor, const Ov_Value& value, Ov_Object chosen,
                            Ov_Choice_How_Set how_set, bool set_selected)
{
    if (chosen.Is_Valid()) {
        if (how_set == Ov_CHOICE_CLEAR)
            chosen = Ov_Object();
        else if (set_selected)
            Ov_Choice_Mark(interactor, chosen, true, true);
    }
    if (set_selected && Ov_Choice_Holds_List(value))
        for (const Ov_Object& member : Ov_Choice_Objects_Of(Ov_Value_List(value)))
            if (member != chosen)
                Ov_Choice_Mark(interactor, member, true, false);
    Ov_Set_Creating(interactor, Ov_VALUE, chosen);
}

}  // namespace

void Ov_Choice_Set_Value(const Ov_Object& interactor, bool set_selected)
{
    Ov_Object chosen = Ov_Quiet_Object(interactor, Ov_INTERIM_VALUE);
    Ov_Choice_How_Set how_set = interactor.Get(Ov_HOW_SET, Ov_QUIET_READ);
    // A copy: the slot is about to change.
    Ov_Value value = interactor.Get(Ov_VALUE, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
    bool holds_object = Ov_Choice_Holds_Object(value);
    bool holds_list = Ov_Choice_Holds_List(value);
    if (value.Is_Valid() && !holds_object && !holds_list) {
        std::cerr << "** Orvane Error: Bad type ";
        Ov_Print_Type_Name(std::cerr, value.Get_Tag());
        std::cerr << " in VALUE of inter " << interactor << " = " << value << std::endl;
        Ov_Fatal_Error();
    }
    Ov_Set_Creating(interactor, Ov_OLD_VALUE, holds_object || holds_list ? value : Ov_Choice_List_Value(Ov_Value_List()));

    if (how_set == Ov_CHOICE_LIST_TOGGLE)
        Toggle_In_List(interactor, value, chosen, set_selected);
    else if (holds_object)
        Choose_Instead_Of_Object(interactor, Ov_Object_In(value), chosen, how_set, set_selected);
    else
        Choose_Instead_Of_List(interactor, value, chosen, how_set, set_selected);
}
