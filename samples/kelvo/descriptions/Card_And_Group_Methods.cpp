#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Card_And_Group_Methods.h"

#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/List_Set_Operations.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Align_Reads_internal.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "objects/Ov_Load_Save_Context.h"

namespace {

// [SECTION] Reads

// The objects a value stands for: the object itself, or the objects of a list in order.
std::vector<Ov_Object> Objects_Of(const Ov_Value& value)
{
    std::vector<Ov_Object> objects;
    if (Ov_Object::Holds_Type(value)) {
        objects.emplace_back(value);
        return objects;
    }
    for (const Ov_Value& item : Ov_Items_In(value))
        if (Ov_Object::Holds_Type(item))
            objects.emplace_back(item);
    return objects;
}

// The slot as the Context's layer shows it (as it was before the demonstration).
const Ov_Value& Through(Context& context, const Ov_Object& object, Ov_Slot_Key key)
{
    return context.Slot_Access().Get(object, key, Ov_LENIENT_READ);
}

Ov_Object Object_Through(Context& context, const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Object_In(Through(context, object, key));
}

// The Context in which the description's OBJECT_MODIFIED is asked to explain another value.
Context Object_Modified_Context(const Context& context, const Ov_Object& description, const Ov_Value& modified)
{
    Context there = context;
    there.Add_Assemble_Node();
    there.Add_Object_Node(description, Ov_OBJECT_MODIFIED);
    there.Add_Replicate_Node(modified);
    return there;
}

// Asks OBJECT_MODIFIED to explain the single holder, or the list of holders, with them
// forbidden; nothing when there is neither.
void Explain_Holders(Ov_Value_List& records, const Context& context, const Ov_Object& description,
                     const Ov_Object& single, const Ov_Value_List& holders)
{
    if (!single.Is_Valid() && !holders.Is_Valid())
        return;
    Ov_Value modified = description.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    Context there = Object_Modified_Context(context, description, modified);
    if (single.Is_Valid()) {
        there.Forbid_Object(single);
        there.Call_Difference_Method(records, modified, Ov_Value_Of(single));
    } else {
        there.Forbid_Objects(holders);
        there.Call_Difference_Method(records, modified, Ov_Value_Of(holders));
    }
}

// Collects the holders found for the demonstrated value: for an object the one holder, for
// a list each holder once.
class Holder_Collection {
public:
    explicit Holder_Collection(const Ov_Value& value) : single_value(Ov_Object::Holds_Type(value)) {}

    void Found(const Ov_Object& holder)
    {
        if (single_value) {
            single = holder;
            return;
        }
        Ov_Value held = Ov_Value_Of(holder);
        if (!holders.Find(held))
            holders.Add(held);
    }
    void Explain(Ov_Value_List& records, const Context& context, const Ov_Object& description) const
    {
        Explain_Holders(records, context, description, single, holders);
    }

private:
    bool single_value;
    Ov_Object single;
    Ov_Value_List holders = Ov_Value_List::New_Empty_List();
};

// [SECTION] Top cards

// The card a deck shows: the page of its active flip book at VALUE modulo the number of
// pages, the first for a negative VALUE as the flip book itself shows it; none without pages.
Ov_Object Top_Card_Of(const Ov_Object& deck)
{
    Ov_Object flip_book = Ov_Object_In(deck.Get(FLIP_BOOK, Ov_LENIENT_READ));
    if (!flip_book.Is_Valid() || !Flag_In(flip_book.Get(Ov_ACTIVE, Ov_LENIENT_READ)))
        return Ov_Object();
    Ov_Value_List pages = Ov_List_In(flip_book.Get(Ov_FLIP_BOOK_PARTS, Ov_LENIENT_READ));
    std::int32_t count = pages.Length();
    if (count == 0)
        return Ov_Object();
    std::int32_t value = Ov_Int_Or_Zero(deck.Get(Ov_VALUE, Ov_LENIENT_READ));
    return Ov_Object_In(pages.Get_Nth(value < 0 ? 0 : value % count));
}

Ov_Value compute_top_card(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Value modified = evaluate_description(environment, self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    Ov_Value_List cards = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : Objects_Of(modified)) {
        if (!Is_Instance_Of_Prototype(object, Deck_Proto))
            continue;
        Ov_Object card = Top_Card_Of(object);
        if (card.Is_Valid())
            cards.Add(Ov_Value_Of(card));
    }
    return Ov_Value_Of(cards);
}

void top_card_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    Holder_Collection decks(value);
    for (const Ov_Object& card : Objects_Of(value)) {
        Ov_Object owner = Object_Through(context, card, Ov_OWNER);
        Ov_Value_List pages;
        if (Is_Instance_Of_Prototype(owner, Ov_Flip_Book_Group)) {
            pages = Ov_List_In(Through(context, owner, Ov_FLIP_BOOK_PARTS));
            owner = Object_Through(context, owner, Ov_OWNER);
        }
        if (!Is_Instance_Of_Prototype(owner, Deck_Proto) || !pages.Find(Ov_Value_Of(card)))
            continue;
        if (pages.Nth() != Ov_Int_Or_Zero(Through(context, owner, Ov_VALUE)) || context.Is_Forbidden(owner))
            continue;
        decks.Found(owner);
    }
    decks.Explain(records, context, self);
}

