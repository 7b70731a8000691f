// The description frame: computing descriptions under the nesting limit, the default
// methods, every method and formula registered under its name and type, the behaviour
// holder and its saved form, and the start-up run twice.

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "descriptions/Default_Description_Methods.h"
#include "descriptions/Description_Evaluation.h"
#include "objects/Ov_Checked_Save.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Object_Method.h"

namespace {

using namespace description_test;

using Frame_Test = Description_Test;

// A chain of descriptions, each holding the next in VALUE, the last the int 7; the first.
Ov_Object Chain_Of(Description_Test& test, int length, Ov_Object& last)
{
    // The chain is built from the inside out: the first description holds 7 and each later one
    // holds the one made before it.
    Ov_Value held = 7;
    Ov_Object first;
    for (int i = 0; i < length; ++i) {
        first = test.Standing_For(held);
        // The first one made is the innermost. It is handed out because the error message names
        // it; with a length of 0 it would stay unset.
        if (i == 0)
            last = first;
        held = Ov_Value_Of(first);
    }
    return first;
}

TEST_F(Frame_Test, DescriptionsNestAtMost101DeepAndTheNextComputationStartsAfresh)
{
    Evaluation_Environment environment(event);
    Ov_Object last;
    // Exactly as many as may nest, so the computation still reaches the 7.
    Ov_Object deepest_allowed = Chain_Of(*this, Most_Nested_Descriptions, last);
    EXPECT_EQ(evaluate_description(environment, Ov_Value_Of(deepest_allowed)), 7);

    // One more than may nest. The outer ones use up the limit, so the innermost is the one refused
    // and named in the message.
    Ov_Object too_deep = Chain_Of(*this, Most_Nested_Descriptions + 1, last);
    testing::internal::CaptureStdout();
    Ov_Value result = evaluate_description(environment, Ov_Value_Of(too_deep));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("** Error ** very deep stack, bailing out: desc=") + last.Get_Name() + "\n");
    EXPECT_EQ(result.Get_Tag(), Ov_NO_VALUE_TAG);
    // The refusal must not leave a count behind, or later computations would start with less room.
    EXPECT_EQ(Descriptions_In_Progress(), 0);

    // The same environment is used again, which shows that meeting the limit is forgotten once the
    // outermost computation has ended.
    EXPECT_EQ(evaluate_description(environment, Ov_Value_Of(deepest_allowed)), 7);
}

// Computes the description it holds twice: two ways through the same descriptions.
Ov_Value twice(Ov_Object& description, Evaluation_Environment& environment)
{
    const Ov_Value held = description.Get(Ov_VALUE);
    // The result is dropped on purpose; this call only adds the second way through the same
    // descriptions.
    evaluate_description(environment, held);
    return evaluate_description(environment, held);
}
Compute_Method::Wrapper twice_wrapper(twice, "test twice");

// Past the limit, the rest of that computation gives no value at once: a description that
// holds itself through two ways would otherwise meet the limit 2^100 times.
TEST_F(Frame_Test, AComputationThatMetTheLimitGivesNoValueForTheRestOfIt)
{
    Evaluation_Environment environment(event);
    Ov_Object last;
    Ov_Object fork = Made(Description_Command);
    fork.Set(COMPUTE_METHOD, Ov_Value(&twice_wrapper));
    // VALUE has to be created here, as a plain Description_Command comes without the slot.
    fork.Set(Ov_VALUE, Ov_Value_Of(Chain_Of(*this, 3, last)), Ov_SET_MAY_CREATE);
    Ov_Value held = Ov_Value_Of(fork);
    // These wrappers, the fork and the chain of 3 make (limit - 3) + 1 + 3, one more than the
    // limit, so both ways through the fork would meet it at the innermost description.
    for (int i = 0; i < Most_Nested_Descriptions - 3; ++i)
        held = Ov_Value_Of(Standing_For(held));
    testing::internal::CaptureStdout();
    EXPECT_EQ(evaluate_description(environment, held).Get_Tag(), Ov_NO_VALUE_TAG);
    // Exactly one message: the second way through the fork gives up without reporting again.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("** Error ** very deep stack, bailing out: desc=") + last.Get_Name() + "\n");
    EXPECT_EQ(Descriptions_In_Progress(), 0);
    // On its own the fork nests only 4 deep, so both ways now reach the 7.
    EXPECT_EQ(evaluate_description(environment, Ov_Value_Of(fork)), 7) << "the next computation starts afresh";
}

