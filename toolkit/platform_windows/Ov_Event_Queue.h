#pragma once

// The queue of input events that other threads hand to the windows. Any thread may queue an
// event for a surface; the first event of an empty queue posts the queue message to the
// surface's window, and the window procedure, on the GUI thread, delivers every queued event
// to the event handler of its surface. Consecutive mouse moves of one user collapse into the
// newest. A mutex of this process guards the queue; it exists before any thread can queue.

#include <windows.h>

class Ov_Drawonable;
class Ov_Input_Char;
class Ov_TW_Drawonable;
class Ov_Value;

// The message that tells a window that events are queued.
inline constexpr UINT Ov_EVENT_QUEUE_MESSAGE = WM_USER + 34;

// Queues the event (time 0, the user id as an integer) for the surface, from any thread. A
// mouse move replaces the newest queued event of the same user when that is a mouse move
// too. False, queuing nothing, for a null surface.
bool Ov_Queue_Input_Event(Ov_Drawonable* surface, const Ov_Input_Char& character, int x, int y,
                          const Ov_Value& user_id);

// Take and release the queue's mutex.
void Ov_Lock_Event_Queue();
void Ov_Unlock_Event_Queue();

// On the GUI thread: delivers the queued events, oldest first, to their surfaces' event
// handlers (to the multi-window surface under the event's point instead, when both surfaces
// are multi-window). The mutex is not held while an event is delivered.
void Ov_Deliver_Queued_Input_Events();

// Drops the events queued for the surface (it is going away).
void Ov_Forget_Queued_Input_Events(Ov_TW_Drawonable* surface);

// The number of events queued.
int Ov_Queued_Input_Event_Count();
