/*
 * Checks step by step whether an object can be seen, then inverts a frame around it on its
 * window's drawing surface. Ov_Flash climbs the owners from the object to the screen, testing the
 * bounds at each level and noting the nearest window, which is drawn on, and the topmost one,
 * which is raised. Subwindow_Check then looks down from the topmost window for others that may
 * cover the object. Each refusal writes its reason to the stream and returns false; a possible
 * cover or a very small size only adds a warning.
 */
#include "debug/Ov_Flash.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Iterators.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Style.h"
#include "platform_windows/Ov_Win_Main.h"

Ov_Flash_Pause_Procedure* Ov_Flash_Pause = Ov_Sleep;

namespace {

constexpr int Exclusive_Or = 2;
// Must stay even: drawing an inverted frame a second time restores the pixels under it. With a
// pause of 200 ms after each draw, 16 draws take about 3.2 seconds.
constexpr int Flash_Count = 16;
constexpr DWORD Flash_Pause_Milliseconds = 200;
// Smaller objects flash a frame of this size, so that there is something to see.
constexpr int Smallest_Flash = 10;

int Int_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Int_Or_Zero(object.Get_Without_Error(key));
}

// Null when the window is not valid or its Ov_DRAWONABLE slot holds no drawonable, so callers must
// test the result.
Ov_Drawonable* Surface_Of_Window(const Ov_Object& window)
{
    if (!window.Is_Valid())
        return nullptr;
    const Ov_Value& surface = window.Get_Without_Error(Ov_DRAWONABLE);
    if (!Ov_Drawonable_Pointer::Holds_Type(surface))
        return nullptr;
    return Ov_Drawonable_Pointer(surface).Get();
}

bool Is_Window(const Ov_Object& object)
{
    return object.Is_Instance_Of(Ov_Window);
}

// Whether a window other than the object's own enclosing windows may cover the object:
// the windows the object's rectangle lies in are collected from the top window down, and
// any of them that does not hold the object is one that may lie over it.
class Subwindow_Check {
public:
    // The chain is the object and its owners up to the top window. For an object in group G of
    // window W, with a sibling window S over the same place, the chain is object, G, W while the
    // windows found are W and S; S is not in the chain, so the object may be obscured.
    Subwindow_Check(const Ov_Object& object, const Ov_Object& top_window) : object(object)
    {
        for (Ov_Object link = object; link.Is_Valid(); link = link.Get_Owner(Ov_GET_ERROR_VALUE)) {
            chain.push_back(link);
            if (link == top_window)
                break;
        }
        width = Int_Slot(object, Ov_WIDTH);
        height = Int_Slot(object, Ov_HEIGHT);
        Visit(top_window);
    }

    bool May_Be_Obscured() const
    {
        for (const Ov_Object& window : windows)
            if (std::find(chain.begin(), chain.end(), window) == chain.end())
                return true;
        return false;
    }

private:
    void Visit(const Ov_Object& visited)
    {
        Ov_Drawonable* surface = Surface_Of_Window(visited.Get_Object(Ov_WINDOW, Ov_GET_ERROR_VALUE));
        if (!surface)
            return;
        if (windows.empty())
            surface->Clear_Clip();
        bool pushed = false;
        if (Is_Window(visited)) {
            // The window's rectangle is expressed in the object's own coordinates, which is why
            // the object is tested below as a rectangle at 0, 0.
            int left = 0, top = 0;
            Ov_Translate_Coordinates(visited, 0, 0, object, left, top);
            surface->Push_Clip_Rect(left, top, Int_Slot(visited, Ov_WIDTH), Int_Slot(visited, Ov_HEIGHT));
            pushed = true;
            bool totally_inside = false;
            if (surface->In_Clip_Rect(0, 0, width, height, totally_inside))
                windows.push_back(visited);
        }
        Ov_Part_Iterator parts(visited);
        for (parts.Start(); !parts.Past_Last(); parts.Next()) {
            // Groups are entered as well as windows, because a subwindow may be nested inside a
            // group; parts of other kinds are skipped.
            const Ov_Object& part = parts.Get();
            if (part.Is_Instance_Of(Ov_Graphical_Object) || Is_Window(part))
                Visit(part);
        }
        if (pushed)
            surface->Pop_Clip();
    }

    Ov_Object object;
    int width = 0, height = 0;
    std::vector<Ov_Object> chain;
    std::vector<Ov_Object> windows;
};

// The result is false in every case, so that Ov_Flash can return the call directly.
bool Explain_Not_Graphical(const Ov_Object& object, std::ostream& stream)
{
    stream << "Object " << object << " cannot flash because\n  it is not a graphical object\n" << std::flush;
    if (object.Is_Instance_Of(Ov_Interactor) || object.Is_Instance_Of(Ov_Command) ||
        object.Is_Instance_Of(Ov_Undo_Handler))
        stream << "  Interactor, command, and undo objects cannot be flashed.\n";
    else if (Is_Window(object) || object.Is_Instance_Of(Ov_Screen))
        stream << "  Windows and screens cannot be flashed.\n";
    else
        stream << "  The object may not have been initialized properly.\n";
    return false;
}

