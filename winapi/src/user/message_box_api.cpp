// Message boxes and beeps.

#include "user/Back_End_internal.h"
#include "user/Fresh_Start_internal.h"
#include "user/Cp932_internal.h"

#include <winapi_testing.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Shows message boxes through the back end and counts beeps. MessageBoxA writes the text to
// stderr, then takes the back end's answer if there is one. Otherwise it returns the preset
// headless answer, or failing that the box's default button.
std::atomic<int> beeps{0};
std::atomic<int> headless_answer{0};

std::vector<int> Buttons_Of(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    // MB_OK and unknown types give one button, so the list is never empty and size() - 1 below
    // cannot wrap.
    default:
        return {IDOK};
    }
}

int Default_Button(UINT type)
{
    const std::vector<int> buttons = Buttons_Of(type);
    // MB_DEFBUTTON2 is 0x100, giving index 1, which is IDNO for MB_YESNO. An index past the end
    // picks the last button.
    const std::size_t index = std::min<std::size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
    return buttons[index];
}

}  // namespace

namespace user {

// Forgets the beeps and the headless answer (a test's fresh start).
void Reset_Message_Boxes()
{
    beeps = 0;
    headless_answer = 0;
}

}  // namespace user

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
    const std::string shown_text = user::Utf8_From_Cp932(text ? text : "");
    const std::string shown_caption = user::Utf8_From_Cp932(caption ? caption : "Error");
    std::fprintf(stderr, "%s: %s\n", shown_caption.c_str(), shown_text.c_str());
    std::fflush(stderr);
    if (const std::optional<int> pressed = user::Current_Back_End().Show_Message_Box(shown_text, shown_caption, type))
        return *pressed;
    const int answer = headless_answer.load();
    // Zero means no answer was set, so it cannot be used as one.
    return answer ? answer : Default_Button(type);
}

BOOL MessageBeep(UINT)
{
    ++beeps;
    user::Current_Back_End().Beep();
    return TRUE;
}

int Winapi_Beep_Count()
{
    return beeps.load();
}

void Winapi_Set_Message_Box_Answer(int answer)
{
    headless_answer = answer;
}
