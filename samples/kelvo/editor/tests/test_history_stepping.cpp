// Back Up, Advance and Reshuffle as entries of the undo history: when they have a step to
// take, which step they take, and the re-run of an event with a deck's cards rotated.

#include "Behaviour_Command_Test.h"
#include "Plain_Object_Type_Prototypes.h"
#include "Scoped_Program_Random.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Description_Prototypes.h"
#include "editor/History_Stepping.h"
#include "events/Behaviour_Engine.h"
#include "objects/Ov_Standard_Save_Object.h"

namespace {

using namespace behaviour_command_test;
using Strings = std::vector<std::string>;

// Drives undo-history stepping by building commands from their prototypes, running them and
// comparing what each entry's undo and redo wrote into the shared list noted. Step_Command
// connects a new command to the current handler and control. Step runs that command and lets the
// editor settle, while Active only asks a new command whether it could act. Demonstration_For and
// the Event helper put entries in place for the steps to work on. Order matters throughout: a step
// acts on the history as the earlier calls left it.
class History_Stepping_Test : public Behaviour_Command_Test {
protected:
    // PAUSED starts as false, so the true read after a Back Up must come from that command.
    History_Stepping_Test() { editor.menubar.Add(PAUSED, false); }

    Ov_Object Step_Command(const Ov_Object& prototype)
    {
        Ov_Object command = Keep(prototype.Create());
        command.Set(Ov_UNDO_HANDLER, Handler()).Set(BEHAVIOR_CONTROL, control);
        if (prototype == Back_Up_Command)
            command.Set(MENUBAR, editor.menubar);
        return command;
    }
    void Step(const Ov_Object& prototype)
    {
        Ov_Execute_Command(Step_Command(prototype), runner);
        editor.Settle();
    }
    // A finished demonstration for the event: its start, one demonstrated event, its Done.
    void Demonstration_For(const Ov_Object& event)
    {
        Ov_Object start = Keep(Do_Something_Command.Create());
        Ov_Push_History_Entry(Handler(), start, false);
        Ov_Object shown = Event("shown", {});
        Ov_Object done = Keep(Done_Command.Create("done"));
        done.Set(HISTORY, List({shown})).Set(SOURCE_EVENT, event);
        Ov_Push_History_Entry(Handler(), done, false);
    }
    // A new, empty undo history for the window and the control.
    void Fresh_History()
    {
        Ov_Object old = Handler();
        Ov_Object fresh = Ov_Multiple_Undo_Object.Create();
        editor.window.Set(Ov_UNDO_HANDLER, fresh);
        control.Set(Ov_UNDO_HANDLER, fresh);
        // Destroyed last, when the window and the control already name the new history.
        old.Destroy();
    }
    // Whether a new Back Up and a new Advance would have a step to take.
    std::pair<bool, bool> Active()
    {
        // The commands are created but not run, so asking leaves the history as it was.
        return {bool(Step_Command(Back_Up_Command).Get(Ov_ACTIVE)), bool(Step_Command(Advance_Command).Get(Ov_ACTIVE))};
    }
};

// Each history string is replayed from empty. In "EEB" one event is left to back up and one to
// advance over. In "EBE" the event made after the Back Up leaves nothing to advance over. In "EDB"
// a single Back Up takes the demonstration and its event together, so no further Back Up is
// possible.
TEST_F(History_Stepping_Test, BackUpAndAdvanceAreActiveWhenTheHistoryHasAStepForThem)
{
    struct Case {
        const char* history;  // oldest first: E event, B Back Up, A Advance, C file command, D demonstration
        int dialog;
        bool back_up, advance;
    } cases[] = {
        {"E", 0, true, false},   {"E", 1, false, false},  {"EC", 0, false, false}, {"ECE", 0, true, false},
        {"EEBB", 0, false, true}, {"EEB", 0, true, true}, {"EEBBA", 0, true, true}, {"EEBBAA", 0, true, false},
        {"EDB", 0, false, true}, {"EBE", 0, true, false}, {"EDBA", 0, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.history);
        Fresh_History();
        // An earlier case may have left 1 here. The replay runs with 0, and the case's own value
        // is set only afterwards, just before the question is asked.
        control.Set(DIALOG_NAME, 0);
        Ov_Object last_event;
        for (const char* step = test.history; *step; ++step) {
            switch (*step) {
            case 'E': last_event = Event("E", {}); break;
            case 'B': Step(Back_Up_Command); break;
            case 'A': Step(Advance_Command); break;
            case 'C': Ov_Push_History_Entry(Handler(), Keep(Contents_Command.Create()), false); break;
            case 'D': Demonstration_For(last_event); break;
            }
        }
        control.Set(DIALOG_NAME, test.dialog);
        EXPECT_EQ(Active(), std::make_pair(test.back_up, test.advance));
    }
}

TEST_F(History_Stepping_Test, BackUpUndoesTheNewestStepsAndAdvanceRedoesTheLastUndoneFirst)
{
    Event("E1", {});
    Event("E2", {});
    Step(Back_Up_Command);
    EXPECT_EQ(editor.menubar.Get(PAUSED), true);
    Step(Back_Up_Command);
    Step(Advance_Command);
    Step(Advance_Command);
    EXPECT_EQ(noted, (Strings{"undo E2", "undo E1", "redo E1", "redo E2"}));
    noted.clear();
    // Undo works on the stepping commands, newest first: the second Advance is undone by undoing
    // E2, the first by undoing E1, and the second Back Up by redoing E1.
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(noted, (Strings{"undo E2", "undo E1", "redo E1"}));
    noted.clear();
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(noted, Strings{"undo E1"});
}

// An Advance that found nothing to advance over (its button pressed while its state lagged a
// smashed history) re-did nothing, and its undo and redo do nothing either.
TEST_F(History_Stepping_Test, AnAdvanceThatFoundNothingIsUndoneAndRedoneAsNothing)
{
    Event("E", {});
    Step(Advance_Command);
    noted.clear();
    // Both calls succeed with nothing noted, so the empty Advance is an entry of its own and the
    // event below it is untouched.
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(noted, Strings{});
}

TEST_F(History_Stepping_Test, BackingUpADemonstrationUndoesWhatWasShownAndItsEventsImplementation)
{
    Ov_Object event = Event("E", {});
    Ov_Object inner = Keep(Ov_Command.Create("inner"));
    inner.Set(Ov_UNDO_METHOD, Ov_Value(&note_undo_wrapper)).Set(Ov_REDO_METHOD, Ov_Value(&note_redo_wrapper));
    // Event and inner command are linked both ways. Backing up then reaches the implementation
    // through the event: "undo inner" is noted, but no "undo E".
    event.Set(Ov_IMPLEMENTATION_CHILD, inner, Ov_SET_MAY_CREATE);
    inner.Set(Ov_IMPLEMENTATION_PARENT, event);
    Demonstration_For(event);
    noted.clear();
    Step(Back_Up_Command);
    EXPECT_EQ(noted, (Strings{"undo shown", "undo inner"}));
    noted.clear();
    EXPECT_TRUE(editor.Undo());
    // Undoing the Back Up redoes the same two commands in the opposite order, the implementation
    // before what was shown.
    EXPECT_EQ(noted, (Strings{"redo inner", "redo shown"}));
}

class Reshuffle_Test : public History_Stepping_Test {
protected:
    Reshuffle_Test()
    {
        // The deck prototype is global. Only a fixture that made it destroys it, and the handle is
        // emptied then so that the next fixture makes a new one.
        if (!Deck_Proto.Is_Valid()) {
            Make_Deck_Prototype();
            made_deck = true;
        }
    }
    ~Reshuffle_Test() override
    {
        if (made_deck) {
            Deck_Proto.Destroy();
            Deck_Proto = Ov_Object();
        }
    }
    Ov_Object Deck(std::initializer_list<const char*> cards)
    {
        Ov_Object deck = Keep(Deck_Proto.Create("deck"));
        for (const char* card : cards)
            deck.Get_Object(FLIP_BOOK).Add_Part(Ov_Rectangle.Create(card));
        return deck;
    }
    Strings Cards(const Ov_Object& deck) { return Names(deck.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS)); }
    // An event whose behaviour shuffles the deck, run once and recorded.
    Ov_Object Shuffling_Event(const Ov_Object& deck)
    {
        Ov_Object shuffle = Keep(Shuffle_Action.Create("shuffle"));
        shuffle.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(deck));
        Ov_Object holder = Keep(Behavior_Holder.Create("holder"));
        holder.Set(ACTIONS, List({shuffle}));
        Ov_Object event = Keep(Event_Command.Create("E"));
        event.Set(ACTIONS, holder);
        // The event runs before it is pushed, so the recorded entry describes a shuffle that has
        // already ordered the cards.
        run_event_behavior(event, holder);
        Ov_Push_History_Entry(Handler(), event, false);
        return event;
    }
    Ov_Object Reshuffle(const Ov_Object& deck, bool first_goes_last)
    {
        Ov_Object direction = Keep(ROOT.Create("arrow"));
        // The command's VALUE is an object whose own VALUE holds the direction, not the bool
        // itself.
        direction.Add(Ov_VALUE, first_goes_last);
        Ov_Object command = Keep(Reshuffle_Command.Create());
        command.Set(Ov_OBJECT_MODIFIED, deck).Set(Ov_UNDO_HANDLER, Handler()).Set(Ov_VALUE, direction);
        testing::internal::CaptureStdout();
        Ov_Execute_Command(command, runner);
        printed = testing::internal::GetCapturedStdout();
        return Newest();
    }
    // With c1 c2 c3, true gives c2 c3 c1 and false gives c3 c1 c2. The list must not be empty,
    // because begin() + 1 would pass its end.
    static Strings Rotated(Strings cards, bool first_goes_last)
    {
        if (first_goes_last)
            std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        else
            std::rotate(cards.rbegin(), cards.rbegin() + 1, cards.rend());
        return cards;
    }

    bool made_deck = false;
    std::string printed;
    ov_test::Scoped_Program_Random fresh_generator;
};

