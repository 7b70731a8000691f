#include "objects/Web_Constraint.h"

#include "objects/Ov_Fixed_Size_Pool.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"

// Index of sections:
//   [SECTION] Records, pools and the busy guard
//   [SECTION] The context of the web's procedures
//   [SECTION] Validation
//   [SECTION] Reactions to the inputs
//   [SECTION] Ports
//   [SECTION] Instancing and copying

// [SECTION] Records, pools and the busy guard

namespace {

// The live port of the slot in a list of ports, or null.
template <typename Port>
Port* Port_Of(Port* first, const Ov_Slot_Data* slot)
{
    for (Port* port = first; port; port = port->next)
        if (port->slot && port->slot == slot)
            return port;
    return nullptr;
}

// The live port of the object's slot of the key, or null.
template <typename Port>
Port* Port_Named(Port* first, const Ov_Object_Data* object, Ov_Slot_Key key)
{
    for (Port* port = first; port; port = port->next)
        if (port->slot && port->slot->owner == object && port->slot->key == key)
            return port;
    return nullptr;
}

// A new port of the slot at the head of the list, linked both ways with the port of the
// same slot in the other list (`mate`), if there is one.
template <typename Port, typename Other>
Port* Push_Port(Port*& first, Ov_Slot_Data* slot, Other* others, Other* Port::*mate, Port* Other::*mate_back)
{
    Port* port = Ov_Pool_Of<Port>().template New<Port>();
    port->slot = slot;
    port->next = first;
    first = port;
    if ((port->*mate = Port_Of(others, slot)))
        (port->*mate)->*mate_back = port;
    return port;
}

// Frees the ports taken off (slot null), or every port.
template <typename Port>
void Free_Ports(Port*& first, bool all)
{
    for (Port** link = &first; *link;) {
        Port* port = *link;
        if (port->slot && !all) {
            link = &port->next;
        } else {
            *link = port->next;
            Ov_Pool_Of<Port>().Delete(port);
        }
    }
}

// The dependency entry of the constraint on the slot, or null.
Ov_Constraint_Entry* Dependency_Entry_Of(const Ov_Slot_Data* slot, const Ov_Constraint* dependent)
{
    for (Ov_Constraint_Entry* entry = slot->dependencies; entry; entry = entry->link_b)
        if (entry->item == dependent)
            return entry;
    return nullptr;
}

}  // namespace

// Marks the web busy for the life of the scope; the outermost one frees the ports taken
// off meanwhile and destroys a web left without ports.
class Ov_Web_Busy {
public:
    explicit Ov_Web_Busy(Web_Constraint* web) : web(web) { ++web->busy; }
    ~Ov_Web_Busy()
    {
        if (--web->busy == 0)
            web->Finish_Busy();
    }
    Ov_Web_Busy(const Ov_Web_Busy&) = delete;
    Ov_Web_Busy& operator=(const Ov_Web_Busy&) = delete;

private:
    Web_Constraint* web;
};

Ov_ID_Tag Web_Constraint::Type_Tag()
{
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Web_Constraint", Ov_METHOD_CLASS);
    return tag;
}

bool Web_Constraint::Holds_Type(const Ov_Constraint* constraint)
{
    return constraint && constraint->Get_Tag() == Type_Tag();
}

Web_Constraint::Web_Constraint(const Ov_Web_Kind& kind, Web_Constraint* of)
    : create_test(kind.create_test), initialize(kind.initialize), validate(kind.validate)
{
    if (of)
        Link_To_Prototype(of);
}

Web_Constraint::~Web_Constraint()
{
    Web_Constraint* inheritor = prototype;
    Unlink_From_Prototype();
    // Its instances move to its prototype, or lose theirs.
    while (Web_Constraint* instance = first_instance) {
        instance->Unlink_From_Prototype();
        if (inheritor)
            instance->Link_To_Prototype(inheritor);
    }
    Free_Ports(outputs, true);
    Free_Ports(inputs, true);
}

bool Web_Constraint::Has_Ports() const
{
    for (Ov_Web_Output_Port* port = outputs; port; port = port->next)
        if (port->slot)
            return true;
    for (Ov_Web_Input_Port* port = inputs; port; port = port->next)
        if (port->slot)
            return true;
    return false;
}

void Web_Constraint::Finish_Busy()
{
    Free_Ports(outputs, false);
    Free_Ports(inputs, false);
    if (lost_port && !Has_Ports())
        delete this;
    else
        lost_port = false;
}

// [SECTION] The context of the web's procedures

