/*
 * Turns polygons into spans with a scanline sweep. The edges of all the polygons go into one list
 * sorted by upper end; going down the rows, edges join the active list when their first row is
 * reached and leave at their lower end. On each row the active edges give crossings, which are
 * sorted by x and paired into spans by the fill mode. Because the polygons share one sweep,
 * overlaps between them follow the fill mode too.
 */
#include "gdi/Polygon_Fill_internal.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gdi {

namespace {

using Wide = std::int64_t;

struct Edge {
    Wide top_x, top_y;  // the upper end
    Wide bottom_y;      // rows [top_y, bottom_y)
    Wide dx, dy;        // from the upper end to the lower one; dy > 0
    int direction;      // +1 drawn downwards, -1 upwards
};

// floor(a / b) for b > 0.
Wide Floor_Div(Wide a, Wide b)
{
    Wide q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// ceil(x) of the edge on row y.
Wide Edge_X(const Edge& e, Wide y)
{
    // Computes ceil(v) as -floor(-v) in integers, so there is no rounding error. An edge from (0,
    // 0) to (3, 2) on row 1 gives Floor_Div(-3, 2) = -2, hence x = 2, the ceiling of 1.5.
    return e.top_x - Floor_Div(-(y - e.top_y) * e.dx, e.dy);
}

struct Crossing {
    Wide x;
    int direction;
};

}  // namespace

void Add_Polygon_Area(Span_Set& area, const POINT* points, const int* counts,
                      std::size_t polygon_count, int fill_mode)
{
    const RECT& box = area.Box();
    // Scratch lists kept between calls: wide pens fill a small polygon per segment.
    thread_local std::vector<Edge> edges;
    // These point into edges, which must not grow or be reordered once the sweep starts.
    thread_local std::vector<const Edge*> active;
    thread_local std::vector<Crossing> crossings;
    edges.clear();
    active.clear();
    std::size_t offset = 0;
    for (std::size_t p = 0; p < polygon_count; ++p) {
        int count = counts[p];
        for (int i = 0; i < count; ++i) {
            POINT a = points[offset + std::size_t(i)];
            POINT b = points[offset + std::size_t((i + 1) % count)];
            if (a.y == b.y)
                continue;  // a horizontal edge crosses no row
            int direction = a.y < b.y ? 1 : -1;
            if (a.y > b.y)
                std::swap(a, b);
            // Edges are dropped by row only: one left or right of the box still decides which
            // pixels of a row are inside.
            if (b.y <= box.top || a.y >= box.bottom)
                continue;
            edges.push_back(Edge{a.x, a.y, b.y, Wide(b.x) - a.x, Wide(b.y) - a.y, direction});
        }
        offset += std::size_t(std::max(count, 0));
    }
    if (edges.empty())
        return;
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.top_y < b.top_y; });

    // A polygon that starts above the box is entered at the box's top row, as Edge_X works for any
    // row of an edge.
    Wide first_row = std::max<Wide>(box.top, edges.front().top_y);
    std::size_t next = 0;
    for (Wide y = first_row; y < box.bottom; ++y) {
        while (next < edges.size() && edges[next].top_y <= y)
            active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->bottom_y <= y; });
        // Rows between two separate polygons have no active edge, so the sweep ends only when no
        // edges are left to start.
        if (active.empty()) {
            if (next == edges.size())
                break;
            continue;
        }
        crossings.clear();
        for (const Edge* e : active)
            crossings.push_back(Crossing{Edge_X(*e, y), e->direction});
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        // For two nested squares drawn the same way, a row through both has directions +1, +1, -1,
        // -1: WINDING gives one span from first to last crossing, while the pairs of the other
        // mode leave the inner square empty.
        if (fill_mode == WINDING) {
            int winding = 0;
            Wide start = 0;
            for (const Crossing& c : crossings) {
                if (winding == 0)
                    start = c.x;
                winding += c.direction;
                if (winding == 0)
                    area.Add(y, start, c.x);
            }
        } else {
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
                area.Add(y, crossings[i].x, crossings[i + 1].x);
        }
    }
}

void Add_Polygon_Area(Span_Set& area, const POINT* points, std::size_t count, int fill_mode)
{
    int counts[1] = {int(count)};
    Add_Polygon_Area(area, points, counts, 1, fill_mode);
}

}  // namespace gdi
