/*
 * Reads and writes the fields of document records, turning bad input into a failed record instead
 * of an ended program. The typed readers go through Value, which loads one value from the stream,
 * and then check its tag before converting it. A failure in Fail or Set_Slot clears the good flag;
 * a run-wide error counter, compared with its value at the reader's construction, tells whether a
 * nested record has already reported. The size and changed-slot helpers put a flag before each
 * optional value, so saving and loading must walk the same keys in the same order.
 */
#include "object_types/types/Record_Reader.h"

#include <iostream>
#include <ostream>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Type_Tags.h"

namespace {

// Shared by every reader of the run and only ever raised, so a difference from a reader's
// errors_before means that something was reported since that reader was made.
std::uint64_t errors_reported = 0;

}  // namespace

std::uint64_t document_errors_reported()
{
    return errors_reported;
}

bool is_null_document_value(const Ov_Value& value)
{
    const Ov_ID_Tag tag = value.Get_Tag();
    // A reference-counted value with payload 0 is a null wrapper that still carries its own type's
    // tag.
    return tag == Ov_NULL_WRAPPER_TAG || tag == Ov_ZERO_TAG ||
           (Ov_Is_Reference_Counted(tag) && value.Get_Payload() == 0);
}

Record_Reader::Record_Reader(std::istream& stream, Ov_Load_Save_Context& context, const char* type_name)
    : stream(stream), context(context), type_name(type_name), errors_before(errors_reported)
{
}

bool Record_Reader::Fail(const std::string& what)
{
    // With errors_before at 2, a nested record that reports raises the counter to 3, and this
    // reader then fails without a line of its own.
    if (good && errors_reported == errors_before) {
        std::cerr << "** Document error in " << type_name << " record: " << what << std::endl;
        ++errors_reported;
    }
    good = false;
    // The enclosing record's Value tests the stream after its Load, so the fail bit carries the
    // failure outward.
    stream.setstate(std::ios::failbit);
    return false;
}

bool Record_Reader::Value(const char* field, Ov_Value& value)
{
    if (!good)
        return false;
    value = context.Load(stream);
    if (!stream)
        return Fail(std::string("the record ends before ") + field);
    return true;
}

bool Record_Reader::Int(const char* field, std::int32_t& number)
{
    Ov_Value value;
    if (!Value(field, value))
        return false;
    if (value.Get_Tag() != Ov_INT_TAG && value.Get_Tag() != Ov_LONG_TAG)
        return Fail(std::string(field) + " is not a number");
    number = value.Payload_Int();
    return true;
}

bool Record_Reader::Bool(const char* field, bool& flag)
{
    Ov_Value value;
    if (!Value(field, value))
        return false;
    if (value.Get_Tag() != Ov_BOOL_TAG)
        return Fail(std::string(field) + " is not true or false");
    flag = value.Payload_Int() != 0;
    return true;
}

bool Record_Reader::Float(const char* field, float& number)
{
    Ov_Value value;
    if (!Value(field, value))
        return false;
    const Ov_ID_Tag tag = value.Get_Tag();
    if (tag != Ov_FLOAT_TAG && tag != Ov_DOUBLE_TAG && tag != Ov_INT_TAG && tag != Ov_LONG_TAG)
        return Fail(std::string(field) + " is not a number");
    number = float(value);
    return true;
}

bool Record_Reader::Style(const char* field, Ov_Style& style)
{
    Ov_Value value;
    if (!Value(field, value))
        return false;
    if (is_null_document_value(value)) {
        style = Ov_Style();
        return true;
    }
    if (!Ov_Style::Holds_Type(value))
        return Fail(std::string(field) + " is not a style");
    style = Ov_Style(value);
    return true;
}

bool Record_Reader::Set_Slot(Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    if (!good)
        return false;
    if (Ov_Set_Loaded_Slot(stream, object, key, value))
        return true;
    // The refusal is the record's report: the records around it say nothing more.
    ++errors_reported;
    good = false;
    return false;
}

