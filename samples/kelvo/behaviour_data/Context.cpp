#include "behaviour_data/Context.h"

#include <ostream>
#include <vector>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Evaluation_Environment.h"
#include "behaviour_data/List_Set_Operations.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Translated_Location.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"

// [SECTION] Data

Context_Data::Context_Data(const Ov_Object& event, const Ov_Value& root_value, const Context_Slot_Access& layer)
    : event(event), root_value(root_value), layer(layer)
{
}

Context_Data::Context_Data(const Context_Data& other)
    : Ov_Wrapper_Data(other),
      event(other.event),
      current_object(other.current_object),
      target_object(other.target_object),
      root_value(other.root_value),
      layer(other.layer),
      current_node(other.current_node),
      branch(other.branch),
      new_branch(other.new_branch),
      extra_object(other.extra_object),
      compared_value(other.compared_value),
      selected(other.selected),
      selected_records(other.selected_records),
      location_points(other.location_points),
      forbidden(other.forbidden),
      forbidden_records(other.forbidden_records),
      noted_values(other.noted_values),
      explained_slot(other.explained_slot),
      explained_points(other.explained_points),
      saved_layer(other.saved_layer),
      installed(other.installed)
{
    if (installed)
        installed->Add_Reference();
}

Context_Data::~Context_Data()
{
    // Never this data itself: an installation of its own holds a reference to it.
    if (installed)
        installed->Drop_Reference();
}

void Context_Data::Print(std::ostream& stream) const
{
    stream << "{ context " << current_node << " }";
}

// [SECTION] Handle, construction and layer

const Context No_Context;

Context::Context(const Ov_Object& event, const Ov_Value& root_value, const Context_Slot_Access& layer)
    : Ov_Handle(new Context_Data(event, root_value, layer))
{
}

Context_Data& Context::Data() const
{
    if (!data)
        Ov_Fatal_Error("** Tried to use a Context without data.");
    return *data;
}

Context_Data& Context::Changed()
{
    Data();
    return *Unshared_Data();
}

Context_Slot_Access& Context::Slot_Access() const
{
    return Data().layer;
}

namespace {

// Ends the data's own record of an installation: the reference it held for it is let go.
void Forget_Installation(Context_Data& data)
{
    Context_Data* held = data.installed;
    data.installed = nullptr;
    data.saved_layer = nullptr;
    if (held)
        held->Drop_Reference();
}

}  // namespace

void Context::Install()
{
    Context_Data& self = Data();
    Ov_Slot_Access_Context* previous = Ov_Set_Current_Context(&self.layer);
    Context_Data* holder = self.installed;
    if (!holder) {
        self.saved_layer = previous;
        self.installed = static_cast<Context_Data*>(self.Add_Reference());
        return;
    }
    // Installed before: keep what the first installation replaced unless something else
    // was made current since, which would otherwise be lost for good.
    if (previous != &holder->layer)
        self.saved_layer = previous;
    if (holder != &self) {
        // A copy made while its original was installed takes the installation over.
        self.installed = static_cast<Context_Data*>(self.Add_Reference());
        if (holder->installed == holder)
            Forget_Installation(*holder);
        holder->Drop_Reference();
    }
}

void Context::Uninstall()
{
    if (!data || !data->installed)
        return;
    Context_Data* holder = data->installed;
    if (Ov_Current_Context == &holder->layer)
        Ov_Set_Current_Context(data->saved_layer);
    // The original of a copy made while it was installed forgets the installation too.
    if (holder != data && holder->installed == holder)
        Forget_Installation(*holder);
    Forget_Installation(*data);
}

Context_Install_Scope::Context_Install_Scope(const Context& context) : installed(context)
{
    installed.Install();
}

Context_Install_Scope::~Context_Install_Scope()
{
    installed.Uninstall();
}

