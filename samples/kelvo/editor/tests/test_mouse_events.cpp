// Demonstrated mouse events in the assembled editor: the select/mouse mode switch, clicks
// and drags inside the application's frame running the mouse events' behaviours as one
// undoable step, and the gesture's arrows shown for a demonstration.

#include <string>
#include <vector>

#include "Editor_Harness.h"
#include "Editor_Parts.h"
#include "Noting_Behaviours.h"
#include "Ov_Test_Support.h"
#include "Printed.h"
#include "Winapi_Test_State.h"
#include "descriptions/Description_Prototypes.h"
#include "editor/Mouse_Events.h"
#include "events/Event_Prototypes.h"
#include "events/Mouse_State_Services.h"
#include "graphics/Ov_Coordinates.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"

namespace {

using ov_editor::Editor_Harness;

using ov_test::Printed;

// Sends presses, moves and releases to an assembled editor and checks what they leave behind: the
// noted runs, the arrows in the mouse events and in their holder, and the undo history. A test
// first gives behaviours to the mouse events it cares about, then turns mouse mode on, then makes
// the gesture. Other tests set arrow positions themselves and call the gesture methods directly,
// without any input. The noted list is shared with the behaviours, so tests clear it between
// phases to see only the latest runs.
std::vector<std::string>& noted = ov_test::noted_actions;

class Mouse_Events_Test : public ::testing::Test {
protected:
    // Gives the mouse event of the key a behaviour of one action that notes its runs.
    void Behaviour_For(Ov_Slot_Key event_key, const char* name)
    {
        // The key picks the slot of the mouse event, and the name comes back in the notes: "click"
        // is noted as "do click" when the action runs.
        behaviours.Give(editor.mouse_events.Get_Object(event_key), name);
    }

    Ov_Object Keep(Ov_Object object) { return behaviours.Keep(object); }

    // A point of the drawing area inside the application's view, in window coordinates.
    static POINT At(int x, int y) { return Editor_Harness::In_Window({ov_editor::View_At.x + x, ov_editor::View_At.y + y}); }

    // The point is in whatever coordinates the arrow's slots hold: the drawing area's while a
    // gesture is only recorded, the holder's once it is shown.
    static POINT Arrow_At(const Ov_Object& arrow) { return {int(arrow.Get(Ov_LEFT)), int(arrow.Get(Ov_TOP))}; }

