// The editing commands as the module makes them: the clipboard, the prototypes in their
// order with labels, accelerators, inactive flags and methods, and the ACTIVE formulas that
// grey menu items out by themselves.

#include <string>
#include <vector>

#include "Editing_Test.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Delete_Commands.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/editing/Ov_Undo_Restack_Commands.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "objects/Ov_Object_Iterators.h"
#include "platform_windows/Ov_Input_Char.h"

using namespace editing_test;

namespace {

using Editing_Prototypes = Editing_Test;

// Gives the accelerator in its long spelling, or "none" when the slot holds no valid value, so
// that a missing one can stand in the table as text.
std::string Accelerator_Of(const Ov_Object& prototype)
{
    const Ov_Value& value = prototype.Get(Ov_ACCELERATOR);
    return value.Is_Valid() ? Ov_Input_Char(value).As_Long_String() : "none";
}

// Sends the expected name through the same conversion as the slot's value, so both sides are
// compared in one spelling. The word "none" passes unchanged because it is not a key.
std::string Parsed(const char* name)
{
    return std::string(name) == "none" ? name : Ov_Input_Char(name, true).As_Long_String();
}

TEST_F(Editing_Prototypes, TheModuleMakesTheClipboardAndEighteenCommandsInOrder)
{
    ASSERT_TRUE(Global_Clipboard.Is_Valid());
    EXPECT_STREQ(Global_Clipboard.Get_Name(), "Global_Clipboard");

    // A row points to the global prototype instead of copying it, so the checks look at the very
    // object that the module made.
    struct Expected {
        const Ov_Object* prototype;
        const char* name;
        const char* accelerator;
    };
    const Expected expected[] = {
        {&Set_Property_Command, "Set_Property_Command", "none"},
        {&Delete_Objects_Command, "Delete_Objects_Command", "DELETE"},
        {&Delete_All_Objects_Command, "Delete_All_Objects_Command", "CONTROL_DELETE"},
        {&Cut_Objects_Command, "Cut_Objects_Command", "CONTROL_x"},
        {&Copy_Objects_Command, "Copy_Objects_Command", "CONTROL_c"},
        {&Paste_Objects_Command, "Paste_Objects_Command", "CONTROL_v"},
        {&Duplicate_Objects_Command, "Duplicate_Objects_Command", "CONTROL_d"},
        {&Group_Objects_Command, "Group_Objects_Command", "CONTROL_p"},
        {&Ungroup_Objects_Command, "Ungroup_Objects_Command", "CONTROL_h"},
        {&Undo_Command, "Undo_Command", "CONTROL_z"},
        {&Redo_Command, "Redo_Command", "CONTROL_SHIFT_Z"},
        {&To_Top_Objects_Command, "To_Top_Objects_Command", "CONTROL_>"},
        {&To_Bottom_Objects_Command, "To_Bottom_Objects_Command", "CONTROL_<"},
        {&Quit_No_Ask_Command, "Quit_No_Ask_Command", "CONTROL_q"},
        {&Cycle_Value_Command, "Cycle_Value_Command", "none"},
        {&Open_Command, "Open_Command", "CONTROL_o"},
        {&Save_Command, "Save_Command", "CONTROL_s"},
        {&Save_As_Command, "Save_As_Command", "none"},
    };
    for (const Expected& row : expected) {
        // Adds the row's name to a failure message, since the same checks run for all eighteen
        // rows.
        SCOPED_TRACE(row.name);
        // Stops the test at a prototype that was not made, because the checks below read its name
        // and slots.
        ASSERT_TRUE(row.prototype->Is_Valid());
        EXPECT_STREQ(row.prototype->Get_Name(), row.name);
        EXPECT_EQ(Accelerator_Of(*row.prototype), Parsed(row.accelerator));
        EXPECT_TRUE(row.prototype->Is_Instance_Of(Ov_Command));
    }
    // These two are also instances of a more special prototype than Ov_Command, which the loop
    // above would not notice if it changed.
    EXPECT_TRUE(Paste_Objects_Command.Is_Instance_Of(Ov_From_Other_Create_Command));
    EXPECT_TRUE(Group_Objects_Command.Is_Instance_Of(Ov_From_Other_Create_Command));
}

TEST_F(Editing_Prototypes, ClearRedoAndGroupCarryTheirSettings)
{
    EXPECT_EQ(Delete_Objects_Command.Get(Ov_LABEL), "Clear");
    // The slot holds the key of another slot, stored as a number: the flag that an object's
    // INACTIVE_COMMANDS sets to switch Clear off.
    EXPECT_EQ(int(Delete_Objects_Command.Get(Ov_SLOT_FOR_THIS_COMMAND_INACTIVE)), int(Ov_CLEAR_INACTIVE));
    // Comparing the wrappers tells whether the slot holds this very function; the method is not
    // called here.
    EXPECT_EQ(Ov_Selective_Allowed_Method(Delete_Objects_Command.Get(Ov_SELECTIVE_UNDO_ALLOWED)).Get_Wrapper(),
              Ov_Delete_Selective_Undo_Allowed.Get_Wrapper());
    // Compared with the literal text and not through Parsed, so the long spelling itself is
    // checked too.
    EXPECT_EQ(Ov_Input_Char(To_Top_Objects_Command.Get(Ov_ACCELERATOR)).As_Long_String(), "CONTROL_>");
    EXPECT_EQ(Accelerator_Of(Redo_Command), Parsed("CONTROL_SHIFT_Z"));
    EXPECT_EQ(Redo_Command.Get(Ov_IMPLEMENTATION_PARENT), true);
    EXPECT_EQ(Group_Objects_Command.Get_Object(Ov_ITEM_PROTOTYPE), Ov_Resize_Parts_Group);
    EXPECT_EQ(Set_Property_Command.Get(Ov_SLOT_FOR_VALUE), int(Ov_FILL_STYLE));
    EXPECT_EQ(Cycle_Value_Command.Get(Ov_VALUE), 0);
}

TEST_F(Editing_Prototypes, ClearIsActiveOnlyOnASelectionThatAllowsIt)
{
    Ov_Object clear = Command_Of(Delete_Objects_Command);
    // Nothing is selected yet. The same command is kept through the test, so the later reads also
    // show that ACTIVE follows the selection.
    EXPECT_EQ(clear.Get(Ov_ACTIVE), false);
    Select({p2});
    EXPECT_EQ(clear.Get(Ov_ACTIVE), true);

    Ov_Object flags = ROOT.Create();
    flags.Add(Ov_CLEAR_INACTIVE, true);
    p3.Set(Ov_INACTIVE_COMMANDS, flags, Ov_SET_MAY_CREATE);
    // p2 still allows Clear, but one selected object that forbids it is enough to make the command
    // inactive. The flag on p3 did not matter while only p2 was selected.
    Select({p2, p3});
    EXPECT_EQ(clear.Get(Ov_ACTIVE), false);
    clear.Destroy();
    flags.Destroy();
}

TEST_F(Editing_Prototypes, PasteIsInactiveWithAnEmptyClipboard)
{
    Ov_Object clipboard = ROOT.Create();
    // The slot holds a list without elements rather than no value, so the formula has to look at
    // the length of the list.
    clipboard.Add(Ov_VALUE, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    Ov_Object paste = Command_Of(Paste_Objects_Command);
    // With its own clipboard the command does not depend on what other tests have left in
    // Global_Clipboard.
    paste.Set(Ov_CLIPBOARD, clipboard);
    EXPECT_EQ(paste.Get(Ov_ACTIVE), false);
    // Only the clipboard's value changes, not the command, so ACTIVE must depend on the content of
    // the clipboard it points to.
    clipboard.Set(Ov_VALUE, Value_Of({p1}));
    EXPECT_EQ(paste.Get(Ov_ACTIVE), true);
    paste.Destroy();
    clipboard.Destroy();
}

}  // namespace
