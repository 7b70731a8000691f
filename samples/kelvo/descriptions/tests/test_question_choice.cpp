// The next question: the record asked about, the objects marked on both sides, the action's
// own text or the English of a decision's old and new alternatives, written alike on the
// dialog and on its command.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Question_Choice.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"

namespace {

using namespace description_test;

// The stand-in question of an action: its arguments as fragments.
Ov_Value_List arguments_as_text(Context&, Ov_Object& action, Ov_Slot_Key key, Ov_Object& description,
                                std::uint16_t number, Ov_Value& old_value, Ov_Value& new_value)
{
    // The arguments come back as six fragments in a fixed order: the action's name, the slot
    // number, the description, the number, the old value and the new value. A test can then read
    // in the dialog's text exactly what the question code passed to the method.
    Ov_Value_List text;
    for (const std::string& piece :
         {std::string(action.Get_Name()), std::to_string(key.number), Printed(Ov_Value(description.To_Wrapper())),
          std::to_string(number), Printed(old_value), Printed(new_value)})
        text.Add(piece.c_str());
    return text;
}
// A test stores the address of this wrapper in an action's DIALOG_METHOD slot, so it lives at
// namespace scope and outlasts the objects of each test.
Dialog_Method::Wrapper arguments_as_text_wrapper(arguments_as_text, "test arguments as text");

const Ov_Slot_Key Shown_Slots[] = {PRIMARY_OBJECTS, SECONDARY_OBJECTS, NOTICED_OBJECTS, CONTEXT_OBJECTS, DIALOG_TEXT};

class Question_Test : public Description_Test {
protected:
    // The modified object goes into Ov_OBJECT_MODIFIED and the new value into Ov_VALUE, the two
    // slots the tests then name when they add the action to a context.
    Ov_Object Action(const Ov_Object& kind, const char* name, const Ov_Value& modified, const Ov_Value& value)
    {
        Ov_Object action = Made(kind, name);
        action.Set(Ov_OBJECT_MODIFIED, modified, Ov_SET_MAY_CREATE);
        action.Set(Ov_VALUE, value, Ov_SET_MAY_CREATE);
        return action;
    }
    // Chooses the question, giving back what was printed.
    std::string Chosen(const Ov_Value& tree, int& dialog_number)
    {
        // The dialog number comes back through the reference because the return value is taken by
        // the captured output.
        testing::internal::CaptureStdout();
        dialog_number = choose_next_dialog(tree, dialog, command);
        return testing::internal::GetCapturedStdout();
    }
    // The printed slot as the dialog holds it, after checking the command holds the same.
    std::string Shown(Ov_Slot_Key key)
    {
        // Reading without error lets a missing slot be compared too: it must then be missing in
        // the same way on the command. The comparison is by printed form.
        std::string on_dialog = Printed(dialog.Get_Without_Error(key));
        EXPECT_EQ(on_dialog, Printed(command.Get_Without_Error(key))) << key;
        return on_dialog;
    }
    // Each fragment is followed by a bar, so the places where the text is split are tested as well
    // as its words: " to" and " deleting" give " to| deleting|". A slot that holds no list gives
    // "(none)".
    std::string Text()
    {
        std::string joined;
        Ov_Value text = dialog.Get_Without_Error(DIALOG_TEXT);
        if (!Ov_Value_List::Holds_Type(text))
            return "(none)";
        Ov_Value_List list(text);
        for (list.Start(); !list.Past_Last(); list.Next())
            joined += Printed(list.Get()) + "|";
        return joined;
    }
    // One value left on either the dialog or the command is enough to fail.
    void Expect_Nothing_Shown()
    {
        for (Ov_Slot_Key key : Shown_Slots)
            EXPECT_FALSE(dialog.Get_Without_Error(key).Has_Value() || command.Get_Without_Error(key).Has_Value())
                << key;
    }

    // A ghost still shown: a part of a window of the application.
    Ov_Object Shown_Ghost()
    {
        // The ghost is tied to no object yet. A test links it by adding a GHOST_OBJECT slot to the
        // object it stands for.
        Ov_Object window = Named("window");
        window.Add(WINDOW_GROUP, true);
        Ov_Object ghost = ROOT.Create("ghost");
        window.Add_Part(ghost);
        return ghost;
    }