Ov_Value Context::Compute(const Ov_Value& value) const
{
    Ov_Object description = Description_In(value);
    if (!description.Is_Valid())
        return value;
    // The handle keeps the data, and so the layer, alive whatever the method does.
    Context kept = *this;
    Context_Data& self = kept.Data();
    Evaluation_Environment environment(self.event, self.current_object, self.target_object);
    return compute_description_in_layer(description, environment, self.layer);
}

const Ov_Object& Context::Current_Object() const
{
    return Data().current_object;
}

void Context::Set_Current_Object(const Ov_Object& object)
{
    Changed().current_object = object;
}

const Ov_Object& Context::Target_Object() const
{
    return Data().target_object;
}

void Context::Set_Target_Object(const Ov_Object& object)
{
    Changed().target_object = object;
}

Ov_Object Context::Extra_Object() const
{
    return Data().extra_object;
}

void Context::Set_Extra_Object(const Ov_Object& object)
{
    Changed().extra_object = object;
}

const Ov_Object& Context::Event() const
{
    return Data().event;
}

const Ov_Value& Context::Root_Value() const
{
    return Data().root_value;
}

Ov_Value Context::Compared_Value() const
{
    return Data().compared_value;
}

// [SECTION] Description methods called in the Context

void Context::Call_Difference_Method(Ov_Value_List& records, const Ov_Value& description_value,
                                     const Ov_Value& demonstrated_value)
{
    // The compared value goes back to what it was whichever way the method ends. The method
    // may have copied the Context into records, which keep the value they saw.
    struct Restorer {
        Context& context;
        Ov_Value previous;
        ~Restorer() { context.Changed().compared_value = previous; }
    } restorer{*this, Data().compared_value};
    Changed().compared_value = demonstrated_value;
    Ov_Object description = Description_In(description_value);
    if (!description.Is_Valid())
        return;
    // Some kinds have no such method and explain no difference. One of them, the stand-in
    // for a guide object, stays in a behaviour whose leaves would not evaluate, and a later
    // demonstration may revise that behaviour.
    const Ov_Value& method = description.Get(DIFFERENCE_METHOD, Ov_QUIET_READ);
    if (!Difference_Method::Holds_Type(method))
        return;
    Difference_Method difference = method;
    Ov_Value demonstrated = demonstrated_value;
    difference(records, *this, description, demonstrated);
}

bool Context::Forbid_By_Description(const Ov_Value& value)
{
    Ov_Object description = Description_In(value);
    if (!description.Is_Valid())
        return false;
    Forbid_Method forbid = description.Get(FORBID_METHOD);
    return forbid(*this, description);
}

bool Context::Is_Description_Forbidden(const Ov_Value& value) const
{
    Ov_Object description = Description_In(value);
    if (!description.Is_Valid())
        return false;
    Forbidden_Test_Method test = description.Get(TEST_METHOD);
    Context handle = *this;
    // A connection's test computes its guide, and asks its guide's own test, which computes
    // the guide's guide: along a chain each guide would be computed once for every test
    // after it. A test changes no description.
    Remembered_Computations remembered;
    return test(description, handle);
}

bool Context::Test_Current_Node(const Ov_Object& description) const
{
    Ov_Object node = Data().current_node;
    if (!node.Is_Valid())
        return false;
    Context_Test_Method test = node.Get(TEST_METHOD, Ov_GET_NO_DEPENDENCY);
    Ov_Object tested = description;
    return test(node, tested);
}

// [SECTION] Forbidden objects and the selected set

