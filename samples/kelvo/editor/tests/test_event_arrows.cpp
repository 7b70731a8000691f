// Event arrows dropped on the drawing: each drop shows an arrow in the mouse-state holder,
// moves the holder's state through the gesture and picks the mouse event that runs; undo
// and redo bring back exactly the arrows of the state before and after.

#include <sstream>
#include <string>
#include <vector>

#include "Editor_Parts.h"
#include "Object_Lists.h"
#include "Ov_Test_Support.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Event_Arrows.h"
#include "editor/Mouse_State.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {


// Plays drops of event arrows without a real mouse: the fixture chooses an item in the palette,
// runs drop_arrow_do on the interactor's command, then reads the results back. The holder carries
// the shared state, a mouse state and three arrow slots (down, last, move), and the event that
// would run is the command's implementation parent. The table test writes a starting state
// straight into the holder, while the gesture tests reach theirs by successive drops. Undo and
// redo work from the old and new values that a drop leaves in the command, so these must be copied
// before the next drop.
class Event_Arrows_Test : public ::testing::Test {
protected:
    Event_Arrows_Test()
    {
        holder = Ov_Group.Create("arrow group");
        // The holder starts at rest: MOUSE_UP, with the three arrow slots present but holding null
        // objects.
        holder.Add(MOUSE_STATE, Ov_Value(MOUSE_UP))
            .Add(DOWN_ARROW, Ov_Object())
            .Add(LAST_ARROW, Ov_Object())
            .Add(MOVE_ARROW, Ov_Object());
        interactor = make_mouse_event_prototypes();
        holder.Add_Part(Ov_INTERACTOR, interactor);
        command = interactor.Get_Object(Ov_COMMAND);
        select_item = Ov_Group.Create("Select");
        select_item.Add(TOOL_ITEM_VALUE, 1);
        palette = Ov_Group.Create("arrow palette");
        // The select item is both the current and the default value, because a drop puts the
        // palette back on it.
        palette.Add(Ov_VALUE, Ov_Value_Of(select_item)).Add(DEFAULT_VALUE, Ov_Value_Of(select_item));
        interactor.Add(PALETTE, palette);
        click = Item("Click", MOUSE_CLICK, false);
        dbl_click = Item("Dbl Click", MOUSE_CLICK, true);
        down = Item("Down", MOUSE_DOWN, false);
        dbl_down = Item("Dbl Down", MOUSE_DOWN, true);
        drag = Item("Drag", MOUSE_DRAG, false);
        up = Item("Up", MOUSE_UP, false);
    }
    ~Event_Arrows_Test() override
    {
        // The interactor is not listed because it is a part of the holder. The event prototypes
        // are cleaned up last, after the objects made by the fixture are gone.
        for (Ov_Object* doomed : {&holder, &palette, &select_item, &click, &dbl_click, &down, &dbl_down, &drag, &up})
            if (doomed->Is_Valid())
                doomed->Destroy();
        cleanup_mouse_event_prototypes();
    }

    // Makes a palette item, or an arrow posing as one already held. The constructor makes double
    // versions only of click and down; for an up or a drag, the double comes from the held down
    // arrow.
    Ov_Object Item(const char* name, Mouse_State state, bool dbl)
    {
        Ov_Object item = Arrow_Proto.Create(name);
        item.Add(MOUSE_STATE, Ov_Value(state)).Add(DOUBLE_MOUSE, dbl);
        return item;
    }

    // Drops the palette item at (x, y) of the holder as the interactor's command does; gives
    // the arrow made.
    Ov_Object Drop(const Ov_Object& item, int x = 10, int y = 20)
    {
        // The item is chosen anew for each drop, since the drop before has put the palette back on
        // its default.
        palette.Set(Ov_VALUE, Ov_Value_Of(item));
        drop_arrow_do(command, Ov_Object(), Ov_Inter_Location(false, holder, x, y, 1, 1));
        // A new arrow lands in the last slot, except a down arrow, which empties that slot and
        // takes the down slot. The instance test keeps an older arrow from being taken for the new
        // one.
        return command.Get_Object(LAST_ARROW).Is_Valid() && command.Get_Object(LAST_ARROW).Is_Instance_Of(item)
                   ? command.Get_Object(LAST_ARROW)
                   : command.Get_Object(DOWN_ARROW);
    }

