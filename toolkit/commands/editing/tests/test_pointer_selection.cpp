// Selecting with the pointer through the window system: presses, shift-presses, clicks on
// empty space and rubber bands, the closest handle, the values written into the commands,
// the undo history of selections and their repeat on other objects, and the trace lines.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Selection_Test.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/editing/Ov_Pointer_Selection.h"
#include "commands/editing/Ov_Selection_Helpers.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"
#include "objects/Ov_Object_Method.h"

using namespace selection_test;

namespace {

using Names = std::vector<std::string>;

// Clicks and drags at window points, then compares the widget's selection with what its two
// commands recorded about it. A press, a shift-press and a rubber band all end in the same slots,
// the old value, the new value and the objects modified, which the undo history and the repeats
// build on. Some tests skip the window and call the toggle, closest-handle and repeat procedures
// directly, to reach cases that are awkward to set up by pointer. The derived fixture adds an undo
// handler to the window.
class Pointer_Selection : public Selection_Test {
protected:
    // The command of the press interactor, separate from the widget's own below; a press is
    // expected to write the same values into both.
    Ov_Object Inter_Command() const { return Part(Ov_INTERACTOR).Get_Object(Ov_COMMAND); }
    Ov_Object Widget_Command() const { return Part(Ov_COMMAND); }

    // The parts pressed on in most tests.
    Ov_Object a = Rectangle("a", 10, 10, 20, 20);
    // The press points follow from these places: (20, 20) is in a, (50, 20) is in b, and (200, 60)
    // is empty.
    Ov_Object b = Rectangle("b", 40, 10, 20, 20);
    Ov_Object c = Rectangle("c", 100, 100, 20, 20);
};

// Interactor tracing switched on for the scope, and off again however the test ends.
class Scoped_Inter_Trace {
public:
    explicit Scoped_Inter_Trace(const Ov_Object& traced) { Ov_Add_Inter_Trace_Object(traced); }
    // The stop call names no object, while the start call does.
    ~Scoped_Inter_Trace() { Ov_Stop_Inter_Trace(); }
    // Not copyable, since the destructor of a copy would stop the tracing while the first object
    // still needs it.
    Scoped_Inter_Trace(const Scoped_Inter_Trace&) = delete;
    Scoped_Inter_Trace& operator=(const Scoped_Inter_Trace&) = delete;
};

// The lines of the text that start with the prefix.
Names Lines_Starting(const std::string& text, const std::string& prefix)
{
    Names lines;
    // Only lines that end in a newline are seen; text after the last newline is left out. A line
    // shorter than the prefix cannot match, because the comparison then runs into its newline.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        if (text.compare(start, prefix.size(), prefix) == 0)
            lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(Pointer_Selection, APressSelectsTheObjectAloneAndWritesBothCommands)
{
    Click(20, 20);
    EXPECT_EQ(Selected(), Names{"a"});
    for (const Ov_Object& command : {Inter_Command(), Widget_Command()}) {
        SCOPED_TRACE(command.Get_Name());
        EXPECT_EQ(Names_In(command.Get(Ov_OLD_VALUE)), Names{});
        EXPECT_EQ(Names_In(command.Get(Ov_VALUE)), Names{"a"});
        EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), a);
        EXPECT_EQ(command.Get(Ov_LABEL), Ov_Value("Select"));
        // A pointer selection has direction 0; the key steps use 1 to 4.
        EXPECT_EQ(command.Get(Ov_CURRENT_DIRECTION), Ov_Value(0));
        EXPECT_EQ(command.Get(Ov_MULTI_SELECTIONS), Ov_Value(false));
    }

    // Pressing it again is dropped: the interactor aborts, nothing is written.
    Inter_Command().Set(Ov_OLD_VALUE, "untouched");
    Click(20, 20);
    EXPECT_EQ(Selected(), Names{"a"});
    EXPECT_EQ(Inter_Command().Get(Ov_OLD_VALUE), Ov_Value("untouched"));
    // The abort leaves the interactor waiting, so the click on b that follows is taken as usual.
    EXPECT_EQ(Ov_Inter_Get_State(Part(Ov_INTERACTOR)), Ov_INTER_WAITING);