namespace {

// The object a slot holds, through the current context; the null object for anything else.
Ov_Object Object_Held_In(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    return Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
}

// The object the lists stand for: a reverse marker's object, then a ghost group's object.
Ov_Object Mapped(const Ov_Object& object)
{
    Ov_Object mapped = object;
    if (Is_Instance_Of_Prototype(mapped, Reverse_Marker))
        mapped = Object_Held_In(mapped, REVERSE_OBJECT);
    if (Is_Instance_Of_Prototype(mapped, Ghost_Group))
        mapped = Object_Held_In(mapped, GHOST_OBJECT);
    return mapped;
}

// The records of the list's objects; null when it holds anything else.
std::shared_ptr<const std::unordered_set<const void*>> Records_Of(const Ov_Value_List& objects)
{
    auto records = std::make_shared<std::unordered_set<const void*>>();
    Ov_Value_List walker = objects;
    for (walker.Start(); !walker.Past_Last(); walker.Next()) {
        if (!Ov_Object::Holds_Type(walker.Get()))
            return nullptr;
        records->insert(Ov_Object(walker.Get()).Get_Data());
    }
    return records;
}

// Whether the object is a member of the selected set.
bool Is_Selected(const Context_Data& data, const Ov_Object& mapped)
{
    if (!data.selected.Is_Valid())
        return false;
    if (data.selected_records && mapped.Get_Data())
        return data.selected_records->contains(mapped.Get_Data());
    return List_Holds(data.selected, Ov_Value_Of(mapped));
}

// The forbidden records of the data to change: its own, copied first while shared; null
// when the list is searched instead.
std::unordered_map<const void*, std::int32_t>* Records_To_Change(Context_Data& data)
{
    if (data.forbidden_records && data.forbidden_records.use_count() > 1)
        data.forbidden_records = std::make_shared<std::unordered_map<const void*, std::int32_t>>(*data.forbidden_records);
    return data.forbidden_records.get();
}

// Counts the items appended to the forbidden list; anything but a valid object leaves the
// list to be searched.
void Count_Forbidden(Context_Data& data, const std::vector<Ov_Value>& items)
{
    auto* records = Records_To_Change(data);
    if (!records)
        return;
    for (const Ov_Value& item : items) {
        const void* record = Ov_Object::Holds_Type(item) ? Ov_Object(item).Get_Data() : nullptr;
        if (!record) {
            data.forbidden_records = nullptr;
            return;
        }
        ++(*records)[record];
    }
}

// Takes every occurrence of the items' objects off the counts.
void Uncount_Forbidden(Context_Data& data, const Ov_Value_List& items)
{
    auto* records = Records_To_Change(data);
    if (!records)
        return;
    for (const Ov_Value& item : Ov_Items_In(items))
        if (Ov_Object::Holds_Type(item))
            records->erase(Ov_Object(item).Get_Data());
}

// Takes one occurrence of the object off the counts.
void Uncount_Once(Context_Data& data, const Ov_Object& object)
{
    auto* records = Records_To_Change(data);
    if (!records)
        return;
    auto found = records->find(object.Get_Data());
    if (found != records->end() && --found->second == 0)
        records->erase(found);
}

bool Is_Forbidden_In(const Context_Data& data, const Ov_Object& mapped)
{
    if (data.forbidden_records && mapped.Get_Data())
        return data.forbidden_records->contains(mapped.Get_Data());
    return List_Holds(data.forbidden, Ov_Value_Of(mapped));
}

void Forbid_Mapped(Context_Data& data, const Ov_Object& object)
{
    Ov_Object mapped_object = Mapped(object);
    Ov_Value mapped = Ov_Value_Of(mapped_object);
    if (Is_Selected(data, mapped_object)) {
        data.forbidden.Append(data.selected);
        Count_Forbidden(data, Ov_Items_In(data.selected));
    } else {
        data.forbidden.Add(mapped);
        Count_Forbidden(data, {mapped});
    }
}

void Unforbid_Mapped(Context_Data& data, const Ov_Object& object)
{
    Ov_Object mapped_object = Mapped(object);
    Ov_Value mapped = Ov_Value_Of(mapped_object);
    if (Is_Selected(data, mapped_object)) {
        Ov_Value_List members = data.selected;
        List_Remove_Members_Of(data.forbidden, members);
        Uncount_Forbidden(data, members);
    } else if (data.forbidden.Is_Valid() && data.forbidden.Find(mapped)) {
        data.forbidden.Delete();
        Uncount_Once(data, mapped_object);
    }
}

// Whether the object is a member of the selected set, which stands for the whole set, and a
// walk of several objects has taken the set up already (`taken`, set here): the walk takes
// it up once, since taken up for each member the forbidden list grew with the square of the
// selection (9,088 selected objects made 82 million entries).
bool Selection_Taken_Already(const Context_Data& data, const Ov_Object& object, bool& taken)
{
    if (!Is_Selected(data, Mapped(object)))
        return false;
    const bool before = taken;
    taken = true;
    return before;
}

}  // namespace