// [SECTION] Group membership

// The parts of a group, a card or a deck; no value for anything else.
Ov_Value Parts_Of(const Ov_Object& object)
{
    if (Is_Instance_Of_Prototype(object, Ov_Resize_Parts_Group))
        return object.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ);
    if (Is_Instance_Of_Prototype(object, Card))
        return Ov_Object_In(object.Get(Ov_OPERATES_ON, Ov_LENIENT_READ)).Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ);
    if (Is_Instance_Of_Prototype(object, Deck_Proto)) {
        // A flip book that is not active has no cards: its only page is then the deck's empty
        // sign, which a deal must not take out of the deck.
        Ov_Object flip_book = Ov_Object_In(object.Get(FLIP_BOOK, Ov_LENIENT_READ));
        if (flip_book.Is_Valid() && !Flag_In(flip_book.Get(Ov_ACTIVE, Ov_LENIENT_READ)))
            return Ov_Value_Of(Ov_Value_List::New_Empty_List());
        return flip_book.Get(Ov_FLIP_BOOK_PARTS, Ov_LENIENT_READ);
    }
    return Ov_No_Value;
}

Ov_Value compute_in_group(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Value modified = evaluate_description(environment, self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    if (Ov_Object::Holds_Type(modified)) {
        Ov_Value parts = Parts_Of(Ov_Object(modified));
        return Ov_Value_List::Holds_Type(parts) ? parts : Ov_No_Value;
    }
    if (!Ov_Value_List::Holds_Type(modified))
        return Ov_No_Value;
    Ov_Value_List all = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : Objects_Of(modified))
        all.Append(Ov_List_In(Parts_Of(object)));
    return Ov_Value_Of(all);
}

// The group that held the object as the Context shows it, or the null object.
Ov_Object Holding_Group(Context& context, const Ov_Object& object)
{
    Ov_Object owner = Object_Through(context, object, Ov_OWNER);
    if (Is_Instance_Of_Prototype(owner, Ov_Resize_Parts_Group) || Is_Instance_Of_Prototype(owner, Deck_Proto))
        return owner;
    if (Is_Instance_Of_Prototype(owner, Card_View))
        return Object_Through(context, owner, VIEWER);
    if (Is_Instance_Of_Prototype(owner, Ov_Flip_Book_Group))
        return owner.Get_Owner(Ov_GET_ERROR_VALUE);
    return Ov_Object();
}

void in_group_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    Holder_Collection groups(value);
    for (const Ov_Object& object : Objects_Of(value)) {
        Ov_Object group = Holding_Group(context, object);
        if (group.Is_Valid() && !context.Is_Forbidden(group))
            groups.Found(group);
    }
    groups.Explain(records, context, self);
}

// [SECTION] Forbidden tests and matching

bool forbidden_object_modified(Ov_Object& self, Context& context)
{
    Ov_Value modified = self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    if (context.Is_Description_Forbidden(modified))
        return true;
    for (const Ov_Object& object : Objects_Of(context.Compute(modified)))
        if (context.Is_Forbidden(ghost_or_object(object)))
            return true;
    return false;
}

