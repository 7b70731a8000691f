#pragma once

// Ov_Flash: makes an object blink on the screen so that the user can find it, or explains
// in words why it cannot be seen: it is not a graphical object, it is invisible, it lies
// outside its owners' bounds, it hangs from no window of the screen, or its window has no
// drawing surface.

#include <iosfwd>

#include <windows.h>

class Ov_Object;

// Writes the explanations to the stream. With `flash` false it only checks; the result is
// whether the object can be flashed (and, flashing, has been: its frame inverted 16 times,
// a pause after each, which leaves the window as it was).
bool Ov_Flash(const Ov_Object& object, std::ostream& stream, bool flash);

// What the flash waits with between two frames; Ov_Sleep unless replaced (tests count the
// pauses instead of waiting them out).
using Ov_Flash_Pause_Procedure = void(DWORD milliseconds);
extern Ov_Flash_Pause_Procedure* Ov_Flash_Pause;
