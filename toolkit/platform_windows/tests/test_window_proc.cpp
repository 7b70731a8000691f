// The window procedure: mouse and key messages become input events for the event handler,
// and what happens to a window becomes its notices. Input is injected as a user gives it
// and dispatched by the event wait, as in the running program.

#include <thread>

#include "Surface_Test.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Event_Queue.h"

namespace {

using surface_test::Notice;

constexpr std::uint16_t Ov_CODE_CANCEL = 333;

// Adds input helpers to the one-window fixture. Click only injects, so a test has to call
// Dispatch_All before it looks at the handler, whereas Keys dispatches by itself.
class Window_Proc : public surface_test::One_Window_Test {
protected:
    void Click(HWND target, int x, int y)
    {
        Winapi_Inject_Mouse_Button_In(target, VK_LBUTTON, TRUE, x, y);
        Winapi_Inject_Mouse_Button_In(target, VK_LBUTTON, FALSE, x, y);
    }

    // Modifiers go down before the key and come up after it, so they are held for both its press
    // and its release. An empty list types the key alone.
    void Keys(std::initializer_list<BYTE> held, BYTE key)
    {
        for (BYTE modifier : held)
            Winapi_Inject_Key(modifier, TRUE);
        Winapi_Inject_Key(key, TRUE);
        Winapi_Inject_Key(key, FALSE);
        for (BYTE modifier : held)
            Winapi_Inject_Key(modifier, FALSE);
        Dispatch_All();
    }

    std::vector<Notice> Inputs() const { return handler.Of("input"); }
};

// [SECTION] Mouse

TEST_F(Window_Proc, ADoubleClickGivesOneAndTwoClicksAndPlainReleases)
{
    // Both clicks fall on the same point, so the second press counts as a double click. Only the
    // press is marked: its release is a plain LEFT_UP like the first.
    Click(window, 10, 12);
    Click(window, 10, 12);
    Dispatch_All();
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"LEFT_DOWN", "LEFT_UP", "DOUBLE_LEFT_DOWN", "LEFT_UP"}));
    for (const Notice& input : Inputs()) {
        EXPECT_EQ(input.surface, surface);
        EXPECT_EQ(input.a, 10);
        EXPECT_EQ(input.b, 12);
    }
    // After the last release the mouse capture must be gone, while the keyboard focus that came
    // with the click stays on the window.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), window);
}

TEST_F(Window_Proc, TheEventCarriesItsSurfaceTimeAndLocalUser)
{
    // The clock stands still at 5000, which lets the event's time be compared exactly.
    ov_test::Scoped_Manual_Clock clock(5000);
    Winapi_Inject_Mouse_Button_In(window, VK_RBUTTON, TRUE, 3, 4);
    Dispatch_All();
    // The current event is read after the dispatch and still describes the press, because the
    // release is injected only once the checks are done.
    const Ov_Input_Event& event = Ov_Current_Input_Event();
    EXPECT_EQ(event.input_char.Code(), Ov_CODE_RIGHT);
    EXPECT_EQ(event.drawonable, surface);
    EXPECT_EQ(event.time, 5000);
    EXPECT_EQ(int(event.user_id), 0);
    Winapi_Inject_Mouse_Button_In(window, VK_RBUTTON, FALSE, 3, 4);
}

TEST_F(Window_Proc, TracedEventsNameTheirSurfaceByItsTitle)
{
    // The trace switch is global, so it goes off again before the checks, and a failed check
    // cannot leave later tests tracing.
    Ov_Trace_Input_Events = true;
    testing::internal::CaptureStdout();
    Winapi_Inject_Mouse_Button_In(window, VK_LBUTTON, TRUE, 3, 4);
    Dispatch_All();
    std::string traced = testing::internal::GetCapturedStdout();
    Ov_Trace_Input_Events = false;
    EXPECT_THAT(traced, testing::HasSubstr("<><><><><> LEFT_DOWN x=3 y=4 time="));
    EXPECT_THAT(traced, testing::HasSubstr(" drawonable=Top ("));
    Winapi_Inject_Mouse_Button_In(window, VK_LBUTTON, FALSE, 3, 4);
}

