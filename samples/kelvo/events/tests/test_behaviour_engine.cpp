// Running behaviours: the order actions are chosen and performed in, copies instead of the
// behaviour's own actions, values computed per object, a selection the actions share
// computed once in a run, creations found by later actions, run marks cleared, appending
// while a drag goes on, undo and redo, the mouse state, and a behaviour that holds itself.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "descriptions/Default_Description_Methods.h"
#include "descriptions/Description_Evaluation.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace event_test;

// The name of the action a copy was made from (the action's own name when it is no copy).
std::string Original_Name(const Ov_Object& action)
{
    Ov_Value source = action.Get_Without_Error(SOURCE_OF_COPY);
    Ov_Object original = Ov_Object::Holds_Type(source) && Ov_Object(source).Is_Valid() ? Ov_Object(source) : action;
    const char* name = original.Get_Name();
    return name ? name : "";
}

void noting_do(Ov_Object action)
{
    noted_calls.push_back("do " + Original_Name(action));
}
void noting_undo(Ov_Object action)
{
    noted_calls.push_back("undo " + Original_Name(action));
}
void noting_redo(Ov_Object action)
{
    noted_calls.push_back("redo " + Original_Name(action));
}
Ov_Object_Method::Wrapper noting_do_wrapper(noting_do, "test_noting_do");
Ov_Object_Method::Wrapper noting_undo_wrapper(noting_undo, "test_noting_undo");
Ov_Object_Method::Wrapper noting_redo_wrapper(noting_redo, "test_noting_redo");

// A creation standing in for the real one: the variable in OBJECT_MODIFIED gets a new
// object, named after how the variable stood when the creation ran.
void creating_do(Ov_Object action)
{
    Ov_Object variable(action.Get(Ov_OBJECT_MODIFIED));
    bool fresh = variable.Get(Ov_VALUE).Get_Tag() == Ov_NO_VALUE_TAG && !variable.Get(OBJECT_CREATED).Is_Valid();
    Ov_Object made = ROOT.Create(fresh ? "created_from_fresh" : "created_from_stale");
    variable.Set(Ov_VALUE, made).Set(OBJECT_CREATED, true);
    noted_calls.push_back("create");
}
Ov_Object_Method::Wrapper creating_do_wrapper(creating_do, "test_creating_do");

// The current object's LEFT + 10.
Ov_Value left_plus_ten(Ov_Object&, Evaluation_Environment& environment)
{
    return Ov_Int_Or_Zero(environment.current_object.Get(Ov_LEFT)) + 10;
}
Compute_Method::Wrapper left_plus_ten_wrapper(left_plus_ten, "test_left_plus_ten");

// The current object itself.
Ov_Value current_object(Ov_Object&, Evaluation_Environment& environment)
{
    return Ov_Value(environment.current_object.To_Wrapper());
}
Compute_Method::Wrapper current_object_wrapper(current_object, "test_current_object");

// How many times the counting selection below was computed.
int selections_computed = 0;
// Counts its computation and gives what the description in its VALUE gives: a selection
// whose candidates come through a decision.
Ov_Value counting_selection(Ov_Object& self, Evaluation_Environment& environment)
{
    ++selections_computed;
    return evaluate_description(environment, self.Get(Ov_VALUE));
}
Compute_Method::Wrapper counting_selection_wrapper(counting_selection, "test_counting_selection");

class Engine_Test : public Event_Test {
public:
    Engine_Test()
    {
        for (Ov_Object* kind : {&Action_Command, &Move_Grow_Action, &Change_Property_Action, &Shuffle_Action,
                                &Create_Object_Action}) {
            kind->Set(Ov_DO_METHOD, Ov_Value(&noting_do_wrapper))
                .Set(Ov_UNDO_METHOD, Ov_Value(&noting_undo_wrapper))
                .Set(Ov_REDO_METHOD, Ov_Value(&noting_redo_wrapper));
        }
        Create_Object_Action.Set(Ov_DO_METHOD, Ov_Value(&creating_do_wrapper));
        holder.Set(ACTIONS, Ov_No_Value);
        trigger.Set(ACTIONS, holder);
    }

