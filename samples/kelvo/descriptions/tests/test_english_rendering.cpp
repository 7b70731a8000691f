// Actions and values in words, and the traces of behaviours and difference trees.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Behaviour_Printers.h"
#include "descriptions/English_Rendering.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Text_Widgets.h"

namespace {

using namespace description_test;

// Copies the fragments into plain strings so that a whole sentence can be compared with a literal
// vector. The leading space of a fragment is part of its text and must appear in the expected
// words.
std::vector<std::string> Words(const Ov_Value_List& fragments)
{
    std::vector<std::string> words;
    Ov_Value_List walk = fragments;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        words.push_back(walk.Get().As_Text());
    return words;
}

// The fixture keeps one dialog, one command and a few named objects for each test. Action builds
// the input, Said runs the sentence builder on it with that dialog and command, and Words makes
// the result comparable.
class English_Rendering_Test : public Description_Test {
protected:
    English_Rendering_Test()
    {
        // A plain prototype stands in for the check box: only instances of it are asked about.
        Checkbox = Named("Checkbox");
    }

    // Builds an action of the given kind from its object and value. The slot matters for property
    // changes, whose wording depends on which slot is changed, so moves, deletions and creations
    // leave it out.
    Ov_Object Action(const Ov_Object& kind, const Ov_Value& modified, const Ov_Value& value,
                     const Key_Holder& slot = Key_Holder())
    {
        Ov_Object action = Made(kind);
        action.Set(Ov_OBJECT_MODIFIED, modified, Ov_SET_MAY_CREATE);
        action.Set(Ov_VALUE, value, Ov_SET_MAY_CREATE);
        // A default Key_Holder has the empty key, and in that case Ov_SLOT_FOR_VALUE is not set on
        // the action at all.
        if (slot.Get_Key() != Ov_Slot_Key{})
            action.Set(Ov_SLOT_FOR_VALUE, Ov_Value(slot.To_Wrapper()), Ov_SET_MAY_CREATE);
        return action;
    }
    // Describes the actions as one side of a question: the first side gets the word " blue", the
    // other " red". The fixture's dialog and command are passed along, so whatever the call stores
    // on them can be read by the test afterwards.
    std::vector<std::string> Said(std::initializer_list<Ov_Object> actions, bool first_side,
                                  std::initializer_list<Ov_Value> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& action : actions)
            list.Add(Ov_Value_Of(action));
        return Words(describe_actions_in_english(context, list, first_side ? " blue" : " red", first_side,
                                                 List_Of(objects), dialog, command));
    }

    ov_test::Scoped_Value<Ov_Object> checkbox_guard{Checkbox};
    Key_Holder fill{"FILL_STYLE", Ov_FILL_STYLE};
    Key_Holder value_slot{"VALUE", Ov_VALUE};
    Ov_Object dialog = Named("dialog");
    Ov_Object command = Named("command");
    Ov_Object square = Named("square");
    Ov_Object circle = Named("circle");
    Ov_Object place = Named("place");
};

// Each expectation is a full sentence split into fragments: the kinds, the objects with their
// side's colour word, then the target if there is one.
TEST_F(English_Rendering_Test, SentencesNameKindsObjectsAndTargets)
{
    Ov_Value sq = Ov_Value_Of(square), ci = Ov_Value_Of(circle), at = Ov_Value_Of(place);
    Ov_Object move = Action(Move_Grow_Action, sq, at);
    Ov_Object move_circle = Action(Move_Grow_Action, ci, at);
    Ov_Object recolor = Action(Change_Property_Action, sq, 3, fill);
    Ov_Object remove = Action(Delete_Object_Action, sq, Ov_No_Value);
    Ov_Object create = Action(Create_Object_Action, sq, Ov_No_Value);
    Ov_Object box = Made(Checkbox, "box");
    Ov_Object uncheck = Action(Change_Property_Action, Ov_Value_Of(box), false, value_slot);

    using W = std::vector<std::string>;
    // Three kinds are joined by "," and then ", and"; the next case shows that two kinds take a
    // bare " and". All the actions concern one object, so it is named once, at the end.
    EXPECT_EQ(Said({move, recolor, remove}, true, {sq}),
              (W{" moving", ",", " recoloring", ", and", " deleting", " the", " blue", " marked", " object"}));
    EXPECT_EQ(Said({move, remove}, false, {sq}), (W{" moving", " and", " deleting", " the", " red", " marked", " object"}));
    // Two moves are one kind; their two places make the target plural.
    EXPECT_EQ(Said({move, move_circle}, true, {sq, ci}),
              (W{" moving", " the", " blue", " marked", " objects", " to the", " locations", " marked in green"}));
    // Created objects get neither a colour word nor " marked". The number of objects passed picks
    // the noun: two give " objects", none gives " something".
    EXPECT_EQ(Said({create, create}, true, {sq, ci}), (W{" creating", " objects"}));
    EXPECT_EQ(Said({create}, false, {}), (W{" creating", " something"}));
    // With no actions the wording depends on the side alone; the object passed in is not
    // mentioned.
    EXPECT_EQ(Said({}, false, {sq}), (W{" not doing that"}));
    EXPECT_EQ(Said({}, true, {sq}), (W{" doing nothing"}));
    EXPECT_EQ(Said({uncheck}, true, {Ov_Value_Of(box)}),
              (W{" unchecking", " the", " blue", " marked", " object", " to", " false"}));
    // A number is rendered as two fragments, a space and then the digits, whereas false above is
    // the single fragment " false".
    EXPECT_EQ(Said({recolor}, false, {sq}), (W{" recoloring", " the", " red", " marked", " object", " to", " ", "3"}));
    // A move mixed with a property change has no common target.
    EXPECT_EQ(Said({move, Action(Move_Grow_Action, sq, at), recolor}, false, {sq}),
              (W{" moving", " and", " recoloring", " the", " red", " marked", " object"}));
    // The two recolorings carry the values 3 and 4, and the sentence ends without a target. The
    // kind is still named once.
    EXPECT_EQ(Said({recolor, Action(Change_Property_Action, sq, 4, fill)}, false, {sq}),
              (W{" recoloring", " the", " red", " marked", " object"}));
}