    Click(50, 20);
    EXPECT_EQ(Selected(), Names{"b"});
    EXPECT_EQ(Names_In(Widget_Command().Get(Ov_OLD_VALUE)), Names{"a"});
}

TEST_F(Pointer_Selection, ShiftTogglesAndEmptySpaceClears)
{
    Click(20, 20);
    // The third argument is shift. A shift-press adds at the end of the selection or takes a
    // member out, and on empty space it does nothing, where a plain press clears.
    Click(50, 20, true);
    EXPECT_EQ(Selected(), (Names{"a", "b"}));
    Click(20, 20, true);
    EXPECT_EQ(Selected(), Names{"b"});
    Click(200, 60, true);
    EXPECT_EQ(Selected(), Names{"b"});
    Click(200, 60);
    EXPECT_EQ(Selected(), Names{});
    // A press on empty space modifies no object, so the slot is null and only the old value tells
    // what was selected before.
    EXPECT_EQ(Widget_Command().Get_Object(Ov_OBJECT_MODIFIED), Ov_Object());
    EXPECT_EQ(Names_In(Widget_Command().Get(Ov_OLD_VALUE)), Names{"b"});
}

TEST_F(Pointer_Selection, SelectingEmptiesTheOtherWidgetsSharingTheSelection)
{
    // A second widget over a group H, both in a group at (200, 0).
    Ov_Object area = Ov_Group.Create("area");
    // This puts h at (210, 10) in the window, so the click at (215, 15) below lands on it.
    area.Set(Ov_LEFT, 200).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    Ov_Object other_group = Ov_Group.Create("H");
    other_group.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    Ov_Object h = Rectangle_In(other_group, "h", 10, 10, 20, 20);
    Ov_Object other = Ov_Selection_Widget.Create("W2");
    other.Set(Ov_OPERATES_ON, other_group);
    area.Add_Part(other_group).Add_Part(other);
    top.Add_Part(area);
    for (Ov_Object shared : {widget, other})
        shared.Set(Ov_MULTI_SELECTIONS, Value_Of({widget, other}));
    // Selected beforehand, so that the press on a has something to empty in the other widget.
    other.Set(Ov_VALUE, Value_Of({h}));
    Settle();
    Click(20, 20);
    EXPECT_EQ(Selected(), Names{"a"});
    EXPECT_EQ(Names_In(other.Get(Ov_VALUE)), Names{});
    Click(215, 15);
    EXPECT_EQ(Names_In(other.Get(Ov_VALUE)), Names{"h"});
    EXPECT_EQ(Selected(), Names{});
}

TEST_F(Pointer_Selection, ToggleKeepsTheSelectionToTheObjectsOfOneOwner)
{
    Ov_Object sub = Ov_Group.Create("S");
    sub.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    group.Add_Part(sub);
    Ov_Object s1 = Rectangle_In(sub, "s1", 0, 0, 5, 5);
    const struct {
        std::initializer_list<Ov_Object> before;
        Ov_Object toggled;
        Names after;
    } cases[] = {
        {{sub, a}, s1, {"s1"}},    // the group containing it and an object of another owner leave
        {{s1}, sub, {"S"}},        // an object inside it leaves
        {{a, b}, a, {"b"}},        // a member leaves
        {{a}, b, {"a", "b"}},      // a sibling joins at the end
    };
    for (const auto& test : cases) {
        Ov_Value_List list = List_Of(test.before);
        // The toggle edits the list it is given, so each case builds a new one and the widget's
        // own selection plays no part.
        Ov_Toggle_In_Selection(widget, test.toggled, list);
        EXPECT_EQ(Names_In(Ov_Value(list.To_Wrapper())), test.after) << test.toggled.Get_Name();
    }
}

