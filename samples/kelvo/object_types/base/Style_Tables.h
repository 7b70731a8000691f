#pragma once

// The three global tables that make two choices (a pattern or line style, and a colour) into
// one style, take a combined style apart again, and name styles in words:
//
//   style_name_table      style       -> its word (a constant text, leading blank included)
//   combined_style_table  Style_Pair  -> the style combined from the pair
//   style_part_table      style       -> the Style_Pair it was combined from
//
// Keys are style identities (their data), never colour values. Each entry keeps its key
// styles alive, so that no other style can be made at the address of a style that still has
// an entry. The tables grow with their entries, so a lookup takes the same time however many
// combinations exist. Nothing is ever removed; the tables live until the program ends.
//
// Lookups come in two kinds: Find only reads and adds nothing (for code that merely names or
// takes apart a style: explanations name thousands of passing styles); Find_Or_Add gives the
// entry of the key to store into, adding an empty one when there is none.

#include "object_types/base/Style_Pair.h"
#include "objects/Ov_Hash_Map.h"
#include "platform_windows/Ov_Style.h"

// Key rules of the tables: a style by the address of its data, a pair by both addresses.
struct Style_Identity_Key {
    static unsigned Bucket_Of(const Ov_Style& key, int bucket_count);
    static bool Same(const Ov_Style& a, const Ov_Style& b) { return a == b; }
};
struct Style_Pair_Identity_Key {
    static unsigned Bucket_Of(const Style_Pair& key, int bucket_count);
    static bool Same(const Style_Pair& a, const Style_Pair& b) { return a == b; }
};

template <typename Key, typename Value, typename Key_Rules>
class Style_Table {
public:
    // Entries start in 53 chains; the table grows fourfold once they average two entries.
    Style_Table() : map(53) {}

    // The value stored under the key, or the empty value; adds no entry.
    Value Find(const Key& key) const { return map.Get(key); }
    // The value stored under the key, to store into; a key without an entry gets one holding
    // the empty value.
    Value& Find_Or_Add(const Key& key)
    {
        Value& value = map.Get_Reference(key);
        // Growing relinks the entries without moving them, so the reference stays good.
        map.Grow_When_Crowded();
        return value;
    }
    // The number of entries.
    int Count() const { return map.Count(); }

private:
    Ov_Hash_Map<Key, Value, Key_Rules> map;
};

using Style_Name_Table = Style_Table<Ov_Style, const char*, Style_Identity_Key>;
using Combined_Style_Table = Style_Table<Style_Pair, Ov_Style, Style_Pair_Identity_Key>;
using Style_Part_Table = Style_Table<Ov_Style, Style_Pair, Style_Identity_Key>;

// The tables, made on first use and never destroyed (styles are named until the very end).
Style_Name_Table& style_name_table();
Combined_Style_Table& combined_style_table();
Style_Part_Table& style_part_table();