void Context::Forbid_Object(const Ov_Object& object)
{
    Context_Data& self = Changed();
    if (!Is_Instance_Of_Prototype(object, Description_Command))
        Forbid_Mapped(self, object);
}

void Context::Forbid_Objects(const Ov_Value_List& objects)
{
    Context_Data& self = Changed();
    bool selected = false;
    Ov_Value_List walker = objects;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        if (!Selection_Taken_Already(self, Ov_Object(walker.Get()), selected))
            Forbid_Mapped(self, Ov_Object(walker.Get()));
}

void Context::Unforbid_Object(const Ov_Object& object)
{
    Context_Data& self = Changed();
    if (!Is_Instance_Of_Prototype(object, Description_Command))
        Unforbid_Mapped(self, object);
}

void Context::Unforbid_Objects(const Ov_Value_List& objects)
{
    Context_Data& self = Changed();
    bool selected = false;
    Ov_Value_List walker = objects;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        if (!Selection_Taken_Already(self, Ov_Object(walker.Get()), selected))
            Unforbid_Mapped(self, Ov_Object(walker.Get()));
}

bool Context::Is_Forbidden(const Ov_Object& object) const
{
    return Is_Forbidden_In(Data(), Mapped(object));
}

void Context::Set_Selected_Objects(const Ov_Value_List& objects)
{
    Context_Data& self = Changed();
    self.selected = objects;
    for (self.selected.Start(); !self.selected.Past_Last(); self.selected.Next()) {
        const Ov_Value& item = self.selected.Get();
        if (!Ov_Object::Holds_Type(item))
            continue;
        Ov_Object marker(item);
        if (Is_Instance_Of_Prototype(marker, Reverse_Marker))
            self.selected.Set(Ov_Value_Of(Object_Held_In(marker, REVERSE_OBJECT)));
    }
    self.selected_records = Records_Of(self.selected);
    List_Remove_Members_Of(self.forbidden, self.selected);
    Uncount_Forbidden(self, self.selected);
}

Ov_Value_List Context::Selected_Objects() const
{
    return Data().selected;
}

bool Context::Is_Covered(const Ov_Object& object, const Ov_Value_List& points) const
{
    Context_Data& self = Data();
    if (Is_Forbidden_In(self, Mapped(object)))
        return true;
    if (has_actual_object(object))
        return false;
    // A reverse marker has no place of its own: it stands for its line read the other way
    // round, as every description reads it. A thing without a place covers nothing.
    const bool reverse = Is_Instance_Of_Prototype(object, Reverse_Marker);
    const Ov_Object placed = reverse ? Object_Held_In(object, REVERSE_OBJECT) : object;
    Ov_Inter_Location before;
    {
        Ov_Context_Scope current(&self.layer);
        before = Get_Location_If_Placed(placed);
    }
    Ov_Inter_Location after;
    {
        Ov_Context_Scope current(&Ov_Default_Context);
        after = Get_Location_If_Placed(placed);
    }
    if (!before.Is_Valid() || !after.Is_Valid())
        return false;
    if (reverse) {
        before.Reverse(true);
        after.Reverse(true);
    }
    if (before == after)
        return false;
    Ov_Value_List stationary = Ov_Value_List::New_Empty_List();
    find_stationary_points(before, after, stationary);
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    expand_point_names(kept, stationary);
    Ov_Value_List fixed = Ov_Value_List::New_Empty_List();
    negate_point_names(fixed, before.Is_As_Line(), points);
    intersect_point_names(fixed, kept);
    return fixed.Length() != 4;
}

