/*
 * Writes connections, chains, locations, point names and reverse markers into a document and reads
 * them back. Each saver writes a type name and then its parts, and the loader for that name must
 * take the parts in the same order. Most loaders draw them through Part_Reader, which keeps its
 * failure in the stream itself, so a loader can ask for all its parts and test once before
 * building the result. Add_Geometry_Savers_And_Loaders ties loaders to type names and savers to
 * type tags.
 */
#include "descriptions/geometry/Geometry_Saved_Forms.h"

#include <iostream>
#include <string>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/geometry/Chain.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name.h"
#include "graphics/Ov_Coordinates.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Document_Text.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Written_By_Reference.h"

namespace {

// [SECTION] Reading parts

// Reads the parts one after the other, each checked as it comes; the first part that is
// missing or refused fails the whole load.
class Part_Reader {
public:
    Part_Reader(std::istream& stream, Ov_Load_Save_Context& context) : stream(stream), context(context) {}

    bool Failed() const { return stream.fail(); }

    Ov_Value Any()
    {
        // After a failure nothing more is taken from the stream: the remaining parts come back as
        // no value, and the first reason for refusal is the one that stands.
        if (Failed())
            return Ov_No_Value;
        return context.Load(stream);
    }
    // A list of Point_Names; a null item is an empty list.
    Ov_Value_List Points()
    {
        Ov_Value value = Any();
        if (Failed())
            return Ov_Value_List();
        // The class test matters because an integer 0 or a false also has a zero payload; those
        // are not null items and are refused below as no list.
        if (!value.Has_Value() || (!value.Get_Payload() && Ov_Type_Class(value.Get_Tag()) == Ov_WRAPPER_CLASS))
            return Ov_Value_List::New_Empty_List();
        if (!Ov_Value_List::Holds_Type(value)) {
            Refuse("a list of point names is no list");
            return Ov_Value_List();
        }
        Ov_Value_List list(value);
        // One wrong item refuses the whole list, so a list returned without failure holds point
        // names and nothing else.
        for (list.Start(); !list.Past_Last(); list.Next())
            if (!Holds_Point_Name(list.Get())) {
                Refuse("a list of point names holds something else");
                return Ov_Value_List();
            }
        return list;
    }
    bool Flag()
    {
        Ov_Value value = Any();
        if (!Failed() && value.Get_Tag() != Ov_BOOL_TAG)
            Refuse("a flag is no truth value");
        // Failed() is asked again because the refusal just above may have failed the stream; a
        // value of the wrong type then gives false and not its payload.
        return !Failed() && value.Get_Payload() != 0;
    }
    int Number()
    {
        Ov_Value value = Any();
        if (!Failed() && value.Get_Tag() != Ov_INT_TAG && value.Get_Tag() != Ov_LONG_TAG)
            Refuse("a coordinate is no whole number");
        // The 0 after a failure only fills the place; the loader drops it when it tests Failed().
        return Failed() ? 0 : value.Payload_Int();
    }
    // An object, or the null object for a part without value.
    Ov_Object Object()
    {
        Ov_Value value = Any();
        // Tested before the type, so a null reference is no reason to refuse: a location saved
        // without a reference object loads again without one.
        if (Failed() || !value.Get_Payload())
            return Ov_Object();
        if (!Ov_Object::Holds_Type(value)) {
            Refuse("a location's reference is no object");
            return Ov_Object();
        }
        return Ov_Object(value);
    }
    void Refuse(const std::string& reason) { Ov_Refuse_Document(stream, reason); }

private:
    // Both are borrowed from the loader that makes the reader and must outlive it.
    std::istream& stream;
    Ov_Load_Save_Context& context;
};

// [SECTION] Connect and Chain

void save_connect(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Connect connect(value);
    // Loaded_Connect reads the parts in this order: guide, guide points, object points, flag.
    // Documents already written under this name keep that layout, so another layout needs another
    // name.
    context.Save_Type_Name(stream, "CONNECT1");
    context.Save(stream, connect.Get_Guide());
    context.Save(stream, Ov_Value(connect.Get_Guide_Points().To_Wrapper()));
    context.Save(stream, Ov_Value(connect.Get_Object_Points().To_Wrapper()));
    context.Save(stream, Ov_Value(connect.Get_Ignore_Directional()));
}

// A Connect or Chain is announced to the numbering before its parts are read, and its parts
// are written into that same data: a description inside its guide may name it (the saver
// numbered it before writing them), as a learnt alignment inside the guide of the
// connection it aligns by does.
Ov_Value Loaded_Connect(std::istream& stream, Ov_Load_Save_Context& context, bool with_flag)
{
    Connect connect(Ov_No_Value, Ov_Value_List::New_Empty_List(), Ov_Value_List::New_Empty_List(), false);
    // This must come before the first part is read; a reference to this Connect met inside the
    // guide could not be resolved otherwise.
    context.Recursive_Load_Ahead(connect.Get_Data());
    Part_Reader parts(stream, context);
    Ov_Value guide = parts.Any();
    Ov_Value_List guide_points = parts.Points();
    Ov_Value_List object_points = parts.Points();
    // with_flag is tested first because a CONNECT record holds no flag; asking for one would
    // swallow the item that follows the record.
    bool ignore_directional = with_flag && parts.Flag();
    if (parts.Failed())
        return Ov_No_Value;
    // Written through the data pointer and not by the setters: something read inside the guide may
    // already share this data, and a setter would then detach a private copy and leave that other
    // holder with the empty fields.
    Connect_Data& data = *connect.Get_Data();
    data.guide = guide;
    data.guide_points = guide_points;
    data.object_points = object_points;
    data.ignore_directional = ignore_directional;
    return connect.To_Value();
}

Ov_Value load_connect1(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Loaded_Connect(stream, context, true);
}

Ov_Value load_connect(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Loaded_Connect(stream, context, false);
}

void save_chain(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Chain chain(value);
    context.Save_Type_Name(stream, "CHAIN");
    // The getters return references to values that outlast the loop, so their addresses can be
    // listed. The order is the one load_chain reads.
    for (const Ov_Value* part :
         {&chain.Get_Guide(), &chain.Get_Guide_Points(), &chain.Get_Next_Points(), &chain.Get_Object_Points()})
        context.Save(stream, *part);
}

Ov_Value load_chain(std::istream& stream, Ov_Load_Save_Context& context)
{
    Chain chain(Ov_No_Value, Ov_No_Value, Ov_No_Value, Ov_No_Value);
    context.Recursive_Load_Ahead(chain.Get_Data());
    Part_Reader parts(stream, context);
    Ov_Value guide = parts.Any();
    Ov_Value_List guide_points = parts.Points();
    Ov_Value_List next_points = parts.Points();
    Ov_Value_List object_points = parts.Points();
    if (parts.Failed())
        return Ov_No_Value;
    // Filled in place for the same reason as in Loaded_Connect: the data may already have other
    // holders.
    Chain_Data& data = *chain.Get_Data();
    data.guide = guide;
    // A Chain keeps plain values, so the checked lists are wrapped again; a null item in the
    // document thus ends as an empty list and not as no value.
    data.guide_points = Ov_Value(guide_points.To_Wrapper());
    data.next_points = Ov_Value(next_points.To_Wrapper());
    data.object_points = Ov_Value(object_points.To_Wrapper());
    return Ov_Value(chain.To_Wrapper());
}

// [SECTION] Locations

// The object a saved location is taken relative to: its reference when a document can write
// it, else the nearest owner that can, with the points moved into that owner's coordinates.
// A deck is located through its flip book, which only the deck's record writes.
void Refer_To_What_Is_Written(const Ov_Load_Save_Context& context, bool as_line, Ov_Object& reference, int& a,
                              int& b, int& c, int& d)
{
    Ov_Object written = reference;
    // Climbs from the reference through its owners and stops at the first one a document can
    // write, or with an invalid object when there is none.
    while (written.Is_Valid() && !Ov_Has_Save_Method(written) && !Ov_Written_By_Reference(context, Ov_Value(written.To_Wrapper())))
        written = written.Get_Owner(Ov_GET_ERROR_VALUE);
    // Either no owner can be written or the reference itself can; in both cases the caller's
    // object and numbers stay as they are.
    if (!written.Is_Valid() || written == reference)
        return;
    // The results go to a copy first, so that a failure at the second point cannot leave the
    // location half moved. For a reference whose origin lies at (10, 20) in the written owner, a =
    // 5 and b = 7 become 15 and 27; c and d are translated only for a line and are otherwise
    // carried over unchanged.
    int moved[4] = {a, b, c, d};
    if (!Ov_Translate_Coordinates(reference, a, b, written, moved[0], moved[1]) ||
        (as_line && !Ov_Translate_Coordinates(reference, c, d, written, moved[2], moved[3])))
        return;
    reference = written;
    a = moved[0], b = moved[1], c = moved[2], d = moved[3];
}

void save_location(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Ov_Inter_Location location(value);
    bool as_line = false;
    Ov_Object reference;
    int a = 0, b = 0, c = 0, d = 0;
    location.Get_Location(as_line, reference, a, b, c, d);
    // Works on the local numbers, so the location being saved keeps its own reference.
    Refer_To_What_Is_Written(context, as_line, reference, a, b, c, d);
    context.Save_Type_Name(stream, "LOCATION1");
    context.Save(stream, Ov_Value(as_line));
    context.Save(stream, Ov_Value(reference.To_Wrapper()));
    for (int number : {a, b, c, d})
        context.Save(stream, Ov_Value(number));
    context.Save(stream, Ov_Value(location.Get_Directional()));
}

// A location on a deck is read on its flip book, through which decks are located: the saver
// wrote a location on the flip book on its deck, and its numbers come back as they were. A
// learnt place in a deck (a card's page, at the book's origin) is taken by its numbers, so
// read on the deck it would put the card off its page.
void Refer_Deck_To_Its_Flip_Book(Ov_Inter_Location& location)
{
    const Ov_Object deck = location.Get_Ref_Obj();
    if (!deck.Is_Valid() || !Is_Instance_Of_Prototype(deck, Deck_Proto))
        return;
    const Ov_Object book = Ov_Lenient_Object(deck, FLIP_BOOK);
    // Only a book that the deck itself owns is taken; otherwise the location stays on the deck.
    // Translate_To changes the reference and the numbers together, so the place meant is the same.
    if (book.Is_Valid() && book.Get_Owner(Ov_LENIENT_READ) == deck)
        location.Translate_To(book);
}

Ov_Value Loaded_Location(std::istream& stream, Ov_Load_Save_Context& context, bool with_flag)
{
    Part_Reader parts(stream, context);
    // Each part has its own statement because the reads must follow the document's order; as
    // arguments of a single call their order would be left open by C++.
    bool as_line = parts.Flag();
    Ov_Object reference = parts.Object();
    int a = parts.Number();
    int b = parts.Number();
    int c = parts.Number();
    int d = parts.Number();
    // A LOCATION record has no such flag: it counts as directional, and nothing is read for it.
    bool directional = !with_flag || parts.Flag();
    if (parts.Failed())
        return Ov_No_Value;
    Ov_Inter_Location location(as_line, reference, a, b, c, d, true, directional);
    Refer_Deck_To_Its_Flip_Book(location);
    return Ov_Value(location.To_Wrapper());
}

Ov_Value load_location1(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Loaded_Location(stream, context, true);
}

Ov_Value load_location0(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Loaded_Location(stream, context, false);
}

// [SECTION] Point names

void save_point_name(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "POINT_NAME");
    // The number is written straight to the stream, not as a value through the context, so
    // load_point_name has to read the number and its line end itself.
    stream << value.Payload_Int() << '\n';
}

