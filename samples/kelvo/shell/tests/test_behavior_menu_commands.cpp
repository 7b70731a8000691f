// Simplify, Delete and Print Behavior on widgets, timers and window views: which behaviours
// they change, when they ask, what undo and redo give back.

#include <string>

#include "Dialog_Answers.h"
#include "Scoped_Value.h"
#include "Shell_Test.h"
#include "descriptions/Description_Prototypes.h"
#include "editor/Behavior_Display.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Eager_Slots.h"
#include "object_types/types/Event_Select.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Timer_Prototype.h"
#include "objects/Ov_Load_Save_Context.h"
#include "shell/Behavior_Menu_Commands.h"

namespace {

using namespace shell_test;
using Strings = std::vector<std::string>;

// A value that is not a list gives an empty result, the same as an empty list, so a comparison
// with expected names fails instead of the read.
Strings Texts_Of(const Ov_Value& value)
{
    Strings texts;
    if (!Ov_Value_List::Holds_Type(value))
        return texts;
    Ov_Value_List list(value);
    for (list.Start(); !list.Past_Last(); list.Next())
        texts.push_back(list.Get().As_Text());
    return texts;
}

Ov_Value Bools(std::initializer_list<bool> flags)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    // Repeated flags must stay in the list, because an answer is read by position: the nine flags
    // given below include eight that are false.
    for (bool flag : flags)
        list.Add(Ov_Value(flag), true, false);
    return Ov_Value(list.To_Wrapper());
}

// Adds the timer prototype and the event selection to the shell fixture. Both are set up for each
// test and taken down after it, so objects made from the prototypes have to be gone before the
// destructor's cleanup calls. That is why there are two lists: drawn is emptied in this
// destructor, while what Keep holds goes later, in the base class's destructor.
class Behavior_Menu_Test : public Shell_Test {
protected:
    Behavior_Menu_Test()
    {
        make_event_select();
        control = Keep(ROOT.Create("behaviour menu test control"));
        control.Add(DIALOG_NAME, 0);
        menubar.Add(BEHAVIOR_CONTROL, control).Add(PAUSE_FLASH, false);
        // Comes after the slots added to the menu bar above, and uses the menu bar and history
        // that the base constructor has already made.
        init_timer_prototype(menubar, history);
    }
    ~Behavior_Menu_Test() override
    {
        // Instances go before their prototypes are cleaned up below. An object that a test has
        // already destroyed is no longer valid and is passed over.
        for (Ov_Object& made : drawn)
            if (made.Is_Valid())
                made.Destroy();
        Ov_Read_Eager_Slots();
        cleanup_timer_prototype();
        cleanup_event_select();
    }

    // A holder with an empty action list. The tests compare holders by identity, so what a
    // behaviour would do does not matter.
    Ov_Object Behaviour(const char* name)
    {
        Ov_Object holder = Keep(Behavior_Holder.Create(name));
        holder.Set(ACTIONS, List({}), Ov_SET_MAY_CREATE);
        return holder;
    }
    // Use this and not Keep for widgets, shapes and views: Keep would destroy them only after the
    // timer prototype has been cleaned up.
    Ov_Object Drawn(const Ov_Object& prototype)
    {
        drawn.push_back(prototype.Create());
        return drawn.back();
    }
    // A widget's behaviour does not sit on the widget: it is in ACTIONS of the event that its
    // command names as implementation parent. A timer has two such events, reached through its
    // toggle and step buttons.
    static Ov_Object Event_Of(const Ov_Object& widget)
    {
        return widget.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    }
    static Ov_Object Toggle_Event(const Ov_Object& timer) { return Event_Of(timer.Get_Object(BUTTONS).Get_Object(PART)); }
    static Ov_Object Step_Event(const Ov_Object& timer) { return Event_Of(timer.Get_Object(BUTTONS).Get_Object(BUTTONS)); }
    // A window view whose mouse-state object holds the nine events, none with a behaviour.
    Ov_Object View()
    {
        Ov_Object view = Drawn(Window_View_Proto);
        Ov_Object events = Keep(ROOT.Create("mouse events"));
        // Each event sits under its own key, which lets View_Event find it by its index in
        // Mouse_Event_Keys.
        for (Ov_Slot_Key key : Mouse_Event_Keys())
            events.Add(key, Keep(Event_Command.Create()));
        view.Set(MOUSE_STATE, events, Ov_SET_MAY_CREATE);
        return view;
    }
    static Ov_Object View_Event(const Ov_Object& view, int index)
    {
        return view.Get_Object(MOUSE_STATE).Get_Object(Mouse_Event_Keys()[std::size_t(index)]);
    }
    static Ov_Object Behaviour_In(const Ov_Object& event) { return event.Get_Object(ACTIONS); }

