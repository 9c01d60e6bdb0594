#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

// One column of a sheet-fed table: its header key on the page, the member's name in the asset and
// the member of the row that it fills. A row type lists its columns once, "id" first, in the order
// the refill reads them; the asset record, the refill, its row check and the tool's page check all
// go by that list.
template <typename Row>
struct SheetColumn
{
    using Member = std::variant<std::string Row::*, int Row::*, float Row::*>;

    std::string_view key;
    std::string_view field;
    Member member;
};

// The type of the row member that one alternative of SheetColumn::Member fills.
template <typename Row, typename MemberPointer>
using SheetColumnValue =
    std::remove_reference_t<decltype(std::declval<Row&>().*std::declval<MemberPointer>())>;
