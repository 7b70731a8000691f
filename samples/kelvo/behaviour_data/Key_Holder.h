#pragma once

// Key_Holder: a slot key together with the slot's registered name (type name "Key_Holder").
// Behaviours name the slots of the application's objects through holders, because program
// slot keys are handed out at start-up in registration order and so differ from run to run:
// a holder is printed and saved by its name, and a loaded holder is the one of that name in
// the running program, with this run's key.
//
// Every holder made with a name and a key is appended to one list that lives for the whole
// run (Key_Holder_List); look-ups walk it from its head, so of two holders with the same key
// (or name) the one made first is found. Equality is identity: two holders made apart for
// the same key and name are not equal. Nothing changes a holder once it is made.

#include <iosfwd>
#include <string>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Wrapper_Data.h"

class Key_Holder_Data : public Ov_Wrapper_Data<Key_Holder_Data> {
public:
    static constexpr const char* Type_Name = "Key_Holder";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    // Keeps its own copy of the name.
    Key_Holder_Data(const char* name, Ov_Slot_Key key) : name(name ? name : ""), key(key) {}

    const char* Name() const { return name.c_str(); }  // the slot's registered name
    Ov_Slot_Key Key() const { return key; }            // the slot's key in this run

    // Writes "{ key: ", the name and " }".
    void Print(std::ostream& stream) const override;

private:
    std::string name;
    Ov_Slot_Key key;
};

class Key_Holder : public Ov_Handle<Key_Holder, Key_Holder_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty holder.
    constexpr Key_Holder() noexcept = default;
    // A new holder of the name and key, appended to Key_Holder_List. No check is made for
    // an existing holder of the same key or name: each call adds one.
    Key_Holder(const char* name, Ov_Slot_Key key);

    Ov_Slot_Key Get_Key() const { return data ? data->Key() : Ov_Slot_Key{}; }  // 0 when empty
    const char* Get_Name() const { return data ? data->Name() : ""; }          // "" when empty

    // Whether both are the same holder (or both empty).
    bool operator==(const Key_Holder& other) const { return data == other.data; }
};

// Every holder made with a name and a key, in order of making; entries are never removed.
Ov_Value_List& Key_Holder_List();

// The first holder made with the key, or the empty holder.
Key_Holder find_key_holder(Ov_Slot_Key key);
// The first holder made with exactly that name (case counts), or the empty holder.
Key_Holder find_key_holder_by_name(const char* name);

// The saved form of a holder: the type-name line "KEY_HOLDER" and then the name as a string
// item; the key is never written. Loading resolves the name against the holders of this run:
// a name no holder bears loads as the empty holder, without a message; anything other than
// a string in the name's place is a failed load (the stream failed, Ov_No_Value).
extern const Ov_Save_Method save_key_method;  // registered as "save_key"
extern const Ov_Load_Method load_key_method;  // registered as "load_key"

// Registers load_key for the type name "KEY_HOLDER" and save_key for the holders' tag.
void Add_Key_Holder_Saver_And_Loader(Ov_Load_Save_Context& context);
