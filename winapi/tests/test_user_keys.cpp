// Keyboard input: key messages, TranslateMessage on a US keyboard, key states, focus and
// typed CP932 text.

#include "User_Test_Window.h"

#include <gmock/gmock.h>

using namespace user_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Presses `key` with `held` keys down, and lets all go.
void Type(BYTE key, std::vector<BYTE> held = {})
{
    // The modifiers go down before the key and come up after it, so both its press and its release
    // happen with them held. This only injects input; the tests call Dispatch_All before they look
    // at the log.
    for (BYTE modifier : held)
        Winapi_Inject_Key(modifier, TRUE);
    Winapi_Inject_Key(key, TRUE);
    Winapi_Inject_Key(key, FALSE);
    for (BYTE modifier : held)
        Winapi_Inject_Key(modifier, FALSE);
}

// Collects the character codes from the logged messages of one kind, in order. By default only
// WM_CHAR counts, so characters typed with Alt, which arrive as WM_SYSCHAR, do not show up.
std::vector<WPARAM> Characters(UINT kind = WM_CHAR)
{
    std::vector<WPARAM> characters;
    for (const Seen& seen : Seen_Of(kind))
        characters.push_back(seen.wparam);
    return characters;
}

}  // namespace

class UserKeys : public User_Test {};

TEST_F(UserKeys, TranslationGivesTheCharactersOfAUsKeyboard)
{
    struct Case {
        std::vector<BYTE> held;
        BYTE key;
        std::vector<WPARAM> characters;
    };
    // Control with a letter gives the letter's place in the alphabet: 'C' is 0x43, and 0x43 - 0x40
    // = 3. The bracket key follows the same rule, as '[' is 0x5B and gives 27. An empty list means
    // that the key must produce no WM_CHAR at all.
    const Case cases[] = {
        {{}, 'A', {'a'}},
        {{VK_SHIFT}, 'A', {'A'}},
        {{VK_RSHIFT}, 'Q', {'Q'}},
        {{}, '1', {'1'}},
        {{VK_SHIFT}, '1', {'!'}},
        {{VK_SHIFT}, '9', {'('}},
        {{}, VK_OEM_2, {'/'}},
        {{VK_SHIFT}, VK_OEM_2, {'?'}},
        {{VK_SHIFT}, VK_OEM_7, {'"'}},
        {{}, VK_SPACE, {' '}},
        {{}, VK_RETURN, {13}},
        {{}, VK_BACK, {8}},
        {{}, VK_TAB, {9}},
        {{}, VK_ESCAPE, {27}},
        {{VK_CONTROL}, 'A', {1}},
        {{VK_CONTROL}, 'C', {3}},
        {{VK_CONTROL}, 'Z', {26}},
        {{VK_CONTROL, VK_SHIFT}, 'A', {1}},
        {{VK_CONTROL}, VK_RETURN, {10}},
        {{VK_CONTROL}, VK_OEM_4, {27}},
        {{}, VK_NUMPAD7, {'7'}},
        {{}, VK_F1, {}},
        {{}, VK_DELETE, {}},
        {{}, VK_LEFT, {}},
        {{VK_CONTROL}, '5', {}},
        {{VK_CONTROL, VK_MENU}, 'A', {}},
    };
    HWND window = Top_Level();
    for (const Case& c : cases) {
        // The log is emptied for each case, so that it holds neither the window's creation nor the
        // characters of the case before.
        Log().clear();
        Type(c.key, c.held);
        Dispatch_All();
        EXPECT_EQ(Characters(), c.characters) << "key " << int(c.key) << " with " << c.held.size() << " held";
    }
    (void)window;
}

// The first press of Caps Lock turns it on: 'A' alone is then upper case, Shift reverses it to
// 'a', and the digit is not affected. The second press turns it off, and the last letter is lower
// case again.
TEST_F(UserKeys, CapsLockTogglesTheLettersCase)
{
    Top_Level();
    Type(VK_CAPITAL);
    Type('A');
    Type('A', {VK_SHIFT});
    Type('1');
    Type(VK_CAPITAL);
    Type('A');
    Dispatch_All();
    EXPECT_THAT(Characters(), ElementsAre('A', 'a', '1', 'a'));
}