TEST_F(Pointer_Selection, ToggleOfManyEndsAsTogglingEachInTurn)
{
    Ov_Object sub = Ov_Group.Create("S");
    sub.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    group.Add_Part(sub);
    Ov_Object s1 = Rectangle_In(sub, "s1", 0, 0, 5, 5);
    Ov_Object s2 = Rectangle_In(sub, "s2", 5, 0, 5, 5);
    // A mixture of siblings, a group with two of its parts, and the group that contains them all,
    // so that random picks meet every rule of the case table above: containment both ways,
    // different owners, members and newcomers.
    const std::vector<Ov_Object> pool = {a, b, c, sub, s1, s2, group};
    // A fixed seed, so a failing round comes up again on the next run of the same program.
    std::mt19937 random(29);
    // Some distinct objects of the pool, in a random order.
    auto some = [&] {
        std::vector<Ov_Object> picked = pool;
        std::shuffle(picked.begin(), picked.end(), random);
        // The remainder is 0 to 7, so both an empty list and the whole pool can occur.
        picked.resize(random() % (pool.size() + 1));
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : picked)
            list.Add(Ov_Value(object.To_Wrapper()));
        return list;
    };
    for (int round = 0; round < 300; ++round) {
        Ov_Value_List before = some(), toggled = some();
        // Both procedures edit their list in place, so each gets its own copy, and before stays
        // intact for the failure message.
        Ov_Value_List one_by_one = before.Copy(), at_once = before.Copy();
        for (toggled.Start(); !toggled.Past_Last(); toggled.Next())
            Ov_Toggle_In_Selection(widget, Ov_Object(toggled.Get()), one_by_one);
        // Toggling one at a time is the reference; the single call must give the same objects in
        // the same order.
        Ov_Toggle_All_In_Selection(widget, toggled, at_once);
        ASSERT_EQ(Names_In(Ov_Value(at_once.To_Wrapper())), Names_In(Ov_Value(one_by_one.To_Wrapper())))
            << "from " << Ov_Value(before.To_Wrapper()) << " toggling " << Ov_Value(toggled.To_Wrapper());
    }
}

TEST_F(Pointer_Selection, ARubberBandSelectsWhatLiesWhollyInsideIt)
{
    // The drag starts on empty space at (5, 5), which makes it a rubber band. Both a and b end at
    // 60 across and 30 down at most, inside its far corner.
    Drag(5, 5, 70, 40);
    EXPECT_EQ(Selected(), (Names{"a", "b"}));
    Ov_Object feedback = Part(Ov_BACKGROUND_INTERACTOR).Get_Object(Ov_FEEDBACK_OBJECT);
    // The band's feedback stays in the widget after the drag, only hidden.
    EXPECT_EQ(feedback.Get_Owner(), widget);
    EXPECT_EQ(feedback.Get_Object(Ov_OPERATES_ON), widget);
    EXPECT_FALSE(feedback.Get(Ov_VISIBLE).Is_Valid());
    EXPECT_EQ(Names_In(Widget_Command().Get(Ov_VALUE)), (Names{"a", "b"}));
    EXPECT_EQ(Names_In(Widget_Command().Get(Ov_OBJECT_MODIFIED)), (Names{"a", "b"}));

    // Half of c is inside: not selected. In the stacking order, whatever way it is drawn.
    group.Remove_Part(a);
    // Taking a out and adding it again puts it last, so the order of the parts becomes b, c, a.
    group.Add_Part(a);
    // Drawn from the lower left to the upper right, it covers 5 to 110 both ways, while c reaches
    // from 100 to 120.
    Drag(5, 110, 110, 5);
    EXPECT_EQ(Selected(), (Names{"b", "a"}));

    // With shift, each object inside toggles.
    Select({a, b});
    // The band from (35, 5) to (125, 125) holds b and c but not a: b leaves, c joins, and a stays
    // because it was not touched.
    Drag(35, 5, 125, 125, true);
    EXPECT_EQ(Selected(), (Names{"a", "c"}));
}

