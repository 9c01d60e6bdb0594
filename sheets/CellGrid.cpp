#include "sheets/CellGrid.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Sheets {
namespace {
// The grid counts columns and rows in int, as its readers do.
int CountPlusOne(size_t count)
{
    if (count >= static_cast<size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("CSV page has too many lines or fields");
    return static_cast<int>(count) + 1;
}
} // namespace

CellGrid::CellGrid(std::vector<std::vector<std::string>> lines) : _lines(std::move(lines))
{
    size_t width = 0;
    for (const auto& fields : _lines)
        width = std::max(width, fields.size());
    _columns = CountPlusOne(width);
    _rows = CountPlusOne(_lines.size());
}

const std::string* CellGrid::Text(int column, int row) const
{
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= _lines.size())
        return nullptr;
    const auto& fields = _lines[static_cast<size_t>(row)];
    if (static_cast<size_t>(column) >= fields.size())
        return nullptr;
    return &fields[static_cast<size_t>(column)];
}

} // namespace Sheets
