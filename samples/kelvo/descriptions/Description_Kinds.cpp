// The kinds of description, in the order they are made, each with its own slots and their
// first values, the types it can produce (AVAILABLE_TYPES), the slots it prints, walks
// (DESCRIPTION_SLOTS) and saves, its methods, and the names it is saved and loaded under.
// A kind sets the method slots the base has and adds the one it lacks (DIFFERENCE_METHOD).
//
// The highest-numbered name of a family is the kind itself, which the saver writes; the
// others are swap objects made right after their kind, which load an older layout into an
// instance of the kind and then convert it (Old_Form_Conversions.h).

#include <initializer_list>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Type_Name.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Align_Difference_Method.h"
#include "descriptions/Align_Methods.h"
#include "descriptions/Card_And_Group_Methods.h"
#include "descriptions/Chain_Methods.h"
#include "descriptions/Connect_Methods.h"
#include "descriptions/Connect_Test_Methods.h"
#include "descriptions/Decision_Methods.h"
#include "descriptions/Default_Description_Methods.h"
#include "descriptions/Description_Kinds_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Extreme_Methods.h"
#include "descriptions/Fetch_And_Sum_Methods.h"
#include "descriptions/Holder_Methods.h"
#include "descriptions/Number_Op.h"
#include "descriptions/Old_Form_Conversions.h"
#include "descriptions/Selection_Methods.h"
#include "descriptions/Test_Methods.h"
#include "descriptions/Usage_Formulas.h"
#include "descriptions/Variable_Methods.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Slot values

// A list of the slot keys, as the object saver reads them.
Ov_Value Keys(std::initializer_list<Ov_Slot_Key> keys)
{
    // Documents hold saved values by position, without slot keys, so where this list becomes
    // SLOTS_TO_SAVE its order is part of the file format: reordering it under an existing name
    // would put old values into the wrong slots.
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (Ov_Slot_Key key : keys)
        list.Add(int{key});
    return Ov_Value_Of(list);
}

// A list of type names for AVAILABLE_TYPES. Each is stored as a Type_Name value, not as an int the
// way Keys stores slot keys.
Ov_Value Types(std::initializer_list<Type_Name> types)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (Type_Name type : types)
        list.Add(Ov_Value(type));
    return Ov_Value_Of(list);
}

// The toolkit's null list, as against the fresh empty list that Keys and Types begin with. It
// serves as the first value of list slots and as an AVAILABLE_TYPES that names no type.
Ov_Value No_List()
{
    return Ov_Value_Of(Ov_Null_Value_List);
}

// A value that holds an empty object handle. The slot then starts with an object in it, which
// differs from Ov_No_Value, the first value of slots such as Holder's Ov_VALUE.
Ov_Value No_Object()
{
    return Ov_Value_Of(Ov_Object());
}

// An empty Key_Holder, the first value of Ov_SLOT_FOR_VALUE in Fetch and Anticipate.
Ov_Value No_Holder()
{
    return Ov_Value(Key_Holder().To_Wrapper());
}

// A new kind made from the prototype, named (or, without a name, named by the toolkit
// after its prototype), with its label when it has one.
Ov_Object Kind(Ov_Object& handle, const char* name, const Ov_Object& from, const char* label)
{
    // The handle is one of the global prototypes that cleanup_descriptions empties. The copy
    // returned refers to the same object, so what a caller adds or sets through it reaches the
    // prototype itself.
    handle = from.Create(name);
    // Without a label the kind shows the one it inherits: Variable_Command passes none and so
    // keeps "unlabelled description" from Description_Command.
    if (label)
        handle.Set(Ov_LABEL, label);
    return handle;
}

// The slots it prints, walks and saves.
void Slot_Lists(Ov_Object& kind, const Ov_Value& print, const Ov_Value& parts, const Ov_Value& save)
{
    // Set, not Add: Description_Command already has these three slots, each holding the null list.
    // A kind that does not come through here, such as Reversed_Command, keeps those null lists.
    kind.Set(PRINT_SLOTS, print).Set(DESCRIPTION_SLOTS, parts).Set(SLOTS_TO_SAVE, save);
}

// The method slots; a method given as nothing leaves the slot inherited.
struct Methods {
    // The kinds fill these by position, so the order of the fields matters: a method left out in
    // the middle needs a nullptr, while those left off the end are null by default.
    // {&compute_reversed_method} gives a compute method and five nulls.
    const Compute_Method* compute = nullptr;
    const Difference_Method* difference = nullptr;  // added: the base has no such slot
    const Forbid_Method* forbid = nullptr;
    const Forbidden_Test_Method* test = nullptr;
    const Matching_Method* matching = nullptr;
    const Sub_Dialog_Method* dialog = nullptr;
};

