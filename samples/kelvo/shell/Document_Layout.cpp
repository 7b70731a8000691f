#include "shell/Document_Layout.h"

#include <iostream>
#include <optional>
#include <unordered_set>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Start_Situation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Parts_To_Save.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Type_Tags.h"
#include "shell/Shell_Reads_internal.h"

namespace {

// A loaded object that the document may place: not a part of anything and not an object the
// program registered for documents (the drawing area, a prototype), which a document names
// only to refer to it.
bool Is_Free_Object(const Ov_Object& object)
{
    if (!object.Is_Valid() || object.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid())
        return false;
    return Ov_Default_Load_Save_Context.Prototype_Name(object.Get_Data()) == nullptr;
}

bool Is_Object_Value(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_OBJECT_TAG && value.Get_Payload() != 0;
}

// The next value, or nothing when the document ends there or the value is damaged: either
// way nothing after it can be read.
std::optional<Ov_Value> Read_Next(std::istream& stream, Ov_Load_Save_Context& context)
{
    Ov_Value value = context.Load(stream);
    if (!stream)
        return std::nullopt;
    return value;
}

bool Acceptable_Behaviour(const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_OBJECT_TAG && value.Get_Tag() != Ov_NULL_WRAPPER_TAG)
        return false;
    if (!value.Get_Payload())
        return true;
    Ov_Object holder(value);
    return holder.Is_Instance_Of(Behavior_Holder) && Is_Free_Object(holder) &&
           !Situation_Owners_Loop(holder.Get_Without_Error(START_SITUATION)) &&
           Situation_Value_Refused(holder.Get_Without_Error(START_SITUATION)).empty();
}

// Says why a behaviour read is left out when its first situation gives a slot a value the
// slot refuses; the other reasons the text or the loaders have said already.
void Say_Situation_Refused(const Ov_Value& behaviour)
{
    if (behaviour.Get_Tag() != Ov_OBJECT_TAG || !behaviour.Get_Payload())
        return;
    const std::string why = Situation_Value_Refused(Ov_Object(behaviour).Get_Without_Error(START_SITUATION));
    if (!why.empty())
        std::cerr << "** Document refused: " << why << " (in a behaviour's first situation)" << std::endl;
}

// Value 5 as objects, or nothing when it is no list or holds anything else.
std::optional<std::vector<Ov_Object>> Marked_Objects(const Ov_Value& value)
{
    if (!Ov_Value_List::Holds_Type(value))
        return std::nullopt;
    std::vector<Ov_Object> objects;
    for (const Ov_Value& item : Ov_Items_In(Ov_List_In(value))) {
        if (!Is_Object_Value(item))
            return std::nullopt;
        objects.push_back(Ov_Object(item));
    }
    return objects;
}

// Whether the object is one of the parts or lies inside one.
bool Placed_Among(const Ov_Object& object, const std::unordered_set<const void*>& parts)
{
    for (Ov_Object step = object; step.Is_Valid(); step = step.Get_Owner(Ov_GET_ERROR_VALUE))
        if (parts.count(step.Get_Data()))
            return true;
    return false;
}

// Whether the object and everything that holds it are the document's own, the outermost
// holder free: a view the drawing no longer holds, alone or inside groups taken out of it.
bool Held_Only_By_Free_Objects(const Ov_Object& object)
{
    Ov_Object step = object;
    for (Ov_Object owner; step.Is_Valid() && (owner = step.Get_Owner(Ov_GET_ERROR_VALUE)).Is_Valid(); step = owner)
        if (Ov_Default_Load_Save_Context.Prototype_Name(step.Get_Data()))
            return false;
    return Is_Free_Object(step);
}

