/*
 * Writes cards, decks and stand-alone page-flip controls as document records, reads them back, and
 * makes the prototypes that carry the save methods. A save method picks the record name by which
 * sizes are the object's own, then writes the fields in the order the loader of that name reads
 * them, so both sides must change together. A loader creates an instance, registers it for
 * destruction should the load fail, and returns Ov_No_Value at the first bad field.
 * make_card_object_prototypes ties loaders to record names and must run before a load, because the
 * loaders create from the handles it fills.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "object_types/types/Card_Types.h"

#include <algorithm>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "animation/Ov_Animation_Slot_Keys.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "events/Shuffle_Order.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Visibility.h"
#include "object_types/types/Record_Reader.h"
#include "objects/Ov_Checked_Save.h"
#include "objects/Ov_Parts_To_Save.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

// Both handles are null until make_card_object_prototypes and again after the cleanup.
// Card_View_Location only refers to the region of real_card_proto and is not destroyed through
// this handle.
Ov_Object Page_Flip_Proto;
Ov_Object Card_View_Location;

namespace {

// real_card_proto is also the kind that the contents in a CARD3 or CARD4 record must be an
// instance of. The other two serve only as prototypes registered under document names.
Ov_Object real_card_proto, card_view_swap, junk_card;

// Makes a new list at each call. As SLOTS_TO_SAVE it means that no slots are written; in a record
// it stands for a card or deck without parts.
Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

// [SECTION] Reading

// Whether `object` is `self` or one of its owners.
bool Is_Self_Or_Owner(const Ov_Object& object, const Ov_Object& self)
{
    // The walk begins at self, so self counts as well, and it stops at the first invalid owner; a
    // null self gives false at once.
    for (Ov_Object holder = self; holder.Is_Valid(); holder = holder.Get_Owner(Ov_LENIENT_READ))
        if (holder == object)
            return true;
    return false;
}

// The objects of a list field that may become parts of `self`'s own: objects that belong to
// nothing yet and are not `self` or one of its owners, each named once (a second part of the
// same owner would end the program).
bool Free_Objects(Record_Reader& reader, const char* field, const Ov_Object& self, std::vector<Ov_Object>& objects)
{
    Ov_Value value;
    if (!reader.Value(field, value))
        return false;
    if (!Ov_Value_List::Holds_Type(value))
        return reader.Fail(std::string(field) + " is not a list");
    Ov_Value_List list(value);
    // Cleared only once the field has proved to be a list. After a later failure the vector holds
    // the items accepted so far, so a caller must not use it when the result is false.
    objects.clear();
    for (list.Start(); !list.Past_Last(); list.Next()) {
        const Ov_Value& item = list.Get();
        // The type is tested before the conversion to an object, and a null object fails like a
        // number or a text would.
        if (!Ov_Object::Holds_Type(item) || !Ov_Object(item).Is_Valid())
            return reader.Fail(std::string(field) + " holds something that is no object");
        Ov_Object object(item);
        // Adding an owner as a part of what it owns would close a ring of owners, which a walk
        // like Is_Self_Or_Owner would never leave.
        if (Is_Self_Or_Owner(object, self))
            return reader.Fail(std::string(field) + " holds the record's own object or an owner of it");
        if (object.Get_Owner(Ov_LENIENT_READ).Is_Valid())
            return reader.Fail(std::string(field) + " holds an object that belongs to another already");
        // Nothing gets an owner until the caller adds the finished list, so the owner test above
        // cannot notice a repeat: in A, B, A the third item still has no owner and is caught only
        // here.
        if (std::find(objects.begin(), objects.end(), object) != objects.end())
            return reader.Fail(std::string(field) + " holds one object twice");
        objects.push_back(object);
    }
    return true;
}

// An object field: an object that is an instance of `kind`, or (when allowed) none.
bool Object_Of_Kind(Record_Reader& reader, const char* field, const Ov_Object& kind, bool may_be_none,
                    Ov_Object& object)
{
    Ov_Value value;
    if (!reader.Value(field, value))
        return false;
    // Where none is not allowed, a null value goes on to the tests below and fails there, so a
    // caller that passes false has a valid object whenever the result is true.
    if (may_be_none && is_null_document_value(value)) {
        object = Ov_Object();
        return true;
    }
    if (!Ov_Object::Holds_Type(value) || !Ov_Object(value).Is_Valid() || !Ov_Object(value).Is_Instance_Of(kind))
        return reader.Fail(std::string(field) + " is not what it must be");
    object = Ov_Object(value);
    return true;
}

// Takes the handle by value, so the caller's own handle still names the destroyed object
// afterwards and has to be set anew before it is used.
void Destroy_If_Valid(Ov_Object object)
{
    if (object.Is_Valid())
        object.Destroy();
}

// [SECTION] Cards

// The parts a card's contents or a deck's book keep in a document: a ghost the editor shows
// among them is left out.
Ov_Value Parts_To_Save(const Ov_Value& parts)
{
    return Ov_Value(Ov_Parts_To_Save(parts).To_Wrapper());
}

// The order of the fields is that of Load_Card: place, own size for CARD4 only, contents, parts,
// view location. Missing contents are written as a null object with an empty list of parts.
void Save_Card(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& card)
{
    Ov_Object contents = Ov_Lenient_Object(card, Ov_OPERATES_ON);
    // A card takes its size from its view; one the user resized has a size of its own, which
    // only the CARD4 layout keeps (a card of its view's size is written as before).
    const bool own_size = has_own_size(card);
    context.Save_Type_Name(stream, own_size ? "CARD4" : "CARD3");
    context.Save(stream, card.Get(Ov_LEFT));
    context.Save(stream, card.Get(Ov_TOP));
    if (own_size)
        save_own_size(stream, context, card);
    context.Save(stream, Ov_Value(contents.To_Wrapper()));
    context.Save(stream, contents.Is_Valid() ? Parts_To_Save(contents.Get(Ov_GRAPHICAL_PARTS)) : Empty_List());
    // The region is named again here even if it was among the parts just written; Load_Card sees
    // that it is a part already and does not add it a second time.
    context.Save(stream, Ov_Value(Ov_Lenient_Object(contents, VIEW_LOCATION).To_Wrapper()));
}

// A card's contents are written as their kind alone, since their card's record writes what
// they hold. Contents that lie anywhere but with their card (put into the drawing, a group
// or a deck, where nothing keeps their place, size and parts) would open as other contents
// at another place: the save says so and fails rather than write that.
void Save_Card_Contents(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& contents)
{
    const Ov_Object card = Ov_Lenient_Object(contents, VIEWER);
    // The link must hold both ways: the contents name the card as VIEWER and that card operates on
    // these very contents. Contents whose VIEWER names a card that operates on others do not pass.
    // Contents without an owner are still written, with or without a card.
    const bool with_its_card = card.Is_Valid() && Ov_Lenient_Object(card, Ov_OPERATES_ON) == contents;
    if (!with_its_card && contents.Get_Owner(Ov_LENIENT_READ).Is_Valid()) {
        std::cerr << "** A card's contents lie outside their card, where no document keeps them: " << contents
                  << std::endl;
        Ov_Cannot_Save();
        return;
    }
    Ov_Standard_Save_Object(stream, context, contents);
}

enum class Card_Layout { card, card1, card2, card3, card4 };

// Gives the record name that Load_Card hands to its Record_Reader. The switch has no default, so a
// compiler can warn when a new layout is left out, and card4 leaves it to reach the final return.
const char* Type_Name(Card_Layout layout)
{
    switch (layout) {
    case Card_Layout::card:
        return "CARD";
    case Card_Layout::card1:
        return "CARD1";
    case Card_Layout::card2:
        return "CARD2";
    case Card_Layout::card3:
        return "CARD3";
    case Card_Layout::card4:
        break;
    }
    return "CARD4";
}

// Reads the five card layouts in one pass, with the fields that only some layouts have guarded by
// tests of the layout. The steps follow the order of the fields in the stream, so a step cannot be
// moved without changing what is read.
Ov_Value Load_Card(std::istream& stream, Ov_Load_Save_Context& context, Card_Layout layout)
{
    Record_Reader reader(stream, context, Type_Name(layout));
    Ov_Object card = Card_Proto.Create();
    // Registered before the first field is read, so that the early returns below need not destroy
    // the half-filled card themselves.
    destroy_on_failed_load(context, card);
    std::int32_t left = 0, top = 0;
    if (!reader.Int("LEFT", left) || !reader.Int("TOP", top))
        return Ov_No_Value;
    card.Set(Ov_LEFT, left).Set(Ov_TOP, top);
    if (layout == Card_Layout::card4 && !load_own_size(reader, card))
        return Ov_No_Value;
    // The value has to be read even though it is not kept, since the parts come after it in the
    // stream. An object with an owner or a registered prototype name stays as it is.
    if (layout == Card_Layout::card) {
        Ov_Value discarded;
        if (!reader.Value("the discarded object", discarded))
            return Ov_No_Value;
        // Only an object of this document's own making goes.
        if (Ov_Object::Holds_Type(discarded) && Ov_Object(discarded).Is_Valid() &&
            !Ov_Object(discarded).Get_Owner(Ov_LENIENT_READ).Is_Valid() && !context.Prototype_Name(discarded.Payload_Wrapper()))
            Ov_Object(discarded).Destroy();
    }
    // The new card already has a view of its own. CARD, CARD1 and CARD2 have no contents field, so
    // their parts go into this view; the two later layouts replace it.
    Ov_Object contents = Ov_Lenient_Object(card, Ov_OPERATES_ON);
    if (layout == Card_Layout::card3 || layout == Card_Layout::card4) {
        // The view made with the card gives way to the recorded one. Its region is looked up
        // first, because the slot can no longer be read once the contents are destroyed.
        Destroy_If_Valid(Ov_Lenient_Object(contents, VIEW_LOCATION));
        Destroy_If_Valid(contents);
        if (!Object_Of_Kind(reader, "the contents", real_card_proto, false, contents))
            return Ov_No_Value;
        // Contents with an owner would be shared between that owner and this card, the state that
        // Save_Card_Contents refuses to write.
        if (contents.Get_Owner(Ov_LENIENT_READ).Is_Valid())
            return reader.Fail("the contents belong to another already"), Ov_No_Value;
        // The contents are tied to the card by slots and not added as its part, so they are
        // registered for a failed load on their own.
        destroy_on_failed_load(context, contents);
        // Both directions are set together: Save_Card_Contents later takes the contents as lying
        // with their card only if OPERATES_ON and VIEWER name each other.
        card.Set(Ov_OPERATES_ON, contents);
        contents.Set(VIEWER, card, Ov_SET_MAY_CREATE);
    }
    std::vector<Ov_Object> parts;
    // The contents must be the final ones by now, because the list is checked against them and
    // their owners. Parts are added only after the whole list has passed.
    if (!Free_Objects(reader, "the parts", contents, parts))
        return Ov_No_Value;
    for (Ov_Object& part : parts)
        contents.Add_Part(part);
    Ov_Object region;
    if (!Object_Of_Kind(reader, "the view location", Visible_Region, false, region))
        return Ov_No_Value;
    // The region may have come in with the parts above, and adding it twice would end the program.
    // A region that is not yet a part must belong to nothing before it is added.
    if (!region.Is_Part_Of(contents)) {
        if (region.Get_Owner(Ov_LENIENT_READ).Is_Valid())
            return reader.Fail("the view location belongs to another already"), Ov_No_Value;
        contents.Add_Part(region);
    }
    // The former region is fetched before the slot is overwritten. If the slot held A and the
    // record names B, B is set and A destroyed; if both are the same region, the comparison below
    // keeps it alive.
    Ov_Object own_region = Ov_Lenient_Object(contents, VIEW_LOCATION);
    contents.Set(VIEW_LOCATION, region, Ov_SET_MAY_CREATE);
    if (own_region.Is_Valid() && !(own_region == region))
        own_region.Destroy();
    // The marks are read and checked even when no control exists to take them, so a value that is
    // no list fails the load in either case.
    if (layout == Card_Layout::card2) {
        Ov_Value marked;
        if (!reader.Value("the marked objects", marked))
            return Ov_No_Value;
        if (!Ov_Value_List::Holds_Type(marked))
            return reader.Fail("the marked objects are not a list"), Ov_No_Value;
        // Without a behaviour dialog there is nothing to mark them in: they are dropped.
        Ov_Object control = Ov_Lenient_Object(contents, BEHAVIOR_CONTROL);
        if (control.Is_Valid()) {
            // Earlier marks come first and the record's after them: a, b in the control and c in
            // the record give a, b, c. Repeats are not filtered out.
            Ov_Value_List extended = Ov_Value_List::New_Empty_List();
            Ov_Value_List earlier = Ov_Lenient_List(control, MARKED_CARD_OBJECTS);
            for (const Ov_Object& object : Ov_Objects_In(earlier))
                extended.Add(Ov_Value(object.To_Wrapper()));
            for (const Ov_Object& object : Ov_Objects_In(Ov_Value_List(marked)))
                extended.Add(Ov_Value(object.To_Wrapper()));
            control.Set(MARKED_CARD_OBJECTS, Ov_Value(extended.To_Wrapper()), Ov_SET_MAY_CREATE);
        }
    }
    return Ov_Value(card.To_Wrapper());
}

// A loader is called with only the stream and the context, so each record name needs a function of
// its own to pass the layout on.
Ov_Value Load_Card0(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Card(stream, context, Card_Layout::card);
}
Ov_Value Load_Card1(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Card(stream, context, Card_Layout::card1);
}
Ov_Value Load_Card2(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Card(stream, context, Card_Layout::card2);
}
Ov_Value Load_Card3(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Card(stream, context, Card_Layout::card3);
}
Ov_Value Load_Card4(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Card(stream, context, Card_Layout::card4);
}

// [SECTION] Decks

// The pages a deck's book keeps in a document: the cards it holds, a ghost the editor shows
// among them left out. A page it lists that another owner holds would be read back into a
// second owner, and the document would not open.
Ov_Value Cards_To_Save(const Ov_Object& book)
{
    return Parts_To_Save(Ov_Value_Of(pages_held(book)));
}

void Save_Deck(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& deck)
{
    // DECK keeps both sizes or neither, by whether the width is the deck's own; a deck with
    // only one of them its own (its height resized, its width still computed) would lose it:
    // DECK1 has a flag for each.
    const bool own_size = !slot_has_constraint(deck, Ov_WIDTH);
    // Compares "width is own" with "height is computed", which agree exactly when one size is own.
    // Width own and height computed: true == true, so DECK1; width computed and height own: false
    // == false, so DECK1. Both own gives true == false and both computed false == true, so DECK,
    // with its flag true or false.
    const bool each_size = own_size == slot_has_constraint(deck, Ov_HEIGHT);
    context.Save_Type_Name(stream, each_size ? "DECK1" : "DECK");
    context.Save(stream, deck.Get(Ov_LEFT));
    context.Save(stream, deck.Get(Ov_TOP));
    if (each_size) {
        save_own_size(stream, context, deck);
    } else {
        context.Save(stream, Ov_Value(own_size));
        if (own_size) {
            context.Save(stream, deck.Get(Ov_WIDTH));
            context.Save(stream, deck.Get(Ov_HEIGHT));
        }
    }
    // ACTIVE_2 and SATELLITE_OBJECT are read leniently since a deck may lack them; the loader sets
    // them with leave to create the slot.
    context.Save(stream, deck.Get(Ov_ACTIVE_2, Ov_LENIENT_READ));
    context.Save(stream, deck.Get(SATELLITE_OBJECT, Ov_LENIENT_READ));
    Ov_Object book = Ov_Lenient_Object(deck, FLIP_BOOK);
    // A missing book counts as not active, so it is written as an empty list too and the field is
    // always there for the loader.
    context.Save(stream, card_reads::Whole_Or_Object_Truth(book, Ov_ACTIVE) ? Cards_To_Save(book) : Empty_List());
    context.Save(stream, deck.Get(Ov_VALUE));
}

// Reads DECK and DECK1, which differ only in their size fields. Apart from a DECK1's sizes, values
// are kept in local variables until the last field is read, and only then set on the deck.
Ov_Value Load_Deck_Record(std::istream& stream, Ov_Load_Save_Context& context, bool each_size)
{
    Record_Reader reader(stream, context, each_size ? "DECK1" : "DECK");
    Ov_Object deck = Deck_Proto.Create();
    context.Recursive_Load_Ahead(deck.Get_Data());
    destroy_on_failed_load(context, deck);
    std::int32_t left = 0, top = 0, width = 0, height = 0, value = 0;
    bool own_size = false;
    if (!reader.Int("LEFT", left) || !reader.Int("TOP", top))
        return Ov_No_Value;
    // DECK1 lets load_own_size put its sizes on the deck at once. DECK has one flag for both: when
    // it is false, no numbers follow and the deck keeps its computed size.
    if (each_size ? !load_own_size(reader, deck)
                  : (!reader.Bool("the size flag", own_size) ||
                     (own_size && (!reader.Int("WIDTH", width) || !reader.Int("HEIGHT", height)))))
        return Ov_No_Value;
    Ov_Value active, satellite;
    if (!reader.Value("ACTIVE_2", active) || !reader.Value("SATELLITE_OBJECT", satellite))
        return Ov_No_Value;
    // A null value is accepted here and becomes a null object further down, so that the slot holds
    // an object in both cases. ACTIVE_2 is taken as it comes, without a check of its type.
    if (!is_null_document_value(satellite) && !Ov_Object::Holds_Type(satellite))
        return reader.Fail("SATELLITE_OBJECT is not an object"), Ov_No_Value;
    std::vector<Ov_Object> cards;
    if (!Free_Objects(reader, "the cards", deck, cards) || !reader.Int("VALUE", value))
        return Ov_No_Value;
    deck.Set(Ov_LEFT, left).Set(Ov_TOP, top);
    if (own_size)
        deck.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
    deck.Set(Ov_ACTIVE_2, active, Ov_SET_MAY_CREATE)
        .Set(SATELLITE_OBJECT, is_null_document_value(satellite) ? Ov_Value(Ov_Object().To_Wrapper()) : satellite,
             Ov_SET_MAY_CREATE);
    Ov_Object book = Ov_Lenient_Object(deck, FLIP_BOOK);
    // The cards are added from the last to the first: a list A, B, C goes into the book as C, B,
    // A. Walking forwards would turn the order of the pages around.
    for (auto card = cards.rbegin(); card != cards.rend(); ++card)
        book.Add_Part(*card);
    // VALUE is the deck's page index and is set last, when the book holds the cards that the index
    // refers to.
    deck.Set(Ov_VALUE, value);
    return Ov_Value(deck.To_Wrapper());
}

Ov_Value Load_Deck(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Deck_Record(stream, context, false);
}

Ov_Value Load_Deck1(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Deck_Record(stream, context, true);
}

// [SECTION] Page-flip controls

void Save_Page_Flip(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& control)
{
    // A control is as large as its buttons; a learnt move may give it a size of its own, which
    // only PAGE_FLIP1 keeps (PAGE_FLIP's fields with a flag and the size for each of WIDTH and
    // HEIGHT after the place).
    const bool own_size = has_own_size(control);
    context.Save_Type_Name(stream, own_size ? "PAGE_FLIP1" : "PAGE_FLIP");
    // LEFT alone decides for the place: if it is not computed, LEFT and TOP are both written.
    // Otherwise only the false flag is, and a loaded control keeps the formulas of its prototype.
    const bool own_place = !slot_has_constraint(control, Ov_LEFT);
    context.Save(stream, Ov_Value(own_place));
    if (own_place) {
        context.Save(stream, control.Get(Ov_LEFT));
        context.Save(stream, control.Get(Ov_TOP));
    }
    if (own_size)
        save_own_size(stream, context, control);
    context.Save(stream, Ov_Value(Ov_Lenient_Object(control, Ov_OPERATES_ON).To_Wrapper()));
}

// Reads both page-flip records; only PAGE_FLIP1 has the size fields between place and deck. The
// place is set after the last check, and only if the flag was true, since setting it replaces the
// computed one.
Ov_Value Load_Page_Flip_Record(std::istream& stream, Ov_Load_Save_Context& context, bool own_size)
{
    Record_Reader reader(stream, context, own_size ? "PAGE_FLIP1" : "PAGE_FLIP");
    Ov_Object control = Page_Flip_Proto.Create();
    context.Recursive_Load_Ahead(control.Get_Data());
    destroy_on_failed_load(context, control);
    bool own_place = false;
    std::int32_t left = 0, top = 0;
    if (!reader.Bool("the place flag", own_place) ||
        (own_place && (!reader.Int("LEFT", left) || !reader.Int("TOP", top))))
        return Ov_No_Value;
    if (own_size && !load_own_size(reader, control))
        return Ov_No_Value;
    Ov_Object deck;
    // A control may be saved without a deck, so none is allowed here; another kind of object than
    // a deck fails the load.
    if (!Object_Of_Kind(reader, "OPERATES_ON", Deck_Proto, true, deck))
        return Ov_No_Value;
    if (own_place)
        control.Set(Ov_LEFT, left).Set(Ov_TOP, top);
    control.Set(Ov_OPERATES_ON, deck);
    return Ov_Value(control.To_Wrapper());
}

Ov_Value Load_Page_Flip(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Page_Flip_Record(stream, context, false);
}

Ov_Value Load_Page_Flip1(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Page_Flip_Record(stream, context, true);
}

// Each method pairs a function with a wrapper that holds its name. Static objects of one source
// file are made in the order they are defined, so the wrappers stand before the methods that point
// to them.
Ov_Save_Object_Method::Wrapper save_card_contents_wrapper(Save_Card_Contents, "save_card_contents");
const Ov_Save_Object_Method save_card_contents(&save_card_contents_wrapper, Save_Card_Contents);
Ov_Save_Object_Method::Wrapper save_card_wrapper(Save_Card, "save_card");
Ov_Save_Object_Method::Wrapper save_deck_wrapper(Save_Deck, "save_deck");
Ov_Save_Object_Method::Wrapper save_page_flip_wrapper(Save_Page_Flip, "save_page_flip");
Ov_Load_Method::Wrapper load_card0_wrapper(Load_Card0, "load_card0");
Ov_Load_Method::Wrapper load_card1_wrapper(Load_Card1, "load_card1");
Ov_Load_Method::Wrapper load_card2_wrapper(Load_Card2, "load_card2");
Ov_Load_Method::Wrapper load_card3_wrapper(Load_Card3, "load_card3");
Ov_Load_Method::Wrapper load_card4_wrapper(Load_Card4, "load_card4");
Ov_Load_Method::Wrapper load_deck_wrapper(Load_Deck, "load_deck");
Ov_Load_Method::Wrapper load_deck1_wrapper(Load_Deck1, "load_deck1");
Ov_Load_Method::Wrapper load_page_flip_wrapper(Load_Page_Flip, "load_page_flip");
Ov_Load_Method::Wrapper load_page_flip1_wrapper(Load_Page_Flip1, "load_page_flip1");

const Ov_Load_Method load_card0(&load_card0_wrapper, Load_Card0);
const Ov_Load_Method load_card1(&load_card1_wrapper, Load_Card1);
const Ov_Load_Method load_card2(&load_card2_wrapper, Load_Card2);
const Ov_Load_Method load_card3(&load_card3_wrapper, Load_Card3);
const Ov_Load_Method load_card4(&load_card4_wrapper, Load_Card4);
const Ov_Load_Method load_deck(&load_deck_wrapper, Load_Deck);
const Ov_Load_Method load_deck1(&load_deck1_wrapper, Load_Deck1);
const Ov_Load_Method load_page_flip(&load_page_flip_wrapper, Load_Page_Flip);
const Ov_Load_Method load_page_flip1(&load_page_flip1_wrapper, Load_Page_Flip1);

}  // namespace

// These three are declared extern in the header and so stand outside the unnamed namespace, while
// their wrappers and functions can stay inside it.
const Ov_Save_Object_Method save_card(&save_card_wrapper, Save_Card);
const Ov_Save_Object_Method save_deck(&save_deck_wrapper, Save_Deck);
const Ov_Save_Object_Method save_page_flip(&save_page_flip_wrapper, Save_Page_Flip);

// Order matters within: the view prototype comes before the card that operates on it and before
// the swap that uses its region, and registration comes last, when the handles are filled.
void make_card_object_prototypes(Ov_Load_Save_Context& context)
{
    real_card_proto = Card_View.Create("Real_Card_Proto");
    real_card_proto.Set(SLOTS_TO_SAVE, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVE_OBJECT_METHOD, Ov_Value(save_card_contents), Ov_SET_MAY_CREATE);
    // This is the region of real_card_proto itself, looked up and not created, so it lives only as
    // long as that prototype.
    Card_View_Location = Ov_Lenient_Object(real_card_proto, VIEW_LOCATION);

    Card_Proto = Card.Create("Card_Proto");
    // Slots set without Ov_SET_MAY_CREATE, here OPERATES_ON and VISIBLE, are expected to exist on
    // the Card prototype already; the others may be new to it.
    Card_Proto.Set(TOOL_ITEM_VALUE, 8, Ov_SET_MAY_CREATE)
        .Set(Ov_GROWING, false, Ov_SET_MAY_CREATE)
        .Set(Ov_OPERATES_ON, real_card_proto)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(VALUE_SLOTS, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, object_is_visible)
        .Set(Ov_SAVE_OBJECT_METHOD, Ov_Value(save_card), Ov_SET_MAY_CREATE);

    card_view_swap = Ov_Load_Object_Swap.Create("card view swap");
    Ov_Value_List keys = Ov_Value_List::New_Empty_List();
    // Place, size and the two styles are the slots named for a "CARD_VIEW" object. The keys go
    // into the list as plain integers.
    for (Ov_Slot_Key key : {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_LINE_STYLE, Ov_FILL_STYLE})
        keys.Add(int{key});
    card_view_swap.Set(Ov_ITEM_PROTOTYPE, Card_View_Location).Set(SLOTS_TO_SAVE, Ov_Value(keys.To_Wrapper()));
    junk_card = Ov_Rectangle.Create("junk card");
    junk_card.Set(SLOTS_TO_SAVE, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object), Ov_SET_MAY_CREATE);

    Page_Flip_Proto = Page_Flip.Create("Page_Flip_Proto");
    Page_Flip_Proto.Set(TOOL_ITEM_VALUE, 8, Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, true, Ov_SET_MAY_CREATE)
        .Set(SUB_VISIBLE, object_is_visible, Ov_SET_MAY_CREATE)
        .Set(Ov_SAVE_OBJECT_METHOD, Ov_Value(save_page_flip), Ov_SET_MAY_CREATE);

    Ov_Value_List value = Ov_Value_List::New_Empty_List();
    value.Add(Ov_Value(VALUE_Holder.To_Wrapper()));
    // Unlike the card and the control, the deck gets no new prototype here: these five slots are
    // put on the existing Deck_Proto. A slot added to this chain must also be added to the list in
    // cleanup_card_object_prototypes, or it stays behind.
    Deck_Proto.Set(TOOL_ITEM_VALUE, 7, Ov_SET_MAY_CREATE)
        .Set(Ov_GROWING, false, Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(VALUE_SLOTS, Ov_Value(value.To_Wrapper()), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVE_OBJECT_METHOD, Ov_Value(save_deck), Ov_SET_MAY_CREATE);

    // The group is reached from the card through VIEWER, and "CARD_AGG" one step further through
    // the group's own VIEWER, so both lookups need Card_Proto complete.
    Ov_Object card_group = Ov_Lenient_Object(Card_Proto, VIEWER);
    context.Add_Prototype("REAL_CARD", real_card_proto.To_Wrapper());
    context.Add_Prototype("CARD_VIEW", card_view_swap.To_Wrapper());
    context.Add_Prototype("CARD_VIEW1", Card_View_Location.To_Wrapper());
    context.Add_Prototype("CARD_GROUP", card_group.To_Wrapper());
    context.Add_Prototype("CARD_AGG", Ov_Lenient_Object(card_group, VIEWER).To_Wrapper());
    context.Add_Prototype("CARD_CONTENTS", junk_card.To_Wrapper());
    // The names must match those the save methods write: a "CARD4" record from Save_Card reaches
    // Load_Card only through the entry of that same name.
    context.Add_Loader("CARD", load_card0);
    context.Add_Loader("CARD1", load_card1);
    context.Add_Loader("CARD2", load_card2);
    context.Add_Loader("CARD3", load_card3);
    context.Add_Loader("CARD4", load_card4);
    context.Add_Prototype("CARD_TYPE", Card_Proto.To_Wrapper());
    context.Add_Loader("PAGE_FLIP", load_page_flip);
    context.Add_Loader("PAGE_FLIP1", load_page_flip1);
    context.Add_Prototype("PAGE_FLIP_TYPE", Page_Flip_Proto.To_Wrapper());
    context.Add_Loader("DECK", load_deck);
    context.Add_Loader("DECK1", load_deck1);
    context.Add_Prototype("DECK_TYPE", Deck_Proto.To_Wrapper());
}

void cleanup_card_object_prototypes()
{
    // Users go before what they use: the card and the swap are destroyed before real_card_proto,
    // which holds the contents and the region they refer to. Pointers are listed so that the
    // handles themselves are emptied, and a second call then finds nothing to destroy.
    for (Ov_Object* handle : {&Card_Proto, &Page_Flip_Proto, &card_view_swap, &junk_card, &real_card_proto}) {
        if (handle->Is_Valid())
            handle->Destroy();
        *handle = Ov_Object();
    }
    Card_View_Location = Ov_Object();
    // The deck prototype belongs to init_card_prototypes, so only the slots added here are taken
    // off. If it has been destroyed already, there is nothing to remove.
    if (Deck_Proto.Is_Valid())
        for (Ov_Slot_Key key : {TOOL_ITEM_VALUE, Ov_GROWING, GUIDE_OBJECT, VALUE_SLOTS, Ov_SAVE_OBJECT_METHOD})
            Deck_Proto.Remove_Slot(key);
}