    std::string Event_Run() const
    {
        // An object without a name gives an empty string, since building a std::string from a null
        // pointer is undefined.
        const char* name = command.Get_Object(Ov_IMPLEMENTATION_PARENT).Get_Name();
        return name ? name : "";
    }

    Mouse_State State() const
    {
        Mouse_State state;
        state = holder.Get(MOUSE_STATE);
        return state;
    }

    // The arrows the holder shows (its parts other than the interactor), in no order.
    std::vector<Ov_Object> Shown() const
    {
        std::vector<Ov_Object> shown;
        // The interactor was added as a part too, but it is not in the graphical parts, so the
        // list needs no filtering.
        Ov_Value_List parts(holder.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next()) {
            Ov_Object part;
            part = parts.Get();
            shown.push_back(part);
        }
        return shown;
    }

    Ov_Object holder, interactor, command, palette, select_item;
    Ov_Object click, dbl_click, down, dbl_down, drag, up;

private:
    // As a member it is built before the constructor's body runs and destroyed after the
    // destructor's body, so it outlasts the objects made there.
    Scoped_Editor_Parts parts;
};

// [SECTION] The transitions

struct Transition_Case {
    Mouse_State state;     // before the drop, with the arrows the state can show
    const char* dropped;   // "click", "down", "up", "drag"
    bool dbl;              // the dropped arrow and the held down arrow stand for double gestures
    const char* expected;  // the holder's down, last and move arrows after: d, l, m (held before), n (new), - (none)
    Mouse_State after;
    const char* event;
};

// Take MOUSE_DRAG with "up" and "dnl": the held down arrow stays, the new arrow becomes the last
// one, the former last arrow becomes the move arrow, and the former move arrow disappears. Once
// the gesture has ended, its down arrow no longer counts: an up or a drag from MOUSE_UP gives
// plain Mouse_Up or Mouse_Move even when that arrow was double.
const Transition_Case transition_cases[] = {
    {MOUSE_DOWN, "click", false, "-n-", MOUSE_UP, "Mouse_Click"},
    {MOUSE_DOWN, "click", true, "-n-", MOUSE_UP, "Mouse_DblClick"},
    {MOUSE_DOWN, "down", false, "n--", MOUSE_DOWN, "Mouse_Down"},
    {MOUSE_DOWN, "down", true, "n--", MOUSE_DOWN, "Mouse_DblDown"},
    {MOUSE_DOWN, "up", false, "dn-", MOUSE_UP, "Mouse_Up"},
    {MOUSE_DOWN, "up", true, "dn-", MOUSE_UP, "Mouse_DblUp"},
    {MOUSE_DOWN, "drag", false, "dn-", MOUSE_DRAG, "Mouse_Drag"},
    {MOUSE_DOWN, "drag", true, "dn-", MOUSE_DRAG, "Mouse_DblDrag"},
    {MOUSE_UP, "click", false, "-n-", MOUSE_UP, "Mouse_Click"},
    {MOUSE_UP, "down", true, "n--", MOUSE_DOWN, "Mouse_DblDown"},
    {MOUSE_UP, "up", true, "-n-", MOUSE_UP, "Mouse_Up"},
    {MOUSE_UP, "drag", true, "-n-", MOUSE_MOVE, "Mouse_Move"},
    {MOUSE_DRAG, "click", false, "-n-", MOUSE_UP, "Mouse_Click"},
    {MOUSE_DRAG, "down", false, "n--", MOUSE_DOWN, "Mouse_Down"},
    {MOUSE_DRAG, "up", false, "dnl", MOUSE_UP, "Mouse_Up"},
    {MOUSE_DRAG, "up", true, "dnl", MOUSE_UP, "Mouse_DblUp"},
    {MOUSE_DRAG, "drag", false, "dnl", MOUSE_DRAG, "Mouse_Drag"},
    {MOUSE_DRAG, "drag", true, "dnl", MOUSE_DRAG, "Mouse_DblDrag"},
    {MOUSE_MOVE, "click", true, "-n-", MOUSE_UP, "Mouse_DblClick"},
    {MOUSE_MOVE, "down", false, "n--", MOUSE_DOWN, "Mouse_Down"},
    {MOUSE_MOVE, "up", false, "-n-", MOUSE_UP, "Mouse_Up"},
    {MOUSE_MOVE, "drag", false, "-nl", MOUSE_MOVE, "Mouse_Move"},
};

