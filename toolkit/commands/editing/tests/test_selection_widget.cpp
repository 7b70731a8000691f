// The selection widget as the module makes it: the names of its keys, its size from its
// owner, its parts and commands in their order with their settings, the derived start
// events, and the wiring that every instance inherits.

#include <string>
#include <vector>

#include "Scoped_Value.h"
#include "Selection_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/editing/Ov_Selection_Widget_Formulas.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Scroll_Widgets.h"

using namespace selection_test;

namespace {

using Selection_Widget = Selection_Test;

TEST_F(Selection_Widget, TheModuleNamesTheFiveSelectionKeys)
{
    std::vector<std::string> names;
    // The keys are given by number, so a name registered under the wrong one shows as a change in
    // the list.
    for (int key = 424; key <= 428; ++key)
        names.push_back(Ov_Get_Slot_Name(Ov_Slot_Key(key)));
    EXPECT_EQ(names, (std::vector<std::string>{"SELECT_GRID_GROW_X", "SELECT_GRID_GROW_Y", "SELECT_GRID_GROW_METHOD",
                                               "SELECT_CENTER_DOT", "SPECIAL_HANDLE"}));
}

TEST_F(Selection_Widget, CoversItsOwnerOrTheInnerAreaOfAScrollingGroup)
{
    EXPECT_EQ(int(widget.Get(Ov_LEFT)), 0);
    EXPECT_EQ(int(widget.Get(Ov_WIDTH)), 300);
    EXPECT_EQ(int(widget.Get(Ov_HEIGHT)), 200);
    // A widget without an owner has nothing to take its size from and reads as 0 by 0 instead of
    // failing.
    Ov_Object alone = Ov_Selection_Widget.Create();
    EXPECT_EQ(int(alone.Get(Ov_WIDTH)), 0);
    EXPECT_EQ(int(alone.Get(Ov_HEIGHT)), 0);

    Ov_Object scrolling_prototype = Ov_Group.Create("test_scrolling_group");
    scrolling_prototype.Add(Ov_INNER_WIDTH, 250).Add(Ov_INNER_HEIGHT, 150);
    {
        // The widget recognises a scrolling group through the global Scrolling_Group, so the
        // test's own prototype stands there while the size is read.
        ov_test::Scoped_Value<Ov_Object> scrolling(Scrolling_Group, scrolling_prototype);
        Ov_Object scroller = scrolling_prototype.Create();
        // The outer size differs from the inner 250 by 150, so the result shows which of the two
        // was taken.
        scroller.Set(Ov_WIDTH, 400).Set(Ov_HEIGHT, 400);
        scroller.Add_Part(alone);
        EXPECT_EQ(int(alone.Get(Ov_WIDTH)), 250);
        EXPECT_EQ(int(alone.Get(Ov_HEIGHT)), 150);
    }
    // Destroyed only after the block, when Scrolling_Group no longer refers to it.
    scrolling_prototype.Destroy();
}

// The part under each key, with the name of its prototype.
struct Expected_Part {
    Ov_Slot_Key key;
    const char* prototype;
};

// Order matters as well as presence: the table is compared with the walk over the parts index by
// index, and each part must also be the one stored under its key.
TEST_F(Selection_Widget, HasItsPartsInOrderWithTheirPriorities)
{
    const Expected_Part expected[] = {
        {Ov_FEEDBACK_OBJECT, "Selection_Handles"},
        {Ov_INTERACTOR, "inter_in_sel_widget"},
        {Ov_MOVE_INTERACTOR, "move_inter_in_handle"},
        {Ov_SELECT_OUTSIDE_INTERACTOR, "sel_widget_background"},
        {Ov_BACKGROUND_INTERACTOR, "drag_in_background"},
        {Ov_MOVE_SEL_FOR_BACK_INTERACTOR, "sel_forward_backwards"},
        {Ov_GROW_INTERACTOR, "grow_inter_in_handle"},
        {Ov_COMMAND, "Selection_Command"},
        {Ov_MOVE_GROW_COMMAND, "Move_Grow_Command"},
    };
    // The parts as the object system walks them, without the feedback objects of the
    // widget's own that its drag interactors made when they first needed them.
    std::vector<Ov_Object> parts;
    Ov_Part_Iterator iterator(widget);
    for (iterator.Start(); !iterator.Past_Last(); iterator.Next())
        if (!iterator.Get().Is_Instance_Of(Ov_Rectangle) && !iterator.Get().Is_Instance_Of(Ov_Line))
            parts.push_back(iterator.Get());
    // Stops the test on a different count, since the loop below indexes parts by the length of the
    // table.
    ASSERT_EQ(parts.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].prototype);
        EXPECT_EQ(parts[i], Part(expected[i].key));
        EXPECT_STREQ(parts[i].Get_Prototype().Get_Name(), expected[i].prototype);
    }
    std::vector<double> priorities;
    // Indexes 1 to 6 are the six interactors; the feedback object is at 0 and the two commands are
    // at 7 and 8.
    for (std::size_t i = 1; i <= 6; ++i)
        priorities.push_back(double(parts[i].Get(Ov_PRIORITY)));
    EXPECT_EQ(priorities, (std::vector<double>{3.0, 2.0, 1.0, 1.0, 40.0, 40.0}));

    Ov_Object selection = Part(Ov_COMMAND);
    EXPECT_EQ(selection.Get(Ov_LABEL), Ov_Value("Select"));
    // With -1 as the parent, a selection made through this command is not recorded for undo;
    // select-all tests rely on the same value.
    EXPECT_EQ(selection.Get(Ov_IMPLEMENTATION_PARENT), Ov_Value(-1));
    EXPECT_TRUE(selection.Is_Instance_Of(Ov_Select_Command));
    EXPECT_EQ(Part(Ov_MOVE_GROW_COMMAND).Get(Ov_LABEL), Ov_Value("Move"));
    // The label is computed from Ov_GROWING, so one command serves both moving and growing under
    // the right name.
    Part(Ov_MOVE_GROW_COMMAND).Set(Ov_GROWING, true);
    EXPECT_EQ(Part(Ov_MOVE_GROW_COMMAND).Get(Ov_LABEL), Ov_Value("Grow"));
}

