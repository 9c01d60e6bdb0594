/*
 * Looks for faults in the id and number columns of a sheet page and adds a message for each to
 * _problems. Both checks find their column by its header and add nothing when the page has no such
 * header.
 */
#include "app/sheets/PageCheck.h"

#include "engine/core/Format.h"
#include "sheets/values/SheetDataValue.h"

#include <algorithm>
#include <map>

namespace {
using Sheets::CellPosition;

// Cells count from 0 and messages from 1, so y = 4 is row 5.
int SheetRow(const CellPosition& cell)
{
    return cell.y + 1;
}
} // namespace

PageCheck::PageCheck(std::shared_ptr<const Sheets::CellGrid> cells) : _cells(std::move(cells)) {}

void PageCheck::CheckIds(std::string_view key)
{
    const Sheets::Values::SheetDataValue<> cells(_cells);
    const CellPosition header = cells.FindKey(key, false);
    if (header == Sheets::kCellNotFound)
        return;
    const std::vector<CellPosition> ids = cells.GetArrayVertical(header, true);
    if (ids.empty()) {
        _problems.push_back(
            Format("the page has no rows: no id under '{0}' in row {1}", key, SheetRow(header)));
        return;
    }

    // The first list ends at the first blank and this one goes on past it, so the extra entries
    // are the ids below the gap. With ids in rows 2, 3 and 5 the lists hold 2 and 3 cells, the
    // blank is row 3 + 1 = 4, and the id of row 5 is listed as dropped.
    const std::vector<CellPosition> allIds = cells.GetArrayVertical(header, false);
    if (allIds.size() > ids.size()) {
        std::string dropped;
        for (auto cell = allIds.begin() + static_cast<std::ptrdiff_t>(ids.size()); cell != allIds.end();
             ++cell)
            dropped += (dropped.empty() ? "" : ", ") + std::string(*_cells->Text(cell->x, cell->y));
        _problems.push_back(Format("'{0}' is blank in row {1}, and the ids below it would be dropped: {2}",
                                   key, SheetRow(ids.back()) + 1, dropped));
    }

    std::map<std::string, std::vector<int>> rowsById;
    for (const CellPosition& cell : ids)
        rowsById[std::string(*_cells->Text(cell.x, cell.y))].push_back(SheetRow(cell));
    // Walks the cells and not the map, so problems come in page order. An id in rows 2 and 5 is
    // reported at row 2 and skipped at row 5.
    for (const CellPosition& cell : ids) {
        const std::string id(*_cells->Text(cell.x, cell.y));
        const std::vector<int>& rows = rowsById[id];
        if (rows.size() < 2 || rows.front() != SheetRow(cell))
            continue;
        std::string listed;
        for (const int row : rows)
            listed += (listed.empty() ? "" : ", ") + std::to_string(row);
        _problems.push_back(Format("the id '{0}' stands in more than one row: {1}", id, listed));
    }
}

void PageCheck::CheckNumbers(std::string_view key, bool (*reads)(std::string_view text),
                             std::string_view what)
{
    const Sheets::Values::SheetDataValue<> cells(_cells);
    const CellPosition header = cells.FindKey(key, false);
    if (header == Sheets::kCellNotFound)
        return;
    // Only the cells down to the first blank are tested.
    for (const CellPosition& cell : cells.GetArrayVertical(header, true)) {
        const std::string_view text = *_cells->Text(cell.x, cell.y);
        if (!reads(text))
            _problems.push_back(
                Format("column '{0}', row {1}: \"{2}\" is not {3}", key, SheetRow(cell), text, what));
    }
}