TEST_F(Window_Proc, ModifiersOfMouseEventsComeFromTheKeysHeld)
{
    // The modifiers surround both button messages. VK_MENU is the Alt key, which appears as META
    // in the event names, and the prefixes come in the order shift, control, meta. The modifier
    // keys give no events of their own, as the list of exactly two inputs shows.
    Winapi_Inject_Key(VK_SHIFT, TRUE);
    Winapi_Inject_Key(VK_CONTROL, TRUE);
    Winapi_Inject_Key(VK_MENU, TRUE);
    Winapi_Inject_Mouse_Button_In(window, VK_MBUTTON, TRUE, 5, 5);
    Winapi_Inject_Mouse_Button_In(window, VK_MBUTTON, FALSE, 5, 5);
    Winapi_Inject_Key(VK_MENU, FALSE);
    Winapi_Inject_Key(VK_CONTROL, FALSE);
    Winapi_Inject_Key(VK_SHIFT, FALSE);
    Dispatch_All();
    EXPECT_EQ(handler.Inputs(),
              (std::vector<std::string>{"SHIFT_CONTROL_META_MIDDLE_DOWN", "SHIFT_CONTROL_META_MIDDLE_UP"}));
}

TEST_F(Window_Proc, MovesBecomeEventsOnlyWhenWanted)
{
    // The surface has not asked for moves yet, so this one is dropped for good: after the switch
    // only the second move, at x 7, is heard.
    Winapi_Inject_Mouse_Move_In(window, 5, 6);
    Dispatch_All();
    EXPECT_TRUE(Inputs().empty());
    surface->Set_Want_Move_Events(true);
    Winapi_Inject_Mouse_Move_In(window, 7, 8);
    Dispatch_All();
    ASSERT_EQ(Inputs().size(), 1u);
    EXPECT_EQ(Inputs()[0].input_char.Code(), Ov_CODE_MOUSE_MOVED);
    EXPECT_EQ(Inputs()[0].a, 7);
}

TEST_F(Window_Proc, ACapturedDragEndsInTheMultiWindowSurfaceUnderThePointer)
{
    Ov_TW_Drawonable* other = Top_Level(300, 100, 60, 40);
    // Both surfaces have to be multi-window for the drag to pass from one to the other; the next
    // test leaves the flag off the pressing surface. The other surface also asks for moves, or the
    // middle event would not be reported.
    surface->Set_Multi_Window(true);
    other->Set_Multi_Window(true);
    other->Set_Want_Move_Events(true);
    // The press captures the mouse for the first window, so the move and release that follow are
    // given in screen coordinates.
    Winapi_Inject_Mouse_Button_In(window, VK_LBUTTON, TRUE, 10, 10);
    // Into the other window's client area: its client origin is at (304, 123) on the screen.
    Winapi_Inject_Mouse_Move(304 + 5, 123 + 6);
    Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 304 + 7, 123 + 8);
    Dispatch_All();
    std::vector<Notice> inputs = Inputs();
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(inputs[0].surface, surface);
    EXPECT_EQ(inputs[1].surface, other);
    EXPECT_EQ(inputs[1].input_char.Code(), Ov_CODE_MOUSE_MOVED);
    // Positions are relative to the surface that receives the event: screen (309, 129) less the
    // client origin (304, 123) gives (5, 6).
    EXPECT_EQ((std::pair{inputs[1].a, inputs[1].b}), (std::pair{5, 6}));
    EXPECT_EQ(inputs[2].surface, other);
    EXPECT_EQ(inputs[2].input_char.Button_State(), Ov_STATE_UP);
    EXPECT_EQ((std::pair{inputs[2].a, inputs[2].b}), (std::pair{7, 8}));
}

TEST_F(Window_Proc, ACapturedDragStaysWithThePressingSurfaceWithoutMultiWindow)
{
    Ov_TW_Drawonable* other = Top_Level(300, 100, 60, 40);
    other->Set_Multi_Window(true);
    Winapi_Inject_Mouse_Button_In(window, VK_LBUTTON, TRUE, 10, 10);
    Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 304 + 7, 123 + 8);
    Dispatch_All();
    std::vector<Notice> inputs = Inputs();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[1].surface, surface);
    // The release keeps the coordinates of the pressing surface, whose client origin is (104,
    // 123). Screen (311, 131) becomes (207, 8), which lies beyond the window's right edge;
    // captured positions are not clipped to the window.
    EXPECT_EQ((std::pair{inputs[1].a, inputs[1].b}), (std::pair{304 + 7 - 104, 123 + 8 - 123}));
}

