#pragma once

// The part of the Windows API that this program calls, implemented by the stand-in in
// winapi/src. Names, values and behaviour are Windows' own; each concern has its header.

#include "winapi/types.h"     // basic types, handles, RECT, POINT, SIZE, ...
#include "winapi/kernel.h"    // memory blocks, environment, module path, timing, console, ...
#include "winapi/gdi.h"       // device contexts, pens, brushes, bitmaps, regions, drawing
#include "winapi/gdi_text.h"  // fonts, text metrics and text output
#include "winapi/user.h"      // windows, messages, input, cursors, clipboard, message boxes
#include "winapi/mmsystem.h"  // the millisecond clock and multimedia timers
