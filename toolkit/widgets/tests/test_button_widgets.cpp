// The button widgets' module within the toolkit's start: its place among the modules and
// the prototypes it makes, with their parts, commands and slots.

#include <string>

#include "Widget_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object_Method.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Checkbox_Drawing.h"
#include "widgets/Ov_Menu_Drawing.h"

using namespace widget_test;

namespace {

using Button_Widgets = Widget_Test;

// These tests read the state left by the toolkit's start: first the list of module entries, then
// the prototypes the button module made. The prototypes are checked for parent, name and default
// slots, and are only read. Changes are made on fresh instances, which show that a button gets its
// own command and interactor command, and that setting one button leaves another alone.
TEST_F(Button_Widgets, ModuleRunsAfterTheWidgetsFoundation)
{
    int rank = 0, basics_rank = -1, buttons_rank = -1;
    // The rank advances with the entry, so it is the entry's position in the list, counted from 0.
    for (Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head(); entry; entry = entry->Next(), ++rank) {
        std::string name = entry->Name();
        if (name == "Widgets_Basics")
            basics_rank = rank;
        if (name == "Button_Widgets") {
            buttons_rank = rank;
            // The suffix matters: 5.2f and the double 5.2 are different numbers, so an exact
            // comparison of a float with 5.2 would fail.
            EXPECT_EQ(entry->Priority(), 5.2f);
        }
    }
    // The rank starts at -1, so this stops the test when no entry was named Button_Widgets, in
    // which case the priority check in the loop would not have run either.
    ASSERT_GE(buttons_rank, 0);
    EXPECT_LT(basics_rank, buttons_rank);
}

TEST_F(Button_Widgets, PrototypesDescendAsTheyShould)
{
    // The members are references to the global prototypes, so a row compares the objects
    // themselves.
    struct Case {
        const Ov_Object& prototype;
        const Ov_Object& parent;
        const char* name;
    };
    const Case cases[] = {
        {Menu_Line_Command, Ov_Command, "Menu_Line_Command"},
        {inter_in_button, Choice_Interactor_Repeat_Same, "inter_in_button"},
        {Button_Command, Ov_Command, "Button_Command"},
        {Button, Widget_Aggregate, "Button"},
        {Checkbox, Button, "Checkbox"},
        {Radio_Button, Button, "Radio_Button"},
        {Menu_Item, Button, "Menu_Item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops here if the prototype was not made, before its parent and name are read.
        ASSERT_TRUE(c.prototype.Is_Valid());
        EXPECT_EQ(c.prototype.Get_Prototype(), c.parent);
        EXPECT_STREQ(c.prototype.Get_Name(), c.name);
    }
    EXPECT_EQ(Menu_Line_Command.Get(Ov_LABEL), Ov_Value("Menu_Line_Command"));
    EXPECT_FALSE(Menu_Line_Command.Get(Ov_ACTIVE).Is_Valid());
    EXPECT_EQ(inter_in_button.Get(Ov_HOW_SET), Ov_Value(Ov_CHOICE_TOGGLE));
    // On the prototype itself these slots hold the shared inter_in_button and Button_Command; an
    // instance gets a command of its own, as the next test shows.
    EXPECT_EQ(Button.Get_Object(Ov_INTERACTOR), inter_in_button);
    EXPECT_EQ(Button.Get_Object(Ov_COMMAND), Button_Command);
    for (const Ov_Object& box : {Checkbox, Radio_Button})
        EXPECT_TRUE(box.Get_Object(Ov_INTERACTOR).Get(Ov_FIRST_ONE_ONLY).Is_Valid());
    EXPECT_TRUE(Checkbox.Get(Ov_FINAL_FEEDBACK_WANTED).Is_Valid());
    // Radio buttons lack this flag where check boxes have it, so having a value is not enough to
    // draw a radio button as on.
    EXPECT_FALSE(Radio_Button.Get(Ov_FINAL_FEEDBACK_WANTED).Is_Valid());
    EXPECT_EQ(int(Radio_Button.Get(Ov_ITEM_OFFSET)), 3);
    EXPECT_EQ(Menu_Item.Get(Ov_MENU_SELECTED_COLOR), Ov_Value(Ov_Yellow.To_Wrapper()));
    // Drawing and mask methods are stored as slot values, so comparing them tells which function
    // is installed.
    EXPECT_EQ(Menu_Item.Get(Ov_DRAW_METHOD), Ov_Value(menu_item_draw));
    EXPECT_EQ(Checkbox.Get(Ov_MASK_METHOD), Ov_Value(checkbox_mask));
}

TEST_F(Button_Widgets, ButtonShowsItsOwnCommandOrWhatCommandHolds)
{
    Ov_Object button = Kept(Button.Create());
    Ov_Object command = button.Get_Object(Ov_COMMAND);
    EXPECT_TRUE(command.Is_Instance_Of(Button_Command));
    // Together with the line above, this shows that the button holds an instance made from
    // Button_Command and not the shared prototype.
    EXPECT_NE(command, Button_Command);
    EXPECT_EQ(button.Get(Ov_REAL_STRING_OR_OBJ), Ov_Value("Button"));
    // The command refers back to its button through this slot.
    EXPECT_EQ(command.Get_Object(Ov_SAVED_OLD_OWNER), button);
    // Its interactor's command runs below the button's command.
    Ov_Object inter_command = button.Get_Object(Ov_INTERACTOR).Get_Object(Ov_COMMAND);
    EXPECT_EQ(inter_command.Get_Object(Ov_IMPLEMENTATION_PARENT), command);
    EXPECT_EQ(inter_command.Get(Ov_DO_METHOD), Ov_Value(button_inter_command_do));
    EXPECT_EQ(inter_command.Get(Ov_REDO_METHOD), Ov_Value(Ov_Widget_Inter_Command_Undo));
    // A plain string may take the place of the command object; it then serves as both the shown
    // content and the label or id.
    button.Set(Ov_COMMAND, "Apply");
    EXPECT_EQ(button.Get(Ov_REAL_STRING_OR_OBJ), Ov_Value("Apply"));
    EXPECT_EQ(button.Get(Ov_LABEL_OR_ID), Ov_Value("Apply"));
    // Each button keeps its own state.
    Ov_Object other = Kept(Button.Create());
    button.Set(Ov_KEY_SELECTED, true);
    // The slot was set on one instance only. A value that had landed on the shared prototype could
    // show up here by inheritance.
    EXPECT_FALSE(other.Get(Ov_KEY_SELECTED).Is_Valid());
    EXPECT_EQ(Button.Get_Demon_Bits(Ov_SELECTED), Ov_DEMON_BITS_5);
    EXPECT_EQ(Checkbox.Get_Demon_Bits(Ov_BOX_WIDTH), Ov_DEMON_BITS_9);
    EXPECT_EQ(Checkbox.Get(Ov_H_ALIGN), Ov_Value(Ov_LEFT_ALIGN));
    Ov_Object check = Kept(Checkbox.Create());
    // The test never sets H_ALIGN: moving the box to the right is enough to turn the label's
    // alignment from left to right.
    check.Set(Ov_BOX_ON_LEFT, false);
    EXPECT_EQ(check.Get(Ov_H_ALIGN), Ov_Value(Ov_RIGHT_ALIGN));
}

}  // namespace
