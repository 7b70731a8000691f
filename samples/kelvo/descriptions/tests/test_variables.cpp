// Variables, event positions and computed objects.

#include <string>
#include <vector>

#include "Drawn_Description_Test.h"
#include "Plain_Object_Type_Prototypes.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Variable_Methods.h"
#include "events/Action_Method_Types.h"
#include "graphics/Ov_Bitmap.h"

using namespace description_test;

namespace {

// Whether the default context was current when the probe was called, and what it was given.
std::vector<std::string> calls;

// Logs one line per call, the context that was current followed by the printed objects, and
// returns 7. Both parts can then be checked: a result of 7 shows that the probe ran, and the log
// shows how it was called.
Ov_Value probe_evaluate(Ov_Object&, Evaluation_Environment&, Ov_Value& objects)
{
    calls.push_back(std::string(Ov_Current_Context == &Ov_Default_Context ? "default " : "layer ") +
                    behaviour_test::Printed(objects));
    return Ov_Value(7);
}
Pre_Evaluation_Method::Wrapper probe_evaluate_wrapper(probe_evaluate, "test_probe_evaluate");

class Variable_Test : public Description_Test {
public:
    // The log is shared by the whole file, so it is emptied for each test; entries from an earlier
    // test would otherwise break the exact comparison of calls.
    Variable_Test() { calls.clear(); }

