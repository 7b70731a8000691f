// The kinds of description: each one's prototype, label, own slots with their first values,
// the types it produces, the slots it prints, walks and saves, and the methods in its slots,
// as one table; the usage formulas that follow what a description holds.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Type_Name.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Number_Op.h"
#include "descriptions/geometry/Connect.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

using namespace description_test;

using Kind_Test = Description_Test;

// The items of a list value, blank-separated; slot keys by their names.
std::string Items_Text(const Ov_Value& value, bool as_keys)
{
    std::string text;
    // A value that is not a list reads as an empty list, so both a missing list and an empty one
    // give the text "".
    Ov_Value_List list = Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
    // The list keeps its own cursor: Start puts it on the first item, and an empty list is past
    // its last at once.
    for (list.Start(); !list.Past_Last(); list.Next()) {
        const Ov_Value& item = list.Get();
        // With as_keys the payload is read as an integer and cut to a 16-bit slot key, so the flag
        // fits only lists of slot keys; lists of types are read without it. An item without a slot
        // name falls back to its printed form.
        const char* name = as_keys ? Ov_Get_Slot_Name(static_cast<std::uint16_t>(item.Payload_Int())) : nullptr;
        // The blank goes in front of each item but the first, so the keys Ov_VALUE_1 and
        // Ov_VALUE_2 give "VALUE_1 VALUE_2" with nothing trailing. Both arms of the inner choice
        // must be strings for the join to compile.
        text += (text.empty() ? "" : " ") + (name ? std::string(name) : Printed(item));
    }
    return text;
}

// What one kind is expected to look like. Except for the own slots, which are looked up by key,
// the expectations are compared as whole texts, so the order of names in a list counts as well as
// the names.
struct Kind_Row {
    // Points at the global prototype itself, not at an instance made from it. The test
    // dereferences it unchecked, so it may not be null; the same holds for made_from.
    Ov_Object* kind;
    const char* name;  // null: named by the toolkit
    Ov_Object* made_from;
    const char* label;
    std::vector<std::pair<Ov_Slot_Key, const char*>> own_slots;  // with their printed first values
    // Null leaves the types uncompared, which is not the same as "": that demands that the kind
    // lists no type. Anticipate_Command has the null, and a test of its own covers the types it
    // takes from its value.
    const char* types;
    // This and the next two are slot names in list order, with "" for an empty list; unlike types
    // they are compared unconditionally and may not be null.
    const char* print_slots;
    const char* description_slots;
    // Can differ from print_slots in content and order: Select_Command prints DECISION_TREE but
    // does not save it, and saves PREDICATES first where it prints ACTIONS first.
    const char* slots_to_save;
    // compute, difference ("none": no slot), forbid, forbidden test, matching, dialog
    std::vector<const char*> methods;
};