TEST_F(UserKeys, ControlCGivesTheKeyDownAndThenCharacterThree)
{
    HWND window = Top_Level();
    SHORT control_state = 0;
    Current_Handler() = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
        // The state has to be read while the key-down is being handled. By the time Dispatch_All
        // returns, Control has been released again.
        if (message == WM_KEYDOWN && wparam == 'C')
            control_state = GetKeyState(VK_CONTROL);
        return std::nullopt;
    };
    Type('C', {VK_CONTROL});
    Dispatch_All();
    // The order is Control down, C down, the character, C up, Control up. The character comes
    // before C's release because it is made when the key-down is translated.
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP));
    EXPECT_EQ(Log()[0].wparam, WPARAM(VK_CONTROL));
    EXPECT_EQ(Log()[1].wparam, WPARAM('C'));
    EXPECT_EQ(Log()[2].wparam, WPARAM(3));
    // GetKeyState reports a key that is down in the top bit, which makes the SHORT negative.
    EXPECT_LT(control_state, 0);
}

TEST_F(UserKeys, AltMakesSystemKeysAndSystemCharacters)
{
    HWND window = Top_Level();
    Type('F', {VK_MENU});
    Type(VK_F10);
    Dispatch_All();
    // The first five messages belong to Alt+F and the last two to F10, which is a system key even
    // without Alt.
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP,
                                                 WM_SYSKEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP));
    const Seen f = Log()[1];
    EXPECT_EQ(f.wparam, WPARAM('F'));
    EXPECT_TRUE(HIWORD(f.lparam) & KF_ALTDOWN);
    // Alt does not change the case: without Shift the character is a small 'f'.
    EXPECT_EQ(Log()[2].wparam, WPARAM('f'));
    // Entry 5 is F10's key-down. Alt was up by then, so its flag must be clear although the
    // message is a system one.
    EXPECT_FALSE(HIWORD(Log()[5].lparam) & KF_ALTDOWN);
}

