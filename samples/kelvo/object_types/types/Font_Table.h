#pragma once

// The program's shared fonts: one Ov_Font per family, flags and size, so that a font read
// from a document and a font chosen in the font editor with the same attributes are one
// object. The table is a chained hash table of 53 buckets; a new entry goes to the head of
// its bucket's chain, the bucket being |font_key mod 53|. Entries are found by all five
// attributes (the key only chooses the bucket), are never removed during a run, and the
// table is emptied at exit.

#include <memory>

#include "platform_windows/Ov_Font.h"

// size + 4 x underline + 8 x italic + 16 x bold + 32 x family (flags as 0 or 1).
int font_key(int family, bool bold, bool italic, bool underline, int size);
// The key of a font's own five attributes; 0 for the null font.
int font_key_of(const Ov_Font& font);

class Font_Table {
public:
    static constexpr int Bucket_Count = 53;

    Font_Table();
    ~Font_Table();
    Font_Table(const Font_Table&) = delete;
    Font_Table& operator=(const Font_Table&) = delete;

    // The entry's font for the attributes, to store into; an entry holding the null font is
    // made when there is none.
    Ov_Font& Get_Or_Insert(int family, bool bold, bool italic, bool underline, int size);
    // The font stored for the attributes, or the null font; adds nothing.
    Ov_Font Find(int family, bool bold, bool italic, bool underline, int size) const;
    // Puts the font in under its own attributes, in place of what they held.
    void Add(const Ov_Font& font);
    // The number of entries.
    int Count() const { return count; }
    // Removes every entry.
    void Clear();

private:
    struct Entry;
    Entry* Find_Entry(int family, bool bold, bool italic, bool underline, int size) const;

    std::unique_ptr<Entry> buckets[Bucket_Count];
    int count = 0;
};

// The program's table, made on first use.
Font_Table& font_table();