// Writes only the methods given. For the others a kind falls back on its prototype: one made from
// Description_Command gets no_forbid_method, not_forbidden_method, no_match_method and
// no_dialog_method.
void Set_Methods(Ov_Object& kind, const Methods& methods)
{
    if (methods.compute)
        kind.Set(COMPUTE_METHOD, Ov_Value(*methods.compute));
    // With no difference method, a kind made directly from Description_Command has no
    // DIFFERENCE_METHOD slot at all, rather than an inherited default. A kind made from
    // Variable_Command already inherits the slot, which is why Default_Command replaces it with
    // Set instead of passing it here.
    if (methods.difference)
        kind.Add(DIFFERENCE_METHOD, Ov_Value(*methods.difference));
    if (methods.forbid)
        kind.Set(FORBID_METHOD, Ov_Value(*methods.forbid));
    if (methods.test)
        kind.Set(TEST_METHOD, Ov_Value(*methods.test));
    if (methods.matching)
        kind.Set(MATCHING_METHOD, Ov_Value(*methods.matching));
    if (methods.dialog)
        kind.Set(DIALOG_METHOD, Ov_Value(*methods.dialog));
}

// [SECTION] Names

class Registrar {
public:
    // Keeps references only, so the context and the vector must outlive the registrar. It lives no
    // longer than the call of Make_Description_Kinds.
    Registrar(Ov_Load_Save_Context& context, std::vector<Ov_Object>& swaps) : context(context), swaps(swaps) {}

    // The kind under its current name.
    void Name(const char* name, const Ov_Object& kind) { context.Add_Prototype(name, kind.To_Wrapper()); }

    // A swap object for an older layout: loaded under `name`, it makes an instance of the
    // kind, reads the listed slots into it, then runs the conversion when there is one.
    void Swap(const char* object_name, const char* name, const Ov_Object& kind, const Ov_Value& saved,
              const Ov_Object_Method* conversion = nullptr)
    {
        // Needs Ov_Load_Object_Swap to exist already; init_descriptions makes it before any kind.
        Ov_Object swap = Ov_Load_Object_Swap.Create(object_name);
        // The list is the old layout, in the order its documents hold the values. Slots of the
        // kind that it leaves out keep the kind's first values, unless the conversion fills them.
        swap.Set(ITEM_PROTOTYPE, kind).Set(SLOTS_TO_SAVE, saved);
        if (conversion)
            swap.Set(ITEM_METHOD, Ov_Value(*conversion));
        // This vector is the only place the swap objects are kept for destruction:
        // cleanup_descriptions goes through it, and they have no global handles.
        swaps.push_back(swap);
        Name(name, swap);
    }

private:
    Ov_Load_Save_Context& context;
    std::vector<Ov_Object>& swaps;
};

// [SECTION] The kinds

void Make_Choice(Registrar& names)
{
    Ov_Object kind = Kind(Choice_Command, "Choice_Command", Description_Command, "Choice");
    // DECISION_TREE starts as a formula, not a list. It is printed but not saved, so a loaded
    // choice has the formula from the kind again.
    kind.Add(PREDICATES, No_List())
        .Add(ACTIVE_PREDS, No_List())
        .Add(DECISION_TREE, make_tree_formula)
        .Add(EXAMPLES, No_List())
        .Add(ALL_ACTIONS, No_List())
        .Add(BRANCH_METRIC, No_List())
        .Add(LAST_BRANCH, -1)
        .Add(BRANCH, 0)
        .Add(NEW_BRANCH, 0);
    // A formula instead of a fixed list such as Select's, so the types are worked out for each
    // choice.
    kind.Set(AVAILABLE_TYPES, choice_gather_types_formula);
    // Six slots are printed, two walked and five saved; the one printed but not saved is
    // DECISION_TREE. BRANCH, NEW_BRANCH and ACTIVE_PREDS are in none of the lists and start from
    // the kind's values after loading.
    Slot_Lists(kind, Keys({ALL_ACTIONS, BRANCH_METRIC, LAST_BRANCH, PREDICATES, EXAMPLES, DECISION_TREE}),
               Keys({ALL_ACTIONS, PREDICATES}), Keys({ALL_ACTIONS, BRANCH_METRIC, LAST_BRANCH, PREDICATES, EXAMPLES}));
    Set_Methods(kind, {&compute_choice_method, &choice_difference_method, &forbid_choice_method,
                       &forbidden_choice_method, &choice_match_method});
    // The oldest layout has neither BRANCH_METRIC nor LAST_BRANCH. LAST_BRANCH would stay at -1
    // and BRANCH_METRIC at the null list but for the conversion that runs after the read.
    names.Swap("choice swap", "CHOICE_DESC", kind, Keys({ALL_ACTIONS, PREDICATES, EXAMPLES}),
               &set_choice_metric_method);
    // Here BRANCH_METRIC is in the document and only LAST_BRANCH is missing, yet the same
    // conversion runs, so it has to accept a choice whose metric is already filled.
    names.Swap("choice swap1", "CHOICE_DESC1", kind, Keys({ALL_ACTIONS, BRANCH_METRIC, PREDICATES, EXAMPLES}),
               &set_choice_metric_method);
    names.Name("CHOICE_DESC2", kind);
}