    // A decision whose computation gives the value.
    Ov_Object Deciding(const Ov_Value& chosen, const Ov_Value& alternatives, const char* name)
    {
        Ov_Object decision = Made(Choice_Command, name);
        decision.Set(COMPUTE_METHOD, Ov_Value(no_compute_method)).Add(Ov_VALUE, chosen);
        decision.Set(ALL_ACTIONS, alternatives);
        return decision;
    }
    // A description computed by the method.
    Ov_Object Computing(Compute_Method::Wrapper& method, const char* name)
    {
        Ov_Object description = Made(Description_Command, name);
        description.Set(COMPUTE_METHOD, Ov_Value(&method));
        return description;
    }
    Ov_Object Object_At(const char* name, int left)
    {
        Ov_Object object = Named(name);
        object.Add(Ov_LEFT, left);
        return object;
    }
    // The names of the originals of the event's HISTORY, in order.
    std::vector<std::string> History_Of(const Ov_Object& of) const
    {
        std::vector<std::string> names;
        Ov_Value_List history(of.Get(HISTORY));
        for (history.Start(); !history.Past_Last(); history.Next()) {
            Ov_Object action(history.Get());
            names.push_back(Original_Name(action));
            EXPECT_NE(action.Get_Name(), Original_Name(action)) << "the behaviour's own action was kept";
        }
        return names;
    }
    Ov_Object History_Item(int index) const { return Ov_Object(Ov_Value_List(trigger.Get(HISTORY)).Get_Nth(index)); }

    Ov_Object holder = Made(Behavior_Holder, "holder");
    Ov_Object trigger = Made(Trigger_Event, "trigger");
};

TEST_F(Engine_Test, DecisionsChooseAndCopiesOfTheChosenActionsRunInOrder)
{
    Ov_Object a = Made(Action_Command, "A"), b = Made(Action_Command, "B");
    Ov_Object c1 = Made(Action_Command, "C1"), c2 = Made(Action_Command, "C2"), other = Made(Action_Command, "X");
    Ov_Object decision = Deciding(List_Value({Ov_Value_Of(c1), Ov_Value_Of(c2)}),
                                  List_Value({List_Value({Ov_Value_Of(c1), Ov_Value_Of(c2)}), Ov_Value_Of(other)}), "D");
    holder.Set(ACTIONS, List_Value({Ov_Value_Of(a), Ov_Value_Of(decision), 17, Ov_Value_Of(b)}));

    run_event_behavior(trigger, holder);
    EXPECT_EQ(noted_calls, (std::vector<std::string>{"do A", "do C1", "do C2", "do B"}));
    EXPECT_EQ(History_Of(trigger), (std::vector<std::string>{"A", "C1", "C2", "B"}));
    EXPECT_EQ(Ov_Object(History_Item(0).Get(SOURCE_OF_COPY)), a);

    noted_calls.clear();
    run_event_behavior(trigger, Ov_Object());
    EXPECT_TRUE(noted_calls.empty());
    EXPECT_EQ(Ov_Value_List(trigger.Get(HISTORY)).Length(), 0);
}

TEST_F(Engine_Test, ValuesAreComputedForEachObjectWithItCurrent)
{
    Ov_Object p = Object_At("p", 5), q = Object_At("q", 5), r = Object_At("r", 20);
    Ov_Object move = Made(Move_Grow_Action, "move");
    move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(Standing_For(List_Value({Ov_Value_Of(p), Ov_Value_Of(q), Ov_Value_Of(r)}))))
        .Set(Ov_VALUE, Ov_Value_Of(Computing(left_plus_ten_wrapper, "left+10")));
    Ov_Object single = Made(Change_Property_Action, "single");
    single.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(r)).Set(Ov_VALUE, Ov_Value_Of(Computing(left_plus_ten_wrapper, "again")));
    Ov_Object probe = Made(Change_Property_Action, "probe");
    probe.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(Computing(current_object_wrapper, "current")));
    holder.Set(ACTIONS, List_Value({Ov_Value_Of(move), Ov_Value_Of(single), Ov_Value_Of(probe)}));

    run_event_behavior(trigger, holder);
    EXPECT_EQ(Printed(History_Item(0).Get(Ov_VALUE)), "LIST(3) [15, 15, 30]");
    EXPECT_EQ(History_Item(1).Get(Ov_VALUE), 30);
    EXPECT_FALSE(Ov_Object(History_Item(2).Get(Ov_OBJECT_MODIFIED)).Is_Valid());
    // The behaviour's own actions keep their descriptions.
    EXPECT_TRUE(Description_In(move.Get(Ov_VALUE)).Is_Valid());
}

