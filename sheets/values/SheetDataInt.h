#pragma once

#include "sheets/values/SheetDataValue.h"

#include <optional>

namespace Sheets::Values {

class SheetDataInt final : public SheetDataValue<int>
{
public:
    using SheetDataValue<int>::SheetDataValue;

    int Parse(std::string_view str) const override;
    // The cell's integer, or none where Parse would log and give 0.
    static std::optional<int> TryParse(std::string_view str);
};

} // namespace Sheets::Values