void Make_Select(Registrar& names)
{
    Ov_Object kind = Kind(Select_Command, "Select_Command", Description_Command, "Select");
    // ACTIONS holds a single object here, while in Align_Command the same slot holds a list. Code
    // that reads ACTIONS must know which kind it has.
    kind.Add(PREDICATES, No_List())
        .Add(ACTIVE_PREDS, No_List())
        .Add(DECISION_TREE, make_tree_formula)
        .Add(EXAMPLES, No_List())
        .Add(ACTIONS, No_Object())
        .Add(PICK_ONE, true);
    // USES_SELECT replaces the base's desc_uses_select_formula, because a selection makes its own
    // candidate the selected item while it tests it.
    kind.Set(AVAILABLE_TYPES, Types({OBJECT})).Set(USES_SELECT, check_actions_for_select_formula);
    // The saved order differs from the printed one: PREDICATES and EXAMPLES come before ACTIONS in
    // documents.
    Slot_Lists(kind, Keys({ACTIONS, PREDICATES, EXAMPLES, DECISION_TREE, PICK_ONE}), Keys({ACTIONS, PREDICATES}),
               Keys({PREDICATES, EXAMPLES, ACTIONS, PICK_ONE}));
    Set_Methods(kind, {&compute_select_method, &select_difference_method, &select_forbid_method,
                       &select_forbidden_method, &select_match_method, &select_dialog_method});
    // Only one layout exists, so there is no swap. A change to the saved list would need a new
    // name for the kind and a swap under SELECT_DESC with today's list, as the choices have.
    names.Name("SELECT_DESC", kind);
}

void Make_Align(Registrar& names)
{
    Ov_Object kind = Kind(Align_Command, "Align_Command", Description_Command, "Align");
    kind.Add(ACTIONS, No_List()).Add(STATIONARY, No_List()).Add(Ov_AS_LINE, false).Add(Ov_DIRECTIONAL, false);
    kind.Set(AVAILABLE_TYPES, Types({LOCATION}));
    // STATIONARY is printed and saved but not walked: a walk over the descriptions inside an
    // alignment reaches only what ACTIONS holds.
    Slot_Lists(kind, Keys({ACTIONS, STATIONARY, Ov_AS_LINE, Ov_DIRECTIONAL}), Keys({ACTIONS}),
               Keys({ACTIONS, STATIONARY, Ov_AS_LINE, Ov_DIRECTIONAL}));
    Set_Methods(kind, {&Compute_Align_Object_method, &Align_Difference_method, &Align_Forbid_method,
                       &Align_Forbidden_method, &Align_Match_method});
    // The old layout lacks only Ov_DIRECTIONAL. It needs no conversion, since the kind's first
    // value, false, stands in for it.
    names.Swap("align swap", "ALIGN_DESC", kind, Keys({ACTIONS, STATIONARY, Ov_AS_LINE}));
    names.Name("ALIGN_DESC1", kind);
}

void Make_Connect(Registrar& names)
{
    Ov_Object kind = Kind(Connect_Command, "Connect_Command", Description_Command, "Connect");
    // The guide is one object, while the points on the guide and on the object are two separate
    // lists. The kind starts with no guide and no points.
    kind.Add(GUIDE_OBJECT, No_Object())
        .Add(GUIDE_POINTS, No_List())
        .Add(OBJECT_POINTS, No_List())
        .Add(IGNORE_DIRECTIONAL, false);
    kind.Set(AVAILABLE_TYPES, Types({OBJECT}));
    Slot_Lists(kind, Keys({GUIDE_OBJECT, GUIDE_POINTS, OBJECT_POINTS, IGNORE_DIRECTIONAL}), Keys({GUIDE_OBJECT}),
               Keys({GUIDE_OBJECT, GUIDE_POINTS, OBJECT_POINTS, IGNORE_DIRECTIONAL}));
    Set_Methods(kind, {&Compute_Find_Connected_method, &Connect_Difference_method, &Connect_Forbid_method,
                       &Connect_Forbidden_method, &Connect_Match_method, &Connect_Dialog_method});
    // The oldest layout saved the guide alone. Both point lists are still null after the read, and
    // split_connect_method then works on the finished instance.
    names.Swap("connect swap", "CONNECT_DESC", kind, Keys({GUIDE_OBJECT}), &split_connect_method);
    // The points are already separate in this layout, so nothing is converted; IGNORE_DIRECTIONAL
    // keeps its first value, false.
    names.Swap("connect swap1", "CONNECT_DESC1", kind, Keys({GUIDE_OBJECT, GUIDE_POINTS, OBJECT_POINTS}));
    names.Name("CONNECT_DESC2", kind);
}

