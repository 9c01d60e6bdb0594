#pragma once

#include "game/configs/SheetColumn.h"
#include "sheets/CellGrid.h"
#include "sheets/values/SheetDataFloat.h"
#include "sheets/values/SheetDataInt.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// What `refill` refuses in a page that a table's own refill takes: a number that does not read (the
// table would hold 0 for it), no rows at all, a blank id with more ids below it (the table would end
// at the blank and drop them) and an id that stands twice. Rows are counted from 1, as the sheet
// shows them.
class PageCheck
{
public:
    explicit PageCheck(std::shared_ptr<const Sheets::CellGrid> cells);

    // The column of ids under `key`: at least one, no blank between two, none twice.
    void CheckIds(std::string_view key);
    // Every cell that the refill reads under a number column reads as a number of its type.
    template <typename Row, std::size_t N>
    void CheckColumns(const std::array<SheetColumn<Row>, N>& columns);

    // One line per problem, in page order per check.
    const std::vector<std::string>& problems() const { return _problems; }

private:
    template <typename Reader>
    static bool Reads(std::string_view text)
    {
        return Reader::TryParse(text).has_value();
    }
    void CheckNumbers(std::string_view key, bool (*reads)(std::string_view text), std::string_view what);

    std::shared_ptr<const Sheets::CellGrid> _cells;
    std::vector<std::string> _problems;
};

template <typename Row, std::size_t N>
void PageCheck::CheckColumns(const std::array<SheetColumn<Row>, N>& columns)
{
    for (const SheetColumn<Row>& column : columns) {
        std::visit(
            [&](auto member) {
                using Value = SheetColumnValue<Row, decltype(member)>;
                if constexpr (std::is_same_v<Value, int>)
                    CheckNumbers(column.key, &Reads<Sheets::Values::SheetDataInt>, "a whole number");
                else if constexpr (std::is_same_v<Value, float>)
                    CheckNumbers(column.key, &Reads<Sheets::Values::SheetDataFloat>, "a number");
            },
            column.member);
    }
}