// Current while initialize and validate run: reads make inputs, sets make outputs, and a
// set of the slot being demanded becomes the answer of the web's Get.
class Web_Constraint::Context final : public Ov_Slot_Access_Context {
public:
    Context(Web_Constraint* web, Ov_Slot_Data* demanded) : web(web), demanded(demanded) {}

    Ov_ID_Tag Get_Tag() override { return Web_Constraint::Type_Tag(); }

    const Ov_Value& Get(const Ov_Object& object, Ov_Slot_Key key, int flags) override
    {
        Ov_Object_Data* record = object.Get_Data();
        if (flags & Ov_GET_NO_DEPENDENCY)
            return Ov_Default_Context.Get(object, key, flags);
        Ov_Slot_Data* slot;
        if (Ov_Web_Input_Port* port = web->Find_Input(record, key)) {
            slot = port->slot;
        } else {
            slot = record->Get_Slot(key);
            web->Add_Input(slot);
        }
        if (slot->Needs_Validation() && !slot->Validate())
            return Ov_Missing_Slot_Error_Value;
        return slot->value;
    }

    void Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& new_value, int flags) override
    {
        Ov_Object_Data* record = object.Get_Data();
        if ((flags & Ov_GET_NO_DEPENDENCY) || record->Is_Destroyed()) {
            Ov_Default_Context.Set(object, key, new_value, flags);
            return;
        }
        Ov_Web_Output_Port* port = web->Find_Output(record, key);
        if (!port) {
            Ov_Slot_Data* slot = record->Get_Slot(key);
            if (slot->Store_Computed(new_value, web))
                slot->Add_Constraint(web);
        } else if (port->slot == demanded) {
            value = new_value;
            value_set = true;
            changed = false;
        } else {
            port->slot->Store_Computed(new_value, web);
        }
    }

    void Note_Changed(const Ov_Object& object, Ov_Slot_Key key) override
    {
        Ov_Object_Data* record = object.Get_Data();
        if (record->Is_Destroyed())
            return;
        Ov_Web_Output_Port* port = web->Find_Output(record, key);
        if (!port) {
            Ov_Slot_Data* slot = record->Get_Slot(key);
            slot->Note_Changed(web);
            slot->Add_Constraint(web);
        } else if (port->slot == demanded) {
            value_set = true;
            changed = true;
        } else {
            port->slot->Note_Changed(web);
        }
    }

    void Note_Unchanged(const Ov_Object& object, Ov_Slot_Key key) override
    {
        Ov_Object_Data* record = object.Get_Data();
        if (record->Is_Destroyed())
            return;
        Ov_Web_Output_Port* port = web->Find_Output(record, key);
        if (!port) {
            record->Get_Slot(key)->Add_Constraint(web);
        } else if (port->slot == demanded) {
            value_set = true;
            changed = false;
        }
    }

    // A web never stops the program on a failed read.
    const Ov_Value& Raise_Get_Error(const Ov_Value& error, const Ov_Object&, Ov_Slot_Key, int flags,
                                    const char*) override
    {
        if ((flags & Ov_GET_ERROR_VALUE) && !(flags & Ov_GET_ZERO))
            return error;
        return Ov_Zero_Constant;
    }

    Ov_Wrapper* Get_Data() override { return nullptr; }
    void Set_Data(Ov_Wrapper*) override {}

    Web_Constraint* web;
    Ov_Slot_Data* demanded;
    Ov_Value value;
    bool value_set = false;
    bool changed = false;
};

// [SECTION] Validation

bool Web_Constraint::Get(Ov_Slot slot, Ov_Value& value, bool& changed)
{
    if (valid || validating)
        return false;
    ++busy;
    Context context(this, slot.Get_Data());
    Validate(context);
    bool supplied = context.value_set;
    if (supplied) {
        value = std::move(context.value);
        changed = context.changed;
    }
    if (--busy == 0) {
        bool gone = lost_port && !Has_Ports();
        Finish_Busy();
        // A web that lost its last port meanwhile is gone: it cannot be named as the
        // constraint that supplied the value.
        if (gone)
            return false;
    }
    return supplied;
}