TEST_F(Frame_Test, PlainValuesStandForThemselvesUncounted)
{
    Evaluation_Environment environment(event);
    Ov_Object object = Named("plain object");
    // An object that is no description is among the plain values, so being an object is not enough
    // to be computed.
    for (const Ov_Value& plain : {Ov_Value(3), Ov_Value("text"), Ov_Value_Of(object), List_Value({1, 2}), Ov_No_Value}) {
        Ov_Value result = evaluate_description(environment, plain);
        // Tag and payload are both compared, so a value of another type that happens to share the
        // payload does not pass.
        EXPECT_EQ(result.Get_Tag(), plain.Get_Tag());
        EXPECT_EQ(result.Get_Payload(), plain.Get_Payload());
        EXPECT_EQ(evaluate_description_in_context(layer, environment, plain).Get_Payload(), plain.Get_Payload());
    }
    EXPECT_EQ(Descriptions_In_Progress(), 0);
}

// What the probing compute method saw, and whether it throws.
std::vector<std::pair<int, Ov_Slot_Access_Context*>> frame_layers_seen;
bool throw_out = false;

Ov_Value probe(Ov_Object&, Evaluation_Environment&)
{
    // Recorded before the throw, so a computation that fails leaves its entry too.
    frame_layers_seen.emplace_back(Descriptions_In_Progress(), Ov_Current_Context);
    if (throw_out)
        throw std::runtime_error("out");
    return 1;
}
Compute_Method::Wrapper probe_wrapper(probe, "test probe");

TEST_F(Frame_Test, ALayerIsCurrentForTheComputationAndTheCountAndContextComeBackOnEveryWayOut)
{
    // Scoped, so that an ASSERT that leaves the test early cannot leave probe throwing for the
    // tests after it.
    ov_test::Scoped_Value<bool> throwing(throw_out, false);
    frame_layers_seen.clear();
    Ov_Object probed = Made(Description_Command);
    probed.Set(COMPUTE_METHOD, Ov_Value(&probe_wrapper));
    // Whatever is current now is what has to be current again, whether or not it is null.
    Ov_Slot_Access_Context* before = Ov_Current_Context;
    Evaluation_Environment environment(event);

    EXPECT_EQ(evaluate_description_in_context(layer, environment, Ov_Value_Of(probed)), 1);
    EXPECT_EQ(evaluate_description(environment, Ov_Value_Of(probed)), 1);
    ASSERT_EQ(frame_layers_seen.size(), 2u);
    // The count is 1 and not 0, because a description counts itself while its method runs.
    EXPECT_EQ(frame_layers_seen[0], std::pair(1, static_cast<Ov_Slot_Access_Context*>(&layer)));
    // Without a layer of its own the computation sees the context that was current before.
    EXPECT_EQ(frame_layers_seen[1], std::pair(1, before));

    throw_out = true;
    // Wrapped in one more description, so the exception has to pass through two levels and the
    // count has to come down from 2.
    EXPECT_THROW(evaluate_description_in_context(layer, environment, Ov_Value_Of(Standing_For(Ov_Value_Of(probed)))),
                 std::runtime_error);
    // The last entry belongs to the call that threw: the layer was current at the inner level as
    // well.
    EXPECT_EQ(frame_layers_seen.back(), std::pair(2, static_cast<Ov_Slot_Access_Context*>(&layer)));
    EXPECT_EQ(Descriptions_In_Progress(), 0);
    EXPECT_EQ(Ov_Current_Context, before);
}

// A fatal error that a test's hook turns into an exception.
struct Fatal_Error_Thrown {};
void Throw_From_Fatal_Error()
{
    // Leaves the fatal error by an exception, so the process goes on and the test can look at the
    // state afterwards.
    throw Fatal_Error_Thrown();
}

