// The interactor module's start within the toolkit's: where it runs among the modules, the
// names it registers, the prototype it makes, the connections it makes to the windows and
// the commands (a click on a shown window reaches an interactor; a destroyed window lets
// go of its interactor list), and its clean-up.

#include <windows.h>
#include <winapi_testing.h>

#include <cstdlib>
#include <string>

#include "Ov_Test_Support.h"
#include "Started_Toolkit_Environment.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Initialize.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Window_Demons.h"
#include "graphics/Ov_Window_Event_Handler.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace {

// The toolkit, started once for the whole program.
[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

using Started_Interactors = ::testing::Test;

TEST_F(Started_Interactors, ModuleRunsRightAfterTheCommands)
{
    Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head();
    while (entry && std::string(entry->Name()) != "Command_Basics")
        entry = entry->Next();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Next(), nullptr);
    EXPECT_STREQ(entry->Next()->Name(), "Inter_Basics");
    EXPECT_EQ(entry->Next()->Priority(), 3.2f);
    EXPECT_EQ(entry->Priority(), 3.1f);
    // The commands' prototypes are made by then; DEFAULT is a fixed key whose name the
    // widgets' module registers, so the commands leave it unnamed.
    EXPECT_TRUE(Ov_Multiple_Undo_Object.Is_Instance_Of(Ov_Undo_Handler));
    EXPECT_TRUE(Ov_Select_Command.Is_Instance_Of(Ov_Command));
    EXPECT_FALSE(Ov_Slot_Name_Exists("DEFAULT"));
}

TEST_F(Started_Interactors, SlotNamesOfInteractorsCommandsAndUsersAreRegistered)
{
    struct Case {
        Ov_Slot_Key key;
        const char* name;
    };
    const Case cases[] = {
        {186, "START_WHEN"},         {198, "COMMAND"},           {220, "AS_LINE"},
        {231, "TEXT_CHECK_LEGAL_METHOD"}, {292, "~CURRENT_STATE~"}, {293, "~INTER_LIST~"},
        {300, "~WINDOW_WANT_MOVE_CNT~"}, {303, "~INITIAL_REF_OBJECT~"}, {327, "UNDO_METHOD"},
        {360, "~IMPLEMENTATION_CHILD~"}, {379, "LAST_UNDONE_COMMAND"}, {502, "USER_ID"},
        {503, "~INTERNAL_USER_ID"},  {504, "LAST_USER_ID"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Ov_Get_Slot_Name(c.key), c.name);
        EXPECT_EQ(Ov_Get_Slot_Key(c.name), c.key);
    }
}

TEST_F(Started_Interactors, WindowsInputAndCommandTracesGoToTheInteractors)
{
    EXPECT_EQ(Ov_Window_Input_Dispatch, &Ov_Dispatch_Window_Event);
    EXPECT_EQ(Ov_Command_Trace_Test, &Ov_Inter_Trace_Object_On);
    EXPECT_EQ(Ov_Window_Inter_List_Release, &Ov_Release_Window_Inter_List);
    EXPECT_NE(Ov_Inter_Global_List(), nullptr);
}

TEST_F(Started_Interactors, PrototypeHasItsDefaultsAndItsOwnCommand)
{
    ASSERT_TRUE(Ov_Interactor.Is_Valid());
    EXPECT_STREQ(Ov_Interactor.Get_Name(), "Ov_Interactor");
    Ov_Object command = Ov_Interactor.Get_Object(Ov_COMMAND);
    EXPECT_STREQ(command.Get_Name(), "Ov_Command_in_Interactor");
    EXPECT_TRUE(command.Is_Instance_Of(Ov_Command));
    EXPECT_EQ(command.Get_Object(Ov_SAVED_OLD_OWNER), Ov_Interactor);
    EXPECT_EQ(Ov_Interactor.Get(Ov_PRIORITY).Get_Tag(), Ov_DOUBLE_TAG);
    EXPECT_EQ(double(Ov_Interactor.Get(Ov_PRIORITY)), 1.0);
    EXPECT_EQ(int(Ov_Interactor.Get(Ov_USER_ID)), -2);
    EXPECT_TRUE(Ov_Input_Char(Ov_Interactor.Get(Ov_START_WHEN)).Matches(Ov_Input_Char("LEFT_DOWN", true)));
    EXPECT_TRUE(Ov_Input_Char(Ov_Interactor.Get(Ov_STOP_WHEN)).Matches(Ov_Input_Char("RIGHT_UP", true)));
    EXPECT_TRUE(Ov_Input_Char(Ov_Interactor.Get(Ov_ABORT_WHEN)).Matches(Ov_Input_Char("CONTROL_g", true)));
    // An instance keeps its own state, never its prototype's.
    for (Ov_Slot_Key key : {Ov_LAST_WINDOW, Ov_LAST_WINDOWS, Ov_CURRENT_STATE, Ov_OLD_VALUE, Ov_INTERNAL_USER_ID})
        EXPECT_EQ(Ov_Interactor.Get_Inherit_Rule(key), 0) << Ov_Get_Slot_Name(key);
}

// Everything the main loop does for one click, from the window system to the interactor.
TEST_F(Started_Interactors, ClickOnAShownWindowReachesItsInteractor)
{
    Ov_Object window = Ov_Window.Create("win");
    window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 150);
    Ov_Screen.Add_Part(window);
    Ov_Object box = Ov_Rectangle.Create("box");
    box.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
    window.Add_Part(box);
    Ov_Object interactor = Ov_Interactor.Create("inter");
    box.Add_Part(interactor);
    Ov_Handle_Events_Once(false);
    HWND handle = static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle();
    Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, TRUE, 15, 16);
    Ov_Handle_Events_Once(false);
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(interactor.Get_Object(Ov_START_OBJECT), box);
    EXPECT_EQ(int(interactor.Get(Ov_FIRST_Y)), 16);
    Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, FALSE, 15, 16);
    Ov_Handle_Events_Once(false);
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_WAITING);

    Ov_Priority_List::Cursor walk(Ov_Window_Inter_List(window));
    ASSERT_NE(walk.Peek(), nullptr);
    window.Destroy();
    EXPECT_EQ(walk.Peek(), nullptr);  // emptied, and let go by the window
}

// In a child process, so that the other tests keep their toolkit.
TEST(Interactor_Cleanup, TakesTheModuleDownWithItsConnections)
{
    EXPECT_EXIT(
        {
            Ov_Cleanup();
            bool clean = !Ov_Window_Input_Dispatch && !Ov_Command_Trace_Test && !Ov_Window_Inter_List_Release &&
                         !Ov_Inter_Global_List() && !Ov_Interactor.Get_Data() && !Ov_Command.Get_Data() &&
                         !Ov_Undo_Handler.Get_Data() && !Ov_Select_Command.Get_Data() &&
                         !Ov_Single_Undo_Object.Get_Data() && !Ov_Multiple_Undo_Object.Get_Data();
            std::_Exit(clean ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