// Builds the expected table, one row for each kind. Kinds made from Description_Command come
// first, then the six made from Variable_Command, whose rows repeat inherited methods such as
// variable_difference because the test reads slots without asking where the value comes from.
std::vector<Kind_Row> Kind_Table()
{
    // The printed form of a null value in a slot. It is not the literal "none" in the methods
    // column, which says that the kind has no difference slot at all.
    const char* none = "(NULL)";
    // The printed form of a slot that exists but holds no value. Holder_Command and
    // Anticipate_Command also have it as their dialog method, where the other kinds name a method
    // or no_dialog.
    const char* nothing = "NONE (No value)";
    return {
        {&Choice_Command, "Choice_Command", &Description_Command, "Choice",
         {{PREDICATES, none}, {ACTIVE_PREDS, none}, {EXAMPLES, none}, {ALL_ACTIONS, none}, {BRANCH_METRIC, none},
          {LAST_BRANCH, "-1"}, {BRANCH, "0"}, {NEW_BRANCH, "0"}},
         "", "ALL_ACTIONS BRANCH_METRIC LAST_BRANCH PREDICATES EXAMPLES DECISION_TREE", "ALL_ACTIONS PREDICATES",
         "ALL_ACTIONS BRANCH_METRIC LAST_BRANCH PREDICATES EXAMPLES",
         {"compute_choice", "choice_difference", "forbid_choice", "forbidden_choice", "choice_match", "no_dialog"}},
        {&Select_Command, "Select_Command", &Description_Command, "Select",
         {{PREDICATES, none}, {ACTIVE_PREDS, none}, {EXAMPLES, none}, {ACTIONS, none}, {PICK_ONE, "1"}},
         "OBJECT", "ACTIONS PREDICATES EXAMPLES DECISION_TREE PICK_ONE", "ACTIONS PREDICATES",
         "PREDICATES EXAMPLES ACTIONS PICK_ONE",
         {"compute_select", "select_difference", "select_forbid", "select_forbidden", "select_match",
          "select_dialog"}},
        {&Align_Command, "Align_Command", &Description_Command, "Align",
         {{ACTIONS, none}, {STATIONARY, none}, {Ov_AS_LINE, "0"}, {Ov_DIRECTIONAL, "0"}},
         "LOCATION", "ACTIONS STATIONARY AS_LINE DIRECTIONAL", "ACTIONS", "ACTIONS STATIONARY AS_LINE DIRECTIONAL",
         {"Compute_Align_Object", "Align_Difference", "Align_Forbid", "Align_Forbidden", "Align_Match",
          "no_dialog"}},
        {&Connect_Command, "Connect_Command", &Description_Command, "Connect",
         {{GUIDE_OBJECT, none}, {GUIDE_POINTS, none}, {OBJECT_POINTS, none}, {IGNORE_DIRECTIONAL, "0"}},
         "OBJECT", "GUIDE_OBJECT GUIDE_POINTS OBJECT_POINTS IGNORE_DIRECTIONAL", "GUIDE_OBJECT",
         "GUIDE_OBJECT GUIDE_POINTS OBJECT_POINTS IGNORE_DIRECTIONAL",
         {"Compute_Find_Connected", "Connect_Difference", "Connect_Forbid", "Connect_Forbidden", "Connect_Match",
          "Connect_Dialog"}},
        {&Chain_Command, "Chain_Command", &Description_Command, "Chain",
         {{GUIDE_OBJECT, none}, {GUIDE_POINTS, none}, {NEXT_POINTS, none}, {OBJECT_POINTS, none},
          {IGNORE_DIRECTIONAL, "0"}, {Ov_PATH_LENGTH, "0"}},
         "OBJECT", "GUIDE_OBJECT GUIDE_POINTS NEXT_POINTS OBJECT_POINTS IGNORE_DIRECTIONAL PATH_LENGTH",
         "GUIDE_OBJECT PATH_LENGTH",
         "GUIDE_OBJECT GUIDE_POINTS NEXT_POINTS OBJECT_POINTS IGNORE_DIRECTIONAL PATH_LENGTH",
         {"Compute_Find_Chain", "Chain_Difference", "Chain_Forbid", "Chain_Forbidden", "Chain_Match",
          "Chain_Dialog"}},
        {&Top_Card_Command, "Top_Card_Command", &Description_Command, "Top Card", {{Ov_OBJECT_MODIFIED, none}},
         "OBJECT", "OBJECT_MODIFIED", "OBJECT_MODIFIED", "OBJECT_MODIFIED",
         {"compute_top_card", "top_card_difference", "no_forbid", "forbidden_top_card", "top_card_match",
          "no_dialog"}},
        {&In_Group_Command, "In_Group_Command", &Description_Command, "In Group", {{Ov_OBJECT_MODIFIED, none}},
         "OBJECT", "OBJECT_MODIFIED", "OBJECT_MODIFIED", "OBJECT_MODIFIED",
         {"compute_in_group", "in_group_difference", "no_forbid", "forbidden_in_group", "in_group_match",
          "no_dialog"}},
        {&Fetch_Command, "Fetch_Command", &Description_Command, "Fetch",
         {{Ov_OBJECT_MODIFIED, none}, {Ov_SLOT_FOR_VALUE, none}}, "VALUE", "OBJECT_MODIFIED SLOT_FOR_VALUE",
         "OBJECT_MODIFIED", "OBJECT_MODIFIED SLOT_FOR_VALUE",
         {"compute_fetch_property", "fetch_difference", "no_forbid", "forbidden_fetch_property",
          "fetch_property_match", "fetch_property_dialog"}},
        {&Add_Command, "Add_Command", &Description_Command, "Add",
         {{ALL_ACTIONS, none}, {Ov_VALUE_1, none}, {Ov_VALUE_2, nothing}}, "VALUE", "ALL_ACTIONS", "ALL_ACTIONS",
         "ALL_ACTIONS", {"compute_add", "add_difference", "no_forbid", "forbidden_add", "add_match", "no_dialog"}},
        {&Holder_Command, "Holder_Command", &Description_Command, "Holder", {{Ov_VALUE, nothing}}, "", "VALUE",
         "VALUE", "VALUE",
         {"compute_holder", "holder_difference", "no_forbid", "forbidden_holder", "holder_match", nothing}},
        {&Anticipate_Command, "Anticipate_Command", &Description_Command, "Anticipate",
         {{Ov_OBJECT_MODIFIED, none}, {Ov_SLOT_FOR_VALUE, none}, {Ov_VALUE, nothing}}, nullptr,
         "OBJECT_MODIFIED SLOT_FOR_VALUE VALUE", "OBJECT_MODIFIED VALUE", "OBJECT_MODIFIED SLOT_FOR_VALUE VALUE",
         {"compute_holder", "no_difference", "no_forbid", "forbidden_anticipate", "anticipate_match", nothing}},
        {&Prototype_Command, "Prototype_Command", &Description_Command, "Prototype", {{Ov_OBJECT_MODIFIED, none}},
         "", "OBJECT_MODIFIED", "OBJECT_MODIFIED", "OBJECT_MODIFIED",
         {"compute_prototype", "none", "no_forbid", "forbidden_prototype", "prototype_match", "no_dialog"}},
        {&Distance_Squared_Command, nullptr, &Description_Command, "Distance Squared",
         {{Ov_VALUE_1, none}, {Ov_VALUE_2, none}}, "", "VALUE_1 VALUE_2", "VALUE_1 VALUE_2", "VALUE_1 VALUE_2",
         {"compute_dist_squared", "none", "no_forbid", "not_forbidden", "dist_squared_match", "no_dialog"}},
        {&Equal_Command, "Equal_Command", &Description_Command, "Equal",
         {{Ov_VALUE_1, none}, {Ov_VALUE_2, none}, {PRIMARY, "1"}, {BRANCH, "0"}, {REVISABLE, "0"}}, "",
         "VALUE_1 VALUE_2 PRIMARY BRANCH", "VALUE_1 VALUE_2", "VALUE_1 VALUE_2 REVISABLE PRIMARY BRANCH",
         {"compute_equal_test", "equal_test_difference", "no_forbid", "forbidden_equal_test", "match_equal_test",
          "no_dialog"}},
        {&Number_Test_Comand, "Number_Test_Comand", &Description_Command, "Number Test",
         {{Ov_VALUE_1, none}, {Ov_VALUE_2, none}, {Ov_VALUE, "NUM_ERROR"}, {PRIMARY, "1"}, {BRANCH, "0"},
          {REVISABLE, "0"}},
         "", "VALUE_1 VALUE_2 VALUE", "VALUE_1 VALUE_2 VALUE", "VALUE_1 VALUE_2 VALUE REVISABLE",
         {"compute_number_test", "none", "no_forbid", "not_forbidden", "compute_number_match", "no_dialog"}},
        {&Connect_Test_Comand, "Connect_Test_Comand", &Description_Command, "Connect Test",
         {{Ov_VALUE_1, none}, {Ov_VALUE_2, none}, {GUIDE_POINTS, none}, {OBJECT_POINTS, none}, {BRANCH, "0"},
          {REVISABLE, "1"}},
         "", "VALUE_1 VALUE_2 GUIDE_POINTS OBJECT_POINTS REVISABLE", "VALUE_1 VALUE_2",
         "VALUE_1 VALUE_2 GUIDE_POINTS OBJECT_POINTS REVISABLE",
         {"compute_connect_test", "connect_test_difference", "no_forbid", "not_forbidden", "compute_connect_match",
          "no_dialog"}},
        {&Min_Max_Command, "Min_Max_Command", &Description_Command, "Min/Max",
         {{Ov_VALUE, nothing}, {FIND_MINIMUM, "0"}, {CACHED_VALUE, nothing}, {REVISABLE, "0"}, {WEDGE_VALUE, "1"}},
         "", "VALUE FIND_MINIMUM", "VALUE FIND_MINIMUM", "VALUE FIND_MINIMUM REVISABLE",
         {"compute_min_max", "none", "no_forbid", "not_forbidden", "min_max_match", "no_dialog"}},
        {&Reversed_Command, "Reversed_Command", &Description_Command, "Reversed", {{REVISABLE, "0"}}, "", "", "", "",
         {"compute_reversed", "none", "no_forbid", "not_forbidden", "no_match", "no_dialog"}},
        {&Action_Parts, "Action_Parts", &Description_Command, "Action Parts",
         {{Ov_OBJECT_MODIFIED, none}, {OBJECT_CREATED, "0"}, {Ov_VALUE, none}, {MATCHING_ACTION, none}}, "",
         "OBJECT_MODIFIED MATCHING_ACTION", "OBJECT_MODIFIED", "MATCHING_ACTION OBJECT_MODIFIED",
         {"compute_action_parts", "none", "no_forbid", "not_forbidden", "no_match", "no_dialog"}},
        {&Virtual_Deck, "Virtual_Deck", &Description_Command, "Virtual Deck",
         {{Ov_VALUE, "0"}, {Ov_GRAPHICAL_PARTS, none}, {Ov_FLIP_BOOK_PARTS, none}}, "", "VALUE GRAPHICAL_PARTS",
         "VALUE GRAPHICAL_PARTS", "VALUE GRAPHICAL_PARTS",
         {"compute_virtual_deck", "none", "no_forbid", "not_forbidden", "no_match", "no_dialog"}},
        {&Object_Temp, "Object_Temp", &Description_Command, "ERROR: Object Temp",
         {{Ov_OBJECT_MODIFIED, none}, {Ov_VALUE, nothing}}, "", "", "", "",
         {"compute_holder", "none", "no_forbid", "forbidden_object_temp", "no_match", "no_dialog"}},
        {&Variable_Command, "Variable_Command", &Description_Command, "unlabelled description", {}, "", "", "", "",
         {"compute_failure", "variable_difference", "no_forbid", "not_forbidden", "no_match", "no_dialog"}},
        {&Default_Command, "Default_Command", &Variable_Command, "Default", {{USES_DEFAULT, "1"}}, "", "", "", "",
         {"compute_default_object", "no_difference", "forbid_default_object", "forbidden_default_object",
          "no_match", "no_dialog"}},
        {&Select_Object, "Select_Object", &Variable_Command, "Select Item", {{USES_SELECT, "1"}}, "", "", "", "",
         {"compute_select_object", "variable_difference", "no_forbid", "forbidden_select_object", "no_match",
          "no_dialog"}},
        {&Create_Variable, "Create_Variable", &Variable_Command, "Create Variable",
         {{OBJECT_CREATED, "0"}, {Ov_VALUE, none}, {MATCHING_ACTION, none}}, "OBJECT", "MATCHING_ACTION", "",
         "MATCHING_ACTION",
         {"compute_return_value", "variable_difference", "no_forbid", "not_forbidden", "no_match", "no_dialog"}},
        {&Mouse_Down_Event, "Mouse_Down_Event", &Variable_Command, "Mouse Down", {}, "", "", "", "",
         {"compute_mouse_down", "variable_difference", "no_forbid", "not_forbidden", "no_match", "no_dialog"}},
        {&Mouse_Last_Event, "Mouse_Last_Event", &Variable_Command, "Mouse Last", {}, "", "", "", "",
         {"compute_mouse_last", "variable_difference", "no_forbid", "not_forbidden", "no_match", "no_dialog"}},
        {&Mouse_Move_Event, "Mouse_Move_Event", &Variable_Command, "Mouse Move", {}, "", "", "", "",
         {"compute_mouse_move", "variable_difference", "no_forbid", "not_forbidden", "no_match", "no_dialog"}},
    };
}