TEST_F(Frame_Test, AFatalErrorInsideNestedComputationsLeavesTheCountAndContextAsTheyWere)
{
    ov_test::Scoped_Value<Ov_Error_Hook_Procedure*> hook(Ov_Error_Hook, Throw_From_Fatal_Error);
    // A compute slot holding a method of another type is refused when it is read.
    Ov_Object wrong = Made(Description_Command);
    // A forbid method in the compute slot. Setting it raises nothing; the types are compared only
    // when the slot is read as a Compute_Method.
    wrong.Set(COMPUTE_METHOD, Ov_Value(no_forbid_method));
    // Two descriptions around the wrong one, so the error arises at the third level and has to
    // unwind all of them.
    Ov_Object outer = Standing_For(Ov_Value(Standing_For(Ov_Value_Of(wrong)).To_Wrapper()));
    Ov_Slot_Access_Context* before = Ov_Current_Context;
    Evaluation_Environment environment(event);
    testing::internal::CaptureStderr();
    EXPECT_THROW(evaluate_description_in_context(layer, environment, Ov_Value_Of(outer)), Fatal_Error_Thrown);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("** Tried to assign a Compute_Method method with a non Compute_Method wrapper: "));
    // The count and the context must be put back by unwinding, since the code after the failing
    // read never runs.
    EXPECT_EQ(Descriptions_In_Progress(), 0);
    EXPECT_EQ(Ov_Current_Context, before);
}

TEST_F(Frame_Test, TheDefaultMethods)
{
    Ov_Object fresh = Standing_For(Ov_Value(5), "fresh");
    Evaluation_Environment environment(event);
    EXPECT_EQ(evaluate_description(environment, Ov_Value_Of(fresh)), 5);

    // A second handle to one object, against a copy with an equal VALUE: the default match asks
    // for the same object, not for equal contents.
    Ov_Object same = fresh;
    Ov_Object copy = fresh.Copy();
    made.Add(Ov_Value_Of(copy));
    Matching_Method matches = fresh.Get(MATCHING_METHOD);
    EXPECT_TRUE(matches(fresh, same, context));
    EXPECT_FALSE(matches(fresh, copy, context));

    // Made without a name, to see what the default dialog calls such a description.
    Ov_Object unnamed = Made(Description_Command);
    Sub_Dialog_Method dialog = unnamed.Get(DIALOG_METHOD);
    Ov_Value old_value, new_value;
    EXPECT_EQ(Printed(dialog(context, unnamed, 0, old_value, new_value)),
              "LIST(3) [TEMP: , " + std::string(unnamed.Get_Name()) + ",  needs to be described. ]");
    // The generated name starts with that of the prototype, so the text of the dialog is never
    // without a name.
    EXPECT_EQ(std::string(unnamed.Get_Name()).rfind("Description_Command_", 0), 0u);

    Forbid_Method forbid = fresh.Get(FORBID_METHOD);
    Forbidden_Test_Method forbidden = fresh.Get(TEST_METHOD);
    EXPECT_FALSE(forbid(context, fresh));
    EXPECT_FALSE(forbidden(fresh, context));
    EXPECT_EQ(empty_compute_method(fresh, environment).Get_Tag(), Ov_NO_VALUE_TAG);
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    // The default search leaves the list as it was, which callers read as no way found to explain
    // the value.
    no_difference_method(records, context, fresh, old_value);
    EXPECT_TRUE(records.Empty());
}

TEST_F(Frame_Test, AFreshDescriptionWithoutAValueSlotIsTheMissingSlotError)
{
    Evaluation_Environment environment(event);
    Ov_Object bare = Made(Description_Command, "bare");
    // The statement runs in a child process, so its exit with code 3 ends that process and not the
    // test run.
    EXPECT_EXIT(
        {
            ov_test::Close_Standard_Input();
            evaluate_description(environment, Ov_Value_Of(bare));
        },
        testing::ExitedWithCode(3), testing::HasSubstr("Slot does not exist"));
}

