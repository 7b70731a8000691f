/*
 * Keeps one shared font per set of attributes in chained hash buckets. Lookups and insertions both
 * go through Find_Entry, which walks the one bucket that Bucket_Of picks and compares the five
 * attributes. On a miss Get_Or_Insert adds an entry with the null font, and Add then overwrites it
 * through the returned reference. That reference points into a heap entry, so it outlasts later
 * insertions but not Clear.
 */
#include "object_types/types/Font_Table.h"

#include <cstdlib>

struct Font_Table::Entry {
    int family;
    bool bold;
    bool italic;
    bool underline;
    int size;
    Ov_Font font;
    std::unique_ptr<Entry> next;
};

// The key is not unique: in family 0, size 4 without flags and size 0 with underline both give 4,
// so a key match alone does not identify a font.
int font_key(int family, bool bold, bool italic, bool underline, int size)
{
    return size + 4 * int(underline) + 8 * int(italic) + 16 * int(bold) + 32 * family;
}

int font_key_of(const Ov_Font& font)
{
    if (!font.Is_Valid())
        return 0;
    Ov_String face_name;
    int family = 0, size = 0;
    bool bold = false, italic = false, underline = false;
    font.Get(face_name, family, bold, italic, underline, size);
    return font_key(family, bold, italic, underline, size);
}

namespace {

int Bucket_Of(int family, bool bold, bool italic, bool underline, int size)
{
    // The remainder takes the sign of the key, so abs keeps negative attributes inside 0 to 52.
    // Family 2, bold, size 2 gives 64 + 16 + 2 = 82 and so bucket 29.
    return std::abs(font_key(family, bold, italic, underline, size) % Font_Table::Bucket_Count);
}

}  // namespace

Font_Table::Font_Table() = default;

Font_Table::~Font_Table()
{
    Clear();
}

Font_Table::Entry* Font_Table::Find_Entry(int family, bool bold, bool italic, bool underline, int size) const
{
    for (Entry* entry = buckets[Bucket_Of(family, bold, italic, underline, size)].get(); entry;
         entry = entry->next.get()) {
        if (entry->family == family && entry->bold == bold && entry->italic == italic &&
            entry->underline == underline && entry->size == size)
            return entry;
    }
    return nullptr;
}

Ov_Font& Font_Table::Get_Or_Insert(int family, bool bold, bool italic, bool underline, int size)
{
    if (Entry* entry = Find_Entry(family, bold, italic, underline, size))
        return entry->font;
    std::unique_ptr<Entry>& head = buckets[Bucket_Of(family, bold, italic, underline, size)];
    // The old chain moves into the new entry before reset runs, so reset finds head empty and
    // frees nothing.
    head.reset(new Entry{family, bold, italic, underline, size, Ov_Font(), std::move(head)});
    ++count;
    return head->font;
}

Ov_Font Font_Table::Find(int family, bool bold, bool italic, bool underline, int size) const
{
    Entry* entry = Find_Entry(family, bold, italic, underline, size);
    return entry ? entry->font : Ov_Font();
}

void Font_Table::Add(const Ov_Font& font)
{
    Ov_String face_name;
    int family = 0, size = 0;
    bool bold = false, italic = false, underline = false;
    font.Get(face_name, family, bold, italic, underline, size);
    Get_Or_Insert(family, bold, italic, underline, size) = font;
}

void Font_Table::Clear()
{
    for (std::unique_ptr<Entry>& head : buckets) {
        // Unlinked one by one, so that a long chain is not freed by deep recursion.
        while (head)
            head = std::move(head->next);
    }
    count = 0;
}

Font_Table& font_table()
{
    static Font_Table* table = new Font_Table;
    return *table;
}
