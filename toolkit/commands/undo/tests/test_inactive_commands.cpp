// Whether the objects of a command are still there, and whether their INACTIVE_COMMANDS let
// the command work on them: the commands' standard allowed tests and the interactors' check.

#include "Command_Test.h"
#include "commands/undo/Ov_Inactive_Commands.h"
#include "commands/undo/Ov_Selective_Undo.h"

namespace {

using namespace command_test;

// A flag of the kind objects switch commands off with (CUT_INACTIVE).
constexpr Ov_Slot_Key cut_inactive{353};

// Fixture for the cut flag: a test starts from an object that passes, changes one condition and
// looks at the answer again.
class Inactive_Commands : public Command_Test {
protected:
    // A shown object in the window.
    Ov_Object Shown(const char* name)
    {
        // The object must be both visible and a part of the window to count as shown. The tests
        // below take away one of the two at a time.
        Ov_Object object = ROOT.Create(name);
        object.Add(Ov_VISIBLE, true);
        window.Add_Part(object);
        return object;
    }

    // The object's INACTIVE_COMMANDS switches the cut off.
    static void Refuse_Cut(const Ov_Object& object)
    {
        // The flag sits on an object of its own, and INACTIVE_COMMANDS of the refusing object
        // points to it.
        Ov_Object flags = ROOT.Create();
        flags.Add(cut_inactive, true);
        // Add is called on a copy of the handle because the parameter is const. The copy names the
        // same object, so the flag reaches the caller's object.
        Ov_Object(object).Add(Ov_INACTIVE_COMMANDS, flags);
    }

    static Ov_Value List_Of(std::initializer_list<Ov_Object> objects)
    {
        // Empty braces give an empty list, which the removed-object test uses as a value naming no
        // object.
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value(object.To_Wrapper()));
        return Ov_Value(list.To_Wrapper());
    }
};

TEST_F(Inactive_Commands, StandardTestAllowsWhileTheObjectsModifiedAreShown)
{
    Ov_Object command = Ov_Command.Create();
    EXPECT_TRUE(Ov_Standard_Selective_Allowed(command));  // OBJECT_MODIFIED 0
    // An invalid command is refused, while a valid one that modified nothing is allowed.
    EXPECT_FALSE(Ov_Standard_Selective_Allowed(Ov_Object()));
    Ov_Object first = Shown("first");
    Ov_Object second = Shown("second");
    command.Set(Ov_OBJECT_MODIFIED, List_Of({first, second}));
    EXPECT_TRUE(Ov_Standard_Selective_Allowed(command));
    // One hidden object out of two is enough to refuse the whole command.
    second.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(Ov_Standard_Selective_Allowed(command));
    // Visible again before it leaves the window, so that the next refusal can only come from the
    // removal.
    second.Set(Ov_VISIBLE, true);
    window.Remove_Part(second);
    EXPECT_FALSE(Ov_Standard_Selective_Allowed(command));
    // OBJECT_MODIFIED may hold a single object as well as a list.
    command.Set(Ov_OBJECT_MODIFIED, first);
    EXPECT_TRUE(Ov_Standard_Selective_Allowed(command));
    // The command still refers to the object here, so the test has to cope with a destroyed one.
    first.Destroy();
    EXPECT_FALSE(Ov_Standard_Selective_Allowed(command));
    second.Destroy();
}

TEST_F(Inactive_Commands, RemovedObjectIsValidWhileItIsVisibleWithoutOwner)
{
    Ov_Object object = Shown("object");
    EXPECT_FALSE(Ov_Valid_Removed_Object(object));
    // With false the objects are expected to be out of their window, so one that still has its
    // owner is refused.
    EXPECT_FALSE(Ov_Objects_Still_Valid(Ov_Value(object.To_Wrapper()), false));
    window.Remove_Part(object);
    EXPECT_TRUE(Ov_Valid_Removed_Object(object));
    EXPECT_TRUE(Ov_Objects_Still_Valid(List_Of({object}), false));
    // Having no owner is not enough: a hidden object fails even after its removal.
    object.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(Ov_Valid_Removed_Object(object));
    object.Destroy();
    EXPECT_FALSE(Ov_Valid_Removed_Object(object));
    // Values that name no object pass.
    for (const Ov_Value& value : {Ov_No_Value, Ov_Value(0), Ov_Value("text"), List_Of({})})
        EXPECT_TRUE(Ov_Objects_Still_Valid(value, true));
}

