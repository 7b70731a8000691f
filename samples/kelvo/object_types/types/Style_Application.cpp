#include "object_types/types/Style_Application.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Dialog_Formulas.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

using namespace card_reads;

namespace {

// What is put on each object.
struct Applied {
    Ov_Value line;
    Ov_Value fill;
    bool guide;
};

// What an object had: its styles (Ov_No_Value where its slot held none) and guide flag.
struct Old_Styles {
    Ov_Value line;
    Ov_Value fill;
    bool guide;
};

// The slot's value when it holds one; Ov_No_Value for a missing slot, an error or no value.
Ov_Value Held(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Ov_GET_ERROR_VALUE);
    return value.Has_Value() ? value : Ov_No_Value;
}

Ov_Value Pair_Of(const Ov_Value& line, const Ov_Value& fill)
{
    Ov_Value_List pair = Ov_Value_List::New_Empty_List();
    pair.Add(line).Add(fill);
    return Ov_Value_Of(pair);
}

// The same value, not only an equal one: the same tag and payload (for a wrapper, the same
// record).
bool Identical(const Ov_Value& a, const Ov_Value& b)
{
    return a.Get_Tag() == b.Get_Tag() && a.Get_Payload() == b.Get_Payload();
}

// The pairs of old styles recorded for several objects. Objects that held the very same
// styles (the common case: a selection drawn with one colour) share one pair: a pair is a
// list of its own, made, compared, walked and freed with every object otherwise, and with
// thousands of objects those lists, not the objects, are most of what Apply touches. A pair
// is only read, so sharing it changes no value recorded; an object whose styles differ gets
// a pair of its own, holding its own style records. (No command is saved; a document would
// write a list met a second time as a reference to the first.)
class Old_Pairs {
public:
    Old_Pairs() : pairs(Ov_Value_List::New_Empty_List()) {}
    void Add(const Old_Styles& old)
    {
        if (!has_last || !Identical(old.line, last_line) || !Identical(old.fill, last_fill)) {
            has_last = true;
            last = Pair_Of(old.line, old.fill);
            last_line = old.line;
            last_fill = old.fill;
        }
        pairs.Add(last);
    }
    Ov_Value Value() const { return Ov_Value_Of(pairs); }

private:
    Ov_Value_List pairs;
    bool has_last = false;
    Ov_Value last;
    Ov_Value last_line;
    Ov_Value last_fill;
};

// Sets the styles on the object where `old` says it had them, and the guide flag.
void Put(Ov_Object object, const Old_Styles& old, const Ov_Value& line, const Ov_Value& fill, bool guide)
{
    if (!object.Is_Valid())
        return;
    if (old.line.Has_Value())
        object.Set(Ov_LINE_STYLE, line);
    if (old.fill.Has_Value())
        object.Set(Ov_FILL_STYLE, fill);
    object.Set(GUIDE_OBJECT, guide, Ov_SET_MAY_CREATE);
}

Old_Styles Color(const Ov_Object& object, const Applied& applied)
{
    Old_Styles old{Held(object, Ov_LINE_STYLE), Held(object, Ov_FILL_STYLE), Whole_Or_Object_Truth(object, GUIDE_OBJECT)};
    Put(object, old, applied.line, applied.fill, applied.guide);
    return old;
}

Old_Styles Old_From(const Ov_Value& pair_value, bool guide)
{
    Ov_Value_List pair = Ov_List_In(pair_value);
    if (!pair.Has_Data() || pair.Length() != 2)
        return {Ov_No_Value, Ov_No_Value, guide};
    return {pair.Get_Nth(0), pair.Get_Nth(1), guide};
}

bool Truth(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_BOOL_TAG || value.Get_Tag() == Ov_INT_TAG ? bool(value) : false;
}

void Record_Nothing_Changed(Ov_Object& command)
{
    command.Set(Ov_OBJECT_MODIFIED, Ov_Object(), Ov_SET_MAY_CREATE);
    command.Set(Ov_OLD_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
}

}  // namespace