    // Both records are handed to choose_next_dialog, which fills them. The test framework builds a
    // new fixture for each test, so both start without anything shown.
    Ov_Object dialog = Named("dialog");
    Ov_Object command = Named("command");
    Ov_Object square = Named("square");
    Ov_Object circle = Named("circle");
    Ov_Object place = Named("place");
};

TEST_F(Question_Test, ABranchWithoutActionSaysWhatBothAlternativesDo)
{
    Ov_Object move = Action(Move_Grow_Action, "move", Ov_Value_Of(square), Ov_Value_Of(place));
    Ov_Object remove = Action(Delete_Object_Action, "remove", Ov_Value_Of(circle), Ov_No_Value);
    Ov_Object decision = Made(Choice_Command, "decision");
    // ALL_ACTIONS holds one list of actions for each alternative: place 0 moves the square and
    // place 1 deletes the circle.
    decision.Set(ALL_ACTIONS, Ov_Value_Of(List_Of({Ov_Value_Of(List_Of({Ov_Value_Of(move)})), Ov_Value_Of(List_Of({Ov_Value_Of(remove)}))})),
                 Ov_SET_MAY_CREATE);
    // The nodes go on a copy named for the decision; the "no decision" case of the next test uses
    // the fixture's context without them.
    Context at_decision = context;
    at_decision.Add_Replicate_Node(Ov_Value_Of(decision));
    at_decision.Add_Branch_Node(decision);
    // The old alternative is 0 and the new ones are the list holding 1, so the question must read
    // from moving to deleting.
    Branch branch(at_decision, 0, List_Of({1}));

    int number = 0;
    // The branch lies two lists deep, so the choice has to go down through the groups of the tree
    // to find a record.
    std::string printed = Chosen(Ov_Value_Of(List_Of({Ov_Value_Of(List_Of({Ov_Value(branch.To_Wrapper())}))})), number);
    EXPECT_EQ(number, Question_Dialog);
    EXPECT_EQ(printed, "Dialog Chosen\n" + Printed(Ov_Value(branch.To_Wrapper())) + "\n");
    // The colours in the text must agree with the slots checked below: blue is the old side's
    // square in SECONDARY_OBJECTS, red the new side's circle in PRIMARY_OBJECTS, and green the
    // place in CONTEXT_OBJECTS.
    EXPECT_EQ(Text(),
              "The behavior has changed from| moving| the| blue| marked| object| to the| location| marked in green|"
              " to| deleting| the| red| marked| object|. Please highlight the reason these actions have changed and "
              "press Learn. To replace the old actions with the new ones, press Replace. Also, if the stuff you want "
              "to highlight is not available or in the wrong configuration, use Replace and Kelvo will ask about it "
              "again later.|");
    EXPECT_EQ(Shown(PRIMARY_OBJECTS), Printed(Ov_Value_Of(List_Of({Ov_Value_Of(circle)}))));
    EXPECT_EQ(Shown(SECONDARY_OBJECTS), Printed(Ov_Value_Of(List_Of({Ov_Value_Of(square)}))));
    EXPECT_EQ(Shown(CONTEXT_OBJECTS), Printed(Ov_Value_Of(List_Of({Ov_Value_Of(place)}))));
    // Called only for its check that the command has the same text as the dialog.
    Shown(DIALOG_TEXT);
    EXPECT_FALSE(dialog.Get_Without_Error(NOTICED_OBJECTS).Has_Value());
}

TEST_F(Question_Test, NothingIsAskedWithoutARecordOrAlternative)
{
    Ov_Object decision = Made(Choice_Command, "decision");
    // The decision has a single, empty alternative, so 0 is the only place a branch can name; 1
    // and -1 both fall outside it.
    decision.Set(ALL_ACTIONS, Ov_Value_Of(List_Of({Ov_Value_Of(List_Of({}))})), Ov_SET_MAY_CREATE);
    Context at_decision = context;
    at_decision.Add_Replicate_Node(Ov_Value_Of(decision));
    at_decision.Add_Branch_Node(decision);
    Replace replace(context, 1, 2);
    struct Case {
        const char* what;
        Ov_Value tree;
    } cases[] = {
        {"a Replace", Ov_Value_Of(List_Of({Ov_Value(replace.To_Wrapper())}))},
        {"an empty tree", Ov_Value_Of(List_Of({}))},
        {"an empty group", Ov_Value_Of(List_Of({Ov_Value_Of(List_Of({})), Ov_Value(replace.To_Wrapper())}))},
        {"a new branch outside", Ov_Value(Branch(at_decision, 0, List_Of({1})).To_Wrapper())},
        {"an old branch outside", Ov_Value(Branch(at_decision, -1, List_Of({0})).To_Wrapper())},
        {"no new branch", Ov_Value(Branch(at_decision, 0, List_Of({})).To_Wrapper())},
        {"no decision", Ov_Value(Branch(context, 0, List_Of({0})).To_Wrapper())},
    };
    // The dialog and command are shared by all the cases, so a value that one case leaves behind
    // would fail the check after it.
    for (const Case& c : cases) {
        int number = 0;
        Chosen(c.tree, number);
        EXPECT_EQ(number, No_Question_Dialog) << c.what;
        Expect_Nothing_Shown();
    }
}

TEST_F(Question_Test, AChangeOfWhatADeletionDeletesShowsTheGhosts)
{
    // Both objects have the same ghost, so the test can tell the sides apart: the new circle must
    // turn into the ghost while the old square stays the square.
    Ov_Object ghost = Shown_Ghost();
    circle.Add(GHOST_OBJECT, Ov_Value_Of(ghost));
    square.Add(GHOST_OBJECT, Ov_Value_Of(ghost));
    Ov_Object remove = Action(Delete_Object_Action, "remove", Ov_Value_Of(square), Ov_No_Value);
    // With a method of its own the action words the question, so the text below is the list of
    // arguments.
    remove.Set(DIALOG_METHOD, Ov_Value(&arguments_as_text_wrapper), Ov_SET_MAY_CREATE);
    Context at_action = context;
    // The node names Ov_OBJECT_MODIFIED because what differs is the object deleted, not a value;
    // the number of this key must reach the method.
    at_action.Add_Action_Node(remove, Ov_OBJECT_MODIFIED);

    int number = 0;
    Chosen(Ov_Value(Change(at_action, Ov_Value_Of(square), Ov_Value_Of(List_Of({Ov_Value_Of(circle)})), false).To_Wrapper()),
           number);
    EXPECT_EQ(number, Question_Dialog);
    // The new side is seen through the ghosts; the old objects, the ones deleted, as they are.
    EXPECT_EQ(Shown(PRIMARY_OBJECTS), Printed(Ov_Value_Of(List_Of({Ov_Value_Of(ghost)}))));
    // The old value was given as a bare object and is shown as one, while the new value was given
    // as a list and stays a list.
    EXPECT_EQ(Shown(SECONDARY_OBJECTS), Printed(Ov_Value_Of(square)));
    EXPECT_EQ(Shown(NOTICED_OBJECTS), Printed(Ov_Value_Of(square)));
    // The context has no description node, so the third fragment is an empty object and the number
    // after it is 0.
    EXPECT_EQ(Text(), "remove|" + std::to_string(Ov_OBJECT_MODIFIED.number) + "|" +
                          Printed(Ov_Value(Ov_Object().To_Wrapper())) + "|0|" + Printed(Ov_Value_Of(square)) + "|" +
                          Printed(Ov_Value_Of(List_Of({Ov_Value_Of(ghost)}))) + "|");
    EXPECT_FALSE(dialog.Get_Without_Error(CONTEXT_OBJECTS).Has_Value());
}

TEST_F(Question_Test, TheSubjectIsTheNearestWordingDescriptionAndItsAction)
{
    Ov_Object action = Action(Change_Property_Action, "recolor", Ov_Value_Of(square), 1);
    // Only what has a dialog method words a question.
    Ov_Object silent = Named("silent");
    Ov_Object wording = Named("wording");
    // The value 1 is no method that could be called: choosing the subject depends on the slot
    // being there and does not run it.
    wording.Add(DIALOG_METHOD, 1);
    Context compared = context;
    // The nodes run from the action inwards. The silent description is added last but has no
    // dialog method, so the search must pass over it to the wording one and report the slot that
    // one was added with.
    compared.Add_Action_Node(action, Ov_VALUE);
    compared.Add_Object_Node(wording, Ov_VALUE_1);
    compared.Add_Object_Node(silent, Ov_VALUE_2);

    Question_Subject subject = question_subject(compared);
    EXPECT_EQ(subject.action, action);
    EXPECT_EQ(subject.slot, Ov_VALUE);
    EXPECT_EQ(subject.description, wording);
    EXPECT_EQ(subject.description_slot, Ov_VALUE_1);

    // A move's own description is left out.
    Ov_Object move = Action(Move_Grow_Action, "move", Ov_Value_Of(square), Ov_Value_Of(wording));
    // The same description was chosen above under a property change, so only the kind of the
    // action can make the difference here.
    Context moved = context;
    moved.Add_Action_Node(move, Ov_VALUE);
    moved.Add_Object_Node(wording, Ov_VALUE_1);
    subject = question_subject(moved);
    EXPECT_EQ(subject.action, move);
    EXPECT_FALSE(subject.description.Is_Valid());

    // Without an action node added to the context, the subject has neither action nor description.
    subject = question_subject(context);
    EXPECT_FALSE(subject.action.Is_Valid());
    EXPECT_FALSE(subject.description.Is_Valid());
}

TEST_F(Question_Test, ObjectsOfActions)
{
    Ov_Object ghost = Shown_Ghost();
    circle.Add(GHOST_OBJECT, Ov_Value_Of(ghost));
    Ov_Object move = Action(Move_Grow_Action, "move", Ov_Value_Of(List_Of({Ov_Value_Of(square), Ov_Value_Of(circle)})), 1);
    Ov_Object remove = Action(Delete_Object_Action, "remove", Ov_Value_Of(circle), Ov_No_Value);
    Ov_Object description = Made(Description_Command, "description");

    Ov_Value_List found = Ov_Value_List::New_Empty_List();
    objects_of_actions(context, Ov_Value_Of(List_Of({Ov_Value_Of(move), Ov_Value_Of(remove), Ov_Value_Of(place),
                                                  Ov_Value_Of(description), 7})),
                       found);
    // The move gives the square and the circle as they are, the deletion gives the circle's ghost,
    // and the place stands for itself. The description and the number 7 add nothing.
    EXPECT_EQ(found, List_Of({Ov_Value_Of(square), Ov_Value_Of(circle), Ov_Value_Of(ghost), Ov_Value_Of(place)}));
}

}  // namespace
