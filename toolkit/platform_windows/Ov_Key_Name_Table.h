#pragma once

// The names of key and button codes, and of click-count prefixes, that input characters are
// written in ("LEFT", "RETURN", "F5", "a", "DOUBLE_"). One table serves the whole program;
// it is built on first use, together with the current input event and the virtual-key map,
// so that any static initializer may parse or print an input character. The codes are
// described in Ov_Input_Char.h.

#include <cstdint>

#include "objects/Ov_Hash_Map.h"

class Ov_Key_Name_Table {
public:
    // The one table, built with all names on first use (see the top of this file).
    static Ov_Key_Name_Table& Get();

    Ov_Key_Name_Table(const Ov_Key_Name_Table&) = delete;
    Ov_Key_Name_Table& operator=(const Ov_Key_Name_Table&) = delete;

    // Gives the name the code; a name registered before takes the new code. The text must
    // outlive the table (a literal).
    void Register(const char* name, int code) { codes.Set(name, code); }
    // The code registered under exactly this name, or -1.
    int Code_Of(const char* name) const { return codes.Get(name); }
    // The first name found with the code, or null when the code has none.
    const char* Name_Of(int code) const { return codes.Key_Of(code); }

    // The click count of a prefix written in capitals ("DOUBLE_" 2), or -1.
    int Click_Count_Of(const char* prefix) const { return click_prefixes.Get(prefix); }
    // The prefix that writes the click count ("ANY_" for 7), or null.
    const char* Click_Prefix_Of(int click_count) const { return click_prefixes.Key_Of(click_count); }

private:
    Ov_Key_Name_Table();

    Ov_Text_To_Int_Map codes{190};
    Ov_Text_To_Int_Map click_prefixes{8};
};

// Builds the key tables, the current input event and the virtual-key map when they do not
// exist yet; the root drawing surface calls it, every input character constructor too.
void Ov_Build_Key_Tables();