TEST_F(Frame_Test, EveryMethodAndFormulaIsRegisteredUnderItsNameAndType)
{
    const Ov_ID_Tag compute = Compute_Method::Type_Tag(), difference = Difference_Method::Type_Tag(),
                    forbid = Forbid_Method::Type_Tag(), forbidden = Forbidden_Test_Method::Type_Tag(),
                    matching = Matching_Method::Type_Tag(), dialog = Sub_Dialog_Method::Type_Tag(),
                    conversion = Ov_Object_Method::Type_Tag();
    // The name alone is not enough: a method registered under the wrong type would fail only when
    // a slot holding it is read, as in the fatal error test above.
    const std::vector<std::pair<const char*, Ov_ID_Tag>> methods = {
        {"no_compute", compute}, {"empty_compute", compute}, {"no_difference", difference}, {"no_forbid", forbid},
        {"not_forbidden", forbidden}, {"no_match", matching}, {"no_dialog", dialog},
        {"compute_choice", compute}, {"choice_difference", difference}, {"forbid_choice", forbid},
        {"forbidden_choice", forbidden}, {"choice_match", matching},
        {"compute_select", compute}, {"select_difference", difference}, {"select_forbid", forbid},
        {"select_forbidden", forbidden}, {"select_match", matching}, {"select_dialog", dialog},
        {"compute_fetch_property", compute}, {"forbidden_fetch_property", forbidden},
        {"fetch_property_match", matching}, {"fetch_property_dialog", dialog}, {"compute_add", compute},
        {"add_difference", difference}, {"forbidden_add", forbidden}, {"add_match", matching},
        {"compute_holder", compute}, {"holder_difference", difference}, {"forbidden_holder", forbidden},
        {"holder_match", matching}, {"forbidden_anticipate", forbidden}, {"anticipate_match", matching},
        {"forbidden_object_temp", forbidden}, {"compute_prototype", compute}, {"forbidden_prototype", forbidden},
        {"prototype_match", matching},
        {"compute_equal_test", compute}, {"equal_test_difference", difference}, {"forbidden_equal_test", forbidden},
        {"match_equal_test", matching}, {"compute_number_test", compute}, {"compute_number_match", matching},
        {"compute_connect_test", compute}, {"connect_test_difference", difference},
        {"compute_connect_match", matching},
        {"compute_min_max", compute}, {"min_max_match", matching}, {"compute_dist_squared", compute},
        {"dist_squared_match", matching},
        {"compute_failure", compute}, {"variable_difference", difference}, {"compute_default_object", compute},
        {"compute_select_object", compute}, {"compute_return_value", compute}, {"compute_mouse_down", compute},
        {"compute_mouse_last", compute}, {"compute_mouse_move", compute}, {"compute_reversed", compute},
        {"compute_action_parts", compute}, {"compute_virtual_deck", compute}, {"forbid_default_object", forbid},
        {"forbidden_default_object", forbidden}, {"forbidden_select_object", forbidden},
        {"compute_top_card", compute}, {"top_card_difference", difference}, {"forbidden_top_card", forbidden},
        {"top_card_match", matching}, {"compute_in_group", compute}, {"in_group_difference", difference},
        {"forbidden_in_group", forbidden}, {"in_group_match", matching}, {"fetch_difference", difference},
        {"set_choice_metric", conversion}, {"split_connect", conversion}, {"split_chain", conversion},
        {"convert_property", conversion}, {"convert_add", conversion},
        {"Compute_Align_Object", compute}, {"Align_Difference", difference}, {"Align_Forbid", forbid},
        {"Align_Forbidden", forbidden}, {"Align_Match", matching},
        {"Compute_Find_Connected", compute}, {"Connect_Difference", difference}, {"Connect_Forbid", forbid},
        {"Connect_Forbidden", forbidden}, {"Connect_Match", matching}, {"Connect_Dialog", dialog},
        {"Compute_Find_Chain", compute}, {"Chain_Difference", difference}, {"Chain_Forbid", forbid},
        {"Chain_Forbidden", forbidden}, {"Chain_Match", matching}, {"Chain_Dialog", dialog},
    };
    for (const auto& [name, tag] : methods) {
        // Null both when nothing has the name and when the item found is no method.
        auto* method = dynamic_cast<Ov_Method_Wrapper*>(Ov_Item_With_Debug_Name(name));
        // ASSERT and not EXPECT, because the next line uses the pointer.
        ASSERT_NE(method, nullptr) << name;
        EXPECT_EQ(method->Get_Tag(), tag) << name;
    }
    // Formulas have no method type to compare, so only their kind is checked.
    for (const char* name : {"make_tree", "choice_gather_types", "desc_uses_default", "desc_uses_select",
                             "check_actions_for_select", "test_but_dont_set"})
        EXPECT_NE(dynamic_cast<Ov_Formula*>(Ov_Item_With_Debug_Name(name)), nullptr) << name;
}

