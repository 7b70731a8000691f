/*
 * Text measurements share one path: Ov_Get_Measuring_Surface picks a drawing surface, and that
 * surface measures with the given font. Without a surface the text functions return early instead
 * of failing. The image test goes to the window's surface directly.
 */
#include "graphics/Ov_Measuring.h"

#include <cstring>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

// The length to measure: the whole text for -1.
int Length_Of(const char* text, int length)
{
    // Both callers rule out a null text first, since strlen must not get one.
    return length == -1 ? int(std::strlen(text)) : length;
}

}  // namespace

Ov_Object Ov_Get_Screen_Of(const Ov_Object& object)
{
    Ov_Object window = Ov_Quiet_Object(object, Ov_WINDOW);
    // The walk starts at the window itself, so a WINDOW that is already a screen is returned at
    // once.
    for (Ov_Object link = window; link.Is_Valid(); link = Ov_Quiet_Owner(link))
        if (link.Is_Instance_Of(Ov_Screen))
            return link;
    return Ov_Screen;
}

Ov_Drawonable* Ov_Get_Measuring_Surface(const Ov_Object& object)
{
    // The null object has no slots to read, so it goes straight to the fallback.
    if (object.Get_Data())
        if (Ov_Drawonable* surface = Ov_Surface_In(object, Ov_DRAWONABLE))
            return surface;
    return Ov_Surface_In(Ov_Screen, Ov_DRAWONABLE);
}

void Ov_Get_String_Extents(const Ov_Object& object, const Ov_Font& font, const char* text, int length,
                           int& width, int& height)
{
    width = 0;
    height = 0;
    Ov_Drawonable* surface = Ov_Get_Measuring_Surface(object);
    if (!surface || !text)
        return;
    int ascent = 0, descent = 0, left_bearing = 0, right_bearing = 0;
    surface->Get_String_Extents(font, text, Length_Of(text, length), width, ascent, descent, left_bearing,
                                right_bearing);
    // An ascent of 12 and a descent of 4 give a height of 16; the bearings are dropped.
    height = ascent + descent;
}

int Ov_Get_String_Width(const Ov_Object& object, const Ov_Font& font, const char* text, int length)
{
    Ov_Drawonable* surface = Ov_Get_Measuring_Surface(object);
    if (!surface || !text)
        return 0;
    return surface->Get_String_Width(font, text, Length_Of(text, length));
}

void Ov_Get_Font_Properties(const Ov_Object& object, const Ov_Font& font, int& max_width, int& min_width,
                            int& ascent, int& descent)
{
    if (Ov_Drawonable* surface = Ov_Get_Measuring_Surface(object))
        surface->Get_Font_Properties(font, max_width, min_width, ascent, descent);
}

bool Ov_Image_Is_Loaded(const Ov_Object& window, const Ov_Image_Array& image)
{
    if (!window.Is_Valid())
        return false;
    // Ov_Get_Measuring_Surface could fall back to Ov_Screen's surface and so answer for the wrong
    // one.
    Ov_Drawonable* surface = Ov_Window_Surface_Of(window);
    return surface && surface->Image_Is_Loaded(image);
}
