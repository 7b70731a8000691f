#pragma once

// The window notices that wait for the next step of the event loop. What Windows reports
// about a window (its size, position, iconify state, uncovered areas) arrives in the middle
// of message handling; the surface records it here and the event wait runs the records
// between messages, so that the window's event handler sees each change at a quiet moment.

class Ov_TW_Drawonable;

// What a record runs: the surface and four integers.
using Ov_Deferred_Procedure = void(Ov_TW_Drawonable* surface, int a, int b, int c, int d);

// Appends a record; it runs after every record appended before it.
void Ov_Defer_Operation(Ov_Deferred_Procedure* procedure, Ov_TW_Drawonable* surface, int a = 0, int b = 0,
                        int c = 0, int d = 0);

// Runs and removes every record in order, also those that running ones append; true when
// any was pending.
bool Ov_Run_Deferred_Operations();

// Removes the surface's records of that procedure (every record of the surface when the
// procedure is null).
void Ov_Remove_Deferred_Operations(Ov_TW_Drawonable* surface, Ov_Deferred_Procedure* procedure);

// The number of records waiting.
int Ov_Deferred_Operation_Count();