TEST_F(Event_Arrows_Test, EachStateAndArrowGivesItsArrowsStateAndEvent)
{
    for (const Transition_Case& row : transition_cases) {
        std::ostringstream name;
        row.state.Print(name);
        name << " + " << row.dropped << (row.dbl ? " (double)" : "");
        SCOPED_TRACE(name.str());
        // The arrows the state can show: a down arrow while pressed or after an up, a last
        // arrow after a drag, an up or a move, a move arrow in a drag or a move.
        Ov_Object d = Item("held down", MOUSE_DOWN, row.dbl), l = Item("held last", MOUSE_DRAG, false),
                  m = Item("held move", MOUSE_DRAG, false);
        // MOUSE_DOWN thus holds d alone, MOUSE_UP holds d and l, MOUSE_DRAG all three, and
        // MOUSE_MOVE l and m. In the last entry || binds tighter than the conditional, so both
        // states lead to m.
        Ov_Object held[3] = {row.state == MOUSE_MOVE ? Ov_Object() : d,
                             row.state == MOUSE_DOWN ? Ov_Object() : l,
                             row.state == MOUSE_DRAG || row.state == MOUSE_MOVE ? m : Ov_Object()};
        // A held arrow is made a part as well as a slot value, because Shown() reads the parts
        // while the slot checks read the slots; the drop must start with the two in agreement.
        for (const Ov_Object& arrow : held)
            if (arrow.Is_Valid())
                holder.Add_Part(arrow);
        holder.Set(MOUSE_STATE, Ov_Value(row.state))
            .Set(DOWN_ARROW, held[0])
            .Set(LAST_ARROW, held[1])
            .Set(MOVE_ARROW, held[2]);

        // A std::string makes the comparisons below compare text; two const char pointers would
        // compare addresses.
        const std::string dropped = row.dropped;
        Ov_Object item = dropped == "click" ? (row.dbl ? dbl_click : click)
                         : dropped == "down" ? (row.dbl ? dbl_down : down)
                         : dropped == "up"   ? up
                                             : drag;
        palette.Set(Ov_VALUE, Ov_Value_Of(item));
        drop_arrow_do(command, Ov_Object(), Ov_Inter_Location(false, holder, 30, 40, 1, 1));

        Ov_Object made;
        // The held arrows were created from Arrow_Proto, not from the palette item, so only the
        // arrow just dropped can match.
        for (const Ov_Object& part : Shown())
            if (part.Is_Instance_Of(item))
                made = part;
        ASSERT_TRUE(made.Is_Valid());
        EXPECT_EQ(int(made.Get(Ov_LEFT)), 30);
        EXPECT_EQ(int(made.Get(Ov_TOP)), 40);
        // Turns a symbol of the expected string into this row's object; '-' falls to the default
        // and gives a null object, which an empty slot must equal.
        auto role = [&](char symbol) {
            switch (symbol) {
            case 'd': return d;
            case 'l': return l;
            case 'm': return m;
            case 'n': return made;
            default: return Ov_Object();
            }
        };
        const Ov_Slot_Key keys[3] = {DOWN_ARROW, LAST_ARROW, MOVE_ARROW};
        std::vector<Ov_Object> expected_shown;
        // The holder, the command and the chosen event must agree on the three arrows. The valid
        // ones are also collected, so the check after the loop fails if a replaced arrow is still
        // shown.
        for (int slot = 0; slot < 3; ++slot) {
            Ov_Object expected = role(row.expected[slot]);
            EXPECT_EQ(holder.Get_Object(keys[slot]), expected) << "slot " << slot;
            EXPECT_EQ(command.Get_Object(keys[slot]), expected) << "slot " << slot;
            EXPECT_EQ(command.Get_Object(Ov_IMPLEMENTATION_PARENT).Get_Object(keys[slot]), expected);
            if (expected.Is_Valid())
                expected_shown.push_back(expected);
        }
        EXPECT_THAT(Shown(), testing::UnorderedElementsAreArray(expected_shown));
        EXPECT_EQ(State(), row.after);
        EXPECT_EQ(Event_Run(), row.event);
        EXPECT_EQ(command.Get_Object(Ov_OPERATES_ON), holder);
        EXPECT_EQ(palette.Get_Object(Ov_VALUE), select_item);
        // The event acts on the arrow just dropped.
        EXPECT_EQ(command.Get_Object(Ov_IMPLEMENTATION_PARENT).Get_Object(Ov_OBJECT_MODIFIED), made);

        // Some of these arrows are no longer parts of the holder, or never were, so they are
        // destroyed one by one. The slots are then emptied so that the next row does not start
        // with references to destroyed arrows.
        for (Ov_Object arrow : {d, l, m, made})
            arrow.Destroy();
        holder.Set(DOWN_ARROW, Ov_Object()).Set(LAST_ARROW, Ov_Object()).Set(MOVE_ARROW, Ov_Object());
    }
}

