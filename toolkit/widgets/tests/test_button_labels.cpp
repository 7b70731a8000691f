// The labels and commands of button-like widgets: what COMMAND shows, what the widget gives
// its panel, items copied into commands, and commands marked with their widget.

#include <sstream>
#include <string>

#include "Object_Count.h"
#include "Scoped_Value.h"
#include "Widget_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Button_Labels.h"

using namespace widget_test;

namespace {

// Checks how a button works out its shown label and its value from COMMAND, and how item widgets
// turn ITEM into COMMAND. The formulas are put on plain aggregates, so each test sets a command or
// its label and then reads the result. Reading Ov_REAL_STRING_OR_OBJ also has an effect: it makes
// a graphical label a part of the widget and takes the former one off, so the tests read it before
// they look at parts, owners or object counts. The derived fixtures add destroy demons that read
// the label during a destruction, and panels whose items are built by Settle.
class Button_Labels : public Widget_Test {
protected:
    Button_Labels()
    {
        button = Kept(Widget_Aggregate.Create("button"));
        button.Add(Ov_COMMAND, 0);
        // Only COMMAND has been added to this plain aggregate, so the two formula slots are set
        // with leave to create them. Both formulas work from COMMAND, which therefore has to be
        // there first.
        button.Set(Ov_REAL_STRING_OR_OBJ, Ov_Get_Real_String_Or_Obj, Ov_SET_MAY_CREATE);
        button.Set(Ov_LABEL_OR_ID, Ov_Get_Label_Or_ID, Ov_SET_MAY_CREATE);
    }

    // The text serves as both the object's name and its label, so two commands made with the same
    // text differ only in what a test sets afterwards.
    Ov_Object Labelled_Command(const char* label)
    {
        Ov_Object command = Kept(Ov_Command.Create(label));
        command.Set(Ov_LABEL, label);
        return command;
    }

    // The rectangle has no owner yet. That decides how a button shows it: an ownerless object
    // becomes the button's part itself, while one already owned is shown through an instance.
    Ov_Object Rectangle(const char* name)
    {
        Ov_Object rectangle = Kept(Ov_Rectangle.Create(name));
        rectangle.Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 10);
        return rectangle;
    }

    // The names of the button's graphical parts.
    std::vector<std::string> Parts() const
    {
        std::vector<std::string> names;
        const Ov_Value& parts = button.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE);
        // Anything but a list counts as no parts, so a button that never held a label and one
        // whose label was taken off both give an empty vector.
        if (!Ov_Value_List::Holds_Type(parts))
            return names;
        Ov_Value_List list(parts);
        for (list.Start(); !list.Past_Last(); list.Next())
            names.push_back(Ov_Object(list.Get()).Get_Name());
        return names;
    }

    // Reading the slot runs the label formula, so a call also brings the button's parts up to
    // date. A button whose COMMAND is 0 gives an object that is not valid.
    Ov_Object Label_Object() const { return Ov_Object(button.Get(Ov_REAL_STRING_OR_OBJ)); }

    Ov_Object button;
};