Ov_Value load_point_name(std::istream& stream, Ov_Load_Save_Context&)
{
    std::int32_t number = 0;
    if (!Ov_Read_Document_Int(stream, number))
        return Ov_No_Value;
    // Exactly one line end, "\n" or "\r\n"; a document whose last line end is missing loads.
    int next = stream.peek();
    // peek leaves the character in the stream, so a '\r' is taken only once seen, and the
    // character after it is checked before it is taken. "12\r\n" and "12\n" both load, while
    // "12\r" followed by anything else is refused.
    if (next == '\r') {
        stream.get();
        next = stream.peek();
        if (next != '\n') {
            Ov_Refuse_Document(stream, "a point name's line does not end");
            return Ov_No_Value;
        }
    }
    if (next == '\n')
        stream.get();
    else if (next != std::char_traits<char>::eof()) {
        Ov_Refuse_Document(stream, "a point name's line does not end");
        return Ov_No_Value;
    }
    // Looking past the last character sets the end-of-file bit. Only that bit is cleared, so a
    // point name that closes the document does not leave the stream in a bad state, while a real
    // failure would still show.
    stream.clear(stream.rdstate() & ~std::ios::eofbit);
    // Checked before the cast, so that 0, a negative number or one above Last_Point_Name does not
    // become a Point_Name.
    if (number < 1 || number > Last_Point_Name) {
        Ov_Refuse_Document(stream, "the point name " + std::to_string(number) + " is not one of 1 to 48");
        return Ov_No_Value;
    }
    return Point_Name_Value(static_cast<Point_Name>(number));
}