TEST_F(Kind_Test, TheBaseHasItsSlotsAndTheDefaultMethods)
{
    EXPECT_EQ(Printed(Description_Command), "<Description_Command>");
    EXPECT_EQ(Description_Command.Get_Prototype(), ROOT);
    EXPECT_EQ(Slot_Text(Description_Command, Ov_LABEL), "unlabelled description");
    EXPECT_EQ(Slot_Text(Description_Command, SEARCHED), "0");
    EXPECT_EQ(Slot_Text(Description_Command, REMAINING_LEAFS), "0");
    // These four lists start empty on the base, so a kind that sets none of its own, such as
    // Reversed_Command, is expected to show "" for each of them.
    for (Ov_Slot_Key key : {PRINT_SLOTS, DESCRIPTION_SLOTS, AVAILABLE_TYPES, SLOTS_TO_SAVE})
        EXPECT_EQ(Items_Text(Description_Command.Get(key), false), "") << Printed(key);
    EXPECT_EQ(Slot_Text(Description_Command, COMPUTE_METHOD), "no_compute");
    EXPECT_EQ(Slot_Text(Description_Command, FORBID_METHOD), "no_forbid");
    EXPECT_EQ(Slot_Text(Description_Command, TEST_METHOD), "not_forbidden");
    EXPECT_EQ(Slot_Text(Description_Command, MATCHING_METHOD), "no_match");
    EXPECT_EQ(Slot_Text(Description_Command, DIALOG_METHOD), "no_dialog");
    EXPECT_EQ(Slot_Text(Description_Command, SAVE_OBJECT_METHOD), "Ov_Standard_Save_Object");
    // The base has no difference slot, not even an empty one, so a kind that defines none inherits
    // none. The slot's type is asked for because there is no value to print; the "none" rows of
    // the table rely on the same answer.
    EXPECT_EQ(Description_Command.Get_Slot_Type(DIFFERENCE_METHOD), Ov_MISSING_SLOT_ERROR_TAG);
    // Both usage flags are off at the root. Default_Command turns on the first and Select_Object
    // the second, and the usage formulas look for those two inside other descriptions.
    EXPECT_EQ(Slot_Text(Description_Command, USES_DEFAULT), "0");
    EXPECT_EQ(Slot_Text(Description_Command, USES_SELECT), "0");
}