TEST_F(English_Rendering_Test, MovesOnTheFirstSideShowTheirPlaces)
{
    Ov_Object move = Action(Move_Grow_Action, Ov_Value_Of(square), Ov_Value_Of(place));
    EXPECT_EQ(Said({move}, true, {Ov_Value_Of(square)}),
              (std::vector<std::string>{" moving", " the", " blue", " marked", " object", " to the", " location",
                                        " marked in green"}));
    // Said passed both of these objects, and each must now list the place in CONTEXT_OBJECTS, the
    // one that " marked in green" refers to.
    for (const Ov_Object& shown : {dialog, command})
        EXPECT_EQ(Slot_Text(shown, CONTEXT_OBJECTS), Printed(Ov_Value_Of(List_Of({Ov_Value_Of(place)}))));

    // The other side names no place and shows nothing.
    Ov_Object other = Named("other dialog");
    // A new dialog is needed because the fixture's dialog already holds CONTEXT_OBJECTS from the
    // first call. The command is a null object here, which the other side has to accept.
    EXPECT_EQ(Words(describe_actions_in_english(context, List_Of({Ov_Value_Of(move)}), " red", false,
                                                List_Of({Ov_Value_Of(square)}), other, Ov_Object())),
              (std::vector<std::string>{" moving", " the", " red", " marked", " object"}));
    EXPECT_FALSE(other.Get_Without_Error(CONTEXT_OBJECTS).Has_Value());
}

TEST_F(English_Rendering_Test, DecisionsAreFlattenedToTheirCurrentAlternative)
{
    Ov_Object move = Action(Move_Grow_Action, Ov_Value_Of(square), Ov_Value_Of(place));
    Ov_Object remove = Action(Delete_Object_Action, Ov_Value_Of(square), Ov_No_Value);
    Ov_Object decision = Made(Choice_Command, "decision");
    // ALL_ACTIONS is a list of alternatives, each itself a list of actions. Alternative 0 is empty
    // and alternative 1 holds the deletion.
    decision.Set(ALL_ACTIONS, Ov_Value_Of(List_Of({Ov_Value_Of(List_Of({})), Ov_Value_Of(List_Of({Ov_Value_Of(remove)}))})),
                 Ov_SET_MAY_CREATE);
    // BRANCH counts from zero, so 1 selects the deletion. The plain move ahead of the decision
    // passes through unchanged and keeps its place in the order.
    decision.Set(BRANCH, 1, Ov_SET_MAY_CREATE);

    Ov_Value_List flat = Ov_Value_List::New_Empty_List();
    flatten_actions(List_Of({Ov_Value_Of(move), Ov_Value_Of(decision)}), flat);
    EXPECT_EQ(flat, List_Of({Ov_Value_Of(move), Ov_Value_Of(remove)}));

    // An alternative that does nothing reads as no actions at all.
    decision.Set(BRANCH, 0);
    EXPECT_EQ(Said({decision}, true, {Ov_Value_Of(square)}), (std::vector<std::string>{" doing nothing"}));
    EXPECT_EQ(Said({decision}, false, {Ov_Value_Of(square)}), (std::vector<std::string>{" not doing that"}));
    // A branch that names no alternative contributes nothing.
    decision.Set(BRANCH, 5);
    // Starts from an empty list again, since the two actions gathered above would otherwise be
    // counted. With two alternatives the usable branches are 0 and 1, so 5 selects nothing.
    flat = Ov_Value_List::New_Empty_List();
    flatten_actions(List_Of({Ov_Value_Of(decision)}), flat);
    EXPECT_EQ(flat.Length(), 0);
}

