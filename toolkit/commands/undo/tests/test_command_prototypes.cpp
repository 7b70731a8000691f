// The command module: its method types, its named procedures and formulas, and the command
// and undo-handler prototypes with their defaults.

#include <sstream>

#include "Command_Test.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "commands/undo/Ov_Undo_Handlers.h"
#include "objects/Ov_Type_Tags.h"

using ::testing::ElementsAre;

namespace {

using namespace command_test;

using Command_Prototypes = Command_Test;

TEST_F(Command_Prototypes, MethodTypesCarryTheirNames)
{
    // Only the first element names std::pair; the element type is deduced from it, and the other
    // braces convert to that type.
    for (auto [tag, name] :
         {std::pair{Ov_Selective_Allowed_Method::Type_Tag(), "Ov_Selective_Allowed_Method"},
          {Ov_Selective_New_Allowed_Method::Type_Tag(), "Ov_Selective_New_Allowed_Method"},
          {Ov_Selective_Repeat_New_Method::Type_Tag(), "Ov_Selective_Repeat_New_Method"},
          {Ov_Handler_Selective_Undo_Method::Type_Tag(), "Ov_Handler_Selective_Undo_Method"},
          {Ov_Handler_Selective_Repeat_New_Method::Type_Tag(), "Ov_Handler_Selective_Repeat_New_Method"}}) {
        EXPECT_STREQ(Ov_Type_Name_Of(tag), name);
        // A method type must be registered in the method class as well as named.
        EXPECT_EQ(Ov_Type_Class(tag), Ov_METHOD_CLASS);
    }
}

// The text printed is the name given to each method's wrapper, so a wrapper built with the wrong
// string would show here. A formula is asked for its name directly.
TEST_F(Command_Prototypes, ProceduresAndFormulasPrintByName)
{
    std::ostringstream printed;
    printed << single_undo_register_command << " " << multiple_perform_redo << " " << Ov_Standard_Selective_Allowed
            << " " << Ov_Selective_New_Allowed_Return_False << " " << handler_perform_selective_repeat_on_new << " "
            << handler_selective_new_allowed << " " << multiple_redo_allowed_form.Get_Name();
    EXPECT_EQ(printed.str(), "single_undo_register_command multiple_perform_redo Ov_Standard_Selective_Allowed "
                             "Ov_Selective_New_Allowed_Return_False handler_perform_selective_repeat_on_new "
                             "handler_selective_new_allowed multiple_redo_allowed_form");
    // A method stored in a value keeps its name when turned into text, which the defaults tests
    // below rely on.
    EXPECT_EQ(Ov_Value(Ov_Selective_Allowed_Return_True).As_Text(), std::string("Ov_Selective_Allowed_Return_True"));
}

TEST_F(Command_Prototypes, CommandInstanceHasTheDefaults)
{
    // The instance is made from a prototype further down, so the values read below also show that
    // the defaults reach it through inheritance.
    Ov_Object command = Ov_Object_Create_Command.Create();
    EXPECT_TRUE(command.Is_Instance_Of(Ov_Command));
    EXPECT_TRUE(Ov_Select_Command.Is_Instance_Of(Ov_Defines_A_Collection_Command));
    EXPECT_TRUE(Ov_From_Other_Create_Command.Is_Instance_Of(Ov_Create_Command));
    EXPECT_EQ(Ov_String(command.Get(Ov_LABEL)), "A command");
    EXPECT_TRUE(bool(command.Get(Ov_ACTIVE)));
    EXPECT_TRUE(bool(command.Get(Ov_CHECK_INACTIVE_COMMANDS)));
    EXPECT_FALSE(bool(command.Get(Ov_DEFAULT)));
    // The slots exist and hold 0, so they can be read without an error value; 0 is what execution
    // takes as having no method.
    for (Ov_Slot_Key key : {Ov_DO_METHOD, Ov_UNDO_METHOD, Ov_REDO_METHOD, Ov_SELECTIVE_UNDO_METHOD,
                            Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD})
        EXPECT_EQ(int(command.Get(key)), 0);
    EXPECT_EQ(command.Get(Ov_SELECTIVE_UNDO_ALLOWED).As_Text(), std::string("Ov_Standard_Selective_Allowed"));
    EXPECT_EQ(command.Get(Ov_SELECTIVE_REPEAT_SAME_ALLOWED).As_Text(), std::string("Ov_Standard_Selective_Allowed"));
    EXPECT_EQ(command.Get(Ov_SELECTIVE_REPEAT_NEW_ALLOWED).As_Text(),
              std::string("Ov_Standard_Selective_New_Allowed"));
    // The interactor or widget that ran a command is never inherited.
    Ov_Command.Set(Ov_SAVED_OLD_OWNER, 5);
    // The slot was set on the prototype after the instance was made, and still the instance
    // reports it missing rather than 5.
    EXPECT_EQ(command.Get(Ov_SAVED_OLD_OWNER, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
}

TEST_F(Command_Prototypes, NewHandlersHaveNothingToUndoOrRedo)
{
    Ov_Object multiple = Ov_Multiple_Undo_Object.Create();
    EXPECT_TRUE(multiple.Is_Instance_Of(Ov_Undo_Handler));
    EXPECT_EQ(int(multiple.Get(Ov_COMMAND)), 0);
    EXPECT_EQ(int(multiple.Get(Ov_LAST_UNDONE_COMMAND)), 0);
    // COMMAND is 0 here, not a list, so the formula returns no value instead of asking for a first
    // entry. REDO_ALLOWED does likewise when LAST_UNDONE_COMMAND holds no object.
    EXPECT_EQ(multiple.Get(Ov_UNDO_ALLOWED), Ov_No_Value);
    EXPECT_EQ(multiple.Get(Ov_REDO_ALLOWED), Ov_No_Value);
    EXPECT_EQ(multiple.Get(Ov_SELECTIVE_UNDO_METHOD).As_Text(), std::string("handler_perform_selective_undo"));
    Ov_Object single = Ov_Single_Undo_Object.Create();
    // The single handler undoes and redoes the same entry in COMMAND, so it has no slot for an
    // undone one.
    EXPECT_EQ(single.Get(Ov_LAST_UNDONE_COMMAND, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_EQ(single.Get(Ov_UNDO_ALLOWED), Ov_No_Value);
    EXPECT_EQ(int(single.Get(Ov_SELECTIVE_UNDO_METHOD)), 0);
    // The general handler registers nothing by itself; its two kinds supply the procedure.
    EXPECT_EQ(int(Ov_Undo_Handler.Create().Get(Ov_REGISTER_COMMAND)), 0);
}

// The interactors' module destroys the prototypes at its clean-up; the next start makes them
// again as new.
TEST_F(Command_Prototypes, PrototypesCanBeDestroyedAndMadeAgain)
{
    // A second handle is needed, since the global one is reset by the destruction and could no
    // longer tell whether the object itself is gone.
    Ov_Object old_command = Ov_Command;
    Ov_Object handler = Ov_Multiple_Undo_Object.Create();
    Ov_Destroy_Command_Prototypes();
    EXPECT_FALSE(old_command.Is_Valid());
    // Instances go with their prototype, so a handler made by a program does not survive the
    // clean-up.
    EXPECT_FALSE(handler.Is_Valid());
    for (const Ov_Object* prototype : {&Ov_Command, &Ov_Select_Command, &Ov_Undo_Handler, &Ov_Single_Undo_Object,
                                       &Ov_Multiple_Undo_Object})
        EXPECT_FALSE(prototype->Get_Data());
    testing::internal::CaptureStderr();
    Ov_Make_Command_Prototypes();
    // Making the prototypes a second time must write no complaint, for instance about names
    // already in use.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(Ov_Multiple_Undo_Object.Get_Name(), "Ov_Multiple_Undo_Object");
    // The links between prototypes must lead to the new Ov_Command, not to the one destroyed.
    EXPECT_TRUE(Ov_From_Other_Create_Command.Is_Instance_Of(Ov_Command));
}

}  // namespace
