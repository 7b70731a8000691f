/*
 * Builds and changes the table that maps keys to text edit operations. A handle passes each change
 * to its data, making the data when there is none and unsharing it before writing, while a lookup
 * only reads. The data keeps its bindings in a hash map steered by Ov_Edit_Key_Rules, whose hash
 * picks a bucket and whose comparison picks the entry within it. The default table is filled
 * through the same Add that other callers use.
 */
#include "interactors/Ov_Edit_Translation_Table.h"

#include <cstdint>
#include <vector>

#include "interactors/Ov_Text_Edit_Operations.h"

unsigned Ov_Edit_Key_Rules::Bucket_Of(const Ov_Input_Char& key, int bucket_count)
{
    // With the other five parts at 0 the shifts add up to 10 bits: code 97 becomes 99328, which
    // modulo 53 is bucket 6. Each shift is taken modulo 32 because shifting a 32-bit value by 32
    // or more is undefined.
    auto hash = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int16_t>(key.Code())));
    for (unsigned shift : {unsigned(key.Shift()) + 1, unsigned(key.Control()) + 1, unsigned(key.Meta()) + 1,
                           unsigned(key.Button_State()) + 3, unsigned(key.Click_Count()) + 4})
        hash <<= shift % 32;
    return hash % static_cast<std::uint32_t>(bucket_count);
}

bool Ov_Edit_Key_Rules::Same(const Ov_Input_Char& a, const Ov_Input_Char& b)
{
    // A mouse move is bound only as itself, never through a pattern of any key or button.
    if (a.Code() == Ov_CODE_MOUSE_MOVED || b.Code() == Ov_CODE_MOUSE_MOVED)
        return a.Code() == b.Code();
    return a.Matches(b);
}

Ov_Edit_Translation_Table_Data::Ov_Edit_Translation_Table_Data(const Ov_Edit_Translation_Table_Data& other)
    : Ov_Wrapper_Data(other)
{
    // Each binding goes to the head of its chain, so a chain is added from its tail.
    using Entry = decltype(map)::Entry;
    std::vector<const Entry*> chain;
    for (int bucket = 0; bucket < Bucket_Count; ++bucket) {
        chain.clear();
        for (const Entry* entry = other.map.Buckets()[bucket]; entry; entry = entry->next)
            chain.push_back(entry);
        // A chain A, B is added as B, then A, which puts A at the head again. The order matters
        // because a lookup takes the first match, and patterns can make several entries match one
        // key.
        for (auto entry = chain.rbegin(); entry != chain.rend(); ++entry)
            map.Set((*entry)->key, (*entry)->value);
    }
}

Ov_Edit_Translation_Table Ov_Edit_Translation_Table::New_Empty_Table()
{
    return Ov_Edit_Translation_Table(new Ov_Edit_Translation_Table_Data);
}

void Ov_Edit_Translation_Table::Add(const Ov_Input_Char& character, Ov_Text_Edit_Procedure* procedure)
{
    if (!data)
        data = new Ov_Edit_Translation_Table_Data;
    Unshared_Data()->Add(character, procedure);
}

void Ov_Edit_Translation_Table::Remove(const Ov_Input_Char& character)
{
    // The empty handle has nothing to remove, so no table is made for it.
    if (data)
        Unshared_Data()->Remove(character);
}

Ov_Text_Edit_Procedure* Ov_Edit_Translation_Table::Lookup(const Ov_Input_Char& character) const
{
    return data ? data->Lookup(character) : nullptr;
}

Ov_Edit_Translation_Table Ov_Default_Edit_Translation_Table()
{
    struct Binding {
        const char* key;
        Ov_Text_Edit_Procedure* procedure;
    };
    static const Binding bindings[] = {
        {"RIGHT_ARROW", Ov_Text_Forward_Char},
        {"CONTROL_f", Ov_Text_Forward_Char},
        {"LEFT_ARROW", Ov_Text_Backward_Char},
        {"CONTROL_b", Ov_Text_Backward_Char},
        {"CONTROL_a", Ov_Text_Cursor_To_Start},
        {"CONTROL_e", Ov_Text_Cursor_To_End},
        {"CONTROL_h", Ov_Text_Delete_Previous_Char},
        {"BACKSPACE", Ov_Text_Delete_Previous_Char},
        {"DELETE", Ov_Text_Delete_Previous_Char},
        {"CONTROL_d", Ov_Text_Delete_Next_Char},
        {"CONTROL_k", Ov_Text_Kill_To_End},
        {"CONTROL_u", Ov_Text_Delete_All},
        {"CONTROL_w", Ov_Text_Delete_Previous_Word},
        {"CONTROL_DELETE", Ov_Text_Delete_Previous_Word},
        {"CONTROL_BACKSPACE", Ov_Text_Delete_Previous_Word},
        {"CONTROL_y", Ov_Text_Paste},
        {"MIDDLE_DOWN", Ov_Text_Paste},
        {"CONTROL_c", Ov_Text_Copy},
    };
    Ov_Edit_Translation_Table table = Ov_Edit_Translation_Table::New_Empty_Table();
    // The rows are shared by all calls but the table is new each time, so a caller may change its
    // own. Rows are added in order, so a later row whose key matches an earlier one would replace
    // its operation.
    for (const Binding& binding : bindings)
        table.Add(Ov_Input_Char(binding.key, true), binding.procedure);
    return table;
}
