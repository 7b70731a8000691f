/*
 * Computes which single page a group shows and keeps its page list in step with its parts. The
 * formula turns FLIP_BOOK_PARTS and VALUE into a one-entry list, reusing the list it gave last
 * time where it can. The part demon edits the page list as parts come and go, and the create and
 * copy demons rebuild it for a new object. Lists changed in place are followed by Note_Changed,
 * since the slot still holds the same list.
 */
#include "graphics/Ov_Flip_Book_Group.h"

#include <vector>

#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Value_List.h"

namespace {

// The index of the page VALUE names among `count` places: VALUE wraps around, and a
// negative VALUE names the first place.
int Page_Index(int value, int count)
{
    // The count must not be zero. With 3 places, 5 gives 2, while -1 leaves the remainder -1 and
    // so gives 0.
    int index = value % count;
    return index < 0 ? 0 : index;
}

Ov_Value flip_book_parts(Ov_Object& self)
{
    Ov_Value_List pages = Ov_List_In(self.Get(Ov_FLIP_BOOK_PARTS));
    // Asked before a handle is taken on the list, which would count as another holder.
    bool sole = self.Has_One_Reference(Ov_GRAPHICAL_PARTS);
    // The slot's own previous value is the starting point: it is edited in place when this slot is
    // its only holder, and copied first otherwise, so that other holders keep their contents.
    Ov_Value_List shown = Ov_Quiet_List(self, Ov_GRAPHICAL_PARTS);
    if (pages.Empty()) {
        if (!shown.Empty()) {
            if (!sole)
                shown = shown.Copy();
            shown.Start();
            shown.Delete(false);
            if (sole)
                self.Note_Changed(Ov_GRAPHICAL_PARTS);
        }
        return Ov_Value(shown.To_Wrapper());
    }
    int value = Ov_Lenient_Int(self, Ov_VALUE);
    Ov_Object page = Ov_Object_In(pages.Get_Nth(Page_Index(value, pages.Length())));
    // An empty list is copied even with a single holder, so the result is a new list and needs no
    // Note_Changed. When the right page is already first, neither branch runs and the list goes
    // back untouched.
    if (shown.Empty()) {
        shown = shown.Copy();
        shown.Add(page.To_Wrapper());
    } else if (!(Ov_Object_In(shown.Get_First()) == page)) {
        if (!sole)
            shown = shown.Copy();
        shown.Start();
        shown.Set(page.To_Wrapper(), false);
        if (sole)
            self.Note_Changed(Ov_GRAPHICAL_PARTS);
    }
    // The page is the only entry of the list shown, so its rank is 0 whatever its place among the
    // pages.
    if (page.Is_Valid())
        page.Set(Ov_RANK, 0);
    return Ov_Value(shown.To_Wrapper());
}

// The new object's pages: for each page of the list it inherited, its own part that was
// made from that page (by `origin_of`), in page order; pages without one are dropped.
template <typename Origin>
void Rebuild_Pages(const Ov_Object& object, Origin origin_of)
{
    Ov_Object flip_book = object;
    Ov_Value_List inherited = Ov_Quiet_List(flip_book, Ov_FLIP_BOOK_PARTS);
    std::vector<Ov_Object> parts = flip_book.Get_Data()->Parts();
    Ov_Value_List pages = Ov_Value_List::New_Empty_List();
    for (inherited.Start(); !inherited.Past_Last(); inherited.Next()) {
        Ov_Object page = Ov_Object_In(inherited.Get());
        if (!page.Is_Valid())
            continue;
        // The first part that matches is taken, so a page adds at most one entry.
        for (const Ov_Object& part : parts) {
            if (origin_of(part) == page) {
                pages.Add(part.To_Wrapper());
                break;
            }
        }
    }
    flip_book.Set(Ov_FLIP_BOOK_PARTS, pages.To_Wrapper(), Ov_SET_MAY_CREATE);
}

// The flip book's own list of pages, made private first, to change in place.
Ov_Value_List Own_Pages(Ov_Object& flip_book)
{
    // Without this, an edit in place could reach a list shared with another object.
    flip_book.Unshared_Copy(Ov_FLIP_BOOK_PARTS);
    return Ov_Quiet_List(flip_book, Ov_FLIP_BOOK_PARTS);
}

}  // namespace

