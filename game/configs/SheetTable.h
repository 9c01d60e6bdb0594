#pragma once

#include "game/configs/SheetColumn.h"
#include "sheets/SheetData.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// What the sheet-fed tables share: the asset fields and the refill of rows described by their
// columns (Row::Columns()), and the sheet fields stored with their assets.
class SheetTable
{
public:
    SheetTable() = delete;

    // The readers of one refill, one per cell type.
    struct Readers
    {
        const Sheets::Values::SheetDataString& text;
        const Sheets::Values::SheetDataInt& integer;
        const Sheets::Values::SheetDataFloat& number;
    };

    // Reads every column of Row::Columns() in order, then sizes `rows` to the "id" column and sets
    // the column members of each row; other members (set in the editor) stay with their index. A
    // missing column throws std::out_of_range (logged by the reader), as does a column shorter than
    // "id", before `rows` is touched.
    template <typename Row>
    static void Refill(std::vector<Row>& rows, const Readers& readers);

    // The column members of a row as the asset stores them, in column order.
    template <typename Fields, typename Row>
    static void VisitColumns(Fields& fields, Row& row)
    {
        for (const SheetColumn<Row>& column : Row::Columns())
            std::visit([&](auto member) { fields.Field(column.field, row.*member); }, column.member);
    }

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

private:
    using ColumnValues = std::variant<std::vector<std::string>, std::vector<int>, std::vector<float>>;

    template <typename Row>
    static ColumnValues Read(const SheetColumn<Row>& column, const Readers& readers);
    // A column with fewer values than `rows` throws std::out_of_range.
    static void RequireRows(std::string_view key, std::size_t length, std::size_t rows);
    static std::size_t Length(const ColumnValues& values)
    {
        return std::visit([](const auto& list) { return list.size(); }, values);
    }
};

template <typename Row>
SheetTable::ColumnValues SheetTable::Read(const SheetColumn<Row>& column, const Readers& readers)
{
    return std::visit(
        [&](auto member) -> ColumnValues {
            using Value = SheetColumnValue<Row, decltype(member)>;
            if constexpr (std::is_same_v<Value, std::string>)
                return readers.text.GetArrayVertical(column.key, true);
            else if constexpr (std::is_same_v<Value, int>)
                return readers.integer.GetArrayVertical(column.key, true);
            else
                return readers.number.GetArrayVertical(column.key, true);
        },
        column.member);
}

template <typename Row>
void SheetTable::Refill(std::vector<Row>& rows, const Readers& readers)
{
    constexpr auto columns = Row::Columns();
    static_assert(columns.front().key == "id",
                  "a table's rows are counted by its \"id\" column, listed first");
    std::vector<ColumnValues> values;
    values.reserve(columns.size());
    for (const SheetColumn<Row>& column : columns)
        values.push_back(Read(column, readers));
    const std::size_t count = Length(values.front());
    for (std::size_t c = 1; c < columns.size(); ++c)
        RequireRows(columns[c].key, Length(values[c]), count);

    rows.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            std::visit(
                [&](auto member) {
                    using Value = SheetColumnValue<Row, decltype(member)>;
                    rows[i].*member = std::get<std::vector<Value>>(values[c])[i];
                },
                columns[c].member);
        }
    }
}
