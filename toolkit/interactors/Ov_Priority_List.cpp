/*
 * Keeps objects on a doubly linked list in descending priority, with two lookups beside it: a
 * sorted set that finds where an item goes, and a map from an object to its items. Add and the
 * Change methods link through Link_In_Order, Delete and the Change methods unlink through Unlink,
 * so the links and the set change together. A NaN priority switches the list for good to linear
 * searches. Delete moves the cursors and the start index off an item before freeing it, which
 * comes last.
 */
#include "interactors/Ov_Priority_List.h"

#include <cmath>
#include <iostream>

#include "interactors/Ov_Start_Index_internal.h"
#include "interactors/Ov_Start_Place_internal.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Type_Handler.h"

namespace {

class Priority_List_Type_Handler final : public Ov_Type_Handler {
public:
    void Print(std::ostream& stream, const Ov_Value& value) const override
    {
        // Value_Of accepts the null list, so a value can carry this tag with a null pointer; the
        // base handler prints that one.
        if (auto* list = static_cast<const Ov_Priority_List*>(value.Payload_Pointer()))
            list->Print(stream);
        else
            Ov_Type_Handler::Print(stream, value);
    }
};

}  // namespace

void Ov_Priority_List::Start_Place_Drop::operator()(Ov_Start_Place* place) const
{
    Ov_Start_Place::Drop(place);
}

bool Ov_Priority_List::Item::Greater_Than(const Item& other) const
{
    // Each priority decides only when those before it tie: (2,9,9) is not greater than (3,0,0),
    // but (3,1,0) is. With a NaN main priority on either side the two are unequal and the
    // comparison is false, so neither item is greater.
    if (main != other.main)
        return main > other.main;
    if (second != other.second)
        return second > other.second;
    return third > other.third;
}

Ov_Priority_List::~Ov_Priority_List()
{
    // Emptying the list still tells the start index that its items leave, so the index is deleted
    // afterwards.
    Make_Empty();
    delete start_index;
}

Ov_Start_Index* Ov_Priority_List::Start_Index(const Ov_Object_Data* window)
{
    // The window matters only to the call that makes the index; later calls return the same one.
    // An index made before the list became unordered is kept and still told of changes, but no
    // longer handed out.
    if (!start_index && !unordered)
        start_index = new Ov_Start_Index(*this, window);
    return unordered ? nullptr : start_index;
}

void Ov_Priority_List::Drop_Reference()
{
    // The list may be gone after this, so a caller must not touch it once its reference is
    // dropped.
    if (--reference_count <= 0)
        delete this;
}

void Ov_Priority_List::Link_In_Order(Item* item)
{
    // The new stamp is the highest on the list, which puts the item ahead of its equals: with 5
    // and 3 linked, another 3 gives 5, new 3, old 3. It must be set before the set is searched, as
    // the set compares by it.
    item->stamp = ++links;
    if (std::isnan(item->main) && !unordered) {
        unordered = true;  // no order to search in: a priority that is not a number compares unequal to all
        // The set is given up before a NaN item could enter it, since its searches need a
        // consistent order. Nothing sets the flag back, so even an emptied list goes on with the
        // walk below.
        ordered.clear();
    }
    // Before the first item that is not greater: of the items ordered, the first that does
    // not come before it, as it was linked last.
    Item* before = nullptr;
    if (unordered) {
        // A NaN item is greater than nothing, so the walk stops at the first one, and a new item
        // that has a NaN goes to the front.
        before = first;
        while (before && before->Greater_Than(*item))
            before = before->next;
    } else {
        // The position found is that of the first item to come after the new one, and it also
        // serves as the insertion hint. The end of the set means that the item becomes the last.
        auto next = ordered.lower_bound(item);
        before = next == ordered.end() ? nullptr : *next;
        ordered.insert(next, item);
    }
    item->next = before;
    item->previous = before ? before->previous : last;
    (item->previous ? item->previous->next : first) = item;
    (before ? before->previous : last) = item;
}

void Ov_Priority_List::Unlink(Item* item)
{
    // The set finds the item by its priorities and stamp, so Unlink must run before any of them
    // changes.
    if (!unordered)
        ordered.erase(item);
    (item->previous ? item->previous->next : first) = item->next;
    (item->next ? item->next->previous : last) = item->previous;
    item->next = item->previous = nullptr;
}

void Ov_Priority_List::Skip_In_Cursors(const Item* item)
{
    for (Cursor* cursor = cursors; cursor; cursor = cursor->next_cursor)
        if (cursor->next_item == item)
            cursor->next_item = item->next;
}