// The closest handle of the rectangle at (100, 50) of size 40 x 20 (thirds: 13 across, 6
// down) and of the line from (20, 20) to (60, 40), for presses given in the window.
TEST_F(Pointer_Selection, TheClosestHandleIsFoundByThirdsOrByTheNearerEnd)
{
    Ov_Object box = Rectangle("box", 100, 50, 40, 20);
    Ov_Object line = Line("line", 20, 20, 60, 40);
    const struct {
        const char* where;
        Ov_Object object;
        int x, y;
        Ov_Move_Grow_Where_Attach handle;
    } cases[] = {
        {"east third, middle row", box, 130, 60, Ov_ATTACH_E},
        {"the middle", box, 120, 60, Ov_ATTACH_NW},
        {"west third, top row", box, 101, 51, Ov_ATTACH_NW},
        {"centre column, bottom row", box, 120, 69, Ov_ATTACH_S},
        {"east third, bottom row", box, 139, 69, Ov_ATTACH_SE},
        {"nearer the first end", line, 30, 25, Ov_ATTACH_END_1},
        {"as near both ends", line, 40, 30, Ov_ATTACH_END_2},
    };
    for (const auto& press : cases) {
        SCOPED_TRACE(press.where);
        // Cleared so that a handle chosen in an earlier case cannot make this one look unchanged.
        widget.Set(Ov_SELECT_CLOSEST_POINT_OBJ, 0);
        // The returned object means that the closest handle has changed; a null object means that
        // it was the same already.
        EXPECT_EQ(Ov_Default_Closest_Select_Point(widget, press.object, window, press.x, press.y), press.object);
        EXPECT_EQ(widget.Get_Object(Ov_SELECT_CLOSEST_POINT_OBJ), press.object);
        EXPECT_EQ(Ov_Move_Grow_Where_Attach(widget.Get(Ov_SELECT_CLOSEST_POINT_WHERE)), press.handle);
        // The same again changes nothing.
        EXPECT_EQ(Ov_Default_Closest_Select_Point(widget, press.object, window, press.x, press.y), Ov_Object());
    }
}

TEST_F(Pointer_Selection, APressChoosingAnotherClosestHandleCountsAsASelection)
{
    Ov_Object box = Rectangle("box", 100, 50, 40, 20);
    // A fill that is neither black nor the red of the closest handle, so the handles stand out
    // against it.
    box.Set(Ov_FILL_STYLE, Ov_Style(1.0, 1.0, 0.0).To_Wrapper());
    const Ov_Style red(1.0, 0.0, 0.0);
    widget.Set(Ov_SELECT_CLOSEST_POINT_STYLE, red.To_Wrapper());
    Select({box});
    Widget_Command().Set(Ov_OLD_VALUE, "untouched");

    Click(130, 60);
    EXPECT_EQ(Ov_Move_Grow_Where_Attach(widget.Get(Ov_SELECT_CLOSEST_POINT_WHERE)), Ov_ATTACH_E);
    EXPECT_EQ(widget.Get_Object(Ov_SELECT_CLOSEST_POINT_OBJ), box);
    EXPECT_EQ(Selected(), Names{"box"});
    // The old and new values are equal because the same object stays selected. Only the handle
    // changed, yet the press is still written into the command, unlike a repeated press on the
    // same handle.
    EXPECT_EQ(Names_In(Widget_Command().Get(Ov_OLD_VALUE)), Names{"box"});
    EXPECT_EQ(Names_In(Widget_Command().Get(Ov_VALUE)), Names{"box"});
    // Only that handle in the style.
    EXPECT_THAT(Pixels_Unlike(136, 57, 7, 7, Pixel(136, 57)), ::testing::IsEmpty());
    // Other checks compare with the pixel read here instead of a fixed colour, so it must at least
    // differ from the black of the ordinary handles.
    EXPECT_NE(Pixel(136, 57), Black);
    Expect_Handle(135, 56, Pixel(136, 57));
    Expect_Handle(96, 46, Black);
    Expect_Handle(135, 65, Black);

    // The same press again is dropped.
    Widget_Command().Set(Ov_OLD_VALUE, "untouched");
    Click(130, 60);
    EXPECT_EQ(Widget_Command().Get(Ov_OLD_VALUE), Ov_Value("untouched"));

    // The middle of the box chooses NW, so the style must leave the E handle as well as appear on
    // the new one.
    Click(120, 60);
    EXPECT_EQ(Ov_Move_Grow_Where_Attach(widget.Get(Ov_SELECT_CLOSEST_POINT_WHERE)), Ov_ATTACH_NW);
    Expect_Handle(96, 46, Pixel(97, 47));
    EXPECT_NE(Pixel(97, 47), Black);
    Expect_Handle(135, 56, Black);
}