void Make_Chain(Registrar& names)
{
    Ov_Object kind = Kind(Chain_Command, "Chain_Command", Description_Command, "Chain");
    // Unlike Connect_Command, this has a third list, NEXT_POINTS, and a path length that starts at
    // 0.
    kind.Add(GUIDE_OBJECT, No_Object())
        .Add(GUIDE_POINTS, No_List())
        .Add(NEXT_POINTS, No_List())
        .Add(OBJECT_POINTS, No_List())
        .Add(IGNORE_DIRECTIONAL, false)
        .Add(Ov_PATH_LENGTH, 0);
    kind.Set(AVAILABLE_TYPES, Types({OBJECT}));
    // One value serves as both the printed and the saved list, so a slot added for printing would
    // also change the document layout.
    Ov_Value six = Keys({GUIDE_OBJECT, GUIDE_POINTS, NEXT_POINTS, OBJECT_POINTS, IGNORE_DIRECTIONAL, Ov_PATH_LENGTH});
    // Ov_PATH_LENGTH is walked along with the guide, although it starts as a plain number: it may
    // hold a description, and evaluate_description returns a value that holds none unchanged.
    Slot_Lists(kind, six, Keys({GUIDE_OBJECT, Ov_PATH_LENGTH}), six);
    Set_Methods(kind, {&Compute_Find_Chain_method, &Chain_Difference_method, &Chain_Forbid_method,
                       &Chain_Forbidden_method, &Chain_Match_method, &Chain_Dialog_method});
    // Only the guide and the length come from the document. The three point lists are null until
    // split_chain_method runs.
    names.Swap("chain swap", "CHAIN_DESC", kind, Keys({GUIDE_OBJECT, Ov_PATH_LENGTH}), &split_chain_method);
    // Five of the six slots; the missing IGNORE_DIRECTIONAL stays false, so no conversion is
    // needed.
    names.Swap("chain swap1", "CHAIN_DESC1", kind,
               Keys({GUIDE_OBJECT, GUIDE_POINTS, NEXT_POINTS, OBJECT_POINTS, Ov_PATH_LENGTH}));
    names.Name("CHAIN_DESC2", kind);
}

// A kind of one sub-description in OBJECT_MODIFIED, which it prints, walks and saves.
Ov_Object Object_Kind(Ov_Object& handle, const char* name, const char* label, Type_Name type, bool typed)
{
    Ov_Object kind = Kind(handle, name, Description_Command, label);
    kind.Add(Ov_OBJECT_MODIFIED, No_Object());
    // The type counts only when typed is true. Prototype_Command passes false and gets the null
    // list whatever type is given with it.
    kind.Set(AVAILABLE_TYPES, typed ? Types({type}) : No_List());
    Slot_Lists(kind, Keys({Ov_OBJECT_MODIFIED}), Keys({Ov_OBJECT_MODIFIED}), Keys({Ov_OBJECT_MODIFIED}));
    return kind;
}

void Make_Top_Card_And_In_Group(Registrar& names)
{
    Ov_Object top = Object_Kind(Top_Card_Command, "Top_Card_Command", "Top Card", OBJECT, true);
    // The nullptr in third place leaves FORBID_METHOD inherited, so a top card has
    // no_forbid_method although it has its own TEST_METHOD. In Group, Fetch, Add and Holder do the
    // same.
    Set_Methods(top, {&compute_top_card_method, &top_card_difference_method, nullptr, &forbidden_top_card_method,
                      &top_card_match_method});
    names.Name("TOP_CARD_DESC", top);

    Ov_Object group = Object_Kind(In_Group_Command, "In_Group_Command", "In Group", OBJECT, true);
    Set_Methods(group, {&compute_in_group_method, &in_group_difference_method, nullptr, &forbidden_in_group_method,
                        &in_group_match_method});
    names.Name("IN_GROUP_DESC", group);
}