    // Evaluates the description against the fixture's event. A null current or selected object
    // stands for having none, which is what the defaults give.
    Ov_Value Computed(const Ov_Object& description, const Ov_Object& current = Ov_Object(),
                      const Ov_Object& selected = Ov_Object())
    {
        Evaluation_Environment environment(event, current, selected);
        return evaluate_description(environment, Ov_Value_Of(description));
    }
};

TEST_F(Variable_Test, TheDefaultObjectIsTheCurrentObjectAndForbiddenWithoutOne)
{
    Ov_Object variable = Made(Default_Command);
    Ov_Object current = Named("current");
    EXPECT_EQ(Computed(variable, current), Ov_Value_Of(current));
    EXPECT_EQ(Computed(variable), Ov_Value_Of(Ov_Object()));
    // The handle is called directly with the variable and a context, so the rule is tested without
    // evaluating anything.
    Forbidden_Test_Method forbidden = forbidden_default_object_method;
    EXPECT_TRUE(forbidden(variable, context));
    Context with_current = context;
    with_current.Set_Current_Object(current);
    EXPECT_FALSE(forbidden(variable, with_current));
    // The answer flips twice: forbidden without a current object, allowed with one, and forbidden
    // again once that very object is forbidden.
    with_current.Forbid_Object(current);
    EXPECT_TRUE(forbidden(variable, with_current));
    Forbid_Method forbid = forbid_default_object_method;
    EXPECT_TRUE(forbid(context, variable));
}

TEST_F(Variable_Test, TheSelectedItemIsForbiddenByTargetOrFirstSelectedObject)
{
    Ov_Object variable = Made(Select_Object);
    Ov_Object a = Named("a");
    Ov_Object b = Named("b");
    EXPECT_EQ(Computed(variable, Ov_Object(), a), Ov_Value_Of(a));
    Forbidden_Test_Method forbidden = forbidden_select_object_method;
    EXPECT_TRUE(forbidden(variable, context));
    Context selecting = context;
    selecting.Set_Selected_Objects(List_Of({Ov_Value_Of(a), Ov_Value_Of(b)}));
    EXPECT_FALSE(forbidden(variable, selecting));
    // Forbidding b alone, the second entry of the list, is enough to forbid the variable; a stays
    // allowed.
    selecting.Forbid_Object(b);
    EXPECT_TRUE(forbidden(variable, selecting));
    // Starts again from context instead of from selecting, so that the target object is tested
    // without a selection beside it.
    Context targeting = context;
    targeting.Set_Target_Object(a);
    EXPECT_FALSE(forbidden(variable, targeting));
    targeting.Forbid_Object(a);
    EXPECT_TRUE(forbidden(variable, targeting));
}

TEST_F(Variable_Test, AVariableShouldHaveBeenTheDemonstratedValue)
{
    Ov_Object variable = Made(Select_Object);
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    // The variable is the old value and 5 the demonstrated one. One indirect record is expected,
    // saying that the variable should have been 5.
    context.Call_Difference_Method(records, Ov_Value_Of(variable), 5);
    ASSERT_EQ(records.Length(), 1);
    Change change(records.Get_Nth(0));
    EXPECT_EQ(change.Get_Old_Value(), Ov_Value_Of(variable));
    EXPECT_EQ(change.Get_New_Value(), 5);
    EXPECT_FALSE(change.Is_Direct());
    // The default object has no difference of its own.
    context.Call_Difference_Method(records, Ov_Value_Of(Made(Default_Command)), 5);
    // The same list was passed again, so a record from the second call would have raised the
    // length to 2.
    EXPECT_EQ(records.Length(), 1);
}

TEST_F(Variable_Test, VariablesReadTheEventTheCandidateAndTheirValue)
{
    // Three different numbers, so a variable that read the wrong event slot would give a visibly
    // wrong answer.
    event.Add(DOWN_ARROW, 1).Add(LAST_ARROW, 2).Add(MOVE_ARROW, 3);
    EXPECT_EQ(Computed(Made(Mouse_Down_Event)), 1);
    EXPECT_EQ(Computed(Made(Mouse_Last_Event)), 2);
    EXPECT_EQ(Computed(Made(Mouse_Move_Event)), 3);
    EXPECT_EQ(Computed(Made(Variable_Command)).Get_Tag(), Ov_NO_VALUE_TAG);

    // A created object's variable gives its VALUE without computing it.
    Ov_Object held = Standing_For(4);
    Ov_Object created = Made(Create_Variable);
    created.Set(Ov_VALUE, Ov_Value_Of(held));
    // The result is the held description itself, not the 4 it was made with.
    EXPECT_EQ(Computed(created), Ov_Value_Of(held));

    Ov_Object object = Named("object");
    Ov_Object marker = Made(Reverse_Marker);
    marker.Set(REVERSE_OBJECT, object);
    Ov_Object reversed = Made(Reversed_Command);
    // The candidate goes in as the selected object. It counts as reversed when it is a marker made
    // from Reverse_Marker with its REVERSE_OBJECT set, and not when it is the plain object.
    EXPECT_EQ(Computed(reversed, Ov_Object(), marker), true);
    EXPECT_EQ(Computed(reversed, Ov_Object(), object), false);
}

TEST_F(Variable_Test, ActionPartsAskTheActionWithTheRealObjectsCurrent)
{
    Ov_Object action = Made(Action_Command);
    action.Add(PRE_EVALUATION_METHOD, Ov_Value(&probe_evaluate_wrapper));
    Ov_Object parts = Made(Action_Parts);
    // MATCHING_ACTION names the action to ask, and the 3 in Ov_OBJECT_MODIFIED is what reaches the
    // probe as its objects, hence "default 3" in the log.
    parts.Set(MATCHING_ACTION, Ov_Value_Of(action)).Set(Ov_OBJECT_MODIFIED, 3);

    Ov_Slot_Access_Context* before = Ov_Current_Context;
    {
        // Makes the fixture's layer current first. The probe's "default" then shows that the
        // evaluation switched contexts for the call, and the check after it that the layer was put
        // back.
        Context_Install_Scope installed(context);
        Ov_Slot_Access_Context* layer_current = Ov_Current_Context;
        Evaluation_Environment environment(event);
        EXPECT_EQ(evaluate_description(environment, Ov_Value_Of(parts)), 7);
        EXPECT_EQ(Ov_Current_Context, layer_current);
    }
    // The inner block has ended, so the install scope must have restored the context that was
    // current before it.
    EXPECT_EQ(Ov_Current_Context, before);
    EXPECT_EQ(calls, (std::vector<std::string>{"default 3"}));

    // The shuffle action's method answers only for decks: a number gets no value.
    parts.Set(MATCHING_ACTION, Ov_Value_Of(Shuffle_Action));
    EXPECT_EQ(Computed(parts).Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(Variable_Test, ActionPartsWithoutAnActionGiveNoValue)
{
    Ov_Object parts = Made(Action_Parts);
    parts.Set(MATCHING_ACTION, 5);
    // Capturing starts just before the evaluation, so the exact comparison below sees what that
    // evaluation printed.
    testing::internal::CaptureStdout();
    Ov_Value result = Computed(parts);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** action parts without an action\n");
    EXPECT_EQ(result.Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(Variable_Test, AnActionWhosePreEvaluationIsAnotherMethodEndsTheProgram)
{
    Ov_Object action = Made(Action_Command);
    // Puts a method of another type in the slot; its name, compute_failure, is the one expected at
    // the end of the message.
    action.Add(PRE_EVALUATION_METHOD, Ov_Value(compute_failure_method));
    Ov_Object parts = Made(Action_Parts);
    parts.Set(MATCHING_ACTION, Ov_Value_Of(action));
    // The statement runs in a child process, so the exit with code 3 ends that process and not the
    // test run. The message is matched against its standard error.
    EXPECT_EXIT(
        {
            ov_test::Close_Standard_Input();
            Computed(parts);
        },
        testing::ExitedWithCode(3),
        testing::HasSubstr("** Tried to assign a Pre_Evaluation_Method method with a non Pre_Evaluation_Method "
                           "wrapper: compute_failure"));
}

// Runs virtual deck descriptions on the drawing fixture. Deck_Computed turns a result that is no
// object into a null object, while Shown and Active read the deck's flip book, where the parts and
// the active flag are kept, and not the deck itself.
class Virtual_Deck_Test : public Drawn_Description_Test {
public:
    Virtual_Deck_Test() { Make_Image_Prototype(); }

    Ov_Object Deck_Computed(const Ov_Object& description)
    {
        Evaluation_Environment environment(event);
        Ov_Value deck = evaluate_description(environment, Ov_Value_Of(description));
        return Ov_Object::Holds_Type(deck) ? Ov_Object(deck) : Ov_Object();
    }
    static Ov_Value Shown(const Ov_Object& deck) { return deck.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS); }
    static Ov_Value Active(const Ov_Object& deck) { return deck.Get_Object(FLIP_BOOK).Get(Ov_ACTIVE); }

    // Member initialisers run before the constructor's body, so the guard is built from
    // Image_Proto before Make_Image_Prototype is called.
    ov_test::Scoped_Value<Ov_Object> image_guard{Image_Proto};
};

TEST_F(Virtual_Deck_Test, AVirtualDeckIsMadeOnceAndShowsTheLatestParts)
{
    Ov_Object rectangle = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object bitmap = Ov_Bitmap.Create();
    Ov_Object picture = Image_Proto.Create();
    Ov_Object description = Made(Virtual_Deck);
    description.Set(Ov_VALUE, 1).Set(Ov_GRAPHICAL_PARTS, List_Value({Ov_Value_Of(rectangle)}));

    Ov_Object deck = Deck_Computed(description);
    ASSERT_TRUE(deck.Is_Valid());
    // The evaluation created the deck, so it is added to the fixture's list by hand.
    made.Add(Ov_Value_Of(deck));
    EXPECT_TRUE(deck.Is_Instance_Of(Deck_Proto));
    EXPECT_EQ(deck.Get(Ov_VALUE), 1);
    EXPECT_EQ(Active(deck), true);

    struct Case {
        Ov_Value parts;
        bool active;
    };
    // No parts or a single bitmap leave the flip book inactive, whereas a single picture or two
    // bitmaps make it active. The number of parts alone therefore does not decide it.
    for (const Case& check : std::vector<Case>{{List_Value({}), false},
                                               {List_Value({Ov_Value_Of(bitmap)}), false},
                                               {List_Value({Ov_Value_Of(picture)}), true},
                                               {List_Value({Ov_Value_Of(bitmap), Ov_Value_Of(bitmap)}), true}}) {
        description.Set(Ov_GRAPHICAL_PARTS, check.parts).Set(Ov_VALUE, 2);
        // Changed parts and a changed value must update the first deck, not produce another one.
        EXPECT_EQ(Deck_Computed(description), deck);
        EXPECT_EQ(Shown(deck), check.parts);
        EXPECT_EQ(deck.Get(Ov_VALUE), 2);
        EXPECT_EQ(Active(deck), check.active) << Printed(check.parts);
    }
    // These two came straight from Create, not through Made, so the test destroys them itself.
    bitmap.Destroy();
    picture.Destroy();
}

TEST_F(Virtual_Deck_Test, AVirtualDeckComputedInAContextKeepsItsDeckOnTheDescription)
{
    Ov_Object description = Made(Virtual_Deck);
    description.Set(Ov_GRAPHICAL_PARTS, List_Value({}));
    Ov_Value deck = context.Compute(Ov_Value_Of(description));
    ASSERT_TRUE(Ov_Object::Holds_Type(deck));
    made.Add(deck);
    EXPECT_EQ(Ov_Value_List(description.Get(Ov_FLIP_BOOK_PARTS)).Get_Nth(0), deck);
    // The deck list was written to the description itself although the evaluation ran through the
    // context; the layer knows nothing of the slot.
    EXPECT_FALSE(layer.Slot_Known(description, Ov_FLIP_BOOK_PARTS));
}

TEST_F(Virtual_Deck_Test, AVirtualDeckOfABadPositionOrPartsGivesNoValue)
{
    struct Case {
        Ov_Value position, parts;
        std::string printed;
    };
    // The cases are a position that is no int, parts that are no list, and parts with no value at
    // all, which fails without printing. The texts are compared exactly, spelling included.
    for (const Case& check : std::vector<Case>{
             {"first", List_Value({}), "** ERROR ** the value of the virual deck is not int\n"},
             {0, 5, "** Error ** compute_virtual_deck, graphical parts is not a list\n"},
             {0, Ov_No_Value, ""}}) {
        Ov_Object description = Made(Virtual_Deck);
        description.Set(Ov_VALUE, check.position).Set(Ov_GRAPHICAL_PARTS, check.parts);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Deck_Computed(description).Is_Valid());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), check.printed);
        // A failed evaluation must leave no deck list behind on the description.
        EXPECT_FALSE(Ov_Value_List(description.Get(Ov_FLIP_BOOK_PARTS)).Is_Valid());
    }
}

}  // namespace