// Gives the window an undo handler, so that selections can be recorded, undone and repeated. The
// handler alone is not enough: the widget's command must also have its implementation parent set
// to 0.
class Recorded_Selection : public Pointer_Selection {
protected:
    Recorded_Selection()
    {
        handler = Ov_Multiple_Undo_Object.Create("selection_history");
        window.Set(Ov_UNDO_HANDLER, handler);
    }
    std::vector<Ov_Object> History() const { return History_Of(handler); }
    void Call(Ov_Slot_Key key) { Call_Handler(handler, key); }
    Ov_Object handler;
};

TEST_F(Recorded_Selection, SelectionsAreRecordedOnlyWhenTheWidgetsCommandHasNoParent)
{
    Click(20, 20);
    Click(50, 20);
    // With its parent still in place the command records nothing, even though the window has a
    // handler.
    EXPECT_TRUE(History().empty());

    Widget_Command().Set(Ov_IMPLEMENTATION_PARENT, 0);
    // b is still selected from the clicks above, so both of these presses change the selection and
    // each makes an entry.
    Click(20, 20);
    Click(50, 20);
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 2u);
    for (const Ov_Object& entry : history)
        EXPECT_EQ(entry.Get(Ov_LABEL), Ov_Value("Select"));

    Call(Ov_PERFORM_UNDO);
    EXPECT_EQ(Selected(), Names{"a"});
    Call(Ov_PERFORM_REDO);
    EXPECT_EQ(Selected(), Names{"b"});

    Ov_Handler_Selective_Repeat_New_Method repeat_on_new = handler.Get(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD);
    // Entry 0 is the newest, the selection of b, and c is given in place of its own object.
    EXPECT_TRUE(repeat_on_new(handler, History().at(0), Ov_Value(c.To_Wrapper()), Ov_No_Value).Is_Valid());
    Settle();
    EXPECT_EQ(Selected(), Names{"c"});
    EXPECT_EQ(Names_In(Widget_Command().Get(Ov_VALUE)), Names{"c"});
    // Without a new selection, the command's own selection again.
    ASSERT_TRUE(repeat_on_new(handler, History().at(2), Ov_No_Value, Ov_No_Value).Is_Valid());
    Settle();
    EXPECT_EQ(Selected(), Names{"a"});
}

TEST_F(Pointer_Selection, RepeatingOnANewSelectionOfAnotherKindEndsTheProgram)
{
    // A number is neither a list nor an object. A single object is accepted, as the traced repeat
    // in the next test shows.
    EXPECT_OV_FATAL(selection_handles_repeat_new(Inter_Command(), Ov_Value(5), Ov_No_Value),
                    ov_test::Fatal_Text_After("** Orvane_Error: New value for selection_handles_repeat_new not list 5\n"));
}

TEST_F(Pointer_Selection, TracedSelectionsSayWhatTheyDo)
{
    ::testing::internal::CaptureStdout();
    {
        // Lives in an inner block, so tracing is off before the captured output is read.
        Scoped_Inter_Trace tracing(widget);
        Click(20, 20);
        Click(50, 20, true);
        Click(20, 20, true);
        Click(200, 60);
        // Called directly on the command, so its line comes without any pointer event.
        selection_handles_repeat_new(Inter_Command(), Ov_Value(a.To_Wrapper()), Ov_No_Value);
    }
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string command = "<" + std::string(Widget_Command().Get_Name()) + ">";
    // One line for each of the five steps, in order: select a alone, add b, remove a, clear, then
    // repeat on a.
    EXPECT_EQ(Lines_Starting(out, "Selection handle "),
              (Names{"Selection handle setting <W> to contain only <a>", "Selection handle adding <b> to <W>",
                     "Selection handle removing <a> from <W>", "Selection handle setting empty for <W>",
                     "Selection handle <W> selective repeat; new value = <a>"}));
    // Each of the five steps writes the widget's command once. Only the first line is spelled out;
    // the wildcards fix the number of the others but not their text.
    EXPECT_THAT(Lines_Starting(out, "++ Setting into " + command),
                ::testing::ElementsAre("++ Setting into " + command + " old LIST(0) [] new LIST(1) [<a>]",
                                       ::testing::_, ::testing::_, ::testing::_, ::testing::_));
}

}  // namespace
