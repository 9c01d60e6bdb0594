#pragma once

#include <string>
#include <vector>

namespace Sheets {

// The cells of a CSV page, indexed [column, row] from 0. Row i holds the fields of line i from
// column 0 on; every other cell holds no text. The grid has one column more than the widest line
// and one row more than there are lines, so its last column and last row never hold text.
class CellGrid
{
public:
    // One entry per line, each with that line's fields.
    explicit CellGrid(std::vector<std::vector<std::string>> lines);

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    // Null for a cell that holds no text; cells outside the grid hold none either.
    const std::string* Text(int column, int row) const;

private:
    std::vector<std::vector<std::string>> _lines;
    int _columns = 1;
    int _rows = 1;
};

} // namespace Sheets