TEST_F(Button_Labels, LabelsAndValuesOfWhatCommandHolds)
{
    Ov_Object open = Labelled_Command("Open");
    open.Set(Ov_ID, 7);
    // Same label as `open` but no ID: the pair shows that LABEL_OR_ID prefers the ID, 7, and falls
    // back to the label, "Open".
    Ov_Object open_without_id = Labelled_Command("Open");
    std::string long_text;
    Ov_Value_List numbers = Ov_Value_List::New_Empty_List();
    // Forty numbers of four digits, 1000 to 1039, print as at least 160 characters, well past the
    // 99 that a label keeps.
    for (int i = 0; i < 40; ++i)
        numbers.Add(1000 + i);
    std::ostringstream printed;
    printed << Ov_Value(numbers.To_Wrapper());
    // If the printed list were 99 characters or shorter, the case below would pass without showing
    // that the label is cut.
    ASSERT_GT(printed.str().size(), 99u);
    struct Case {
        const char* what;
        Ov_Value command;
        Ov_Value label;
        Ov_Value label_or_id;
    };
    // The label is the printed form of the value, cut to 99 characters, while LABEL_OR_ID keeps
    // the value's own type: 42 is shown as the text "42" but stays the number 42, and the long
    // list stays a whole list.
    const Case cases[] = {
        {"a string", Ov_Value("OK"), Ov_Value("OK"), Ov_Value("OK")},
        {"a command with an ID", Ov_Value(open.To_Wrapper()), Ov_Value("Open"), Ov_Value(7)},
        {"a command without", Ov_Value(open_without_id.To_Wrapper()), Ov_Value("Open"), Ov_Value("Open")},
        {"a number", Ov_Value(42), Ov_Value("42"), Ov_Value(42)},
        {"a long list", Ov_Value(numbers.To_Wrapper()), Ov_Value(printed.str().substr(0, 99).c_str()),
         Ov_Value(numbers.To_Wrapper())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button.Set(Ov_COMMAND, c.command);
        EXPECT_TRUE(button.Get(Ov_REAL_STRING_OR_OBJ) == c.label) << button.Get(Ov_REAL_STRING_OR_OBJ);
        EXPECT_TRUE(button.Get(Ov_LABEL_OR_ID) == c.label_or_id) << button.Get(Ov_LABEL_OR_ID);
        // A text label is drawn by the button itself and must not turn up as a part.
        EXPECT_TRUE(Parts().empty());
    }
    button.Set(Ov_COMMAND, 0);
    EXPECT_FALSE(Label_Object().Is_Valid());
}

TEST_F(Button_Labels, AnObjectOfAnotherOwnerIsShownAsAnInstance)
{
    Ov_Object group = Kept(Ov_Group.Create("elsewhere"));
    Ov_Object picture = Rectangle("picture");
    // Being owned by the group is what makes the button show an instance: taking the picture
    // itself would remove it from the group.
    group.Add_Part(picture);
    button.Set(Ov_COMMAND, picture);
    Ov_Object shown = Label_Object();
    EXPECT_TRUE(shown.Is_Instance_Of(picture));
    EXPECT_NE(shown, picture);
    EXPECT_EQ(shown.Get_Owner(), button);
    EXPECT_EQ(picture.Get_Owner(), group);
    // The instance's name is read from the object because the test did not choose it. The
    // comparison also shows that the label is the only part.
    EXPECT_EQ(Parts(), std::vector<std::string>{shown.Get_Name()});
    EXPECT_EQ(Ov_Object(button.Get(Ov_ATTACHED_OBJECT)), shown);
    EXPECT_EQ(int(shown.Get(Ov_RANK)), 0);
}

TEST_F(Button_Labels, ANewLabelTakesTheOldOnesPlace)
{
    Ov_Object first = Rectangle("first_label");
    Ov_Object second = Rectangle("second_label");
    Ov_Object command = Labelled_Command("Pictured");
    command.Set(Ov_LABEL, first);
    button.Set(Ov_COMMAND, command);
    EXPECT_EQ(Label_Object(), first);
    EXPECT_EQ(Parts(), std::vector<std::string>{"first_label"});
    // COMMAND keeps the same command object here. Only that command's label changes, so the
    // button's formula must depend on the label inside the command as well as on its own slot.
    command.Set(Ov_LABEL, second);
    EXPECT_EQ(Label_Object(), second);
    EXPECT_EQ(Parts(), std::vector<std::string>{"second_label"});
    // The old label is taken off but not destroyed, since it was the caller's object and not an
    // instance made by the button.
    EXPECT_FALSE(first.Get_Owner().Is_Valid());
    command.Set(Ov_LABEL, "Words");
    EXPECT_TRUE(button.Get(Ov_REAL_STRING_OR_OBJ) == "Words");
    EXPECT_TRUE(Parts().empty());
    // With a text label nothing is attached, so the slot must not go on naming the second
    // rectangle.
    EXPECT_FALSE(Ov_Object(button.Get(Ov_ATTACHED_OBJECT)).Is_Valid());
}

TEST_F(Button_Labels, TheCopyOfALabelFromElsewhereGoesWhenTheLabelChanges)
{
    Ov_Object group = Kept(Ov_Group.Create("elsewhere"));
    Ov_Object first = Rectangle("first_picture");
    Ov_Object second = Rectangle("second_picture");
    group.Add_Part(first);
    group.Add_Part(second);
    Ov_Object given = Rectangle("given_label");
    Ov_Object command = Labelled_Command("Pictured");
    button.Set(Ov_COMMAND, command);
    // Counted after all the test's own objects exist, so that any later difference comes from
    // instances the button makes or fails to destroy.
    const int before = ov_test::Count_Below(ROOT);
    struct Step {
        const char* what;
        Ov_Value label;
    };
    // Counted against `before`, the steps give 1, 1, 0, 1 and 0 extra objects: an instance of each
    // owned picture replaces the one before it, words need none, and the ownerless `given` is used
    // as it is.
    const Step steps[] = {
        {"a picture from elsewhere", Ov_Value(first.To_Wrapper())},
        {"another one", Ov_Value(second.To_Wrapper())},
        {"words", Ov_Value("Words")},
        {"the first again", Ov_Value(first.To_Wrapper())},
        {"an object of its own", Ov_Value(given.To_Wrapper())},
    };
    Ov_Object copy;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        command.Set(Ov_LABEL, step.label);
        const Ov_Value& shown = button.Get(Ov_REAL_STRING_OR_OBJ);
        // `copy` still refers to the previous step's instance. It is tested after the read above
        // because that read is what replaces the label and destroys the old instance.
        EXPECT_FALSE(copy.Is_Valid());
        copy = Ov_Object::Holds_Type(shown) ? Ov_Object(shown) : Ov_Object();
        // `given` is no instance of the button's making, so it is forgotten here. Otherwise it
        // would be counted as an extra object.
        if (copy == given)
            copy = Ov_Object();
        EXPECT_EQ(ov_test::Count_Below(ROOT), before + (copy.Is_Valid() ? 1 : 0));
    }
    // The object the widget was given is only taken off.
    command.Set(Ov_LABEL, "Words");
    // The read is needed for its effect: until the formula runs again, `given` is still the
    // button's part.
    button.Get(Ov_REAL_STRING_OR_OBJ);
    EXPECT_TRUE(given.Is_Valid());
    EXPECT_FALSE(given.Get_Owner().Is_Valid());
    EXPECT_TRUE(first.Is_Valid() && second.Is_Valid());
    EXPECT_EQ(ov_test::Count_Below(ROOT), before);
}