TEST_F(Inactive_Commands, RepeatOnNewIsRefusedOnASelectionThatSwitchesTheCommandOff)
{
    Ov_Object cut = Ov_Command.Create();
    // The command stores, as an int, the key of the flag it obeys. Objects are asked for that flag
    // in their INACTIVE_COMMANDS.
    cut.Add(Ov_SLOT_FOR_THIS_COMMAND_INACTIVE, int(cut_inactive));
    Ov_Object object = Shown("object");
    // The object that will refuse comes second, so a check that stopped at the first member would
    // miss it.
    Ov_Value selection = List_Of({Shown("other"), object});
    EXPECT_TRUE(Ov_Standard_Selective_New_Allowed(cut, selection, Ov_No_Value));
    Refuse_Cut(object);
    EXPECT_EQ(Ov_Inactive_Slot_Of_Command(cut), cut_inactive);
    EXPECT_FALSE(Ov_Standard_Selective_New_Allowed(cut, selection, Ov_No_Value));
    EXPECT_FALSE(Ov_Command_Active_On_Object_For(object, cut));
    // The command keeps its flag key, but with the check off the key reads as NO_SLOT and the
    // object's flag no longer counts.
    cut.Set(Ov_CHECK_INACTIVE_COMMANDS, false);
    EXPECT_EQ(Ov_Inactive_Slot_Of_Command(cut), NO_SLOT);
    EXPECT_TRUE(Ov_Standard_Selective_New_Allowed(cut, selection, Ov_No_Value));
    // A selection no longer shown is refused whatever the flags.
    object.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(Ov_Standard_Selective_New_Allowed(cut, selection, Ov_No_Value));
}

TEST_F(Inactive_Commands, ActiveTestsTakeObjectsListsOrNothing)
{
    Ov_Object object = Shown("object");
    EXPECT_TRUE(Ov_Command_Active_On_Value(Ov_Value(object.To_Wrapper()), cut_inactive));
    Ov_Object flags = ROOT.Create();
    object.Add(Ov_INACTIVE_COMMANDS, flags);
    EXPECT_TRUE(Ov_Command_Active_On_Object(object, cut_inactive));  // a missing flag counts false
    // The flag object is already attached, so setting the flag on it later is enough to change the
    // answer.
    flags.Add(cut_inactive, true);
    EXPECT_FALSE(Ov_Command_Active_On_Value(Ov_Value(object.To_Wrapper()), cut_inactive));
    EXPECT_FALSE(Ov_Command_Active_On_Value(List_Of({Shown("other"), object}), cut_inactive));
    EXPECT_TRUE(Ov_Command_Active_On_Value(Ov_No_Value, cut_inactive));
    // No value at all passes, but a value that is neither object nor list is a fatal error and not
    // a refusal.
    EXPECT_OV_FATAL(Ov_Command_Active_On_Value(Ov_Value(12), cut_inactive),
                    ov_test::Fatal_Text_After("** Orvane_Error: Wrong type value 12.  Should be obj or list\n"));
}

TEST_F(Inactive_Commands, InteractorRefusesWithBeepAndTrace)
{
    interactor.Add(Ov_CHECK_INACTIVE_COMMANDS, true).Add(Ov_INTER_BEEP_ON_ABORT, true);
    Ov_Object object = Shown("object");
    EXPECT_TRUE(Ov_Command_Allowed_On_Object(object, cut_inactive, interactor));
    Refuse_Cut(object);
    Ov_Command_Trace_Test = Trace_All;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Ov_Command_Allowed_On_Object(object, cut_inactive, interactor));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Inter <interactor> aborting because Ov_SLOT_FOR_THIS_COMMAND_INACTIVE of object <object>\n");
    // The object still carries its flag. The interactor's own switch decides whether the flag is
    // looked at.
    interactor.Set(Ov_CHECK_INACTIVE_COMMANDS, false);
    EXPECT_TRUE(Ov_Command_Allowed_On_Object(object, cut_inactive, interactor));
}

}  // namespace
