#pragma once

// Invalidation and redraw. Changed graphical objects report the area they last covered and
// the area they cover now to their owners' invalid methods (Ov_Prev_State.h); the reports
// travel up through groups until they reach a window, whose invalid method merges them into
// the window's pending area (Ov_Window_Change.h). The window's draw method then applies the
// pending surface work and redraws just that area, normally through an off-screen buffer
// shared by all windows of the screen, and copies the finished area to the window.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Calls the object's ~DRAW_METHOD~ with the same arguments.
void Ov_Draw_Object(const Ov_Object& object, Ov_Drawonable* surface, int x_offset, int y_offset);

// Calls the owner's ~INVALID_METHOD~ with the same arguments. An owner without one (a
// graphical object made a part of a plain object) is reported and ends the program.
void Ov_Invalidate_Part(const Ov_Object& owner, const Ov_Object& part, int left, int top, int width, int height);

// Queues the restack demon for a graphical object's VISIBLE slot on the graphics demon
// queue, so that the next update redraws the object where it is; other objects are ignored.
void Ov_Mark_Object_Changed(const Ov_Object& object);

// When the window has pending work, takes its record off the changed-window list and calls
// its draw method at once, without the crash guard and without running demons.
void Ov_Update_Window(const Ov_Object& window);

// The demon queue of the graphics layer: the one shared from ROOT, which the screen adopts
// when it is made. The update runs it and prevents it while it flushes and draws.
Ov_Demon_Queue& Ov_Graphics_Demon_Queue();

// Queues a graphics demon on the slot in the graphics queue, recorded in the slot's queued bits
// as the slot's own demons are, unless one with that bit already waits for the slot. A queue
// removes a destroyed slot's entries by counting them from those bits, so an entry left out of
// them would outlive its slot.
void Ov_Queue_Graphics_Demon(Ov_Slot_Demon procedure, std::uint16_t bit, Ov_Slot_Data* slot);

// Whether what the graphics read from slot records now is what a read through the slots would
// give: no graphics demon waits to run and no context other than the default one reads.
bool Ov_Graphics_Reads_Settled();

// "window_invalid", the ~INVALID_METHOD~ of windows: merges the area, clipped at the
// window's origin, into the pending area of a visible window that has a surface.
void window_invalid(Ov_Object window, Ov_Object part, int left, int top, int width, int height);
extern const Ov_Invalid_Method window_invalid_method;

// "ov_window_draw", the ~DRAW_METHOD~ of windows: makes, destroys or updates the window's
// surface as its pending flags say, then redraws the pending area. The surface and offsets
// given are not used.
void ov_window_draw(Ov_Object window, Ov_Drawonable* surface, int x_offset, int y_offset);
extern const Ov_Draw_Method ov_window_draw_method;