    // Simplify and delete differ only in the do method; one undo and one redo serve both.
    Ov_Object Modify(const Ov_Object_Method& do_method)
    {
        Ov_Object command = Command("modify", &do_method, &modify_behavior_undo, &modify_behavior_redo);
        command.Add(Ov_SELECTION_WIDGET, selection);
        return command;
    }

    ov_test::Scoped_Manual_Clock clock{100000};
    ov_test::Scoped_Value<Ov_Load_Save_Context> saved_context{Ov_Default_Load_Save_Context};
    Ov_Object control;
    std::vector<Ov_Object> drawn;
};

// Places in Mouse_Event_Keys, in the same order as the nine names the dialog is given: "Click
// Event" is 0, "Drag Event" 4 and "Move Event" 8.
enum { Click = 0, Drag = 4, Move = 8 };

TEST_F(Behavior_Menu_Test, DeletingFromAWindowViewAsksAboutTheEventsWithBehavioursOnly)
{
    Ov_Object view = View();
    Ov_Object click = Behaviour("click"), drag = Behaviour("drag");
    View_Event(view, Click).Set(ACTIONS, click);
    View_Event(view, Drag).Set(ACTIONS, drag);
    Select({view});
    Strings asked, shown, ticked;
    // The dialog carries the nine names in Ov_OPERATES_ON, but its panel offers just the two whose
    // events have a behaviour, both ticked at first. The answer still has a flag for each of the
    // nine, so flag 0 stands for Click and flag 4, not flag 1, for Drag.
    Dialog_Answers answers({[&](const Ov_Object& dialog) {
        asked = Texts_Of(dialog.Get(Ov_OPERATES_ON));
        Ov_Object panel = dialog.Get_Object(PART).Get_Object(PART);
        shown = Texts_Of(panel.Get(Ov_ITEMS));
        ticked = Texts_Of(panel.Get(Ov_VALUE));
        // The user unticks "Drag Event" and presses OK.
        return Bools({true, false, false, false, false, false, false, false, false});
    }});
    Run(Modify(delete_behavior_do));
    EXPECT_EQ(answers.Answered(), 1);
    EXPECT_EQ(asked, (Strings{"Click Event", "Double Click Event", "Down Event", "Double Down Event", "Drag Event",
                              "Double Drag Event", "Up Event", "Double Up Event", "Move Event"}));
    EXPECT_EQ(shown, (Strings{"Click Event", "Drag Event"}));
    EXPECT_EQ(ticked, (Strings{"Click Event", "Drag Event"}));
    EXPECT_FALSE(Behaviour_In(View_Event(view, Click)).Is_Valid());
    EXPECT_EQ(Behaviour_In(View_Event(view, Drag)), drag);
    EXPECT_EQ(Entries(), 1);
    Undo();
    EXPECT_EQ(Behaviour_In(View_Event(view, Click)), click);
    Redo();
    EXPECT_FALSE(Behaviour_In(View_Event(view, Click)).Is_Valid());
    EXPECT_EQ(Behaviour_In(View_Event(view, Drag)), drag);
}