// The checks that keep a document from placing what it may only refer to: the reason it
// fails them, or null.
const char* Invalid_Contents(const Document_Contents& contents)
{
    if (!contents.parts_only && !contents.view.Is_Instance_Of(Window_View_Proto))
        return "its view is no window view";
    std::unordered_set<const void*> seen;
    seen.reserve(contents.parts.size());
    for (const Ov_Object& part : contents.parts)
        if (!Is_Free_Object(part) || !seen.insert(part.Get_Data()).second)
            return "a part is listed twice, belongs to another object or to the program";
    // The view is one of the parts, or lies inside one (the user may group it with other
    // things like any window view), or is a view of its own that the drawing no longer
    // holds (the user took it out of the drawing, and it still gives the run window). So
    // taken out, it may still lie in groups that a behaviour names, which the document then
    // writes with their parts.
    if (!contents.parts_only && !Placed_Among(contents.view, seen) && !Held_Only_By_Free_Objects(contents.view))
        return "its view belongs to an object outside the drawing or to the program";
    for (const Ov_Value& behaviour : contents.behaviours)
        if (!Acceptable_Behaviour(behaviour))
            return "a behaviour is no behaviour of its own";
    return nullptr;
}

// Values 1 to 3, which the document cannot open without: nothing when one is missing,
// damaged or of the wrong kind, with the reason in `why`.
std::optional<Document_Contents> Read_Drawing(std::istream& stream, Ov_Load_Save_Context& context, const char*& why)
{
    Document_Contents contents;
    std::optional<Ov_Value> first = Read_Next(stream, context);
    Ov_ID_Tag tag = first ? first->Get_Tag() : Ov_NO_VALUE_TAG;
    if (tag != Ov_BOOL_TAG && tag != Ov_INT_TAG && tag != Ov_LONG_TAG) {
        why = "its first value is no bool or number";
        return std::nullopt;
    }
    contents.parts_only = bool(*first);
    if (!contents.parts_only) {
        std::optional<Ov_Value> view = Read_Next(stream, context);
        if (!view || !Is_Object_Value(*view)) {
            why = "its view is no object";
            return std::nullopt;
        }
        contents.view = Ov_Object(*view);
    }
    std::optional<Ov_Value> parts = Read_Next(stream, context);
    if (!parts || !Ov_Value_List::Holds_Type(*parts)) {
        why = "its parts are no list";
        return std::nullopt;
    }
    for (const Ov_Value& item : Ov_Items_In(Ov_List_In(*parts))) {
        if (!Is_Object_Value(item)) {
            why = "a part is no object";
            return std::nullopt;
        }
        contents.parts.push_back(Ov_Object(item));
    }
    if ((why = Invalid_Contents(contents)))
        return std::nullopt;
    return contents;
}

// Whether nothing but white space is left: the document ends here.
bool At_End(std::istream& stream)
{
    stream >> std::ws;
    return stream.peek() == std::char_traits<char>::eof();
}

// The next value, when it loaded and `fits` takes it. A value that loaded and does not fit
// is taken back on its own: what it made goes again and the parts it took are given back,
// while the values before it stay.
template <typename Fits>
std::optional<Ov_Value> Read_Optional(std::istream& stream, Ov_Load_Save_Context& context, Fits fits)
{
    std::optional<Ov_Value> next = Read_Next(stream, context);
    if (!next || fits(*next))
        return next;
    context.Undo_Last_Load();
    return std::nullopt;
}