    // Members are built in this order and destroyed in reverse, so the clock exists before the
    // editor is constructed and outlives it, and the behaviours go before the editor does.
    ov_test::Scoped_Manual_Clock clock{200000};
    Editor_Harness editor;
    ov_test::Noting_Behaviours behaviours;
};

// POINT has no comparison of its own. The tests write == inside EXPECT_TRUE, because the templates
// behind EXPECT_EQ would not find an operator declared in this unnamed namespace.
bool operator==(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

TEST_F(Mouse_Events_Test, TheStartEventNamesAreReadWithoutTheirPrefix)
{
    EXPECT_TRUE(Ov_Value(Ov_Input_Char("Ov_ANY_LEFT_DOWN", true)) == Ov_Value(Ov_Input_Char("ANY_LEFT_DOWN", true)));
    EXPECT_TRUE(Ov_Value(Ov_Input_Char("Ov_ANY_LEFT_DRAG", true)) == Ov_Value(Ov_Input_Char("ANY_LEFT_DRAG", true)));
    EXPECT_TRUE(Ov_Value(Ov_Input_Char("Ov_ANY_LEFT_CLICK", true)) == Ov_Value(Ov_Input_Char("ANY_LEFT_CLICK", true)));
}

TEST_F(Mouse_Events_Test, SwitchingToMouseModeClearsTheSelectionAndTheArrowsUndoBringsBackOnlyTheArrows)
{
    Ov_Object selected = Keep(Ov_Rectangle.Create());
    Ov_Value_List selection = Ov_Value_List::New_Empty_List();
    selection.Add(Ov_Value(selected.To_Wrapper()));
    editor.selection_widget.Set(Ov_VALUE, Ov_Value(selection.To_Wrapper()));
    Ov_Object arrow = Click_Arrow_Proto.Create();
    editor.arrow_group.Add_Part(arrow);
    // The state and the arrow are set to something other than their resting values, so that both
    // the reset and its undo can be seen.
    editor.arrow_group.Set(LAST_ARROW, arrow).Set(MOUSE_STATE, Ov_Value(MOUSE_CLICK));
    EXPECT_FALSE(bool(editor.frame.Get(Ov_ACTIVE)));

    // The toggle's own command is passed to do, undo and redo by hand, without the history. It
    // must be the same object each time, since undo puts back the very arrow that do took away.
    Ov_Object command = editor.Toggle().Get_Object(Ov_COMMAND);
    editor.Set_Mouse_Mode(true);
    mouse_switch_do(command);
    EXPECT_TRUE(bool(editor.frame.Get(Ov_ACTIVE)));
    EXPECT_EQ(Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Length(), 0) << "a VALUE of 0 is the empty list";
    // The arrow is only detached from its owner, not destroyed; the undo below needs it alive.
    EXPECT_FALSE(arrow.Get_Owner().Is_Valid());
    EXPECT_FALSE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());
    EXPECT_EQ(Mouse_State(editor.arrow_group.Get(MOUSE_STATE)), MOUSE_UP);

    mouse_switch_undo(command);
    EXPECT_TRUE(arrow.Get_Owner() == editor.arrow_group);
    EXPECT_TRUE(editor.arrow_group.Get_Object(LAST_ARROW) == arrow);
    EXPECT_EQ(Mouse_State(editor.arrow_group.Get(MOUSE_STATE)), MOUSE_CLICK);
    EXPECT_EQ(Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Length(), 0) << "the selection stays empty";

    // The selection is filled again because do left it empty; otherwise a redo that cleared it
    // would look the same as one that left it alone.
    editor.selection_widget.Set(Ov_VALUE, Ov_Value(selection.To_Wrapper()));
    mouse_switch_redo(command);
    EXPECT_FALSE(arrow.Get_Owner().Is_Valid());
    EXPECT_EQ(Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Length(), 1) << "redo leaves the selection";

    EXPECT_TRUE(bool(editor.Toggle().Get(Ov_ACTIVE)));
    editor.behaviour_control.Set(DIALOG_NAME, 1);
    EXPECT_FALSE(bool(editor.Toggle().Get(Ov_ACTIVE))) << "no switching while demonstrating";
    editor.Set_Mouse_Mode(false);
    EXPECT_FALSE(bool(editor.frame.Get(Ov_ACTIVE)));
}

// The window point at the middle of the toggle's item for the picture.
POINT Toggle_Item_At(const Editor_Harness& editor, const Ov_Object& picture)
{
    Ov_Value_List items(editor.Toggle().Get(Ov_GRAPHICAL_PARTS));
    for (items.Start(); !items.Past_Last(); items.Next()) {
        Ov_Object item(items.Get());
        // Items are recognised by the picture they carry as their label, so the search does not
        // depend on their order in the toggle.
        if (!(item.Get(Ov_LABEL_OR_ID) == Ov_Value(picture.To_Wrapper())))
            continue;
        int x = 0, y = 0;
        // An item's position is relative to its owner, so its middle is translated from there to
        // the window. An item at left 10 with width 40 is clicked at 30 in the owner's
        // coordinates.
        Ov_Translate_Coordinates(item.Get_Owner(), int(item.Get(Ov_LEFT)) + int(item.Get(Ov_WIDTH)) / 2,
                                 int(item.Get(Ov_TOP)) + int(item.Get(Ov_HEIGHT)) / 2, editor.window, x, y);
        return {x, y};
    }
    // The failure is recorded but does not stop the caller, which goes on with the window's
    // corner.
    ADD_FAILURE() << "no item shows the picture";
    return {0, 0};
}

TEST_F(Mouse_Events_Test, TheFrameShowsTheTitleCentredOnItsBarAndTheToggleAtItsRight)
{
    Ov_Value_List parts(editor.frame.Get(Ov_GRAPHICAL_PARTS));
    // The length is asserted first, so the test stops here before it would read parts that do not
    // exist. The parts come in a fixed order: rectangle, title, toggle holder.
    ASSERT_EQ(parts.Length(), 3);
    Ov_Object rectangle(parts.Get_Nth(0)), title(parts.Get_Nth(1)), holder(parts.Get_Nth(2));
    EXPECT_EQ(int(rectangle.Get(Ov_WIDTH)), ov_editor::View_Width + 20);
    EXPECT_STREQ(title.Get(Ov_TEXT).As_Text(), "Untitled");
    // The title's middle lies 15 below the frame's top: a title 20 high starts at 5.
    EXPECT_EQ(int(title.Get(Ov_TOP)), 15 - int(title.Get(Ov_HEIGHT)) / 2);
    EXPECT_TRUE(holder == editor.frame.Get_Object(PALETTE));
    EXPECT_EQ(int(holder.Get(Ov_WIDTH)), int(editor.Toggle().Get(Ov_WIDTH)) + 15);
    // The holder's right edge meets the rectangle's. As the holder is 15 wider than the toggle, a
    // toggle 100 wide sits in a holder of 115 that starts 115 before that edge.
    EXPECT_EQ(int(holder.Get(Ov_LEFT)) + int(holder.Get(Ov_WIDTH)), ov_editor::View_Width + 20);
    EXPECT_EQ(int(editor.Toggle().Get_Object(Ov_INTERACTOR).Get(Ov_PRIORITY)), 300);
}

TEST_F(Mouse_Events_Test, ChoosingMouseOnTheToggleSwitchesModeAsOneUndoableStep)
{
    Ov_Object arrow = Click_Arrow_Proto.Create();
    editor.arrow_group.Add_Part(arrow);
    editor.arrow_group.Set(LAST_ARROW, arrow);
    // Here the switch comes from a real click on the toggle, so the command reaches the history,
    // and one Undo must bring back both the arrow and select mode.
    editor.Click(Toggle_Item_At(editor, Mouse_Picture));
    EXPECT_TRUE(editor.Toggle().Get(Ov_VALUE) == Ov_Value(Mouse_Picture.To_Wrapper()));
    EXPECT_TRUE(bool(editor.frame.Get(Ov_ACTIVE)));
    EXPECT_FALSE(arrow.Get_Owner().Is_Valid());
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(arrow.Get_Owner() == editor.arrow_group);
    EXPECT_FALSE(bool(editor.frame.Get(Ov_ACTIVE)));
    EXPECT_TRUE(editor.Redo());
    EXPECT_FALSE(arrow.Get_Owner().Is_Valid());
    EXPECT_TRUE(bool(editor.frame.Get(Ov_ACTIVE)));
}

TEST_F(Mouse_Events_Test, WithAClickBehaviourAClickRunsItAndAPressAndMoveStartsTheDragInstead)
{
    Behaviour_For(CLICK_EVENT, "click");
    editor.Set_Mouse_Mode(true);
    editor.Click(At(50, 40));
    EXPECT_EQ(noted, std::vector<std::string>{"do click"});
    // The event keeps the point in the drawing area's coordinates, so the view's offset is added
    // to the 50 and 40 inside the view.
    EXPECT_TRUE(Arrow_At(editor.Click_Event().Get_Object(LAST_ARROW)) == (POINT{ov_editor::View_At.x + 50, ov_editor::View_At.y + 40}));
    EXPECT_TRUE(editor.Click_Event().Get_Object(SOURCE_EVENT) == editor.mouse_events.Get_Object(CLICK_EVENT));
    EXPECT_FALSE(editor.Drag_Event().Get_Object(SOURCE_EVENT).Is_Valid()) << "the drag never started";

    noted.clear();
    // The pointer moves before the release, so this gesture becomes a drag. No drag behaviour was
    // given, and the click behaviour must stay silent.
    editor.Press(At(100, 100));
    editor.Move(At(120, 110));
    editor.Release(At(130, 115));
    EXPECT_TRUE(noted.empty());
    // The source event follows the phases of the drag and ends at the up event, even though no
    // behaviour is attached to it.
    EXPECT_TRUE(editor.Drag_Event().Get_Object(SOURCE_EVENT) == editor.mouse_events.Get_Object(UP_EVENT));

    editor.Set_Mouse_Mode(false);
    noted.clear();
    editor.Click(At(50, 40));
    EXPECT_TRUE(noted.empty()) << "in select mode the frame takes no clicks";
}

TEST_F(Mouse_Events_Test, WithADownBehaviourOnlyItRunsAtThePress)
{
    Behaviour_For(DOWN_EVENT, "down");
    editor.Set_Mouse_Mode(true);
    editor.Press(At(60, 70));
    EXPECT_EQ(noted, std::vector<std::string>{"do down"});
    // The release adds no note: the behaviour already ran at the press and must not run a second
    // time.
    editor.Release(At(60, 70));
    EXPECT_EQ(noted, std::vector<std::string>{"do down"});
}

TEST_F(Mouse_Events_Test, ADragKeepsItsArrowsAndIsUndoneAsOneStepLastFirst)
{
    Behaviour_For(DOWN_EVENT, "down");
    Behaviour_For(DRAG_EVENT, "drag");
    Behaviour_For(UP_EVENT, "up");
    editor.Set_Mouse_Mode(true);
    editor.Press(At(10, 20));
    editor.Move(At(30, 40));
    editor.Move(At(50, 60));
    editor.Release(At(70, 80));
    // Unlike At, which gives window coordinates for input, this gives the drawing area's
    // coordinates that the event's arrows are kept in.
    auto in_drawing = [](int x, int y) { return POINT{ov_editor::View_At.x + x, ov_editor::View_At.y + y}; };
    Ov_Object event = editor.Drag_Event();
    EXPECT_TRUE(Arrow_At(event.Get_Object(DOWN_ARROW)) == in_drawing(10, 20));
    EXPECT_TRUE(Arrow_At(event.Get_Object(LAST_ARROW)) == in_drawing(70, 80));
    EXPECT_TRUE(Arrow_At(event.Get_Object(MOVE_ARROW)) == in_drawing(50, 60)) << "the next-to-last point";
    // Every move is a drag step, the first too (no click waits on the press to take it), and
    // the release makes a last one on its way.
    const std::vector<std::string> done = {"do down", "do drag", "do drag", "do drag", "do drag", "do up"};
    EXPECT_EQ(noted, done);

    noted.clear();
    // One Undo takes back the whole gesture. Prefixing "un" to "do drag" gives the expected "undo
    // drag", and walking the list backwards gives the order.
    EXPECT_TRUE(editor.Undo());
    std::vector<std::string> undone;
    for (auto step = done.rbegin(); step != done.rend(); ++step)
        undone.push_back("un" + *step);
    EXPECT_EQ(noted, undone);
    noted.clear();
    EXPECT_TRUE(editor.Redo());
    std::vector<std::string> redone;
    for (const std::string& step : done)
        redone.push_back("re" + step);
    EXPECT_EQ(noted, redone);
}

TEST_F(Mouse_Events_Test, TheGestureIsShownInTheHolderAndRecordedInTheCommand)
{
    Ov_Object click_event = editor.Click_Event();
    click_event.Get_Object(LAST_ARROW).Set(Ov_LEFT, 100).Set(Ov_TOP, 90);
    Ov_Object command = Keep(Event_Command.Create());
    mouse_click_method(click_event, editor.drawing_area, command);
    // The slot is read after the call, when it names the arrow that is shown in the holder.
    Ov_Object arrow = click_event.Get_Object(LAST_ARROW);
    EXPECT_TRUE(arrow.Is_Instance_Of(Click_Arrow_Proto));
    EXPECT_TRUE(arrow.Get_Owner() == editor.arrow_group);
    // The arrow group's corner is the drawing window's, the drawing area's is the holder's.
    EXPECT_EQ(int(arrow.Get(Ov_LEFT)), 100 + ov_editor::Holder_Left);
    EXPECT_EQ(int(arrow.Get(Ov_TOP)), 90 + ov_editor::Holder_Top);
    EXPECT_TRUE(click_event.Get_Object(Ov_OBJECT_MODIFIED) == arrow);
    EXPECT_TRUE(editor.arrow_group.Get_Object(LAST_ARROW) == arrow);
    // The recorded list holds the state, then the down, last and move arrows. A click has only the
    // last one, so the other two places are null.
    EXPECT_EQ(Printed(command.Get(MOUSE_STATE)),
              "LIST(4) [MOUSE_UP, (NULL), " + Printed(Ov_Value(arrow.To_Wrapper())) + ", (NULL)]");

    Ov_Object drag_event = editor.Drag_Event();
    drag_event.Get_Object(DOWN_ARROW).Set(Ov_LEFT, 10).Set(Ov_TOP, 20);
    drag_event.Get_Object(LAST_ARROW).Set(Ov_LEFT, 30).Set(Ov_TOP, 40);
    mouse_drag_method(drag_event, editor.drawing_area, command);
    Ov_Object down = drag_event.Get_Object(DOWN_ARROW);
    Ov_Object up = drag_event.Get_Object(LAST_ARROW);
    EXPECT_TRUE(down.Is_Instance_Of(Down_Arrow_Proto));
    EXPECT_TRUE(up.Is_Instance_Of(Up_Arrow_Proto));
    EXPECT_EQ(int(down.Get(Ov_LEFT)), 10 + ov_editor::Holder_Left);
    EXPECT_EQ(int(up.Get(Ov_TOP)), 40 + ov_editor::Holder_Top);
    EXPECT_TRUE(editor.arrow_group.Get_Object(DOWN_ARROW) == down);
    EXPECT_TRUE(drag_event.Get_Object(Ov_OBJECT_MODIFIED) == up);
    Ov_Value_List saved(command.Get(MOUSE_STATE));
    // The same command was used for the click, so the drag's list has replaced the click's four
    // items instead of being added to them.
    EXPECT_EQ(saved.Length(), 4);
    EXPECT_TRUE(Ov_Object(saved.Get_Nth(1)) == down);
    EXPECT_TRUE(Ov_Object(saved.Get_Nth(2)) == up);
}

// A gesture shown again, after a Cancel put its arrows away, shows new arrows at the same
// places: the arrows shown before are in the holder's coordinates already.
TEST_F(Mouse_Events_Test, AGestureShownAgainKeepsItsArrowsWhereTheyWere)
{
    Ov_Object command = Keep(Event_Command.Create());
    Ov_Object click_event = editor.Click_Event();
    click_event.Get_Object(LAST_ARROW).Set(Ov_LEFT, 100).Set(Ov_TOP, 90);
    Ov_Object drag_event = editor.Drag_Event();
    drag_event.Get_Object(DOWN_ARROW).Set(Ov_LEFT, 10).Set(Ov_TOP, 20);
    drag_event.Get_Object(LAST_ARROW).Set(Ov_LEFT, 30).Set(Ov_TOP, 40);
    const POINT click = {100 + ov_editor::Holder_Left, 90 + ov_editor::Holder_Top};
    const POINT down = {10 + ov_editor::Holder_Left, 20 + ov_editor::Holder_Top};
    const POINT up = {30 + ov_editor::Holder_Left, 40 + ov_editor::Holder_Top};
    // Only the first round starts from drawing coordinates. If a later round converted again, its
    // arrows would be off by Holder_Left and Holder_Top once more, and the comparison would fail.
    for (int shown = 1; shown <= 3; ++shown) {
        mouse_click_method(click_event, editor.drawing_area, command);
        EXPECT_TRUE(Arrow_At(editor.arrow_group.Get_Object(LAST_ARROW)) == click) << "click, shown " << shown;
        reset_mouse_state(editor.drawing_area);
        mouse_drag_method(drag_event, editor.drawing_area, command);
        EXPECT_TRUE(Arrow_At(editor.arrow_group.Get_Object(DOWN_ARROW)) == down) << "drag, shown " << shown;
        EXPECT_TRUE(Arrow_At(editor.arrow_group.Get_Object(LAST_ARROW)) == up) << "drag, shown " << shown;
        reset_mouse_state(editor.drawing_area);
    }
}

// A gesture shown while the holder still shows one (a Learn leaves the last demonstration's
// arrows drawn, a Cancel the arrows of the one it ends) takes its place: the holder's parts
// are the new gesture's arrows only, none left drawn with nothing naming it.
TEST_F(Mouse_Events_Test, AGestureShownWhileAnotherIsShownTakesItsPlace)
{
    Ov_Object command = Keep(Event_Command.Create());
    auto arrows_drawn = [&] {
        int drawn = 0;
        // The count goes by the common arrow prototype, so click, down and up arrows are all
        // included and the holder's other parts are not.
        for (const Ov_Value& part : Ov_Items_In(editor.arrow_group.Get(Ov_GRAPHICAL_PARTS)))
            drawn += Ov_Object(part).Is_Instance_Of(Arrow_Proto) ? 1 : 0;
        return drawn;
    };
    const int before = arrows_drawn();
    mouse_click_method(editor.Click_Event(), editor.drawing_area, command);
    mouse_click_method(editor.Click_Event(), editor.drawing_area, command);
    // Two clicks shown in a row leave one arrow, not two: the second replaced the first.
    EXPECT_EQ(arrows_drawn(), before + 1);
    mouse_drag_method(editor.Drag_Event(), editor.drawing_area, command);
    EXPECT_EQ(arrows_drawn(), before + 2) << "the drag's press and release";
    reset_mouse_state(editor.drawing_area);
    EXPECT_EQ(arrows_drawn(), before);
}

// The holder follows the application's window, which a gesture's behaviour may move (a click
// on empty space is a click on the window). The arrows are shown where the gesture ran in the
// drawing, and keep that place while a stop puts the window, and with it the holder, back.
TEST_F(Mouse_Events_Test, AGesturesArrowsKeepTheirPlaceInTheDrawingWhileAStopMovesTheHolder)
{
    editor.Set_Mouse_Mode(true);
    editor.Press(At(10, 20));
    editor.Move(At(30, 40));
    editor.Release(At(50, 60));
    auto in_drawing = [&](Ov_Slot_Key key) {
        Ov_Object arrow = editor.arrow_group.Get_Object(key);
        int x = 0, y = 0;
        Ov_Translate_Coordinates(editor.arrow_group, int(arrow.Get(Ov_LEFT)), int(arrow.Get(Ov_TOP)),
                                 editor.drawing_area, x, y);
        return POINT{x, y};
    };
    auto ran_at = [&](Ov_Slot_Key key) {
        Ov_Object arrow = editor.Drag_Event().Get_Object(key);
        return POINT{int(arrow.Get(Ov_LEFT)), int(arrow.Get(Ov_TOP))};
    };
    // These must be read before the drag is shown, because showing it changes the event's arrows
    // to the holder's coordinates.
    const POINT down = ran_at(DOWN_ARROW), up = ran_at(LAST_ARROW);
    // The holder is moved before the gesture is shown, so the arrows come out right only if the
    // conversion uses its present place.
    editor.arrow_group.Set(Ov_LEFT, 70).Set(Ov_TOP, 30);
    Ov_Object command = Keep(Event_Command.Create());
    mouse_drag_method(editor.Drag_Event(), editor.drawing_area, command);
    EXPECT_TRUE(in_drawing(DOWN_ARROW) == down);
    EXPECT_TRUE(in_drawing(LAST_ARROW) == up);
    {
        // The keeper lives for this block only. The holder goes from 70, 30 to 40, 10 meanwhile,
        // so each arrow's own position has to grow by 30 and 20 to stay at the same point of the
        // drawing.
        Gesture_Kept_In_Place kept(editor.drawing_area);
        editor.arrow_group.Set(Ov_LEFT, 40).Set(Ov_TOP, 10);
    }
    EXPECT_TRUE(in_drawing(DOWN_ARROW) == down);
    EXPECT_TRUE(in_drawing(LAST_ARROW) == up);
    // With no keeper alive, the arrows move along with the holder.
    editor.arrow_group.Set(Ov_LEFT, 90);
    EXPECT_FALSE(in_drawing(LAST_ARROW) == up) << "only while a keeper lives";
    reset_mouse_state(editor.drawing_area);
}

// A drag given up with the abort key before its release takes back what it ran, last first,
// and leaves no step in the history.
TEST_F(Mouse_Events_Test, ADragGivenUpTakesBackWhatItRanAndRecordsNothing)
{
    Behaviour_For(DOWN_EVENT, "down");
    Behaviour_For(DRAG_EVENT, "drag");
    editor.Set_Mouse_Mode(true);
    // The history's length is taken before the press, to be compared after the abandoned drag.
    const int entries = Ov_Value_List(editor.window.Get_Object(Ov_UNDO_HANDLER).Get(Ov_COMMAND)).Length();
    editor.Press(At(10, 20));
    editor.Move(At(30, 40));
    // Control+G arrives between the move and the release, while the drag is still running.
    Winapi_Inject_Key(VK_CONTROL, TRUE);
    Winapi_Inject_Key('G', TRUE);
    Winapi_Inject_Key('G', FALSE);
    Winapi_Inject_Key(VK_CONTROL, FALSE);
    editor.Release(At(30, 40));
    // The down and each drag step, then the same taken back last first.
    const std::size_t half = noted.size() / 2;
    ASSERT_GE(half, 2u);
    const std::vector<std::string> done(noted.begin(), noted.begin() + half);
    EXPECT_EQ(done.front(), "do down");
    EXPECT_EQ(done.back(), "do drag");
    std::vector<std::string> taken_back;
    for (auto step = done.rbegin(); step != done.rend(); ++step)
        taken_back.push_back("un" + *step);
    EXPECT_EQ(std::vector<std::string>(noted.begin() + half, noted.end()), taken_back);
    EXPECT_EQ(Ov_Value_List(editor.window.Get_Object(Ov_UNDO_HANDLER).Get(Ov_COMMAND)).Length(), entries);
}

TEST(Mouse_State_Method_Type, TakesItsOwnMethodsOrNoneAndRefusesAnotherType)
{
    Scoped_Editor_Parts parts;
    // A method value of another type ends the program, with the name of the refused method in the
    // message.
    EXPECT_OV_FATAL_THAT(Mouse_State_Method method{Ov_Value(click_event_do)}, ::testing::HasSubstr(
        "** Tried to assign a Mouse_State_Method method with a non Mouse_State_Method wrapper: click_event_do"));
    // The general mouse event has no method of its own; reading its slot gives an invalid method,
    // not a fatal error.
    Mouse_State_Method none(Mouse_Event.Get(MOUSE_STATE_METHOD));
    EXPECT_FALSE(none.Is_Valid());
    Mouse_State_Method from_event(mouse_click_run.Get(MOUSE_STATE_METHOD));
    EXPECT_TRUE(from_event.Get_Wrapper() == mouse_click_method.Get_Wrapper());
    EXPECT_EQ(Printed(mouse_drag_run.Get(MOUSE_STATE_METHOD)), "mouse_drag_method");
}

}  // namespace