// Nothing here handles WM_CLOSE, so the window goes through the default handling of Alt+F4 alone.
TEST_F(UserKeys, AltF4ClosesTheWindowByDefault)
{
    HWND window = Top_Level();
    Type(VK_F4, {VK_MENU});
    Dispatch_All();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(UserKeys, KeyMessagesCarryTheScanCodeExtendedRepeatAndReleaseBits)
{
    // lParam: repeat count 1 (bits 0-15), scan code (16-23), extended key (24), Alt held
    // (29), down before (30), released (31). A character has its key-down's lParam.
    struct Case {
        const char* what;
        BYTE key;
        BYTE held;      // 0: none
        WPARAM wparam;  // what the messages carry: the generic modifier
        // The matching release message is this value plus 1, both for WM_KEYDOWN and for
        // WM_SYSKEYDOWN; the sorting below depends on that.
        UINT down_message;
        // The lParams of the first press, of a second press without a release between, and of the
        // release.
        LPARAM down, repeat, up;
    };
    // Take Left: 0x014B0001 is count 1, scan code 0x4B and the extended bit. The repeat adds
    // 0x40000000, and the release adds 0xC0000000. Alt adds 0x20000000 while it is down, so the
    // release of B in Alt+B has it (0xE0300001), but the release of Alt itself does not
    // (0xC0380001).
    const Case cases[] = {
        {"B", 'B', 0, 'B', WM_KEYDOWN, 0x00300001, 0x40300001, LPARAM(0xC0300001)},
        {"A", 'A', 0, 'A', WM_KEYDOWN, 0x001E0001, 0x401E0001, LPARAM(0xC01E0001)},
        {"7", '7', 0, '7', WM_KEYDOWN, 0x00080001, 0x40080001, LPARAM(0xC0080001)},
        {"Return", VK_RETURN, 0, VK_RETURN, WM_KEYDOWN, 0x001C0001, 0x401C0001, LPARAM(0xC01C0001)},
        {"Space", VK_SPACE, 0, VK_SPACE, WM_KEYDOWN, 0x00390001, 0x40390001, LPARAM(0xC0390001)},
        {"Escape", VK_ESCAPE, 0, VK_ESCAPE, WM_KEYDOWN, 0x00010001, 0x40010001, LPARAM(0xC0010001)},
        {"F1", VK_F1, 0, VK_F1, WM_KEYDOWN, 0x003B0001, 0x403B0001, LPARAM(0xC03B0001)},
        {"F12", VK_F12, 0, VK_F12, WM_KEYDOWN, 0x00580001, 0x40580001, LPARAM(0xC0580001)},
        {"the keypad's 7", VK_NUMPAD7, 0, VK_NUMPAD7, WM_KEYDOWN, 0x00470001, 0x40470001, LPARAM(0xC0470001)},
        {"Left", VK_LEFT, 0, VK_LEFT, WM_KEYDOWN, 0x014B0001, 0x414B0001, LPARAM(0xC14B0001)},
        {"Up", VK_UP, 0, VK_UP, WM_KEYDOWN, 0x01480001, 0x41480001, LPARAM(0xC1480001)},
        {"Right", VK_RIGHT, 0, VK_RIGHT, WM_KEYDOWN, 0x014D0001, 0x414D0001, LPARAM(0xC14D0001)},
        {"Down", VK_DOWN, 0, VK_DOWN, WM_KEYDOWN, 0x01500001, 0x41500001, LPARAM(0xC1500001)},
        {"Insert", VK_INSERT, 0, VK_INSERT, WM_KEYDOWN, 0x01520001, 0x41520001, LPARAM(0xC1520001)},
        {"Delete", VK_DELETE, 0, VK_DELETE, WM_KEYDOWN, 0x01530001, 0x41530001, LPARAM(0xC1530001)},
        {"Home", VK_HOME, 0, VK_HOME, WM_KEYDOWN, 0x01470001, 0x41470001, LPARAM(0xC1470001)},
        {"End", VK_END, 0, VK_END, WM_KEYDOWN, 0x014F0001, 0x414F0001, LPARAM(0xC14F0001)},
        {"Page Up", VK_PRIOR, 0, VK_PRIOR, WM_KEYDOWN, 0x01490001, 0x41490001, LPARAM(0xC1490001)},
        {"Page Down", VK_NEXT, 0, VK_NEXT, WM_KEYDOWN, 0x01510001, 0x41510001, LPARAM(0xC1510001)},
        {"Control", VK_CONTROL, 0, VK_CONTROL, WM_KEYDOWN, 0x001D0001, 0x401D0001, LPARAM(0xC01D0001)},
        {"left Control", VK_LCONTROL, 0, VK_CONTROL, WM_KEYDOWN, 0x001D0001, 0x401D0001, LPARAM(0xC01D0001)},
        {"right Control", VK_RCONTROL, 0, VK_CONTROL, WM_KEYDOWN, 0x011D0001, 0x411D0001, LPARAM(0xC11D0001)},
        {"right Shift", VK_RSHIFT, 0, VK_SHIFT, WM_KEYDOWN, 0x00360001, 0x40360001, LPARAM(0xC0360001)},
        {"left Alt", VK_LMENU, 0, VK_MENU, WM_SYSKEYDOWN, 0x20380001, 0x60380001, LPARAM(0xC0380001)},
        {"right Alt", VK_RMENU, 0, VK_MENU, WM_SYSKEYDOWN, 0x21380001, 0x61380001, LPARAM(0xC1380001)},
        {"Alt+B", 'B', VK_MENU, 'B', WM_SYSKEYDOWN, 0x20300001, 0x60300001, LPARAM(0xE0300001)},
        {"Control+Delete", VK_DELETE, VK_CONTROL, VK_DELETE, WM_KEYDOWN, 0x01530001, 0x41530001,
         LPARAM(0xC1530001)},
    };
    Top_Level();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().clear();
        if (c.held)
            Winapi_Inject_Key(c.held, TRUE);
        Winapi_Inject_Key(c.key, TRUE);
        // A second press with no release between is what a held key sends, and it sets the bit for
        // "down before".
        Winapi_Inject_Key(c.key, TRUE);
        Winapi_Inject_Key(c.key, FALSE);
        if (c.held)
            Winapi_Inject_Key(c.held, FALSE);
        Dispatch_All();
        std::vector<LPARAM> downs, ups, characters;
        // Comparing wparam as well keeps out the messages of the held modifier: in Alt+B, Alt
        // sends WM_SYSKEYDOWN too, but with VK_MENU.
        for (const Seen& seen : Log()) {
            if (seen.message == c.down_message && seen.wparam == c.wparam)
                downs.push_back(seen.lparam);
            else if (seen.message == c.down_message + 1 && seen.wparam == c.wparam)
                ups.push_back(seen.lparam);
            else if (seen.message == WM_CHAR || seen.message == WM_SYSCHAR)
                characters.push_back(seen.lparam);
        }
        EXPECT_THAT(downs, ElementsAre(c.down, c.repeat));
        EXPECT_THAT(ups, ElementsAre(c.up));
        // Keys such as F1 and the arrows make no character. Where there are characters, there is
        // one for each press, with the lParam of that press.
        if (!characters.empty()) {
            EXPECT_THAT(characters, ElementsAre(c.down, c.repeat));
        }
    }
}