TEST_F(Behavior_Menu_Test, ALoneBehaviourGoesUnaskedAndWidgetsAndShapesWithoutOneArePassedOver)
{
    Ov_Object bare_button = Drawn(Button_Proto);
    Ov_Object timer = Drawn(Timer_Proto);
    Ov_Object step = Behaviour("step");
    // The timer has one behaviour out of a possible two, so there is nothing to choose and no
    // question is asked.
    Step_Event(timer).Set(ACTIONS, step);
    Ov_Object button = Drawn(Button_Proto);
    Ov_Object pushed = Behaviour("pushed");
    Event_Of(button).Set(ACTIONS, pushed);
    Ov_Object shape = Drawn(Rectangle_Proto);
    Select({bare_button, shape, timer, button});
    // With no answers prepared, a dialog that opened would be counted by Unexpected.
    Dialog_Answers answers({});
    Ov_Object command = Modify(delete_behavior_do);
    Run(command);
    EXPECT_EQ(answers.Unexpected(), 0);
    EXPECT_FALSE(Behaviour_In(Step_Event(timer)).Is_Valid());
    EXPECT_FALSE(Behaviour_In(Event_Of(button)).Is_Valid());
    // The changed objects keep the order of the selection. The bare button and the rectangle leave
    // no entry, yet do not stop the walk.
    EXPECT_EQ(Objects_Of(command.Get(Ov_OBJECT_MODIFIED)), (std::vector<Ov_Object>{timer, button}));
    Undo();
    EXPECT_EQ(Behaviour_In(Step_Event(timer)), step);
    // Undo gives back what was there and no more: the toggle event had no behaviour before and has
    // none now.
    EXPECT_FALSE(Behaviour_In(Toggle_Event(timer)).Is_Valid());
    EXPECT_EQ(Behaviour_In(Event_Of(button)), pushed);
}

// A timer or window view without any behaviour ends the walk: the objects selected after it
// keep their behaviours, and only what came before it is changed and recorded.
TEST_F(Behavior_Menu_Test, ATimerOrWindowViewWithoutBehavioursEndsTheWalk)
{
    // One row of the table: which kind of object ends the walk, and whether a button that can be
    // changed is selected ahead of it.
    struct Walk_Case {
        const char* name;
        bool stops_at_view;  // else at a timer
        bool changed_before;  // a button with a behaviour selected before it
        const Ov_Object_Method* method;
    };
    const Walk_Case cases[] = {
        {"timer, then a button: simplify", false, false, &simplify_behavior_do},
        {"window view, then a button: delete", true, false, &delete_behavior_do},
        {"button, timer, button: delete", false, true, &delete_behavior_do},
        {"button, window view, button: simplify", true, true, &simplify_behavior_do},
    };
    for (const Walk_Case& row : cases) {
        SCOPED_TRACE(row.name);
        Ov_Object before = Drawn(Button_Proto), after = Drawn(Button_Proto);
        Ov_Object before_behaviour = Behaviour("before"), after_behaviour = Behaviour("after");
        Event_Of(before).Set(ACTIONS, before_behaviour);
        Event_Of(after).Set(ACTIONS, after_behaviour);
        Ov_Object stop = row.stops_at_view ? View() : Drawn(Timer_Proto);
        if (row.changed_before)
            Select({before, stop, after});
        else
            Select({stop, after});
        Dialog_Answers answers({});
        Ov_Object command = Modify(*row.method);
        Run(command);
        EXPECT_EQ(answers.Unexpected(), 0);
        EXPECT_EQ(Behaviour_In(Event_Of(after)), after_behaviour);

        using Object_List = std::vector<Ov_Object>;
        // With {before, stop, after} just the first button is changed, so the lists hold one
        // entry. With {stop, after} the walk ends at once and they stay empty.
        const Object_List changed = row.changed_before ? Object_List{before} : Object_List{};
        const Object_List old_behaviours = row.changed_before ? Object_List{before_behaviour} : Object_List{};
        const Ov_Object now = Behaviour_In(Event_Of(before));
        // Simplify leaves a new copy that no list of the fixture holds yet, so it is kept here.
        // After a delete there is no object to keep.
        if (now.Is_Valid() && now != before_behaviour)
            Keep(now);
        EXPECT_EQ(Objects_Of(command.Get(Ov_OBJECT_MODIFIED)), changed);
        EXPECT_EQ(Objects_Of(command.Get(Ov_OLD_VALUE)), old_behaviours);
        // Only the length is compared. Objects_Of puts a null object in place of an entry that is
        // not an object, so a deleted behaviour still counts as one.
        EXPECT_EQ(Objects_Of(command.Get(Ov_VALUE)).size(), changed.size());
        EXPECT_EQ(now != before_behaviour, row.changed_before);

        Undo();
        EXPECT_EQ(Behaviour_In(Event_Of(before)), before_behaviour);
        EXPECT_EQ(Behaviour_In(Event_Of(after)), after_behaviour);
        Redo();
        // Redo must bring back the very copy the first run made, or after a delete again none, so
        // the comparison is with now.
        EXPECT_EQ(Behaviour_In(Event_Of(before)), now);
        EXPECT_EQ(Behaviour_In(Event_Of(after)), after_behaviour);
    }
}

