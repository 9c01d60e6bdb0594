#pragma once

#include "sheets/values/SheetDataValue.h"

#include <optional>

namespace Sheets::Values {

class SheetDataFloat final : public SheetDataValue<float>
{
public:
    using SheetDataValue<float>::SheetDataValue;

    float Parse(std::string_view str) const override;
    // The cell's float, or none where Parse would log and give 0.
    static std::optional<float> TryParse(std::string_view str);
};

} // namespace Sheets::Values
