// Interactors on the window system: input injected as a user gives it reaches them through
// the window procedure and the windows' event handler; pop-up waits run their nested event
// loop until an interactor of the dialog finishes them, the program quits or the dialog
// goes; and interactors that open a dialog while the dispatch of their own event is under
// way leave that dispatch sound.

#include <windows.h>
#include <winapi_testing.h>

#include <string>

#include "Interactor_Test.h"
#include "Winapi_Test_State.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Modal_Wait.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_TW_Deferred_Operations.h"
#include "platform_windows/Ov_TW_Drawonable.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// [SECTION] What the dialogs of the tests do

// The dialog the interactors of a test open, and how its interactor ends the wait.
enum class Ending { finish, quit, destroy };
Ov_Object dialog;
Ending ending = Ending::finish;
bool ask_modally = true;

std::string Value_Text(const Ov_Value& value)
{
    return value.Has_Value() ? value.As_Text() : "none";
}

// Opens the dialog (modally unless asked otherwise) and logs its answer.
void Ask_Dialog()
{
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(dialog, answer, ask_modally);
    actions.push_back("answer " + Value_Text(answer));
}

// A stop method that stops and then asks the dialog, as a button that opens one does.
void Stop_And_Ask(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    logging_stop(interactor, object, window, event);
    Ask_Dialog();
}
Ov_Inter_Internal_Method::Wrapper stop_and_ask_wrapper(Stop_And_Ask, "test_stop_and_ask");

// A start method that starts and then asks the dialog.
void Start_And_Ask(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    logging_start(interactor, object, window, event);
    Ask_Dialog();
}
Ov_Inter_Internal_Method::Wrapper start_and_ask_wrapper(Start_And_Ask, "test_start_and_ask");

// The stop method of the dialog's button: ends the wait as the test asks.
void Stop_And_End_Wait(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    logging_stop(interactor, object, window, event);
    switch (ending) {
    case Ending::finish:
        Ov_Finish_Pop_Up_Waiting(dialog, 42);
        break;
    case Ending::quit:
        Ov_Stop_Main_Loop();
        break;
    case Ending::destroy:
        dialog.Destroy();
        break;
    }
}
Ov_Inter_Internal_Method::Wrapper stop_and_end_wait_wrapper(Stop_And_End_Wait, "test_stop_and_end_wait");

// A start method that logs the window of the event too: for interactors of every window.
void Start_In_Window(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    actions.push_back("start " + Name_Of(interactor) + " in " + Name_Of(window));
    Ov_Inter_Start_Method(interactor, object, window, event);
}
Ov_Inter_Internal_Method::Wrapper start_in_window_wrapper(Start_In_Window, "test_start_in_window");

// A wait whose dialog never hears its click would wait for ever: the watchdog ends it.
void Stop_Waiting_Test(Ov_Object, Ov_Time&)
{
    ADD_FAILURE() << "the wait did not end within 10 s";
    Ov_Stop_Main_Loop();
}
Ov_Timer_Method::Wrapper stop_waiting_test_wrapper(Stop_Waiting_Test, "test_stop_waiting_test");

// [SECTION] The fixture

