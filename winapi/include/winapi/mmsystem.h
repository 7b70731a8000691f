#pragma once

// Multimedia services: the millisecond clock and one-shot timers.

#include "winapi/types.h"

// Milliseconds since the process started, as a 32-bit count that wraps after 49.7 days.
DWORD timeGetTime();