// Values 4 and 5, which the document opens without: the behaviours in key order up to the
// first that is missing, damaged or no behaviour of its own, and, when all nine were read,
// the marked objects when they are a list of objects. A value fits only while the contents
// read so far still do: it may not take a part of the drawing or a behaviour before it as a
// part of its own. A value that is there and left out is said on the error stream; a
// document that simply ends sooner is read without a word.
void Read_Behaviours_And_Marks(std::istream& stream, Ov_Load_Save_Context& context, Document_Contents& contents)
{
    for (Ov_Slot_Key key : Mouse_Event_Keys()) {
        if (At_End(stream))
            return;
        std::optional<Ov_Value> behaviour = Read_Optional(stream, context, [&contents](const Ov_Value& value) {
            contents.behaviours.push_back(value);
            const bool fits = !Invalid_Contents(contents);
            contents.behaviours.pop_back();
            if (!fits)
                Say_Situation_Refused(value);
            return fits;
        });
        if (!behaviour) {
            std::cerr << "** Document read in part: the events from " << Ov_Get_Slot_Name(key)
                      << " on have no behaviour" << std::endl;
            return;
        }
        contents.behaviours.push_back(*behaviour);
    }
    if (At_End(stream))
        return;
    std::optional<Ov_Value> marked = Read_Optional(stream, context, [&contents](const Ov_Value& value) {
        return Marked_Objects(value) && !Invalid_Contents(contents);
    });
    if (marked)
        contents.marked = Marked_Objects(*marked);
    else
        std::cerr << "** Document read in part: it has no marked card objects" << std::endl;
}

}  // namespace

std::array<Ov_Object, 9> Mouse_Events_Of(const Ov_Object& event_holder)
{
    std::array<Ov_Object, 9> events;
    const auto& keys = Mouse_Event_Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Ov_Value& event = event_holder.Get_Without_Error(keys[i]);
        if (Is_Object_Value(event))
            events[i] = Ov_Object(event);
    }
    return events;
}

bool Lies_Inside_A_Drawing(const Ov_Object& object)
{
    for (Ov_Object owner = object.Get_Owner(Ov_GET_ERROR_VALUE); owner.Is_Valid();
         owner = owner.Get_Owner(Ov_GET_ERROR_VALUE))
        if (owner.Is_Instance_Of(Drawing_Group))
            return true;
    return false;
}

void Write_Document(std::ostream& stream, const Ov_Object& drawing_area, const Ov_Object& event_holder,
                    const Ov_Value& marked_objects)
{
    Ov_Load_Save_Context& context = Ov_Default_Load_Save_Context;
    context.Forget_Items();
    context.Save(stream, Ov_Value(false));
    context.Save(stream, drawing_area.Get(VIEW_LOCATION));
    Ov_Value_List parts = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& part : Ov_Items_In(Ov_Parts_To_Save(drawing_area.Get(Ov_GRAPHICAL_PARTS))))
        if (!Ov_Object(part).Is_Instance_Of(Delete_Marker))
            parts.Add(part, true, false);
    context.Save(stream, Ov_Value(parts.To_Wrapper()));
    for (const Ov_Object& event : Mouse_Events_Of(event_holder))
        context.Save(stream, event.Is_Valid() ? event.Get(ACTIONS) : Ov_Value_Of(Ov_Object()));
    Ov_Value_List inside = Ov_Value_List::New_Empty_List();
    if (Ov_Value_List::Holds_Type(marked_objects))
        for (const Ov_Value& marked : Ov_Items_In(Ov_List_In(marked_objects)))
            if (Is_Object_Value(marked) && Lies_Inside_A_Drawing(Ov_Object(marked)))
                inside.Add(marked, true, false);
    context.Save(stream, Ov_Value(inside.To_Wrapper()));
    context.Forget_Items();
}

std::optional<Document_Contents> Read_Document(std::istream& stream)
{
    Ov_Load_Save_Context& context = Ov_Default_Load_Save_Context;
    context.Forget_Items();
    // A document refused whole leaves nothing: what its items made before it was refused
    // goes again.
    context.Keep_Undo_Steps();
    const char* why = nullptr;
    std::optional<Document_Contents> contents = Read_Drawing(stream, context, why);
    if (contents) {
        Read_Behaviours_And_Marks(stream, context, *contents);
        context.Drop_Kept_Steps();
    } else {
        context.Undo_Kept_Steps();
        std::cerr << "** Document refused: " << why << std::endl;
    }
    context.Forget_Items();
    return contents;
}
