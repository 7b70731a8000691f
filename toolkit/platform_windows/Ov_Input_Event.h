#pragma once

// The record of one input event: the input character, where and when it happened, in
// which drawing surface and for which user. The window layer fills one current event for
// every input message and hands interactors a pointer to it; events queued by other
// threads are records of their own.

#include <cstdint>

#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Input_Char.h"

class Ov_Drawonable;

class Ov_Input_Event {
public:
    // Stores all six fields. While Ov_Trace_Input_Events is set, writes one line on the
    // standard output: "<><><><><> ", the character, x, y, time, the surface and the user.
    void Set(const Ov_Input_Char& character, std::int32_t x, std::int32_t y, std::int32_t time,
             Ov_Drawonable* drawonable, const Ov_Value& user_id);

    Ov_Input_Char input_char;                // the key or button
    std::int32_t x = 0;                      // window coordinates in pixels
    std::int32_t y = 0;
    Ov_Drawonable* drawonable = nullptr;     // the surface it happened in, borrowed
    std::int32_t time = 0;                   // message time in milliseconds; 0 from other threads
    Ov_Value user_id = Ov_Value(0);          // the integer 0 for the local user
};

// The event the window layer fills for every input message, made with the key tables.
Ov_Input_Event& Ov_Current_Input_Event();

// Whether every Set writes a trace line; switched by interactor tracing (its events kind).
extern bool Ov_Trace_Input_Events;