TEST_F(Reshuffle_Test, ReshufflingRerunsTheEventWithTheCardsRotatedAndKeepsRotating)
{
    // Three cards are the fewest for which the two directions give different orders.
    Ov_Object deck = Deck({"c1", "c2", "c3"});
    Ov_Object event = Shuffling_Event(deck);
    // The shuffled order is read, not assumed; every later expectation is a rotation of it.
    Strings first_run = Cards(deck);
    Ov_Object first = Reshuffle(deck, true);
    EXPECT_EQ(printed.rfind("called reshuffle_do: event = ", 0), 0u) << printed;
    EXPECT_TRUE(first.Get_Object(Ov_OPERATES_ON) == event);
    Strings once = Rotated(first_run, true);
    EXPECT_EQ(Cards(deck), once);
    Reshuffle(deck, true);
    // The second reshuffle turns the result of the first, not the order of the original run.
    EXPECT_EQ(Cards(deck), Rotated(once, true));
    Reshuffle(deck, false);
    EXPECT_EQ(Cards(deck), once);

    EXPECT_TRUE(editor.Undo());
    // Undoing the third reshuffle returns to two rotations. Two more undos pass one rotation and
    // reach the first run.
    EXPECT_EQ(Cards(deck), Rotated(once, true));
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Cards(deck), first_run);
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(Cards(deck), once);
}

TEST_F(Reshuffle_Test, AOneCardDeckKeepsItsOrderAndWithoutAnEventNothingRuns)
{
    Ov_Object deck = Deck({"only"});
    Ov_Object nothing = Reshuffle(deck, true);
    EXPECT_FALSE(nothing.Get_Object(Ov_OPERATES_ON).Is_Valid());
    // Even a reshuffle that found no event is an entry that can be undone and redone.
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Redo());
    Shuffling_Event(deck);
    Reshuffle(deck, true);
    EXPECT_EQ(Cards(deck), Strings{"only"});
}

}  // namespace