void Ov_Priority_List::Add(const Ov_Object& object, float main, std::int32_t second, std::int32_t third)
{
    Item* item = new Item;
    item->object = object;
    item->main = main;
    item->second = second;
    item->third = third;
    Link_In_Order(item);
    // An object added twice has two items and two entries here.
    items_of.emplace(object.Get_Data(), item);
    ++count;
    if (start_index)
        start_index->Added(item);
}

bool Ov_Priority_List::Member(const Ov_Object& object)
{
    // Without a current item the loop does not run and the answer is false even for an object on
    // the list, so a full search needs Start first.
    for (Item* item = current; item; item = item->next) {
        if (item->object == object) {
            current = item;
            return true;
        }
    }
    return false;
}

void Ov_Priority_List::Remove(const Ov_Object& object)
{
    // When the object is not on the list, the first item is left current. When it is there several
    // times, only its first item goes.
    Start();
    if (Item* item = Find_From_First(object)) {
        current = item;
        Delete();
    }
}

void Ov_Priority_List::Delete()
{
    if (!current)
        Ov_Fatal_Error("Call to Delete on priority list but no current item");
    Item* doomed = current;
    // Stepping back lets a loop call Next after Delete: of A, B, C with B deleted, A is current
    // and Next gives C. With A deleted nothing is current, and Next gives the first item, now B.
    current = doomed->previous;
    // Must come before Unlink, which clears the next pointer that the cursors are moved along.
    Skip_In_Cursors(doomed);
    if (start_index)
        start_index->Removed(doomed);
    auto [same, end] = items_of.equal_range(doomed->object.Get_Data());
    // The object may have other items, so the entry is matched by item; a wrong one would leave a
    // pointer to freed memory in the map.
    while (same != end && same->second != doomed)
        ++same;
    if (same != end)
        items_of.erase(same);
    Unlink(doomed);
    ++removals;
    delete doomed;
}

Ov_Priority_List::Item* Ov_Priority_List::Find_From_First(const Ov_Object& object) const
{
    // Comes_Before gives no dependable order once a NaN is linked, so the first item is found by
    // position.
    if (unordered) {
        for (Item* item = first; item; item = item->next)
            if (item->object == object)
                return item;
        return nullptr;
    }
    // An object is seldom on a list twice; of its items, the one that comes first.
    Item* found = nullptr;
    auto [same, end] = items_of.equal_range(object.Get_Data());
    for (; same != end; ++same)
        if (!found || same->second->Comes_Before(*found))
            found = same->second;
    return found;
}

void Ov_Priority_List::Report_Not_On_List(const char* operation, const Ov_Object& object) const
{
    std::cerr << "** Orvane_Error: " << operation << " for " << object << " but not on list " << *this << std::endl;
    Ov_Object_Abort(object, 0);
}

// A moved item stays the one a cursor standing on it visits next: the walk goes on from the
// item's new place, as it would from the list's current item.
void Ov_Priority_List::Change_Main_Priority(const Ov_Object& object, float main)
{
    Item* item = Find_From_First(object);
    if (!item)
        Report_Not_On_List("Change_Main_Priority", object);
    // The item itself stays, so the map, the current item and the removal count need no update.
    // The priority is written between Unlink and Link_In_Order because the set must not hold an
    // item whose key changes.
    Unlink(item);
    item->main = main;
    Link_In_Order(item);
    if (start_index)
        start_index->Moved();
}

void Ov_Priority_List::Change_Second_Third_Priority(const Ov_Object& object, std::int32_t second, std::int32_t third)
{
    Item* item = Find_From_First(object);
    if (!item)
        Report_Not_On_List("Change_Second_Third_Priority", object);
    // Even with unchanged values the item moves ahead of its equals, as linking gives it a new
    // stamp.
    Unlink(item);
    item->second = second;
    item->third = third;
    Link_In_Order(item);
    if (start_index)
        start_index->Moved();
}

void Ov_Priority_List::Make_Empty()
{
    for (Cursor* cursor = cursors; cursor; cursor = cursor->next_cursor)
        cursor->next_item = nullptr;
    // The items' objects are released after the list is consistent again: releasing the
    // last handle of an object may run code that looks at this list.
    Item* item = first;
    // The index follows the next pointers from this item, so it is cleared before any item is
    // freed.
    if (start_index)
        start_index->Clear(item);
    first = last = current = nullptr;
    ordered.clear();
    items_of.clear();
    // One step covers the whole emptying, which is enough for a caller comparing with an earlier
    // number; an empty list leaves it unchanged.
    if (item)
        ++removals;
    while (item) {
        Item* next = item->next;
        delete item;
        item = next;
    }
}