void Make_Fetch(Registrar& names)
{
    Ov_Object kind = Kind(Fetch_Command, "Fetch_Command", Description_Command, "Fetch");
    kind.Add(Ov_OBJECT_MODIFIED, No_Object()).Add(Ov_SLOT_FOR_VALUE, No_Holder());
    kind.Set(AVAILABLE_TYPES, Types({VALUE}));
    // Ov_SLOT_FOR_VALUE is printed and saved but not walked: it holds a Key_Holder, not a
    // description.
    Slot_Lists(kind, Keys({Ov_OBJECT_MODIFIED, Ov_SLOT_FOR_VALUE}), Keys({Ov_OBJECT_MODIFIED}),
               Keys({Ov_OBJECT_MODIFIED, Ov_SLOT_FOR_VALUE}));
    Set_Methods(kind, {&compute_fetch_property_method, &fetch_difference_method, nullptr,
                       &forbidden_fetch_property_method, &fetch_property_match_method,
                       &fetch_property_dialog_method});
    // Both layouts list the same two slots, so only the name in the document tells the loader that
    // the values are of the old form and convert_property_method must run.
    names.Swap("fetch swap", "FETCH_DESC", kind, Keys({Ov_OBJECT_MODIFIED, Ov_SLOT_FOR_VALUE}),
               &convert_property_method);
    names.Name("FETCH_DESC1", kind);
}

void Make_Add(Registrar& names)
{
    Ov_Object kind = Kind(Add_Command, "Add_Command", Description_Command, "Add");
    // Ov_VALUE_1 and Ov_VALUE_2 are neither printed, walked nor saved under the current name. They
    // must stay as long as ADD_DESC documents are to load, because the swap below reads into them.
    kind.Add(ALL_ACTIONS, No_List()).Add(Ov_VALUE_1, No_Object()).Add(Ov_VALUE_2, Ov_No_Value);
    kind.Set(AVAILABLE_TYPES, Types({VALUE}));
    Slot_Lists(kind, Keys({ALL_ACTIONS}), Keys({ALL_ACTIONS}), Keys({ALL_ACTIONS}));
    Set_Methods(kind, {&compute_add_method, &add_difference_method, nullptr, &forbidden_add_method,
                       &add_match_method});
    // The two old operands are read into their own slots first, and convert_add_method then runs
    // on the instance. The current layout saves ALL_ACTIONS alone.
    names.Swap("add swap", "ADD_DESC", kind, Keys({Ov_VALUE_1, Ov_VALUE_2}), &convert_add_method);
    names.Name("ADD_DESC1", kind);
}

void Make_Holder_And_Anticipate(Registrar& names)
{
    Ov_Object holder = Kind(Holder_Command, "Holder_Command", Description_Command, "Holder");
    holder.Add(Ov_VALUE, Ov_No_Value);
    holder.Set(AVAILABLE_TYPES, No_List());
    // The one slot is printed, walked and saved, so a description held in it is reached by a walk
    // like any other part.
    Slot_Lists(holder, Keys({Ov_VALUE}), Keys({Ov_VALUE}), Keys({Ov_VALUE}));
    Set_Methods(holder, {&compute_holder_method, &holder_difference_method, nullptr, &forbidden_holder_method,
                         &holder_match_method});
    // Replaces the inherited no_dialog_method with no value at all. Leaving the method out of
    // Set_Methods would only have kept the inherited one.
    holder.Set(DIALOG_METHOD, Ov_No_Value);
    names.Name("HOLDER_DESC", holder);

    Ov_Object anticipate = Kind(Anticipate_Command, "Anticipate_Command", Description_Command, "Anticipate");
    anticipate.Add(Ov_OBJECT_MODIFIED, No_Object()).Add(Ov_SLOT_FOR_VALUE, No_Holder()).Add(Ov_VALUE, Ov_No_Value);
    anticipate.Set(AVAILABLE_TYPES, anticipate_gather_types_formula);
    // What is walked is the object and the value; the slot key between them is only printed and
    // saved.
    Slot_Lists(anticipate, Keys({Ov_OBJECT_MODIFIED, Ov_SLOT_FOR_VALUE, Ov_VALUE}),
               Keys({Ov_OBJECT_MODIFIED, Ov_VALUE}), Keys({Ov_OBJECT_MODIFIED, Ov_SLOT_FOR_VALUE, Ov_VALUE}));
    // Shares compute_holder_method with Holder_Command and Object_Temp, all of which have an
    // Ov_VALUE slot. A change to that method for one of them changes all three.
    Set_Methods(anticipate, {&compute_holder_method, &no_difference_method, nullptr, &forbidden_anticipate_method,
                             &anticipate_match_method});
    anticipate.Set(DIALOG_METHOD, Ov_No_Value);
    names.Name("ANTICIPATE_DESC", anticipate);
}

