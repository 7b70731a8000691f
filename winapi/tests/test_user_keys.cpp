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
    for (BYTE modifier : held)
        Winapi_Inject_Key(modifier, TRUE);
    Winapi_Inject_Key(key, TRUE);
    Winapi_Inject_Key(key, FALSE);
    for (BYTE modifier : held)
        Winapi_Inject_Key(modifier, FALSE);
}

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
        Log().clear();
        Type(c.key, c.held);
        Dispatch_All();
        EXPECT_EQ(Characters(), c.characters) << "key " << int(c.key) << " with " << c.held.size() << " held";
    }
    (void)window;
}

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
        if (message == WM_KEYDOWN && wparam == 'C')
            control_state = GetKeyState(VK_CONTROL);
        return std::nullopt;
    };
    Type('C', {VK_CONTROL});
    Dispatch_All();
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP));
    EXPECT_EQ(Log()[0].wparam, WPARAM(VK_CONTROL));
    EXPECT_EQ(Log()[1].wparam, WPARAM('C'));
    EXPECT_EQ(Log()[2].wparam, WPARAM(3));
    EXPECT_LT(control_state, 0);
}

TEST_F(UserKeys, AltMakesSystemKeysAndSystemCharacters)
{
    HWND window = Top_Level();
    Type('F', {VK_MENU});
    Type(VK_F10);
    Dispatch_All();
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP,
                                                 WM_SYSKEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP));
    const Seen f = Log()[1];
    EXPECT_EQ(f.wparam, WPARAM('F'));
    EXPECT_TRUE(HIWORD(f.lparam) & KF_ALTDOWN);
    EXPECT_EQ(Log()[2].wparam, WPARAM('f'));
    EXPECT_FALSE(HIWORD(Log()[5].lparam) & KF_ALTDOWN);
}

TEST_F(UserKeys, AltF4ClosesTheWindowByDefault)
{
    HWND window = Top_Level();
    Type(VK_F4, {VK_MENU});
    Dispatch_All();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(UserKeys, KeyMessagesCarryRepeatAndReleaseBits)
{
    Top_Level();
    Winapi_Inject_Key('A', TRUE);
    Winapi_Inject_Key('A', TRUE);
    Winapi_Inject_Key('A', FALSE);
    Dispatch_All();
    const std::vector<Seen> downs = Seen_Of(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(LOWORD(downs[0].lparam), 1);
    EXPECT_FALSE(HIWORD(downs[0].lparam) & KF_REPEAT);
    EXPECT_TRUE(HIWORD(downs[1].lparam) & KF_REPEAT);
    const Seen up = Seen_Of(WM_KEYUP).at(0);
    EXPECT_TRUE(HIWORD(up.lparam) & KF_UP);
    EXPECT_TRUE(HIWORD(up.lparam) & KF_REPEAT);
    EXPECT_EQ(Characters().size(), 2u);
}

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
    EXPECT_EQ(Seen_Of(WM_KEYDOWN).at(0).wparam, WPARAM(VK_SHIFT));
    Winapi_Inject_Key(VK_RSHIFT, FALSE);
    Type(VK_CAPITAL);
    Dispatch_All();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 1);  // up, and toggled by its one press, as every key
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
    Type(VK_CAPITAL);
    Dispatch_All();
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
    BYTE keys[256];
    ASSERT_TRUE(GetKeyboardState(keys));
    EXPECT_EQ(keys[VK_CAPITAL], 0);
}

TEST_F(UserKeys, KeysGoToTheFocusAndFocusChangesAreAnnounced)
{
    HWND top = Top_Level();
    HWND first = Child(top, 0, 0, 10, 10);
    HWND second = Child(top, 20, 0, 10, 10);
    EXPECT_EQ(SetFocus(first), top);
    EXPECT_EQ(SetFocus(second), first);
    EXPECT_EQ(GetFocus(), second);
    EXPECT_THAT(Messages_Of(nullptr), ElementsAre(WM_KILLFOCUS, WM_SETFOCUS, WM_KILLFOCUS, WM_SETFOCUS));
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
    SetFocus(child);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), child);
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
    EXPECT_THAT(Characters(), ElementsAre('a', 0xB1, 0x93, 0xFA, 0x87, 0x40, 'z'));
    for (const Seen& seen : Seen_Of(WM_CHAR))
        EXPECT_EQ(seen.window, window);
    EXPECT_THAT(Seen_Of(WM_KEYDOWN), IsEmpty());
}
