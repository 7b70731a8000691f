// The SDL back end: the display's events as input and window changes.

#include "user/Sdl_Back_End_internal.h"

#include "user/Cp932_internal.h"
#include "user/Input_internal.h"
#include "user/Window_Placement_internal.h"
#include "user/Window_Surface_internal.h"
#include "user/Window_internal.h"

#include <SDL.h>

#include <cstring>

namespace user {

namespace {

// Turns SDL events into the window system's own input and window changes. Mouse, key and text
// events become Input_Event values given to Inject, with SDL's key positions mapped to virtual
// keys and mouse positions moved to screen coordinates. Window events are first noted in the
// native window's record where they tell its place, size or minimized state. They reach the
// program only where they differ from what the window already has, so that the display's echo of a
// change made by the program is not taken for the user's.
struct Key_Mapping {
    SDL_Scancode scancode;
    // 0 stands for no key; Handle drops such events.
    BYTE virtual_key;
    // Tells apart keys that share a virtual key: Return and the keypad's Enter are both VK_RETURN,
    // and only Enter is extended.
    bool extended;
};

// The keys of a US keyboard by their position; letters, digits and F-keys are computed.
constexpr Key_Mapping key_map[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN, false},     {SDL_SCANCODE_ESCAPE, VK_ESCAPE, false},
    {SDL_SCANCODE_BACKSPACE, VK_BACK, false},    {SDL_SCANCODE_TAB, VK_TAB, false},
    {SDL_SCANCODE_SPACE, VK_SPACE, false},       {SDL_SCANCODE_MINUS, VK_OEM_MINUS, false},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS, false},   {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, false},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, false}, {SDL_SCANCODE_BACKSLASH, VK_OEM_5, false},
    {SDL_SCANCODE_NONUSHASH, VK_OEM_5, false},   {SDL_SCANCODE_SEMICOLON, VK_OEM_1, false},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7, false},  {SDL_SCANCODE_GRAVE, VK_OEM_3, false},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA, false},   {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, false},
    {SDL_SCANCODE_SLASH, VK_OEM_2, false},       {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, false},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, true}, {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, false},
    {SDL_SCANCODE_PAUSE, VK_PAUSE, false},       {SDL_SCANCODE_INSERT, VK_INSERT, true},
    {SDL_SCANCODE_HOME, VK_HOME, true},          {SDL_SCANCODE_PAGEUP, VK_PRIOR, true},
    {SDL_SCANCODE_DELETE, VK_DELETE, true},      {SDL_SCANCODE_END, VK_END, true},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT, true},      {SDL_SCANCODE_RIGHT, VK_RIGHT, true},
    {SDL_SCANCODE_LEFT, VK_LEFT, true},          {SDL_SCANCODE_DOWN, VK_DOWN, true},
    {SDL_SCANCODE_UP, VK_UP, true},              {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, true},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, true},   {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, false},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, false}, {SDL_SCANCODE_KP_PLUS, VK_ADD, false},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN, true},    {SDL_SCANCODE_KP_0, VK_NUMPAD0, false},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, false}, {SDL_SCANCODE_APPLICATION, VK_APPS, true},
    {SDL_SCANCODE_EXECUTE, VK_EXECUTE, false},   {SDL_SCANCODE_HELP, VK_HELP, false},
    {SDL_SCANCODE_SELECT, VK_SELECT, false},     {SDL_SCANCODE_LCTRL, VK_LCONTROL, false},
    {SDL_SCANCODE_LSHIFT, VK_LSHIFT, false},     {SDL_SCANCODE_LALT, VK_LMENU, false},
    {SDL_SCANCODE_LGUI, VK_LWIN, true},          {SDL_SCANCODE_RCTRL, VK_RCONTROL, true},
    {SDL_SCANCODE_RSHIFT, VK_RSHIFT, false},     {SDL_SCANCODE_RALT, VK_RMENU, true},
    {SDL_SCANCODE_RGUI, VK_RWIN, true},
};

// The virtual key of a key by its position on a US keyboard; 0 for keys it lacks.
Key_Mapping Key_Of(SDL_Scancode scancode)
{
    // SDL numbers the letters in a row and their virtual keys are the capital letters' ASCII
    // codes, so SDL_SCANCODE_C, two after A, gives 'A' + 2 = 'C'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return {scancode, BYTE('A' + (scancode - SDL_SCANCODE_A)), false};
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return {scancode, BYTE('1' + (scancode - SDL_SCANCODE_1)), false};
    // SDL puts 0 after 9, not before 1, so it cannot share the sum above. The keypad's 0 is in the
    // table for the same reason.
    if (scancode == SDL_SCANCODE_0)
        return {scancode, BYTE('0'), false};
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return {scancode, BYTE(VK_F1 + (scancode - SDL_SCANCODE_F1)), false};
    // F13 to F24 do not follow F12 in SDL's numbering, though their virtual keys do: F14 gives
    // VK_F1 + 12 + 1.
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
        return {scancode, BYTE(VK_F1 + 12 + (scancode - SDL_SCANCODE_F13)), false};
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return {scancode, BYTE(VK_NUMPAD1 + (scancode - SDL_SCANCODE_KP_1)), false};
    for (const Key_Mapping& mapping : key_map) {
        if (mapping.scancode == scancode)
            return mapping;
    }
    return {scancode, 0, false};
}