TEST_F(Button_Labels, ASeparatorCommandIsLabelledTrue)
{
    // The global prototype is replaced before the instance below is made, so that the instance
    // descends from this test's own command.
    ov_test::Scoped_Value<Ov_Object> separator(Menu_Line_Command, Kept(Ov_Command.Create("Menu_Line_Command")));
    button.Set(Ov_COMMAND, Kept(Menu_Line_Command.Create()));
    EXPECT_TRUE(button.Get(Ov_REAL_STRING_OR_OBJ) == true);
}

TEST_F(Button_Labels, WhatCannotBeALabelEndsTheProgram)
{
    Ov_Object stranger = Kept(ROOT.Create("stranger"));
    // Setting the command is accepted. The error comes when the label is read and the formula
    // tries to add the object as a part, so the read belongs to the tested statement.
    EXPECT_OV_FATAL(button.Set(Ov_COMMAND, stranger); button.Get(Ov_REAL_STRING_OR_OBJ),
                    ov_test::Fatal_Text_After("** Orvane_Error: Object <stranger> being added as part of widget "
                                              "<button> should be a Command or Graphical Object\n"));
    Ov_Object label = Rectangle("label");
    button.Set(Ov_COMMAND, label);
    // The label has to be attached by a read first. The next check depends on Ov_ATTACHED_OBJECT
    // naming it.
    EXPECT_EQ(Label_Object(), label);
    // Removing the part directly leaves Ov_ATTACHED_OBJECT still naming it. When the text replaces
    // the label, the formula goes to take off a part that the button no longer has.
    EXPECT_OV_FATAL(button.Remove_Part(label); button.Set(Ov_COMMAND, "text"); button.Get(Ov_REAL_STRING_OR_OBJ),
                    ov_test::Fatal_Text_After(
                        "** Orvane_Error: old part <label> in Ov_ATTACHED_OBJECT not part of me <button>\n"));
}

// The destroy demon of the class below: the widget `relabelled` gets `next_label` and then a
// text, its label read each time; then the graphical object's own destroy demon runs.
Ov_Object relabelled, next_label;
// A demon receives nothing but the object, so the one it replaced is kept in a global. There is
// room for one, so a test may call Relabel_When_Destroyed for one object only.
Ov_Object_Demon graphic_destroy_demon = nullptr;

void Relabel_While_Destroyed(const Ov_Object& object)
{
    // A test that leaves `next_label` unset goes straight to the text. With it set, the widget is
    // first offered a graphical label and then has to change again.
    if (next_label.Is_Valid()) {
        relabelled.Set(Ov_COMMAND, next_label);
        relabelled.Get(Ov_REAL_STRING_OR_OBJ);
    }
    relabelled.Set(Ov_COMMAND, "text");
    relabelled.Get(Ov_REAL_STRING_OR_OBJ);
    // The replaced demon must still run, or the toolkit's own part of the destruction would be
    // left out.
    graphic_destroy_demon(object);
}

