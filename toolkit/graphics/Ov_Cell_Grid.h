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