// [SECTION] What the Context explains, and other bookkeeping

void Context::Set_Explained_Points(const Ov_Value_List& points)
{
    Context_Data& self = Changed();
    self.explained_slot = 0;
    self.explained_points = points;
}

void Context::Set_Explained_Slot(Ov_Slot_Key key)
{
    Context_Data& self = Changed();
    self.explained_slot = key;
    self.explained_points = Ov_Value_List();
}

Ov_Value_List Context::Explained_Points() const
{
    return Data().explained_points;
}

Ov_Slot_Key Context::Explained_Slot() const
{
    return Data().explained_slot;
}

bool Context::Explained_Points_Equal(const Ov_Value_List& points) const
{
    Ov_Value_List own = Data().explained_points;
    Ov_Value_List given = points;
    if (!own.Is_Valid() || !given.Is_Valid())
        return false;
    return List_Same_Set(own, given);
}

bool Context::Explained_Slot_Is(Ov_Slot_Key key) const
{
    return key != 0 && key == Data().explained_slot;
}

void Context::Set_Location_Points(const Ov_Value_List& points)
{
    Changed().location_points = points;
}

Ov_Value_List Context::Location_Points() const
{
    return Data().location_points;
}

void Context::Note_Value(const Ov_Value& value)
{
    Context_Data& self = Changed();
    if (!List_Holds(self.noted_values, value))
        self.noted_values.Add(value, false);
}

Ov_Value_List Context::Noted_Values() const
{
    return Data().noted_values;
}

namespace {

bool Same_Item(const Ov_Value& a, const Ov_Value& b)
{
    const bool a_object = Ov_Object::Holds_Type(a);
    if (a_object || Ov_Object::Holds_Type(b))
        return a_object && Ov_Object::Holds_Type(b) && Ov_Object(a).Get_Data() == Ov_Object(b).Get_Data();
    return a.Get_Tag() == b.Get_Tag() && a == b;
}

std::size_t Item_Hash(const Ov_Value& value)
{
    if (Ov_Object::Holds_Type(value))
        return reinterpret_cast<std::uintptr_t>(Ov_Object(value).Get_Data());
    if (Ov_Is_Whole_Number(value))
        return static_cast<std::size_t>(value.Payload_Int()) * 31 + value.Get_Tag();
    return value.Get_Tag();
}

}  // namespace

bool Context_Situation::operator==(const Context_Situation& other) const
{
    if (!(reading == other.reading) || values.size() != other.values.size())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!Same_Item(values[i], other.values[i]))
            return false;
    return true;
}

std::size_t Context_Situation::Hash() const
{
    std::size_t hash = reading.table * 0x9E3779B97F4A7C15ull ^ reading.later;
    for (const Ov_Value& value : values)
        hash = (hash ^ Item_Hash(value)) * 0x9E3779B97F4A7C15ull;
    return hash;
}

void Context::Append_Situation(Context_Situation& situation) const
{
    const Context_Data& data = Data();
    std::vector<Ov_Value>& values = situation.values;
    for (const Ov_Object* object :
         {&data.event, &data.current_object, &data.target_object, &data.current_node, &data.extra_object})
        values.push_back(Ov_Value_Of(*object));
    values.push_back(data.root_value);
    values.push_back(data.compared_value);
    values.push_back(Ov_Value(data.branch));
    values.push_back(Ov_Value(data.new_branch));
    values.push_back(Ov_Value(std::int32_t{data.explained_slot}));
    for (const Ov_Value_List* list :
         {&data.selected, &data.location_points, &data.forbidden, &data.noted_values, &data.explained_points}) {
        std::vector<Ov_Value> items = Ov_Items_In(*list);
        values.push_back(Ov_Value(static_cast<std::int32_t>(items.size())));
        values.insert(values.end(), items.begin(), items.end());
    }
    situation.reading = data.layer.Mark();
}