// A widget's label read while its destruction, or its label's, is under way: the demons and
// formulas a destruction wakes may do so (the program's teardown: a card's view, made again
// while a deck's lid button went, ended the program).
class Labels_While_Destroyed : public Button_Labels {
protected:
    void Relabel_When_Destroyed(Ov_Object object)
    {
        // The set is copied so that the new demon stays with this one object. The old demon is
        // saved before it is replaced, since otherwise the new one would call itself without end.
        Ov_Demon_Set demons = object.Get_Demons().Copy();
        graphic_destroy_demon = demons.Get_Object_Demon(Ov_DESTROY_DEMON);
        demons.Set_Object_Demon(Ov_DESTROY_DEMON, Relabel_While_Destroyed);
        object.Set_Demons(demons);
    }

    // The base fixture is built before these members, so `button` already exists here. Both
    // globals are held for the length of a test, which lets a test assign them freely.
    ov_test::Scoped_Value<Ov_Object> reader{relabelled, button};
    ov_test::Scoped_Value<Ov_Object> next{next_label};
};

// The label's destruction takes it out of the widget first: it is no longer shown.
TEST_F(Labels_While_Destroyed, ALabelGoingIsNoLongerShown)
{
    // Not passed to Kept, because the test destroys the label itself.
    Ov_Object label = Ov_Rectangle.Create("label");
    Relabel_When_Destroyed(label);
    button.Set(Ov_COMMAND, label);
    // This read makes the rectangle a part of the button, without which its destruction would have
    // no widget to leave.
    ASSERT_EQ(Label_Object(), label);
    label.Destroy();
    EXPECT_TRUE(button.Get(Ov_REAL_STRING_OR_OBJ) == Ov_Value("text"));
    EXPECT_TRUE(Parts().empty());
}

// A widget going takes no new label part, and names none it does not hold.
TEST_F(Labels_While_Destroyed, AWidgetGoingTakesNoNewLabel)
{
    Ov_Object widget = Widget_Aggregate.Create("going");
    widget.Add(Ov_COMMAND, "first");
    widget.Set(Ov_REAL_STRING_OR_OBJ, Ov_Get_Real_String_Or_Obj, Ov_SET_MAY_CREATE);
    widget.Get(Ov_REAL_STRING_OR_OBJ);
    Relabel_When_Destroyed(widget);
    relabelled = widget;
    // Both globals must be filled before Destroy, as the demon reads them from inside it. The
    // rectangle has no owner, so a living widget would take it as its part.
    next_label = Rectangle("unowned");
    widget.Destroy();
    EXPECT_FALSE(next_label.Get_Owner().Is_Valid());
}

// Panels of items, each item copying its ITEM into its COMMAND when the update validates it.
class Item_Commands : public Button_Labels {
protected:
    Item_Commands()
    {
        item_prototype = Kept(Widget_Aggregate.Create("item"));
        item_prototype.Add(Ov_COMMAND, 0);
        item_prototype.Add(Ov_ITEM, 0);
        item_prototype.Set(Ov_ITEM_TO_COMMAND, Ov_Copy_Item_To_Command, Ov_SET_MAY_CREATE);
        // The formula is wanted for what it does to COMMAND, not for its value. The validate bit
        // has the update run it although no test reads the slot.
        item_prototype.Set_Demon_Bits(Ov_ITEM_TO_COMMAND, Ov_VALIDATE_DEMON_BIT);
    }

    Ov_Object Panel(const char* name, std::initializer_list<Ov_Object> commands)
    {
        Ov_Object panel = Kept(Widget_Map.Create(name));
        // The prototype goes in before the items, so that Settle builds each item widget from it.
        panel.Set(Ov_ITEM_PROTOTYPE, item_prototype);
        Set_Items(panel, commands);
        Settle();
        return panel;
    }

    // The trailing Settle makes the item widgets and runs their copying. Before it, Item and
    // Command_Of would still see the former state.
    static void Set_Items(Ov_Object panel, std::initializer_list<Ov_Object> commands)
    {
        Ov_Value_List items = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& command : commands)
            items.Add(command.To_Wrapper());
        panel.Set(Ov_ITEMS, items.To_Wrapper());
        Settle();
    }

    static Ov_Object Item(const Ov_Object& panel, int rank)
    {
        return Ov_Object(Ov_Value_List(panel.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank));
    }
    static Ov_Object Command_Of(const Ov_Object& item) { return item.Get_Object(Ov_COMMAND); }

    Ov_Object item_prototype;
};

