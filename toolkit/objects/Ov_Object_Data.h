#pragma once

// Ov_Object_Data: the object record behind Ov_Object, reference counted like all wrapper
// data (type Ov_Object, tag 0xA001). An object is made by instancing a prototype; it holds
// the slots it needs itself and reads every other slot through its prototype chain, each
// slot passed on to instances by its inherit rule:
//   0 local    the slot belongs to this object only: instances neither see nor copy it;
//   1 inherit  instances see the prototype's value until they set their own;
//   2 copy     instances keep the value they saw: before the prototype's slot changes,
//              every instance without a slot of its own gets a private copy;
//   3 static   one slot shared by the prototype and all instances.
// Beside the prototype tree, objects form a part-whole tree: a part belongs to one owner
// and is destroyed with it.
//
// The record-level operations here do not check for a null record; Ov_Object does.
// A destroyed record (Destroy ran) has no slot list and no prototype; handles may still
// refer to it. A record is freed only when no reference is left, even when demons run
// during its destruction take new ones: it then stays a destroyed record until the last
// of them goes.
//
// Index of sections (Ov_Object_Data.cpp, with Ov_Object_Instancing.cpp for making objects,
// Ov_Object_Parts.cpp for parts and Ov_Object_Propagation.cpp for passing changes down):
//   [SECTION] Making and naming records
//   [SECTION] Finding slots
//   [SECTION] Setting values and constraints
//   [SECTION] Destroying
//   [SECTION] Parts, Propagation to instances, Demons (declared here, defined in the
//             files named at each section)
//   [SECTION] Printing

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Slot_List.h"
#include "objects/Ov_Wrapper.h"

class Ov_Constraint;
class Ov_Object;

// Activity word: bit 15 says the object's demons are active; bits 0-14 record the demon
// bits queued for its slots and not yet run.
inline constexpr std::uint16_t Ov_DEMONS_ACTIVE = 0x8000;
inline constexpr std::uint16_t Ov_QUEUED_DEMON_BITS = 0x7FFF;

// Not an Ov_Wrapper_Data: records are never copied, and Unshared_Copy makes a new root.
class Ov_Object_Data final : public Ov_Wrapper {
public:
    static constexpr const char* Type_Name = "Ov_Object";
    static constexpr Ov_ID_Tag Type_Tag() { return Ov_OBJECT_TAG; }
    // The wrapper as an object record when it is one, else null.
    static Ov_Object_Data* Data_Of(Ov_Wrapper* wrapper)
    {
        return wrapper && wrapper->Get_Tag() == Ov_OBJECT_TAG ? static_cast<Ov_Object_Data*>(wrapper) : nullptr;
    }

    Ov_ID_Tag Get_Tag() const override { return Ov_OBJECT_TAG; }
    // Records are equal only to themselves.
    bool operator==(const Ov_Wrapper& other) const override { return &other == this; }

    // [SECTION] Making and naming records

    // A root record (as ROOT is made): no prototype, named "ROOT_" and the next instance
    // number, a new default demon set and a new queue, default demon bits 1, demon mask 0,
    // default inherit rule 1, demons active.
    static Ov_Object_Data* New_Root();
    // Instancing: a new record of the prototype, with one reference for the caller, its
    // slots and parts made as the inherit rules say. The name is copied; without one the
    // instance is named after the prototype ("Proto_N").
    static Ov_Object_Data* Create(Ov_Object_Data* prototype, const char* name);
    // A sibling of this object (instanced from its prototype) holding copies of its slots
    // (rules 1, 2 and 3) with copies of their constraints, and copies of its parts;
    // SOURCE_OF_COPY set to this object.
    Ov_Object_Data* Copy(const char* name);
    // As Copy, but every slot is copied whatever its rule, and no constraint.
    Ov_Object_Data* Copy_Without_Constraints(const char* name);

    ~Ov_Object_Data() override;

    // Records come from a pool of their own, as slot records do: a document taken down
    // leaves its records' memory to the next one, where the C library's heap, shared with
    // the document's text and tables, would take new pages from the system for them. Under
    // AddressSanitizer they come from the heap, so that a record nobody frees is reported.
    static void* operator new(std::size_t size);
    static void operator delete(void* record);

