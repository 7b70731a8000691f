#pragma once

// Internal to winapi: the pixels inside polygons, by Windows' rule for filled figures. A
// pixel belongs to the interior when its own point (x, y) does: each row y is crossed by
// the edges that span it (an edge covers the rows from its upper end up to, not
// including, its lower end), and on that row the interior runs from ceil(x) of an edge
// where it starts up to, not including, ceil(x) of the edge where it stops. So a polygon
// covers its left and top edges but not its right and bottom ones, and two polygons that
// share an edge never share a pixel. ALTERNATE counts crossings; WINDING counts the edges'
// directions.

#include "gdi/Span_Set_internal.h"

#include <cstddef>

namespace gdi {

// Adds the interiors of `polygon_count` polygons to `area`; polygon i has counts[i] points,
// taken in turn from `points`, and is closed from its last point back to its first.
void Add_Polygon_Area(Span_Set& area, const POINT* points, const int* counts,
                      std::size_t polygon_count, int fill_mode);

// The interior of one polygon.
void Add_Polygon_Area(Span_Set& area, const POINT* points, std::size_t count, int fill_mode);

}  // namespace gdi