// Walks the table and compares each kind with its row. Nearly all checks are EXPECT, so one run
// reports all the differences of a kind and goes on to the next.
TEST_F(Kind_Test, EachKindHasItsLabelSlotsListsAndMethods)
{
    const std::vector<Kind_Row> table = Kind_Table();
    // The count has to be changed together with the table: adding or dropping a row without it
    // fails here.
    EXPECT_EQ(table.size(), 28u);
    for (const Kind_Row& row : table) {
        const Ov_Object& kind = *row.kind;
        // All rows go through the same checks, so the kind's name in the trace is what tells which
        // row failed.
        SCOPED_TRACE(Printed(kind));
        // The reads below need a real object, so an invalid kind ends the whole test here and the
        // rows after it are not looked at.
        ASSERT_TRUE(kind.Is_Valid());
        if (row.name) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(kind.Get_Name(), row.name);
        } else {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the name begins with the prefix and leaves the toolkit's ending open.
            EXPECT_EQ(std::string(kind.Get_Name()).rfind("Description_Command_", 0), 0u);
        }
        EXPECT_EQ(kind.Get_Prototype(), *row.made_from);
        EXPECT_EQ(Slot_Text(kind, Ov_LABEL), row.label);
        // Only the slots the row lists are compared, each by its printed value.
        for (const auto& [key, first] : row.own_slots)
            EXPECT_EQ(Slot_Text(kind, key), first) << Printed(key);
        if (row.types) {
            // Types are not slot keys, so they are printed as they are; the three lists below hold
            // keys and are turned into names.
            EXPECT_EQ(Items_Text(kind.Get(AVAILABLE_TYPES), false), row.types);
        }
        EXPECT_EQ(Items_Text(kind.Get(PRINT_SLOTS), true), row.print_slots);
        EXPECT_EQ(Items_Text(kind.Get(DESCRIPTION_SLOTS), true), row.description_slots);
        EXPECT_EQ(Items_Text(kind.Get(SLOTS_TO_SAVE), true), row.slots_to_save);
        // The six entries are read by position, in the order given at the field: compute,
        // difference, forbid, forbidden test, matching, dialog. A row with fewer would be read
        // past its end.
        EXPECT_EQ(Slot_Text(kind, COMPUTE_METHOD), row.methods[0]);
        // The string makes this a comparison of text; two equal literals need not have the same
        // address.
        if (std::string(row.methods[1]) == "none") {
            EXPECT_EQ(kind.Get_Slot_Type(DIFFERENCE_METHOD), Ov_MISSING_SLOT_ERROR_TAG);
        } else {
            EXPECT_EQ(Slot_Text(kind, DIFFERENCE_METHOD), row.methods[1]);
        }
        EXPECT_EQ(Slot_Text(kind, FORBID_METHOD), row.methods[2]);
        EXPECT_EQ(Slot_Text(kind, TEST_METHOD), row.methods[3]);
        EXPECT_EQ(Slot_Text(kind, MATCHING_METHOD), row.methods[4]);
        EXPECT_EQ(Slot_Text(kind, DIALOG_METHOD), row.methods[5]);
    }
    // Only Default_Command overrides the difference method it inherits.
    EXPECT_FALSE(Default_Command.Is_Slot_Inherited(DIFFERENCE_METHOD));
    // The table cannot show this, since an inherited variable_difference prints the same as one
    // set on the kind itself.
    EXPECT_TRUE(Select_Object.Is_Slot_Inherited(DIFFERENCE_METHOD));
}