Ov_Formula flip_book_parts_formula(flip_book_parts, "flip_book_parts");

void Ov_Flip_Book_Create_Demon(const Ov_Object& object)
{
    Ov_Run_Aggregate_Demon(Ov_CREATE_DEMON, object);
    Rebuild_Pages(object, [](const Ov_Object& part) { return part.Get_Prototype(); });
}

void Ov_Flip_Book_Copy_Demon(const Ov_Object& object)
{
    Ov_Run_Aggregate_Demon(Ov_COPY_DEMON, object);
    Rebuild_Pages(object, [](const Ov_Object& part) { return Ov_Quiet_Object(part, SOURCE_OF_COPY); });
}

void Ov_Flip_Book_Part_Demon(const Ov_Object& flip_book, const Ov_Object& removed_part, const Ov_Object& added_part)
{
    Ov_Object book = flip_book;
    // Removal comes first, so an addition in the same call counts only the pages that are left.
    if (removed_part.Is_Valid() && removed_part.Is_Instance_Of(Ov_Graphical_Object)) {
        Ov_Value_List pages = Own_Pages(book);
        if (pages.Find(removed_part.To_Wrapper())) {
            pages.Delete(false);
            book.Note_Changed(Ov_FLIP_BOOK_PARTS);
        }
    }
    if (added_part.Is_Valid() && added_part.Is_Instance_Of(Ov_Graphical_Object)) {
        Ov_Value_List pages = Own_Pages(book);
        if (pages.Empty()) {
            Ov_Value_List first = Ov_Value_List::New_Empty_List();
            first.Add(added_part.To_Wrapper());
            book.Set(Ov_FLIP_BOOK_PARTS, first.To_Wrapper(), Ov_SET_MAY_CREATE);
            return;
        }
        int count = pages.Length();
        // With 3 pages, VALUE 1 inserts before page 1, VALUE 3 gives 3 % 4 = 3 and appends, and
        // VALUE 4 wraps to 0 and inserts at the front.
        int index = Page_Index(Ov_Quiet_Int(book, Ov_VALUE), count + 1);
        if (index == count) {
            pages.Add(added_part.To_Wrapper(), true, false);
        } else {
            pages.Move_Nth(index);
            pages.Insert(added_part.To_Wrapper(), false, false);
        }
        book.Note_Changed(Ov_FLIP_BOOK_PARTS);
    }
}

void Ov_Make_Flip_Book_Group_Prototype()
{
    Ov_Object proto = Ov_Aggregate.Create("Ov_Flip_Book_Group");
    // The list goes in before the formula replaces it below, as the formula starts from the value
    // the slot already has.
    proto.Set(Ov_GRAPHICAL_PARTS, Ov_Value_List::New_Empty_List().To_Wrapper());
    proto.Add(Ov_FLIP_BOOK_PARTS, Ov_Value_List::New_Empty_List().To_Wrapper());
    proto.Add(Ov_VALUE, 0);
    proto.Set(Ov_GRAPHICAL_PARTS, flip_book_parts_formula).Set_Demon_Bits(Ov_GRAPHICAL_PARTS, Ov_DEMON_BITS_5);
    // A copy, so that the demons set here leave those of Ov_Aggregate itself unchanged.
    Ov_Demon_Set demons = Ov_Aggregate.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_CREATE_DEMON, Ov_Flip_Book_Create_Demon);
    demons.Set_Object_Demon(Ov_COPY_DEMON, Ov_Flip_Book_Copy_Demon);
    demons.Set_Part_Demon(Ov_OWNER_SIDE_PART_DEMON, Ov_Flip_Book_Part_Demon);
    proto.Set_Demons(demons);
    Ov_Flip_Book_Group = proto;
}
