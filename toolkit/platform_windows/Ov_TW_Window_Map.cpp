// The map from windows to the surfaces that own them.

#include "platform_windows/Ov_TW_Window_Proc.h"

#include <vector>

#include "objects/Ov_Hash_Map.h"

namespace {

using Window_Map = Ov_Hash_Map<const void*, Ov_TW_Drawonable*, Ov_Pointer_Key>;

Window_Map& Map()
{
    static Window_Map map(53);
    return map;
}

}  // namespace

Ov_TW_Drawonable* Ov_Drawonable_Of_Window(HWND window)
{
    return window ? Map().Get(window) : nullptr;
}

void Ov_Enter_Window(HWND window, Ov_TW_Drawonable* surface)
{
    Map().Set(window, surface);
}

void Ov_Remove_Window(HWND window, Ov_TW_Drawonable* surface)
{
    if (Map().Get(window) == surface)
        Map().Delete(window);
}

int Ov_Mapped_Window_Count()
{
    return Map().Count();
}

void Ov_For_Each_Mapped_Window(void (*visit)(HWND window))
{
    // The windows are collected first: a visit may change the map.
    std::vector<HWND> windows;
    Ov_Hash_Map_Iterator<const void*, Ov_TW_Drawonable*, Ov_Pointer_Key> walk(Map());
    walk.Start();
    while (walk.Next())
        windows.push_back(static_cast<HWND>(const_cast<void*>(walk.Key())));
    for (HWND window : windows)
        visit(window);
}
