#pragma once

// Ov_Priority_List: interactors (or any objects) kept in descending order of three
// priorities: a main priority (a float) compared first, then a second and a third (32-bit
// integers). A new item goes in front of the first item that is not greater than it, so it
// comes before the items equal to it. Each window keeps its interactors in one, and the
// interactors that see the events of every window sit on one more (Ov_Interactor_Lists.h).
//
// The list has one current item, which Start, Next, Member, Get and Delete use. Loops that
// call out while they walk (the dispatch of an event, whose interactors may open a dialog
// whose own dispatch walks the same lists) walk with a Cursor of their own instead: every
// cursor is told when the item it would visit next is deleted, and moves on to the item
// that followed it.
//
// Ownership: the record is reference counted (1 when made); Drop_Reference frees it, with
// its items, when the last reference goes. Each item holds its object. A slot stores the
// list as a value of the tag "Ov_Ov_Priority_List", which holds no reference.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <set>
#include <unordered_map>

#include "graphics/Ov_Cell_Grid.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

class Ov_Start_Place;
class Ov_Start_Index;
struct Ov_Object_Data;

class Ov_Priority_List {
public:
    struct Start_Place_Drop {
        void operator()(Ov_Start_Place* place) const;
    };
    struct Item {
        Ov_Object object;
        float main = 0;
        std::int32_t second = 0;
        std::int32_t third = 0;
        Item* next = nullptr;
        Item* previous = nullptr;
        // What the dispatch remembers of whether the object (an interactor) can start where
        // and on what (Ov_Start_Place_internal.h); null until it is taken. Declared after
        // the object, so it goes first: it depends on the object's slots.
        std::unique_ptr<Ov_Start_Place, Start_Place_Drop> start_place;
        // Counts the list's links: of two items of equal priorities the later linked comes first.
        std::uint64_t stamp = 0;
        // Where the list's start index keeps the item (Ov_Start_Index_internal.h): its class,
        // its place among the items to visit, and the grid cells of its box.
        std::int8_t start_class = 0;
        std::int32_t start_at = -1;
        Ov_Grid_Span start_cells;

        // Whether this item comes before the other: greater in (main, second, third).
        bool Greater_Than(const Item& other) const;
        // Whether this item comes before the other on the list: greater, or equal and linked later.
        bool Comes_Before(const Item& other) const
        {
            return Greater_Than(other) || (!other.Greater_Than(*this) && stamp > other.stamp);
        }
    };
    // Orders items as the list does, for sorted containers of items.
    struct Item_Order {
        bool operator()(const Item* a, const Item* b) const { return a->Comes_Before(*b); }
    };

    class Cursor;

    // An empty list: count 0, no current item, one reference (the maker's).
    Ov_Priority_List() = default;
    Ov_Priority_List(const Ov_Priority_List&) = delete;
    Ov_Priority_List& operator=(const Ov_Priority_List&) = delete;

    // [SECTION] Reference count
    void Add_Reference() { ++reference_count; }
    // Frees the list, with its items, when this was the last reference.
    void Drop_Reference();

    // [SECTION] Changing
    // A new item of the object, put in its place by the order rule; the count goes up by one.
    void Add(const Ov_Object& object, float main, std::int32_t second, std::int32_t third);
    // Start, Member, and Delete when the object was found.
    void Remove(const Ov_Object& object);
    // Unlinks and frees the current item; the item before it becomes current (none when it
    // was the first). Without a current item ends the program.
    void Delete();
    // Moves the object's item (found from the first item) to the place of its new main
    // priority. An object not on the list ends the program naming it.
    void Change_Main_Priority(const Ov_Object& object, float main);
    // The same for the second and third priorities.
    void Change_Second_Third_Priority(const Ov_Object& object, std::int32_t second, std::int32_t third);
    // Frees every item; no item is current afterwards, and every cursor is past its end.
    void Make_Empty();

    // [SECTION] The current item
    void Start() { current = first; }
    void End() { current = last; }
    // The next item; from none, the first.
    void Next() { current = current ? current->next : first; }
    // The item before; from none, the last.
    void Prev() { current = current ? current->previous : last; }
    bool Past_End() const { return current == nullptr; }
    // Searches from the current item on; a found item becomes current (true), otherwise the
    // current item stays (false).
    bool Member(const Ov_Object& object);
    // The current item's object; without a current item ends the program.
    const Ov_Object& Get() const;
    // The same with its three priorities.
    const Ov_Object& Get(float& main, std::int32_t& second, std::int32_t& third) const;