TEST_F(Selection_Widget, InteractorCommandsAreNamedAndChainedBelowTheWidgetsCommands)
{
    auto command_of = [this](Ov_Slot_Key key) { return Part(key).Get_Object(Ov_COMMAND); };
    struct Expected_Command {
        Ov_Slot_Key interactor;
        const char* prototype;  // of the command's prototype chain, the named one
        Ov_Slot_Key parent;     // the widget's command above it
    } const expected[] = {
        {Ov_INTERACTOR, "selection_command_in_sel_widget", Ov_COMMAND},
        {Ov_SELECT_OUTSIDE_INTERACTOR, "sel2_command", Ov_COMMAND},
        {Ov_BACKGROUND_INTERACTOR, "internal_command_for_background", Ov_COMMAND},
        {Ov_MOVE_SEL_FOR_BACK_INTERACTOR, "sel_forw_backw", Ov_COMMAND},
        {Ov_MOVE_INTERACTOR, "move_command_in_sel_widget", Ov_MOVE_GROW_COMMAND},
        {Ov_GROW_INTERACTOR, "grow_command_in_sel_widget", Ov_MOVE_GROW_COMMAND},
    };
    for (const Expected_Command& entry : expected) {
        SCOPED_TRACE(entry.prototype);
        Ov_Object command = command_of(entry.interactor);
        // The command in the interactor is an instance, so the expected name is on its prototype.
        EXPECT_STREQ(command.Get_Prototype().Get_Name(), entry.prototype);
        // Compared with this widget's own parts, so an instance that still pointed to the
        // prototype's commands would fail here.
        EXPECT_EQ(command.Get_Object(Ov_IMPLEMENTATION_PARENT), Part(entry.parent));
        EXPECT_EQ(command.Get_Object(Ov_SAVED_OLD_OWNER), Part(entry.interactor));
    }
    EXPECT_EQ(command_of(Ov_INTERACTOR).Get(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD).As_Text(),
              std::string("selection_handles_repeat_new"));
    EXPECT_EQ(command_of(Ov_MOVE_INTERACTOR).Get(Ov_LABEL), Ov_Value("Move"));
    EXPECT_EQ(command_of(Ov_GROW_INTERACTOR).Get(Ov_LABEL), Ov_Value("Grow"));

    // Four interactors record no internal command of their own; the keys and the grow keep theirs.
    for (Ov_Slot_Key key : {Ov_INTERACTOR, Ov_SELECT_OUTSIDE_INTERACTOR, Ov_MOVE_INTERACTOR, Ov_BACKGROUND_INTERACTOR})
        EXPECT_EQ(Part(key).Get(Ov_IMPLEMENTATION_COMMAND), Ov_Value(0)) << Part(key).Get_Name();
    for (Ov_Slot_Key key : {Ov_MOVE_SEL_FOR_BACK_INTERACTOR, Ov_GROW_INTERACTOR})
        EXPECT_TRUE(Part(key).Get_Object(Ov_IMPLEMENTATION_COMMAND).Is_Valid()) << Part(key).Get_Name();

    // The widget's commands know the widget, and so does a command put there later.
    EXPECT_EQ(Part(Ov_COMMAND).Get_Object(Ov_SAVED_OLD_OWNER), widget);
    EXPECT_EQ(Part(Ov_MOVE_GROW_COMMAND).Get_Object(Ov_SAVED_OLD_OWNER), widget);
    // A plain command with no tie to the widget goes under the key, so the owner found in it
    // afterwards must have been set by the widget.
    Ov_Object replacement = Ov_Command.Create("replacement_command");
    widget.Set_Part(Ov_COMMAND, replacement);
    Settle();
    EXPECT_EQ(replacement.Get_Object(Ov_SAVED_OLD_OWNER), widget);
}