// [SECTION] Reverse markers

void save_reverse_object(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& marker)
{
    context.Save_Type_Name(stream, "REVERSE_OBJECT");
    std::cout << "** Note ** trying to save a Reverse_Marker, obj=" << marker << std::endl;
    // Only the object the marker stands for is written; the loader makes a fresh marker around it.
    context.Save(stream, Ov_Value(marker.Get_Object(REVERSE_OBJECT).To_Wrapper()));
}

Ov_Value load_reverse_object(std::istream& stream, Ov_Load_Save_Context& context)
{
    Ov_Value loaded = context.Load(stream);
    if (stream.fail())
        return Ov_No_Value;
    Ov_Object object = Ov_Object::Holds_Type(loaded) ? Ov_Object(loaded) : Ov_Object();
    // Reverse_Marker is itself an object that must have been made before a marker can be created
    // from it, so a load that comes earlier is refused like one without an object.
    if (!object.Is_Valid() || !Reverse_Marker.Is_Valid()) {
        Ov_Refuse_Document(stream, "a reverse marker stands for no object");
        return Ov_No_Value;
    }
    Ov_Object marker = Reverse_Marker.Create();
    // The same slot links both ways: on the marker it holds the object, and on the object it holds
    // the marker, so each can be reached from the other.
    marker.Set(REVERSE_OBJECT, object);
    object.Add(REVERSE_OBJECT, marker);
    return Ov_Value(marker.To_Wrapper());
}