    // Replaces the registered name with a copy of the text.
    void Set_Name(const char* name);
    // The registered name, or null.
    const char* Get_Name() const { return As_Text(); }
    // The registered name; the record's own text while its name waits to be registered.
    const char* As_Text() const override;

    // The record itself when nobody shares it; otherwise gives up one reference and
    // returns a new empty root record.
    Ov_Wrapper* Unshared_Copy() override;
    // "<" and the name (or the record's address in hexadecimal) and ">".
    void Print(std::ostream& stream) const override;

    // [SECTION] Finding slots

    // The visible slot of the key, or null: the owner slot for Ov_OWNER; else the first
    // object along the prototype chain that holds the key decides, and a prototype's slot
    // counts only when its inherit rule is not 0.
    Ov_Slot_Data* Find_Slot(Ov_Slot_Key key)
    {
        if (key == Ov_OWNER)
            return &owner_slot;
        if (Ov_Slot_Data* own = slots.Find(key))
            return own;
        return prototype ? Find_Inherited_Slot(key) : nullptr;
    }
    // As Find_Slot without the inherit-rule test; the missing slot when none.
    Ov_Slot_Data* Find_Slot_Anywhere(Ov_Slot_Key key);
    // The object's own slot of the key, or null; with its index when asked.
    Ov_Slot_Data* Find_Own_Slot(Ov_Slot_Key key, std::int32_t* index = nullptr) const;
    // The object that holds the visible slot of the key, or null.
    Ov_Object_Data* Slot_Locale(Ov_Slot_Key key);
    // The object's own slot of the key, made local first where needed: a new slot that
    // mirrors the inherited one (or holds Missing_Slot_Error), or the prototype's static
    // slot itself.
    Ov_Slot_Data* Get_Slot(Ov_Slot_Key key);
    // A new own slot of the key, holding Missing_Slot_Error, appended; it propagates when
    // its rule (the default) is 1 or 2 and the object has instances.
    Ov_Slot_Data* Append_New_Slot(Ov_Slot_Key key);
    // Appends a slot record made elsewhere.
    void Append_Slot(Ov_Slot_Data* slot) { slots.Append(slot, slot->key); }
    // The own slots, in the order they were added.
    const Ov_Slot_List& Slots() const { return slots; }

    // [SECTION] Setting values and constraints

    // The record-level set of a value (flags of Ov_Object::Set and Add).
    void Set(Ov_Slot_Key key, const Ov_Value& value, int flags);
    // The object's own slot of the key when Set with these flags would do no more than store
    // the value there: a Set (not an Add) of a value that is no error, into a slot of this
    // object's that holds a value, is no part slot and takes a plain set. Null when the set
    // needs the general path, and for an object the slot hook's filter watches
    // (Ov_Mark_Hook_Watched), so that the plain set asks the filter about the key alone.
    Ov_Slot_Data* Plain_Set_Slot(Ov_Slot_Key key, const Ov_Value& value, int flags) const
    {
        if (std::bit_cast<std::uint16_t>(set_marks) || key == Ov_OWNER || !(flags & Ov_SET_MAY_EXIST) ||
            Ov_Type_Class(value.Get_Tag()) == Ov_ERROR_CLASS) [[unlikely]]
            return nullptr;
        Ov_Slot_Data* slot = slots.Find(key);
        if (!slot || slot->owner != this || !slot->Takes_Plain_Set(Ov_SLOT_PART) ||
            slot->value.Get_Tag() == Ov_MISSING_SLOT_ERROR_TAG) [[unlikely]]
            return nullptr;
        return slot;
    }
    // The record-level installation of a constraint.
    void Set_Constraint(Ov_Slot_Key key, Ov_Constraint* constraint, int flags);

    // [SECTION] Destroying

    // The record-level work of Ov_Object::Destroy, for a caller holding one reference:
    // tells the object hook, detaches the object from its owner and, unless the caller's
    // reference is the only one (the record then goes with it), destroys the instances
    // and then the contents. A destroyed record shared with others ends the program.
    void Destroy();
    // Destroys every direct instance, newest first (the instance list emptied first).
    void Destroy_Instances();
    // Destroys the record's contents: demons, parts, slots, the link to its prototype.
    // Ends the program when they are destroyed already.
    void Destroy_Contents();
    // Whether the record's destruction has begun (or is done). A doomed object takes no
    // new parts and becomes no one's part, and a Destroy of it while its destruction is
    // under way is left to that destruction.
    bool Is_Doomed() const { return doomed || set_marks.destroyed; }

