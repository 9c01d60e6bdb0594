#pragma once

#include "sheets/SheetData.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the sheet-fed tables share: the check that makes a refill all-or-nothing, and the sheet
// fields stored with their assets.
class SheetTable
{
public:
    SheetTable() = delete;

    struct Column
    {
        std::string_view key;
        std::size_t length = 0;
    };

    // Every column must give a value to each of the `rows` rows that the "id" column makes: a short
    // one throws std::out_of_range, before the table is touched.
    static void RequireRows(std::size_t rows, std::initializer_list<Column> columns);

    // The first row whose Id is exactly `id`; null when no row has it.
    template <typename Row>
    static const Row* FindById(const std::vector<Row>& rows, std::string_view id)
    {
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.Id == id; });
        return found == rows.end() ? nullptr : &*found;
    }

    // The sheet, the page and the record of the last fetch, as the table's asset stores them.
    template <typename Fields>
    static void VisitSheetFields(Fields& fields, Sheets::SheetData& table)
    {
        std::string sheetId = table.sheetId();
        std::string pageId = table.pageId();
        std::string lastFetchTime = table.lastFetchTime();
        bool lastFetchSuccessful = table.lastFetchSuccessful();
        fields.Field("_sheetId", sheetId);
        fields.Field("_pageId", pageId);
        fields.Field("_lastFetchTime", lastFetchTime);
        fields.Field("_lastFetchSuccessful", lastFetchSuccessful);
        table.SetSheetId(std::move(sheetId));
        table.SetPageId(std::move(pageId));
        table.RestoreFetchRecord(std::move(lastFetchTime), lastFetchSuccessful);
    }
};