// [SECTION] Gestures, undo and redo

TEST_F(Event_Arrows_Test, ASecondClickReplacesTheFirst)
{
    Ov_Object first = Drop(click);
    EXPECT_EQ(Event_Run(), "Mouse_Click");
    EXPECT_THAT(Shown(), testing::ElementsAre(first));
    // A click leaves the holder in MOUSE_UP with only a last arrow, so the second click takes over
    // that same slot.
    Ov_Object second = Drop(click, 50, 60);
    EXPECT_THAT(Shown(), testing::ElementsAre(second));
    EXPECT_EQ(State(), MOUSE_UP);
}

TEST_F(Event_Arrows_Test, DownDragDragUpShowsTheGestureAndUndoRedoWalkItExactlyEvenTwice)
{
    struct Step {
        std::vector<Ov_Object> shown;
        Mouse_State state;
    };
    // The first entry is the state before any drop. So steps[i] is what undoing commands[i] must
    // show and steps[i + 1] what redoing it must show; five steps go with four commands.
    std::vector<Step> steps = {{{}, MOUSE_UP}};
    std::vector<std::string> events;
    // What each drop left in its command, as the undo history keeps it.
    std::vector<Ov_Object> commands;
    // The drops all go through one command object, so its old and new values are copied out after
    // each of them. A copy carries just the three slots set here, which is enough for undo and
    // redo.
    auto keep = [&] {
        Ov_Object kept = ROOT.Create();
        kept.Add(Ov_OPERATES_ON, holder).Add(Ov_OLD_VALUE, command.Get(Ov_OLD_VALUE)).Add(Ov_VALUE, command.Get(Ov_VALUE));
        commands.push_back(kept);
    };
    Ov_Object d = Drop(down, 10, 10);
    events.push_back(Event_Run());
    steps.push_back({Shown(), State()});
    keep();
    Ov_Object g1 = Drop(drag, 20, 10);
    events.push_back(Event_Run());
    steps.push_back({Shown(), State()});
    keep();
    // The holder now shows d, g2 as last arrow and g1 as move arrow. The up that follows moves g2
    // to the move slot and pushes g1 out.
    Ov_Object g2 = Drop(drag, 30, 10);
    events.push_back(Event_Run());
    steps.push_back({Shown(), State()});
    keep();
    Ov_Object u = Drop(up, 40, 10);
    events.push_back(Event_Run());
    steps.push_back({Shown(), State()});
    keep();

    EXPECT_EQ(events, (std::vector<std::string>{"Mouse_Down", "Mouse_Drag", "Mouse_Drag", "Mouse_Up"}));
    std::vector<Mouse_State> states;
    for (const Step& step : steps)
        states.push_back(step.state);
    EXPECT_EQ(states, (std::vector<Mouse_State>{MOUSE_UP, MOUSE_DOWN, MOUSE_DRAG, MOUSE_DRAG, MOUSE_UP}));
    // The down arrow, the up arrow and the previous drag arrow as move arrow; the first drag
    // arrow is gone.
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(d, u, g2));
    EXPECT_EQ(holder.Get_Object(MOVE_ARROW), g2);
    // g1 has left the holder but still exists: undoing the up has to show it again.
    EXPECT_FALSE(g1.Get_Owner().Is_Valid());

    // Undo goes from the newest drop to the oldest. Undoing commands[3], the up, must give
    // steps[3]: d, g1 and g2 in MOUSE_DRAG. The index is signed so that the loop can end at -1.
    for (int step = int(commands.size()) - 1; step >= 0; --step) {
        // A second undo of the same drop (a Cancel taking back a drop already undone) finds
        // the arrows it would show shown already, and changes nothing.
        for (int time = 1; time <= 2; ++time) {
            drop_arrow_undo(commands[step]);
            SCOPED_TRACE("undo " + std::to_string(time) + " of drop " + std::to_string(step + 1));
            EXPECT_THAT(Shown(), testing::UnorderedElementsAreArray(steps[step].shown));
            EXPECT_EQ(State(), steps[step].state);
        }
    }
    // Redo goes forward from the empty holder; redoing commands[0] must give steps[1], the down
    // arrow alone in MOUSE_DOWN.
    for (std::size_t step = 0; step < commands.size(); ++step) {
        for (int time = 1; time <= 2; ++time) {
            drop_arrow_redo(commands[step]);
            SCOPED_TRACE("redo " + std::to_string(time) + " of drop " + std::to_string(step + 1));
            EXPECT_THAT(Shown(), testing::UnorderedElementsAreArray(steps[step + 1].shown));
            EXPECT_EQ(State(), steps[step + 1].state);
        }
    }
    for (Ov_Object& copy : commands)
        copy.Destroy();
}