    // [SECTION] Parts (Ov_Object_Parts.cpp)

    // Links an unnamed part (key 0 when inherited, 2 NO_INHERIT when not), running the
    // part demons and telling the dependents of the part's owner and part slots. Nothing
    // for a null part or when the part or this object is doomed; a part that has an owner
    // ends the program.
    void Attach_Part(Ov_Object_Data* part, bool inherit);
    // Links the part under the key, in place of the slot or part the key held (an old part
    // of this object's is destroyed afterwards), with the same demons and notifications.
    // Without flag 8 a key already in use is reported, and the call goes on. Nothing for a
    // null part or when the part or this object is doomed; a part that has an owner ends
    // the program.
    void Attach_Named_Part(Ov_Slot_Key key, Ov_Object_Data* part, int flags);
    // As Attach_Named_Part with flag 8, after removing a plain slot of the key; a key not
    // there is reported unless flag 1 allows it.
    void Set_Part(Ov_Slot_Key key, Ov_Object_Data* part, int flags);
    // Unlinks the object from its owner, with the notifications and part demons; nothing
    // when it has no owner.
    void Detach_From_Owner();
    // Links the part at the head of the part list under the key, taking over the
    // reference handed over with it (an owner holds one reference to each of its parts),
    // without notifications; a named part's slot joins the slot list.
    void Link_Part(Ov_Object_Data* part, Ov_Slot_Key key);
    // The parts, newest first, as handles that keep them alive while the caller calls out.
    std::vector<Ov_Object> Parts() const;
    // The owner, or null.
    Ov_Object_Data* Owner() const { return static_cast<Ov_Object_Data*>(owner_slot.value.Payload_Wrapper()); }
    // The key of the part slot.
    Ov_Slot_Key Part_Key() const { return part_slot.key; }

    // [SECTION] Propagation to instances (Ov_Object_Propagation.cpp)

    // The direct instances, newest first, as handles that keep them alive while the
    // caller calls out.
    std::vector<Ov_Object> Instances() const;
    // Passes a new value of the prototype slot `key` to the instances' inherited copies
    // (not below a local or static copy, and not into a copy computed by constraints of
    // its own); true when every instance has overridden the slot.
    bool Propagate_Value(Ov_Slot_Key key, Ov_Constraint* by, const Ov_Value& old_value, const Ov_Value& new_value);
    // The same for a change made in place.
    bool Propagate_Change(Ov_Slot_Key key, Ov_Constraint* by);
    // Stores a new payload into the inherited copies without notification.
    bool Propagate_Payload(Ov_Slot_Key key, const Ov_Value& payload);
    // Gives the instances' slots their versions of a constraint put on a prototype slot.
    void Propagate_Constraint(Ov_Slot_Key key, Ov_Constraint* constraint, Ov_Slot_Data* prototype_slot);
    // Gives every direct instance without its own slot of the key a private copy of the
    // slot's current value (rule 2), and turns an inherited copy of a direct instance into
    // a private copy of what it holds. The slot is this object's own, or the prototype's
    // slot that this object is about to override.
    void Give_Copies(Ov_Slot_Data* slot);
    // Removes the inherited copies of the key from the instances below, their dependents
    // told Invalidated; an instance that overrides the key stops the walk there.
    void Remove_Inherited_Copies(Ov_Slot_Key key);
    // Turns the inherited copies of the key below into private copies (rule 2 where they
    // had rule 1).
    void Make_Copies(Ov_Slot_Key key);
    // Removes from the instances' slots of the key the constraints instanced from the
    // given one, and their own instanced versions below.
    void Remove_Instanced_Constraints(Ov_Slot_Key key, Ov_Constraint* prototype_constraint);
    // Repairs the instances for a change of the own slot's inherit rule, then stores it.
    void Change_Inherit_Rule(Ov_Slot_Data* slot, int rule);
    // Removes the object's own slot of the key, so that the prototype's shows through
    // again; the instances are repaired. A part slot leaves the list and the part stays.
    void Remove_Slot(Ov_Slot_Key key);
    // Makes the slot stop inheriting: constraints instanced from the prototype's go, and
    // the object (and the instances that read through it) then holds Missing_Slot_Error,
    // unless a constraint of its own is left to compute it.
    void Disinherit_Slot(Ov_Slot_Key key);
    // Removes the constraints put on the object's own slot of the key (not those
    // instanced from another), with their instanced versions below.
    void Remove_Own_Constraints(Ov_Slot_Key key);