// The root prototypes on the headless display's root surface, a black box prototype, the
// command and interactor prototypes; a window "win" at (100, 100) with a box at (10, 10) and
// the interactor "inter" on it; and the hidden window "dialog" at (150, 130), below "win",
// with a box and the interactor "button", whose stop ends the wait.
class Window_System_Test : public ::testing::Test {
    ov_test::Scoped_Value<bool> main_loop_running{Ov_Main_Loop_Running, true};
    ov_test::Scoped_Value<Ov_Window_Input_Procedure*> input_dispatch{Ov_Window_Input_Dispatch};
    ov_test::Scoped_Value<Ov_Trace_Test_Procedure*> command_trace_test{Ov_Command_Trace_Test};
    ov_test::Scoped_Value<Ov_Window_Inter_List_Release_Procedure*> inter_list_release{Ov_Window_Inter_List_Release};

protected:
    Window_System_Test()
    {
        EXPECT_TRUE(ov_test::Start_Headless_Window_System());
        Start_Graphics_For_Test();
        Start_Interactors_For_Test();
        Ov_Make_Screen_Prototype(Ov_Get_Root_Drawonable(nullptr));
        Ov_Make_Window_Prototype(Ov_Style(1.0, 1.0, 1.0));
        Ov_Make_Graphical_Object_Prototype();
        box = Ov_Graphical_Object.Create("Black_Box");
        box.Set(Ov_DRAW_METHOD, Ov_Draw_Method(&test_box_draw_wrapper, Test_Box_Draw));
        box.Add(Ov_FILL_STYLE, Ov_Style(0.0, 0.0, 0.0).To_Wrapper());
        Ov_Make_Command_Prototypes();
        Ov_Make_Inter_Global_List();
        Ov_Make_Interactor_Prototype();
        Ov_Connect_Interactors();

        // The dialog lies under the window, and over the part of it right of x = 50: a
        // click there reaches the dialog only once its pop-up has raised it.
        dialog = Shown_Window("dialog", 150, 130);
        dialog.Set(Ov_VISIBLE, false);
        button = Interactor_On(Box_In(dialog, "dialog_box"), "button");
        window = Shown_Window("win", 100, 100);
        inter = Interactor_On(Box_In(window, "box"), "inter");
        button.Set(Ov_INTER_STOP_METHOD, Ov_Value(&stop_and_end_wait_wrapper));
        ending = Ending::finish;
        ask_modally = true;
        Pump();
        actions.clear();
        beeps_before = Winapi_Beep_Count();
        watchdog = ROOT.Create("watchdog");
        watchdog.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&stop_waiting_test_wrapper, Stop_Waiting_Test)));
        Ov_Register_Timer(Ov_Time(10000), watchdog, Ov_DO_METHOD, true);
    }
    ~Window_System_Test() override
    {
        Ov_Stop_Timer(watchdog, Ov_DO_METHOD);
        watchdog.Destroy();
        dialog = Ov_Object();
        Ov_Clear_Modal_Windows();
        // The windows go first, while their interactor lists are still released with them.
        for (Ov_Object* prototype : {&Ov_Window, &box}) {
            Ov_Object doomed = std::exchange(*prototype, Ov_Object());
            doomed.Destroy();
        }
        Inter_Basics_Cleanup();
        for (Ov_Object* prototype : {&Ov_Graphical_Object, &Ov_Screen}) {
            Ov_Object doomed = std::exchange(*prototype, Ov_Object());
            doomed.Destroy();
        }
        Ov_Run_Deferred_Operations();
        ov_test::Finish_Window_System();
    }

    // A window of 200 x 150 shown on the screen at that place.
    static Ov_Object Shown_Window(const char* name, int left, int top)
    {
        Ov_Object shown = Ov_Window.Create(name);
        shown.Set(Ov_TITLE, name).Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 150);
        Ov_Screen.Add_Part(shown);
        Pump();
        return shown;
    }

    // A black box at (10, 10) of 20 x 20 in the owner.
    Ov_Object Box_In(const Ov_Object& owner, const char* name)
    {
        Ov_Object part = box.Create(name);
        part.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
        Ov_Object(owner).Add_Part(part);
        return part;
    }

    // An interactor under the owner whose state methods log what they do.
    static Ov_Object Interactor_On(const Ov_Object& owner, const char* name)
    {
        Ov_Object interactor = Ov_Interactor.Create(name);
        for (auto [key, method] : {std::pair{Ov_INTER_START_METHOD, &logging_start},
                                   {Ov_INTER_RUNNING_METHOD, &logging_running},
                                   {Ov_INTER_STOP_METHOD, &logging_stop},
                                   {Ov_INTER_ABORT_METHOD, &logging_abort}})
            interactor.Set(key, Ov_Value(*method));
        Ov_Object(owner).Add_Part(interactor);
        Pump();
        return interactor;
    }

    static Ov_TW_Drawonable* Surface_Of(const Ov_Object& shown)
    {
        return static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(shown));
    }

    // A press and a release of the left button at a point of the window (its own surface's
    // coordinates), taken from the queue when the program next looks at its events.
    static void Click(const Ov_Object& at, int x, int y)
    {
        HWND handle = Surface_Of(at)->Window_Handle();
        Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, TRUE, x, y);
        Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, FALSE, x, y);
    }

    // Lets the program take every queued message, as its main loop does.
    static void Pump()
    {
        MSG message;
        for (int pass = 0; pass < 50; ++pass) {
            Ov_Handle_Events_Once(false);
            if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) && !Ov_Run_Deferred_Operations())
                return;
        }
        ADD_FAILURE() << "messages keep coming";
    }

    int Beeps() const { return Winapi_Beep_Count() - beeps_before; }

    Ov_Object box, window, inter, button, watchdog;
    int beeps_before = 0;
};

// [SECTION] Input from the window system

