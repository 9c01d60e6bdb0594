#pragma once

namespace Sheets {

// A cell of a grid as (column, row). (-1, -1) means "not found".
struct CellPosition
{
    int x = 0;
    int y = 0;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

inline constexpr CellPosition kCellNotFound{-1, -1};

} // namespace Sheets