TEST_F(Selection_Widget, StartEventsAreDerivedFromTheWidgetsStartWhen)
{
    // Reads the slot through a list and turns each entry into its long name, so the derived events
    // can be compared as text.
    auto start_when = [this](Ov_Slot_Key interactor) {
        std::vector<std::string> names;
        Ov_Value_List characters(Part(interactor).Get(Ov_START_WHEN));
        for (characters.Start(); !characters.Past_Last(); characters.Next())
            names.push_back(Ov_Input_Char(characters.Get()).As_Long_String());
        return names;
    };
    using Names = std::vector<std::string>;
    // The widget's own start event is the source of all three: it becomes a click outside objects,
    // a drag in the background, and a press for growing that has lost its ANY_ prefix.
    EXPECT_EQ(start_when(Ov_SELECT_OUTSIDE_INTERACTOR), Names{"ANY_LEFT_CLICK"});
    EXPECT_EQ(start_when(Ov_BACKGROUND_INTERACTOR), Names{"ANY_LEFT_DRAG"});
    EXPECT_EQ(start_when(Ov_GROW_INTERACTOR), Names{"LEFT_DOWN"});

    widget.Set(Ov_START_WHEN, Value_Of({}));
    Ov_Value_List characters = List_Of({});
    // The list mixes a string with an Ov_Input_Char, and the derivation has to accept both.
    characters.Add(Ov_Value("SHIFT_LEFT_DOWN")).Add(Ov_Value(Ov_Input_Char("ANY_MIDDLE_DOWN", true)));
    widget.Set(Ov_START_WHEN, Ov_Value(characters.To_Wrapper()));
    // Moving keeps the modifiers and turns down into drag, while growing keeps down and drops the
    // modifiers: SHIFT_LEFT_DOWN gives SHIFT_LEFT_DRAG for one and LEFT_DOWN for the other.
    EXPECT_EQ(start_when(Ov_MOVE_INTERACTOR), (Names{"SHIFT_LEFT_DRAG", "ANY_MIDDLE_DRAG"}));
    EXPECT_EQ(start_when(Ov_GROW_INTERACTOR), (Names{"LEFT_DOWN", "MIDDLE_DOWN"}));

    Ov_Object alone = Ov_Interactor.Create();
    // Outside a selection widget the formula finds no start event to derive from and gives
    // LEFT_CLICK.
    alone.Set(Ov_START_WHEN, compute_click_start_when);
    EXPECT_EQ(Ov_Input_Char(alone.Get(Ov_START_WHEN)).As_Long_String(), "LEFT_CLICK");
    alone.Destroy();
}