void Draw_Flashes(Ov_Drawonable* surface, int x, int y, int width, int height)
{
    Ov_Style frame(1.0, 1.0, 1.0, 4);
    for (int flash = 0; flash < Flash_Count; ++flash) {
        surface->Draw_Rectangle(frame, Ov_Null_Style, x, y, width, height, Exclusive_Or);
        // Sends the frame to the screen before the pause; otherwise several draws could reach it
        // together and cancel out unseen.
        surface->Flush_Output();
        Ov_Flash_Pause(Flash_Pause_Milliseconds);
    }
}

}  // namespace

bool Ov_Flash(const Ov_Object& object, std::ostream& stream, bool flash)
{
    if (!object.Is_Valid()) {
        stream << "The object cannot flash because it is not valid.\n" << std::flush;
        return false;
    }
    if (!object.Is_Instance_Of(Ov_Graphical_Object))
        return Explain_Not_Graphical(object, stream);
    const Ov_Value& visible = object.Get_Without_Error(Ov_VISIBLE);
    // A missing Ov_VISIBLE value does not count as invisible; only a value that is present and
    // reads as zero stops the flash.
    if (visible.Has_Value() && !Ov_Int_Or_Zero(visible)) {
        stream << "Object " << object << " cannot flash because its Ov_VISIBLE slot is false.\n";
        return false;
    }

    int x = Int_Slot(object, Ov_LEFT), y = Int_Slot(object, Ov_TOP);
    int width = Int_Slot(object, Ov_WIDTH), height = Int_Slot(object, Ov_HEIGHT);
    Ov_Object own_owner = object.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Object top = object;
    Ov_Object window;
    Ov_Object owner = own_owner;
    // Left and top are relative to the direct owner, so each round translates them from there into
    // the owner being tested. Touching an edge still passes: with a width of 20, px = -20 gives 0
    // and goes on, while px = -21 gives -1 and is refused. When the loop ends, top is the last
    // owner below the screen, or the object itself if it never moved.
    while (owner.Is_Valid() && !owner.Is_Instance_Of(Ov_Screen)) {
        int px = x, py = y;
        Ov_Translate_Coordinates(own_owner, x, y, owner, px, py);
        // Exact in 64 bits: a document may put an object at an end of the int range.
        if (std::int64_t{px} + width < 0 || std::int64_t{py} + height < 0 || px > Int_Slot(owner, Ov_WIDTH) ||
            py > Int_Slot(owner, Ov_HEIGHT)) {
            stream << "Object " << object << " can't flash because\n  it is completely outside the bounding box of "
                   << (owner == own_owner ? "its parent.\n" : "the groups containing it.\n");
            return false;
        }
        if (!window.Is_Valid() && Is_Window(owner))
            window = owner;
        top = owner;
        owner = owner.Get_Owner(Ov_GET_ERROR_VALUE);
    }
    // The climb ran out of owners before it met a screen, so top is the root of a tree that is not
    // attached to one.
    if (!owner.Is_Valid()) {
        stream << "Object " << object;
        if (top == object)
            stream << " can't flash because it has no owner.\n";
        else
            stream << " can't flash because\n  it is a part-descendant of object " << top << " which has no owner.\n";
        stream << "  All graphical objects and groups should be added to a window in Ov_Screen.\n";
        return false;
    }
    if (!Is_Window(top)) {
        stream << "Object " << object << "can't flash because\n it is a part-descendant of object " << top
               << "\n  which is a non-window part of Ov_Screen.  Don't add non-graphical parts\n  to Ov_Screen.";
        return false;
    }

    // The window is raised and the resulting events are handled before any drawing: a repaint
    // between two inverted frames would wipe out the first and leave the second standing. A call
    // with flash false goes through these steps too.
    Ov_To_Top(top);
    Ov_Dispatch_Pending_Events();
    Ov_Handle_Events_Once(false);
    if (Subwindow_Check(object, top).May_Be_Obscured())
        stream << "Object " << object << " may not flash: \n  it might be obscured by a subwindow. \n";

    Ov_Drawonable* surface = Surface_Of_Window(window);
    if (!surface) {
        stream << "Object " << object << " cannot flash because\n  its window is not valid.\n";
        return false;
    }
    if (width < Smallest_Flash || height < Smallest_Flash)
        stream << "Object " << object << " is very small.\nA larger area near the object will flash.\n";
    if (!flash)
        return true;
    stream << "Object " << object << " is flashing.\n" << std::flush;
    surface->Clear_Clip();
    int flash_x = 0, flash_y = 0;
    Ov_Translate_Coordinates(object, 0, 0, window, flash_x, flash_y);
    // Each side is enlarged separately: an object 3 wide and 40 high gets a frame 10 by 40.
    Draw_Flashes(surface, flash_x, flash_y, std::max(width, Smallest_Flash), std::max(height, Smallest_Flash));
    return true;
}
