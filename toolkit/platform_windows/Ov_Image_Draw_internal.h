#pragma once

// Internal to platform_windows: transparent drawing through a monochrome mask on systems
// without MaskBlt (before Windows NT). Kept apart so that its result can be checked against
// MaskBlt's on this one.

#include <windows.h>

// Draws the rectangle of `source` (at source_x, source_y) at (x, y) of `dc`, leaving the
// destination where the mask in `mask` is 1 (0 with `inverted_mask`): the source is
// exclusive-ored in, the mask and-ed over it in black and white, and the source exclusive-ored
// again. The context's colours and background mode are restored.
void Ov_Draw_Through_Mask_By_Inversion(HDC dc, int x, int y, int width, int height, HDC source, HDC mask,
                                       int source_x, int source_y, bool inverted_mask);
