#pragma once

#include "sheets/values/SheetDataValue.h"

namespace Sheets::Values {

class SheetDataFloat final : public SheetDataValue<float>
{
public:
    using SheetDataValue<float>::SheetDataValue;

    float Parse(std::string_view str) const override;
};

} // namespace Sheets::Values