// The two states change at different moments. GetAsyncKeyState follows the input as soon as it is
// injected, while GetKeyState changes only once the key's message has been retrieved.
TEST_F(UserKeys, KeyStatesFollowTheRetrievedMessagesAndTheAsyncStateTheInput)
{
    Top_Level();
    Winapi_Inject_Key(VK_RSHIFT, TRUE);
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    Dispatch_All();
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_RSHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_LSHIFT), 0);
    // The message carries the generic Shift even though the right one was pressed; the key states
    // above tell the two sides apart.
    EXPECT_EQ(Seen_Of(WM_KEYDOWN).at(0).wparam, WPARAM(VK_SHIFT));
    Winapi_Inject_Key(VK_RSHIFT, FALSE);
    Type(VK_CAPITAL);
    Dispatch_All();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 1);  // up, and toggled by its one press, as every key
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
    Type(VK_CAPITAL);
    Dispatch_All();
    // The low bit flips with each press, so the second press brings Caps Lock back to 0.
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
    BYTE keys[256];
    ASSERT_TRUE(GetKeyboardState(keys));
    EXPECT_EQ(keys[VK_CAPITAL], 0);
}

TEST_F(UserKeys, AKeyReleasedAfterItsWindowWentIsUpInTheThreadsKeyState)
{
    // Control-Q closes a window while both keys are down; the releases then reach no window.
    struct Case {
        const char* what;
        // When true, the releases are injected before the window is destroyed, otherwise after it.
        bool resolved_before_the_window_goes;
    };
    const Case cases[] = {
        {"released once the window is gone", false},
        {"released while it was there, its messages not yet retrieved", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND window = Top_Level();
        SetFocus(window);
        Winapi_Inject_Key(VK_CONTROL, TRUE);
        Winapi_Inject_Key('Q', TRUE);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, TRUE, 150, 150);
        Dispatch_All();
        ASSERT_LT(GetKeyState(VK_CONTROL), 0);
        ASSERT_LT(GetKeyState(VK_LBUTTON), 0);
        if (c.resolved_before_the_window_goes) {
            Winapi_Inject_Key('Q', FALSE);
            Winapi_Inject_Key(VK_CONTROL, FALSE);
            Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 150, 150);
            MSG message;
            // The filter lets through only WM_TIMER, so this call retrieves none of the releases.
            // It makes the pending input get its messages while the window still exists.
            EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
        }
        DestroyWindow(window);
        if (!c.resolved_before_the_window_goes) {
            Winapi_Inject_Key('Q', FALSE);
            Winapi_Inject_Key(VK_CONTROL, FALSE);
            Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 150, 150);
        }
        Dispatch_All();
        // The left Control is checked beside the generic one, since a press of VK_CONTROL counts
        // as the left key.
        for (BYTE key : {BYTE(VK_CONTROL), BYTE(VK_LCONTROL), BYTE('Q'), BYTE(VK_LBUTTON)}) {
            // Only the down bit matters here. The toggle bit may be left at 1 by the presses, so
            // the state is not compared with 0.
            EXPECT_GE(GetKeyState(key), 0) << int(key);
            EXPECT_EQ(GetAsyncKeyState(key), 0) << int(key);
        }
    }
    // A press no window takes changes nothing.
    Winapi_Inject_Key(VK_SHIFT, TRUE);
    // Each case has destroyed its window, so this press has no window to go to.
    Dispatch_All();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
}

