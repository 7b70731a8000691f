/*
 * Writes Examples and Example values to a document as a type name followed by their parts, and
 * rebuilds them from the parts read in the same order, so each saver and its loader must change
 * together. A loader checks every part before it constructs anything: a stream that has already
 * failed ends the load without a further message, and a part of the wrong kind is refused with a
 * line saying what was expected. The method objects at the end make the four functions available
 * to other files.
 */
#include "descriptions/Example_Saved_Forms.h"

#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "objects/Ov_Document_Text.h"
#include "objects/Ov_Value_List.h"

namespace {

// The list a loaded value holds: a list, or none for a null item; false for anything else.
bool Loaded_List(const Ov_Value& value, Ov_Value_List& list)
{
    // The zero payload alone does not show a null item, as a plain number may have one too; the
    // tag must also be of the wrapper class.
    if (!value.Get_Payload() && Ov_Type_Class(value.Get_Tag()) == Ov_WRAPPER_CLASS) {
        list = Ov_Value_List();
        return true;
    }
    if (!Ov_Value_List::Holds_Type(value))
        return false;
    list = Ov_Value_List(value);
    return true;
}

// Whether every item of the list passes the test.
template <typename Test>
bool Every_Item(const Ov_Value_List& list, Test test)
{
    // An empty list passes, as no item fails the test.
    Ov_Value_List walker = list;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        if (!test(walker.Get()))
            return false;
    return true;
}

void save_examples(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Examples examples(value);
    context.Save_Type_Name(stream, "EXAMPLES");
    context.Save(stream, Ov_Value(examples.Get_Examples().To_Wrapper()));
}

// Reading starts at the list; the type name that save_examples writes first is not read here.
Ov_Value load_examples(std::istream& stream, Ov_Load_Save_Context& context)
{
    Ov_Value loaded = context.Load(stream);
    if (stream.fail())
        return Ov_No_Value;
    Ov_Value_List examples;
    // Loaded_List must run first, because it fills the list that Every_Item walks.
    if (!Loaded_List(loaded, examples) || !Every_Item(examples, Example::Holds_Type)) {
        Ov_Refuse_Document(stream, "a decision's examples are not a list of examples");
        return Ov_No_Value;
    }
    // A null item was accepted as a list without data; it becomes a real empty list before
    // Examples is built on it.
    if (!examples.Has_Data())
        examples = Ov_Value_List::New_Empty_List();
    return Ov_Value(Examples(examples).To_Wrapper());
}

void save_example(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Example example(value);
    context.Save_Type_Name(stream, "EXAMPLE");
    context.Save(stream, Ov_Value(example.Get_Branch()));
    context.Save(stream, Ov_Value(example.Get_Values().To_Wrapper()));
}

// Judges by the tag alone, so the ints 0 and 1 are not taken for truth values.
bool Is_Truth_Value(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_BOOL_TAG;
}

Ov_Value load_example(std::istream& stream, Ov_Load_Save_Context& context)
{
    Ov_Value branch = context.Load(stream);
    if (stream.fail())
        return Ov_No_Value;
    // The tag is checked before the payload is read as an int. Branch 0 is accepted, -1 refused.
    if ((branch.Get_Tag() != Ov_INT_TAG && branch.Get_Tag() != Ov_LONG_TAG) || branch.Payload_Int() < 0) {
        Ov_Refuse_Document(stream, "an example's branch is not a number of 0 or more");
        return Ov_No_Value;
    }
    Ov_Value truths = context.Load(stream);
    if (stream.fail())
        return Ov_No_Value;
    Ov_Value_List values;
    if (!Loaded_List(truths, values) || !Every_Item(values, Is_Truth_Value)) {
        Ov_Refuse_Document(stream, "an example's predicate values are not a list of truth values");
        return Ov_No_Value;
    }
    if (!values.Has_Data())
        values = Ov_Value_List::New_Empty_List();
    return Ov_Value(Example(branch.Payload_Int(), values).To_Wrapper());
}

Ov_Save_Method::Wrapper save_examples_wrapper(save_examples, "save_examples");
Ov_Load_Method::Wrapper load_examples_wrapper(load_examples, "load_examples");
Ov_Save_Method::Wrapper save_example_wrapper(save_example, "save_example");
Ov_Load_Method::Wrapper load_example_wrapper(load_example, "load_example");

}  // namespace

// These point at the wrappers above, which are constructed first because they are defined first in
// the same file. The header's extern declarations give the const objects external linkage.
const Ov_Save_Method save_examples_method(&save_examples_wrapper, save_examples);
const Ov_Load_Method load_examples_method(&load_examples_wrapper, load_examples);
const Ov_Save_Method save_example_method(&save_example_wrapper, save_example);
const Ov_Load_Method load_example_method(&load_example_wrapper, load_example);
