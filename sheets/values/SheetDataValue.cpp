#include "sheets/values/SheetDataValue.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Sheets::Values {

SheetDataValue<void>::SheetDataValue(std::shared_ptr<const CellGrid> cells) : _cells(std::move(cells)) {}

CellPosition SheetDataValue<void>::FindKey(std::string_view key, bool errorIfNotFound) const
{
    return FindKey(key, kWholeGridMin, kWholeGridMax, errorIfNotFound);
}

CellPosition SheetDataValue<void>::FindKey(std::string_view key, CellPosition rangeMin, CellPosition rangeMax,
                                           bool errorIfNotFound) const
{
    // Cells before column or row 0 hold no text, so a negative start searches from 0. Only a row's
    // fields hold text, so the search visits no more cells than the page has fields, however wide
    // its widest line.
    const int lastRow = std::min(rangeMax.y, pageRows() - 1);
    for (int row = std::max(rangeMin.y, 0); row <= lastRow; ++row) {
        const int lastColumn = std::min(rangeMax.x, _cells->Width(row) - 1);
        for (int column = std::max(rangeMin.x, 0); column <= lastColumn; ++column)
            if (_cells->Text(column, row) == key)
                return {column, row};
    }
    if (errorIfNotFound)
        Debug::LogError(Format("Not have cell with key: '{0}'", key));
    return kCellNotFound;
}

std::vector<CellPosition> SheetDataValue<void>::GetArrayVertical(std::string_view key, bool breakOnNull) const
{
    return GetArrayVertical(FindKey(key, true), breakOnNull);
}

std::vector<CellPosition> SheetDataValue<void>::GetArrayVertical(CellPosition startCell,
                                                                 bool breakOnNull) const
{
    if (startCell.x < 0 || startCell.x >= _cells->columns() || startCell.y < -1)
        throw std::out_of_range(Format("No column to walk at cell ({0}, {1})", startCell.x, startCell.y));
    std::vector<CellPosition> cells;
    if (startCell.y >= pageRows())
        return cells;
    for (int row = startCell.y + 1; row < pageRows(); ++row) {
        if (IsEmpty(_cells->Text(startCell.x, row))) {
            if (breakOnNull)
                break;
            continue;
        }
        cells.push_back({startCell.x, row});
    }
    return cells;
}

} // namespace Sheets::Values
