/*
 * Gives each new card its own view and carries the links inside a view over to the new objects.
 * The card demons empty the list of the card's contents and then create or copy the view; the view
 * demons point VIEW_LOCATION at the view's own region and extend the list of marked objects.
 * Made_From runs through both paths: it decides how the view is made and which link leads from a
 * new object back to its origin.
 */
#include "object_types/types/Card_Demons.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Group.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// What a marked object's counterpart in a new view is made from.
enum class Made_From { prototype, copy };

Ov_Value Origin_Of(const Ov_Object& part, Made_From made_from)
{
    if (made_from == Made_From::prototype)
        return Ov_Value_Of(part.Get_Prototype());
    return part.Get(SOURCE_OF_COPY, Ov_LENIENT_READ);
}

// Walks the parts depth first and appends matches to the same list it searches, so an added part
// can itself count as an origin for parts visited later. With [a] marked, and a view holding x
// made from a, and an unmarked group with y made from a, the list becomes [a, x, y]; the parts of
// x are not visited.
void Mark(Ov_Value_List& marked, const Ov_Object& object, Made_From made_from)
{
    Ov_Value_List parts = Ov_Lenient_List(object, Ov_GRAPHICAL_PARTS);
    for (const Ov_Object& part : Ov_Objects_In(parts)) {
        if (!part.Is_Valid())
            continue;
        Ov_Value origin = Origin_Of(part, made_from);
        if (Ov_Object::Holds_Type(origin) && marked.Find(origin))
            marked.Add(Ov_Value_Of(part));
        else
            Mark(marked, part, made_from);
    }
}

void Give_Own_View(const Ov_Object& card, Made_From made_from)
{
    Ov_Object contents = Ov_Lenient_Object(Ov_Lenient_Object(card, VIEWER), VIEWER);
    // generate_card_items treats the objects in ITEMS as its own, to detach or destroy, so a list
    // taken over from another card must not stay here. Each card gets a fresh one.
    if (contents.Is_Valid())
        contents.Set(Ov_ITEMS, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
    Ov_Object viewed = Ov_Lenient_Object(card, Ov_OPERATES_ON);
    if (!viewed.Is_Valid())
        return;
    // Up to this point OPERATES_ON still leads to the view of the card this one was made from. The
    // new view is linked to its card before the card refers to it.
    Ov_Object own = made_from == Made_From::prototype ? viewed.Create() : viewed.Copy();
    own.Set(VIEWER, card, Ov_SET_MAY_CREATE);
    Ov_Object(card).Set(Ov_OPERATES_ON, own);
}

// The view's own counterpart of its prototype's region: the first instance of that region
// that lies in the view at any depth, since the user may have grouped the region with other
// things. Instances are listed newest first, so the one made with the view comes early.
Ov_Object Own_Region(const Ov_Object& view)
{
    Ov_Object region = Ov_Lenient_Object(view.Get_Prototype(), VIEW_LOCATION);
    if (!region.Is_Valid())
        return Ov_Object();
    Ov_Instance_Iterator instances(region);
    for (instances.Start(); !instances.Past_Last(); instances.Next())
        if (instances.Get().Is_Part_Of(view))
            return instances.Get();
    return Ov_Object();
}

void Settle_View(const Ov_Object& view, Made_From made_from)
{
    // Without a region of its own the view keeps the VIEW_LOCATION it has. Copies are handled the
    // same way, through their prototype and not their source.
    if (Ov_Object own = Own_Region(view); own.Is_Valid())
        Ov_Object(view).Set(VIEW_LOCATION, own);
    Ov_Object control = Ov_Lenient_Object(view, BEHAVIOR_CONTROL);
    if (!control.Is_Valid())
        return;
    Ov_Value_List marked = Ov_Lenient_List(control, MARKED_CARD_OBJECTS);
    if (!marked.Has_Data())
        return;
    Mark(marked, view, made_from);
    // The originals stay in the list and the new counterparts join them, since the control is
    // shared by both rather than made anew here.
    control.Set(MARKED_CARD_OBJECTS, Ov_Value_Of(marked));
}

}  // namespace

void card_create_demon(const Ov_Object& card)
{
    Ov_Group_Create_Demon(card);
    Give_Own_View(card, Made_From::prototype);
}

void card_copy_demon(const Ov_Object& card)
{
    Ov_Group_Copy_Demon(card);
    Give_Own_View(card, Made_From::copy);
}

void card_view_create_demon(const Ov_Object& view)
{
    Ov_Group_Create_Demon(view);
    Settle_View(view, Made_From::prototype);
}

void card_view_copy_demon(const Ov_Object& view)
{
    Ov_Group_Copy_Demon(view);
    Settle_View(view, Made_From::copy);
}

// Only the list passed in is changed; a caller that read it from a slot has to write it back, as
// Settle_View does.
void mark_instances_of_marked(Ov_Value_List& marked, const Ov_Object& object)
{
    Mark(marked, object, Made_From::prototype);
}

void mark_copies_of_marked(Ov_Value_List& marked, const Ov_Object& object)
{
    Mark(marked, object, Made_From::copy);
}