// [SECTION] Keys

TEST_F(Window_Proc, ControlWithLettersGivesTheLetterWithControl)
{
    struct Case {
        std::initializer_list<BYTE> held;
        BYTE key;
        std::uint16_t code;
        bool shift;
    };
    // Shift decides the case of a letter: Control+A gives 'a' and Control+Shift+A gives 'A'. A
    // digit keeps its own code.
    const Case cases[] = {
        {{VK_CONTROL}, 'A', 'a', false},
        {{VK_CONTROL, VK_SHIFT}, 'A', 'A', true},
        {{VK_CONTROL}, '5', '5', false},
        // F1's virtual key is the code of the letter p.
        {{VK_CONTROL}, VK_F1, 'p', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key));
        // The cases share one handler, so what the previous case recorded has to go before index 0
        // can mean this case's first event.
        handler.notices.clear();
        Keys(c.held, c.key);
        ASSERT_FALSE(Inputs().empty());
        // Only the first event is compared, since one combination may give several, as Control+C
        // does below.
        const Ov_Input_Char first = Inputs()[0].input_char;
        EXPECT_EQ(first.Code(), c.code);
        EXPECT_TRUE(first.Control());
        EXPECT_EQ(first.Shift(), c.shift);
        EXPECT_FALSE(first.Meta());
    }
}

TEST_F(Window_Proc, CapsLockKeepsControlLettersUpperCase)
{
    // Caps Lock is a toggle: this press and release turns it on, and the same call at the end
    // turns it off again so that the state does not reach other tests.
    Keys({}, VK_CAPITAL);
    // Drops whatever the Caps Lock key itself reported, leaving the control letter first.
    handler.notices.clear();
    Keys({VK_CONTROL}, 'B');
    ASSERT_FALSE(Inputs().empty());
    EXPECT_EQ(Inputs()[0].input_char.Code(), 'B');
    Keys({}, VK_CAPITAL);
}

TEST_F(Window_Proc, ControlCGivesTheLetterThenCancel)
{
    // One keystroke gives two events, in this order: the letter as for other control letters, then
    // the cancel code, which also carries the control flag.
    Keys({VK_CONTROL}, 'C');
    std::vector<Notice> inputs = Inputs();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].input_char.Code(), 'c');
    EXPECT_EQ(inputs[1].input_char.Code(), Ov_CODE_CANCEL);
    EXPECT_TRUE(inputs[1].input_char.Control());
}

TEST_F(Window_Proc, TypedCharactersAndKeysWithoutCharactersBecomeEvents)
{
    Keys({}, 'Q');
    Keys({VK_SHIFT}, '1');
    Keys({}, VK_F5);
    Keys({}, VK_RETURN);
    // A typed character arrives as the character itself, with shift already worked into it, so
    // Shift+1 is "!" without a SHIFT prefix. Keys that have no printable character arrive by name.
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"q", "!", "F5", "RETURN"}));
}

TEST_F(Window_Proc, DoubleByteTextArrivesAsItsTwoBytes)
{
    // The text goes in as three bytes of UTF-8 and comes out as one event for each byte of its
    // double-byte form, lead byte first.
    Winapi_Inject_Text("\xe3\x81\x82");  // HIRAGANA LETTER A: 82 A0 in the Japanese code page
    Dispatch_All();
    std::vector<Notice> inputs = Inputs();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].input_char.Code(), 0x82);
    EXPECT_EQ(inputs[1].input_char.Code(), 0xA0);
}

TEST_F(Window_Proc, TheStopKeyEndsTheLoopAndReachesNoHandler)
{
    // Shift+Alt+F1 clears the flag of the main loop and is swallowed, so no input notice is
    // recorded for it.
    Keys({VK_SHIFT, VK_MENU}, VK_F1);
    EXPECT_FALSE(Ov_Main_Loop_Running);
    EXPECT_TRUE(Inputs().empty());
}

