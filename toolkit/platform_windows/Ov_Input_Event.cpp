/*
 * Stores the fields of an input event, prints them when tracing is on, and makes the one current
 * event on first request.
 */
#include "platform_windows/Ov_Input_Event.h"

#include <iostream>

#include "platform_windows/Ov_Drawonable.h"

bool Ov_Trace_Input_Events = false;

void Ov_Input_Event::Set(const Ov_Input_Char& character, std::int32_t new_x, std::int32_t new_y,
                         std::int32_t new_time, Ov_Drawonable* new_drawonable, const Ov_Value& new_user_id)
{
    input_char = character;
    x = new_x;
    y = new_y;
    time = new_time;
    drawonable = new_drawonable;
    user_id = new_user_id;
    if (!Ov_Trace_Input_Events)
        return;
    // A null surface gets a placeholder title. A surface whose title is null prints as empty text,
    // because streaming a null char pointer is undefined. The address is printed in hex, and
    // std::dec then returns the stream to decimal for later output.
    const char* title = drawonable ? drawonable->Get_Title() : "NULL Drawonable";
    std::cout << "\n<><><><><> " << input_char << " x=" << x << " y=" << y << " time=" << time
              << " drawonable=" << (title ? title : "") << " (" << std::hex
              << reinterpret_cast<std::uintptr_t>(drawonable) << std::dec << ") user=" << user_id << std::endl;
}

Ov_Input_Event& Ov_Current_Input_Event()
{
    // Never destroyed: the window layer may fill it until the very end.
    static Ov_Input_Event* current = new Ov_Input_Event;
    return *current;
}