void Make_Prototype_And_Distance(Registrar& names)
{
    Ov_Object prototype = Object_Kind(Prototype_Command, "Prototype_Command", "Prototype", VALUE, false);
    // There is no difference method, and the base has none to inherit, so code that looks for
    // DIFFERENCE_METHOD must allow for its absence here. The same holds for the squared distance,
    // the number test and the extremes.
    Set_Methods(prototype, {&compute_prototype_method, nullptr, nullptr, &forbidden_prototype_method,
                            &prototype_match_method});
    names.Name("PROTOTYPE_DESC", prototype);

    // Made without a name: the toolkit names it after its prototype.
    Ov_Object distance = Kind(Distance_Squared_Command, nullptr, Description_Command, "Distance Squared");
    distance.Add(Ov_VALUE_1, No_Object()).Add(Ov_VALUE_2, No_Object());
    distance.Set(AVAILABLE_TYPES, No_List());
    // Both operands may hold descriptions, so the same two slots are printed, walked and saved.
    Ov_Value both = Keys({Ov_VALUE_1, Ov_VALUE_2});
    Slot_Lists(distance, both, both, both);
    // Three nulls in a row: no DIFFERENCE_METHOD slot, and the base's no_forbid_method and
    // not_forbidden_method stay in force.
    Set_Methods(distance, {&compute_dist_squared_method, nullptr, nullptr, nullptr, &dist_squared_match_method});
    names.Name("DIST_SQUARED_DESC", distance);
}

void Make_Tests(Registrar& names)
{
    Ov_Object equal = Kind(Equal_Command, "Equal_Command", Description_Command, "Equal");
    // The first values matter beyond new tests: they are also what documents in the two older
    // layouts get for slots they do not hold.
    equal.Add(Ov_VALUE_1, No_Object())
        .Add(Ov_VALUE_2, No_Object())
        .Add(PRIMARY, true)
        .Add(BRANCH, 0)
        .Add(REVISABLE, false);
    equal.Set(AVAILABLE_TYPES, No_List());
    // REVISABLE is saved but not printed, and it stands before PRIMARY and BRANCH in the document.
    Slot_Lists(equal, Keys({Ov_VALUE_1, Ov_VALUE_2, PRIMARY, BRANCH}), Keys({Ov_VALUE_1, Ov_VALUE_2}),
               Keys({Ov_VALUE_1, Ov_VALUE_2, REVISABLE, PRIMARY, BRANCH}));
    Set_Methods(equal, {&compute_equal_test_method, &equal_test_difference_method, nullptr,
                        &forbidden_equal_test_method, &match_equal_test_method});
    // A test from this layout has just its two operands; it comes out with REVISABLE false,
    // PRIMARY true and BRANCH 0.
    names.Swap("equal swap", "EQUAL_DESC", equal, Keys({Ov_VALUE_1, Ov_VALUE_2}));
    // Adds REVISABLE to the layout before it, while PRIMARY and BRANCH still come from the kind.
    names.Swap("equal swap1", "EQUAL_DESC1", equal, Keys({Ov_VALUE_1, Ov_VALUE_2, REVISABLE}));
    names.Name("EQUAL_DESC2", equal);

    Ov_Object number = Kind(Number_Test_Comand, "Number_Test_Comand", Description_Command, "Number Test");
    number.Add(Ov_VALUE_1, No_Object())
        .Add(Ov_VALUE_2, No_Object())
        .Add(Ov_VALUE, Ov_Value(NUM_ERROR))
        .Add(PRIMARY, true)
        .Add(BRANCH, 0)
        .Add(REVISABLE, false);
    number.Set(AVAILABLE_TYPES, No_List());
    Ov_Value compared = Keys({Ov_VALUE_1, Ov_VALUE_2, Ov_VALUE});
    // Unlike Equal_Command, this does not save PRIMARY and BRANCH: a loaded number test starts
    // again with true and 0.
    Slot_Lists(number, compared, compared, Keys({Ov_VALUE_1, Ov_VALUE_2, Ov_VALUE, REVISABLE}));
    Set_Methods(number, {&compute_number_test_method, nullptr, nullptr, nullptr, &compute_number_match_method});
    names.Name("NUMBER_TEST_DESC", number);

    Ov_Object connect = Kind(Connect_Test_Comand, "Connect_Test_Comand", Description_Command, "Connect Test");
    // REVISABLE starts true here, where the equal and number tests start with false, and there is
    // no PRIMARY slot to read.
    connect.Add(Ov_VALUE_1, No_Object())
        .Add(Ov_VALUE_2, No_Object())
        .Add(GUIDE_POINTS, No_List())
        .Add(OBJECT_POINTS, No_List())
        .Add(BRANCH, 0)
        .Add(REVISABLE, true);
    connect.Set(AVAILABLE_TYPES, No_List());
    Ov_Value saved = Keys({Ov_VALUE_1, Ov_VALUE_2, GUIDE_POINTS, OBJECT_POINTS, REVISABLE});
    // The point lists are printed and saved, but only the two operands are walked. BRANCH is not
    // saved and is 0 after loading.
    Slot_Lists(connect, saved, Keys({Ov_VALUE_1, Ov_VALUE_2}), saved);
    Set_Methods(connect, {&compute_connect_test_method, &connect_test_difference_method, nullptr, nullptr,
                          &compute_connect_match_method});
    names.Name("CONNECT_TEST_DESC", connect);
}