bool forbidden_top_card(Ov_Object& self, Context& context)
{
    return forbidden_object_modified(self, context);
}

bool forbidden_in_group(Ov_Object& self, Context& context)
{
    return forbidden_object_modified(self, context);
}

// Whether both stand for the same objects; values that are neither lists nor objects are
// the same only when equal.
bool Same_Objects(const Ov_Value& a, const Ov_Value& b)
{
    auto holds_objects = [](const Ov_Value& value) {
        return Ov_Value_List::Holds_Type(value) || Ov_Object::Holds_Type(value);
    };
    if (holds_objects(a) && holds_objects(b))
        return List_Values_Equal(a, b);
    return !holds_objects(a) && !holds_objects(b) && a == b;
}

bool Same_Object_Modified(Ov_Object& self, Ov_Object& other, Context& context, const Ov_Object& kind)
{
    if (other == self)
        return true;
    if (!Is_Instance_Of_Prototype(other, kind))
        return false;
    return Same_Objects(context.Compute(self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)),
                        context.Compute(other.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)));
}

bool top_card_match(Ov_Object& self, Ov_Object& other, Context& context)
{
    return Same_Object_Modified(self, other, context, Top_Card_Command);
}

bool in_group_match(Ov_Object& self, Ov_Object& other, Context& context)
{
    return Same_Object_Modified(self, other, context, In_Group_Command);
}

// [SECTION] Fetches

// The parts of the group that had the property at the value, as the Context shows them.
Ov_Value_List Parts_With(Context& context, const Ov_Object& group, Ov_Slot_Key key, const Ov_Value& value)
{
    Ov_Value_List found = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& part : Objects_Of(Through(context, group, Ov_GRAPHICAL_PARTS))) {
        const Ov_Value& property = Through(context, part, key);
        if (property.Is_Valid() && property == value)
            found.Add(Ov_Value_Of(part));
    }
    return found;
}

void fetch_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    Ov_Value modified = self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    if (Holds_Instance_Of(modified, Select_Object))
        return;
    Ov_Value source = context.Compute(modified);
    if (!source.Is_Valid())
        return;
    Ov_Value first = Ov_Value_List::Holds_Type(source) ? Ov_Value_List(source).Get_First() : source;
    Ov_Value holder = self.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ);
    if (!Ov_Object::Holds_Type(first) || !Key_Holder::Holds_Type(holder))
        return;
    Ov_Slot_Key key = Key_Holder(holder).Get_Key();
    Ov_Object group = Object_Through(context, Ov_Object(first), Ov_OWNER);
    // Owners recorded in the layer could form a cycle: climb no higher than a document nests.
    Ov_Value_List candidates;
    for (int climbed = 0; !candidates.Is_Valid() && group.Is_Valid() && climbed <= Ov_MAX_DOCUMENT_NESTING;
         ++climbed) {
        candidates = Parts_With(context, group, key, value);
        if (group.Get(WINDOW_GROUP, Ov_GET_ERROR_VALUE | Ov_GET_ZERO).Is_Valid())
            break;
        group = Object_Through(context, group, Ov_OWNER);
    }
    Context there = Object_Modified_Context(context, self, modified);
    for (const Ov_Object& candidate : Objects_Of(Ov_Value_Of(candidates))) {
        Ov_Value offered = Ov_Value_Of(candidate);
        there.Forbid_Object(candidate);
        there.Call_Difference_Method(records, modified, offered);
        records.Add(Ov_Value(Change(there, modified, offered, false).To_Wrapper()));
        there.Unforbid_Object(candidate);
    }
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Compute_Method, compute_top_card);
KELVO_DESCRIPTION_METHOD(Difference_Method, top_card_difference);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_top_card);
KELVO_DESCRIPTION_METHOD(Matching_Method, top_card_match);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_in_group);
KELVO_DESCRIPTION_METHOD(Difference_Method, in_group_difference);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_in_group);
KELVO_DESCRIPTION_METHOD(Matching_Method, in_group_match);
KELVO_DESCRIPTION_METHOD(Difference_Method, fetch_difference);