TEST_F(Window_Proc, ControlLettersAsSystemKeysAlsoGetTheSystemsProcessing)
{
    // Control+F4 is the letter s for the program. As a system key (with Alt held while no
    // window has the focus) it is Alt+F4 as well, which asks to close the window.
    Keys({VK_CONTROL}, VK_F4);
    EXPECT_TRUE(handler.Of("destroy").empty());
    // Taking the focus away makes the next keystroke a system key.
    SetFocus(nullptr);
    Keys({VK_CONTROL, VK_MENU}, VK_F4);
    ASSERT_FALSE(Inputs().empty());
    EXPECT_EQ(Inputs().back().input_char.As_Long_String(), "CONTROL_META_s");
    // The close request arrives once, as a destroy notice. The window survives because a handler
    // is set, and a handler decides for itself what closing means.
    EXPECT_EQ(handler.Of("destroy").size(), 1u);
    EXPECT_TRUE(IsWindow(window));
}

// [SECTION] Notices

TEST_F(Window_Proc, ClosingWithAHandlerOnlyTellsTheHandler)
{
    // With a handler set, the request to close becomes a notice and nothing more; it is up to the
    // handler to destroy the surface.
    Winapi_User_Close(window);
    Dispatch_All();
    ASSERT_EQ(handler.Of("destroy").size(), 1u);
    EXPECT_EQ(handler.Of("destroy")[0].surface, surface);
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(Window_Proc, ClosingWithoutAHandlerDestroysTheWindowAndTheSurfaceLetsGo)
{
    // Without a handler nobody can answer the request, so the window really goes. The surface
    // object stays, with a null window handle, and the lookup from window to surface no longer
    // finds it.
    surface->Set_Event_Handler(nullptr);
    Winapi_User_Close(window);
    Dispatch_All();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(surface->Window_Handle(), nullptr);
    EXPECT_EQ(Ov_Drawonable_Of_Window(window), nullptr);
}

TEST_F(Window_Proc, AMoveReplacesTheQueuedConfigureNotice)
{
    Winapi_User_Resize(window, 150, 90);
    Winapi_User_Move(window, 200, 210);
    // The resize queued one notice and the move took its place, so a single operation waits. It
    // carries the latest position and size together: (200, 210) from the move and 150 by 90 from
    // the resize.
    ASSERT_EQ(Ov_Deferred_Operation_Count(), 1);
    Ov_Run_Deferred_Operations();
    std::vector<Notice> configures = handler.Of("configure");
    ASSERT_EQ(configures.size(), 1u);
    EXPECT_EQ((std::vector<int>{configures[0].a, configures[0].b, configures[0].c, configures[0].d}),
              (std::vector<int>{200, 210, 150, 90}));
    int left, top;
    surface->Get_Position(left, top);
    EXPECT_EQ(left, 200);
    EXPECT_EQ(top, 210);
}

TEST_F(Window_Proc, NoticesWaitForTheEventLoop)
{
    // The surface's window changes at once, but the handler hears of it only when the deferred
    // notices are run, not from inside the resize.
    Winapi_User_Resize(window, 70, 45);
    EXPECT_TRUE(handler.Of("configure").empty());
    Dispatch_All();
    EXPECT_EQ(handler.Of("configure").size(), 1u);
}

TEST_F(Window_Proc, RestoringReportsTheIconifyStateAndTheTitleButNoSize)
{
    char text[32];
    surface->Set_Iconify(true);
    Dispatch_All();
    GetWindowTextA(window, text, sizeof text);
    // While iconified the window shows its icon title; restoring brings the surface's title "Top"
    // back.
    EXPECT_STREQ(text, "Icon");
    ASSERT_EQ(handler.Of("iconify").size(), 1u);
    EXPECT_EQ(handler.Of("iconify")[0].a, 1);
    EXPECT_TRUE(surface->Get_Iconified());
    // Forgets the notices of iconifying, so that the checks below see only what restoring brings.
    handler.notices.clear();
    surface->Set_Iconify(false);
    Dispatch_All();
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ(text, "Top");
    ASSERT_EQ(handler.Of("iconify").size(), 1u);
    EXPECT_EQ(handler.Of("iconify")[0].a, 0);
    // Restoring brings the window back at its old size, so no configure notice is due.
    EXPECT_TRUE(handler.Of("configure").empty());
    EXPECT_FALSE(surface->Get_Iconified());
}

TEST_F(Window_Proc, PaintingReportsTheExposedArea)
{
    // A RECT holds edges while the notice holds a size: left 5 to right 25 is reported as width
    // 20, and top 6 to bottom 16 as height 10.
    RECT area{5, 6, 25, 16};
    InvalidateRect(window, &area, TRUE);
    Dispatch_All();
    std::vector<Notice> exposures = handler.Of("exposure");
    ASSERT_EQ(exposures.size(), 1u);
    EXPECT_EQ((std::vector<int>{exposures[0].a, exposures[0].b, exposures[0].c, exposures[0].d}),
              (std::vector<int>{5, 6, 20, 10}));
}

TEST_F(Window_Proc, SizeLimitsHoldWhenTheUserResizes)
{
    // The limits correct the user's request instead of refusing it: 10 by 10 is raised to 30 by
    // 20, and 500 by 500 is cut to 90 by 70.
    surface->Set_Min_Size(30, 20);
    surface->Set_Max_Size(90, 70);
    Winapi_User_Resize(window, 10, 10);
    Dispatch_All();
    int width, height;
    surface->Get_Size(width, height);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 20);
    Winapi_User_Resize(window, 500, 500);
    Dispatch_All();
    surface->Get_Size(width, height);
    EXPECT_EQ(width, 90);
    EXPECT_EQ(height, 70);
}