void Make_Min_Max_And_Reversed(Registrar& names)
{
    Ov_Object extreme = Kind(Min_Max_Command, "Min_Max_Command", Description_Command, "Min/Max");
    // CACHED_VALUE is working state that a computation keeps between calls. Like WEDGE_VALUE it is
    // not saved, so a loaded extreme starts with no kept value and WEDGE_VALUE true.
    extreme.Add(Ov_VALUE, Ov_No_Value)
        .Add(FIND_MINIMUM, false)
        .Add(CACHED_VALUE, Ov_No_Value)
        .Add(REVISABLE, false)
        .Add(WEDGE_VALUE, true);
    extreme.Set(AVAILABLE_TYPES, No_List());
    Ov_Value compared = Keys({Ov_VALUE, FIND_MINIMUM});
    Slot_Lists(extreme, compared, compared, Keys({Ov_VALUE, FIND_MINIMUM, REVISABLE}));
    Set_Methods(extreme, {&compute_min_max_method, nullptr, nullptr, nullptr, &min_max_match_method});
    // The old layout lacks only REVISABLE, which stays false.
    names.Swap("min max swap", "MIN_MAX_DESC", extreme, Keys({Ov_VALUE, FIND_MINIMUM}));
    names.Name("MIN_MAX_DESC1", extreme);

    Ov_Object reversed = Kind(Reversed_Command, "Reversed_Command", Description_Command, "Reversed");
    // REVISABLE is not in a saved list: without a call of Slot_Lists this kind keeps the base's
    // null lists, and a loaded instance gets false again.
    reversed.Add(REVISABLE, false);
    reversed.Set(AVAILABLE_TYPES, No_List());
    Set_Methods(reversed, {&compute_reversed_method});
    names.Name("REVERSED_DESC", reversed);
}

void Make_Computed_Objects(Registrar& names)
{
    Ov_Object parts = Kind(Action_Parts, "Action_Parts", Description_Command, "Action Parts");
    parts.Add(Ov_OBJECT_MODIFIED, No_Object())
        .Add(OBJECT_CREATED, false)
        .Add(Ov_VALUE, No_Object())
        .Add(MATCHING_ACTION, No_Object());
    parts.Set(AVAILABLE_TYPES, No_List());
    // The saved order is the reverse of the printed one, so the two lists cannot be merged into
    // one without changing how existing documents are read. OBJECT_CREATED and Ov_VALUE are not
    // saved.
    Slot_Lists(parts, Keys({Ov_OBJECT_MODIFIED, MATCHING_ACTION}), Keys({Ov_OBJECT_MODIFIED}),
               Keys({MATCHING_ACTION, Ov_OBJECT_MODIFIED}));
    Set_Methods(parts, {&compute_action_parts_method});
    names.Name("ACTION_PARTS", parts);

    Ov_Object deck = Kind(Virtual_Deck, "Virtual_Deck", Description_Command, "Virtual Deck");
    // Ov_FLIP_BOOK_PARTS is not among the slots saved below, so it starts as the null list after
    // loading. init_descriptions opens this kind's parts slots for documents once all the kinds
    // are made, and cleanup_descriptions closes them again.
    deck.Add(Ov_VALUE, 0).Add(Ov_GRAPHICAL_PARTS, No_List()).Add(Ov_FLIP_BOOK_PARTS, No_List());
    deck.Set(AVAILABLE_TYPES, No_List());
    Ov_Value shown = Keys({Ov_VALUE, Ov_GRAPHICAL_PARTS});
    Slot_Lists(deck, shown, shown, shown);
    Set_Methods(deck, {&compute_virtual_deck_method});
    names.Name("VIRTUAL_DECK", deck);

    // Never saved: it has no name for documents.
    Ov_Object temp = Kind(Object_Temp, "Object_Temp", Description_Command, "ERROR: Object Temp");
    temp.Add(Ov_OBJECT_MODIFIED, No_Object()).Add(Ov_VALUE, Ov_No_Value);
    // It shares the holder's compute method but has its own test method. Its slot lists and
    // AVAILABLE_TYPES stay the base's null lists.
    Set_Methods(temp, {&compute_holder_method, nullptr, nullptr, &forbidden_object_temp_method});
}