// Nothing changes the drawing or a description between choosing the actions and performing
// them: a selection through a decision that the actions' objects share is computed once in a
// run, every copy gets what a fresh computation gives, the decision keeps the branch it took,
// and the next run computes the selection again.
TEST_F(Engine_Test, TheActionsOfARunShareOneComputationOfASelection)
{
    Ov_Object p = Object_At("p", 5), q = Object_At("q", 20);
    Ov_Object decision = Made(Choice_Command, "D");
    decision.Set(DECISION_TREE, 1)
        .Set(ALL_ACTIONS, List_Value({Ov_Value_Of(q), List_Value({Ov_Value_Of(p), Ov_Value_Of(q)})}));
    Ov_Object selection = Made(Select_Command, "S");
    selection.Set(COMPUTE_METHOD, Ov_Value(&counting_selection_wrapper)).Set(Ov_VALUE, Ov_Value_Of(decision));
    Ov_Object move = Made(Move_Grow_Action, "move");
    move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(selection))
        .Set(Ov_VALUE, Ov_Value_Of(Computing(left_plus_ten_wrapper, "a")));
    Ov_Object change = Made(Change_Property_Action, "change");
    change.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(selection))
        .Set(Ov_VALUE, Ov_Value_Of(Computing(left_plus_ten_wrapper, "b")));
    Ov_Object probe = Made(Change_Property_Action, "probe");
    probe.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(selection));
    holder.Set(ACTIONS, List_Value({Ov_Value_Of(move), Ov_Value_Of(change), Ov_Value_Of(probe)}));
    selections_computed = 0;

    run_event_behavior(trigger, holder);
    EXPECT_EQ(selections_computed, 1);
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Printed(History_Item(index).Get(Ov_OBJECT_MODIFIED)), "LIST(2) [<p>, <q>]");
    }
    EXPECT_EQ(Printed(History_Item(0).Get(Ov_VALUE)), "LIST(2) [15, 30]");
    EXPECT_EQ(Printed(History_Item(1).Get(Ov_VALUE)), "LIST(2) [15, 30]");
    EXPECT_EQ(decision.Get(BRANCH), 1);
    EXPECT_EQ(noted_calls, (std::vector<std::string>{"do move", "do change", "do probe"}));

    // What the decision chooses changed since: the next run computes the selection anew.
    decision.Set(DECISION_TREE, 0);
    run_event_behavior(trigger, holder);
    EXPECT_EQ(selections_computed, 2);
    EXPECT_EQ(Printed(History_Item(0).Get(Ov_OBJECT_MODIFIED)), "<q>");
    EXPECT_EQ(History_Item(1).Get(Ov_VALUE), 30);
    EXPECT_EQ(decision.Get(BRANCH), 0);
}

TEST_F(Engine_Test, ACreationRunsDuringSelectionSoLaterActionsFindWhatItMade)
{
    Ov_Object variable = Made(Create_Variable, "variable");
    variable.Set(Ov_VALUE, Ov_Value_Of(Named("left over"))).Set(OBJECT_CREATED, true);
    Ov_Object create = Made(Create_Object_Action, "create");
    create.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(variable)).Set(Ov_ITEMS, Ov_Value_Of(Standing_For(2)));
    Ov_Object move = Made(Move_Grow_Action, "move");
    move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(variable));
    Ov_Object shuffle = Made(Shuffle_Action, "shuffle");
    shuffle.Set(PRE_EVALED_OBJECTS, List_Value({1})).Set(PRE_EVALED_VALUES, List_Value({2}));
    holder.Set(ACTIONS, List_Value({Ov_Value_Of(create), Ov_Value_Of(move), Ov_Value_Of(shuffle)}));

    testing::internal::CaptureStdout();
    run_event_behavior(trigger, holder);
    testing::internal::GetCapturedStdout();
    Ov_Object made(History_Item(1).Get(Ov_OBJECT_MODIFIED));
    ASSERT_TRUE(made.Is_Valid());
    EXPECT_STREQ(made.Get_Name(), "created_from_fresh");
    EXPECT_EQ(History_Item(0).Get(Ov_ITEMS), 2);
    // The creation ran once during selection and once more with the others.
    EXPECT_EQ(noted_calls, (std::vector<std::string>{"create", "create", "do move", "do shuffle"}));
    EXPECT_EQ(Ov_Value_List(shuffle.Get(PRE_EVALED_OBJECTS)).Length(), 0);
    EXPECT_EQ(Ov_Value_List(shuffle.Get(PRE_EVALED_VALUES)).Length(), 0);
    made.Destroy();
    Ov_Object(variable.Get(Ov_VALUE)).Destroy();

    // Pre-drawn orders are given to the behaviour's shuffles before the run.
    noted_calls.clear();
    Ov_Object environment_event = Made(Trigger_Event, "environment");
    Ov_Object history_event = Made(Trigger_Event, "history");
    holder.Set(ACTIONS, List_Value({Ov_Value_Of(shuffle)}));
    run_event_behavior_preevaluated(history_event, environment_event, holder, List_Of({7}), List_Of({8}));
    EXPECT_EQ(Printed(shuffle.Get(PRE_EVALED_OBJECTS)), "LIST(1) [7]");
    EXPECT_EQ(History_Of(history_event), (std::vector<std::string>{"shuffle"}));
    EXPECT_EQ(Ov_Value_List(environment_event.Get(HISTORY)).Length(), 0);
}