void destroy_on_failed_load(Ov_Load_Save_Context& context, const Ov_Object& made)
{
    // The step holds its own handle, since it may run long after this call; the test covers an
    // object already destroyed by then.
    context.On_Failed_Load([object = made]() mutable {
        if (object.Is_Valid())
            object.Destroy();
    });
}

bool slot_has_constraint(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Constraint_Iterator(object.Get_Slot(key)).Length() > 0;
}

void save_own_size(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& object)
{
    // An own width of 120 with a computed height is written as true, 120, false.
    for (Ov_Slot_Key key : {Ov_WIDTH, Ov_HEIGHT}) {
        const bool own = !slot_has_constraint(object, key);
        context.Save(stream, Ov_Value(own));
        if (own)
            context.Save(stream, object.Get(key));
    }
}

bool has_own_size(const Ov_Object& object)
{
    return !slot_has_constraint(object, Ov_WIDTH) || !slot_has_constraint(object, Ov_HEIGHT);
}

bool load_own_size(Record_Reader& reader, Ov_Object object)
{
    for (Ov_Slot_Key key : {Ov_WIDTH, Ov_HEIGHT}) {
        bool own = false;
        std::int32_t size = 0;
        // The size is read only after a true flag; after a false one the next value already
        // belongs to the following field.
        if (!reader.Bool("a size flag", own) || (own && !reader.Int("a size", size)))
            return false;
        if (own)
            object.Set(key, size);
    }
    return true;
}

namespace {

bool Changed(const Ov_Object& object, Ov_Slot_Key key)
{
    // A slot set explicitly to the same value as the prototype's counts as unchanged, so it is not
    // written.
    return !(Ov_Lenient_Value(object, key) == Ov_Lenient_Value(object.Get_Prototype(), key));
}

// Whether a changed slot may hold the value read. A line or fill holds a style or none,
// whatever the prototype holds: the colour dialog's "no line" and "no fill" are none, and it
// may colour where the prototype has none. Any other slot holds a value of the prototype's
// kind, or no object where the prototype holds an object.
bool Of_The_Slots_Kind(const Ov_Value& value, Ov_Slot_Key key, const Ov_Value& prototypes)
{
    const bool none = value.Get_Tag() == Ov_NULL_WRAPPER_TAG;
    if (key == Ov_LINE_STYLE || key == Ov_FILL_STYLE)
        return none || Ov_Style::Holds_Type(value);
    // The tags must match exactly: where the prototype holds an int, a float is refused, not
    // converted.
    return value.Get_Tag() == prototypes.Get_Tag() || (none && prototypes.Get_Tag() == Ov_OBJECT_TAG);
}

}  // namespace

bool has_changed_slots(const Ov_Object& object, const std::vector<Ov_Slot_Key>& keys)
{
    for (Ov_Slot_Key key : keys)
        if (Changed(object, key))
            return true;
    return false;
}

void save_changed_slots(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& object,
                        const std::vector<Ov_Slot_Key>& keys)
{
    for (Ov_Slot_Key key : keys) {
        const bool changed = Changed(object, key);
        context.Save(stream, Ov_Value(changed));
        if (changed)
            context.Save(stream, Ov_Lenient_Value(object, key));
    }
}

bool load_changed_slots(Record_Reader& reader, Ov_Object object, const std::vector<Ov_Slot_Key>& keys)
{
    for (Ov_Slot_Key key : keys) {
        bool changed = false;
        Ov_Value value;
        if (!reader.Bool("a changed-slot flag", changed) || (changed && !reader.Value("a changed slot", value)))
            return false;
        if (!changed)
            continue;
        // Slots set for earlier keys stay set when a later one fails; taking the object back is
        // left to the loader's undo step.
        if (!Of_The_Slots_Kind(value, key, Ov_Lenient_Value(object.Get_Prototype(), key)))
            return reader.Fail("a changed slot holds a value of another kind");
        if (!reader.Set_Slot(object, key, value))
            return false;
    }
    return true;
}