TEST_F(Window_Proc, MessagesOfWindowsWithoutSurfacesGetDefaultProcessing)
{
    // This window has the toolkit's window class but was created directly, so the window procedure
    // runs for it without finding a surface.
    HWND stray = CreateWindowExA(0, "Ov_TW_Window", "stray", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(stray, nullptr);
    Click(stray, 5, 5);
    Dispatch_All();
    // The default processing of WM_CLOSE destroys the window, which shows that the message was
    // passed on.
    SendMessageA(stray, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(stray));
    EXPECT_TRUE(Inputs().empty());
}

// Destroys the surface it hears from, at the first notice of the kind it waits for.
class Destroying_Handler : public surface_test::Recording_Handler {
public:
    explicit Destroying_Handler(std::string kind) : kind(std::move(kind)) {}
    void Configure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height) override
    {
        // Records first and destroys second, so the notice that triggers the destruction is itself
        // on the list.
        Recording_Handler::Configure_Notify(surface, left, top, width, height);
        Destroy_When("configure", surface);
    }
    void Exposure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height) override
    {
        Recording_Handler::Exposure_Notify(surface, left, top, width, height);
        Destroy_When("exposure", surface);
    }
    void Input_Notify(Ov_Drawonable* surface, Ov_Input_Event& event) override
    {
        Recording_Handler::Input_Notify(surface, event);
        Destroy_When("input", surface);
    }

private:
    void Destroy_When(const std::string& heard, Ov_Drawonable* surface)
    {
        if (heard == kind && !destroyed) {
            // Set before Destroy is called, so that a notice arriving during the destruction
            // cannot start a second one.
            destroyed = true;
            surface->Destroy();
        }
    }

    std::string kind;
    bool destroyed = false;
};

TEST_F(Window_Proc, AHandlerMayDestroyItsSurfaceWhileHearingAKey)
{
    Destroying_Handler destroying("input");
    Ov_TW_Drawonable* doomed = Top_Level(300, 100, 60, 40);
    // The handler will destroy this surface, so it comes off the fixture's list and is not
    // destroyed a second time at the end.
    made.pop_back();
    doomed->Set_Event_Handler(&destroying);
    SetFocus(doomed->Window_Handle());
    // The surface goes while its first key event is being delivered. The rest of this keystroke
    // and all of F5 then have no surface to reach, so "x" stays the only input.
    Keys({}, 'X');
    Keys({}, VK_F5);
    EXPECT_EQ(destroying.Inputs(), (std::vector<std::string>{"x"}));
    EXPECT_EQ(Ov_Mapped_Window_Count(), 2);  // the desktop and the fixture's surface
}