// The types of an anticipation are not fixed but follow the description in its Ov_VALUE, which is
// why its table row leaves them out.
TEST_F(Kind_Test, AnAnticipationProducesWhatItsValueProduces)
{
    Ov_Object anticipation = Made(Anticipate_Command);
    Ov_Object fetch = Made(Fetch_Command);
    anticipation.Set(Ov_VALUE, Ov_Value_Of(fetch));
    // "VALUE" here is the type that Fetch_Command produces, as in its table row, and not the slot
    // of that name.
    EXPECT_EQ(Items_Text(anticipation.Get(AVAILABLE_TYPES), false), "VALUE");
    // The types were already read once, so this second value also shows that the earlier answer is
    // not kept: "VALUE" must turn into "LOCATION".
    anticipation.Set(Ov_VALUE, Ov_Value_Of(Made(Align_Command)));
    EXPECT_EQ(Items_Text(anticipation.Get(AVAILABLE_TYPES), false), "LOCATION");
}

TEST_F(Kind_Test, UsageFollowsTheDefaultAndSelectedVariablesInside)
{
    Ov_Object guide_default = Made(Default_Command);
    Ov_Object alignment = Made(Align_Command);
    // One empty list serves as both point lists, so the guide object is the only place in the
    // Connect where a description can be found.
    Ov_Value_List guide_points = List_Of({});
    Connect to_default(Ov_Value_Of(guide_default), guide_points, guide_points, false);
    alignment.Set(ACTIONS, List_Value({to_default.To_Value()}));
    // The default is reached through the list in ACTIONS, then the Connect record, then its guide
    // object. The two flags are separate, so a default inside must leave USES_SELECT off.
    EXPECT_EQ(alignment.Get(USES_DEFAULT), true);
    EXPECT_EQ(alignment.Get(USES_SELECT), false);

    // The same record with an ordinary object as its guide: the flag has to come from what the
    // guide is, not from there being a Connect, and it must go off again.
    alignment.Set(ACTIONS, List_Value({Connect(Named("plain guide"), guide_points, guide_points, false).To_Value()}));
    EXPECT_EQ(alignment.Get(USES_DEFAULT), false);

    // Through nested descriptions and lists, and recomputed when a part changes.
    Ov_Object holder = Made(Holder_Command);
    Ov_Object inner = Made(Holder_Command);
    // The plain number in front of the description makes the search pass over an item that is no
    // description and carry on.
    holder.Set(Ov_VALUE, List_Value({3, Ov_Value_Of(inner)}));
    // This read comes before the change on purpose: it gives holder an answer that the next step
    // has to make out of date.
    EXPECT_EQ(holder.Get(USES_SELECT), false);
    // Only inner is set; holder and its list are not touched. The true below therefore shows that
    // a change two levels down reaches the outer formula.
    inner.Set(Ov_VALUE, Ov_Value_Of(Made(Select_Object)));
    EXPECT_EQ(holder.Get(USES_SELECT), true);

    Ov_Object selection = Made(Select_Command);
    // A selection does not count as using a selected variable merely by being a Select_Command;
    // only what it holds decides, and its ACTIONS starts null.
    EXPECT_EQ(selection.Get(USES_SELECT), false);
    // One level more: selection, holder, inner, and then the Select_Object variable.
    selection.Set(ACTIONS, List_Value({Ov_Value_Of(holder)}));
    EXPECT_EQ(selection.Get(USES_SELECT), true);
    // ACTIONS may also hold a single object instead of a list; an ordinary one turns the flag off
    // again.
    selection.Set(ACTIONS, Ov_Value_Of(Named("candidates")));
    EXPECT_EQ(selection.Get(USES_SELECT), false);
}