void Web_Constraint::Validate(Context& context)
{
    validating = true;
    if (initialized) {
        // Each pending input is taken off the list before its slot is validated, which
        // may queue it or take it off this web.
        while (Ov_Web_Input_Port* port = pending) {
            pending = port->next_pending;
            port->next_pending = nullptr;
            port->pending = false;
            if (!port->queued && port->slot)
                port->slot->Validate();
        }
        if (queue_first) {
            if (validate) {
                Ov_Context_Scope scope(&context);
                validate(Ov_Web_Change_Iterator(this));
            }
            while (Ov_Web_Input_Port* port = queue_first) {
                queue_first = port->queue_next;
                port->queue_next = port->queue_previous = nullptr;
                port->queued = false;
                port->old_value.Reset();
            }
            queue_last = nullptr;
        }
    } else {
        if (initialize) {
            Ov_Context_Scope scope(&context);
            initialize(Ov_Slot(context.demanded), Ov_Web_Setup(this));
        }
        initialized = true;
    }
    valid = true;
    validating = false;
}

void Web_Constraint::Validate_Without_Demand()
{
    if (validating)
        return;
    Context context(this, nullptr);
    Validate(context);
}

void Web_Constraint::Invalidate_Outputs_Except(const Ov_Slot_Data* except)
{
    valid = false;
    // The invalidations call out to the slots' dependents, which may take ports off this
    // web; a port taken off is only marked while the web is busy, so the walk goes on.
    for (Ov_Web_Output_Port* port = outputs; port; port = port->next)
        if (port->slot && port->slot != except)
            port->slot->Invalidate(this);
}

// [SECTION] Reactions to the inputs

void Web_Constraint::Invalidated(Ov_Slot slot, Ov_Constraint* by, const Ov_Value&)
{
    if (by == this)
        return;
    Ov_Web_Input_Port* port = Input_Of(slot.Get_Data());
    if (!port || port->pending || port->queued)
        return;
    Ov_Web_Busy busy_scope(this);
    port->pending = true;
    port->next_pending = pending;
    pending = port;
    Invalidate_Outputs_Except(port->slot);
}

void Web_Constraint::Changed(Ov_Slot slot, Ov_Constraint* by)
{
    Note_Input_Change(slot.Get_Data(), by, nullptr);
}

void Web_Constraint::Changed(Ov_Slot slot, Ov_Constraint* by, const Ov_Value& old_value, const Ov_Value& new_value)
{
    // Equal by the loose comparison (an int and a long of one number): nothing to queue.
    if (!(old_value == new_value))
        Note_Input_Change(slot.Get_Data(), by, &old_value);
}

void Web_Constraint::Note_Input_Change(Ov_Slot_Data* slot, Ov_Constraint* by, const Ov_Value* old_value)
{
    if (by == this)
        return;
    Ov_Web_Input_Port* port = Input_Of(slot);
    if (!port)
        return;
    Ov_Web_Busy busy_scope(this);
    if (port->queued)
        Validate_Without_Demand();
    // Still queued: the change arrived while the web validates, which its procedure sees.
    if (port->queued || !port->slot)
        return;
    if (old_value)
        port->old_value = *old_value;
    else
        port->old_value.Reset();
    Queue_Change(port);
}

void Web_Constraint::Queue_Change(Ov_Web_Input_Port* port)
{
    port->queued = true;
    port->queue_next = nullptr;
    port->queue_previous = queue_last;
    (queue_last ? queue_last->queue_next : queue_first) = port;
    queue_last = port;
    Invalidate_Outputs_Except(port->slot);
}

void Web_Constraint::Slot_Event(int event, Ov_Slot slot)
{
    Ov_Web_Busy busy_scope(this);
    // Forwarding may call out to the outputs' dependents; ports taken off meanwhile are
    // only marked, so the walk goes on.
    for (Ov_Web_Output_Port* port = outputs; port; port = port->next)
        if (port->slot && port->slot != slot.Get_Data())
            port->slot->Forward_Slot_Event(event);
}

// [SECTION] Ports

Ov_Web_Input_Port* Web_Constraint::Find_Input(const Ov_Object_Data* object, Ov_Slot_Key key) const
{
    return Port_Named(inputs, object, key);
}

Ov_Web_Output_Port* Web_Constraint::Find_Output(const Ov_Object_Data* object, Ov_Slot_Key key) const
{
    return Port_Named(outputs, object, key);
}

Ov_Web_Input_Port* Web_Constraint::Input_Of(const Ov_Slot_Data* slot) const
{
    return Port_Of(inputs, slot);
}

Ov_Web_Output_Port* Web_Constraint::Output_Of(const Ov_Slot_Data* slot) const
{
    return Port_Of(outputs, slot);
}

Ov_Constraint* Web_Constraint::Constraint_Added(Ov_Slot slot)
{
    Ov_Slot_Data* record = slot.Get_Data();
    if (Output_Of(record))
        return nullptr;
    Push_Port(outputs, record, inputs, &Ov_Web_Output_Port::input, &Ov_Web_Input_Port::output);
    return this;
}

