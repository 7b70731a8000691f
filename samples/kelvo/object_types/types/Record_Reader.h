#pragma once

// Reading the fields of one of the program's document records. A document is outside
// input: a field that is missing or of the wrong kind fails the record without ending the
// program. The first failure writes one line to the error stream,
//
//   ** Document error in <type> record: <what>
//
// fails the stream and makes every later read give false; the loader then gives no value
// (what it made is taken back by the context's undo steps, On_Failed_Load). A field whose
// own nested record already reported its error is not reported a second time.

#include <cstdint>
#include <vector>
#include <iosfwd>
#include <string>

#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Style.h"

class Record_Reader {
public:
    Record_Reader(std::istream& stream, Ov_Load_Save_Context& context, const char* type_name);

    // One field of any kind.
    bool Value(const char* field, Ov_Value& value);
    // An int or long field.
    bool Int(const char* field, std::int32_t& number);
    // A bool field.
    bool Bool(const char* field, bool& flag);
    // A float field (an int or double is taken too).
    bool Float(const char* field, float& number);
    // A style field; "N" gives the null style.
    bool Style(const char* field, Ov_Style& style);

    // Sets the object's slot to a value read, unless the slot's type check refuses it: then
    // the document is refused with the slot, the object and the value on the error stream
    // (Ov_Set_Loaded_Slot) and the record fails; false.
    bool Set_Slot(Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);

    // Fails the record with the text; always false.
    bool Fail(const std::string& what);
    // Whether every read so far succeeded.
    bool Good() const { return good; }

private:
    std::istream& stream;
    Ov_Load_Save_Context& context;
    const char* type_name;
    bool good = true;
    std::uint64_t errors_before;
};

// How many document errors were reported in this run (a nested record's report counts).
std::uint64_t document_errors_reported();

// Whether the value stands for "no object" or "no style" in a document: "N", NONE or ZERO.
bool is_null_document_value(const Ov_Value& value);

// Whether a constraint (a formula) computes the object's slot: documents keep a place or size
// only when it is the object's own.
bool slot_has_constraint(const Ov_Object& object, Ov_Slot_Key key);

// An object's WIDTH and HEIGHT as a record keeps them: for each, a flag that is true when the
// size is the object's own (no formula computes it), followed by the size only then.
void save_own_size(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& object);
// Whether the object's width or height is its own: save_own_size writes a size.
bool has_own_size(const Ov_Object& object);
// Reads what save_own_size wrote and sets the sizes the record holds on the object.
bool load_own_size(Record_Reader& reader, Ov_Object object);

// Slots of an object that the user may change and that an older record does not keep: for
// each key, a flag that is true when the object's value differs from its prototype's,
// followed by the value only then. A value read must be of the kind of the prototype's
// (a line or fill: a style or none; no object where the prototype holds an object).
bool has_changed_slots(const Ov_Object& object, const std::vector<Ov_Slot_Key>& keys);
void save_changed_slots(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& object,
                        const std::vector<Ov_Slot_Key>& keys);
bool load_changed_slots(Record_Reader& reader, Ov_Object object, const std::vector<Ov_Slot_Key>& keys);

// For a loader: the object it made goes again when the document fails.
void destroy_on_failed_load(Ov_Load_Save_Context& context, const Ov_Object& made);