TEST_F(Frame_Test, TheBehaviourHolderIsSavedAndLoadedAsBEHAVIOR)
{
    EXPECT_EQ(Printed(Behavior_Holder), "<Behavior_Holder>");
    EXPECT_EQ(Behavior_Holder.Get_Prototype(), ROOT);
    // Slot keys print as their numbers, so the expected text is built from the keys and holds if
    // they are renumbered.
    EXPECT_EQ(Slot_Text(Behavior_Holder, SLOTS_TO_SAVE), "LIST(2) [" + std::to_string(int{ACTIONS}) + ", " +
                                                             std::to_string(int{Ov_ITEM_PROTOTYPE}) + "]");
    Ov_Object holder = Made(Behavior_Holder);
    holder.Set(ACTIONS, List_Value({1, "two"})).Set(Ov_ITEM_PROTOTYPE, List_Value({3}));
    std::string text = Saved(Ov_Value_Of(holder));
    // The opening is 3 + 17 + 10 = 30 characters with its line ends. The file says BEHAVIOR, not
    // the name of the prototype.
    EXPECT_EQ(text.substr(0, 30), "D0\nOv_STANDARD_SAVE\nPBEHAVIOR\n");

    // Starts as true, so the check below passes only if loading clears it.
    bool failed = true;
    Ov_Object loaded(Loaded(text, failed));
    EXPECT_FALSE(failed);
    ASSERT_TRUE(loaded.Is_Valid());
    // The name in the file leads back to the same prototype, not to a new one.
    EXPECT_EQ(loaded.Get_Prototype(), Behavior_Holder);
    EXPECT_EQ(Slot_Text(loaded, ACTIONS), "LIST(2) [1, two]");
    EXPECT_EQ(Slot_Text(loaded, Ov_ITEM_PROTOTYPE), "LIST(1) [3]");
}

// A behaviour that keeps the situation it was first demonstrated in is saved under a name of
// its own with that situation; one that keeps none (or an empty one) exactly as BEHAVIOR.
TEST_F(Frame_Test, ABehaviourKeepingItsFirstSituationIsSavedWithItAndLoadedBack)
{
    Ov_Object plain = Made(Behavior_Holder);
    plain.Set(ACTIONS, List_Value({1})).Set(Ov_ITEM_PROTOTYPE, List_Value({}));
    // The text of a behaviour without the slot, against which the one with an empty situation is
    // compared.
    const std::string as_before = Saved(Ov_Value_Of(plain));
    plain.Set(START_SITUATION, List_Value({}), Ov_SET_MAY_CREATE);
    // An empty situation adds nothing to the file, not even the other name.
    EXPECT_EQ(Saved(Ov_Value_Of(plain)), as_before);

    Ov_Object situated = Made(Behavior_Holder);
    situated.Set(ACTIONS, List_Value({1})).Set(Ov_ITEM_PROTOTYPE, List_Value({}));
    // An entry is an object, the name of a slot and its value; here the place of the object holds
    // no value.
    situated.Set(START_SITUATION, List_Value({List_Value({Ov_Value(), "LEFT", 120})}), Ov_SET_MAY_CREATE);
    std::string text = Saved(Ov_Value_Of(situated));
    const std::string opening = "D0\nOv_STANDARD_SAVE\nPSITUATED_BEHAVIOR\n";
    EXPECT_EQ(text.substr(0, opening.size()), opening);

    bool failed = true;
    Ov_Object loaded(Loaded(text, failed));
    EXPECT_FALSE(failed);
    ASSERT_TRUE(loaded.Is_Valid());
    // Only the name in the file differs: a situated behaviour loads as an instance of the same
    // prototype.
    EXPECT_EQ(loaded.Get_Prototype(), Behavior_Holder);
    EXPECT_EQ(Slot_Text(loaded, ACTIONS), "LIST(1) [1]");
    EXPECT_EQ(Slot_Text(loaded, START_SITUATION), Slot_Text(situated, START_SITUATION));
    // Saving what was loaded gives the same text, which also covers what the slot checks above do
    // not look at.
    EXPECT_EQ(Saved(Ov_Value_Of(loaded)), text);
}