Ov_Constraint* Web_Constraint::Dependency_Added(Ov_Slot slot)
{
    Ov_Slot_Data* record = slot.Get_Data();
    if (Input_Of(record))
        return nullptr;
    Push_Port(inputs, record, outputs, &Ov_Web_Input_Port::output, &Ov_Web_Output_Port::input);
    return this;
}

void Web_Constraint::Removed(Ov_Slot slot)
{
    Ov_Web_Busy busy_scope(this);
    Ov_Web_Output_Port* port =
        output_leaving && output_leaving->slot == slot.Get_Data() ? output_leaving : Output_Of(slot.Get_Data());
    if (port) {
        if (port->input)
            port->input->output = nullptr;
        port->input = nullptr;
        port->slot = nullptr;
        lost_port = true;
    }
    if (!leaving && create_test && create_test(slot))
        Leave_All_Slots();
}

void Web_Constraint::Leave_All_Slots()
{
    leaving = true;
    // Each removal tells this web (Dependency_Removed, Removed), which only marks the port
    // while the web is busy: the walks go on over the lists as they were. The port being
    // taken off is named, so that the web told does not look for it among all its ports.
    for (Ov_Web_Input_Port* port = inputs; port; port = port->next) {
        Ov_Slot_Data* slot = port->slot;
        if (!slot)
            continue;
        Ov_Constraint_Entry* entry = port->dependency ? port->dependency : Dependency_Entry_Of(slot, this);
        if (entry) {
            input_leaving = port;
            slot->Remove_Dependency(entry);
        }
    }
    for (Ov_Web_Output_Port* port = outputs; port; port = port->next) {
        if (Ov_Slot_Data* slot = port->slot) {
            if (Ov_Constraint_Entry* entry = slot->Constraint_Entry_Of(this)) {
                output_leaving = port;
                slot->Remove_Constraint(entry);
            }
        }
    }
    input_leaving = nullptr;
    output_leaving = nullptr;
    leaving = false;
}

void Web_Constraint::Add_Input(Ov_Slot_Data* slot)
{
    if (Ov_Constraint_Entry* entry = slot->Add_Dependency(this))
        if (Ov_Web_Input_Port* port = Input_Of(slot); port && port->slot == slot)
            port->dependency = entry;
}

void Web_Constraint::Dependency_Removed(Ov_Slot slot)
{
    Ov_Web_Input_Port* port =
        input_leaving && input_leaving->slot == slot.Get_Data() ? input_leaving : Input_Of(slot.Get_Data());
    if (!port)
        return;
    Ov_Web_Busy busy_scope(this);
    Unlink_Pending(port);
    Unqueue(port);
    port->old_value.Reset();
    if (port->output)
        port->output->input = nullptr;
    port->output = nullptr;
    port->slot = nullptr;
    lost_port = true;
}

void Web_Constraint::Unlink_Pending(Ov_Web_Input_Port* port)
{
    if (!port->pending)
        return;
    for (Ov_Web_Input_Port** link = &pending; *link; link = &(*link)->next_pending) {
        if (*link == port) {
            *link = port->next_pending;
            break;
        }
    }
    port->next_pending = nullptr;
    port->pending = false;
}

void Web_Constraint::Unqueue(Ov_Web_Input_Port* port)
{
    if (!port->queued)
        return;
    (port->queue_previous ? port->queue_previous->queue_next : queue_first) = port->queue_next;
    (port->queue_next ? port->queue_next->queue_previous : queue_last) = port->queue_previous;
    // The port keeps its own links: a validate procedure standing on it moves on from it.
    port->queued = false;
}

// [SECTION] Instancing and copying

bool Web_Constraint::Is_Instance_Of(Ov_Constraint* other)
{
    if (!Holds_Type(other))
        return false;
    for (Web_Constraint* web = this; web; web = web->prototype)
        if (web == other)
            return true;
    return false;
}

Ov_Constraint* Web_Constraint::Create(Ov_Slot, Ov_Slot new_slot)
{
    if (!create_test || !create_test(new_slot))
        return nullptr;
    return new Web_Constraint(Ov_Web_Kind(create_test, initialize, validate), this);
}

Ov_Constraint* Web_Constraint::Copy(Ov_Slot, Ov_Slot new_slot)
{
    if (!create_test || !create_test(new_slot))
        return nullptr;
    return new Web_Constraint(Ov_Web_Kind(create_test, initialize, validate), prototype);
}
