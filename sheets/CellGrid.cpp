#include "sheets/CellGrid.h"

#include <utility>

namespace Sheets {

CellGrid::CellGrid(std::string page, std::vector<Span> fields, std::vector<std::uint32_t> lineEnds, int width)
    : _page(std::move(page)), _fields(std::move(fields)), _lineEnds(std::move(lineEnds)), _columns(width + 1),
      _rows(static_cast<int>(_lineEnds.size()) + 1)
{}

std::optional<std::string_view> CellGrid::Text(int column, int row) const
{
    if (column < 0 || column >= Width(row))
        return std::nullopt;
    const Span span = _fields[FirstField(row) + static_cast<std::uint32_t>(column)];
    return std::string_view(_page.data() + span.offset, span.length);
}

int CellGrid::Width(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= _lineEnds.size())
        return 0;
    return static_cast<int>(_lineEnds[static_cast<size_t>(row)] - FirstField(row));
}

} // namespace Sheets
