// The behaviour display: pooled windows, the printed tree of a behaviour and its rows that
// open and close.

#include <platform_windows/Ov_TW_Drawonable.h>

#include "Behaviour_Command_Test.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Behavior_Display.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Point_List.h"
#include "objects/Ov_String.h"

namespace {

using namespace behaviour_command_test;
using Strings = std::vector<std::string>;

// A tree item written out: a leaf as its text, an inner row as "label(children, ...)".
std::string Written(const Ov_Value& item)
{
    // A leaf ends the recursion. It must hold text, since As_Text is called on whatever is not a
    // list.
    if (!Ov_Value_List::Holds_Type(item))
        return item.As_Text();
    Ov_Value_List node(item);
    // An inner row is a list of two entries, the label and the list of children: ["Move",
    // ["move_1", "a"]] is written "Move(move_1, a)".
    std::string text = std::string(node.Get_Nth(0).As_Text()) + "(";
    Ov_Value_List children(node.Get_Nth(1));
    for (std::int32_t index = 0; index < children.Length(); ++index)
        text += (index ? ", " : "") + Written(children.Get_Nth(index));
    return text + ")";
}

// The items of a list written out, between commas.
std::string Written_Items(const Ov_Value_List& items)
{
    std::string text;
    // Unlike Written, this adds no label or brackets round the items, so a title and one leaf come
    // out as "First, step one".
    for (std::int32_t index = 0; index < items.Length(); ++index)
        text += (index ? ", " : "") + Written(items.Get_Nth(index));
    return text;
}

Ov_Value_List Parts(const Ov_Object& object)
{
    return Ov_Value_List(object.Get(Ov_GRAPHICAL_PARTS));
}

class Behavior_Display_Test : public Behaviour_Command_Test {
protected:
    // An event whose behaviour holder holds the description.
    Ov_Object Behaving(const char* name, const Ov_Value& description)
    {
        Ov_Object holder = Keep(Behavior_Holder.Create());
        // ACTIONS is used on two levels: on the event it leads to the holder, on the holder to the
        // description that is displayed.
        holder.Set(ACTIONS, description);
        Ov_Object event = Keep(Event_Command.Create(name));
        event.Set(ACTIONS, holder);
        return event;
    }
    // An action labelled and named, printing its OBJECT_MODIFIED.
    Ov_Object Printing_Action(const char* name, const char* label, const Ov_Value& modified)
    {
        Ov_Object action = Keep(Action_Command.Create(name));
        Ov_Value_List keys = Ov_Value_List::New_Empty_List();
        // PRINT_SLOTS lists slot keys as integers. For each key the printed action gets two
        // children, the slot's name and its value, after the action's own name.
        keys.Add(int{Ov_OBJECT_MODIFIED});
        action.Set(Ov_LABEL, label).Set(Ov_OBJECT_MODIFIED, modified).Set(PRINT_SLOTS, Ov_Value(keys.To_Wrapper()));
        return action;
    }
    // Goes from the window to its first part and on to that part's first part, the map whose ITEMS
    // are the printed rows.
    static Ov_Object Top_Map(const Ov_Object& window) { return Ov_Object(Parts(Ov_Object(Parts(window).Get_First())).Get_First()); }
    static Ov_Value_List Items(const Ov_Object& window) { return Ov_Value_List(Top_Map(window).Get(Ov_ITEMS)); }
    static Ov_Object Window(int index) { return Ov_Object(behavior_display_pool().Get_Nth(index)); }
    static std::string Print(const Ov_Value& value)
    {
        // A new memo for each call, so nothing printed earlier is shared with this result.
        Object_List_Map memo(53);
        Ov_Value_List out = Ov_Value_List::New_Empty_List();
        print_behavior_value(memo, value, out);
        // An empty string means that nothing was printed, which keeps Get_First off an empty list.
        return out.Length() ? Written(out.Get_First()) : "";
    }
};

TEST_F(Behavior_Display_Test, WindowsArePooledOnePerObjectAndCentredWhenNew)
{
    Ov_Object first = Behaving("first", Ov_Value("step one"));
    Ov_Object second = Behaving("second", Ov_Value("step two"));
    show_behavior_display("First", first);
    editor.Settle();
    // Asking again for the object already on show must not take a second window.
    show_behavior_display("First", first);
    editor.Settle();
    ASSERT_EQ(behavior_display_pool().Length(), 1);
    Ov_Object window = Window(0);
    // The expected place assumes a window of 400 by 500: on a screen 1000 wide the left edge is at
    // 300.
    EXPECT_EQ(int(window.Get(Ov_LEFT)), (int(Ov_Screen.Get(Ov_WIDTH)) - 400) / 2);
    EXPECT_EQ(int(window.Get(Ov_TOP)), (int(Ov_Screen.Get(Ov_HEIGHT)) - 500) / 2);
    EXPECT_EQ(Written_Items(Items(window)), "First, step one");

    // Done hides the window; the next object reuses it.
    Ov_Object done_command = Ov_Object(Parts(window).Get_Nth(1)).Get_Object(Ov_COMMAND);
    behavior_done_do(done_command);
    EXPECT_EQ(window.Get(Ov_VISIBLE), false);
    // With OPERATES_ON cleared the window no longer belongs to an object, and the pool can hand it
    // out again.
    EXPECT_FALSE(window.Get_Object(Ov_OPERATES_ON).Is_Valid());
    show_behavior_display("Second", second);
    editor.Settle();
    EXPECT_EQ(behavior_display_pool().Length(), 1);
    EXPECT_EQ(window.Get(Ov_VISIBLE), true);
    EXPECT_EQ(Written_Items(Items(window)), "Second, step two");
    // Another object while that one shows takes a new window; closing hides, not destroys.
    show_behavior_display("First", first);
    editor.Settle();
    EXPECT_EQ(behavior_display_pool().Length(), 2);
    // The second window leaves the screen but stays in the pool, so index 1 can still be used
    // below.
    behavior_destroy_do(Window(1));
    EXPECT_TRUE(Window(1).Is_Valid());
    EXPECT_FALSE(Window(1).Get_Object(Ov_OPERATES_ON).Is_Valid());

    // An object without a behaviour holder shows nothing, not even the title.
    show_behavior_display("Nothing", Object("plain"));
    editor.Settle();
    // The first window still shows "second", so the request goes to the freed one, whose earlier
    // rows must be gone as well.
    EXPECT_EQ(Items(Window(1)).Length(), 0);
}

TEST_F(Behavior_Display_Test, ValuesPrintAsTheirTreeWithSharedActionsOnce)
{
    Ov_Object a = Object("a");
    Ov_Object move = Printing_Action("move_1", "Move", Ov_Value_Of(a));
    // The children are the action's name, then the slot name and value that PRINT_SLOTS asked for.
    EXPECT_EQ(Print(Ov_Value(move.To_Wrapper())), "Move(move_1, OBJECT_MODIFIED, a)");
    EXPECT_EQ(Print(Ov_No_Value), "NULL");
    int numbers[] = {1, 2, 3, 4};
    // A value of a type without a printed form gives a fixed text instead of failing.
    EXPECT_EQ(Print(Ov_Value(Ov_Point_List(numbers, 4).To_Wrapper())), "unimplemented type");
    EXPECT_EQ(Print(Ov_Value(7)), "7");

    // The same action twice: one printed subtree, shared.
    Object_List_Map memo(53);
    // The memo is held here rather than inside Print because the test needs the tree itself, not
    // its written form.
    Ov_Value_List out = Ov_Value_List::New_Empty_List();
    print_behavior_value(memo, List({move, move}), out);
    // The printed list is a row of its own, so its second entry holds the rows of the two actions.
    Ov_Value_List rows(Ov_Value_List(out.Get_First()).Get_Nth(1));
    ASSERT_EQ(rows.Length(), 2);
    // Equal payloads mean one and the same list object; two equal copies would differ here.
    EXPECT_EQ(rows.Get_Nth(0).Get_Payload(), rows.Get_Nth(1).Get_Payload());
}

TEST_F(Behavior_Display_Test, AValueNestedTooDeepStopsAfter101Levels)
{
    Ov_Value nested = Ov_Value("bottom");
    // Wraps the text in 102 lists, one more than are printed.
    for (int level = 0; level < 102; ++level) {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        list.Add(nested);
        nested = Ov_Value(list.To_Wrapper());
    }
    testing::internal::CaptureStdout();
    std::string printed = Print(nested);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** Printed object has recursive loop\n");
    std::string expected;
    // The 102nd list and the text inside it are cut off, so the innermost printed list has empty
    // brackets and "bottom" does not appear.
    for (int level = 0; level < 101; ++level)
        expected += "list(";
    expected += std::string(101, ')');
    EXPECT_EQ(printed, expected);
    // A second print after the cut-off shows that the depth count does not carry over from one
    // call to the next.
    EXPECT_EQ(Print(Ov_Value(3)), "3") << "the depth is back to the top";
}

TEST_F(Behavior_Display_Test, AnInnerRowOpensWithAClickOnItsArrow)
{
    Ov_Object a = Object("a");
    show_behavior_display("Title", Behaving("event", Ov_Value_Of(Printing_Action("move_1", "Move", Ov_Value_Of(a)))));
    editor.Settle();
    Ov_Object window = Window(0);
    Ov_Value_List rows = Parts(Top_Map(window));
    // One row for the title and one for the action.
    ASSERT_EQ(rows.Length(), 2);
    Ov_Object title_row = Ov_Object(Parts(Ov_Object(rows.Get_Nth(0))).Get_First());
    EXPECT_EQ(Ov_Object(Parts(title_row).Get_First()).Get(Ov_VISIBLE), false) << "a leaf has no arrow";
    Ov_Object inner = Ov_Object(rows.Get_Nth(1));
    // An inner row keeps its clickable line in PART, and that line keeps its arrow in PART too.
    Ov_Object row = inner.Get_Object(PART);
    Ov_Object arrow = row.Get_Object(PART);
    EXPECT_EQ(arrow.Get(Ov_VISIBLE), true);
    // Pictures are compared by payload, that is as the same picture object: Play_Picture while
    // closed, Down_Picture once open.
    EXPECT_EQ(arrow.Get(Ov_IMAGE).Get_Payload(), Ov_Value(Play_Picture.To_Wrapper()).Get_Payload());
    Ov_Object children_map = Ov_Object(Parts(Ov_Object(Parts(inner).Get_Nth(1))).Get_First());
    // The children have no parts until the row is opened.
    EXPECT_EQ(Parts(children_map).Length(), 0);

    int x = 0, y = 0;
    // Aims two units inside the arrow's top left corner, given in the window's coordinates because
    // the mouse input is injected there.
    Ov_Translate_Coordinates(arrow, int(arrow.Get(Ov_LEFT)) + 2, int(arrow.Get(Ov_TOP)) + 2, window, x, y);
    HWND handle = static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle();
    Winapi_Advance_Clock(1000);
    Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, TRUE, x, y);
    // The press is handled before the release is sent, so the arrow sees a full click in two
    // steps.
    editor.Settle();
    Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, FALSE, x, y);
    editor.Settle();
    EXPECT_EQ(arrow.Get(Ov_SELECTED), true);
    EXPECT_EQ(arrow.Get(Ov_IMAGE).Get_Payload(), Ov_Value(Down_Picture.To_Wrapper()).Get_Payload());
    Ov_Value_List children = Parts(children_map);
    // The same three children as in the written form: move_1, OBJECT_MODIFIED and a.
    ASSERT_EQ(children.Length(), 3);
    // An opened level is indented by 20 from the row it belongs to.
    EXPECT_EQ(int(children_map.Get(Ov_LEFT)) - int(row.Get(Ov_LEFT)), 20);
    Ov_Object name_row = Ov_Object(children.Get_First()).Get_Object(PART);
    // A row's first part is its arrow, hidden for a leaf, so the text is the second part.
    EXPECT_STREQ(Ov_String(Ov_Object(Parts(name_row).Get_Nth(1)).Get(Ov_TEXT)), "move_1");
}

}  // namespace