TEST_F(UserKeys, KeysGoToTheFocusAndFocusChangesAreAnnounced)
{
    HWND top = Top_Level();
    HWND first = Child(top, 0, 0, 10, 10);
    HWND second = Child(top, 20, 0, 10, 10);
    // SetFocus returns the window that had the focus before; the new top-level window had it
    // already.
    EXPECT_EQ(SetFocus(first), top);
    EXPECT_EQ(SetFocus(second), first);
    EXPECT_EQ(GetFocus(), second);
    EXPECT_THAT(Messages_Of(nullptr), ElementsAre(WM_KILLFOCUS, WM_SETFOCUS, WM_KILLFOCUS, WM_SETFOCUS));
    // Entry 2 is the second WM_KILLFOCUS: it goes to the window that loses the focus and names the
    // one that gains it in wParam.
    EXPECT_EQ(Log()[2].window, first);
    EXPECT_EQ(HWND(Log()[2].wparam), second);
    Log().clear();
    Type('X');
    Dispatch_All();
    EXPECT_THAT(Messages_Of(second), ElementsAre(WM_KEYDOWN, WM_CHAR, WM_KEYUP));
}

TEST_F(UserKeys, FocusOnAnotherTopLevelWindowActivatesIt)
{
    HWND first = Top_Level();
    HWND second = Top_Level();
    HWND child = Child(first, 0, 0, 10, 10);
    // The second window was created last and is the active one, so giving the focus to a child of
    // the first must also switch the active window.
    SetFocus(child);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), child);
    // The first WM_ACTIVATE goes to the window being deactivated, before the new one gets its own.
    EXPECT_EQ(Seen_Of(WM_ACTIVATE).at(0).window, second);
    SetFocus(nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    Type('X');  // no focus: the active window gets system keys
    Dispatch_All();
    EXPECT_EQ(Seen_Of(WM_SYSKEYDOWN).at(0).window, first);
}

TEST_F(UserKeys, TypedTextArrivesAsCp932BytesLeadByteFirst)
{
    HWND window = Top_Level();
    Winapi_Inject_Text("a\xEF\xBD\xB1\xE6\x97\xA5\xE2\x91\xA0\xF0\x9F\x98\x80z");  // a, half-width A, 日, ①, 😀, z
    Dispatch_All();
    // The half-width letter is one byte, 0xB1, while the two full-width characters arrive as two
    // messages each, such as 0x93 and then 0xFA. The emoji has no CP932 code and leaves nothing
    // behind, so 'z' follows directly.
    EXPECT_THAT(Characters(), ElementsAre('a', 0xB1, 0x93, 0xFA, 0x87, 0x40, 'z'));
    for (const Seen& seen : Seen_Of(WM_CHAR))
        EXPECT_EQ(seen.window, window);
    // Injected text arrives as characters only, with no key messages around them.
    EXPECT_THAT(Seen_Of(WM_KEYDOWN), IsEmpty());
}
