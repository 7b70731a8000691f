#pragma once

// Internal header: what decides whether a press activates the window it lands in.
// FIXME: these belong in the public user header beside WM_SETCURSOR and the WS_EX_ styles; they
// wait here until every library is rebuilt for it.

#ifndef WM_MOUSEACTIVATE
// Sent to the window a press lands in while its top-level window is not active: wparam the
// top-level window, lparam the hit-test code and the press message.
#define WM_MOUSEACTIVATE 0x0021
// The answers: the press activates its top-level window or not (the "eat" forms activate as
// the others do; the press is delivered all the same).
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4
// A top-level window that a press never activates.
#define WS_EX_NOACTIVATE 0x08000000
#endif