TEST_F(Behavior_Menu_Test, SimplifyPutsACopyInPlaceAndUndoGivesTheSameBehaviourBack)
{
    Ov_Object button = Drawn(Button_Proto);
    Ov_Object pushed = Behaviour("pushed");
    Event_Of(button).Set(ACTIONS, pushed);
    Select({button, Drawn(Rectangle_Proto)});
    Run(Modify(simplify_behavior_do));
    Ov_Object simplified = Behaviour_In(Event_Of(button));
    ASSERT_TRUE(simplified.Is_Valid());
    EXPECT_NE(simplified, pushed);
    // The command made this copy, so the test has to keep it. It must also outlive the undo,
    // because redo puts the same object back instead of making another copy.
    Keep(simplified);
    Undo();
    EXPECT_EQ(Behaviour_In(Event_Of(button)), pushed);
    Redo();
    EXPECT_EQ(Behaviour_In(Event_Of(button)), simplified);
}

TEST_F(Behavior_Menu_Test, ACancelledQuestionChangesNothingButIsRecorded)
{
    Ov_Object timer = Drawn(Timer_Proto);
    // Two behaviours on one timer make the command ask, unlike a timer that has only one.
    Ov_Object toggle = Behaviour("toggle"), step = Behaviour("step");
    Toggle_Event(timer).Set(ACTIONS, toggle);
    Step_Event(timer).Set(ACTIONS, step);
    Select({timer});
    Strings asked;
    Dialog_Answers answers({[&](const Ov_Object& dialog) {
        asked = Texts_Of(dialog.Get(Ov_OPERATES_ON));
        // An answer without a value stands for Cancel.
        return Ov_No_Value;
    }});
    Ov_Object command = Modify(delete_behavior_do);
    Run(command);
    EXPECT_EQ(asked, (Strings{"Toggle Behavior", "Step Behavior"}));
    EXPECT_EQ(Behaviour_In(Toggle_Event(timer)), toggle);
    EXPECT_EQ(Behaviour_In(Step_Event(timer)), step);
    EXPECT_EQ(Objects_Of(command.Get(Ov_OBJECT_MODIFIED)), std::vector<Ov_Object>{timer});
    // The timer is still listed as modified, but old and new values are equal, so undoing or
    // redoing this entry would change nothing.
    EXPECT_EQ(command.Get(Ov_OLD_VALUE), command.Get(Ov_VALUE));
}

TEST_F(Behavior_Menu_Test, PrintOpensADisplayPerBehaviourTitledAfterItsEvent)
{
    Ov_Object view = View();
    Ov_Object moved = View_Event(view, Move);
    moved.Set(ACTIONS, Behaviour("move"));
    Select({view, Drawn(Rectangle_Proto)});
    Ov_Object print = Command("print", &print_behavior_do);
    print.Add(Ov_SELECTION_WIDGET, selection).Set(Ov_IMPLEMENTATION_PARENT, true);
    Run(print);
    // Printing changes no behaviour, so it leaves nothing to undo.
    EXPECT_EQ(Entries(), 0);
    Strings titles;
    // The pool can hold displays that do not belong to this test, so only visible ones that
    // operate on the moved event count. Each is hidden again once its title has been read.
    for (const Ov_Object& display : Objects_Of(Ov_Value(behavior_display_pool().To_Wrapper())))
        if (bool(display.Get(Ov_VISIBLE)) && display.Get_Object(Ov_OPERATES_ON) == moved) {
            titles.push_back(display.Get(Ov_TEXT).As_Text());
            Ov_Object(display).Set(Ov_VISIBLE, false);
        }
    // The title is the name of the event's slot, not the "Move Event" that the delete dialog
    // shows. A list of one also proves that a single display opened.
    EXPECT_EQ(titles, Strings{"MOVE_EVENT"});
}

}  // namespace
