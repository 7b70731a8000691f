#pragma once

// Ov_Window_Event_Handler: how what the user and the window manager do to a window reaches
// its window object. Every window surface the graphics layer makes reports to the one
// instance below; each report becomes slot changes of the window object, a pending redraw,
// a call of the window's destroy method, or a dispatch of the input event to the
// interactors. Reports for a surface without a window object, or whose window object was
// destroyed, are ignored.

#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Drawonable_Event_Handler.h"

class Ov_Input_Event;

class Ov_Window_Event_Handler : public Ov_Drawonable_Event_Handler {
public:
    constexpr Ov_Window_Event_Handler() = default;

    // Sets ICONIFIED when it differs.
    void Iconify_Notify(Ov_Drawonable* surface, bool iconified) override;
    // Sets each of the four border-width slots that differs.
    void Border_Size_Notify(Ov_Drawonable* surface, int left, int top, int right, int bottom) override;
    // Calls the window's ~DESTROY_WINDOW_METHOD~ with the window, when it holds one.
    void Destroy_Notify(Ov_Drawonable* surface) override;
    // Sets each of LEFT, TOP, WIDTH and HEIGHT that differs.
    void Configure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height) override;
    // Merges the rectangle (not clipped) into the window's pending area and queues the window.
    void Exposure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height) override;
    // Hands the event to the input dispatch, when one is installed.
    void Input_Notify(Ov_Drawonable* surface, Ov_Input_Event& event) override;
};

// The handler every window surface is made with.
extern Ov_Window_Event_Handler Ov_Window_Event_Handler_Instance;

// Where Input_Notify sends input: the interactors' dispatch of a window's event, installed
// by the interactor module. While it is null, input is dropped.
using Ov_Window_Input_Procedure = void(const Ov_Object& window, Ov_Input_Event& event);
extern Ov_Window_Input_Procedure* Ov_Window_Input_Dispatch;

// The window object that owns the surface; the null object when it has none or it was destroyed.
Ov_Object Ov_Window_Of_Surface(const Ov_Drawonable* surface);