TEST_F(Window_System_Test, InputReachesTheInteractorsAndMovesOnlyWhileOneRuns)
{
    HWND handle = Surface_Of(window)->Window_Handle();
    Winapi_Inject_Mouse_Move_In(handle, 12, 12);  // nothing runs: the window reports no moves
    Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, TRUE, 15, 15);
    Pump();
    EXPECT_TRUE(Surface_Of(window)->Wants_Move_Events());
    Winapi_Inject_Mouse_Move_In(handle, 18, 18);
    Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, FALSE, 18, 18);
    Pump();
    EXPECT_THAT(actions, ElementsAre("start inter box", "running inter win", "stop inter win"));
    EXPECT_FALSE(Surface_Of(window)->Wants_Move_Events());
    EXPECT_EQ(int(inter.Get(Ov_FIRST_X)), 15);
    EXPECT_EQ(int(inter.Get(Ov_INTERIM_X)), 18);
}

// An interactor with MULTI_OWNERS listing an object of another window hears the release of a
// drag that ends over that window, where the window system delivers it.
TEST_F(Window_System_Test, DragIntoAnotherWindowOfAMultiWindowInteractorEndsThere)
{
    Ov_Object other = Shown_Window("other", 100, 400);
    Ov_Value_List owners;
    owners.Add(Box_In(other, "other_box").To_Wrapper());
    inter.Set(Ov_MULTI_OWNERS, owners.To_Wrapper());
    Pump();
    EXPECT_TRUE(Surface_Of(window)->Is_Multi_Window());
    EXPECT_TRUE(Surface_Of(other)->Is_Multi_Window());
    Winapi_Inject_Mouse_Button_In(Surface_Of(window)->Window_Handle(), VK_LBUTTON, TRUE, 15, 15);
    Winapi_Inject_Mouse_Button_In(Surface_Of(other)->Window_Handle(), VK_LBUTTON, FALSE, 50, 60);
    Pump();
    EXPECT_THAT(actions, ElementsAre("start inter box", "stop inter other"));
    EXPECT_EQ(inter.Get_Object(Ov_WINDOW), other);
    EXPECT_EQ(int(inter.Get(Ov_INTERIM_X)), 50);
}

// [SECTION] Waits

// The blocked click is given to a window apart from the dialog: clicking a window brings it
// to the top, whether its input is taken or not.
TEST_F(Window_System_Test, ModalDialogBlocksTheOtherWindowsUntilItsButtonFinishesIt)
{
    Ov_Object other = Shown_Window("other", 100, 400);
    Interactor_On(Box_In(other, "other_box"), "other_inter");
    Click(other, 15, 15);  // refused: the dialog is in front
    Click(dialog, 15, 15);
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(dialog, answer, true);
    EXPECT_EQ(int(answer), 42);
    EXPECT_THAT(actions, ElementsAre("start button dialog_box", "stop button dialog"));
    EXPECT_EQ(Beeps(), 1);  // at the press; the release went silently
    EXPECT_FALSE(bool(dialog.Get(Ov_VISIBLE)));
    EXPECT_EQ(int(dialog.Get(Ov_WAITING_FOR_COMPLETION)), 0);
    EXPECT_FALSE(Ov_Front_Modal_Window().Is_Valid());
    Click(window, 15, 15);
    Pump();
    EXPECT_THAT(actions, ElementsAre("start button dialog_box", "stop button dialog", "start inter box",
                                     "stop inter win"));
}

TEST_F(Window_System_Test, NonModalWaitLeavesTheOtherWindowsUsable)
{
    Ov_Object other = Shown_Window("other", 100, 400);
    Interactor_On(Box_In(other, "other_box"), "other_inter");
    Click(other, 15, 15);
    Click(dialog, 15, 15);
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(dialog, answer, false);
    EXPECT_EQ(int(answer), 42);
    EXPECT_THAT(actions, ElementsAre("start other_inter other_box", "stop other_inter other",
                                     "start button dialog_box", "stop button dialog"));
    EXPECT_EQ(Beeps(), 0);
}

// A wait that is not finished ends all the same when the program quits (with the dialog's
// completion value as it stands) or the dialog goes (with no value); either way the dialog
// blocks no window afterwards.
TEST_F(Window_System_Test, WaitEndsWhenTheProgramQuitsOrTheDialogGoes)
{
    struct Case {
        Ending ending;
        const char* answer;
    };
    for (const Case& c : {Case{Ending::quit, "0"}, Case{Ending::destroy, "none"}}) {
        SCOPED_TRACE(c.answer);
        // What quitting left behind: the loop stopped, and the dialog still marked waited for.
        Ov_Main_Loop_Running = true;
        if (dialog.Is_Valid())
            dialog.Set(Ov_WAITING_FOR_COMPLETION, 0, Ov_SET_MAY_CREATE);
        ending = c.ending;
        Click(dialog, 15, 15);
        Ov_Value answer;
        Ov_Pop_Up_Window_And_Wait(dialog, answer, true);
        EXPECT_EQ(Value_Text(answer), c.answer);
        EXPECT_FALSE(Ov_Front_Modal_Window().Is_Valid());
    }
    EXPECT_FALSE(dialog.Is_Valid());
}

