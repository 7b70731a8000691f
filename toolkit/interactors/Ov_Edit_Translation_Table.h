#pragma once

// Ov_Edit_Translation_Table: the key bindings of the default text edit method, a map from
// input characters to edit operations (type name "Ov_Edit_Translation_Table", a shared
// handle). Handles copied from one another, and slots holding the table, share one data; a
// handle that changes the table first takes a private copy when the data is shared, so the
// change reaches only that handle (and whatever slot it is stored back into).
//
// The map has 53 buckets. Keys match by the interactors' event comparison: a mouse move
// only a mouse move, anything else as input characters match (patterns included); a
// binding for a character already bound replaces the first.

#include "objects/Ov_Handle.h"
#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Wrapper_Data.h"
#include "platform_windows/Ov_Input_Char.h"

// An edit operation a key can be bound to: it edits the text object it is given.
using Ov_Text_Edit_Procedure = void(const Ov_Object& text);

// The hash and the comparison of the table's keys.
struct Ov_Edit_Key_Rules {
    // The code (sign-extended from 16 bits) shifted left by shift + 1, control + 1,
    // meta + 1, button state + 3 and click count + 4 bits in turn (32-bit unsigned), modulo
    // the bucket count.
    static unsigned Bucket_Of(const Ov_Input_Char& key, int bucket_count);
    static bool Same(const Ov_Input_Char& a, const Ov_Input_Char& b);
};

class Ov_Edit_Translation_Table_Data : public Ov_Wrapper_Data<Ov_Edit_Translation_Table_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Edit_Translation_Table";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;
    static constexpr int Bucket_Count = 53;

    Ov_Edit_Translation_Table_Data() = default;
    // Every binding of the other, each bucket's chain in the same order.
    Ov_Edit_Translation_Table_Data(const Ov_Edit_Translation_Table_Data& other);
    Ov_Edit_Translation_Table_Data& operator=(const Ov_Edit_Translation_Table_Data&) = delete;

    // Binds the character, replacing the operation of a matching binding.
    void Add(const Ov_Input_Char& character, Ov_Text_Edit_Procedure* procedure) { map.Set(character, procedure); }
    // Removes the binding matching the character, if any.
    void Remove(const Ov_Input_Char& character) { map.Delete(character); }
    // The operation of the first binding in the character's bucket that matches it, or null.
    Ov_Text_Edit_Procedure* Lookup(const Ov_Input_Char& character) const { return map.Get(character); }
    int Count() const { return map.Count(); }  // the number of bindings

private:
    Ov_Hash_Map<Ov_Input_Char, Ov_Text_Edit_Procedure*, Ov_Edit_Key_Rules> map{Bucket_Count, nullptr};
};

class Ov_Edit_Translation_Table : public Ov_Handle<Ov_Edit_Translation_Table, Ov_Edit_Translation_Table_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty handle, which binds nothing.
    constexpr Ov_Edit_Translation_Table() noexcept = default;
    // A handle to a new table without bindings.
    static Ov_Edit_Translation_Table New_Empty_Table();

    // Binds the character to the operation in this handle's own table (made when the handle
    // has none, copied first when it is shared).
    void Add(const Ov_Input_Char& character, Ov_Text_Edit_Procedure* procedure);
    // Removes the character's binding from this handle's own table (copied first when it is
    // shared); nothing for the empty handle.
    void Remove(const Ov_Input_Char& character);
    // The operation bound to the character; null when none is, or for the empty handle.
    Ov_Text_Edit_Procedure* Lookup(const Ov_Input_Char& character) const;

    // Two tables are equal only when they are the same data.
    bool operator==(const Ov_Edit_Translation_Table& other) const { return data == other.data; }
};

// A new table with the default bindings: the arrows and C-f / C-b move by a character, C-a
// and C-e to the ends, C-h, BACKSPACE and DELETE delete back, C-d forward, C-k to the end,
// C-u everything, C-w, C-DELETE and C-BACKSPACE the word before, C-y and the middle button
// paste, C-c copies.
Ov_Edit_Translation_Table Ov_Default_Edit_Translation_Table();
