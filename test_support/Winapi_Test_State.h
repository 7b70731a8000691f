#pragma once

// The Windows stand-in's process-wide settings that tests change (the clock, the headless
// screen, the profile file and the window system), with scoped guards that give each back
// when the test ends, however it ends. A test program may then run all its tests in one
// process, in any order and more than once. Header only: for test programs linking winapi.

#include <windows.h>
#include <winapi_testing.h>

namespace ov_test {

// The headless screen's size when a program starts.
inline constexpr int Start_Screen_Width = 1280;
inline constexpr int Start_Screen_Height = 1024;

// A manual clock reading `now` for the scope (Winapi_Advance_Clock moves it), then the
// real clock again.
class Scoped_Manual_Clock {
public:
    explicit Scoped_Manual_Clock(DWORD now) { Winapi_Use_Manual_Clock(now); }
    ~Scoped_Manual_Clock() { Winapi_Use_Real_Clock(); }
    Scoped_Manual_Clock(const Scoped_Manual_Clock&) = delete;
    Scoped_Manual_Clock& operator=(const Scoped_Manual_Clock&) = delete;
};

// A black headless screen of another size for the scope, then a black one of the start size.
class Scoped_Screen_Size {
public:
    Scoped_Screen_Size(int width, int height) { Winapi_Set_Screen_Size(width, height); }
    ~Scoped_Screen_Size() { Winapi_Set_Screen_Size(Start_Screen_Width, Start_Screen_Height); }
    Scoped_Screen_Size(const Scoped_Screen_Size&) = delete;
    Scoped_Screen_Size& operator=(const Scoped_Screen_Size&) = delete;
};

// The profile read from `path` for the scope, then the user's own again. The window system
// reads it at its next reset.
class Scoped_Profile_File {
public:
    explicit Scoped_Profile_File(const char* path) { Winapi_Set_Profile_File(path); }
    ~Scoped_Profile_File() { Winapi_Set_Profile_File(nullptr); }
    Scoped_Profile_File(const Scoped_Profile_File&) = delete;
    Scoped_Profile_File& operator=(const Scoped_Profile_File&) = delete;
};

// Starts a window test on the headless back end with nothing left by an earlier test: no
// window, class, queued input or timer, the real clock, and no profile (so that the user's
// own win.ini changes nothing). False when a display back end was chosen already.
[[nodiscard]] inline bool Start_Headless_Window_System()
{
    if (!Winapi_Use_Headless_Back_End())
        return false;
    Winapi_Use_Real_Clock();
    Winapi_Set_Profile_File("/nonexistent/win.ini");
    Winapi_Reset_Window_System();
    return true;
}

// Ends a window test: forgets its windows, classes, input and timers, and gives back the
// user's profile and the real clock.
inline void Finish_Window_System()
{
    Winapi_Reset_Window_System();
    Winapi_Set_Profile_File(nullptr);
    Winapi_Use_Real_Clock();
}

}  // namespace ov_test