    // [SECTION] Demons

    bool Demons_Active() const { return (activity & Ov_DEMONS_ACTIVE) != 0; }
    // Runs the pending demons of the object's queue (the read of every Get).
    void Run_Pending_Demons() { queue.Invoke_If_Pending(); }
    // The object demon of the kind, or null (also once the demon set is released).
    Ov_Object_Demon Object_Demon(int kind) const;
    // Runs the create or copy demons of the parts (depth first) and then of the object.
    void Run_Create_Demons(int kind);
    // For the object and its parts (a part before its own parts): dooms it, clears the
    // active bit, removes the queued entries and runs the destroy demon of each that was
    // active.
    void Run_Destroy_Demons();

    // [SECTION] Printing

    // The slot's line on the standard output: name, marks and value.
    void Print_Slot_Line(Ov_Slot_Key key, Ov_Slot_Data* slot);

    bool Is_Destroyed() const { return set_marks.destroyed; }

    // [SECTION] Fields
    //
    // What every read of a slot looks at comes first: the destroyed mark, the demons'
    // activity, the prototype, the demon queue and the own slots, and the demon set that a
    // set changing a value looks at; with the reference count before them they fill the
    // record's first 64 bytes. A walk over many objects then meets one or two lines of each
    // record where it met three or four, spread over the whole record.

private:
    // The marks that keep a set off the plain path, tested as one word: the record is
    // destroyed; the slot hook's filter watches the object (Ov_Mark_Hook_Watched).
    struct Set_Marks {
        bool destroyed = false;
        bool hook_watched = false;
    };
    Set_Marks set_marks;
    friend void Ov_Mark_Hook_Watched(const Ov_Object_Data* object);

public:
    std::uint16_t activity = Ov_DEMONS_ACTIVE;
    Ov_Object_Data* prototype = nullptr;  // one reference held; null for roots and once destroyed
    Ov_Demon_Queue queue;
    Ov_Demon_Set_Data* demon_set = nullptr;  // shared, one reference held; null once destroyed

private:
    Ov_Slot_List slots;

public:
    Ov_Slot_Data owner_slot;  // key Ov_OWNER; payload the owner (no reference held) or null
    Ov_Slot_Data part_slot;   // payload this object; its owner field the owner; key the part key
    Ov_Object_Data* first_instance = nullptr;  // direct instances, newest first
    Ov_Object_Data* next_instance = nullptr;
    Ov_Object_Data* previous_instance = nullptr;  // doubly linked, so leaving the list is O(1)
    Ov_Object_Data* first_part = nullptr;      // parts, newest first, one reference held on each
    Ov_Object_Data* next_part = nullptr;
    Ov_Object_Data* previous_part = nullptr;
    bool in_part_list = false;                 // linked into its owner's part list
    std::uint16_t default_demon_bits = 1;
    std::uint16_t demon_mask = 0;
    std::int32_t default_inherit_rule = 1;

protected:
    // The last reference is gone: a record not yet destroyed is destroyed first, held
    // meanwhile, and deleted only when its destruction left no reference behind.
    void Last_Reference_Dropped() override;

private:
    // A record with its name (not registered yet), sharing the demon queue; the makers fill
    // in the rest.
    Ov_Object_Data(std::unique_ptr<char[]> name, const Ov_Demon_Queue& queue);
    // A new record instanced from the prototype, named as given or after the prototype,
    // taking its demon settings, set and queue from `settings` (the prototype, or for a
    // copy of a root the object copied).
    static Ov_Object_Data* New_Instance_Record(Ov_Object_Data* prototype, const char* name, Ov_Object_Data* settings);
    Ov_Object_Data* Copy_Record(const char* name, bool with_constraints);
    // Runs the part demons of an attach and tells the part's owner-slot and part-slot
    // dependents that the part and its owner arrived.
    void Announce_Attached(Ov_Object_Data* part);
    // Removes from the own slot every constraint `chosen` picks, its instanced versions
    // below first when the slot has rule 1. An inherited copy left without constraints
    // whose value is not what the prototypes give becomes a value of its own.
    void Remove_Constraints_Where(Ov_Slot_Data* slot, bool (*chosen)(Ov_Constraint*, Ov_Constraint*),
                                  Ov_Constraint* given);
    // Find_Slot past the object's own slots: the first prototype holding the key decides.
    Ov_Slot_Data* Find_Inherited_Slot(Ov_Slot_Key key) const;
    // Names waiting to be registered: making an object named after its prototype queues
    // its name, and the registry takes the queue before it is next used (Ov_Name_Registry.h).
    void Queue_Late_Name();
    void Drop_Late_Name();
    static void Register_Late_Names();
    void Unlink_From_Prototype();
    void Unlink_From_Owner_List();
    // Empties the part list, handing the owner's references to the caller.
    std::vector<Ov_Object> Take_Parts();
    // Destroys the members of a list this record's destruction took over (its instances
    // or parts), in order, each handle let go of at once.
    static void Destroy_Members(std::vector<Ov_Object>& members);

