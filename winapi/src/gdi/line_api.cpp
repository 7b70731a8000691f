// Lines: the current position, LineTo, Polyline and LineDDA. One-pixel lines leave out
// their last point (see Line_Walk), so a path of LineTo calls lights every joint once.

#include "gdi/Figure_Painter_internal.h"
#include "gdi/Line_Walk_internal.h"
#include "gdi/gdi_internal.h"

#include <utility>

// Tracks the current position and draws straight lines with the context's pen. MoveToEx and LineTo
// share current_position, so each LineTo starts where the last call left it, while Polyline takes
// its points from the array and leaves the position alone. LineDDA needs no context: it walks the
// pixels and hands them to a callback. Points pass Points_In_Range before they are stroked or
// walked.
BOOL MoveToEx(HDC dc_handle, int x, int y, LPPOINT previous)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->current_position;
    dc->current_position = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc_handle, LPPOINT position)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc || !position)
        return FALSE;
    *position = dc->current_position;
    return TRUE;
}

BOOL LineTo(HDC dc_handle, int x, int y)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc)
        return FALSE;
    // One step fetches the start and stores the end: after MoveToEx to (10, 10), LineTo(20, 10)
    // draws from x = 10 and leaves (20, 10) for the next call.
    POINT from = std::exchange(dc->current_position, POINT{x, y});
    POINT line[2] = {from, POINT{x, y}};
    if (!gdi::Points_In_Range(line, 2))
        return FALSE;
    RECT box = gdi::Drawing_Box(*dc);
    gdi::Pen_Stroker(*dc, box).Paint_Path(line, 2, false);
    return TRUE;
}

BOOL Polyline(HDC dc_handle, const POINT* points, int count)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    // The count is tested before it is cast, as -1 would become a huge std::size_t.
    if (!dc || !points || count < 2 || !gdi::Points_In_Range(points, std::size_t(count)))
        return FALSE;
    RECT box = gdi::Drawing_Box(*dc);
    gdi::Pen_Stroker(*dc, box).Paint_Path(points, std::size_t(count), false);
    return TRUE;
}

BOOL LineDDA(int start_x, int start_y, int end_x, int end_y, LINEDDAPROC callback, LPARAM data)
{
    if (!callback)
        return FALSE;
    POINT from{start_x, start_y}, to{end_x, end_y};
    if (!gdi::Points_In_Range(&from, 1) || !gdi::Points_In_Range(&to, 1))
        return FALSE;
    gdi::Line_Walk line(from, to);
    line.For_Each_Pixel(0, line.Length(), [&](int x, int y, std::int64_t) { callback(x, y, data); });
    return TRUE;
}