// Each wrapper pairs a function with its name. They are defined ahead of the methods that hold
// their addresses because objects at this level are constructed in the order they stand in the
// file.
Ov_Load_Method::Wrapper load_connect_wrapper(load_connect, "load_connect");
Ov_Load_Method::Wrapper load_connect1_wrapper(load_connect1, "load_connect1");
Ov_Save_Method::Wrapper save_connect_wrapper(save_connect, "save_connect");
Ov_Load_Method::Wrapper load_chain_wrapper(load_chain, "load_chain");
Ov_Save_Method::Wrapper save_chain_wrapper(save_chain, "save_chain");
Ov_Load_Method::Wrapper load_location0_wrapper(load_location0, "load_location0");
Ov_Load_Method::Wrapper load_location1_wrapper(load_location1, "load_location1");
Ov_Save_Method::Wrapper save_location_wrapper(save_location, "save_location");
Ov_Load_Method::Wrapper load_point_name_wrapper(load_point_name, "load_point_name");
Ov_Save_Method::Wrapper save_point_name_wrapper(save_point_name, "save_point_name");
Ov_Load_Method::Wrapper load_reverse_object_wrapper(load_reverse_object, "load_reverse_object");
Ov_Save_Object_Method::Wrapper save_reverse_object_wrapper(save_reverse_object, "save_reverse_object");

}  // namespace

const Ov_Load_Method load_connect_method(&load_connect_wrapper, load_connect);
const Ov_Load_Method load_connect1_method(&load_connect1_wrapper, load_connect1);
const Ov_Save_Method save_connect_method(&save_connect_wrapper, save_connect);
const Ov_Load_Method load_chain_method(&load_chain_wrapper, load_chain);
const Ov_Save_Method save_chain_method(&save_chain_wrapper, save_chain);
const Ov_Load_Method load_location0_method(&load_location0_wrapper, load_location0);
const Ov_Load_Method load_location1_method(&load_location1_wrapper, load_location1);
const Ov_Save_Method save_location_method(&save_location_wrapper, save_location);
const Ov_Load_Method load_point_name_method(&load_point_name_wrapper, load_point_name);
const Ov_Save_Method save_point_name_method(&save_point_name_wrapper, save_point_name);
const Ov_Load_Method load_reverse_object_method(&load_reverse_object_wrapper, load_reverse_object);
const Ov_Save_Object_Method save_reverse_object_method(&save_reverse_object_wrapper, save_reverse_object);

// A loader is found by the type name in the text, a saver by the type tag of the value. Two names
// can therefore lead to one type: CONNECT and CONNECT1 both load a Connect, whose single saver
// writes CONNECT1. The names must match those the savers pass to Save_Type_Name.
void Add_Geometry_Savers_And_Loaders(Ov_Load_Save_Context& context)
{
    context.Add_Loader("CONNECT", load_connect_method);
    context.Add_Loader("CONNECT1", load_connect1_method);
    context.Add_Saver(Connect::Type_Tag(), save_connect_method);
    context.Add_Loader("CHAIN", load_chain_method);
    context.Add_Saver(Chain::Type_Tag(), save_chain_method);
    context.Add_Loader("LOCATION", load_location0_method);
    context.Add_Loader("LOCATION1", load_location1_method);
    context.Add_Saver(Ov_Inter_Location::Type_Tag(), save_location_method);
    context.Add_Loader("POINT_NAME", load_point_name_method);
    context.Add_Saver(Point_Name_Tag(), save_point_name_method);
    // Only the loader is registered here: a reverse marker is an ordinary object without a type
    // tag of its own, and its saver is the object method save_reverse_object_method.
    context.Add_Loader("REVERSE_OBJECT", load_reverse_object_method);
}