TEST_F(Item_Commands, ItemsBecomeTheirWidgetsCommands)
{
    Ov_Object save = Labelled_Command("Save");
    Ov_Object panel = Panel("panel", {save});
    Ov_Object item = Item(panel, 0);
    EXPECT_EQ(Command_Of(item), save);
    // The command had no owner, so the item takes the object itself as its part and no instance is
    // needed.
    EXPECT_EQ(save.Get_Owner(), item);
    EXPECT_EQ(item.Get_Object(Ov_ATTACHED_COMMAND), save);
    // A value that is no command is set as it is, and the command part is taken off.
    set_command_from_item(item, Ov_Value("Plain"));
    EXPECT_TRUE(item.Get(Ov_COMMAND) == "Plain");
    EXPECT_FALSE(save.Get_Owner().Is_Valid());
}

TEST_F(Item_Commands, ACommandListedByTwoPanelsWorksInBoth)
{
    Ov_Object save = Labelled_Command("Save");
    Ov_Object first = Panel("first_panel", {save});
    // The first panel's item owns `save` by now, so the second gets an instance as its command.
    // The instance inherits the label, and the first panel is left untouched.
    Ov_Object second = Panel("second_panel", {save});
    EXPECT_EQ(Command_Of(Item(first, 0)), save);
    Ov_Object own = Command_Of(Item(second, 0));
    EXPECT_NE(own, save);
    EXPECT_TRUE(own.Is_Instance_Of(save));
    EXPECT_EQ(own.Get_Owner(), Item(second, 0));
    EXPECT_TRUE(own.Get(Ov_LABEL) == "Save");
}

TEST_F(Item_Commands, ReorderedItemsTakeTheirCommandsAlong)
{
    Ov_Object open = Labelled_Command("Open");
    Ov_Object close = Labelled_Command("Close");
    Ov_Object panel = Panel("panel", {open, close});
    // Both commands are owned by the opposite item when the order changes. Each must still end up
    // as the object itself under its new item, not as an instance.
    Set_Items(panel, {close, open});
    EXPECT_EQ(Command_Of(Item(panel, 0)), close);
    EXPECT_EQ(Command_Of(Item(panel, 1)), open);
    EXPECT_EQ(close.Get_Owner(), Item(panel, 0));
}

TEST_F(Item_Commands, CommandsNameThePanelThatRunsThem)
{
    Ov_Object open = Labelled_Command("Open");
    Ov_Object close = Labelled_Command("Close");
    Ov_Object panel = Panel("panel", {open, close});
    // Made without Kept, since it becomes a part of the panel in the next line.
    Ov_Object own_command = Ov_Command.Create("panel_command");
    panel.Add_Part(Ov_COMMAND, own_command);
    panel.Set(Ov_SET_COMMAND_OLD_OWNER, Ov_Panel_Set_Old_Owner_To_Me, Ov_SET_MAY_CREATE);
    // The value counts the items' commands, here two. The panel's own command is marked as well
    // but not counted.
    EXPECT_EQ(int(panel.Get(Ov_SET_COMMAND_OLD_OWNER)), 2);
    for (const Ov_Object& command : {open, close, own_command})
        EXPECT_EQ(command.Get_Object(Ov_SAVED_OLD_OWNER), panel) << command;

    Ov_Value_List parts = Ov_Value_List::New_Empty_List();
    Ov_Object labelled_only = Kept(Widget_Aggregate.Create());
    labelled_only.Add(Ov_COMMAND, "Text");
    // Of the three entries only the first has a command object: the second widget's COMMAND is
    // text and the third entry is a plain number. Both are passed over, so the count is 1.
    for (const Ov_Object& part : {Item(panel, 0), labelled_only})
        parts.Add(part.To_Wrapper());
    parts.Add(3);
    Ov_Object other_owner = Kept(Widget_Aggregate.Create("other_owner"));
    EXPECT_EQ(set_parts_commands_old_owner(parts, other_owner), 1);
    // A later call replaces the earlier mark, which named the panel.
    EXPECT_EQ(open.Get_Object(Ov_SAVED_OLD_OWNER), other_owner);
}

}  // namespace
