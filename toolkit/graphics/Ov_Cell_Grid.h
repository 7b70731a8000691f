#pragma once

// Cells of a grid over a window's coordinates, for indexes that find boxes by place: square
// cells of Ov_GRID_CELL_SIZE pixels, cell (0, 0) at the origin, and a key for each cell.

#include <cstdint>

inline constexpr std::int64_t Ov_GRID_CELL_SIZE = 128;

// The column (or row) of the cell holding the coordinate, rounded down on both sides of 0.
inline std::int64_t Ov_Grid_Cell_Of(std::int64_t coordinate)
{
    return coordinate >= 0 ? coordinate / Ov_GRID_CELL_SIZE
                           : -((-coordinate + Ov_GRID_CELL_SIZE - 1) / Ov_GRID_CELL_SIZE);
}

// One key for each cell: columns and rows of 32-bit coordinates fit 32 bits each.
inline std::uint64_t Ov_Grid_Cell_Key(std::int64_t column, std::int64_t row)
{
    return (std::uint64_t(std::uint32_t(column)) << 32) | std::uint32_t(row);
}

// The cells a box lies over, columns and rows inclusive.
struct Ov_Grid_Span {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;

    // The cells of the box from (left, top) up to but not including (right, bottom).
    static Ov_Grid_Span Of(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
    {
        return {Ov_Grid_Cell_Of(left), Ov_Grid_Cell_Of(top), Ov_Grid_Cell_Of(right - 1), Ov_Grid_Cell_Of(bottom - 1)};
    }
    std::int64_t Count() const { return (right - left + 1) * (bottom - top + 1); }
};

// A box over more cells than this is not entered in every cell of an index: it is met on
// every look-up instead (a background, a large drawing area).
inline constexpr std::int64_t Ov_GRID_MOST_CELLS = 16;
