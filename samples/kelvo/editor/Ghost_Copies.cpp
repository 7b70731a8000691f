#include "behaviour_data/Object_Type_Services.h"
#include "editor/Ghost_Copies.h"

#include <algorithm>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Behaviour_Engine.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Type_Tags.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Is(const Ov_Object& object, const Ov_Object& prototype)
{
    return object.Is_Valid() && prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

Ov_Object Owner_Of(const Ov_Object& object)
{
    return object.Is_Valid() ? object.Get_Owner(Ov_GET_ERROR_VALUE) : Ov_Object();
}

Ov_Object Object_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Is_Valid() ? Ov_Object_In(object.Get_Without_Error(key)) : Ov_Object();
}

bool Has_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get_Without_Error(key).Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG;
}

bool Holds(const Ov_Value_List& list, const Ov_Object& object)
{
    Ov_Value_List walk = list;
    return walk.Length() > 0 && walk.Find(Ov_Value_Of(object));
}

// The levels below a copy that are linked with their sources too: the parts of a
// resize-parts group, the cards of a deck.
std::vector<Ov_Object> Linked_Children(const Ov_Object& object)
{
    std::vector<Ov_Value> items;
    if (Is(object, Ov_Resize_Parts_Group))
        items = Ov_Items_In(object.Get_Without_Error(Ov_GRAPHICAL_PARTS));
    else if (Is(object, Deck_Proto))
        items = Ov_Items_In(Object_Slot(object, FLIP_BOOK).Get_Without_Error(Ov_FLIP_BOOK_PARTS));
    std::vector<Ov_Object> children;
    for (const Ov_Value& item : items)
        if (Ov_Object_In(item).Is_Valid())
            children.push_back(Ov_Object_In(item));
    return children;
}

// The part of the copy that was copied from `object`: the copy for its top `top`, else the
// part of the counterpart of the object's owner whose SOURCE_OF_COPY is the object.
Ov_Object Find_Copy_Counterpart(const Ov_Object& copy, const Ov_Object& top, const Ov_Object& object)
{
    if (object == top)
        return copy;
    Ov_Object owner = Owner_Of(object);
    if (!owner.Is_Valid())
        return Ov_Object();
    Ov_Object counterpart = Find_Copy_Counterpart(copy, top, owner);
    Ov_Part_Iterator parts(counterpart);
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        if (Object_Slot(parts.Get(), SOURCE_OF_COPY) == object)
            return parts.Get();
    return Ov_Object();
}

// Walks up the ghost and its object together: each level of the ghost gets the owner of the
// object's level as its GHOST_OWNER.
void Set_Ghost_Owners(const Ov_Object& ghost, const Ov_Object& object)
{
    Ov_Object level = ghost, real = object;
    for (; level.Is_Valid(); level = Owner_Of(level), real = Owner_Of(real))
        level.Set(GHOST_OWNER, Owner_Of(real), Ov_SET_MAY_CREATE);
}

// At the first level whose object's owner is not the level's GHOST_OWNER (the actions took
// it back to another owner), that level leaves the copy and the rest of the copy is
// destroyed. Only a copy on its own is trimmed: a ghost already shown (a ghost group holds its
// copy in the drawing) has the drawing, its window and the screen above it, and its walk
// destroyed the screen with everything on it.
//
// A card's copy made with its deck's ghost is a copy of its own inside another object's
// ghost (the flip book it lies in shows the application, as the drawing does): when the
// actions took the card back to another deck it leaves that deck's ghost, which stays; when
// they took it back to this very ghost it stays where it is.
void Trim_Ghost_Copy(const Ov_Object& ghost, const Ov_Object& object)
{
    Ov_Object level = ghost, real = object;
    for (; level.Is_Valid() && real.Is_Valid(); level = Owner_Of(level), real = Owner_Of(real)) {
        if (Owner_Of(real) == Object_Slot(level, GHOST_OWNER))
            continue;
        Ov_Object above = Owner_Of(level);
        if (!above.Is_Valid() || above == Object_Slot(level, GHOST_OWNER))
            return;
        if (above.Get_Without_Error(WINDOW_GROUP).Is_Valid()) {
            level.Detach_From_Owner();
            return;
        }
        for (Ov_Object higher = Owner_Of(above); higher.Is_Valid(); higher = Owner_Of(higher))
            above = higher;
        // The top of a copy on its own is the copy, which names the object it copies.
        if (!Object_Slot(above, ACTUAL_OBJECT).Is_Valid())
            return;
        level.Detach_From_Owner();
        above.Destroy();
        return;
    }
}