const Ov_Object& Ov_Priority_List::Get() const
{
    if (!current)
        Ov_Fatal_Error("Call to Get on priority list but no current item");
    return current->object;
}

const Ov_Object& Ov_Priority_List::Get(float& main, std::int32_t& second, std::int32_t& third) const
{
    const Ov_Object& object = Get();
    main = current->main;
    second = current->second;
    third = current->third;
    return object;
}

Ov_Priority_List::Item* Ov_Priority_List::Next_Merged_Item(Cursor& global_walk, Cursor& window_walk,
                                                            Ov_Priority_List*& list)
{
    Item* global_item = global_walk.Peek();
    Item* window_item = window_walk.Peek();
    if (!global_item && !window_item)
        return nullptr;
    // The window's item must be strictly greater to go first: (5,1,0) there precedes a global
    // (5,0,0), while two items of (5,0,0) give the global one. When one walk has ended, the other
    // goes on alone.
    Cursor& taken = !global_item || (window_item && window_item->Greater_Than(*global_item)) ? window_walk
                                                                                           : global_walk;
    list = taken.list;
    return taken.Take();
}

bool Ov_Priority_List::Next_Merged(Cursor& global_walk, Cursor& window_walk, Ov_Object& object, float& main)
{
    Ov_Priority_List* list = nullptr;
    Item* item = Next_Merged_Item(global_walk, window_walk, list);
    if (!item)
        return false;
    object = item->object;
    main = item->main;
    return true;
}

void Ov_Priority_List::Print(std::ostream& stream) const
{
    // The number counts Add calls: after three Adds and one Delete it prints 3 before two items.
    stream << "PRIORITY_LIST(" << count << ") [";
    for (const Item* item = first; item; item = item->next)
        stream << "(" << item->main << "," << item->second << "," << item->third << ")" << item->object << " ";
    stream << "]";
}

std::ostream& operator<<(std::ostream& stream, const Ov_Priority_List& list)
{
    list.Print(stream);
    return stream;
}

Ov_ID_Tag Ov_Priority_List::Type_Tag()
{
    // Made once and never destroyed: values are printed until the very end.
    static const Ov_ID_Tag tag =
        Ov_Get_Unique_ID_Tag("Ov_Ov_Priority_List", new Priority_List_Type_Handler, Ov_ENUM_CLASS);
    return tag;
}

Ov_Value Ov_Priority_List::Value_Of(const Ov_Priority_List* list)
{
    return Ov_Value(reinterpret_cast<std::intptr_t>(list), Type_Tag());
}

Ov_Value Ov_Priority_List::To_Value() const
{
    return Value_Of(this);
}

Ov_Priority_List* Ov_Priority_List::From_Value(const Ov_Value& value)
{
    if (value.Get_Tag() == Ov_ZERO_TAG)
        return nullptr;
    if (!Holds_Type(value)) {
        std::cerr << "** Tried to set a Ov_Ov_Priority_List pointer wrapper with a non Ov_Ov_Priority_List wrapper: "
                  << value << std::endl;
        Ov_Fatal_Error();
    }
    return static_cast<Ov_Priority_List*>(value.Payload_Pointer());
}

Ov_Priority_List::Cursor::Cursor(Ov_Priority_List* walked) : list(walked)
{
    if (!list)
        return;
    list->Add_Reference();
    next_item = list->first;
    next_cursor = list->cursors;
    if (next_cursor)
        next_cursor->previous_cursor = this;
    list->cursors = this;
}

Ov_Priority_List::Cursor::~Cursor()
{
    if (!list)
        return;
    (previous_cursor ? previous_cursor->next_cursor : list->cursors) = next_cursor;
    if (next_cursor)
        next_cursor->previous_cursor = previous_cursor;
    // Comes after the cursor has left the chain, because dropping the last reference frees the
    // list that the chain starts from.
    list->Drop_Reference();
}

Ov_Priority_List::Item* Ov_Priority_List::Cursor::Take()
{
    Item* item = next_item;
    // Moving on before the caller handles the item means that deleting the taken item does not
    // disturb the walk.
    if (item)
        next_item = item->next;
    return item;
}
