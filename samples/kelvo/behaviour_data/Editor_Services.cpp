#include "behaviour_data/Editor_Services.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "objects/Ov_Load_Save_Context.h"

Ov_Object Drawing_Group;
Ov_Object Reverse_Marker;
Ov_Object Ghost_Group;
Ov_Object Delete_Marker;
Ov_Object Arrow_Proto;

namespace {

void No_Flash(const Ov_Object&)
{
}

}  // namespace

Flash_Object_Procedure* flash_object_procedure = No_Flash;

void flash_object(const Ov_Object& object)
{
    flash_object_procedure(object);
}

namespace {

// Whether the slot, read under the default context without error or dependency, is set.
bool Is_Set_By_Default(const Ov_Object& object, Ov_Slot_Key key)
{
    Ov_Context_Scope default_context(&Ov_Default_Context);
    return object.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY).Is_Valid();
}

}  // namespace

bool has_actual_object(const Ov_Object& object)
{
    return Is_Set_By_Default(object, ACTUAL_OBJECT);
}

bool has_ghost_object(const Ov_Object& object)
{
    return Is_Set_By_Default(object, GHOST_OBJECT);
}

Ov_Object actual_object_of(const Ov_Object& object)
{
    if (!has_actual_object(object))
        return object;
    Ov_Context_Scope default_context(&Ov_Default_Context);
    const Ov_Value& actual = object.Get(ACTUAL_OBJECT, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
    return Ov_Object::Holds_Type(actual) ? Ov_Object(actual) : Ov_Object();
}

Ov_Object ghost_or_object(const Ov_Object& object)
{
    const Ov_Value& ghost_value = object.Get(GHOST_OBJECT, Ov_GET_ERROR_VALUE);
    if (!ghost_value.Is_Valid() || !Ov_Object::Holds_Type(ghost_value))
        return object;
    Ov_Object ghost(ghost_value);
    Ov_Object climber = ghost;
    if (Reverse_Marker.Is_Valid() && ghost.Is_Instance_Of(Reverse_Marker))
        climber = Ov_Object(ghost.Get(REVERSE_OBJECT, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
    // Through a revision's layer the owners are those recorded at different moments (a group
    // recorded inside another that was recorded inside it), which may go round: climb no
    // higher than a document nests, and a climb that reaches no window leaves the object.
    Ov_Object owner = climber.Get_Owner(Ov_GET_ERROR_VALUE);
    for (int climbed = 0; owner.Is_Valid() && climbed < Ov_MAX_DOCUMENT_NESTING; ++climbed) {
        if (owner.Get(WINDOW_GROUP, Ov_GET_ERROR_VALUE).Is_Valid())
            return ghost;
        owner = owner.Get_Owner(Ov_GET_ERROR_VALUE);
    }
    return object;
}

namespace {

void No_Expansion(Ov_Value_List&)
{
}

}  // namespace

Expand_Highlighted_Procedure* expand_highlighted_cards_procedure = No_Expansion;
Expand_Highlighted_Procedure* expand_highlighted_card_list_procedure = No_Expansion;

void expand_highlighted_card_list(Ov_Value_List& objects)
{
    expand_highlighted_card_list_procedure(objects);
}

void expand_highlighted_cards(Ov_Value_List& objects)
{
    expand_highlighted_cards_procedure(objects);
}