void Make_Variables(Registrar& names)
{
    // The common prototype of the kinds below. It is given no saved name, so documents refer only
    // to the kinds made from it.
    Ov_Object variable = Kind(Variable_Command, "Variable_Command", Description_Command, nullptr);
    variable.Set(SLOTS_TO_SAVE, No_List());
    // Each kind made from this one replaces compute_failure_method with its own. The
    // DIFFERENCE_METHOD added here is inherited by all of them except Default_Command, which sets
    // another.
    Set_Methods(variable, {&compute_failure_method, &variable_difference_method});

    Ov_Object default_object = Kind(Default_Command, "Default_Command", Variable_Command, "Default");
    // A plain true replaces the base's formula, since this kind is itself the default object.
    // Select_Object does the same with USES_SELECT.
    default_object.Set(USES_DEFAULT, true);
    // DIFFERENCE_METHOD already comes from Variable_Command, so all four methods are replaced with
    // Set; Set_Methods would have used Add for that one.
    default_object.Set(COMPUTE_METHOD, Ov_Value(compute_default_object_method))
        .Set(DIFFERENCE_METHOD, Ov_Value(no_difference_method))
        .Set(FORBID_METHOD, Ov_Value(forbid_default_object_method))
        .Set(TEST_METHOD, Ov_Value(forbidden_default_object_method));
    names.Name("DEFAULT_DESC", default_object);

    Ov_Object selected = Kind(Select_Object, "Select_Object", Variable_Command, "Select Item");
    selected.Set(AVAILABLE_TYPES, No_List()).Set(USES_SELECT, true);
    Set_Methods(selected, {&compute_select_object_method, nullptr, nullptr, &forbidden_select_object_method});
    names.Name("SELECT_OBJECT", selected);

    Ov_Object created = Kind(Create_Variable, "Create_Variable", Variable_Command, "Create Variable");
    created.Add(OBJECT_CREATED, false).Add(Ov_VALUE, No_Object()).Add(MATCHING_ACTION, No_Object());
    created.Set(AVAILABLE_TYPES, Types({OBJECT}));
    // MATCHING_ACTION is not walked: DESCRIPTION_SLOTS stays null, so a walk does not go from the
    // created variable into the action. OBJECT_CREATED and Ov_VALUE are not saved.
    created.Set(PRINT_SLOTS, Keys({MATCHING_ACTION})).Set(SLOTS_TO_SAVE, Keys({MATCHING_ACTION}));
    Set_Methods(created, {&compute_return_value_method});
    names.Name("CREATE_VAR", created);

    // One row for each mouse kind. The handle is a pointer so that the loop fills the global
    // prototype and not a copy.
    struct Mouse_Kind {
        Ov_Object* handle;
        const char* name;
        const char* label;
        const Compute_Method* compute;
        const char* saved_name;
    };
    for (const Mouse_Kind& mouse :
         {Mouse_Kind{&Mouse_Down_Event, "Mouse_Down_Event", "Mouse Down", &compute_mouse_down_method, "MOUSE_DOWN"},
          Mouse_Kind{&Mouse_Last_Event, "Mouse_Last_Event", "Mouse Last", &compute_mouse_last_method, "MOUSE_LAST"},
          Mouse_Kind{&Mouse_Move_Event, "Mouse_Move_Event", "Mouse Move", &compute_mouse_move_method, "MOUSE_MOVE"}}) {
        // These kinds add no slots and save none, so an instance is written as its kind's name
        // without slot values.
        Ov_Object kind = Kind(*mouse.handle, mouse.name, Variable_Command, mouse.label);
        Set_Methods(kind, {mouse.compute});
        names.Name(mouse.saved_name, kind);
    }
}

}  // namespace

// Description_Command must be made before this runs, since the kinds are created from it. The
// caller owns the vector and destroys the swap objects through it; the kinds themselves go when
// Description_Command is destroyed.
void Make_Description_Kinds(Ov_Load_Save_Context& context, std::vector<Ov_Object>& swaps)
{
    Registrar names(context, swaps);
    Make_Choice(names);
    Make_Select(names);
    Make_Align(names);
    Make_Connect(names);
    Make_Chain(names);
    Make_Top_Card_And_In_Group(names);
    Make_Fetch(names);
    Make_Add(names);
    Make_Holder_And_Anticipate(names);
    Make_Prototype_And_Distance(names);
    Make_Tests(names);
    Make_Min_Max_And_Reversed(names);
    Make_Computed_Objects(names);
    Make_Variables(names);
}