TEST_F(Event_Arrows_Test, DoubleDownThenUpRunsTheDoubleEventsAndADragAloneIsAMove)
{
    Drop(dbl_down);
    EXPECT_EQ(Event_Run(), "Mouse_DblDown");
    // The palette's up item is not double; the event is Mouse_DblUp because the held down arrow
    // is.
    Drop(up);
    EXPECT_EQ(Event_Run(), "Mouse_DblUp");
    // The up has ended the gesture, so this drag starts from MOUSE_UP and is a move without a
    // button, not a double drag.
    Drop(drag);
    EXPECT_EQ(Event_Run(), "Mouse_Move");
    EXPECT_EQ(State(), MOUSE_MOVE);
}

TEST_F(Event_Arrows_Test, TheInteractorIsActiveOnlyWhileAnArrowIsChosen)
{
    // The palette still has its select item, which stands for no arrow.
    EXPECT_FALSE(bool(interactor.Get(Ov_ACTIVE)));
    palette.Set(Ov_VALUE, Ov_Value_Of(click));
    EXPECT_TRUE(bool(interactor.Get(Ov_ACTIVE)));
}

using Event_Arrows_Death_Test = Event_Arrows_Test;

TEST_F(Event_Arrows_Death_Test, AHolderInClickStateOrADroppedMoveArrowIsABadSwitch)
{
    // The table has no arrow of this kind: even a move without a button is shown by a drag arrow,
    // whose own state is MOUSE_DRAG.
    Ov_Object move_arrow = Item("Move", MOUSE_MOVE, false);
    EXPECT_OV_FATAL(Drop(move_arrow), ov_test::Fatal_Text("Bad switch"));
    // MOUSE_CLICK describes an arrow, not a holder; no row of the table leaves the holder in it.
    holder.Set(MOUSE_STATE, Ov_Value(MOUSE_CLICK));
    EXPECT_OV_FATAL(Drop(click), ov_test::Fatal_Text("Bad switch"));
    move_arrow.Destroy();
}

}  // namespace