TEST_F(English_Rendering_Test, KindsOfPropertyChanges)
{
    // Plain prototypes stand in for the deck, the radio button and the number field.
    ov_test::Scoped_Value<Ov_Object> deck_guard{Deck_Proto, Named("Deck_Proto")};
    ov_test::Scoped_Value<Ov_Object> radio_guard{Radio_Button, Named("Radio_Button")};
    ov_test::Scoped_Value<Ov_Object> number_guard{Ov_Number_Input_Widget, Named("Ov_Number_Input_Widget")};
    Ov_Object deck = Made(Deck_Proto);
    Ov_Object radio = Made(Radio_Button);
    Ov_Object number = Made(Ov_Number_Input_Widget);
    Ov_Object box = Made(Checkbox);
    Key_Holder line{"LINE_STYLE", Ov_LINE_STYLE};
    Key_Holder label{"LABEL", Ov_LABEL};
    // A change of fill or line style is a recoloring. For Ov_VALUE the kind follows from the
    // target's prototype and the value: a number field set to 12 is Setting_Kind, set to 0 it is
    // Unsetting_Kind, and a plain square has no named kind.
    struct Case {
        Ov_Object target;
        Ov_Value value;
        const Key_Holder* slot;
        int kind;
    } cases[] = {
        {square, 1, &fill, Recoloring_Kind},  {square, 1, &line, Recoloring_Kind},
        {box, true, &value_slot, Checking_Kind}, {box, false, &value_slot, Unchecking_Kind},
        {deck, 2, &value_slot, Setting_Kind},  {radio, 1, &value_slot, Setting_Kind},
        {radio, 0, &value_slot, Unsetting_Kind}, {number, 12, &value_slot, Setting_Kind},
        {number, 0, &value_slot, Unsetting_Kind}, {square, 1, &value_slot, Unnamed_Kind},
        {square, 1, &label, Unnamed_Kind},
    };
    for (const Case& c : cases) {
        Ov_Object action = Action(Change_Property_Action, Ov_Value_Of(c.target), c.value, *c.slot);
        EXPECT_EQ(action_kind(context, action), c.kind) << c.slot->Get_Name() << " " << Printed(c.value);
    }
    // A value change of nothing, or of an empty list, names no kind.
    EXPECT_EQ(action_kind(context, Action(Change_Property_Action, Ov_Value_Of(List_Of({})), 1, value_slot)), Unnamed_Kind);
    EXPECT_EQ(action_kind(context, Action(Reparent_Action, Ov_Value_Of(square), 1)), Unnamed_Kind);
    EXPECT_STREQ(action_kind_word(Unnamed_Kind), " *nyding*");
}

// The key matters when there is no value: the fill style reads " clear", the line style " no
// line", and Ov_VALUE falls back to the same placeholder as a text.
TEST_F(English_Rendering_Test, ValuesInWords)
{
    struct Case {
        Ov_Value value;
        Ov_Slot_Key key;
        std::vector<std::string> words;
    } cases[] = {
        {3, Ov_VALUE, {" ", "3"}},
        {Ov_Value(long(-7)), Ov_VALUE, {" ", "-7"}},
        {Ov_Value(long(2000000000)), Ov_VALUE, {" ", "2000000000"}},
        {true, Ov_VALUE, {" true"}},
        {false, Ov_FILL_STYLE, {" false"}},
        {"text", Ov_VALUE, {" *NDY*"}},
        {Ov_No_Value, Ov_FILL_STYLE, {" clear"}},
        {Ov_No_Value, Ov_LINE_STYLE, {" no line"}},
        {Ov_No_Value, Ov_VALUE, {" *NDY*"}},
    };
    // The last word is used as the failure message because the first fragment of a number is only
    // a space.
    for (const Case& c : cases)
        EXPECT_EQ(Words(describe_value_in_english(c.value, c.key)), c.words) << c.words.back();
}

TEST_F(English_Rendering_Test, PrintersWriteDescriptionsActionsAndTrees)
{
    // One stream serves all three printers, so its text is emptied before each later check.
    std::ostringstream out;
    print_description(out, Ov_Value_Of(List_Of({})));
    EXPECT_EQ(out.str(), " [  ] ");

    Ov_Object decision = Made(Choice_Command, "decision");
    decision.Set(ALL_ACTIONS, Ov_Value_Of(List_Of({Ov_Value_Of(List_Of({Ov_Value_Of(square)})), Ov_Value_Of(List_Of({}))})),
                 Ov_SET_MAY_CREATE);
    out.str("");
    // The decision prints its alternatives inside braces, each as a bracketed list of its own. The
    // 3 is not an object and prints as NULL with no space after it, which is why circle follows it
    // directly.
    print_description(out, Ov_Value_Of(List_Of({Ov_Value_Of(decision), 3, Ov_Value_Of(circle)})));
    EXPECT_EQ(out.str(), " [ CHOICE decision {  [ square  ]  [  ]  } NULLcircle  ] ");

    Ov_Object move = Made(Move_Grow_Action, "move");
    move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(square), Ov_SET_MAY_CREATE);
    move.Set(Ov_VALUE, 5, Ov_SET_MAY_CREATE);
    move.Set(Ov_LABEL, "Move", Ov_SET_MAY_CREATE);
    out.str("");
    // Each action takes one line: its name, label, object and value. Listing the same action twice
    // shows that repeats are printed again.
    print_action_list(out, List_Of({Ov_Value_Of(move), Ov_Value_Of(move)}));
    EXPECT_EQ(out.str(), "move Move <square> 5\nmove Move <square> 5\n");
}

}  // namespace