TEST_F(Engine_Test, AppendingKeepsEarlierRunsAndUndoRedoWalkTheHistory)
{
    Ov_Object a = Made(Action_Command, "A"), b = Made(Action_Command, "B");
    holder.Set(ACTIONS, List_Value({Ov_Value_Of(a), Ov_Value_Of(b)}));
    trigger.Set(BEHAVIOR_CONTROL, Ov_Object());
    Ov_Object_Method run = trigger.Get(Ov_DO_METHOD);
    run(trigger);
    holder.Set(ACTIONS, Ov_Value_Of(a));
    append_event_behavior(trigger, holder);
    append_event_behavior(trigger, holder);
    EXPECT_EQ(History_Of(trigger), (std::vector<std::string>{"A", "B", "A", "A"}));
    // The prototype's HISTORY is not touched by appending to an event's own.
    EXPECT_EQ(Ov_Value_List(Trigger_Event.Get(HISTORY)).Length(), 0);

    noted_calls.clear();
    Ov_Object_Method undo = trigger.Get(Ov_UNDO_METHOD);
    undo(trigger);
    Ov_Object_Method redo = trigger.Get(Ov_REDO_METHOD);
    redo(trigger);
    EXPECT_EQ(noted_calls, (std::vector<std::string>{"undo A", "undo A", "undo B", "undo A", "redo A", "redo B",
                                                     "redo A", "redo A"}));
}

TEST_F(Engine_Test, TheMouseStateIsSavedOnlyWithTheDialogClosed)
{
    Ov_Object menubar = Named("menubar"), holder_owner = Named("holder owner"), control = Named("control");
    menubar.Add(Ov_OPERATES_ON, holder_owner);
    control.Add(MENUBAR, menubar).Add(DIALOG_NAME, 0);
    struct Case {
        const char* what;
        Ov_Object* kind;
        Ov_Value dialog;
        bool with_control;
        std::vector<std::string> services;  // after do, undo, redo
    };
    const std::vector<Case> cases = {
        {"dialog closed", &Trigger_Event, 0, true, {"save", "restore", "reset"}},
        {"dialog open", &Trigger_Event, 3, true, {}},
        {"input event", &Input_Event, 0, true, {}},
        {"no control yet", &Trigger_Event, 0, false, {}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        Mouse_State_Calls.clear();
        control.Set(DIALOG_NAME, one.dialog);
        Ov_Object event = Made(*one.kind);
        if (one.with_control)
            event.Set(BEHAVIOR_CONTROL, control);
        for (Ov_Slot_Key method : {Ov_DO_METHOD, Ov_UNDO_METHOD, Ov_REDO_METHOD}) {
            Ov_Object_Method call = event.Get(method);
            call(event);
        }
        std::vector<std::string> services;
        for (const Mouse_State_Call& call : Mouse_State_Calls) {
            services.push_back(call.service);
            EXPECT_EQ(call.holder_owner, holder_owner);
            if (call.service != "reset") {
                EXPECT_EQ(call.command, event);
            }
        }
        EXPECT_EQ(services, one.services);
        if (*one.kind != Input_Event) {
            EXPECT_EQ(Ov_Value_List(event.Get(MOUSE_STATE)).Length(), one.services.empty() ? 0 : 4);
        }
    }
}

TEST_F(Engine_Test, ABehaviourHoldingItselfIsWalkedOnce)
{
    Ov_Object a = Made(Action_Command, "A");
    Ov_Value_List looping = List_Of({Ov_Value_Of(a)});
    looping.Add(Ov_Value(looping.To_Wrapper()), true, false);
    Ov_Object decision = Made(Choice_Command, "D");
    decision.Set(ALL_ACTIONS, List_Value({Ov_Value_Of(decision)})).Set(COMPUTE_METHOD, Ov_Value(no_compute_method));
    decision.Add(Ov_VALUE, Ov_Value_Of(decision));
    holder.Set(ACTIONS, List_Value({Ov_Value(looping.To_Wrapper()), Ov_Value_Of(decision)}));

    testing::internal::CaptureStdout();
    run_event_behavior(trigger, holder);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("** Error ** behaviour refers to itself: a list of 2 items\n"), std::string::npos) << out;
    EXPECT_NE(out.find("** Error ** behaviour refers to itself: <D>\n"), std::string::npos) << out;
    EXPECT_EQ(History_Of(trigger), (std::vector<std::string>{"A"}));
    // Break the loops so that the objects can go.
    looping.Start();
    looping.Next();
    looping.Delete(false);
    decision.Set(ALL_ACTIONS, Ov_No_Value).Set(Ov_VALUE, Ov_No_Value);
}

}  // namespace