TEST_F(Selection_Widget, GrowInteractorResizesOnAPlainPressWhateverTheStartWhenAsks)
{
    Ov_Object box = Rectangle("box", 100, 50, 40, 20);
    Select({box});
    // Shift is now asked for, yet the press below is made without it. It still starts the grow
    // interactor, whose derived event has no modifiers.
    widget.Set(Ov_START_WHEN, "SHIFT_LEFT_DOWN");
    Settle();
    Press(100, 60);  // the middle of the left edge: the W handle
    Ov_Object grower = Part(Ov_GROW_INTERACTOR);
    EXPECT_EQ(Ov_Inter_Get_State(grower), Ov_INTER_RUNNING_INSIDE);
    // It drags the widget's own feedback rectangle, and resizes the object at the release.
    Ov_Object feedback = grower.Get_Object(Ov_FEEDBACK_OBJECT);
    // The feedback rectangle is a part of the widget, which is why the test of the parts filters
    // out rectangles and lines.
    EXPECT_EQ(feedback.Get_Owner(), widget);
    EXPECT_TRUE(feedback.Get(Ov_VISIBLE).Is_Valid());
    // Dragging the W handle 10 pixels left moves only that edge: left goes from 100 to 90, the
    // right edge stays at 140, and the width becomes 50.
    Move(90, 60);
    Release(90, 60);
    EXPECT_EQ(Ov_Inter_Get_State(grower), Ov_INTER_WAITING);
    EXPECT_FALSE(feedback.Get(Ov_VISIBLE).Is_Valid());
    EXPECT_EQ(int(box.Get(Ov_LEFT)), 90);
    EXPECT_EQ(int(box.Get(Ov_WIDTH)), 50);
    EXPECT_EQ(Selected(), std::vector<std::string>{"box"});
}

TEST_F(Selection_Widget, AStartWhenOfAnotherKindEndsTheProgramWhenAStartEventIsComputed)
{
    // Storing the 5 is not enough to end the program. The formula in the grow interactor has to be
    // read, because that is what looks at the kind of value.
    EXPECT_OV_FATAL(
        {
            Ov_Object alone = Ov_Selection_Widget.Create();
            alone.Set(Ov_START_WHEN, 5);
            alone.Get_Object(Ov_GROW_INTERACTOR).Get(Ov_START_WHEN);
        },
        ov_test::Fatal_Text("Ov_START_WHEN slot has wrong type"));
}

TEST_F(Selection_Widget, AppearanceSlotsRedrawTheHandles)
{
    // Checks the demon bits on the prototype, from which instances inherit, and draws nothing.
    for (Ov_Slot_Key key : {Ov_FILL_STYLE, Ov_SELECT_CLOSEST_POINT_WHERE, Ov_SELECT_CENTER_DOT})
        EXPECT_EQ(Ov_Selection_Widget.Get_Demon_Bits(key), Ov_DEMON_BITS_5) << Ov_Get_Slot_Name(key);
}

}  // namespace
