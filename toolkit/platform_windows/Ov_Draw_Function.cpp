/*
 * Maps draw function and fill rule numbers to GDI constants through plain switches that keep no
 * state. Blits and pens have separate tables because GDI numbers their operations differently.
 */
#include "platform_windows/Ov_Draw_Function.h"

namespace {

// Destination AND NOT source.
constexpr DWORD Destination_And_Not_Source = 0x220326;

}  // namespace

DWORD Ov_Draw_Function_To_Raster_Op(int draw_function)
{
    switch (draw_function) {
    case 0:
    case 7:
        return SRCCOPY;
    case 1:
    case 3:
        return SRCPAINT;
    case 2:
    case 4:
        return SRCINVERT;
    case 5:
        return SRCAND;
    case 6:
        return Destination_And_Not_Source;
    default:
        return BLACKNESS;
    }
}

int Ov_Draw_Function_To_ROP2(int draw_function)
{
    switch (draw_function) {
    case 0:
    case 7:
        return R2_COPYPEN;
    case 1:
    case 3:
        return R2_MERGEPEN;
    case 2:
    case 4:
        return R2_XORPEN;
    case 5:
        return R2_MASKPEN;
    case 6:
        // With pen bit 1 on destination bit 0 this gives 1, where the blit operation for 6 gives
        // 0.
        return R2_MASKPENNOT;
    default:
        return R2_BLACK;
    }
}

int Ov_Fill_Rule_To_Poly_Fill_Mode(int fill_rule)
{
    return fill_rule == 1 ? WINDING : ALTERNATE;
}
