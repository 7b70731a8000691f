#include "behaviour_data/Key_Holder.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "objects/Ov_String.h"

void Key_Holder_Data::Print(std::ostream& stream) const
{
    stream << "{ key: " << name << " }";
}

Ov_Value_List& Key_Holder_List()
{
    // Made on first use, so holders may be made from any static initializer; released at exit.
    static Ov_Value_List list = Ov_Value_List::New_Empty_List();
    return list;
}

Key_Holder::Key_Holder(const char* name, Ov_Slot_Key key) : Ov_Handle(new Key_Holder_Data(name, key))
{
    Key_Holder_List().Add(Ov_Value(To_Wrapper()));
}

namespace {

// The first holder of the list that satisfies the test, or the empty holder.
template <typename Test>
Key_Holder First_Holder(Test test)
{
    Ov_Value_List list = Key_Holder_List();
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Key_Holder holder(list.Get());
        if (holder.Is_Valid() && test(holder))
            return holder;
    }
    return Key_Holder();
}

}  // namespace

Key_Holder find_key_holder(Ov_Slot_Key key)
{
    return First_Holder([key](const Key_Holder& holder) { return holder.Get_Key() == key; });
}

Key_Holder find_key_holder_by_name(const char* name)
{
    if (!name)
        return Key_Holder();
    return First_Holder([name](const Key_Holder& holder) { return std::strcmp(holder.Get_Name(), name) == 0; });
}

namespace {

void save_key(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Key_Holder holder(value);
    context.Save_Type_Name(stream, "KEY_HOLDER");
    context.Save(stream, Ov_Value(holder.Get_Name()));
}

Ov_Value load_key(std::istream& stream, Ov_Load_Save_Context& context)
{
    Ov_Value name = context.Load(stream);
    if (!stream)
        return Ov_No_Value;
    // A damaged document is outside input: a name that is no string fails the load.
    if (!Ov_String::Holds_Type(name)) {
        stream.setstate(std::ios::failbit);
        return Ov_No_Value;
    }
    return Ov_Value(find_key_holder_by_name(Ov_String(name)).To_Wrapper());
}

Ov_Save_Method::Wrapper save_key_wrapper(save_key, "save_key");
Ov_Load_Method::Wrapper load_key_wrapper(load_key, "load_key");

}  // namespace

const Ov_Save_Method save_key_method(&save_key_wrapper, save_key);
const Ov_Load_Method load_key_method(&load_key_wrapper, load_key);

void Add_Key_Holder_Saver_And_Loader(Ov_Load_Save_Context& context)
{
    context.Add_Loader("KEY_HOLDER", load_key_method);
    context.Add_Saver(Key_Holder::Type_Tag(), save_key_method);
}