    bool doomed = false;          // the destruction has begun
    bool in_destruction = false;  // a Destroy or Destroy_Contents of this record is running
    // 1 + the record's place among the names waiting to be registered; 0 once registered.
    std::uint32_t late_name_place = 0;
    std::unique_ptr<char[]> name_text;  // the registered name's text, owned
};

// The number the next object named after its prototype will carry.
std::int32_t Ov_Next_Instance_Number();

inline bool Ov_Slot_Data::Set_Plainly(const Ov_Value& new_value, int hook_reason)
{
    // Nobody to offer the value to, tell or ask, so the busy mark is not needed and nothing
    // is called before the value is stored.
    if (Ov_Is_Reference_Counted(value.Get_Tag() | new_value.Get_Tag()) || Hook_Wants()) [[unlikely]]
        return Set_Plainly_Calling_Out(new_value, hook_reason);
    return Store_Plain_Value(new_value);
}

inline bool Ov_Slot_Data::Set_Plainly_In_Unmarked_Object(const Ov_Value& new_value, int hook_reason)
{
    if (Ov_Is_Reference_Counted(value.Get_Tag() | new_value.Get_Tag()) || Hook_May_Want_Key()) [[unlikely]] {
        // As in Ov_Object::Store, a value that holds no reference goes as its two words.
        if (Ov_Is_Reference_Counted(new_value.Get_Tag()))
            return Set_Plainly_Calling_Out(new_value, hook_reason);
        return Set_Plainly_Calling_Out_Uncounted(new_value.Get_Payload(), new_value.Get_Tag(), hook_reason);
    }
    return Store_Plain_Value(new_value);
}

inline bool Ov_Slot_Data::Store_Plain_Value(const Ov_Value& new_value)
{
    // Nothing released and nobody called: the slot cannot go meanwhile, so it is not marked
    // busy (the commonest set of all: a number over a number). Neither value holds a
    // reference, so they are the same exactly when tag and payload are, unless an error.
    if (new_value.Get_Tag() != value.Get_Tag() || Ov_Type_Class(new_value.Get_Tag()) == Ov_ERROR_CLASS ||
        new_value.Get_Payload() != value.Get_Payload()) {
        Queue_Change_Demons();
        Ov_Overwrite_Value(value, new_value.Get_Payload(), new_value.Get_Tag());
    }
    return !Destroy_Pending();
}

inline void Ov_Slot_Data::Queue_Demons(bool change_list)
{
    Ov_Object_Data* object = owner;
    if (!object || !object->Demons_Active() || !object->demon_set)
        return;
    const Ov_Slot_Demon_List& list = change_list ? object->demon_set->change_list : object->demon_set->invalidate_list;
    if (list.count)
        Queue_Watching_Demons(list);
}

inline void Ov_Slot_Data::Queue_Change_Demons()
{
    Queue_Demons(true);
}

inline void Ov_Slot_Data::Queue_Invalidate_Demons()
{
    Queue_Demons(false);
}