TEST_F(Window_Proc, AHandlerMayDestroyItsSurfaceWhileItsNoticesRun)
{
    Destroying_Handler destroying("configure");
    Ov_TW_Drawonable* doomed = Top_Level(300, 100, 60, 40);
    made.pop_back();
    doomed->Set_Event_Handler(&destroying);
    Winapi_User_Resize(doomed->Window_Handle(), 150, 90);
    // Marks the whole window for painting; UpdateWindow then has the paint handled at once, which
    // queues the exposure notice behind the configure notice.
    InvalidateRect(doomed->Window_Handle(), nullptr, TRUE);
    UpdateWindow(doomed->Window_Handle());
    Winapi_User_Resize(window, 150, 90);
    // Three notices wait in order: the doomed surface's configure, its exposure, and the fixture
    // surface's configure. Running the first destroys the surface while the other two are still
    // queued.
    EXPECT_EQ(Ov_Deferred_Operation_Count(), 3);
    Ov_Run_Deferred_Operations();
    // The destroyed surface's exposure went with it; the other surface's notice still came.
    EXPECT_TRUE(destroying.Of("exposure").empty());
    EXPECT_EQ(handler.Of("configure").size(), 1u);
}

// [SECTION] Events from other threads

TEST_F(Window_Proc, EventsQueuedByAnotherThreadReachTheHandler)
{
    std::thread other([this] {
        Ov_Queue_Input_Event(surface, Ov_Input_Char("LEFT_DOWN", true), 4, 5, Ov_Value(2));
        Ov_Queue_Input_Event(surface, Ov_Input_Char("LEFT_UP", true), 6, 7, Ov_Value(2));
    });
    // Joining before the dispatch makes sure both events are queued. The other thread only queues;
    // the handler is called by the dispatch on the test's own thread.
    other.join();
    Dispatch_All();
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"LEFT_DOWN", "LEFT_UP"}));
    EXPECT_EQ(Inputs()[1].a, 6);
    EXPECT_EQ(Ov_Queued_Input_Event_Count(), 0);
}

TEST_F(Window_Proc, MovesOfOneUserCollapseIntoTheNewest)
{
    Ov_Input_Char move(Ov_CODE_MOUSE_MOVED, false, false, false, 0, 1);
    Ov_Queue_Input_Event(surface, move, 1, 1, Ov_Value(1));
    Ov_Queue_Input_Event(surface, move, 2, 2, Ov_Value(1));
    Ov_Queue_Input_Event(surface, move, 50, 50, Ov_Value(2));
    Ov_Queue_Input_Event(surface, move, 3, 3, Ov_Value(1));
    // User 1's three moves share one entry although user 2's move was queued between them, because
    // collapsing looks at each user separately.
    EXPECT_EQ(Ov_Queued_Input_Event_Count(), 2);
    Dispatch_All();
    std::vector<Notice> inputs = Inputs();
    // The surface never asked for move events, yet these arrive: that setting does not hold back
    // moves queued directly.
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].a, 3);  // user 1's move, in its first place, at its newest position
    EXPECT_EQ(inputs[1].a, 50);
}

TEST_F(Window_Proc, AMoveAfterAnotherEventOfItsUserIsNotCollapsed)
{
    Ov_Input_Char move(Ov_CODE_MOUSE_MOVED, false, false, false, 0, 1);
    Ov_Queue_Input_Event(surface, move, 1, 1, Ov_Value(1));
    // The press stands between the two moves of the same user, so they must stay apart. Merging
    // them would report the pointer at (3, 3) before the press at (2, 2).
    Ov_Queue_Input_Event(surface, Ov_Input_Char("LEFT_DOWN", true), 2, 2, Ov_Value(1));
    Ov_Queue_Input_Event(surface, move, 3, 3, Ov_Value(1));
    EXPECT_EQ(Ov_Queued_Input_Event_Count(), 3);
    // An event without a surface is refused with false and adds nothing, so three events are
    // delivered.
    EXPECT_FALSE(Ov_Queue_Input_Event(nullptr, move, 3, 3, Ov_Value(1)));
    Dispatch_All();
    EXPECT_EQ(Inputs().size(), 3u);
}

TEST_F(Window_Proc, EventsOfADestroyedSurfaceAreDroppedAndTheOthersStillArrive)
{
    Ov_TW_Drawonable* doomed = Top_Level(300, 100, 60, 40);
    made.pop_back();
    // The doomed surface's event stands first in the queue, so the dispatch has to get past it to
    // reach the other one.
    Ov_Queue_Input_Event(doomed, Ov_Input_Char("LEFT_DOWN", true), 1, 1, Ov_Value(1));
    Ov_Queue_Input_Event(surface, Ov_Input_Char("RIGHT_DOWN", true), 2, 2, Ov_Value(1));
    doomed->Destroy();
    Dispatch_All();
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"RIGHT_DOWN"}));
}

}  // namespace
