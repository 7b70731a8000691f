#pragma once

// What a drawing surface reports about its window to the one handler it was given: the
// window was iconified or restored, its border sizes are known, the user closed it, it
// moved or was resized, part of it was uncovered, or input arrived. The graphics layer
// derives its window event handler from this and turns the reports into changes of the
// window object. Every report names the surface it comes from.

class Ov_Drawonable;
class Ov_Input_Event;

class Ov_Drawonable_Event_Handler {
public:
    // The window was iconified (true) or restored (false).
    virtual void Iconify_Notify(Ov_Drawonable* surface, bool iconified) = 0;
    // The widths of the window's frame on each side (top includes the title bar).
    virtual void Border_Size_Notify(Ov_Drawonable* surface, int left, int top, int right, int bottom) = 0;
    // The user asked to close the window.
    virtual void Destroy_Notify(Ov_Drawonable* surface) = 0;
    // The window's position (outer frame) or client size changed.
    virtual void Configure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height) = 0;
    // The rectangle of the client area must be drawn again.
    virtual void Exposure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height) = 0;
    // An input event happened in the window; the handler may change the event (its user).
    virtual void Input_Notify(Ov_Drawonable* surface, Ov_Input_Event& event) = 0;

protected:
    Ov_Drawonable_Event_Handler() = default;
    Ov_Drawonable_Event_Handler(const Ov_Drawonable_Event_Handler&) = default;
    Ov_Drawonable_Event_Handler& operator=(const Ov_Drawonable_Event_Handler&) = default;
    // Handlers live for the whole run; surfaces never delete them.
    ~Ov_Drawonable_Event_Handler() = default;
};
