#pragma once

#include "sheets/CellGrid.h"
#include "sheets/CellPosition.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sheets::Values {

// SheetDataValue<> finds cells by their text and walks the cells below them; SheetDataValue<T>
// also reads the cells it walks as values of T.
template <typename T = void>
class SheetDataValue;

inline constexpr CellPosition kWholeGridMin{0, 0};
inline constexpr CellPosition kWholeGridMax{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

template <>
class SheetDataValue<void>
{
public:
    explicit SheetDataValue(std::shared_ptr<const CellGrid> cells);

    // Rows top to bottom, each row left to right, inside the range and the page's real cells; the
    // first cell whose text equals the key exactly wins. Not found: (-1, -1), logged if asked.
    CellPosition FindKey(std::string_view key, bool errorIfNotFound = true) const;
    CellPosition FindKey(std::string_view key, CellPosition rangeMin, CellPosition rangeMax,
                         bool errorIfNotFound = true) const;

    // The cells with text below the key. A key that is not on the page throws std::out_of_range,
    // as there is no column to walk.
    std::vector<CellPosition> GetArrayVertical(std::string_view key, bool breakOnNull = true) const;
    // The cells with text below the start cell in its column, down to the last real row. An empty
    // cell ends the walk, or is skipped when `breakOnNull` is false. A start cell outside the grid's
    // columns throws std::out_of_range.
    std::vector<CellPosition> GetArrayVertical(CellPosition startCell, bool breakOnNull = true) const;

protected:
    // The page's real rows: the grid without its extra last row.
    int pageRows() const { return _cells->rows() - 1; }
    static bool IsEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }

    const std::shared_ptr<const CellGrid> _cells;
};

template <typename T>
class SheetDataValue : public SheetDataValue<void>
{
public:
    using SheetDataValue<void>::SheetDataValue;
    virtual ~SheetDataValue() = default;

    // The text of one cell as a T.
    virtual T Parse(std::string_view str) const = 0;

    // One value per cell that the untyped walk below the key finds.
    std::vector<T> GetArrayVertical(std::string_view key, bool breakOnNull = true) const
    {
        std::vector<T> values;
        for (const CellPosition cell : SheetDataValue<void>::GetArrayVertical(key, breakOnNull))
            values.push_back(Parse(*_cells->Text(cell.x, cell.y)));
        return values;
    }

    // The values right of the key in its row, to the last real column; no array when the key is
    // not found. The range limits only where the key is searched.
    std::optional<std::vector<T>> GetArrayHorizontal(std::string_view key, bool breakOnNull = true,
                                                     bool errorIfNotFoundKey = true) const
    {
        return GetArrayHorizontal(key, kWholeGridMin, kWholeGridMax, breakOnNull, errorIfNotFoundKey);
    }
    std::optional<std::vector<T>> GetArrayHorizontal(std::string_view key, CellPosition rangeMin,
                                                     CellPosition rangeMax, bool breakOnNull = true,
                                                     bool errorIfNotFoundKey = true) const
    {
        const CellPosition keyCell = FindKey(key, rangeMin, rangeMax, errorIfNotFoundKey);
        if (keyCell == kCellNotFound)
            return std::nullopt;
        std::vector<T> values;
        // Cells right of the row's fields hold no text.
        for (int column = keyCell.x + 1; column < _cells->Width(keyCell.y); ++column) {
            const std::optional<std::string_view> text = _cells->Text(column, keyCell.y);
            if (IsEmpty(text)) {
                if (breakOnNull)
                    break;
                continue;
            }
            values.push_back(Parse(*text));
        }
        return values;
    }
};

} // namespace Sheets::Values