// A new ghost of the object, or the null object when its copy has no counterpart of it.
Ov_Object Make_Ghost(const Ov_Object& object)
{
    Ov_Object top = top_below_window_group(object);
    Ov_Object copy = top.Copy();
    link_ghost_copy(copy);
    copy.Set(ACTUAL_OBJECT, top, Ov_SET_MAY_CREATE);
    Ov_Object ghost = Find_Copy_Counterpart(copy, top, object);
    if (!ghost.Is_Valid()) {
        unlink_ghost_tree(copy);
        copy.Destroy();
        return Ov_Object();
    }
    if (Is(ghost, Deck_Proto))
        ghost.Set(FLASH, false, Ov_SET_MAY_CREATE);
    Ov_Object real = object;
    real.Set(GHOST_OBJECT, ghost, Ov_SET_MAY_CREATE);
    ghost.Set(ACTUAL_OBJECT, object, Ov_SET_MAY_CREATE);
    Set_Ghost_Owners(ghost, object);
    return ghost;
}

// Restacks a new ghost group in its owner where its real object stood before the actions.
void Stack_Ghost_Group(const Ov_Object& group, const Ov_Object& owner, const Ov_Object& top, const Ov_Object& ghost,
                       const Ov_Value_List& actions)
{
    Ov_Object real_top = Object_Slot(top, ACTUAL_OBJECT);
    Ov_Value_List order = find_original_part_order(owner, actions);
    if (order.Length() > 0) {
        std::vector<Ov_Value> parts = Ov_Items_In(order);
        Ov_Object below;
        for (std::size_t i = 1; i < parts.size() && real_top.Is_Valid(); ++i)
            if (Ov_Object_In(parts[i]) == real_top)
                below = Ov_Object_In(parts[i - 1]);
        if (!below.Is_Valid()) {
            Ov_To_Bottom(group);
            return;
        }
        for (Ov_Object level = ghost_or_object(below); level.Is_Valid(); level = Owner_Of(level)) {
            if (Owner_Of(level) == owner) {
                if (!(level == group))
                    Ov_Move_Object(group, level, true);
                return;
            }
        }
        return;
    }
    Ov_Object real = Object_Slot(ghost, ACTUAL_OBJECT);
    if (real.Is_Valid() && real.Is_Part_Of(owner) && Owner_Of(real_top) == owner)
        Ov_Move_Object(group, real_top, false);
}

// A card's ghost goes into a flip book as a page. A deck's ghost lists among its pages, in
// their order from before the actions, the cards that have left it since: each such page
// is the real card, drawn elsewhere and no part of the ghost, and the card's ghost takes its
// place. Any other ghost goes where the book puts a new part.
void Place_In_Flip_Book(const Ov_Object& ghost, const Ov_Object& book)
{
    const Ov_Object real = Object_Slot(ghost, ACTUAL_OBJECT);
    std::vector<Ov_Value> pages = Ov_Items_In(book.Get_Without_Error(Ov_FLIP_BOOK_PARTS));
    auto left = std::find_if(pages.begin(), pages.end(), [&](const Ov_Value& page) {
        return real.Is_Valid() && Ov_Object_In(page) == real && !(Owner_Of(real) == book);
    });
    Ov_Object owner = book;
    owner.Add_Part(ghost, false);
    if (left == pages.end())
        return;
    *left = Ov_Value_Of(ghost);
    owner.Set(Ov_FLIP_BOOK_PARTS, Ov_Value_Of(Ov_List_Of(pages)));
}

}  // namespace

Ov_Object top_below_window_group(const Ov_Object& object)
{
    Ov_Object top = object;
    for (Ov_Object owner = Owner_Of(top); owner.Is_Valid(); owner = Owner_Of(top)) {
        if (owner.Get_Without_Error(WINDOW_GROUP).Is_Valid())
            return top;
        top = owner;
    }
    return top;
}

void link_ghost_copy(const Ov_Object& copy)
{
    Ov_Object level = copy;
    Ov_Object source = Object_Slot(copy, SOURCE_OF_COPY);
    if (Has_Slot(level, GHOST_OBJECT))
        level.Set(GHOST_OBJECT, Ov_Object());
    if (source.Is_Valid()) {
        level.Set(ACTUAL_OBJECT, source, Ov_SET_MAY_CREATE);
        source.Set(GHOST_OBJECT, copy, Ov_SET_MAY_CREATE);
        Ov_Object reverse = Object_Slot(source, REVERSE_OBJECT);
        if (reverse.Is_Valid() && Reverse_Marker.Is_Valid()) {
            Ov_Object marker = Object_Slot(copy, REVERSE_OBJECT);
            if (!marker.Is_Valid() || marker == reverse) {
                marker = Reverse_Marker.Create();
                marker.Set(REVERSE_OBJECT, copy, Ov_SET_MAY_CREATE);
                level.Set(REVERSE_OBJECT, marker, Ov_SET_MAY_CREATE);
            }
            marker.Set(ACTUAL_OBJECT, reverse, Ov_SET_MAY_CREATE);
            reverse.Set(GHOST_OBJECT, marker, Ov_SET_MAY_CREATE);
        }
    }
    for (const Ov_Object& child : Linked_Children(copy))
        link_ghost_copy(child);
}