    // [SECTION] Merged walk
    // The next object of the walk of the global list merged with a window's list (either
    // cursor may walk nothing): the greater of the two cursors' items by (main, second,
    // third), an exact tie going to the global list; that cursor steps past it. False when
    // both are past their end.
    static bool Next_Merged(Cursor& global_walk, Cursor& window_walk, Ov_Object& object, float& main);
    // The same walk giving the item itself and the list it is on, or null at the end. The
    // item lives until that list's removal count changes.
    static Item* Next_Merged_Item(Cursor& global_walk, Cursor& window_walk, Ov_Priority_List*& list);

    // [SECTION] The window's start index
    // The index of the items by where their interactors can start (Ov_Start_Index_internal.h),
    // made on first use for the window's dispatch; null when the list cannot have one (an
    // item's priority is not a number, so the list has no order to keep candidates in).
    Ov_Start_Index* Start_Index(const Ov_Object_Data* window);
    // Whether the items are in an order of their priorities (none is a NaN).
    bool Is_Ordered() const { return !unordered; }

    // [SECTION] Reading
    // The number of Add calls made on the list (removals do not lower it).
    std::int32_t Count() const { return count; }
    // The number of items unlinked for good so far (Delete, Make_Empty): an item taken while
    // it read the same is still on the list.
    std::uint32_t Removals() const { return removals; }
    Item* First() const { return first; }
    // Writes "PRIORITY_LIST(<count>) [" and for each item "(main,second,third)<object> ", then "]".
    void Print(std::ostream& stream) const;

    // [SECTION] As a value
    // The value that stores the list (the null list included) in a slot.
    Ov_Value To_Value() const;
    static Ov_Value Value_Of(const Ov_Priority_List* list);
    // The list a value stores; null for ZERO. Any other value ends the program with "** Tried
    // to set a Ov_Ov_Priority_List pointer wrapper with a non Ov_Ov_Priority_List wrapper: ".
    static Ov_Priority_List* From_Value(const Ov_Value& value);
    // Whether the value carries the list tag.
    static bool Holds_Type(const Ov_Value& value) { return value.Get_Tag() == Type_Tag(); }
    // The tag registered as "Ov_Ov_Priority_List" (enumeration class, printing the list).
    static Ov_ID_Tag Type_Tag();

private:
    ~Ov_Priority_List();

    void Link_In_Order(Item* item);
    void Unlink(Item* item);
    // Moves every cursor that would visit the item next on to the item after it.
    void Skip_In_Cursors(const Item* item);
    Item* Find_From_First(const Ov_Object& object) const;
    [[noreturn]] void Report_Not_On_List(const char* operation, const Ov_Object& object) const;

    Item* first = nullptr;
    Item* last = nullptr;
    // The items in the list's order, to find where an item goes without walking the list;
    // empty once the list is unordered.
    std::set<Item*, Item_Order> ordered;
    // The items of each object, to find an object's first item without walking the list.
    std::unordered_multimap<const Ov_Object_Data*, Item*> items_of;
    Item* current = nullptr;
    Cursor* cursors = nullptr;  // the cursors walking the list, newest first
    Ov_Start_Index* start_index = nullptr;  // owned; made by Start_Index
    std::uint64_t links = 0;                // the stamp of the latest link
    bool unordered = false;                 // a priority that is not a number was linked
    std::uint32_t removals = 0;
    std::int16_t count = 0;
    std::int16_t reference_count = 1;
};

// A walk of a list that survives changes of the list made while it walks: it holds a
// reference on the list, and it is moved on when the item it would visit next is deleted.
// A cursor made without a list walks nothing.
class Ov_Priority_List::Cursor {
public:
    Cursor() = default;
    // At the list's first item.
    explicit Cursor(Ov_Priority_List* list);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // The item the walk visits next, or null at the end.
    Item* Peek() const { return next_item; }
    // The item the walk visits next, after which the cursor stands; null at the end.
    Item* Take();
    // Makes the walk pass over the items before `item` (the next item or one after it on
    // the list, or null to end the walk).
    void Skip_To(Item* item) { next_item = item; }

private:
    friend class Ov_Priority_List;

    Ov_Priority_List* list = nullptr;
    Item* next_item = nullptr;
    Cursor* next_cursor = nullptr;
    Cursor* previous_cursor = nullptr;
};

std::ostream& operator<<(std::ostream& stream, const Ov_Priority_List& list);
