/*
 * Builds the constraint for a web kind, and carries out the setup and change handles as thin views
 * over the web's own ports and queue.
 */
#include "objects/Ov_Web_Kind.h"

#include "objects/Ov_Object.h"
#include "objects/Web_Constraint.h"

Ov_Constraint* Ov_Web_Kind::To_Constraint() const
{
    return new Web_Constraint(*this, nullptr);
}

void Ov_Web_Setup::Add_Input(Ov_Object object, Ov_Slot_Key key) const
{
    web->Add_Input(object.Get_Slot(key).Get_Data());
}

void Ov_Web_Setup::Add_Output(Ov_Object object, Ov_Slot_Key key) const
{
    object.Get_Slot(key).Add_Constraint(web);
}

void Ov_Web_Change_Iterator::Start()
{
    current = web->Oldest_Change();
}

void Ov_Web_Change_Iterator::End()
{
    current = web->Newest_Change();
}

void Ov_Web_Change_Iterator::Next()
{
    // A port unqueued while current keeps its links, so stepping on still works; past the newest,
    // a further call wraps to the oldest.
    current = current ? current->queue_next : web->Oldest_Change();
}

void Ov_Web_Change_Iterator::Prev()
{
    current = current ? current->queue_previous : web->Newest_Change();
}

std::uint16_t Ov_Web_Change_Iterator::Length() const
{
    std::uint16_t count = 0;
    // Counts by walking the queue; an input appears once at most.
    for (Ov_Web_Input_Port* port = web->Oldest_Change(); port; port = port->queue_next)
        ++count;
    return count;
}

Ov_Slot Ov_Web_Change_Iterator::Get_Slot() const
{
    return Ov_Slot(current ? current->slot : nullptr);
}

const Ov_Value& Ov_Web_Change_Iterator::Get_Old_Value() const
{
    // Refers into the port, whose old value is reset once validate returns; copy it to keep it.
    return current ? current->old_value : Ov_No_Value;
}