void apply_styles_to(Ov_Object& command, const std::vector<Ov_Object>& selected, const Ov_Value& line,
                     const Ov_Value& fill, bool guide, bool also_without_kind)
{
    const Applied applied{line, fill, guide};
    command.Set(Ov_VALUE, Pair_Of(applied.line, applied.fill), Ov_SET_MAY_CREATE);
    command.Set(GUIDE_OBJECT, applied.guide, Ov_SET_MAY_CREATE);
    if (selected.empty()) {
        // Nothing to colour: the command must not undo an earlier application.
        Record_Nothing_Changed(command);
        return;
    }
    if (selected.size() == 1) {
        const Ov_Object& object = selected.front();
        const int kind = tool_kind_of(object);
        if (kind == 8 || kind == 3 || kind == 4) {
            Record_Nothing_Changed(command);
        } else {
            const Old_Styles old = Color(object, applied);
            command.Set(Ov_OBJECT_MODIFIED, object, Ov_SET_MAY_CREATE);
            command.Set(Ov_OLD_VALUE, Pair_Of(old.line, old.fill), Ov_SET_MAY_CREATE);
            command.Set(OLD_GUIDE_OBJECT, old.guide, Ov_SET_MAY_CREATE);
        }
        return;
    }
    Ov_Value_List changed = Ov_Value_List::New_Empty_List();
    Old_Pairs old_values;
    Ov_Value_List old_guides = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : selected) {
        const int kind = tool_kind_of(object);
        if (kind == 8 || (kind == 0 && also_without_kind))
            continue;
        const Old_Styles old = Color(object, applied);
        changed.Add(Ov_Value_Of(object));
        old_values.Add(old);
        old_guides.Add(Ov_Value(old.guide));
    }
    command.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(changed), Ov_SET_MAY_CREATE);
    command.Set(Ov_OLD_VALUE, old_values.Value(), Ov_SET_MAY_CREATE);
    command.Set(OLD_GUIDE_OBJECT, Ov_Value_Of(old_guides), Ov_SET_MAY_CREATE);
}

// Walks the changed objects with their old styles: undo puts the old ones back, redo the
// applied ones, each only into the slots that were changed.
void restore_applied_styles(const Ov_Object& command, bool redo)
{
    const Ov_Value& modified = command.Get(Ov_OBJECT_MODIFIED, Ov_GET_ERROR_VALUE);
    const Ov_Value& old_value = command.Get(Ov_OLD_VALUE, Ov_GET_ERROR_VALUE);
    const Ov_Value& old_guide = command.Get(OLD_GUIDE_OBJECT, Ov_GET_ERROR_VALUE);
    Ov_Value_List applied = Ov_Lenient_List(command, Ov_VALUE);
    const Ov_Value line = applied.Has_Data() && applied.Length() == 2 ? applied.Get_Nth(0) : Ov_No_Value;
    const Ov_Value fill = applied.Has_Data() && applied.Length() == 2 ? applied.Get_Nth(1) : Ov_No_Value;
    const bool guide = Whole_Or_Object_Truth(command, GUIDE_OBJECT);
    auto restore_one = [&](const Ov_Object& object, const Ov_Value& pair, const Ov_Value& was_guide) {
        const Old_Styles old = Old_From(pair, Truth(was_guide));
        if (redo)
            Put(object, old, line, fill, guide);
        else
            Put(object, old, old.line, old.fill, old.guide);
    };
    if (Ov_Object::Holds_Type(modified)) {
        restore_one(Ov_Object_In(modified), old_value, old_guide);
    } else if (Ov_Value_List::Holds_Type(modified)) {
        Ov_Value_List objects(modified);
        Ov_Value_List pairs = Ov_List_In(old_value);
        Ov_Value_List guides = Ov_List_In(old_guide);
        if (!pairs.Has_Data() || !guides.Has_Data())
            return;
        pairs.Start();
        guides.Start();
        for (objects.Start(); !objects.Past_Last() && !pairs.Past_Last() && !guides.Past_Last(); objects.Next()) {
            restore_one(Ov_Object_In(objects.Get()), pairs.Get(), guides.Get());
            pairs.Next();
            guides.Next();
        }
    }
}