// [SECTION] Dialogs opened in the middle of a dispatch

// The stop of "inter" opens the dialog, whose own events are dispatched by the nested loop
// while the dispatch of the release that stopped "inter" is under way. Both walk the global
// list; the outer walk goes on where it was, and the multi-window interactor "every" sees
// the release of the dialog and then the release of the window.
TEST_F(Window_System_Test, InteractorOpeningADialogLetsTheWalkGoOnAfterIt)
{
    inter.Set(Ov_INTER_STOP_METHOD, Ov_Value(&stop_and_ask_wrapper)).Set(Ov_RUN_ALSO, true);
    button.Set(Ov_RUN_ALSO, true);
    Ov_Object every = Interactor_On(Box_In(window, "every_box"), "every");
    every.Set(Ov_INTER_START_METHOD, Ov_Value(&start_in_window_wrapper));
    every.Set(Ov_MULTI_OWNERS, true).Set(Ov_START_WHERE_TEST, true).Set(Ov_CONTINUOUS, false);
    every.Set(Ov_START_WHEN, "LEFT_UP").Set(Ov_PRIORITY, 0.5f);
    Pump();
    Click(window, 15, 15);
    Click(dialog, 15, 15);
    Pump();
    EXPECT_THAT(actions, ElementsAre("start inter box", "stop inter win", "start button dialog_box",
                                     "stop button dialog", "start every in dialog", "answer 42",
                                     "start every in win"));
    EXPECT_EQ(int(window.Get(Ov_OBJECT_IN_PROGRESS)), 0);
}

// Two click starts are pending on the box; the first to start opens the dialog, whose first
// press settles (drops) the other one while the outer settling still means to visit it.
// While the wait lasts, the window whose event opened the dialog counts as busy, so its
// pending start is dropped with the crash guard's message.
TEST_F(Window_System_Test, DialogOpenedByAClickStartDropsTheOtherPendingStartSafely)
{
    inter.Set(Ov_START_WHEN, "LEFT_CLICK").Set(Ov_INTER_START_METHOD, Ov_Value(&start_and_ask_wrapper));
    Ov_Object other_click = Interactor_On(inter.Get_Owner(), "other_click");
    other_click.Set(Ov_START_WHEN, "LEFT_CLICK");
    Click(window, 15, 15);
    Click(dialog, 15, 15);  // its press settles the pending start and goes no further
    Click(dialog, 15, 15);
    testing::internal::CaptureStderr();
    Pump();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "** Processing events for window <win> but crashed last time, so aborting deferred.\n");
    EXPECT_THAT(actions, ElementsAre("start inter box", "start button dialog_box", "stop button dialog",
                                     "answer 42"));
    EXPECT_EQ(Ov_Deferred_Start_Count(), 0);
    EXPECT_EQ(int(window.Get(Ov_OBJECT_IN_PROGRESS)), 0);
}

// While a wait opened by an interactor of a window lasts, that window counts as busy with
// the event that opened it, and its events are skipped as those of a window whose event
// processing broke off; the dialog and the other windows go on working.
TEST_F(Window_System_Test, WindowWhoseInteractorWaitsForADialogSkipsItsEventsMeanwhile)
{
    dialog.Set(Ov_LEFT, 400);  // clear of the window, which a click brings to the top
    ask_modally = false;
    inter.Set(Ov_INTER_STOP_METHOD, Ov_Value(&stop_and_ask_wrapper));
    Pump();
    Click(window, 15, 15);
    Click(window, 15, 15);
    Click(dialog, 15, 15);
    testing::internal::CaptureStderr();
    Pump();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "** Processing events for window <win> but crashed last time, so skipping it.\n"
              "** Processing events for window <win> but crashed last time, so skipping it.\n");
    EXPECT_THAT(actions, ElementsAre("start inter box", "stop inter win", "start button dialog_box",
                                     "stop button dialog", "answer 42"));
    EXPECT_EQ(int(window.Get(Ov_OBJECT_IN_PROGRESS)), 0);
}

}  // namespace