void unlink_ghost_tree(const Ov_Object& ghost)
{
    Ov_Object level = ghost;
    Ov_Object real = Object_Slot(ghost, ACTUAL_OBJECT);
    if (Has_Slot(level, ACTUAL_OBJECT))
        level.Set(ACTUAL_OBJECT, Ov_Object());
    if (real.Is_Valid())
        real.Set(GHOST_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE);
    Ov_Object marker = Object_Slot(ghost, REVERSE_OBJECT);
    if (marker.Is_Valid()) {
        level.Set(REVERSE_OBJECT, Ov_Object());
        Ov_Object marked = Object_Slot(marker, ACTUAL_OBJECT);
        if (marked.Is_Valid())
            marked.Set(GHOST_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE);
        marker.Set(ACTUAL_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE);
        marker.Set(REVERSE_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE);
    }
    for (const Ov_Object& child : Linked_Children(ghost))
        unlink_ghost_tree(child);
}

namespace {

// The object's ghost (the null object when it has none to show), taken back through the
// actions when it is not among the old ghosts.
Ov_Object Ghost_For(const Ov_Object& object, const Ov_Value_List& actions, const Ov_Value_List& old_ghosts)
{
    // Only what is drawn has a ghost to show.
    if (!Is(object, Ov_Graphical_Object))
        return Ov_Object();
    Ov_Object ghost = Object_Slot(object, GHOST_OBJECT);
    if (!ghost.Is_Valid() || !(Object_Slot(ghost, ACTUAL_OBJECT) == object))
        ghost = Make_Ghost(object);
    else if (!Has_Slot(ghost, GHOST_OWNER))
        // A level that came with the copy of another object's ghost.
        Set_Ghost_Owners(ghost, object);
    if (ghost.Is_Valid() && !Holds(old_ghosts, ghost)) {
        Ov_Object real = object;
        Ov_Value_List steps = actions;
        restore_ghost_through_actions(real, steps, ghost);
        Trim_Ghost_Copy(ghost, object);
    }
    return ghost;
}

}  // namespace

Ov_Value_List generate_ghost_list(const Ov_Value_List& objects, const Ov_Value_List& actions,
                                  const Ov_Value_List& old_ghosts)
{
    // The decks' ghosts come first: a card that left a deck is taken back into the deck's
    // ghost, which must be there by then, whichever of the two the steps name first.
    const std::vector<Ov_Value> items = Ov_Items_In(objects);
    std::vector<Ov_Object> made(items.size());
    for (bool decks : {true, false})
        for (std::size_t i = 0; i < items.size(); ++i)
            if (Is(Ov_Object_In(items[i]), Deck_Proto) == decks)
                made[i] = Ghost_For(Ov_Object_In(items[i]), actions, old_ghosts);
    Ov_Value_List ghosts = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& ghost : made)
        if (ghost.Is_Valid())
            ghosts.Add(Ov_Value_Of(ghost));
    return ghosts;
}

Ov_Value_List generate_ghost_group_list(const Ov_Value_List& ghosts, const Ov_Value_List& actions,
                                        const Ov_Value_List& old_groups)
{
    Ov_Value_List groups = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(old_groups)) {
        Ov_Object shown = Ov_Object_In(item);
        if (!shown.Is_Valid())
            continue;
        bool grouped = Is(shown, Ghost_Group);
        Ov_Object ghost = grouped ? Object_Slot(Object_Slot(shown, Ov_OPERATES_ON), GHOST_OBJECT) : shown;
        if (ghost.Is_Valid() && Holds(ghosts, ghost)) {
            groups.Add(item);
            continue;
        }
        Ov_Object real = Object_Slot(ghost, ACTUAL_OBJECT);
        if (real.Is_Valid())
            real.Set(GHOST_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE);
        unlink_ghost_tree(shown);
        // A card's ghost too: left among its deck's pages it would stay a page of the deck.
        shown.Destroy();
    }
    for (const Ov_Value& item : Ov_Items_In(ghosts)) {
        Ov_Object ghost = Ov_Object_In(item);
        Ov_Object top = top_below_window_group(ghost);
        Ov_Object owner = Object_Slot(top, GHOST_OWNER);
        if (!top.Is_Valid() || Owner_Of(top).Is_Valid() || !owner.Is_Valid())
            continue;
        if (Is(owner, Ov_Flip_Book_Group)) {
            Place_In_Flip_Book(top, owner);
            groups.Add(Ov_Value_Of(top));
            continue;
        }
        Ov_Object group = Ghost_Group.Create();
        group.Set(GHOST_OWNER, owner, Ov_SET_MAY_CREATE)
            .Set(ACTUAL_OBJECT, Object_Slot(ghost, ACTUAL_OBJECT), Ov_SET_MAY_CREATE)
            .Set(GHOST_OBJECT, top, Ov_SET_MAY_CREATE);
        Ov_Object guts = group.Get_Object(Ov_OPERATES_ON);
        guts.Set(GHOST_OBJECT, ghost, Ov_SET_MAY_CREATE);
        guts.Add_Part(Ov_OPERATES_ON, top);
        owner.Add_Part(group, false);
        Stack_Ghost_Group(group, owner, top, ghost, actions);
        groups.Add(Ov_Value_Of(group));
    }
    return groups;
}
