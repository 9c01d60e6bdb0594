#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sheets {

// The cells of a CSV page, indexed [column, row] from 0. Row i holds the fields of line i from
// column 0 on; every other cell holds no text. The grid has one column more than the widest line
// and one row more than there are lines, so its last column and last row never hold text.
//
// The grid keeps the page's text and its cells point into it: a field's doubled quotes are
// collapsed where the field stands, so no cell owns a copy. Only the fields are stored, however
// wide the grid; the cell limit bounds how wide and long a page may make it.
class CellGrid
{
public:
    // No sheet the tables read comes near this many cells (the sheet service itself keeps at most
    // 10 million in a whole spreadsheet); a page whose grid would have more is refused.
    static constexpr std::int64_t kCellLimit = 20'000'000;

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    // No text for a cell that holds none; cells outside the grid hold none either.
    std::optional<std::string_view> Text(int column, int row) const;
    // How many cells of the row hold text: its line's fields. 0 outside the grid.
    int Width(int row) const;

private:
    friend class CVSLoader;

    // Where a field's text lies in the page.
    struct Span
    {
        std::uint32_t offset;
        std::uint32_t length;
    };

    // `lineEnds[i]` is one past the last field of line i in `fields`.
    CellGrid(std::string page, std::vector<Span> fields, std::vector<std::uint32_t> lineEnds, int width);

    std::uint32_t FirstField(int row) const { return row == 0 ? 0 : _lineEnds[static_cast<size_t>(row) - 1]; }

    std::string _page;
    std::vector<Span> _fields;
    std::vector<std::uint32_t> _lineEnds;
    int _columns = 1;
    int _rows = 1;
};

} // namespace Sheets