// The virtual key of a mouse button; 0 for others, such as the side buttons, whose events Handle
// then ignores.
UINT Button_Of(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return VK_LBUTTON;
    case SDL_BUTTON_MIDDLE:
        return VK_MBUTTON;
    case SDL_BUTTON_RIGHT:
        return VK_RBUTTON;
    default:
        return 0;
    }
}

// SDL counts mouse positions from the corner of its own window, which here holds just the client
// area. With that corner at 100, 80 on the screen, 5, 7 becomes 105, 87.
POINT On_Screen(HWND__& top, int x, int y)
{
    const POINT origin = Client_Origin_On_Screen(top);
    return POINT{origin.x + x, origin.y + y};
}

bool Is_Ascii(const char* text)
{
    for (const char* at = text; *at; ++at) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // pass as ASCII. Empty text counts as ASCII too, so it types nothing.
        if (static_cast<unsigned char>(*at) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

void Sdl_Back_End::Handle(const SDL_Event& event)
{
    // The wake event's number is a member and no constant, so it cannot be a case of the switch.
    // It carries no input; taking it only clears the pending mark.
    if (event.type == wake_event_) {
        wake_pending_ = false;
        return;
    }
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Events whose window Window_Of does not find are dropped, here and in the cases below.
        if (HWND__* top = Window_Of(event.motion.windowID)) {
            Input_Event move;
            move.kind = Input_Event::Kind::Mouse_Move;
            move.point = On_Screen(*top, event.motion.x, event.motion.y);
            Inject(move);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (HWND__* top = Window_Of(event.button.windowID); top && Button_Of(event.button.button)) {
            Input_Event press;
            press.kind = Input_Event::Kind::Mouse_Button;
            press.button = Button_Of(event.button.button);
            press.down = event.type == SDL_MOUSEBUTTONDOWN;
            // SDL counts the clicks, so the second press of a double-click carries 2. A press
            // counts as at least one, and a release has none.
            press.clicks = press.down ? std::max<int>(event.button.clicks, 1) : 0;
            press.point = On_Screen(*top, event.button.x, event.button.y);
            Inject(press);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, and each repeat is injected as another
        // press.
        if (const Key_Mapping key = Key_Of(event.key.keysym.scancode); key.virtual_key) {
            Input_Event stroke;
            stroke.kind = Input_Event::Kind::Key;
            stroke.virtual_key = key.virtual_key;
            stroke.extended = key.extended;
            stroke.down = event.type == SDL_KEYDOWN;
            Inject(stroke);
        }
        break;
    case SDL_TEXTINPUT:
        // Plain keys make their characters through TranslateMessage; only text that no key
        // made (an input method's) arrives here, as CP932 bytes.
        if (!Is_Ascii(event.text.text)) {
            // One event per byte: a two-byte CP932 character arrives as two Char events, lead byte
            // first.
            for (const char byte : Cp932_From_Utf8(event.text.text)) {
                Input_Event typed;
                typed.kind = Input_Event::Kind::Char;
                typed.character = BYTE(byte);
                Inject(typed);
            }
        }
        break;
    case SDL_WINDOWEVENT:
        Handle_Window_Event(event);
        break;
    default:
        break;  // what the window system has no use for
    }
}

void Sdl_Back_End::Handle_Window_Event(const SDL_Event& event)
{
    HWND__* top = Window_Of(event.window.windowID);
    if (!top || !top->surface)
        return;
    Native_Window* native = Native_Of(*top);
    // Most cases below can run the program's window procedure, which may destroy the window; the
    // guard keeps it usable until the end.
    Window_Guard guard(*top);
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
        // Sends the program no message: exposure only sets the flag on the surface, and the update
        // region is left alone.
        top->surface->drawn = true;
        break;
    case SDL_WINDOWEVENT_MOVED: {
        native->position = POINT{event.window.data1, event.window.data2};
        const POINT client = Client_Origin_On_Screen(*top);
        // The native window is the client area, so SDL's position is compared with the client
        // origin. Move_By_User takes the corner of the frame instead: with a border of 4 on the
        // left, a position of 104 gives 104 - 4 = 100.
        if (client.x != event.window.data1 || client.y != event.window.data2)
            Move_By_User(*top, event.window.data1 - (top->client_rect.left - top->window_rect.left),
                         event.window.data2 - (top->client_rect.top - top->window_rect.top));
        break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        native->size = SIZE{event.window.data1, event.window.data2};
        // The size is the client area's for the same reason. When it is already the window's,
        // nothing is sent.
        if (event.window.data1 != top->Client_Width() || event.window.data2 != top->Client_Height())
            Resize_By_User(*top, event.window.data1, event.window.data2);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        native->minimized = true;
        // Goes through WM_SYSCOMMAND, so the program's procedure can act on it or refuse, as with
        // restoring and closing below. A window that is already minimized hears nothing.
        if (!top->Is_Minimized())
            Send(*top, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        native->minimized = false;
        if (top->Is_Minimized())
            Send(*top, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Send(*top, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // While one window has been asked to take the keyboard, focus reports from others are late
        // and would activate the wrong window. The awaited report, or 0 for none awaited, lets the
        // code go on.
        if (keyboard_asked_for_ && keyboard_asked_for_ != event.window.windowID)
            break;  // an earlier window's: the program has activated another since
        keyboard_asked_for_ = 0;
        // A window that is already active is not activated again, so the program sees no second
        // round of messages.
        if (!top->destroyed && (top->style & WS_VISIBLE) && Active_Window() != top)
            Activate(*top);
        break;
    default:
        break;
    }
}

}  // namespace user
