#pragma once

#include "sheets/values/SheetDataValue.h"

#include <optional>

namespace Sheets::Values {

class SheetDataFloat final : public SheetDataValue<float>
{
public:
    using SheetDataValue<float>::SheetDataValue;

    float Parse(const std::string& str) const override;
    // The cell's float, or none where Parse would log and give 0.
    static std::optional<float> TryParse(const std::string& str);
};

} // namespace Sheets::Values