// The usage formulas follow nested lists, so a list inside itself could keep them going forever.
// The search has to end, and must still find a description that stands beside the loop.
TEST_F(Kind_Test, AListThatHoldsItselfUsesNothingMore)
{
    Ov_Object holder = Made(Holder_Command);
    Ov_Value_List looping = List_Of({1});
    // The item added is the list's own wrapper, so the list now holds 1 and then itself.
    looping.Add(Ov_Value(looping.To_Wrapper()), true, false);
    holder.Set(Ov_VALUE, Ov_Value(looping.To_Wrapper()));
    // Getting an answer at all is half of the check; it is false because 1 is no description and
    // the inner list brings nothing new.
    EXPECT_EQ(holder.Get(USES_DEFAULT), false);
    looping.Start();
    // Replaces the 1 at the cursor, so the list then holds a default variable followed by itself.
    looping.Set(Ov_Value_Of(Made(Default_Command)), false);
    // The edit went through the list and not through a Set on holder, so holder is told explicitly
    // that its slot changed before the flag is read again.
    holder.Note_Changed(Ov_VALUE);
    EXPECT_EQ(holder.Get(USES_DEFAULT), true);
    // Let the list go: it holds itself.
    while (!looping.Empty()) {
        // The cursor goes back to the first item before each deletion, so every round has a
        // current item to remove; the two items take two rounds.
        looping.Start();
        looping.Delete(false);
    }
}

}  // namespace