// A document writes a behaviour after the drawing's parts; its first situation keeps only the
// entries of what the document holds. An entry naming anything else (a deck's flip book, which
// only the deck's record writes, has no saver) no longer stops the save.
TEST_F(Frame_Test, ASavedSituationKeepsTheEntriesOfWhatTheDocumentHoldsOnly)
{
    Ov_Object part = Made(Choice_Command);
    Ov_Object elsewhere = Named("held by no document");
    Ov_Object holder = Made(Behavior_Holder);
    holder.Set(ACTIONS, List_Value({1})).Set(Ov_ITEM_PROTOTYPE, List_Value({}));
    // Of the five entries the first and the last can be kept. The others name elsewhere as the
    // object, as the value, and inside a list that is the value; the last has a null object as its
    // value, which names nothing outside the document.
    holder.Set(START_SITUATION,
               List_Value({List_Value({Ov_Value_Of(part), "LEFT", 5}), List_Value({Ov_Value_Of(elsewhere), "LEFT", 6}),
                           List_Value({Ov_Value_Of(part), "OWNER", Ov_Value_Of(elsewhere)}),
                           List_Value({Ov_Value_Of(part), "VALUE", List_Value({Ov_Value_Of(part), Ov_Value_Of(elsewhere)})}),
                           List_Value({Ov_Value_Of(part), "TOP", Ov_Value_Of(Ov_Object())})}),
               Ov_SET_MAY_CREATE);

    // Hides the Context of the fixture, which has the same name.
    Ov_Load_Save_Context& context = Ov_Default_Load_Save_Context;
    std::ostringstream out;
    // Starts the document with no items known, so that only what is saved below counts as held by
    // it.
    context.Forget_Items();
    Ov_Checked_Save checked;
    // The part has to be written before the behaviour, whose entries are kept only for items the
    // document already holds.
    context.Save(out, Ov_Value_Of(part));
    context.Save(out, Ov_Value_Of(holder));
    ASSERT_TRUE(checked.Succeeded());
    // The items known from saving are dropped, so the loads below have to find the part in the
    // text itself.
    context.Forget_Items();

    std::istringstream in(out.str());
    // Read in the order written, and in one go without forgetting between, as the behaviour refers
    // back to the part.
    Ov_Value read_part = context.Load(in);
    Ov_Value read_holder = context.Load(in);
    context.Forget_Items();
    ASSERT_FALSE(in.fail());
    made.Add(read_part).Add(read_holder);
    ASSERT_TRUE(Ov_Object::Holds_Type(read_holder));
    Ov_Value_List entries(Ov_Object(read_holder).Get(START_SITUATION));
    // Left are the entries for LEFT, 5 and for TOP with the null object, in their old order. Both
    // must refer to the part as loaded, not to the one that was saved.
    ASSERT_EQ(entries.Length(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Ov_Value_List(entries.Get_Nth(i)).Get_Nth(0).Get_Payload(), read_part.Get_Payload());
    EXPECT_EQ(Printed(Ov_Value_List(entries.Get_Nth(0)).Get_Nth(2)), "5");
    EXPECT_EQ(Slot_Text(holder, START_SITUATION).substr(0, 8), "LIST(5) ");  // the behaviour keeps its own
}

TEST_F(Frame_Test, StartingTwiceChangesNothingAndStartingAfterTheCleanUpMakesNewPrototypes)
{
    // A handle to the present prototype, kept to tell whether a later start replaces it.
    Ov_Object choice = Choice_Command;
    // The saved text of a fresh decision serves as the measure for both later starts.
    std::string document = Saved(Ov_Value_Of(Made(Choice_Command)));
    init_descriptions();
    // The second start finds the prototypes in place and keeps them, so existing handles and
    // instances stay good.
    EXPECT_EQ(Choice_Command, choice);
    EXPECT_EQ(Saved(Ov_Value_Of(Made(Choice_Command))), document);

    cleanup_descriptions();
    // The clean-up destroys the prototype itself, so handles kept elsewhere become invalid as
    // well.
    EXPECT_FALSE(choice.Is_Valid());
    EXPECT_FALSE(Description_Command.Is_Valid());
    EXPECT_FALSE(Behavior_Holder.Is_Valid());
    init_descriptions();
    EXPECT_TRUE(Choice_Command.Is_Valid());
    // A new object has taken its place; the old handle does not come back to life.
    EXPECT_NE(Choice_Command, choice);
    // Documents name the prototype and do not depend on which object it is, so the text is the
    // same as before the clean-up.
    EXPECT_EQ(Saved(Ov_Value_Of(Made(Choice_Command))), document);
}

}  // namespace
